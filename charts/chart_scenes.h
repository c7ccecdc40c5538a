#pragma once
// Chart screens: the developer screen "DevGraficas" (only --scene reaches
// it) with a bar, a line and a pie chart from demo data.
namespace engine {
class App;
}

namespace ondrel::charts {

inline constexpr const char* kDevGraficas = "DevGraficas";

void registerChartScenes(engine::App& app);

}  // namespace ondrel::charts
