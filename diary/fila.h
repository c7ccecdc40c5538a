#pragma once
// One row of the browser of past entries: the date and emotion, the face,
// and up to seven lines for each of the three answers. A group of three
// lines or more takes pointer input so it can be scrolled on its own.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycling_list_view.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace ondrel {

class Fila : public engine::Component, public engine::IListRow {
public:
    ENGINE_CLONEABLE(Fila)
    static constexpr int kLineas = 7;
    using Lineas = std::array<engine::Handle<engine::Text>, kLineas>;

    engine::Handle<engine::Image> rostro, objeto;
    engine::Handle<engine::Text> emocionFecha;
    Lineas sentiResultadoText, penseResultadoText, demostreResultadoText;
    engine::Handle<engine::Object> panelSenti, panelPense, panelDemostre;
    engine::Handle<engine::Object> viewportSenti, viewportPense, viewportDemostre;
    int dataIndex = -1;

    void onUpdateItem(int index) override;
    void updateItem();
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel
