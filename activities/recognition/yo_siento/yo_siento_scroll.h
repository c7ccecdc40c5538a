#pragma once
// "Yo siento": 15 pages of a situation and four options on the paged view.
// A pick highlights its option and opens the page's continue arrow; after
// page 15 the save dialog ends the activity with a fixed 1000.
#include <array>
#include <memory>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class YoSientoScroll : public engine::Component {
public:
    static constexpr int kPaginas = 15;
    static constexpr int kActividad = 2;

    engine::Handle<engine::Text> textoFase;
    engine::Handle<BotonFlecha3Script> botonAtras, botonContinuar;
    engine::Handle<engine::Object> fader, modalSalir, modalGuardar;
    std::shared_ptr<engine::AudioClip> seleccionarbtn, CambiarIteracion, terminarSonido;
    engine::Color colorSeleccionado = engine::Color::bytes(142, 223, 251, 255);
    std::array<bool, kPaginas> faseRespondida{};

    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    engine::Handle<engine::AudioSource> audioS;

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;

    void BotonSeleccionado(engine::Object& boton);
    void BotonNoSeleccionado(engine::Object& boton);
    void SonidoIteracion(bool FlechaDerecha);
    void deshabilitarBotonContinuar();
    void habilitarBotonContinuar() {}
    // Runs once: a second confirmation does nothing.
    void Terminar();
    void Salir();
    void DesactivarModalRegresar();
    void ActivarModalSalir();

private:
    bool terminando_ = false;
};

}  // namespace ondrel
