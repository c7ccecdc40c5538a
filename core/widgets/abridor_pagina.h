#pragma once
// Opens a web page and, where no browser opens it, says so on its label
// with the address to type. The opener may start and find no browser a
// moment later, so the outcome is watched until it is known.
//
//   auto& a = obj.addComponent<AbridorPagina>();
//   a.aviso = Handle<engine::Text>(&label);
//   a.abrir("https://…");
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace ondrel {

class AbridorPagina : public engine::Component {
public:
    static constexpr const char* kAviso =
        "No se pudo abrir la página. Escribe esta dirección en un navegador: {direccion}";
    engine::Handle<engine::Text> aviso;  // empty until a page fails to open
    std::string textoAviso = kAviso;     // {direccion}: the address

    void abrir(const std::string& direccion);
    void update() override;
    // Until a page asked for has opened or failed, update watches it.
    bool resting() const override { return !esperando_; }

private:
    void mostrarAviso();
    std::string direccion_;
    bool esperando_ = false;
};

}  // namespace ondrel
