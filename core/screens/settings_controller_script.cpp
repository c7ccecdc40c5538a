/*
 * Keeps three volume sliders, their labels and the stored preferences in step. Opening the screen
 * reads the store into the fields and sets the sliders from them. A slider change then goes the
 * other way: labels first, then the store, then the music source, which takes its level from the
 * store. The tick reads the store as well, so it depends on the change having been written before
 * the slider is released.
 */
#include "core/screens/settings_controller_script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/screens/menu_music_singleton.h"
#include "core/screens/reproductor_aleatorio.h"
#include "core/widgets/abridor_pagina.h"
#include "core/widgets/menu_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

constexpr const char* kVoces = "VolumenVoces";
constexpr const char* kMusica = "VolumenMusica";
constexpr const char* kRetro = "VolumenRetroalimentacion";

// First-run defaults, for a store that lacks the keys.
constexpr float kDefVoces = 1.0f, kDefMusica = 0.3f, kDefRetro = 0.6f;

void setLabel(const engine::Handle<engine::Object>& o, float value) {
    if (!o) return;
    if (auto* t = o->getComponent<engine::Text>()) t->text = std::to_string(static_cast<int>(std::lround(value)));
}

}  // namespace

// Ties a slider to its cached field and its key; stored points into the controller, so writing
// through it updates the field.
struct SettingsControllerScript::Channel {
    engine::Slider* slider;
    float* stored;
    const char* key;
    float def;
};

// Rounding matters: 0.29f is slightly below 0.29, so truncating 28.999999 would show 28 instead of
// 29.
int SettingsControllerScript::sliderValueFor(float volume) { return static_cast<int>(std::lround(volume * 100.0)); }

// Going through text gives the float nearest to the two-decimal number: 33 becomes "0.33" and then
// 0.33f.
float SettingsControllerScript::volumeFor(float sliderValue) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", sliderValue / 100.0);
    return std::strtof(buf, nullptr);
}

void SettingsControllerScript::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    auto& prefs = engine::PrefsStore::current();
    sliderVolumenVoz = prefs.getFloat(kVoces, kDefVoces);
    sliderVolumenRetro = prefs.getFloat(kRetro, kDefRetro);
    sliderVolumenMusica = prefs.getFloat(kMusica, kDefMusica);
    // Without notification: opening the screen stores nothing and plays no tick.
    const std::pair<engine::Slider*, float> init[] = {{sliderVoces.get(), sliderVolumenVoz},
                                                      {sliderMusica.get(), sliderVolumenMusica},
                                                      {sliderEfectos.get(), sliderVolumenRetro}};
    for (auto [s, v] : init)
        if (s) s->setValueWithoutNotify(static_cast<float>(sliderValueFor(v)));
    updateLabels();
}

void SettingsControllerScript::updateLabels() {
    if (sliderVoces) setLabel(valorVoces, sliderVoces->value());
    if (sliderMusica) setLabel(valorMusica, sliderMusica->value());
    if (sliderEfectos) setLabel(valorEfectos, sliderEfectos->value());
}

// Any one slider's change runs this for all three channels.
void SettingsControllerScript::ActualizarVolumen() {
    updateLabels();
    const Channel channels[] = {{sliderEfectos.get(), &sliderVolumenRetro, kRetro, kDefRetro},
                                {sliderVoces.get(), &sliderVolumenVoz, kVoces, kDefVoces},
                                {sliderMusica.get(), &sliderVolumenMusica, kMusica, kDefMusica}};
    auto& prefs = engine::PrefsStore::current();
    // A stored 0.333 shows as 33. While the slider stays at 33 the channel is skipped and 0.333
    // survives; moving it to 34 stores 0.34.
    for (const Channel& c : channels) {
        // A slider still on the position of the stored value keeps it exactly.
        if (!c.slider || static_cast<int>(c.slider->value()) == sliderValueFor(*c.stored)) continue;
        *c.stored = volumeFor(c.slider->value());
        prefs.setFloat(c.key, *c.stored);
    }
    // Must follow the loop, since it reads the music level back from the store.
    applyMusicVolume();
}

void SettingsControllerScript::applyMusicVolume() {
    // The activity's music wins over the menu's when both objects exist; with neither, nothing
    // changes.
    engine::Object* music = app().find(kNombreMusicaActividad);
    if (!music) music = app().find(kNombreMusicaMenus);
    if (!music) return;
    if (auto* source = music->getComponent<engine::AudioSource>())
        source->setVolume(engine::PrefsStore::current().getFloat(kMusica, kDefMusica));
}

void SettingsControllerScript::PlayTick(const engine::Object& slider) {
    const std::string& n = slider.name();
    // Matches on the slider object's name, which differs from the key for voices: "VolumenVoz"
    // against "VolumenVoces". An unknown name plays nothing.
    const char* key = n == "VolumenVoz"                 ? kVoces
                      : n == "VolumenMusica"            ? kMusica
                      : n == "VolumenRetroalimentacion" ? kRetro
                                                        : nullptr;
    if (!key || !audioS || !tick) return;
    const float def = key == kVoces ? kDefVoces : key == kMusica ? kDefMusica : kDefRetro;
    audioS->playOneShot(tick, engine::PrefsStore::current().getFloat(key, def));
}

void SettingsControllerScript::linkFunc() {
    if (abridor) abridor->abrir(menu::linkAddress(productPageKey));
}

}  // namespace ondrel
