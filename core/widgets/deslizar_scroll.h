#pragma once
// The glide of a horizontal scroll area to a position set by code, for the
// screens that turn their pages this way instead of with the paged view.
//
//   co_await deslizarScroll(scroll, 1.5f, 0.3f, 0.7f, 0.001f, [this] { actualizarContador(); });
//   deshabilitarBotones = false;
//
// After `delay` seconds `alComenzar` runs; then the position moves towards
// `posicionFinal` at `speed` normalized units a second and lands on it
// exactly in the frame whose step would overshoot; the glide ends one frame
// later, once the distance measured before a step is within `umbral`. A
// target the area never reaches does not hold the glide: it ends as soon
// as the position stops changing (clamped content), and at the latest,
// when the area keeps pulling back, 1 s past distance / speed it snaps
// there and ends.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {

engine::Sequence deslizarScroll(engine::Handle<engine::ScrollRect> scroll, float delay, float posicionFinal,
                                float speed, float umbral, std::function<void()> alComenzar = {});

}  // namespace ondrel
