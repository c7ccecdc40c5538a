#include "app/layout_exceptions.h"

namespace ondrel {

namespace {

using R = engine::LayoutRule;

// scene ("" any), rule, object, other ("" any), reason.
constexpr engine::LayoutException kTable[] = {
    {"", R::TextFit, "__none__", "", "placeholder row"},
};

// Every binary that holds the table hands it to `expect layout`.
[[maybe_unused]] const bool kHandedOver = (engine::setIntendedLayouts(kTable), true);

}  // namespace

std::span<const engine::LayoutException> layoutExceptions() { return kTable; }

}  // namespace ondrel
