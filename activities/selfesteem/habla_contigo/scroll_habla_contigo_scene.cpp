// The scene "Autoestima_HablaContigo": three pages of three clouds on a
// strip without swipes, the arrows, the finish dialog and the fader.
#include <string>

#include "activities/selfesteem/habla_contigo/scroll_habla_contigo.h"
#include "activities/selfesteem/selfesteem_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ScrollHablaContigo;
constexpr const char* kEscena = "Autoestima_HablaContigo";
// Puffs and big clouds share this one sprite and differ only in size and position.
constexpr const char* kNube = "autoestima/habla/nube";

// A cloud sprite under a UI object, at rest.
void soplo(Object& nube, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    Object& o = nube.app().createObject(name, &nube);
    // The position is relative to the cloud, since the sprite is created as its child.
    o.transform.localPosition = {at.x, at.y, 0};
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.sprite = kNube;
    s.size = size;
    // The tint starts at the resting colour because the controller repaints a sprite only once a
    // tap has involved it.
    s.color = Control::kReposo;
}

engine::Text& texto(Object& nube, const std::string& name, const std::string& t) {
    return actividad::label(
        nube, name, t, {0, -30, 250, 110},
        {actividad::kFontPequena, actividad::color::texto, engine::Text::Align::MiddleCenter, true});
}

// Cloud n: a clear tap area with its own audio source, the big cloud, two
// puffs, and its text (two, male and female, where they differ).
void nube(Object& pagina, int n, actividad::Box b, const ContentFile& j, Control& c) {
    // The controller reads the number back from this name and builds the names of the parts from
    // it, so the format has to match on both sides.
    const std::string name = "nube" + std::to_string(n);
    // The image is transparent: it only marks out the tap area, and the sprites below give the
    // cloud its look.
    engine::Image& area = actividad::image(pagina, name, b, engine::Color::clear());
    Object& o = area.object();
    // NubesSonidos takes the audio source from the tapped object itself, so it belongs here and
    // not on a child.
    actividad::audioSource(o);
    // For a 360 by 240 cloud the small puff sits at (-170, -138) and the larger one at (-132,
    // -112), so the light travels from ch1 to the outer ch2 before it reaches the cloud.
    soplo(o, name + "ch2fondo", {-b.w / 2 + 10, -b.h / 2 - 18}, {44, 32});
    soplo(o, name + "ch1fondo", {-b.w / 2 + 48, -b.h / 2 + 8}, {72, 52});
    soplo(o, name + "fondo", {0, 0}, {b.w, b.h});
    // Without a male text the cloud gets a single text, which start() never switches.
    const std::string hombre = j.optionalText("textoHombre");
    if (hombre.empty()) {
        texto(o, name + "texto", j.text("texto", ""));
    } else {
        const std::string p = "n" + std::to_string(n) + "texto";
        // The choice below sends any number other than 1 and 3 to the slot of cloud 6, so only
        // clouds 1, 3 and 6 may have a male text in the content.
        Handle<Object> h(&texto(o, p + "h", hombre).object());
        Handle<Object> m(&texto(o, p + "m", j.text("textoMujer", "")).object());
        (n == 1 ? c.n1textoh : n == 3 ? c.n3textoh : c.n6textoh) = h;
        (n == 1 ? c.n1textom : n == 3 ? c.n3textom : c.n6textom) = m;
    }
    o.addComponent<EventoBotonScript>().myEvent.bind(c, &Control::NubesSonidos);  // with the cloud
}

}  // namespace

void buildAutoestimaHablaContigo(engine::App& app) {
    // The controller is made first because the pieces built afterwards are stored in its handles.
    auto [content, root, c, hc] = actividad::raiz<Control>(app, kEscena, "ScrollHablaContigo");
    c.exit = engine::AudioClip::load("salir", 0.5f);
    c.cambiarIteracion = engine::AudioClip::load("pagina", 0.3f);

    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kAutoestima, Control::kActividad,
                                                         actividad::contentText(content, "titulo", "Habla contigo"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    c.modalSalir = Handle<Object>(&p.modalSalir);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 230, 1160, 60});
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, Control::kPaginas, {0, -60, 1040, 540});
    c.viewport = Handle<Object>(&v.viewport);
    const auto nubes = actividad::objetos(content, "nubes", Control::kNubes);
    const actividad::Box lugares[3] = {{-330, 90, 360, 240}, {0, -120, 360, 240}, {330, 90, 360, 240}};
    // Cloud 5 lands on page index 4 / 3 = 1 at place 4 % 3 = 1, the lower middle spot of the
    // second page.
    for (int n = 1; n <= Control::kNubes; ++n)
        nube(*v.pages[static_cast<size_t>((n - 1) / 3)], n, lugares[(n - 1) % 3], nubes[static_cast<size_t>(n - 1)], c);

    Handle<Control> h(&c);
    actividad::PagedScrollRect* scroll = &v.scroll;
    // The arrow callbacks hold handles and test them, so a tap after either object has gone does
    // nothing to it.
    Handle<actividad::PagedScrollRect> hs(scroll);
    c.botonAtras = Handle<Object>(&actividad::flecha(p.canvas, "FlechaAtras", false, {-580, -40, 90, 90}, [h, hs] {
        if (h) h->CambiarIteracion(false);
        if (hs) hs->ScrollBack();
    }));
    c.botonAdelante = Handle<Object>(&actividad::flecha(p.canvas, "FlechaAdelante", true, {580, -40, 90, 90}, [h, hs] {
        // The controller is told before the scroll, while `fase` still names the page being left.
        // From the second page `fase` is 1, so the dialog stays shut; from the third it is 2 and
        // the dialog opens.
        if (h) {
            h->CambiarIteracion(true);
            h->AbrirModal();
        }
        if (hs) hs->ScrollForward();
    }));
    // The first callback confirms the finish. The second goes back, undoing what AbrirModal did:
    // dialog hidden, clouds shown after their delay, `modalSalir` active again.
    c.modalGuardar = Handle<Object>(
        &saveDialog(app, actividad::contentText(content, "guardarPregunta", "¿Quieres terminar la actividad?"),
                    engine::bound(h, &Control::Terminar), engine::bound(h, [](Control& control) {
                        control.DesactivarModalRegresar();
                        control.MostrarSprites();
                        control.ActivarModalSalir();
                    })));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
