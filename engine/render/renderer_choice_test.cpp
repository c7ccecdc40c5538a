/*
 * Checks the renderer choice with plain strings and flags, so the tests need no window or GPU. A
 * table runs modes and renderer names through the final decision, and two shorter tests cover the
 * steps before it. The machine's own GPU check is not called; its answer is passed in as a bool.
 */
#include "engine/render/renderer_choice.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RendererChoice, SoftwareWhenOpenGlRunsOnTheCpuOrWhenAsked) {
    // The "Software Rasterizer" row passes only because the string is lowered before the search.
    const struct {
        RendererMode mode;
        const char* accelerated;
        const char* gl;
        bool software;
    } cases[] = {
        {RendererMode::Auto, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {RendererMode::Auto, "opengles2", "softpipe", true},
        {RendererMode::Auto, "opengl", "Software Rasterizer", true},
        {RendererMode::Auto, "opengl", "Mesa DRI swrast", true},
        {RendererMode::Auto, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {RendererMode::Auto, "opengl", "", false},  // no string to judge by: keep it
        {RendererMode::Auto, "", "", true},         // no accelerated renderer
        {RendererMode::Software, "opengl", "AMD Radeon RX 580", true},
        {RendererMode::Accelerated, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {RendererMode::Accelerated, "", "", true},  // asked for, but there is none
    };
    for (const auto& c : cases) {
        // A failed EXPECT does not end the loop, so the trace tells which names were being tried.
        SCOPED_TRACE(std::string(c.accelerated) + " / " + c.gl);
        const RendererChoice choice = chooseRenderer(c.mode, c.accelerated, c.gl);
        EXPECT_EQ(choice.software, c.software);
        // The wording of the reason is left free; it only has to be there for the log.
        EXPECT_FALSE(choice.reason.empty());
    }
}

TEST(RendererChoice, OpenGlIsTriedOnlyWithAGpuOrWhenAsked) {
    EXPECT_TRUE(probeAccelerated(RendererMode::Auto, true));
    EXPECT_FALSE(probeAccelerated(RendererMode::Auto, false));
    // An explicit request is tried even without a device, where Auto would not.
    EXPECT_TRUE(probeAccelerated(RendererMode::Accelerated, false));
    EXPECT_FALSE(probeAccelerated(RendererMode::Software, true));
}

TEST(RendererChoice, ModesAreReadByName) {
    EXPECT_EQ(parseRendererMode("auto"), RendererMode::Auto);
    EXPECT_EQ(parseRendererMode("software"), RendererMode::Software);
    EXPECT_EQ(parseRendererMode("accelerated"), RendererMode::Accelerated);
    // Modes match by exact case, unlike rasteriser names, so a capital letter gives nothing.
    EXPECT_EQ(parseRendererMode("Software"), std::nullopt);
    EXPECT_EQ(parseRendererMode(""), std::nullopt);
}

}  // namespace
}  // namespace engine
