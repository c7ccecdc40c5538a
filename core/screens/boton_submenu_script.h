#pragma once
// A tappable part of a submenu card (its picture or its start button). A
// press and release within 0.4 viewport units raises myEvent; a longer
// movement, or a drag of the strip taking the press over, is no tap.
// Seleccionar fades out and a second later Salir loads the card's scene;
// the three activities with an intro open it on the first visit and ask
// through "ModalSaltarVideo" afterwards.
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ondrel {

class BotonSubmenuScript : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr float kDistanciaToque = 0.4f;

    engine::Event<> myEvent;
    engine::Handle<engine::Object> fader;
    std::string escenarioObjetivo;
    bool esImagen = false;
    bool deshabilitar = false;
    std::shared_ptr<engine::AudioClip> seleccionarAudio;
    engine::Vec3 posicionDown, posicionUp;
    float distanciaEntreEventos = 0;
    engine::Handle<engine::AudioSource> audioS;

    void start() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void Seleccionar();
    void Salir();
    // The scene Salir loads now: the target, its intro, or the skip question.
    std::string escenaDestino() const;

private:
    bool saliendo_ = false;
};

}  // namespace ondrel
