#pragma once
// The intended layouts that the layout check would flag, each with its
// reason: the one table `expect layout` and the all-scenes test use.
#include <span>

#include "engine/script/layout_check.h"

namespace ondrel {

std::span<const engine::LayoutException> layoutExceptions();

}  // namespace ondrel
