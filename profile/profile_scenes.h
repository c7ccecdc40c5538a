#pragma once
// The character builder's scenes: "Autoestima_YoSoy" (activity 0 of the
// self-esteem area) and the developer scene of its dialogue form.
#include <string_view>

namespace engine {
class App;
}

namespace ondrel {

inline constexpr std::string_view kYoSoyScene = "Autoestima_YoSoy";
inline constexpr std::string_view kYoSoyDialogoScene = "Dev_YoSoyDialogo";

void buildYoSoy(engine::App& app);
void buildYoSoyDialogo(engine::App& app);
void registerProfileScenes(engine::App& app);

}  // namespace ondrel
