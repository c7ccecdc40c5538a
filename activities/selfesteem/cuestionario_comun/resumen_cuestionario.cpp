/*
 * Opens and closes a typed summary by moving one camera and by starting or cancelling a single
 * chain of typing. abrirResumen checks, clears and schedules, the derived class's
 * MostrarResultados then does the typing, and OcultarResultados undoes it. Both stop the earlier
 * chain first and clear adelantar, so a skip pressed in one opening does not carry into the next.
 */
#include "activities/selfesteem/cuestionario_comun/resumen_cuestionario.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "core/actividad/actividad.h"

namespace ondrel {

using namespace autoestima;

bool ResumenCuestionario::abrirResumen() {
    if (terminando_) return false;
    if (textoCampo(inputText).empty()) {
        actividad::playState(inputText.get(), "Blink");
        return false;
    }
    // A chain still typing, or a start still pending, would write the same lines.
    detenerResumen();
    if (camara) {
        const engine::Vec3 p = camara->transform.localPosition;
        moverCamaraDelay(p, {p.x, kAlturaResumen, p.z}, false);
    }
    vaciarLineas(textoResultado, true);
    lineasEnSuLugar(textoResultado);  // the answer's line may have taken a whole row
    c = 0;
    adelantar = false;
    // The glide takes 0.25 seconds, so typing starts about a quarter of a second after the camera
    // lands.
    invoke("MostrarResultados", 0.5, [this] { MostrarResultados(); });
    return true;
}

void ResumenCuestionario::detenerResumen() {
    cancelInvoke("MostrarResultados");
    stopSequence(escribiendo_);
    escribiendo_ = {};
}

void ResumenCuestionario::OcultarResultados() {
    if (terminando_) return;
    detenerResumen();
    vaciarLineas(textoResultado, false);
    adelantar = false;
    if (camara) {
        const engine::Vec3 p = camara->transform.localPosition;
        moverCamaraDelay(p, {p.x, 0, p.z}, true);
    }
}

void ResumenCuestionario::moverCamaraDelay(engine::Vec3 posicion1, engine::Vec3 posicion2, bool regresar) {
    // Two glides running together would both write the camera's position, so the earlier one is
    // stopped first.
    stopSequence(camara_);
    camara_ = startSequence(moverCamara(camara, posicion1, posicion2, kDuracionCamara, [this, regresar] {
        if (!regresar) return;
        stopSequence(escribiendo_);
        escribiendo_ = {};
    }));
}

}  // namespace ondrel
