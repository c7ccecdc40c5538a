#include "core/widgets/hyperlink_script.h"

#include "core/widgets/abridor_pagina.h"
#include "engine/core/app.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"

namespace ondrel {

void hyperlinkScript::update() { delay += static_cast<float>(app().time().deltaTime); }

void hyperlinkScript::onPointerClick(engine::PointerEvent& e) {
    if (delay < kEspera) return;
    delay = 0;
    auto* label = object().getComponent<engine::Text>();
    if (!label) return;
    auto link = label->linkAt(e.position);
    if (!link) return;
    // Where no browser opens it, the opener says so beside the links.
    if (auto* abridor = object().getComponent<AbridorPagina>())
        abridor->abrir(*link);
    else
        engine::Device::current().openUrl(*link);  // http and https addresses only
}

}  // namespace ondrel
