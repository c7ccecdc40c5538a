/*
 * Drives the paging of the ranking activity. Each edit of a field refreshes the answered flags,
 * the flags decide how the forward arrow looks, and a forward press reads that look to choose
 * between pointing out gaps, refusing repeated numbers, opening the save dialog and turning the
 * page. The zero-based `fase` is shared by all of it, with kPaginas as an extra value for "past
 * the last page, dialog open". On a page turn the flags are read again before the arrows are
 * redrawn, because the arrows are drawn from the flags alone.
 */
#include "activities/recognition/torre/torre_scroll_control.h"

#include "activities/recognition/torre/torre_campo_respuesta.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {

// Indexed by `fase`. The scene uses entry 0 as the starting text, since start() writes none. Keep
// colours as six hex digits: the contrast test finds tags only in that form.
const std::array<const char*, TorreScrollControl::kPaginas> TorreScrollControl::kInstrucciones = {
    "<color=#00C8FF>Acomoda o escribe del 1 al 3 las</color><color=#FFFF00> situaciones que te pueden generar "
    "<u>alegría</u></mark></color>, siendo el 1 la situación más <color=#FFFF00><u>alegre</u></mark> y la 3 la "
    "menos <color=#FFFF00><u>alegre</u></mark>",
    "<color=#00C8FF>Acomoda o escribe del 1 al 3 las</color><color=#f56042> situaciones que te pueden generar "
    "<u>enojo</u></mark></color>, siendo el 1 la situación de más <color=#f56042><u>enojo</u></mark> y la 3 la de "
    "menos <color=#f56042><u>enojo</u></mark>",
    "<color=#00C8FF>Acomoda o escribe del 1 al 3 las</color><color=#dd5be3> situaciones que te pueden generar "
    "<u>miedo</u></mark></color>, siendo el 1 la situación de más <color=#dd5be3><u>miedo</u></mark> y la 3 la de "
    "menos <color=#dd5be3><u>miedo</u></mark>",
    "<color=#00C8FF>Acomoda o escribe del 1 al 3 las</color><color=#6b6bfa> situaciones que te pueden generar "
    "<u>tristeza</u></mark></color>, siendo el 1 la situación más <color=#6b6bfa><u>triste</u></mark> y la 3 la "
    "menos <color=#6b6bfa><u>triste</u></mark>",
};

namespace {
// Takes null so that a field that isn't wired can be passed straight in; the result has to be
// checked as well.
TorreCampoRespuesta* respuestaDe(engine::InputField* f) {
    return f ? f->object().getComponent<TorreCampoRespuesta>() : nullptr;
}
}  // namespace

void TorreScrollControl::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // Nothing lies before page 1, and no page has been answered yet, so both arrows begin
    // disabled.
    if (flechaAtras) flechaAtras->Disable();
    if (flechaAdelante) {
        flechaAdelante->Disable();
        setHitTestable(&flechaAdelante->object(), true);  // looks disabled, still answers with the missing fields
    }
    fase = 0;
}

// Checks against the vector's size as well as kPaginas, because the scene fills the vector one
// page at a time. The sign is tested before the cast: -1 as a size_t would be a huge index.
const TorreScrollControl::CamposRespuesta* TorreScrollControl::campos(int pagina) const {
    if (pagina >= 0 && static_cast<size_t>(pagina) < camposRespuesta.size() && pagina < kPaginas)
        return &camposRespuesta[static_cast<size_t>(pagina)];
    engine::Log::write("TorreScrollControl: no answer fields for page index " + std::to_string(pagina));
    return nullptr;
}

// Position i holds field i + 1, the numbering ResponderInputText expects in the object names.
// Entries can be null.
std::array<engine::InputField*, 3> TorreScrollControl::camposDe(const CamposRespuesta& c) const {
    return {c.campoRespuesta1.get(), c.campoRespuesta2.get(), c.campoRespuesta3.get()};
}

// Returns early at kPaginas, so behind the save dialog the instruction and arrows stay as page 4
// left them.
void TorreScrollControl::ActualizarFlechas() {
    if (fase < 0 || fase >= kPaginas) return;
    if (textoInstruccion) textoInstruccion->text = kInstrucciones[static_cast<size_t>(fase)];
    if (flechaAtras) {
        // Pages 0 and 1 are enough here: pages change one step at a time, so what page 1 enabled
        // still holds on pages 2 and 3.
        if (fase == 0) flechaAtras->Disable();
        if (fase == 1) flechaAtras->Enable();
    }
    if (!flechaAdelante) return;
    if (iteracionRespondida[static_cast<size_t>(fase)]) {
        flechaAdelante->Enable();
    } else {
        flechaAdelante->Disable();
        // Set after Disable(), as in start(), so a tap on an incomplete page still reaches
        // MoverHaciaDerecha and its missing-field hint.
        setHitTestable(&flechaAdelante->object(), true);
    }
}

void TorreScrollControl::ResponderInputText(engine::InputField& IT) {
    const CamposRespuesta* c = fase >= 0 && fase < kPaginas ? campos(fase) : nullptr;
    if (!c) return;
    const auto f = camposDe(*c);
    const std::string& nombre = IT.object().name();
    for (size_t i = 0; i < 3; ++i) {
        // A field of another page (still typing after a page change) leaves this page's flags alone.
        if (nombre != "CampoRespuesta" + std::to_string(i + 1) || f[i] != &IT) continue;
        const bool lleno = !IT.text().empty();
        inputTextoRespondido[i] = lleno;
        // Recolours only when the field goes from empty to filled or back. Replacing "1" with "2"
        // leaves both flags true and makes no call.
        if (inputTextoAnimacionR[i] != lleno) {
            if (auto* r = respuestaDe(&IT)) r->ActualizarColor(lleno);
            inputTextoAnimacionR[i] = lleno;
        }
    }
    // Clearing one field makes a finished page unanswered again, and the forward arrow follows.
    iteracionRespondida[static_cast<size_t>(fase)] = inputTextoRespondido[0] && inputTextoRespondido[1] &&
                                                     inputTextoRespondido[2];
    ActualizarFlechas();
}

// The page's flags and colours as its fields stand now.
void TorreScrollControl::leerPagina() {
    const CamposRespuesta* c = campos(fase);
    if (!c) return;
    const auto f = camposDe(*c);
    for (size_t i = 0; i < 3; ++i) {
        // A field that isn't wired counts as empty, so its page can't become answered.
        const bool lleno = f[i] && !f[i]->text().empty();
        inputTextoRespondido[i] = lleno;
        inputTextoAnimacionR[i] = lleno;
        // Called without comparing first, since the old flags may describe another page's fields.
        if (auto* r = respuestaDe(f[i])) r->ActualizarColor(lleno);
    }
    iteracionRespondida[static_cast<size_t>(fase)] = inputTextoRespondido[0] && inputTextoRespondido[1] &&
                                                     inputTextoRespondido[2];
}

void TorreScrollControl::mostrarContador() {
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

// The checks run in order: gaps, repeats, last page. With `fase` at kPaginas it returns before any
// of them.
void TorreScrollControl::MoverHaciaDerecha() {
    const CamposRespuesta* c = fase >= 0 && fase < kPaginas ? campos(fase) : nullptr;
    if (!c) return;
    const auto f = camposDe(*c);
    for (size_t i = 0; i < 3; ++i) campoRespuestaTexto[i] = f[i] ? f[i]->text() : "";
    // The arrow's look doubles as the "page not full" flag. Only the empty fields flash, and no
    // sound is played.
    if (flechaAdelante && !flechaAdelante->habilitado) {
        for (size_t i = 0; i < 3; ++i)
            if (campoRespuestaTexto[i].empty() && f[i]) actividad::playState(&f[i]->object(), "FaltaRespuesta");
        return;
    }
    const auto& t = campoRespuestaTexto;
    const bool d12 = t[0] == t[1], d13 = t[0] == t[2], d23 = t[1] == t[2];
    if (d12 || d13 || d23) {
        // A field is marked if it equals either of the others. For "2", "3", "2" only d13 is true,
        // which marks fields 1 and 3 and spares field 2.
        const bool marca[] = {d12 || d13, d12 || d23, d13 || d23};
        for (size_t i = 0; i < 3; ++i)
            if (marca[i] && f[i]) actividad::playState(&f[i]->object(), "FaltaRespuesta");
        actividad::playFeedback(audioS.get(), error);
        return;
    }
    if (fase == kPaginas - 1) {
        // Moving past the last index makes further arrow presses and edits return early while the
        // dialog is open.
        fase = kPaginas;
        ActivarModalRegresar();
        DesactivarModalSalir();
        actividad::playFeedback(audioS.get(), terminarActividad);
        actividad::playState(modalGuardar.get(), "AbrirModal");
        return;
    }
    // Must come first, as the next three calls read `fase`. Without leerPagina the three per-field
    // flags, shared by all pages, would still describe the page just left.
    ++fase;
    leerPagina();
    mostrarContador();
    ActualizarFlechas();
    if (strip) strip->nextPanel();
}

void TorreScrollControl::MoverHaciaIzquierda() {
    // Also covers kPaginas: with the save dialog open, going back is only logged.
    if (fase < 1 || fase >= kPaginas) {
        engine::Log::write("TorreScrollControl: no page before page index " + std::to_string(fase));
        return;
    }
    --fase;
    mostrarContador();
    if (strip) strip->previousPanel();
    leerPagina();
    ActualizarFlechas();
}

void TorreScrollControl::CambiarIteracion() { actividad::playFeedback(audioS.get(), cambiarIteracion); }

void TorreScrollControl::TerminarActividad() {
    if (actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); }))
        actividad::playFeedback(audioS.get(), terminarActividad);
}

void TorreScrollControl::Salir() { actividad::entregarResultados(app(), Area::kReconocimiento, kActividad, 1000); }

void TorreScrollControl::ActivarModalRegresar() {
    if (modalGuardar) modalGuardar->setActive(true);
}

void TorreScrollControl::DesactivarModalRegresar() {
    if (modalGuardar) modalGuardar->setActive(false);
    // Index 3 is page 4. Its answered flag is untouched, so forward can open the dialog again at
    // once.
    setFaseValorA3();
}

void TorreScrollControl::ActivarModalSalir() {
    if (modalSalir) modalSalir->setActive(true);
}

void TorreScrollControl::DesactivarModalSalir() {
    if (modalSalir) modalSalir->setActive(false);
}

}  // namespace ondrel
