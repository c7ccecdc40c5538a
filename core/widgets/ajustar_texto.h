#pragma once
// Fits a label to its box: its font shrinks in steps, down to a least size,
// until the laid-out text is no taller than the label's rect (and, with
// `palabrasEnteras`, until its widest word fits a line, so that no word is
// broken inside itself). It never goes under the least size a child reads
// (engine::Text::kLeastSize): there the text wraps, and a word wider than
// the line breaks where the line ends. Fitted again whenever the text, the
// box or the scale it is drawn at changes, starting from the full size.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ondrel {

class AjustarTexto : public engine::Component {
public:
    int tamanoMaximo = 36;
    int tamanoMinimo = 28;  // body text is never smaller
    int paso = 2;
    bool palabrasEnteras = false;

    void lateUpdate() override;  // after the screen's scripts set the text
    bool resting() const override { return !needsFitting(); }
    bool followsScreen() const override { return true; }  // a turned screen refits it
    void ajustar();

private:
    bool needsFitting() const;
    float escala() const;
    std::string ajustado_;
    engine::Vec2 caja_{-1, -1};
    float escala_ = 0;
};

}  // namespace ondrel
