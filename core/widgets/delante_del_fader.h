#pragma once
// Keeps a canvas in front of the screen fader without escaping it: the
// canvas shows, and takes taps, while the fader lets most of the screen
// show, but not from the moment the fader begins to fade the screen out. So
// the leave button still answers while a screen blocks its own taps with
// the clear fader (feedback, a page turn) and while the screen fades in, and
// goes with the screen when it leaves: a control that takes no tap does not
// show. A dialog of its own, once open, stays shown and answerable whatever
// the fader does: a question asked as the screen began to fade out holds it
// (App::holdScene), the fade with it, and waits for its answer.
// With `bajoDialogos` it also takes no tap, and does not show, while another
// dialog of the scene is open.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
}

namespace ondrel {

class DelanteDelFader : public engine::Component {
public:
    ENGINE_CLONEABLE(DelanteDelFader)
    engine::Handle<engine::Object> fader;  // the scene's "Fader" when empty
    bool bajoDialogos = false;

    void start() override;
    void lateUpdate() override;
    // While the canvas already shows and takes taps as the fader asks.
    bool resting() const override;
    // It fades with the screen as it leaves.
    bool followsFade() const override { return true; }
    void remap(const engine::CloneMap& map) override;

    // True while one of the other dialogs takes the taps.
    bool dialogoAbierto() const;
    // True while a dialog on this canvas asks its question.
    bool propioAbierto() const;

private:
    struct Estado {
        float alpha;
        bool tomaToques;
    };
    Estado deseado() const;
    engine::CanvasGroup& grupo();
    std::vector<engine::Handle<engine::Object>> dialogos_, propios_;
};

}  // namespace ondrel
