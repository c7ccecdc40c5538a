#include "engine/ui/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// A component that listeners are bound to.
struct Owner : Component {
    int calls = 0;
    void hit() { ++calls; }
};

class Events : public ::testing::Test {
protected:
    Harness h;
    Button& button = h.app().createObject("Boton").addComponent<Button>();
    Toggle& toggle = h.app().createObject("Casilla").addComponent<Toggle>();
    Owner& owner = h.app().createObject("Dueno").addComponent<Owner>();
};

// Bound to a component, to its object or through a plain callable: each
// runs while the owner lives and not after; the event drops its own bound
// listeners, so one that keeps taking new ones does not grow.
TEST_F(Events, BoundListenersStopWithTheirOwner) {
    int plain = 0, toObject = 0, throughCallable = 0;
    std::vector<bool> values;
    toggle.onValueChanged.add([&](bool) { ++plain; });
    toggle.onValueChanged.bind(owner, &Owner::hit);  // the value left out
    toggle.onValueChanged.bind(owner, [&](Owner&, bool on) { values.push_back(on); });
    toggle.onValueChanged.bind(owner.object(), [&](Object&) { ++toObject; });
    std::function<void(bool)> callback = bound(owner, [&](Owner&, bool) { ++throughCallable; });
    toggle.onValueChanged.add(callback);
    ASSERT_EQ(toggle.onValueChanged.size(), 5u);

    toggle.setIsOn(true);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(values, std::vector<bool>{true});
    EXPECT_EQ(toObject, 1);
    EXPECT_EQ(throughCallable, 1);

    owner.object().destroy();
    h.step();
    toggle.setIsOn(false);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(toObject, 1);
    EXPECT_EQ(throughCallable, 1);
    EXPECT_EQ(toggle.onValueChanged.size(), 2u);  // the plain one and the callable

    for (int i = 0; i < 3; ++i) {
        Owner& o = h.app().createObject("Otro").addComponent<Owner>();
        button.onClick.bind(o, &Owner::hit);
        o.object().destroy();
        h.step();
    }
    EXPECT_EQ(button.onClick.size(), 1u);
    button.press();
    EXPECT_TRUE(button.onClick.empty());
}

// The control that raised the event reaches listeners that ask for it, as
// itself or as its object, plain or bound.
TEST_F(Events, TheSenderReachesTheListener) {
    std::vector<std::string> seen;
    button.onClick.add([&](Button& b) { seen.push_back("boton " + b.object().name()); });
    button.onClick.add([&](Object& o) { seen.push_back("objeto " + o.name()); });
    toggle.onValueChanged.bind(owner, [&](Owner& o, Toggle& t, bool on) {
        seen.push_back(o.object().name() + " " + t.object().name() + (on ? " si" : " no"));
    });
    toggle.onValueChanged.bind(owner, [&](Owner&, Object& o) { seen.push_back("objeto " + o.name()); });
    button.press();
    toggle.setIsOn(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"boton Boton", "objeto Boton", "Dueno Casilla si", "objeto Casilla"}));
}

// While the event is raised, a listener removed (itself or one after it)
// is not called again, and one added waits for the next time.
TEST_F(Events, ListenersChangedWhileRaised) {
    Event<int> e;
    std::vector<std::string> calls;
    ListenerId self, later, added;
    self = e.add([&](int n) {
        calls.push_back("una vez " + std::to_string(n));
        EXPECT_TRUE(e.remove(self));
    });
    e.add([&](int n) {
        calls.push_back("quita " + std::to_string(n));
        e.remove(later);
        if (added == ListenerId{}) added = e.add([&](int m) { calls.push_back("nueva " + std::to_string(m)); });
    });
    later = e.add([&](int n) { calls.push_back("quitada " + std::to_string(n)); });
    e.invoke(owner, 1);
    e.invoke(owner, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"una vez 1", "quita 1", "quita 2", "nueva 2"}));
    EXPECT_FALSE(e.remove(self));
    EXPECT_TRUE(e.remove(added));
    EXPECT_EQ(e.size(), 1u);
}

// A template copy's control takes listeners of its own: taking one off the
// copy leaves the original's.
TEST_F(Events, ACopyHasItsOwnListeners) {
    int calls = 0;
    const ListenerId id = button.onClick.add([&] { ++calls; });
    Event<> copy = button.onClick;
    EXPECT_TRUE(copy.remove(id));
    copy.invoke(button);
    button.press();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
