#pragma once
// Stacks the profile sheet's list cards in their scroll content, each as
// tall as its written lines: once the page has filled its labels, the
// labels left empty are hidden, the written ones follow one another under
// the heading (a line that wraps takes the rows it needs), every card
// shrinks to its lines, the cards follow one another from the top, and the
// content takes their height.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {

class AcomodoListas : public engine::Component {
public:
    struct Tarjeta {
        engine::Handle<engine::RectTransform> rect;           // anchored at the content's top
        std::vector<engine::Handle<engine::Text>> renglones;  // anchored at the card's top, one row tall
    };
    engine::Handle<engine::RectTransform> contenido;
    std::vector<Tarjeta> tarjetas;
    float cabecera = 58, renglon = 40, margen = 18, separacion = 22;

    void lateUpdate() override;  // once, after the page's start
    bool resting() const override { return hecho_; }
    void acomodar();

private:
    bool hecho_ = false;
};

}  // namespace ondrel
