#pragma once
// The canvas of the mandala scenes: object "Lienzo" with its mesh, the
// outlines in card order (only the one it will read is drawn), regions
// from the outline with a tolerance, locked strokes, undo, an eraser that
// paints the background, and the PaintManager that publishes it.
#include <memory>
#include <string>
#include <vector>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "activities/selfesteem/mandala/mandala_texturas.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/app.h"
#include "engine/render/material.h"
#include "engine/world/mesh_renderer.h"

namespace ondrel::mandala {

void AjustarLienzo(Trazalia& t, engine::RectTransform& area);

template <class Canvas>
Canvas& CrearLienzo(engine::App& app, engine::RectTransform& area) {
    engine::Object& o = app.createObject("Lienzo");
    auto& renderer = o.addComponent<engine::MeshRenderer>();
    renderer.material = std::make_shared<engine::Material>("CanvasMandala",
                                                           std::vector<std::string>{"_MainTex", "_MaskTex"});
    auto& t = o.addComponent<Canvas>();
    AjustarLienzo(t, area);
    o.addComponent<PaintManager>().painter = engine::Handle<Trazalia>(&t);
    return t;
}

}  // namespace ondrel::mandala
