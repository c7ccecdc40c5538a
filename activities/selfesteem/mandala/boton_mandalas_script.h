#pragma once
// A button of the colouring screen: the three tools (fill, brush, eraser)
// with their active and inactive looks and the brush panel, and the undo,
// back and dialog switches. "BotonRellenar" starts active.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ondrel {

class BotonMandalasScript : public engine::Component {
public:
    static constexpr float kBrochaMaxima = 64;

    engine::Handle<engine::Object> drawingPlane;  // carries the canvas
    engine::Handle<engine::Object> botonVecino;   // set to the inactive look on Activar
    engine::Handle<engine::Object> pincelScroll;  // the brush panel; its child 2 holds the slider
    engine::Handle<engine::Object> tamanoPincel;  // the brush-size indicator
    engine::Handle<engine::Object> fader, modalRegresar, modalSalir;
    std::shared_ptr<engine::AudioClip> click;
    bool activado = false;

    void start() override;

    void Activar(engine::Object& boton);
    void Desactivar(engine::Object& boton);
    void Enter(engine::Object& boton);
    void Exit(engine::Object& boton);
    void Down(engine::Object& boton);
    void Up(engine::Object& boton);
    void BotonUndo();
    void BotonRegresar();
    void ActivarModalRegresar();
    void DesactivarModalRegresar();
    void ActivarModalSalir();
    void DesactivarModalSalir();

private:
    void sonar();
    float tamanoDeslizador() const;
    void abrirPanel();
    engine::AudioSource* audioS_ = nullptr;
    bool saliendo_ = false;
};

}  // namespace ondrel
