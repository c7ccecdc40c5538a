#pragma once
// Talk to yourself: nine clouds on three pages, each a sentence about
// oneself. A tap lights the cloud's two puffs one after the other and then
// the cloud while its sentence is narrated in the child's gender (`Genero`).
// Arrows move between the pages; forward on the last page opens the finish
// dialog, whose confirmation ends the run. Not graded: 1000.
#include <array>
#include <memory>
#include <string>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class ScrollHablaContigo : public engine::Component {
public:
    static constexpr int kActividad = 8;
    static constexpr int kPaginas = 3;
    static constexpr int kNubes = 9;
    static constexpr engine::Color kEncendido = engine::Color::bytes(0, 200, 255);
    static constexpr engine::Color kReposo = engine::Color::bytes(226, 226, 226);

    std::shared_ptr<engine::AudioClip> Sonido, exit, cambiarIteracion;
    engine::Handle<engine::Object> nubeFondo, nubeCh1Fondo, nubeCh2Fondo;
    engine::Handle<engine::Object> n1textoh, n1textom, n3textoh, n3textom, n6textoh, n6textom;
    engine::Handle<actividad::IndexTableManager> index;
    bool Presionado = false;
    engine::Handle<engine::AudioSource> audioS;
    engine::Handle<engine::Text> textoFase;
    int fase = 0;
    engine::Handle<engine::Object> botonAdelante, botonAtras, fader, viewport, modalGuardar, modalSalir;

    // "Hombre" is male; any other value, female.
    static bool esHombre(const std::string& genero);
    // The narration of cloud "nube1".."nube9"; empty for other names.
    static std::string rutaClip(const std::string& nube, const std::string& genero);
    static std::string generoGuardado();

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;
    void NubesSonidos(engine::Object& nube);
    void CambiarIteracion(bool flechaDerecha);
    void AbrirModal();
    void OcultarSprites();
    void MostrarSprites();
    void DesactivarModalRegresar();
    void ActivarModalSalir();
    // Runs once.
    void Terminar();
    void Salir();
    void sonidoTermino();

private:
    void pintar(engine::Object* o, engine::Color c);
    void enReposo();
    bool terminando_ = false;
};

}  // namespace ondrel
