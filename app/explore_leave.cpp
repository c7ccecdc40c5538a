/*
 * Follows a leave dialog from frame to frame. While the dialog is open a snapshot of the stores is
 * held; when the app starts leaving, that snapshot, the target and the card move into leaving_.
 * From then on each frame waits for the scene to change, where arrived() compares, or for the time
 * to run out. What went wrong waits in broken_ until take() fetches it.
 */
#include "app/explore_leave.h"

#include "core/data/handoff.h"
#include "core/widgets/modal_salir_script.h"
#include "engine/core/app.h"
#include "engine/core/object.h"

namespace ondrel {
namespace {

// Open: shown (its scale grows from nothing as it opens).
bool isOpen(const ModalSalirScript& m) {
    return m.object().activeInHierarchy() && m.object().transform.localScale.x > 0;
}

}  // namespace

ModalSalirScript* LeaveWatch::dialog() {
    // The objects are walked once for each change of scene name, and the first dialog met is kept;
    // a snapshot from the scene before is dropped.
    if (scene_ != app_.activeSceneName()) {
        scene_ = app_.activeSceneName();
        dialog_ = {};
        open_.reset();
        app_.forEachObject([this](engine::Object& o) {
            if (auto* m = o.getComponent<ModalSalirScript>(); m && !dialog_)
                dialog_ = engine::Handle<ModalSalirScript>(m);
        });
    }
    return dialog_.get();
}

ModalSalirScript* LeaveWatch::closedDialog() {
    ModalSalirScript* m = leaving_ || app_.loadPending() ? nullptr : dialog();
    return m && !isOpen(*m) && m->botonSalir && m->botonSalir->activeInHierarchy() ? m : nullptr;
}

void LeaveWatch::frameEnded() {
    if (leaving_) {
        // Arrival is tested before the time limit, so a late scene is still judged by what it
        // shows.
        if (app_.activeSceneName() != leaving_->scene) return arrived();
        if (app_.time().unscaledTime - leaving_->at > kLeaveSeconds) {
            broken_ = Broken{"after \"Sí\" in the leave dialog of " + leaving_->scene + " the screen stays for " +
                                 std::to_string(static_cast<int>(kLeaveSeconds)) + " s",
                             {"expect scene " + leaving_->target}};
            leaving_.reset();
        }
        return;
    }
    ModalSalirScript* m = dialog();
    if (!m || !isOpen(*m)) {
        open_.reset();
        return;
    }
    if (app_.leaving()) {
        ++accepted_;
        // When the dialog opened and was accepted between two frame ends there is no earlier
        // snapshot, and the stores as they stand now serve instead.
        leaving_ = Leaving{scene_, m->escenarioObjetivo, m->UltimaActividad, app_.time().unscaledTime,
                           open_ ? *open_ : stores_.snapshot()};
        return;
    }
    if (!open_) open_ = stores_.snapshot();
}

void LeaveWatch::eventStarts() {
    if (open_) open_ = stores_.snapshot();
}

void LeaveWatch::arrived() {
    const Leaving l = *leaving_;
    leaving_.reset();
    std::vector<std::string> checks{"expect scene " + l.target};
    // changedSince appends to checks, so the scene check stays first.
    std::vector<std::string> found = stores_.changedSince(l.before, checks);
    const std::string& now = app_.activeSceneName();
    if (now != l.target)
        found.insert(found.begin(), "the next scene is " + now + ", not " + l.target);
    else if (handoff::ultimaActividad != l.card)
        found.insert(found.begin(), l.target + " opens on card " + std::to_string(handoff::ultimaActividad) + ", not " +
                                        std::to_string(l.card));
    if (found.empty()) return;
    std::string message = "after \"Sí\" in the leave dialog of " + l.scene + ":";
    for (const std::string& f : found) message += "\n  " + f;
    broken_ = Broken{message, checks};
}

std::optional<LeaveWatch::Broken> LeaveWatch::take() {
    // Moving out of an optional leaves it engaged, so without the reset the next call would report
    // a break again.
    std::optional<Broken> b = std::move(broken_);
    broken_.reset();
    return b;
}

}  // namespace ondrel
