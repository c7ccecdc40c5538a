#pragma once
// Text measuring and the value-axis arithmetic shared by bar and line charts.
#include <string>

#include "charts/options.h"
#include "charts/series_data.h"

namespace ondrel::charts {

class Helper {
public:
    // Sum of the glyph advances of `str` in the UI font at `fontSize`.
    static float FindTextWidth(const ChartFont& font, int fontSize, const std::string& str);
    // Whether a font name picks the bold face of the UI font.
    static bool IsBoldFont(const ChartFont& font);
    // Smallest and largest value of the shown series (a value whose own
    // show is false counts); the largest float and its negative when none.
    static float FindMinValue(const SeriesData& data);
    static float FindMaxValue(const SeriesData& data);

    static void FindRange(bool zeroBased, float minValue, float maxValue, float& minRange, float& maxRange,
                          float& stepSize, int& numberOfSteps);

    // Decimals needed to reach the first significant digit of a number below 1.
    static int FindFloatDisplayPrecision(float f);
    static int FindDoubleDisplayPrecision(double f);
    static int FindIntegerLength(int i);
};

}  // namespace ondrel::charts
