#pragma once
// The history pages of a graded and of an ungraded activity.
namespace engine {
class App;
}

namespace ondrel {

void registerHistoryScenes(engine::App& app);

}  // namespace ondrel
