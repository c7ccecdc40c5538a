#pragma once
// The leave promise, watched frame by frame: once "Sí" is accepted in a
// leave dialog ("Lo que llevas no se guardará."), the next scene is the
// one the dialog names, opened on its card, and between the press and the
// arrival no score or diary row is written and no key changes. The press
// is seen as the app's leave starting while the dialog is open, whatever
// tapped it.
#include <optional>
#include <string>
#include <vector>

#include "app/explore_stores.h"
#include "engine/core/handle.h"

namespace engine {
class App;
}

namespace ondrel {

class ModalSalirScript;

inline constexpr double kLeaveSeconds = 3;  // from "Sí" to the dialog's scene, at most

class LeaveWatch {
public:
    LeaveWatch(engine::App& app, const StoreWatch& stores) : app_(app), stores_(stores) {}

    // At the end of every frame.
    void frameEnded();
    // Before every event: an open dialog's stores are read again, so what
    // the event's "Sí" must not change is what stood just before it.
    void eventStarts();

    // The leave dialog of the scene whose leave button a child can tap now
    // (the dialog closed, nothing leaving yet); null when there is none.
    ModalSalirScript* closedDialog();
    // "Sí" was accepted and the scene it leaves still shows.
    bool leaving() const { return leaving_.has_value(); }
    // Times "Sí" was accepted so far.
    int accepted() const { return accepted_; }

    struct Broken {
        std::string message;
        std::vector<std::string> checks;  // script checks that hold the promise, after the leave
    };
    // The promise broken since the last call, if it was.
    std::optional<Broken> take();

private:
    struct Leaving {
        std::string scene, target;
        int card = 0;
        double at = 0;  // app time of the press
        StoreWatch::Snapshot before;
    };
    ModalSalirScript* dialog();
    void arrived();

    engine::App& app_;
    const StoreWatch& stores_;
    std::string scene_;                         // the scene `dialog_` was looked up on
    engine::Handle<ModalSalirScript> dialog_;   // the scene's leave dialog
    std::optional<StoreWatch::Snapshot> open_;  // the stores when the dialog last opened
    std::optional<Leaving> leaving_;
    std::optional<Broken> broken_;
    int accepted_ = 0;
};

}  // namespace ondrel
