#pragma once
// "Entrevista": six interview lines typed one after another into one label;
// the child answers each in a text input, and continue is usable only
// while the input holds text. The sixth continue ends the activity with a
// fixed 1000. Answers are not stored.
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace ondrel {

class ComunicacionEntrevista : public engine::Component {
public:
    static constexpr int kActividad = 4;
    static constexpr int kLineas = 6;

    struct IteracionDatos {
        std::string dialogo1;  // shown
        std::string dialogo2;  // not shown
    };
    struct IteracionObjetos {
        engine::Handle<engine::Text> textoDialogo;
        engine::Handle<engine::InputField> textoField;
    };

    std::vector<IteracionDatos> datosIteraciones;
    std::vector<IteracionObjetos> iteracionObjetos;
    engine::Handle<engine::Object> fader;
    engine::Handle<engine::Text> numeroIteracion;
    engine::Handle<Boton> botonContinuar;
    std::shared_ptr<engine::AudioClip> CambiarIteracion, sonidoFinish;

    engine::Handle<engine::AudioSource> audioS;
    int fase = 1;  // the line on screen, 1..6; 7: finished

    void start() override;
    // The continue press: stops the line still typing, then the next line
    // or, after the sixth, the finish. Does nothing once finished.
    void SiguienteIteracion();
    void HabilitarBotonContinuar();
    void Terminar();

private:
    void EscribirTextoLinea(const std::string& texto);
    void actualizarNumeroIteracion();
    void SonidoIteracion();
    engine::Sequence TerminarActividad();
    void Salir();
    const IteracionObjetos* objetos() const;

    engine::SequenceId escribiendo_{};
    bool terminando_ = false;
};

}  // namespace ondrel
