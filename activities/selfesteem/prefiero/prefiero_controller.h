#pragma once
// "Lo que prefiero": six pages of a pair of pictures (pick one of each), a
// seventh with a text field; the pages turn only by the screen's arrows, and
// forward only past an answered pair. Continue glides the camera down to a
// summary of rich-text lines ("... que ..."), the typed text last in cyan;
// finish stores one 0/1 key per pair (1: the first picture) and the text.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/resumen_cuestionario.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class PrefieroController : public ResumenCuestionario {
public:
    static constexpr int kPares = 6;
    static constexpr int kPaginas = 7;
    static constexpr int kActividad = 2;

    struct Par {
        const char* clave;
        const char* primero;  // summary line when the first picture is chosen
        const char* segundo;
    };
    static const std::array<Par, kPares>& pares();

    std::array<bool, 2 * kPares> seleccionado{};
    std::array<bool, kPares> iteracionRespondida{};
    std::array<bool, kPares + 1> Escrito{};
    std::vector<engine::Handle<engine::Object>> Imagen;
    engine::Handle<engine::Object> flechaAtras, flechaAdelante, fader;
    engine::Handle<Boton> botonContinuar;
    engine::Handle<engine::Text> textoFase;
    std::shared_ptr<engine::AudioClip> sel, des, click, CambiarIteracion, TerminarActividad;
    engine::Handle<engine::AudioSource> audioS;
    int fase = 0;

    void start() override;

    void Seleccionar(engine::Object& boton);
    // One page on or back; false (and nothing) past the first or last page.
    bool MoverHaciaDerecha();
    bool MoverHaciaIzquierda();
    void ActualizarFlechas();
    void TextChanged();
    void SeleccionarContinuar();
    void SelectTerminar() override;
    void AudioCambiarIteracion();
    void AudioTerminarActividad() override;
    void MostrarResultados() override;
    void Salir();

private:
    void moverA(int nuevaFase);
    void EscribirResultado(const std::string& texto, engine::Handle<engine::Text> lineaTexto);
};

}  // namespace ondrel
