// The scene "HabilidadesSociales_IntroContactoVisual": the narrated intro
// to eye contact, with a drawn narrator (a body that bobs, a face with
// blinking eyes, pupils that turn to the child and a talking mouth) beside
// the narrated sentences.
#include <initializer_list>
#include <string>
#include <vector>

#include "activities/social/intro_contacto_visual/video_contacto_visual.h"
#include "activities/social/social_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::AnimProperty;
using engine::Object;
using H = VideoContactoVisual::H;
constexpr const char* kEscena = "HabilidadesSociales_IntroContactoVisual";

// Returns the object it was given, so a shape can be created, animated and bound in one
// expression. The state name must match the one VideoContactoVisual::update plays on that object.
Object& animada(Object& o, const char* estado, engine::AnimClip clip) {
    o.addComponent<engine::Animator>().addState(estado, std::move(clip));
    return o;
}

// Builds the body first and hangs the face, eyes and mouth below it, then stores the moving parts
// in the component's handles.
void narrador(Object& canvas, VideoContactoVisual& v) {
    const engine::Color piel = engine::Color::bytes(255, 204, 128), oscuro = engine::Color::bytes(62, 39, 35);
    // The first and last keys equal the box's own y of -40, so the body rises 12 units and comes
    // back without a jump when the loop restarts.
    Object& cuerpo = animada(actividad::forma(canvas, "Personaje", {-360, -40, 340, 520}, engine::Color::clear(), 0),
                             "personaje_anim", actividad::vaiven(AnimProperty::PosY, {-40, -28, -40}, 2));
    actividad::forma(cuerpo, "Torso", {0, -170, 280, 200}, actividad::color::habilidades, 90);
    Object& cara = actividad::forma(cuerpo, "Cara", {0, 60, 280, 280}, piel, 140);
    for (const char* lado : {"Izq", "Der"}) {
        // The first letter picks the side: "Izq" sits at -60 and "Der" at 60, and the sign of x
        // later selects which handles are filled.
        const float x = lado[0] == 'I' ? -60.f : 60.f;
        Object& ojo = animada(
            actividad::forma(cara, std::string("Ojo") + lado, {x, 40, 70, 70}, engine::Color::white(), 35), "ojos_anim",
            actividad::vaiven(AnimProperty::ScaleY, {1, 1, 1, 1, 1, 0.1f, 1}, 3));
        // Both pupils shift the same way, by 14. With a half width of 16 they reach 30, still
        // inside the eye's half width of 35.
        Object& pupila = animada(actividad::forma(ojo, std::string("Pupila") + lado, {0, 0, 32, 32}, oscuro, 16),
                                 "ojos_anim_contacto", actividad::vaiven(AnimProperty::PosX, {0, 0, 14, 14, 0, 0}, 4));
        (x < 0 ? v.ojo_izq : v.ojo_der) = H(&ojo);
        (x < 0 ? v.ojoh_izq : v.ojoh_der) = H(&pupila);
    }
    Object& boca = animada(actividad::forma(cara, "Boca", {0, -70, 100, 40}, oscuro, 20), "boca_anim_contacto",
                           actividad::vaiven(AnimProperty::ScaleY, {1, 0.3f, 1}, 0.3f));
    v.personaje = H(&cuerpo);
    v.boca = H(&boca);
}

}  // namespace

void buildIntroContactoVisual(engine::App& app) {
    const ContentFile content = actividad::loadContent(kEscena);
    Object& canvas = actividad::screenCanvas(app);
    actividad::panel(canvas, "Fondo", actividad::color::fondo).raycastTarget = false;
    actividad::topBand(canvas, actividad::color::habilidades, 96);
    actividad::heading(canvas, "Titulo", actividad::contentText(content, "titulo", "Contacto visual"),
                       {0, 312, 760, 86});
    Object& root = app.createObject("VideoContactoVisual");
    // The source has to be on the same object as the component, because start() looks it up there
    // with getComponent.
    actividad::audioSource(root);
    auto& v = root.addComponent<VideoContactoVisual>();
    v.audio = engine::AudioClip::load("social/introContacto", 23);
    std::string texto;
    // The line break goes in front of each sentence except the first, so "a" and "b" give "a", a
    // break and "b", with none left at the end. With no sentences the label stays empty.
    for (const std::string& linea : content.texts("narracion")) texto += (texto.empty() ? "" : "\n") + linea;
    actividad::label(canvas, "Narracion", texto, {250, -20, 700, 520},
                     {actividad::kFontBoton, actividad::color::texto});
    narrador(canvas, v);
    leaveIntroDialog(canvas, 4, 0);
    // update() plays "Fade_out_rapido" through this handle when the narration ends.
    v.fader = H(&actividad::fader(app));
}

}  // namespace ondrel
