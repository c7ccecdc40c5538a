#pragma once
// Moving UI objects in screen pixels, the one space of the pointer, the
// camera and the drags of the area's screens.
#include <algorithm>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace ondrel::reconocimiento {

// The centre of a UI object's rect on the screen.
engine::Vec2 centroEnPantalla(const engine::Object& o);
// Moves a UI object so that its centre lies on the screen point.
void ponerCentroEnPantalla(engine::Object& o, engine::Vec2 punto);
// One step of a glide towards `destino`: at most `paso` pixels straight
// there. True once the object lies within `llegada` of it (then it stays).
bool acercar(engine::Object& o, engine::Vec2 destino, float paso, float llegada);

// The fields a dragged piece overlaps, in the order it entered them. The
// piece lies on the latest it still overlaps, so an exit from one field that
// comes after the enter of a touching one does not lose the second.
template <class Campo>
class CamposSolapados {
public:
    void entra(Campo& c) {
        sale(c);
        campos_.emplace_back(&c);
    }
    void sale(Campo& c) {
        std::erase_if(campos_, [&](const engine::Handle<Campo>& h) { return !h || h.get() == &c; });
    }
    engine::Handle<Campo> ultimo() const { return campos_.empty() ? engine::Handle<Campo>() : campos_.back(); }
    bool vacio() const { return campos_.empty(); }
    void remap(const engine::CloneMap& map) {
        for (auto& c : campos_) c.remap(map);
    }

private:
    std::vector<engine::Handle<Campo>> campos_;
};

}  // namespace ondrel::reconocimiento
