#pragma once
// What the questionnaires' summary does alike ("Lo que prefiero" and the
// picture questionnaires): continue, with text in the field, glides the
// camera down to the summary, empties its lines and starts typing half a
// second later; back stops the typing, empties the lines and glides the
// camera up, dropping on landing what was still typing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel {

class ResumenCuestionario : public engine::Component {
public:
    static constexpr float kAlturaResumen = -480;
    static constexpr float kDuracionCamara = 0.25f;

    std::vector<engine::Handle<engine::Text>> textoResultado;
    engine::Handle<engine::Object> camara, inputText;
    int c = 0;
    bool adelantar = false;

    void AdelantarEscribirResultado() { adelantar = true; }
    void OcultarResultados();
    // Types the next line of the summary.
    virtual void MostrarResultados() = 0;
    // Finish: its sound, then the end of the screen.
    virtual void AudioTerminarActividad() = 0;
    virtual void SelectTerminar() = 0;
    bool terminando() const { return terminando_; }

protected:
    // The shared part of continue: false (the field blinks) with no text,
    // or nothing while the screen ends.
    bool abrirResumen();
    void detenerResumen();
    void moverCamaraDelay(engine::Vec3 posicion1, engine::Vec3 posicion2, bool regresar);

    engine::SequenceId escribiendo_, camara_;
    bool terminando_ = false;
};

}  // namespace ondrel
