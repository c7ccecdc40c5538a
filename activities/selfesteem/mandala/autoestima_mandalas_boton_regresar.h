#pragma once
// The leave button of the colouring screen and its dialog's yes: fades out
// and hands 1000 points for "Colorea la autoestima" to the results screen,
// once.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ondrel {

class AutoestimaMandalasBotonRegresar : public engine::Component {
public:
    static constexpr int kApartado = 0, kActividad = 10, kPuntos = 1000;
    engine::Handle<engine::Object> fader, modalSalir;
    std::shared_ptr<engine::AudioClip> click;

    void start() override;

    void Down(engine::Object& boton);
    void Up(engine::Object& boton);
    void Enter(engine::Object& boton);
    void Exit(engine::Object& boton);
    void Terminar();
    void Salir();

private:
    engine::AudioSource* audioS_ = nullptr;
    bool terminando_ = false;
};

}  // namespace ondrel
