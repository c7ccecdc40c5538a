#include "engine/ui/recycling_list_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// Remembers the item it was last given.
class Row : public Component, public IListRow {
public:
    ENGINE_CLONEABLE(Row)
    int item = -1;
    int updates = 0;
    void onUpdateItem(int index) override {
        item = index;
        ++updates;
    }
};

struct List {
    Harness h;
    RecyclingListView* list = nullptr;
    ScrollRect* scroll = nullptr;

    List() {
        Object& canvas = testing::makeCanvas(h.app());
        Object& view = testing::makeBox(h.app(), "Vista", canvas, {}, {400, 300});
        Object& content = h.app().createObject("Contenido", &view);
        scroll = &view.addComponent<ScrollRect>();
        scroll->content = Handle<RectTransform>(&rectOf(content));
        scroll->horizontal = false;
        Object& row = h.app().createObject("Plantilla", &canvas);
        rectOf(row);
        row.addComponent<Row>();
        row.setActive(false);
        list = &view.addComponent<RecyclingListView>();
        list->scrollRect = Handle<ScrollRect>(scroll);
        list->rowTemplate = Handle<Object>(&row);
        list->rowHeight = 100;
        h.step();
    }
    // Item shown by each active row, by row name.
    std::map<std::string, int> shown() {
        std::map<std::string, int> out;
        for (const auto& c : scroll->content->object().children())
            if (c->activeSelf()) out[c->name()] = c->getComponent<Row>()->item;
        return out;
    }
};

TEST(RecyclingListView, AFewNamedRowsShowTheItemsInView) {
    List l;
    l.list->setItemCount(100);
    EXPECT_EQ(l.shown(), (std::map<std::string, int>{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}}));
    EXPECT_NEAR(l.scroll->content->size().y, 10000, 1e-3);
    l.list->scrollTo(50);
    EXPECT_EQ(l.shown(), (std::map<std::string, int>{{"0", 52}, {"1", 53}, {"2", 50}, {"3", 51}}));
    EXPECT_EQ(l.list->rowCount(), 4);
    l.list->scrollTo(99);  // clamped: the last items fill the view
    EXPECT_EQ(l.shown(), (std::map<std::string, int>{{"1", 97}, {"2", 98}, {"3", 99}}));
    EXPECT_NEAR(l.list->verticalNormalizedPosition(), 0, 1e-4);
    l.list->setVerticalNormalizedPosition(1);
    EXPECT_EQ(l.shown().at("0"), 0);
}

// A short list can keep a full pool of rows (the spare ones off), and can
// leave room after its last item so that item scrolls up to the top.
TEST(RecyclingListView, AShortListKeepsItsPoolAndItsLastItemReachesTheTop) {
    List l;
    l.list->minimumRows = 4;
    l.list->lastReachesTop = true;
    l.list->setItemCount(2);
    EXPECT_EQ(l.list->rowCount(), 4);
    EXPECT_EQ(l.shown(), (std::map<std::string, int>{{"0", 0}, {"1", 1}}));
    EXPECT_NEAR(l.scroll->content->size().y, 200 + 200, 1e-3);  // the rows, and the view less a row
    l.list->scrollTo(1);
    EXPECT_NEAR(l.scroll->content->anchoredPosition.y, 100, 1e-3);
    l.list->setItemCount(0);
    EXPECT_TRUE(l.shown().empty());
    EXPECT_NEAR(l.scroll->content->size().y, 0, 1e-3);
}

TEST(RecyclingListView, AShorterListHidesTheRowsItNoLongerNeeds) {
    List l;
    l.list->setItemCount(2);
    EXPECT_EQ(l.shown(), (std::map<std::string, int>{{"0", 0}, {"1", 1}}));
    auto* row0 = l.scroll->content->object().childByName("0")->getComponent<Row>();
    const int before = row0->updates;
    l.list->setItemCount(2);  // a count change updates every shown row again
    EXPECT_EQ(row0->updates, before + 1);
    l.list->setItemCount(0);
    EXPECT_TRUE(l.shown().empty());
    l.list->scrollTo(3);
    EXPECT_TRUE(l.shown().empty());
}

}  // namespace
}  // namespace engine
