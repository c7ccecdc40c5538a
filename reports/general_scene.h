#pragma once
// The general results page.
namespace engine {
class App;
}

namespace ondrel {

void buildResultadosGenerales(engine::App& app);

}  // namespace ondrel
