#pragma once
// The results menu and the diary results menu: leaving for a chosen option,
// and, on the results menu, the locks of the profile sheet (until the first
// five self-esteem activities were done) and of the diary results (until
// the diary holds an entry), recomputed on every visit.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {

class SubmenuResultadosScript : public engine::Component {
public:
    static constexpr const char* kCabecera = "Actividades Faltantes:\n-------------------------------\n";
    // The profile waits on the first five self-esteem activities.
    static constexpr int kMaxFaltantes = 5;

    engine::Handle<engine::Object> fader;
    engine::Handle<engine::Object> PerfilText, DiarioText, ImagenOpacaPerfil, ImagenOpacaDiario;
    engine::Handle<engine::Image> ImagenBotonPerfil, ImagenBotonDiario;
    std::shared_ptr<engine::AudioClip> salirActividad, cambiarIteracion;
    std::string escenarioObjetivo;
    std::string PerfilString = kCabecera;
    std::string DiarioString = "Contesta el Diario de Emociones para acceder";
    bool submenuDiario = false;

    void start() override;

    void SeleccionarOpcion(const std::string& nombreEscenarioObjetivo);
    void AnimacionSeleccionar(engine::Object* opcion);
    void SonidoCambiarIteracion();
    void Salir();

private:
    void bloquearPerfil();
    void bloquearDiario();
};

// Deactivates the notice and the dimming image (open), or writes the
// notice and takes the taps from the option's image (locked). A notice laid
// out as a list (a "Filas" child, as the profile's) shows the text's first
// line in its own label and each further line in a row, without the rules
// of hyphens and the leading hyphen the text draws them with.
void aplicarCandado(bool abierto, engine::Object* aviso, engine::Object* opaca, engine::Image* boton,
                    const std::string& texto);

}  // namespace ondrel
