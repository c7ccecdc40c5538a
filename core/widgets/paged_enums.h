#pragma once
// Settings of the paged scroll view and its page indicator.
namespace ondrel::Velmar {

enum class SnapMode { Swipe = 0, SnapToNearest = 1, Both = 2, None = 3 };
enum class ResizeMode { PresetSize = 0, FitToViewport = 1, Free = 2 };
enum class LayoutMode { Circular = 0, Linear = 1 };
enum class Alignment { Horizontal = 0, Vertical = 1 };
enum class Curvature { Convex = -1, Concave = 1 };

}  // namespace ondrel::Velmar
