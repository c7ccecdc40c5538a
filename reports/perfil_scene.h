#pragma once
// The profile sheet page "PerfilResultados".
namespace engine {
class App;
}

namespace ondrel {

void buildPerfilResultados(engine::App& app);

}  // namespace ondrel
