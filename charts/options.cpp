/*
 * Supplies the default series colours and looks them up by series index, repeating them when there
 * are more series than colours.
 */
#include "charts/options.h"

namespace ondrel::charts {

std::vector<Color> Options::PlotOptions::defaultPalette() {
    return {Color::bytes(124, 181, 236), Color::bytes(175, 155, 255), Color::bytes(144, 237, 125),
            Color::bytes(247, 163, 92),  Color::bytes(128, 133, 233), Color::bytes(241, 92, 128),
            Color::bytes(228, 211, 84),  Color::bytes(43, 144, 143),  Color::bytes(244, 91, 91),
            Color::bytes(145, 232, 225), Color::bytes(170, 238, 238)};
}

Color Options::paletteColor(int k) const {
    const auto& p = plotOptions.dataColor;
    if (p.empty()) return Color::white();
    int n = static_cast<int>(p.size());
    // Adding n keeps negative k in range: with 11 colours, -1 gives (-1 + 11) % 11 = 10.
    return p[((k % n) + n) % n];
}

}  // namespace ondrel::charts
