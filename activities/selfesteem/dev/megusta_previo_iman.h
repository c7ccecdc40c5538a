#pragma once
// Magnetic snapping of the horizontal picture strip of the earlier likes
// and difficulties screens. While the pointer is held (polled each frame)
// snapping pauses; 0.4 s after it is released (and after the screen
// starts) it resumes: at each fixed step the first target whose distance
// from `posicionImagen` is below 7.3 and above 0.1 world units pulls the
// strip toward that target's scroll position.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {

class ImanPrevio : public engine::Component {
public:
    static constexpr float kAlcance = 7.3f;   // farther targets do not pull
    static constexpr float kCentrado = 0.1f;  // nearer targets rest
    static constexpr float kPausa = 0.4f;     // seconds after a release

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Object> posicionImagen;
    // Imagen[k-1] is `Imagen`k; posicionesScroll[k-1] is `posicionScroll`k,
    // the strip's horizontal position (0..1) that brings target k to the
    // reference point; the field takes the entry after the pictures in use.
    std::vector<engine::Handle<engine::Object>> Imagen;
    engine::Handle<engine::Object> InputField;
    std::vector<float> posicionesScroll;
    float snapSpeed = 10;
    float posicionScroll = 0;  // last position set by the snapping
    float timer = 0;
    bool disableMagnetism = true;
    bool scrolling = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

protected:
    virtual int imagenesEnUso() const = 0;
    // The pictures tried before the field.
    virtual int antesDelCampo() const = 0;

private:
    struct Objetivo {
        engine::Object* objeto;
        float valor;
    };
    std::vector<Objetivo> objetivos() const;
    void atraer(float paso);
};

// Likes; with `id` 1 the skills form, whose twelve further pictures come
// after the field.
class ActividadMeGustaController : public ImanPrevio {
public:
    int id = 0;

protected:
    int imagenesEnUso() const override { return id == 1 ? 19 : 7; }
    int antesDelCampo() const override { return 7; }
};

class ActividadMeResultaDificilController : public ImanPrevio {
public:
protected:
    int imagenesEnUso() const override { return 8; }
    int antesDelCampo() const override { return 8; }
};

}  // namespace ondrel
