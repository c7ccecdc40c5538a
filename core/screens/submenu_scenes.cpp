// The area submenus: a title band, a back button, a snap strip of activity
// cards and the fader; and the skip question of the intros.
#include "core/screens/submenu_scenes.h"

#include <string>
#include <tuple>

#include "core/data/activity_catalogue.h"
#include "core/data/scores_service_holder.h"
#include "core/screens/boton_submenu_script.h"
#include "core/screens/menu_music_singleton.h"
#include "core/screens/saltar_video.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/ajustar_texto.h"
#include "core/widgets/boton.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/tira_paginas.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
namespace color = kit::color;
using Align = engine::Text::Align;

// The card width is also the strip's page width, so one page holds one card; the progress band
// takes its width from it as well.
constexpr float kCardWidth = 820, kCardHeight = 540;
constexpr const char* kCaptionImagen = "Imagen de la actividad";

// The card's scene: the intro for the three activities that have one.
std::string cardScene(const ActivityInfo& a) {
    if (const IntroInfo* i = findIntro(a.apartado, a.actividad)) return std::string(i->scene);
    return std::string(a.replayScene);
}

// A card is matched to its activity by position in the content list, not by name, so the file's
// cards must stand in activity-number order. An index past the list gives an empty file, and the
// texts then fall back to their defaults.
ContentFile cardOf(const std::vector<ContentFile>& cards, const ActivityInfo& a) {
    const size_t i = static_cast<size_t>(a.actividad);
    return i < cards.size() ? cards[i] : ContentFile();
}

// Shared by the cards and cardName, so that both show the same name for an activity.
std::string nameOf(const ContentFile& card, const ActivityInfo& a) {
    return kit::contentText(card, "nombre", std::string(a.name));
}

// Content of one card; the catalogue's name when the file lacks it.
ActividadDatos cardContent(const std::vector<ContentFile>& cards, const ActivityInfo& a) {
    const ContentFile card = cardOf(cards, a);
    ActividadDatos d;
    d.nombreActividad = nameOf(card, a);
    d.nivel = kit::contentText(card, "nivel", "1");
    d.descripcionActividad = kit::contentText(card, "descripcion", "");
    d.imagenActividad = card.optionalText("imagen");
    d.nombreEscenario = cardScene(a);
    return d;
}

void bindSeleccionar(BotonSubmenuScript& b) { b.myEvent.bind(b, &BotonSubmenuScript::Seleccionar); }

// The picture and the start button of a card both get this script, and esImagen tells it which of
// the two it sits on. The button is returned so that the caller can add what only one of them
// needs, such as the picture's click sound.
BotonSubmenuScript& cardButton(Object& o, Object& fader, bool esImagen) {
    auto& b = o.addComponent<BotonSubmenuScript>();
    b.esImagen = esImagen;
    b.fader = Handle<Object>(&fader);
    bindSeleccionar(b);
    return b;
}

// Builds five unlit stars, each with exactly two children, the shape
// SubmenuController::rellenarEstrellas relies on to light them. Adding or removing a child here
// means changing that method too.
Object& starRow(Object& parent, const std::string& name) {
    Object& row = parent.app().createObject(name, &parent);
    kit::place(row, {230, 22, 270, 50});
    for (int s = 0; s < 5; ++s) {
        // Centres the row on its middle star: the offsets run -104, -52, 0, 52 and 104.
        engine::Image& star = kit::image(row, "Estrella" + std::to_string(s + 1), {(s - 2) * 52.f, 0, 46, 46},
                                         color::estrellaApagada, "ui/estrella", "Estrella");
        star.raycastTarget = false;
        // Shown when the star is earned: a faint larger star as its glow, and the lit star.
        Color glow = color::estrellaEncendida;
        glow.a = 0.35f;
        for (auto [part, side, c] :
             {std::tuple{"Brillo", 70.f, glow}, std::tuple{"Encendida", 46.f, color::estrellaEncendida}}) {
            engine::Image& p = kit::image(star.object(), part, {0, 0, side, side}, c, "ui/estrella", "Estrella");
            p.raycastTarget = false;
            // Both parts start hidden, so the row reads as no stars until the controller lights
            // some.
            p.object().setActive(false);
        }
    }
    return row;
}

// The bar runs 0..1000, the scale of the stored scores, so a score goes in without conversion. The
// label starts as "No terminada", the state of an activity without stars.
ProgresoActividad progressBand(Object& card, const std::string& word) {
    engine::Image& band = kit::image(card, "Progreso" + word, {0, -195, kCardWidth - 40, 120}, color::texto);
    band.cornerRadius = 24;
    band.raycastTarget = false;
    Object& o = band.object();
    kit::SliderParts bar = kit::slider(o, "barra" + word, {-150, 22, 440, 34}, 0, 1000);
    Object& stars = starRow(o, "estrellas" + word);
    engine::Text& done = kit::label(o, "terminada" + word, "No terminada", {0, -32, 700, 44},
                                    {kit::kFontPequena, color::textoClaro, Align::MiddleCenter, true});
    return {Handle<engine::Slider>(&bar.slider), Handle<Object>(&stars), Handle<engine::Text>(&done)};
}

// Pairs the two groups of handles so that one buildCard call serves both of the controller's
// lists.
struct Card {
    ActividadObjetos objetos;
    ProgresoActividad progreso;
};

// Lays out one card with its name, level and description empty and its picture without a sprite;
// the controller fills them later from ActividadDatos through the handles returned. The colour
// comes from apartado and the object names from the activity, so the two must be of the same area,
// as buildSubmenu's filter ensures.
Card buildCard(Object& content, Object& fader, int apartado, const ActivityInfo& a) {
    const std::string word(activityWord(a.apartado, a.actividad));
    engine::Image& bg = kit::image(content, "Tarjeta" + word, {0, 0, kCardWidth, kCardHeight}, color::fondoPanel);
    bg.cornerRadius = 30;
    Object& card = bg.object();

    // The activity's picture on a soft panel of the area's colour.
    constexpr kit::Box kPicture{-220, 100, 320, 240};
    Color soft = kit::areaColor(apartado);
    soft.a = 0.18f;
    engine::Image& panel = kit::image(card, "FondoImagen" + word, kPicture, soft);
    panel.cornerRadius = 20;
    panel.raycastTarget = false;
    // Twenty units less each way leaves a margin of 10 around the picture: 300 by 220 inside the
    // 320 by 240 panel.
    engine::Image& pic = kit::image(card, "Imagen" + word, {kPicture.x, kPicture.y, kPicture.w - 20, kPicture.h - 20},
                                    Color::white(), "", kCaptionImagen);
    pic.preserveAspect = true;
    kit::audioSource(pic.object());
    pic.object().addComponent<engine::Animator>().addState("Seleccionar", engine::clips::scalePop(1, 1.08f, 1, 0.3f));
    cardButton(pic.object(), fader, true).seleccionarAudio = engine::AudioClip::load("click", 0.2f);

    // Up to three lines of name above the level; a long name takes a smaller size.
    engine::Text& name = kit::label(card, "Nombre" + word, "", {170, 195, 440, 120},
                                    {36, color::texto, Align::MiddleLeft, true});
    // The least size stays at the component's default of 28, so names shrink between 36 and 28.
    name.object().addComponent<AjustarTexto>().tamanoMaximo = 36;
    engine::Text& level = kit::label(card, "Nivel" + word, "", {170, 115, 440, 36},
                                     {kit::kFontPequena, color::acento, Align::MiddleLeft, true});
    engine::Text& desc = kit::label(card, "Descripcion" + word, "", {170, 5, 440, 150},
                                    {kit::kFontPequena, color::texto, Align::UpperLeft, false});

    // No handler is passed here because the BotonSubmenuScript added on the next line carries the
    // action.
    Boton& start = kit::textButton(card, "Boton" + word, "¡Jugar!", {-220, -65, 260, 76}, nullptr);
    cardButton(start.object(), fader, false);

    ActividadObjetos o{Handle<Object>(&pic.object()), Handle<Object>(&name.object()), Handle<Object>(&level.object()),
                       Handle<Object>(&desc.object()), Handle<Object>(&start.object())};
    return {o, progressBand(card, word)};
}

// Pages of 820 with gaps of 40 put card centres 860 apart. With a card in the middle of the 1280
// width, 230 remain on either side: the gap and 190 of the neighbouring card, which hints that
// there is more to swipe to.
engine::SnapStrip& buildStrip(Object& canvas) {
    return kit::tiraPaginas(canvas, "Tarjetas", {0, -55, 1280, 580},
                            {.anchoPagina = kCardWidth, .espacio = 40, .mascara = false, .tomaToques = true});
}

// Leaves for a scene after the quick fade, as every menu's back button
// does: the next submenu opens on its first card. Stays when the scene is
// missing.
void leaveTo(engine::Component& owner, Object& fader, std::string scene) {
    // Checked before the fade, since fading first would leave a dark screen with nowhere to go.
    if (!escenaDisponible(scene)) return;
    menu::fadeOutBlocking(&fader);
    // The scene name is captured by value because the call runs after this function has returned.
    owner.invoke("Regresar", 1, [&app = owner.app(), scene] { menu::salirA(app, scene, 0); });
}

// The title takes the band right of "Regresar", with air on both sides; a
// title too long for it takes a smaller size.
constexpr kit::Box kRegresar{-500, 295, 220, 76};
constexpr float kAireTitulo = 30;

// With the current numbers the left edge is -500 + 110 + 30 = -360 and the right edge 640 - 30 =
// 610, so the title is centred at 125 and is 970 wide. The 640 is half the 1280 reference width.
// Moving or widening kRegresar shifts the title with it.
void titleBand(Object& canvas, int apartado, const std::string& title) {
    kit::topBand(canvas, kit::areaColor(apartado), 130);
    const float izquierda = kRegresar.x + kRegresar.w / 2 + kAireTitulo, derecha = 640 - kAireTitulo;
    engine::Text& t = kit::heading(canvas, "Titulo", title,
                                   {(izquierda + derecha) / 2, kRegresar.y, derecha - izquierda, 80});
    auto& ajuste = t.object().addComponent<AjustarTexto>();
    ajuste.tamanoMaximo = kit::kFontTitulo;
    ajuste.tamanoMinimo = kit::kFontBoton;
}

// A mismatch is only logged and the submenu is still built: activities without a content card use
// the defaults, and surplus content cards are ignored.
void checkCardCount(const std::vector<ContentFile>& cards, const AreaInfo& area) {
    const size_t n = cards.size();
    if (n != static_cast<size_t>(area.activityCount))
        engine::Log::write("Contenido de " + std::string(area.submenuScene) + ": " + std::to_string(n) +
                           " tarjetas de " + std::to_string(area.activityCount));
}

}  // namespace

// Builds the whole screen around one SubmenuController, handing it handles as the objects come
// into being. An unknown area returns before anything is created. The number of cards follows the
// catalogue, not the content file.
void buildSubmenu(engine::App& app, int apartado) {
    const AreaInfo* area = findArea(apartado);
    if (!area) return;
    const ContentFile content = kit::loadContent(std::string(area->submenuScene));
    const std::vector<ContentFile> cards = content.objects("tarjetas");
    checkCardCount(cards, *area);

    Object& root = app.createObject("SubmenuController");
    root.addComponent<ScoresServiceHolder>();
    auto& c = root.addComponent<SubmenuController>();
    c.Apartado = apartado;
    c.BackgroundMusicMenus = Handle<Object>(&menuMusicTemplate(app));

    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    titleBand(canvas, apartado, kit::contentText(content, "titulo", std::string(area->name)));
    engine::SnapStrip& strip = buildStrip(canvas);
    c.scrollSnap = Handle<engine::SnapStrip>(&strip);

    // Made before the cards because their buttons take a handle to it.
    Object& fader = kit::fader(app);
    Object& cardsParent = strip.scrollRect->content->object();
    // The three lists grow together, so one index means the same card in each. The controller
    // looks progress up by activity number, so the catalogue must list an area's activities in
    // number order, starting at 0.
    for (const ActivityInfo& a : activities()) {
        if (a.apartado != apartado) continue;
        Card card = buildCard(cardsParent, fader, apartado, a);
        c.actividadDatos.push_back(cardContent(cards, a));
        c.actividadObjetos.push_back(card.objetos);
        c.progreso.push_back(card.progreso);
    }
    kit::textButton(canvas, "BotonRegresar", kit::contentText(content, "botonRegresar", "Regresar"), kRegresar,
                    engine::bound(c, [faderH = Handle<Object>(&fader)](SubmenuController& s) {
                        if (faderH) leaveTo(s, *faderH, "MenuDeOpciones");
                    }));
}

// Asks whether to see the intro video again. Both answers go to SaltarVideo, which also gets the
// exit sound and the fader; the wording comes from the content file, with defaults given here.
void buildModalSaltarVideo(engine::App& app) {
    const ContentFile content = kit::loadContent("ModalSaltarVideo");
    Object& root = app.createObject("SaltarVideo");
    kit::audioSource(root);
    auto& s = root.addComponent<SaltarVideo>();
    s.salirActividad = engine::AudioClip::load("salir", 0.5f);

    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo);
    engine::Image& modal = kit::image(canvas, "Modal", {0, 0, 820, 440}, color::fondoPanel);
    modal.cornerRadius = 36;
    auto& anim = modal.object().addComponent<engine::Animator>();
    anim.addState("AbrirModal", engine::clips::scalePop(0.6f, 1.05f, 1, 0.3f));
    // Starting in this state plays the opening pop without a call from SaltarVideo.
    anim.initialState = "AbrirModal";
    kit::label(modal.object(), "Pregunta", kit::contentText(content, "pregunta", "¿Quieres ver el video otra vez?"),
               {0, 80, 740, 180}, {40, color::texto, Align::MiddleCenter, true});
    kit::textButton(modal.object(), "BotonSi", kit::contentText(content, "botonSi", "Sí"), {-180, -120, 280, 92},
                    engine::bound(s, &SaltarVideo::BotonSi));
    kit::textButton(modal.object(), "BotonNo", kit::contentText(content, "botonNo", "No"), {180, -120, 280, 92},
                    engine::bound(s, &SaltarVideo::BotonNo));
    s.fader = Handle<Object>(&kit::fader(app));
}

// Takes the same path through cardOf and nameOf as the cards do. An activity whose area is unknown
// gets the catalogue's name.
std::string cardName(const ActivityInfo& a) {
    const AreaInfo* area = findArea(a.apartado);
    if (!area) return std::string(a.name);
    const ContentFile content = ContentFile::load(std::string(area->submenuScene));
    return nameOf(cardOf(content.objects("tarjetas"), a), a);
}

void registerSubmenuScenes(engine::App& app) {
    for (const AreaInfo& a : areas())
        app.registerScene(std::string(a.submenuScene), [n = a.apartado](engine::App& app) { buildSubmenu(app, n); });
    app.registerScene("ModalSaltarVideo", buildModalSaltarVideo);
}

}  // namespace ondrel
