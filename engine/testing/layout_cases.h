#pragma once
// A table of small scenes for the layout check and its hover variant: each
// built on a fresh canvas, with the faults it is to show, named as
// "rule path" ("text-fit Canvas/L").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/script/hover_check.h"
#include "engine/script/layout_check.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"

namespace engine::testing {

struct LayoutCase {
    const char* what;
    std::function<void(App&, Object&)> build;
    std::vector<std::string> want;
};

inline std::string faultName(const LayoutFault& f) { return std::string(ruleName(f.rule)) + " " + f.object; }
inline std::string faultName(const HoverFault& f) { return faultName(f.fault); }

// The faults by name, sorted.
template <class Fault>
std::vector<std::string> found(const std::vector<Fault>& faults) {
    std::vector<std::string> out;
    for (const Fault& f : faults) out.push_back(faultName(f));
    std::sort(out.begin(), out.end());
    return out;
}

// Each case built on its own canvas and stepped `frames` frames: `check`
// finds what the case wants.
template <class Check>
void expectCases(std::span<const LayoutCase> cases, int frames, Check check) {
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        Object& canvas = makeCanvas(h.app());
        c.build(h.app(), canvas);
        h.step(frames);
        EXPECT_EQ(found(check(h.app())), c.want);
    }
}

}  // namespace engine::testing
