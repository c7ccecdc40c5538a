#include "core/screens/nube_script.h"

#include "engine/core/app.h"
#include "engine/core/random.h"

namespace ondrel {

void nubeScript::remap(const engine::CloneMap& map) {
    reposicionadorDeNubes.remap(map);
    for (auto& p : posiciones) p.remap(map);
}

// Done at the first frame of the copy: the inactive template never starts,
// so its scene speed is the base of every copy.
void nubeScript::start() {
    posiciones.clear();
    i = 0;
    if (auto* r = reposicionadorDeNubes.get())
        for (; i < static_cast<int>(r->childCount()); ++i) posiciones.emplace_back(r->child(static_cast<size_t>(i)));
    cantidadDePosiciones = static_cast<int>(posiciones.size());
    speed *= engine::Random::forClass("nubeScript").uniformFloat(0.8f, 1.2f);
}

void nubeScript::update() { object().transform.localPosition.x += speed * static_cast<float>(app().time().deltaTime); }

void nubeScript::tocar(engine::Object& other) {
    if (other.tag() != "destruirNube" || cantidadDePosiciones == 0) return;
    rng = engine::Random::forClass("nubeScript").uniformInt(0, cantidadDePosiciones);
    if (auto* p = posiciones[static_cast<size_t>(rng)].get()) object().setWorldPosition(p->worldPosition());
}

}  // namespace ondrel
