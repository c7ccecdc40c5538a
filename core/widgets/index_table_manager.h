#pragma once
// The page indicator of a paged scroll view: a row of dots, one per page,
// with an indicator sitting in the dot of the current page. `fase` is that
// dot's index, the page every paged activity reads (through the scene
// object named "Index Table").
#include <string>
#include <vector>

#include "core/widgets/paged_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class App;
}

namespace ondrel::Velmar {

class PagedScrollRect;

class IndexTableManager : public engine::Component {
public:
    engine::Handle<engine::Object> indexTemplate;
    engine::Handle<engine::Object> indicatorTemplate;
    Alignment m_alignment = Alignment::Horizontal;
    engine::Handle<PagedScrollRect> scrollRect;
    engine::Handle<engine::Object> indicator;
    std::vector<engine::Handle<engine::Object>> indexes;
    engine::Vec2 indicatorSize{0.5f, 0.5f};
    engine::Vec2 indexSize;
    std::string knobSprite;
    std::string bgSprite;
    int fase = 0;
    int elementCount = 0;

    // Puts the indicator into dot `index` (mirrored with invertOrder) and
    // sets fase; nothing for an index that has no dot or without indicator.
    void MoveIndicator(int index, bool invertOrder);

    Alignment AlignmentEnum() const { return m_alignment; }

    // The one on the scene's "Index Table"; empty without it.
    static engine::Handle<IndexTableManager> deEscena(const engine::App& app);
    void AlignmentEnum(Alignment a);
    int AlignmentInt() const { return static_cast<int>(m_alignment); }
    void AlignmentInt(int a) { AlignmentEnum(static_cast<Alignment>(a)); }

    void SetupIndexes();
    void CheckIndicator();
    void ResizeIndicator();
    void SetupIndicator();
    void ResizeIndexes();
    void ChangeLayoutGroup();
    void AssignIndexes();
    engine::Object& NewUIObject(const std::string& name, engine::Object* plantilla, engine::Object& parent,
                                const std::string& sprite, engine::Color color);

    void onEnable() override;
    void lateUpdate() override;
    bool resting() const override;
    int executionOrder() const override { return 100; }  // after the view's per-frame work

private:
    int pageCount() const;
    engine::Vec2 size() const;
    engine::Vec2 lastSize_{-1, -1};
};

}  // namespace ondrel::Velmar
