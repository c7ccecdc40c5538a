/*
 * Builds the UI objects of a screen. The small builders create an object under its parent, place
 * it by a Box or stretch it, add a component and return it for further changes. The larger ones
 * are made from these: textButton from image, label and audioSource, slider and fader from panel.
 * Beside them are the choice of a readable text colour, animator helpers that accept a missing
 * object, and reads of content and stored volumes.
 */
#include "core/widgets/ui_kit.h"

#include <array>
#include <cmath>
#include <fstream>

#include "core/widgets/boton.h"
#include "core/widgets/disposicion_vertical.h"
#include "core/widgets/fader_script.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace ondrel::kit {

using engine::Color;
using engine::Object;

Color areaColor(int apartado) {
    const AreaInfo* area = findArea(apartado);
    return area ? area->color : color::barraFondo;
}

namespace {

// Relative luminance in the WCAG sense: each sRGB channel in 0..1 is made linear and then
// weighted, giving 0 for black and 1 for white. Alpha plays no part.
double luminancia(Color c) {
    auto lineal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineal(c.r) + 0.7152 * lineal(c.g) + 0.0722 * lineal(c.b);
}

}  // namespace

Color textoSobre(Color fondo) {
    const double l = luminancia(fondo);
    // Contrast ratios, (lighter + 0.05) / (darker + 0.05), where 1.05 is white's luminance plus
    // 0.05. On a white fondo blanco is 1 and oscuro about 14, so the dark text is taken. A fondo
    // darker than the dark text makes oscuro less than 1, and white wins.
    const double blanco = 1.05 / (l + 0.05), oscuro = (l + 0.05) / (luminancia(color::texto) + 0.05);
    return blanco >= oscuro ? Color::white() : color::texto;
}

void place(Object& o, Box b) {
    auto& r = engine::rectOf(o);
    // With both anchors on one point the size doesn't depend on the parent's, and with the pivot
    // in the middle the position is that of the object's own centre.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {b.x, b.y};
    r.setSize({b.w, b.h});
}

void fill(Object& o) { engine::rectOf(o).stretch(); }

// Shared by screenCanvas and topBand: the band's height comes out right only while both use the
// same reference height.
constexpr float kReferenceHeight = 720;

Object& screenCanvas(engine::App& app, std::string name, int sortingOrder) {
    Object& o = app.createObject(std::move(name));
    engine::rectOf(o);
    auto& c = o.addComponent<engine::Canvas>();
    c.mode = engine::Canvas::Mode::Screen;
    c.referenceResolution = {1280, kReferenceHeight};
    c.scaleMode = engine::Canvas::ScaleMode::Expand;  // no screen shape crops the reference area
    c.sortingOrder = sortingOrder;
    return o;
}

engine::Image& panel(Object& parent, std::string name, Color c) {
    Object& o = parent.app().createObject(std::move(name), &parent);
    fill(o);
    auto& img = o.addComponent<engine::Image>();
    img.color = c;
    return img;
}

engine::Image& image(Object& parent, std::string name, Box b, Color c, std::string sprite, std::string caption) {
    Object& o = parent.app().createObject(std::move(name), &parent);
    place(o, b);
    auto& img = o.addComponent<engine::Image>();
    img.color = c;
    img.sprite = std::move(sprite);
    img.caption = std::move(caption);
    return img;
}

engine::Text& label(Object& parent, std::string name, std::string text, Box b, LabelStyle s) {
    Object& o = parent.app().createObject(std::move(name), &parent);
    place(o, b);
    auto& t = o.addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = s.fontSize;
    t.color = s.color;
    t.alignment = s.align;
    t.bold = s.bold;
    return t;
}

SliderParts slider(Object& parent, std::string name, Box b, float minValue, float maxValue, Color fondo,
                   Color relleno) {
    Object& o = parent.app().createObject(std::move(name), &parent);
    place(o, b);
    engine::Image& back = panel(o, "Fondo", fondo);
    back.raycastTarget = false;
    Object& area = parent.app().createObject("Fill Area", &o);
    fill(area);
    engine::Image& fillImg = panel(area, "Fill", relleno);
    fillImg.raycastTarget = false;
    auto& s = o.addComponent<engine::Slider>();
    s.interactable = false;
    // A slider that is not interactable shows its disabled colour; white leaves the background as
    // `fondo` gave it.
    s.colors.disabledColor = Color::white();  // the screen tints the fill itself
    s.targetGraphic = engine::Handle<engine::Graphic>(&back);
    s.fillRect = engine::Handle<engine::RectTransform>(&engine::rectOf(fillImg.object()));
    s.minValue = minValue;
    s.maxValue = maxValue;
    // Set after the range, so the value lies within it; the bar starts empty and no change
    // listener is called.
    s.setValueWithoutNotify(minValue);
    return {s, back, fillImg};
}

// Two components share the work: engine::Button raises onClick, while Boton takes care of colours
// and sound and hears of the pointer through the EventTrigger. Both act on the one object that
// image() creates, and the label is its child.
Boton& textButton(Object& parent, std::string name, std::string text, Box b, std::function<void()> onClick,
                  const ButtonStyle& s) {
    engine::Image& img = image(parent, std::move(name), b, s.normal);
    img.cornerRadius = s.cornerRadius;
    img.shadowColor = s.sombra;  // still reads as a button when disabled and its label takes its colour
    Object& o = img.object();
    // Leaves a margin of 8 at each side and 4 above and below: a 320x90 button gets a 304x82
    // label.
    engine::Text& t = label(o, "Texto", std::move(text), {0, 0, b.w - 16, b.h - 8},
                            {s.fontSize, s.colorTexto, engine::Text::Align::MiddleCenter, true});

    auto& button = o.addComponent<engine::Button>();
    // Boton colours the image itself; the colour block stays neutral.
    button.colors = {Color::white(), Color::white(), Color::white(), Color::white(), 1};
    button.targetGraphic = engine::Handle<engine::Graphic>(&img);
    // An empty function is not added, so a button can be built without an action and given one
    // later.
    if (onClick) button.onClick.add(std::move(onClick));

    // Added before Boton, so the object already has its source when Boton arrives.
    audioSource(o);
    auto& boton = o.addComponent<Boton>();
    boton.texto = engine::Handle<Object>(&t.object());
    boton.normal = s.normal;
    boton.highlight = s.highlight;
    boton.seleccionado = s.seleccionado;
    boton.deshabilitado = s.deshabilitado;
    boton.colorTexto = s.colorTexto;
    boton.colorTextoDeshabilitado = s.textoDeshabilitado;
    if (!s.clip.empty()) boton.sonidoBoton = engine::AudioClip::load(s.clip, 0.1f);

    using T = engine::PointerEventType;
    auto& trigger = o.addComponent<engine::EventTrigger>();
    // Turns a Boton method into a trigger handler. Boton is looked up at each event instead of
    // being captured, so the handler holds no pointer to it and does nothing if the component is
    // gone.
    auto call = [](void (Boton::*fn)()) {
        return std::function<void(Object&)>([fn](Object& self) {
            if (auto* bt = self.getComponent<Boton>()) (bt->*fn)();
        });
    };
    trigger.on(T::Enter, call(&Boton::Enter));
    trigger.on(T::Exit, call(&Boton::Exit));
    trigger.on(T::Down, call(&Boton::Down));
    trigger.on(T::Up, call(&Boton::Up));
    return boton;
}

// Returns the existing source on repeated calls, so an object that textButton already gave one
// doesn't get a second.
engine::AudioSource& audioSource(Object& o) {
    if (auto* a = o.getComponent<engine::AudioSource>()) return *a;
    return o.addComponent<engine::AudioSource>();
}

Object& fader(engine::App& app) {
    // Other canvases default to order 0; one given an order above 1000 would be drawn over the
    // fader.
    Object& canvas = screenCanvas(app, "FaderCanvas", 1000);
    engine::Image& img = panel(canvas, "Fader", color::fader);
    // Off from the start, so taps reach the screen below until a fade-out's own event turns it on.
    img.raycastTarget = false;
    Object& o = img.object();
    o.addComponent<FaderScript>();
    auto& anim = o.addComponent<engine::Animator>();
    engine::clips::FaderStates states;
    states.color = color::fader;
    engine::clips::addFaderStates(anim, states);
    // A clip of no length that holds alpha 0. Its event at time 0 lifts the block on taps, so
    // playing "Idle" after a fade-out both clears the screen and makes it answer again.
    engine::AnimClip idle = engine::clips::fadeAlpha(0, 0, 0);
    idle.event(0, states.unblockEvent);
    anim.addState("Idle", std::move(idle));
    return o;
}

void playState(Object* o, const std::string& state) {
    if (!o) return;
    if (auto* a = o->getComponent<engine::Animator>()) a->play(state);
}

// Also true where playing could never succeed, so a caller that retries while this is false
// doesn't retry forever on an object without a running animator. The null test comes first because
// the others use the pointer.
bool inState(const engine::Object* o, const std::string& state) {
    const auto* a = o ? o->getComponent<engine::Animator>() : nullptr;
    return !a || !a->isActiveAndEnabled() || !a->hasState(state) || a->isCurrent(state);
}

ContentFile loadContent(const std::string& scene) { return ContentFile::load(scene); }

std::string contentText(const ContentFile& content, const std::string& key, const std::string& fallback) {
    return content.text(key, fallback);
}

float volumenRetroalimentacion() { return engine::PrefsStore::current().getFloat("VolumenRetroalimentacion", 0.6f); }
float volumenVoces() { return engine::PrefsStore::current().getFloat("VolumenVoces", 1.0f); }

engine::Text& heading(engine::Object& parent, std::string name, std::string text, Box b, int fontSize) {
    engine::Text& t = label(parent, std::move(name), std::move(text), b,
                            {fontSize, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    t.outline = true;
    t.outlineColor = color::texto;
    return t;
}

engine::Image& topBand(engine::Object& canvas, engine::Color c, float height) {
    engine::Image& band = panel(canvas, "Franja", c);
    band.raycastTarget = false;
    // From `height` below the reference area's top up to the screen's top,
    // so what a screen places in the band stays on it when the screen is
    // taller than the reference area.
    auto& r = engine::rectOf(band.object());
    // The anchors span the canvas's upper half and sizeDelta is added to that span. With `height`
    // 100 the delta is -260: a 720 high canvas gives 360 - 260 = 100, a 960 high one 480 - 260 =
    // 220, which is the 120 above the reference area plus the same 100.
    r.anchorMin = {0, 0.5f};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, height - kReferenceHeight / 2};
    // Held upright, the band keeps its height at the top and the rest takes the height below it.
    if (!canvas.getComponent<DisposicionVertical>()) canvas.addComponent<DisposicionVertical>().banda = height;
    return band;
}

}  // namespace ondrel::kit
