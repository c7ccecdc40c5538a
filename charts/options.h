#pragma once
// Every setting of a chart's look, in nested records with their defaults.
// Fonts are names: empty falls back to plotOptions.generalFont, and the UI
// font is used for any name ("Bold" picks its bold face).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ondrel::charts {

using engine::Color;
using ChartFont = std::string;

class Options : public engine::Component {
public:
    struct PlotOptions {
        struct BarChartOption {
            float barWidth = 10;
        };
        struct LineChartOption {
            float pointSize = 10;
            float lineWidth = 5;
            bool enableShade = false;
            float shadeTransparency = 0.5f;
        };
        struct PieChartOption {
            float itemDistance = 2;
            float innerSize = 0;
            float outerSize = 1;
        };

        std::vector<Color> dataColor = defaultPalette();
        ChartFont generalFont;
        Color itemHighlightColor{0.9f, 0.9f, 1, 0.3f};
        BarChartOption barChartOption;
        LineChartOption lineChartOption;
        PieChartOption pieChartOption;

        static std::vector<Color> defaultPalette();
    };

    struct Title {
        bool enableMainTitle = false;
        std::string mainTitle = "Main Title";
        Color mainTitleColor{0.2f, 0.2f, 0.2f, 1};
        ChartFont mainTitleFont;
        int mainTitleFontSize = 18;
        bool enableSubTitle = false;
        std::string subTitle = "Sub Title";
        Color subTitleColor{0.2f, 0.2f, 0.2f, 1};
        ChartFont subTitleFont;
        int subTitleFontSize = 12;
    };

    struct X_Axis {
        Color tickColor{0.3f, 0.3f, 0.3f, 1};
        float tickWidth = 2;
        float tickLength = 6;
        Color labelColor{0.2f, 0.2f, 0.2f, 1};
        ChartFont labelFont;
        int labelFontSize = 12;
        bool enableTitle = false;
        std::string title = "Title";
        Color titleColor{0.2f, 0.2f, 0.2f, 1};
        ChartFont titleFont;
        int titleFontSize = 14;
        int manuallySkip = -1;
        bool forceHorizontalLabel = false;
    };

    struct Y_Axis {
        Color gridLineColor{0.3f, 0.3f, 0.3f, 1};
        float gridLineWidth = 2;
        Color minorGridLineColor{0.5f, 0.5f, 0.5f, 1};
        float minorGridLineWidth = 1;
        Color labelColor{0.2f, 0.2f, 0.2f, 1};
        ChartFont labelFont;
        int labelFontSize = 12;
        bool enableTitle = true;
        std::string unit;
        std::string title = "Title";
        Color titleColor{0.2f, 0.2f, 0.2f, 1};
        ChartFont titleFont;
        int titleFontSize = 14;
        bool zeroBasedRange = true;
    };

    struct ToolTip {
        bool enable = true;
        ChartFont font;
        int fontSize = 14;
        Color fontColor{0.9f, 0.9f, 0.9f, 1};
        Color backgroundColor{0.2f, 0.2f, 0.2f, 0.7f};
        // The values are counts: line tooltips write them rounded, without decimals.
        bool wholeNumbers = false;
    };

    struct Legend {
        bool enable = true;
        bool setVertical = false;
        ChartFont font;
        int fontSize = 14;
        Color fontColor{0.2f, 0.2f, 0.2f, 1};
        Color backgroundColor{0, 0, 0, 0};
        Color highlightColor{1, 1, 1, 1};
        Color dimmedColor{0.5f, 0.5f, 0.5f, 1};
    };

    struct Label {
        bool enable = false;
        float distance = 30;
        bool displayLine = true;
        float lineWidth = 3;
        bool bestFit = true;
        ChartFont font;
        int fontSize = 14;
        Color fontColor{1, 1, 1, 1};
        bool displayOutline = true;
        Color outlineColor{0, 0, 0, 0.5f};
    };

    struct ThresholdLine {
        bool enableHorizontalLine = false;
        float horizontalThresholdValue = 0;
        float horizontalLineWidth = 1.5f;
        Color horizontalLineColor{1, 0.2f, 0.2f, 1};
    };

    PlotOptions plotOptions;
    // A chart wider than the scroll view that shows it: the width of its
    // left part seen at rest, which the titles centre on; 0: the whole chart.
    float shownWidth = 0;
    // Such a chart keeps its titles and value axis where they stand at rest
    // while the plot scrolls under them; the axis column stands on a backing
    // of the chart card's colour, so scrolled points never show through it.
    bool fixedFrame = false;
    Color fixedFrameColor{1, 1, 1, 1};
    Title title;
    X_Axis xAxis;
    Y_Axis yAxis;
    ToolTip toolTip;
    Legend legend;
    Label label;
    ThresholdLine thresholdLine;

    // The font a field names, or the general font when it is empty.
    const ChartFont& fontOr(const ChartFont& f) const { return f.empty() ? plotOptions.generalFont : f; }
    // Palette entry k, wrapping around (the palette holds at least one colour).
    Color paletteColor(int k) const;
};

}  // namespace ondrel::charts
