/*
 * Hands an address to the device and polls the outcome on updates; an immediate refusal and a
 * later failure end in the same notice.
 */
#include "core/widgets/abridor_pagina.h"

#include "engine/device/device.h"
#include "engine/ui/text.h"

namespace ondrel {

void AbridorPagina::abrir(const std::string& direccion) {
    // Clears the notice of an earlier failed page before trying the new one.
    if (auto* t = aviso.get()) t->text.clear();
    direccion_ = direccion;
    esperando_ = engine::Device::current().openUrl(direccion);
    if (!esperando_) mostrarAviso();
}

void AbridorPagina::update() {
    if (!esperando_) return;
    const engine::UrlOutcome o = engine::Device::current().lastUrlOutcome();
    if (o == engine::UrlOutcome::Pending) return;
    esperando_ = false;
    if (o == engine::UrlOutcome::Failed) mostrarAviso();
}

void AbridorPagina::mostrarAviso() {
    engine::Text* t = aviso.get();
    if (!t) return;
    std::string texto = textoAviso;
    const std::string marca = "{direccion}";
    // Only the first marker is replaced; a notice without one is shown unchanged.
    if (const size_t at = texto.find(marca); at != std::string::npos) texto.replace(at, marca.size(), direccion_);
    t->text = texto;
}

}  // namespace ondrel
