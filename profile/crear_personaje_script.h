#pragma once
// The character builder's phase controller: eight phases (gender, name,
// height, hair, skin, eyes, favourite colour, confirmation). Every phase
// change plays one transition state on the orchestrating animator; its
// events show and hide the panels.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace ondrel {

class BotonSiNoScript;

class CrearPersonajeScript : public engine::Component {
public:
    engine::Handle<engine::Object> animationController;  // holds the fourteen transition states
    engine::Handle<engine::Object> personaje;            // root of the figure; its scale shows the height
    engine::Handle<engine::Object> personajeHombre, personajeMujer;
    engine::Handle<engine::Text> nombrePersonaje;  // plain-text label
    engine::Handle<engine::Object> botonSiNo;      // carries BotonSiNoScript
    engine::Handle<engine::Object> scroll;         // carries the height scroll bar
    std::shared_ptr<engine::AudioClip> regresar, continuar;

    int fase = 1;

    // "TransicionFase" from "a" to.
    static std::string transicion(int from, int to);

    void SetGenero(engine::Object& button);
    void SetNombre(engine::InputField& inputField);
    void SetAltura();
    void SetColorPelo();
    void SetColorPiel();
    void SetColorOjos();
    void SetColorFavorito();
    void Regresar();

    void start() override;
    void update() override;
    bool resting() const override;
    void onDestroy() override;

private:
    BotonSiNoScript* siNo() const;
    void irAFase(int nueva);
    void avanzarColor(const char* logLine, int nueva);
    void sonar(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Handle<engine::AudioSource> audioS;
};

}  // namespace ondrel
