// The scene "Comunicacion_IntroUsoDePreguntas": a talking character drawn
// from shapes, the six question words and the fader. No controls.
#include <string>
#include <vector>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/intro_uso_de_preguntas/video_uso_preguntas.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::AnimClip;
using engine::AnimProperty;
using engine::Handle;
using engine::Object;
namespace color = actividad::color;
constexpr const char* kEscena = "Comunicacion_IntroUsoDePreguntas";

// A loop between two values of one property and back.
AnimClip vaiven(AnimProperty p, float a, float b, float periodo) {
    AnimClip clip;
    // The first and last keys are equal, so the loop restarts without a jump: 0.4 to 1.3 over 0.3
    // s peaks at 0.15 s and is back at 0.4 when it repeats.
    clip.track("", p, {{0, a}, {periodo / 2, b}, {periodo, a}});
    clip.loop = true;
    return clip;
}

engine::Image& disco(Object& parent, const std::string& name, actividad::Box b, engine::Color c) {
    engine::Image& img = actividad::image(parent, name, b, c);
    // Half the shorter side makes a square box a full circle (the 260 by 260 head gets 130) and
    // gives the 34 by 42 eyes rounded ends of 17.
    img.cornerRadius = std::min(b.w, b.h) / 2;
    img.raycastTarget = false;
    return img;
}

// Builds the character under one transparent body image, so moving the body moves its parts. The
// mouth, the eyes and the body get an Animator each, with state names that must match the ones
// VideoUsoPreguntas::update plays.
void personaje(Object& canvas, VideoUsoPreguntas& c) {
    const engine::Color piel = engine::Color::bytes(224, 172, 105);
    engine::Image& cuerpo = actividad::image(canvas, "Personaje", {-330, -60, 360, 470}, color::transparente);
    cuerpo.raycastTarget = false;
    Object& p = cuerpo.object();
    engine::Image& playera = actividad::image(p, "Playera", {0, -150, 320, 170}, color::comunicacion);
    playera.cornerRadius = 70;
    playera.raycastTarget = false;
    disco(p, "Pelo", {0, 90, 290, 270}, engine::Color::bytes(80, 50, 30));
    disco(p, "Cabeza", {0, 60, 260, 260}, piel);
    Object& ojoIzq = disco(p, "OjoIzq", {-52, 85, 34, 42}, color::texto).object();
    Object& ojoDer = disco(p, "OjoDer", {52, 85, 34, 42}, color::texto).object();
    engine::Image& boca = actividad::image(p, "Boca", {0, 10, 80, 26}, engine::Color::bytes(160, 40, 50));
    boca.cornerRadius = 13;
    boca.raycastTarget = false;
    boca.object().addComponent<engine::Animator>().addState("boca_anim",
                                                            vaiven(AnimProperty::ScaleY, 0.4f, 1.3f, 0.3f));
    AnimClip parpadeo;
    // One blink in a 3.2 s loop: open until 2.6 s, nearly shut at 2.7 s, open again at 2.8 s and
    // held to the end. Both eyes get the same clip and are started together, so they blink in
    // step.
    parpadeo.track("", AnimProperty::ScaleY, {{0, 1}, {2.6f, 1}, {2.7f, 0.1f}, {2.8f, 1}, {3.2f, 1}});
    parpadeo.loop = true;
    for (Object* o : {&ojoIzq, &ojoDer}) o->addComponent<engine::Animator>().addState("ojos_anim", parpadeo);
    // The sway starts from -60, the y the body was placed at, so it begins without a jump; it
    // rises 12 units and returns every 1.6 s.
    p.addComponent<engine::Animator>().addState("personaje_anim", vaiven(AnimProperty::PosY, -60, -48, 1.6f));
    c.personaje = Handle<Object>(&p);
    c.boca = Handle<Object>(&boca.object());
    c.ojo_izq = Handle<Object>(&ojoIzq);
    c.ojo_der = Handle<Object>(&ojoDer);
}

}  // namespace

void buildIntroUsoDePreguntas(engine::App& app) {
    auto [content, root, c, hc] = actividad::raiz<VideoUsoPreguntas>(app, kEscena, "VideoUsoPreguntas");
    c.audio = engine::AudioClip::loadResource(content.text("narracion", "comunicacion/intro_preguntas"));

    Object& canvas = actividad::screenCanvas(app);
    actividad::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    actividad::topBand(canvas, color::comunicacion, 96);
    actividad::heading(canvas, "Titulo", actividad::contentText(content, "titulo", "Uso de preguntas"),
                       {0, 312, 700, 86}, actividad::kFontTitulo - 8);
    personaje(canvas, c);

    const char* palabras[] = {"¿Qué?", "¿Quién?", "¿Dónde?", "¿Cuándo?", "¿Cómo?", "¿Por qué?"};
    // Pointers to the handle fields let the loop fill them by index. The index ties word, field
    // and time together: i = 3 is "¿Cuándo?", texto4 and 22 s in kTiempos.
    VideoUsoPreguntas::H* textos[] = {&c.texto1, &c.texto2, &c.texto3, &c.texto4, &c.texto5, &c.texto6};
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? 130.f : 430.f;
        // i / 2 is an integer division, so two balloons share a row: i = 3 lands at x 430, y 20
        // and i = 4 at x 130, y -130.
        const float y = 170.f - 150.f * static_cast<float>(i / 2);
        engine::Image& globo = actividad::image(canvas, "Texto" + std::to_string(i + 1), {x, y, 284, 120},
                                                color::fondoPanel);
        globo.cornerRadius = 30;
        globo.raycastTarget = false;
        globo.color.a = 0;
        // Each word on one line inside its balloon.
        actividad::label(globo.object(), "Palabra", palabras[i], {0, 0, 264, 100},
                         {actividad::kFontTitulo - 8, color::comunicacion, engine::Text::Align::MiddleCenter, true})
            .color.a = 0;
        AnimClip aparecer = engine::clips::fadeAlpha(0, 1, 0.4f);
        // The word has its own alpha, so it needs its own fade, aimed at the child by name; with
        // the balloon's fade alone it would stay at 0.
        engine::clips::append(aparecer, engine::clips::fadeAlpha(0, 1, 0.4f, "Palabra"));
        engine::clips::append(aparecer, engine::clips::scalePop(0.6f, 1.1f, 1, 0.4f));
        globo.object().addComponent<engine::Animator>().addState("texto_anim", aparecer);
        *textos[i] = Handle<Object>(&globo.object());
    }
    leaveIntroDialog(canvas, 3, 3);
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
