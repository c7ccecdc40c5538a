/*
 * Tests a label on a canvas: links under a screen point, preferred sizes, the draw commands it
 * gives out, and when it is laid out again. The fixture sets the screen to 1280x720 and aligns a
 * 400x200 label to the upper left, so that tests can name exact screen points. Tests change the
 * label's public fields and ask again, which relies on the label noticing the change by itself.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size is static and outlives the test, so it is saved here for TearDown to put
        // back.
        w_ = Screen::width();
        h_ = Screen::height();
        Screen::setSize(1280, 720);
        Object& root = app_.createObject("Canvas");
        root.addComponent<Canvas>();
        Object& o = app_.createObject("Label", &root);
        rectOf(o).sizeDelta = {400, 200};
        label_ = &o.addComponent<Text>();
        label_->alignment = Text::Align::UpperLeft;
    }
    void TearDown() override { Screen::setSize(w_, h_); }

    App app_;
    Text* label_ = nullptr;
    int w_ = 0, h_ = 0;
};

TEST_F(TextTest, LinkUnderAScreenPoint) {
    label_->text = "<link=\"https://ejemplo.mx\">Ayuda</link> para ti";
    // The rect spans x 440..840, y 260..460 on the screen; the first line is at its top.
    EXPECT_EQ(label_->linkAt({450, 440}), "https://ejemplo.mx");
    EXPECT_EQ(label_->linkAt({820, 440}), std::nullopt);  // past the end of the line
    EXPECT_EQ(label_->linkAt({450, 300}), std::nullopt);  // below the text
    // The tag now counts as ordinary characters. The layout that holds the link is still cached at
    // this point, so the check also shows that it is not used again.
    label_->richText = false;
    EXPECT_EQ(label_->linkAt({450, 440}), std::nullopt);
}

TEST_F(TextTest, PreferredSizeAndPlainText) {
    label_->text = "Hola";
    const float oneWord = label_->preferredWidth();
    // A single line's height, kept as the measure for the wrapped text below.
    const float oneLine = label_->preferredHeight();
    label_->text = "Hola <b>a todos</b> mis compañeros y compañeras de la escuela";
    EXPECT_GT(label_->preferredWidth(), 400);              // unwrapped
    EXPECT_GT(label_->preferredHeight(), oneLine * 1.5f);  // wrapped at 400
    EXPECT_GT(label_->preferredWidth(), oneWord);
    EXPECT_EQ(label_->plainText(), "Hola a todos mis compañeros y compañeras de la escuela");
    label_->richText = false;
    // Without rich text the tags are visible characters, so nothing is removed.
    EXPECT_EQ(label_->plainText(), label_->text);
}

TEST_F(TextTest, DrawsRunsWithOutlineAndAlpha) {
    label_->text = "<color=red>Sí</color> no";
    label_->outline = true;
    // Only the untagged run takes this colour; the red one takes just its alpha, which is 1.
    label_->color = Color(2, 2, 2, 1);  // clamped when drawn
    DrawList out;
    label_->draw(out, 0.5f);
    int outlines = 0, red = 0, white = 0;
    for (auto& c : out.commands()) {
        if (c.kind != DrawCommand::Kind::Text) continue;
        // Fills and outlines alike carry the 0.5 passed to draw, as the label, the tag and the
        // outline colour are all opaque.
        EXPECT_FLOAT_EQ(c.text.color.a, 0.5f);
        if (c.text.color == Color(0, 0, 0, 0.5f)) ++outlines;
        if (c.text.color == Color(1, 0, 0, 0.5f)) ++red;
        if (c.text.color == Color(1, 1, 1, 0.5f)) ++white;
    }
    EXPECT_EQ(outlines, 16);  // eight around each of the two runs
    EXPECT_EQ(red, 1);
    EXPECT_EQ(white, 1);
}

TEST_F(TextTest, LaysOutAgainOnlyWhenWhatShapesTheTextChanges) {
    // The tag has an alpha of its own, hex 80 or 128 of 255, so the checks at the end can tell it
    // apart from the label's alpha.
    label_->text = "<color=#FF000080>Sí</color> no";
    // Draws one frame and returns the colours of its text commands in order. With the outline off
    // that is one for each run.
    auto drawn = [&] {
        DrawList out;
        label_->draw(out, 1);
        std::vector<Color> colours;
        for (auto& c : out.commands())
            if (c.kind == DrawCommand::Kind::Text) colours.push_back(c.text.color);
        return colours;
    };
    drawn();
    struct Case {
        const char* what;
        std::function<void(Text&)> change;
        int passes;  // new layouts over three frames
    } cases[] = {
        {"nothing", [](Text&) {}, 0},
        {"colour", [](Text& t) { t.color = Color(0, 0, 1, 0.5f); }, 0},
        {"outline", [](Text& t) { t.outline = !t.outline; }, 0},
        {"text", [](Text& t) { t.text += "!"; }, 1},
        {"font size", [](Text& t) { t.fontSize += 2; }, 1},
        {"bold", [](Text& t) { t.bold = !t.bold; }, 1},
        {"rich text", [](Text& t) { t.richText = !t.richText; }, 1},
        {"alignment", [](Text& t) { t.alignment = Text::Align::LowerRight; }, 1},
        {"line spacing", [](Text& t) { t.lineSpacing = 1.5f; }, 1},
        {"rect size", [](Text& t) { rectOf(t.object()).sizeDelta.x += 10; }, 1},
    };
    for (const Case& c : cases) {
        // Only these three fields are reset. Text, sizes, bold and alignment carry over from case
        // to case, which does no harm because just the difference within a case is counted.
        label_->richText = true;
        label_->outline = false;
        label_->color = Color::white();
        // Absorbs the layout that the reset itself may cause, as it does after the rich text case,
        // so it stays out of the count.
        drawn();
        const int before = label_->layoutPasses();
        c.change(*label_);
        // Three frames tell a single new layout from one repeated on each draw, which would count
        // 3.
        for (int frame = 0; frame < 3; ++frame) drawn();
        EXPECT_EQ(label_->layoutPasses() - before, c.passes) << c.what;
    }
    // A fade recolours the cached runs: the tag keeps its colour times the label's alpha.
    label_->color = Color(0, 0, 1, 0.5f);
    // The red run ends up with half of its 128 / 255 alpha, about 0.25, while the untagged run
    // takes the blue as it is.
    EXPECT_EQ(drawn(), (std::vector<Color>{Color::bytes(255, 0, 0, 128) * Color(1, 1, 1, 0.5f), Color(0, 0, 1, 0.5f)}));
    label_->color = Color(0, 1, 0, 1);
    // Back at full alpha the red run has its 128 / 255 again. It would stay at half if recolouring
    // built on the colours of the last frame.
    EXPECT_EQ(drawn(), (std::vector<Color>{Color::bytes(255, 0, 0, 128), Color(0, 1, 0, 1)}));
}

}  // namespace
}  // namespace engine
