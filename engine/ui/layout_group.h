#pragma once
// Rows and columns: children placed one after another with spacing and
// padding, aligned in the group's rect. Children keep their own sizes;
// with cellSize set, each child sits centred in an equal cell; with
// equalCells set, the length is shared out in equal cells, one per child,
// and each child is resized to fill its cell. Inactive children are
// skipped. The UI system applies every group before routing and before
// drawing; apply() does it at once.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class App;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
public:
    float spacing = 0;
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::MiddleCenter;
    bool useCellSize = false;
    Vec2 cellSize{100, 100};
    // One equal cell per child over the length (less padding and spacing)
    // and the whole cross size; children take their cell's size. Wins over
    // useCellSize.
    bool equalCells = false;

    void apply();
    // Applies every active group of the app, parents first.
    static void applyAll(const App& app);
    void awake() override;
    void onDestroy() override;
    static constexpr std::string_view kTrackKind = "LayoutGroup";

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    ENGINE_CLONEABLE(HorizontalLayoutGroup)
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    ENGINE_CLONEABLE(VerticalLayoutGroup)
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
