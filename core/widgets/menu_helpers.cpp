/*
 * Shared steps for menu screens and dialogs, mostly thin wrappers that tolerate missing objects.
 * The sound helpers all end in playFeedback, which reads the volume at the moment of playing. The
 * two exits both store the card in handoff, one at once and the other through the app's delayed
 * leave.
 */
#include "core/widgets/menu_helpers.h"

#include "core/data/handoff.h"
#include "core/widgets/modal_base.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/widget_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::menu {

void playFeedback(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, kit::volumenRetroalimentacion());
}

void playOpening(engine::Object* dialogo, engine::AudioSource* fuente, const std::shared_ptr<engine::AudioClip>& clip) {
    auto* propia = dialogo ? dialogo->getComponent<engine::AudioSource>() : nullptr;
    playFeedback(propia ? propia : fuente, clip);
}

void abrirDialogo(engine::Object* dialogo) {
    // A dialog without a ModalBase still plays its opening state, but nothing holds the screen for
    // it.
    if (auto* m = dialogo ? dialogo->getComponent<ModalBase>() : nullptr)
        m->Abrir();
    else
        kit::playState(dialogo, "AbrirModal");
}

engine::Sequence sonidoDeRetroalimentacion(engine::Handle<engine::AudioSource> fuente,
                                           std::shared_ptr<engine::AudioClip> clip, double antes, double despues) {
    if (antes > 0) co_await engine::wait(antes);
    // The handle is resolved only after the wait, so a source that went away meanwhile simply
    // gives no sound.
    playFeedback(fuente.get(), clip);
    if (despues > 0) co_await engine::wait(despues);
}

void fadeOutBlocking(engine::Object* fader) {
    if (!fader) return;
    kit::playState(fader, "Fade_out_rapido");
    setHitTestable(fader, true);
}

void salirA(engine::App& app, const std::string& escena, int ultimaActividad) {
    // Stored before the load so that the next scene can already read it.
    handoff::ultimaActividad = ultimaActividad;
    app.loadScene(escena);
}

bool salirAceptado(engine::App& app, const std::string& escena, int ultimaActividad) {
    // The number is captured by value because the callback can run after this function has
    // returned.
    return app.leaveTo(escena, kEsperaSalida, [ultimaActividad] { handoff::ultimaActividad = ultimaActividad; });
}

engine::Object* faderOr(engine::Object* given) {
    if (given || !engine::App::hasCurrent()) return given;
    return engine::App::current().find("Fader");
}

// Goes through screen space, so the two objects need not share a parent. If the anchor's centre is
// at local (130, 40) and the parent's centre at (100, 50), the offset is (30, -10). The object
// stays put when a rect is missing or the conversion fails.
void moveOnto(engine::Object& o, const engine::Object& anchor) {
    auto* target = anchor.getComponent<engine::RectTransform>();
    auto& r = engine::rectOf(o);
    engine::RectTransform* parent = r.parentRect();
    if (!target || !parent) return;
    engine::Vec2 local;
    if (!parent->screenToLocal(target->screenCenter(), local)) return;
    // Centre anchors and pivot: the anchored position is the offset from the parent's centre.
    const engine::Rect pr = parent->rect();
    const engine::Vec2 parentCentre = pr.center();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {local.x - parentCentre.x, local.y - parentCentre.y};
}

std::string linkAddress(const std::string& key, const std::string& fallback) {
    // Read once, at the first call, and kept for the rest of the run.
    static const ContentFile links = kit::loadContent("links");
    return kit::contentText(links, key, fallback);
}

}  // namespace ondrel::menu
