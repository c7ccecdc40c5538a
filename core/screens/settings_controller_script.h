#pragma once
// The settings screen: three sliders (0 to 100) for the voice, music and
// effect channels, their value labels, a tick at the channel's new level,
// the music volume applied at once, and the product page link; where no
// browser opens it, the screen says so and shows the address (AbridorPagina).
//
// A slider shows the stored volume x 100 rounded to the nearest whole
// number; only a channel whose slider the child moved is stored, so an
// untouched channel keeps its exact value. Opening stores nothing and ticks
// nothing.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Slider;
class Text;
}  // namespace engine

namespace ondrel {

class AbridorPagina;

class SettingsControllerScript : public engine::Component {
public:
    engine::Handle<engine::Slider> sliderVoces, sliderMusica, sliderEfectos;
    engine::Handle<engine::Object> valorVoces, valorMusica, valorEfectos;
    float sliderVolumenVoz = 0, sliderVolumenMusica = 0, sliderVolumenRetro = 0;
    std::shared_ptr<engine::AudioClip> tick;
    engine::Handle<engine::AudioSource> audioS;
    std::string productPageKey = "paginaProducto";  // entry of links.json
    engine::Handle<AbridorPagina> abridor;          // opens it, or says where no browser does

    // The slider position that shows a stored volume.
    static int sliderValueFor(float volume);
    // A slider position as a stored volume (two decimals).
    static float volumeFor(float sliderValue);

    void start() override;
    void ActualizarVolumen();
    void PlayTick(const engine::Object& slider);
    void linkFunc();

private:
    struct Channel;
    void updateLabels();
    void applyMusicVolume();
};

}  // namespace ondrel
