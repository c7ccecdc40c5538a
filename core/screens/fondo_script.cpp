/*
 * Turns the device's hour into one of three times of day and dresses the menu to match. It happens
 * once, in start(): collect() gathers the tagged objects, then show() switches the sky objects and
 * recolours what was gathered. That order matters, because show() paints from the lists that
 * collect() fills, so an object tagged later is not recoloured.
 */
#include "core/screens/fondo_script.h"

#include "engine/core/app.h"
#include "engine/device/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Tints the sprite (or the image) of each object.
void tint(const std::vector<engine::Handle<engine::Object>>& list, const engine::Color& c) {
    for (auto& h : list) {
        if (!h) continue;
        // The image is tried just when there is no sprite renderer; an object with neither is left
        // alone.
        if (auto* s = h->getComponent<engine::SpriteRenderer>())
            s->color = c;
        else if (auto* i = h->getComponent<engine::Image>())
            i->color = c;
    }
}

// Text faces take the colour as 8-bit RGBA.
engine::Color as8bit(const engine::Color& c) {
    // Going through a byte and back leaves each channel a whole number of 255ths.
    auto q = [](float v) { return engine::Color::toByte(v) / 255.f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

std::vector<engine::Handle<engine::Object>> tagged(engine::App& app, const char* tag) {
    std::vector<engine::Handle<engine::Object>> out;
    for (auto* o : app.findAllWithTag(tag)) out.emplace_back(o);
    return out;
}

}  // namespace

fondoScript::Momento fondoScript::momentoDelDia(int hora) {
    // Both ends of each range count: 13 is still day, 14 to 18 afternoon, while 19 to 23 and 0 to
    // 6 fall through to night.
    if (hora >= 7 && hora <= 13) return Momento::Dia;
    if (hora >= 14 && hora <= 18) return Momento::Tarde;
    return Momento::Noche;
}

void fondoScript::start() {
    app().setTargetFrameRate(60);
    collect();
    show(momentoDelDia(engine::Clock::current().now().hour));
}

void fondoScript::collect() {
    nubes = tagged(app(), "Nube");
    circulos = tagged(app(), "circuloIcono");
    textos = tagged(app(), "Texto1");
}

void fondoScript::show(Momento m) {
    // Each object's state is set on or off for the chosen time, so exactly one sky is asked to
    // show.
    setActive(cieloDia, m == Momento::Dia);
    setActive(cieloTarde, m == Momento::Tarde);
    setActive(cieloNoche, m == Momento::Noche);
    setActive(lensFlare, m == Momento::Dia);
    setActive(estrellas, m == Momento::Noche);
    const engine::Color texto = m == Momento::Dia     ? colorTextoDia
                                : m == Momento::Tarde ? colorTextoTarde
                                                      : colorTextoNoche;
    const engine::Color nube = m == Momento::Dia ? colorNubeDia : m == Momento::Tarde ? colorNubeTarde : colorNubeNoche;
    const engine::Color circulo = m == Momento::Dia     ? colorCirculoDia
                                  : m == Momento::Tarde ? colorCirculoTarde
                                                        : colorCirculoNoche;
    for (auto& h : textos)
        if (h)
            if (auto* t = h->getComponent<engine::Text>()) t->color = as8bit(texto);
    tint(nubes, nube);
    tint(circulos, circulo);
}

}  // namespace ondrel
