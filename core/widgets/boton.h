#pragma once
// The text button: an image with a label, giving feedback to the pointer
// (colours, a click sound, a slight growth of the label while pressed).
// What a press does is bound by the scene; screens gate it with Enable and
// Disable.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ondrel {

class Boton : public engine::Component {
public:
    engine::Handle<engine::Object> texto;  // the label
    float x = 1, y = 1;                    // the label's scale, captured at creation
    engine::Color seleccionado;
    engine::Color highlight;
    engine::Color deshabilitado;
    engine::Color normal;
    engine::Color colorTexto;
    engine::Color colorTextoDeshabilitado;           // the label while disabled, readable on `deshabilitado`
    std::shared_ptr<engine::AudioClip> sonidoBoton;  // may be empty
    engine::Handle<engine::AudioSource> audioS;

    void awake() override;
    void Enter();
    void Exit();
    void Down();
    void Up();
    void Disable();
    void Enable();

    // The object's button is interactable (and no canvas group forbids it).
    bool interactable() const;
    // Everything Enable (true) or Disable (false) sets stands as it sets it:
    // calling it again would change nothing.
    bool shows(bool enabled) const;

private:
    engine::Image* image() const;
    engine::Button* button() const;
    engine::Text* label() const;
    void setImageColor(const engine::Color& c) const;
    void setLabelColor(const engine::Color& c) const;
    void setLabelScale(float factor) const;
    void setHitTesting(bool on) const;
    // Without an engine button on the object, the flag lives here.
    bool interactableSelf_ = true;
};

}  // namespace ondrel
