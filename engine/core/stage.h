#pragma once
// A stretch of a component's life that delayed calls and sequences are
// started for: a page, a phase, a screen's turn. When it ends, every call
// and sequence started for it ends too, whoever owns them, and the next
// stretch begins: a step started for one page never acts on the next.
//
//   engine::Stage pagina_;                            // a member
//   invoke("Avanzar", 1.5, pagina_, [this] { ... });  // ends with the page
//   startSequence(deslizar(), pagina_);
//   endStage(pagina_);                                // the page changes
//
// A copy is a stage of its own (a copied component's steps are its own).
#include <cstdint>

namespace engine {

class Stage {
public:
    Stage() : id_(fresh()) {}
    Stage(const Stage&) : id_(fresh()) {}
    Stage& operator=(const Stage&) {
        id_ = fresh();
        return *this;
    }
    // Names the current stretch; never 0, never used twice.
    uint64_t id() const { return id_; }

private:
    friend class App;
    static uint64_t fresh();
    uint64_t id_;
};

}  // namespace engine
