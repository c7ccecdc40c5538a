/*
 * Assembles a speaker button from a background, a picture, three lines, an audio source, an
 * animator and the script that runs them. The script tints the picture and the lines but not the
 * background, and the animator's state names must match the ones it plays. Pointer events on the
 * background are bound straight to the script's methods.
 */
#include "core/widgets/bocina.h"

#include "core/widgets/bocina_boton_script.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace ondrel::kit {

using engine::Object;
using T = engine::PointerEventType;

Object& bocina(Object& parent, const std::string& name, Box box, const EstiloBocina& estilo) {
    engine::Image& fondo = image(parent, name, box, color::fondoPanel);
    fondo.cornerRadius = box.h / 2;
    Object& o = fondo.object();
    // Everything inside scales with the height. At 100 high the picture is 70 square, 12 left of
    // centre; the lines stand at 22, 30 and 38 to the right, with heights 20, 35 and 50.
    const float s = box.h;
    engine::Image& icono = image(o, "Icono", {-s * 0.12f, 0, s * 0.7f, s * 0.7f}, engine::Color::white(), estilo.icono);
    // Picture and lines let the pointer through, so the background, which carries the event
    // trigger, takes the hits.
    icono.raycastTarget = false;
    engine::Image* lineas[3];
    for (int k = 0; k < 3; ++k) {
        lineas[k] = &image(
            o, "Linea" + std::to_string(k + 1),
            {s * (0.22f + 0.08f * static_cast<float>(k)), 0, s * 0.05f, s * (0.2f + 0.15f * static_cast<float>(k))},
            engine::Color::white());
        lineas[k]->cornerRadius = s * 0.025f;
        lineas[k]->raycastTarget = false;
    }
    audioSource(o);
    auto& anim = o.addComponent<engine::Animator>();
    engine::AnimClip pulso = engine::clips::scalePop(1, 1.08f, 1, 0.8f);
    // Loops because the clip's length is unknown here; the pulse lasts until the script plays
    // another state.
    pulso.loop = true;
    anim.addState("ReproducirSonido", std::move(pulso));
    anim.addState("Pausa", engine::clips::scalePop(1, 1, 1, 0.1f));
    anim.addState("Idle", engine::clips::scalePop(1, 1, 1, 0.1f));
    auto& b = o.addComponent<BocinaBotonScript>();
    b.bocina = engine::Handle<Object>(&icono.object());
    b.linea1 = engine::Handle<Object>(&lineas[0]->object());
    b.linea2 = engine::Handle<Object>(&lineas[1]->object());
    b.linea3 = engine::Handle<Object>(&lineas[2]->object());
    b.colorBocina = estilo.reposo;
    b.colorHover = estilo.hover;
    b.colorClick = estilo.click;
    b.colorDisable = color::botonDeshabilitado;
    o.addComponent<engine::EventTrigger>()
        .on(T::Enter, engine::bound(b, &BocinaBotonScript::Hover))
        .on(T::Exit, engine::bound(b, &BocinaBotonScript::Exit))
        .on(T::Down, engine::bound(b, &BocinaBotonScript::Down))
        .on(T::Up, engine::bound(b, &BocinaBotonScript::Up));
    return o;
}

}  // namespace ondrel::kit
