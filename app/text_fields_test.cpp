// Every text field of the app has a limit, and every field that takes more
// than one letter shows it as its count ("0/40").
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/scenes.h"
#include "core/widgets/contador_caracteres.h"
#include "engine/testing/harness.h"
#include "engine/ui/input_field.h"

namespace ondrel {
namespace {

TEST(TextFields, EveryFieldShowsItsLimit) {
    engine::App names;
    registerAllScenes(names);
    int checked = 0;
    for (const std::string& scene : names.sceneNames()) {
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(scene);
        h.step(2);
        std::set<const engine::InputField*> counted;
        h.app().forEachObject([&](engine::Object& o) {
            if (auto* c = o.getComponent<ContadorCaracteres>()) counted.insert(c->campo.get());
        });
        h.app().forEachObject([&](engine::Object& o) {
            const auto* f = o.getComponent<engine::InputField>();
            if (!f) return;
            ++checked;
            EXPECT_GT(f->characterLimit, 0) << scene << ": " << o.name() << " has no limit";
            if (f->characterLimit > 1) {
                EXPECT_TRUE(counted.count(f)) << scene << ": " << o.name() << " shows no count";
            }
        });
    }
    EXPECT_GE(checked, 6);
}

}  // namespace
}  // namespace ondrel
