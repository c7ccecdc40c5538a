/*
 * Settles whether a window is drawn by SDL's software or accelerated renderer. Text is parsed into
 * a mode, the mode and the GPU check tell whether an accelerated renderer is worth making, and the
 * names of the one made then decide. No state is kept between calls, so the caller carries each
 * result to the next step.
 */
#include "engine/render/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char may hold.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::optional<RendererMode> parseRendererMode(std::string_view text) {
    if (text == "auto") return RendererMode::Auto;
    if (text == "software") return RendererMode::Software;
    if (text == "accelerated") return RendererMode::Accelerated;
    return std::nullopt;
}

bool hasGpuDevice() {
    std::error_code ec;
    // With `ec` passed, a directory that cannot be opened gives an empty range instead of
    // throwing, and the check goes on to the next device.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().starts_with("card") || e.path().filename().string().starts_with("render"))
            return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}

bool probeAccelerated(RendererMode mode, bool gpuDevice) {
    return mode == RendererMode::Accelerated || (mode == RendererMode::Auto && gpuDevice);
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 4> kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    const std::string s = lower(glRenderer);
    // The names must stay lower case, as `s` is. An empty string matches none of them, so it
    // counts as hardware.
    return std::any_of(kNames.begin(), kNames.end(), [&s](std::string_view n) { return s.find(n) != s.npos; });
}

RendererChoice chooseRenderer(RendererMode mode, std::string_view accelerated, std::string_view glRenderer) {
    // Tested before the mode, so that even Accelerated falls back to software when none was made.
    if (accelerated.empty()) return {true, mode == RendererMode::Software ? "asked for" : "no accelerated renderer"};
    const std::string name(accelerated);
    const std::string gl = glRenderer.empty() ? name : name + " on " + std::string(glRenderer);
    if (mode == RendererMode::Software) return {true, "asked for"};
    if (mode == RendererMode::Accelerated) return {false, "asked for, " + gl};
    // Only Auto gets this far: an explicit Accelerated keeps even a CPU rasteriser.
    if (isSoftwareRasteriser(glRenderer)) return {true, gl + " rasterises on the CPU"};
    return {false, gl};
}

}  // namespace engine
