#pragma once
// One press, one page: the page arrows of every screen wrap their action
// so that a press while a page of the screen is still turning, or the
// second press of a double click, starts no second turn.
//
//   button.onClick.add(kit::unaPaginaPorToque([scroll] { scroll->ScrollForward(); }));
#include <functional>

namespace engine {
class App;
}

namespace ondrel::kit {

// Within this long of a press that turned a page, a press of the same
// control is the second click of a double click.
inline constexpr double kDobleToque = 0.3;

// True while a page view of the scene moves or a snap strip glides.
bool paginaGirando(const engine::App& app);

// `accion`, run only when no page is turning and the last press it ran
// was at least kDobleToque ago.
std::function<void()> unaPaginaPorToque(std::function<void()> accion);

}  // namespace ondrel::kit
