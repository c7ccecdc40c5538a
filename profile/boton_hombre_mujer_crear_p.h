#pragma once
// The look of the two gender buttons: the object's image fades and the
// label (the first child's first child) grows or shrinks with the pointer,
// while the button on the first child is interactable.
#include "engine/core/component.h"

namespace ondrel {

class botonHombreMujerCrearP : public engine::Component {
public:
    void hover();
    void release();
    void Click();
    void namedHandlers(Handlers& h) override;

private:
    void mostrar(float alpha, int fontSize);
};

}  // namespace ondrel
