#pragma once
// Which SDL renderer a window gets. A software OpenGL rasteriser (no GPU)
// is slower than SDL's own software renderer on a plain framebuffer, so
// "auto" takes the accelerated renderer only when it runs on real hardware.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererMode { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; nothing for any other text.
std::optional<RendererMode> parseRendererMode(std::string_view text);

// Whether the machine has a GPU device (/dev/dri, /dev/nvidia0). Without
// one, "auto" does not even try OpenGL: loading a CPU rasteriser only to
// find out costs some 60 MB of memory.
bool hasGpuDevice();
// Whether to make the accelerated renderer first and look at it.
bool probeAccelerated(RendererMode mode, bool gpuDevice);

// Whether an OpenGL renderer string names a rasteriser on the CPU.
bool isSoftwareRasteriser(std::string_view glRenderer);

struct RendererChoice {
    bool software = false;
    std::string reason;  // for the log line
};

// `accelerated`: the name of the accelerated SDL renderer that was made
// (empty: none); `glRenderer`: its OpenGL renderer string, when it has one.
RendererChoice chooseRenderer(RendererMode mode, std::string_view accelerated, std::string_view glRenderer);

}  // namespace engine
