#include "core/widgets/delante_del_fader.h"

#include <algorithm>

#include "core/widgets/menu_helpers.h"
#include "core/widgets/modal_base.h"
#include "engine/core/app.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace ondrel {

engine::CanvasGroup& DelanteDelFader::grupo() {
    auto* g = object().getComponent<engine::CanvasGroup>();
    return g ? *g : object().addComponent<engine::CanvasGroup>();
}

void DelanteDelFader::start() {
    if (!fader) fader = engine::Handle<engine::Object>(menu::faderOr(nullptr));
    app().forEachObject([this](engine::Object& o) {
        if (!o.getComponent<ModalBase>()) return;
        // A dialog on this canvas is this canvas's own.
        if (o.isDescendantOf(&object()))
            propios_.emplace_back(&o);
        else if (bajoDialogos)
            dialogos_.emplace_back(&o);
    });
    lateUpdate();
}

namespace {
// Open: shown, its background taking the taps.
bool abierto(const std::vector<engine::Handle<engine::Object>>& dialogos) {
    return std::any_of(dialogos.begin(), dialogos.end(), [](const engine::Handle<engine::Object>& d) {
        const auto* img = d ? d->getComponent<engine::Image>() : nullptr;
        return img && d->activeInHierarchy() && img->raycastTarget;
    });
}
}  // namespace

bool DelanteDelFader::dialogoAbierto() const { return abierto(dialogos_); }

bool DelanteDelFader::propioAbierto() const {
    return std::any_of(propios_.begin(), propios_.end(), [](const engine::Handle<engine::Object>& d) {
        const auto* m = d ? d->getComponent<ModalBase>() : nullptr;
        return m && m->preguntando();
    });
}

// The canvas group's alpha and whether it takes taps, from the fader.
DelanteDelFader::Estado DelanteDelFader::deseado() const {
    if (propioAbierto()) return {1.f, true};
    const auto* img = fader ? fader->getComponent<engine::Image>() : nullptr;
    const bool activo = img && fader->activeInHierarchy();
    const float tapa = activo ? std::clamp(img->color.a, 0.f, 1.f) : 0.f;
    // A fader that takes taps and shows is leaving the screen; one that
    // shows and lets taps through is fading the screen in.
    const bool saliendo = activo && img->raycastTarget && tapa > 0;
    // Shown whole or not at all: a half-faded button would read faintly.
    // It shows only while it takes taps: not from the moment the screen
    // fades out, nor while another dialog asks.
    const bool toma = tapa < 0.5f && !saliendo && !dialogoAbierto();
    return {toma ? 1.f : 0.f, toma};
}

void DelanteDelFader::lateUpdate() {
    const Estado e = deseado();
    engine::CanvasGroup& g = grupo();
    g.alpha = e.alpha;
    g.blocksRaycasts = e.tomaToques;
}

bool DelanteDelFader::resting() const {
    const auto* g = object().getComponent<engine::CanvasGroup>();
    const Estado e = deseado();
    return g && g->alpha == e.alpha && g->blocksRaycasts == e.tomaToques;
}

void DelanteDelFader::remap(const engine::CloneMap& map) {
    fader.remap(map);
    for (auto* lista : {&dialogos_, &propios_})
        for (auto& d : *lista) d.remap(map);
}

}  // namespace ondrel
