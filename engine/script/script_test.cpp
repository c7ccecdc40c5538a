/*
 * Feeds script text to parse, and files to load, then compares the Script that comes back, or the
 * ParseError thrown, with what is expected. A good script turns into a list of steps, each with
 * its op, its source line and the arguments that op uses. A bad one ends in an exception whose
 * line and message are checked apart. No step is carried out here, so these tests fix the grammar,
 * defaults and limits of the language and nothing about how a step acts on the app.
 */
#include "engine/script/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/temp_folder.h"

namespace engine::script {
namespace {

TEST(ScriptParse, ReadsEveryStepWithItsLineNumber) {
    const Script s = parse(
        "# a child's visit\n"
        "\n"
        "wait 1.5\n"
        "wait-scene MenuDeOpciones   # default timeout\n"
        "wait-scene Resultados 4\n"
        "tap Comunicacion/BotonIcono\n"
        "press \"Main Camera\"\r\n"
        "release\n"
        "drag Ficha to Caja\n"
        "drag Ficha to Caja 0.25\n"
        "swipe left\n"
        "swipe RIGHT Tarjetas\n"
        "type Nombre \"Ana \\\"la\\\" Peña \\\\ # no comment\"\n"
        "key Escape\n"
        "key p\n"
        "screenshot out/menu.PNG\n"
        "expect scene SubmenuComunicacion\n"
        "expect text Retroalimentacion \"¡Lo hiciste excelente, felicidades!\"\n"
        "expect active Modal\n"
        "expect inactive Modal/Cerrar\n"
        "expect pref autoestima_yo_soy_estrellas 1\n"
        "expect pref Nombre \"Ana María\"\n"
        "expect rows calificacion_actividades 2");
    // ASSERT rather than EXPECT, because the lambda below indexes without a bounds check: with
    // fewer steps the later lines would read past the end of the vector.
    ASSERT_EQ(s.steps.size(), 21u);
    auto at = [&](size_t i) -> const Step& { return s.steps[i]; };

    EXPECT_EQ(at(0).op, Op::Wait);
    EXPECT_EQ(at(0).line, 3);
    EXPECT_DOUBLE_EQ(at(0).number, 1.5);
    EXPECT_EQ(at(1).subject, "MenuDeOpciones");
    // The seconds are optional for wait-scene. Left out, the step carries the default itself, so
    // whoever reads number needs no special case; the next script line gives 4 and overrides it.
    EXPECT_DOUBLE_EQ(at(1).number, kDefaultSceneTimeout);
    EXPECT_DOUBLE_EQ(at(2).number, 4);
    EXPECT_EQ(at(3).op, Op::Tap);
    EXPECT_EQ(at(3).subject, "Comunicacion/BotonIcono");
    EXPECT_EQ(at(4).subject, "Main Camera") << "a quoted name, and CR LF line ends";
    EXPECT_EQ(at(5).op, Op::Release);
    EXPECT_EQ(at(6).subject, "Ficha");
    EXPECT_EQ(at(6).target, "Caja");
    EXPECT_DOUBLE_EQ(at(6).number, kDefaultDragSeconds);
    EXPECT_DOUBLE_EQ(at(7).number, 0.25);
    // Left is -1 and right is 1. The upper-case RIGHT in the script shows that case does not
    // matter for the direction, and a swipe without an object leaves subject empty instead of
    // failing.
    EXPECT_EQ(at(8).direction, -1);
    EXPECT_EQ(at(8).subject, "");
    EXPECT_EQ(at(9).direction, 1);
    EXPECT_EQ(at(9).subject, "Tarjetas");
    // Two layers of escaping meet here. C++ first turns the literal into a script line holding \"
    // and \\, then the parser turns those into a plain quote and a single backslash. The # stays
    // in the text because it stands between the quotes.
    EXPECT_EQ(at(10).text, "Ana \"la\" Peña \\ # no comment");
    EXPECT_EQ(at(11).key, Key::Escape);
    EXPECT_EQ(at(12).key, Key::P);
    EXPECT_EQ(at(13).subject, "out/menu.PNG");
    EXPECT_EQ(at(14).op, Op::ExpectScene);
    EXPECT_EQ(at(15).text, "¡Lo hiciste excelente, felicidades!");
    EXPECT_EQ(at(16).op, Op::ExpectActive);
    EXPECT_EQ(at(17).op, Op::ExpectInactive);
    EXPECT_EQ(at(18).text, "1");
    EXPECT_EQ(at(19).text, "Ana María");
    EXPECT_EQ(at(20).subject, "calificacion_actividades");
    EXPECT_DOUBLE_EQ(at(20).number, 2);
    EXPECT_EQ(at(20).line, 23) << "the last line needs no line end";

    // Steps 14 to 20, the ones written with expect, are the seven checks; isCheck adds 1 for each
    // of them and 0 for an action such as tap or screenshot.
    int checks = 0;
    for (const Step& st : s.steps) checks += st.isCheck();
    EXPECT_EQ(checks, 7);
}

TEST(ScriptParse, RefusesAMalformedLineWithItsNumber) {
    // Messages must match in full, so rewording one in the parser means changing it here too. A
    // wrong argument is quoted back after "not"; a missing one has nothing to quote. That is why
    // #GG0000FF, read as a comment, gives the shorter message, while #FFF and #12345G78 count as
    // arguments and are quoted. Limits are tried past their edge: 86400.5 seconds against a day of
    // 86400, sides of 0 and 9000 against 1 to 8192.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"clic Boton", "unknown step \"clic\""},
        {"\"tap\" Boton", "unknown step \"tap\""},
        {"type Nombre \"Ana", "unterminated text"},
        {"type Nombre \"Ana\\\"", "unterminated text"},
        {"type Nombre \"A\\nB\"", "bad escape \"\\n\" in text"},
        {"type Nombre Ana", "type needs a text in double quotes, not \"Ana\""},
        {"type Nombre", "type needs a text in double quotes"},
        {"type Nombre \"a\"\"b\"", "expected a space after the closing quote"},
        {"tap Bo\"ton\"", "stray quote in a word"},
        {"wait", "wait needs SECONDS"},
        {"wait dos", "bad number \"dos\""},
        {"wait 1s", "bad number \"1s\""},
        {"wait -1", "bad number \"-1\""},
        {"wait 1 2", "too many arguments to wait"},
        {"wait-scene Menu pronto", "bad number \"pronto\""},
        {"drag A B", "drag needs OBJECT to OBJECT, OBJECT at FX FY to FX FY or OBJECT by DX DY"},
        {"drag A to", "drag needs OBJECT to OBJECT, OBJECT at FX FY to FX FY or OBJECT by DX DY"},
        {"drag A to B rapido", "bad number \"rapido\""},
        {"drag A to B 90000", "more than one day: \"90000\" seconds"},
        {"drag A at 0 0 by 1 1", "drag needs OBJECT to OBJECT, OBJECT at FX FY to FX FY or OBJECT by DX DY"},
        {"drag A at 0.5 0.5 to 1.5 0", "a fraction of the box is 0 to 1, not \"1.5\""},
        {"drag A at -0.1 0 to 1 0", "bad number \"-0.1\""},
        {"drag A by 10", "drag needs DX DY"},
        {"drag A by 10 abajo", "bad number \"abajo\""},
        {"drag A by 10 10 1 2", "too many arguments to drag"},
        {"tap A B", "tap needs OBJECT or OBJECT at FX FY"},
        {"tap A at 0.5", "tap needs FX FY"},
        {"tap A at 0.5 0.5 0.5", "too many arguments to tap"},
        {"tap-text Hola", "tap-text needs a text in double quotes, not \"Hola\""},
        {"wait 86400.5", "more than one day: \"86400.5\" seconds"},
        {"wait-scene Menu 1e9", "more than one day: \"1e9\" seconds"},
        {"expect colour Cielo #FFF", "expect colour needs #RRGGBBAA, not \"#FFF\""},
        {"expect colour Cielo #12345G78", "expect colour needs #RRGGBBAA, not \"#12345G78\""},
        {"expect colour Cielo #GG0000FF", "expect colour needs #RRGGBBAA"},  // a comment
        {"expect colour Cielo 81D4FAFF", "expect colour needs #RRGGBBAA, not \"81D4FAFF\""},
        {"expect colour Cielo", "expect colour needs #RRGGBBAA"},
        {"expect text-contains Titulo", "expect text-contains needs a text in double quotes"},
        {"tap", "tap needs OBJECT"},
        {"tap a//b", "bad object path \"a//b\""},
        {"tap a/", "bad object path \"a/\""},
        {"release Boton", "too many arguments to release"},
        {"swipe up", "swipe goes left or right, not \"up\""},
        {"key F1", "unknown key \"F1\""},
        {"screenshot menu.jpg", "screenshot needs a .png file, not \"menu.jpg\""},
        {"expect", "expect needs a check"},
        {"expect visible Boton", "unknown check \"visible\""},
        {"expect text Titulo", "expect text needs a text in double quotes"},
        {"expect pref Nombre", "expect pref needs KEY VALUE"},
        {"expect rows calificacion;drop 1", "bad table name \"calificacion;drop\""},
        {"expect rows \"a b\" 1", "bad table name \"a b\""},
        {"expect rows t 1.5", "bad number \"1.5\""},
        {"tap-point 0.5", "tap-point needs FX FY"},
        {"tap-point 0.5 1.2", "a fraction of the box is 0 to 1, not \"1.2\""},
        {"resize 1280", "resize needs WxH, each side 1 to 8192, not \"1280\""},
        {"resize 0x720", "resize needs WxH, each side 1 to 8192, not \"0x720\""},
        {"resize 1280x9000", "resize needs WxH, each side 1 to 8192, not \"1280x9000\""},
        {"resize 1280x720x1", "resize needs WxH, each side 1 to 8192, not \"1280x720x1\""},
        {"expect way-out Salir", "too many arguments to expect way-out"},
        {"hover Boton by 1 2", "hover needs OBJECT or OBJECT at FX FY"},
        {"expect layout-hover Boton", "too many arguments to expect layout-hover"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            parse(std::string("wait 1\n# comment\n\n") + c.line + "\ntap Siguiente\n");
            // Reached only when parse did not throw. ADD_FAILURE records it and lets the loop go
            // on, so one run lists every line wrongly accepted. An exception of another type is
            // not caught here and ends the test.
            ADD_FAILURE() << "accepted";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), 4);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ScriptParse, ReadsTheStepsThatFindControlsByWhatTheyShow) {
    // A hex escape in C++ takes in every hex digit that follows, so the text right after \xBF must
    // not start with a digit or a letter from a to f; the t of tap-text ends it.
    const Script s = parse(
        "\xEF\xBB\xBFtap-text \"<b>Jugar</b>\"\n"
        "tap Tarjeta at 0 1\n"
        "drag Ficha at 0.25 0.5 to 1 0.5 2\n"
        "drag Perilla by -40.5 12\n"
        "expect colour Cielo #81d4FAff # the day sky\n"
        "expect text-contains Titulo \"fluidez\"\n"
        "wait 86400\n");
    ASSERT_EQ(s.steps.size(), 7u);
    EXPECT_EQ(s.steps[0].op, Op::TapText);
    EXPECT_EQ(s.steps[0].line, 1) << "the byte-order mark is skipped, the line still counts";
    EXPECT_EQ(s.steps[0].text, "<b>Jugar</b>");
    EXPECT_EQ(s.steps[1].op, Op::Tap);
    // The position is optional, since a plain tap has none, so it is asserted before the next line
    // reads through it. Its y of 1 is the top of the allowed range: both 0 and 1 are valid
    // fractions.
    ASSERT_TRUE(s.steps[1].at);
    EXPECT_FLOAT_EQ(s.steps[1].at->y, 1);
    EXPECT_EQ(s.steps[2].op, Op::DragAt);
    EXPECT_FLOAT_EQ(s.steps[2].at->x, 0.25f);
    EXPECT_FLOAT_EQ(s.steps[2].to.x, 1);
    EXPECT_DOUBLE_EQ(s.steps[2].number, 2);
    EXPECT_EQ(s.steps[3].op, Op::DragBy);
    // An offset may be negative, unlike a number of seconds or a fraction, where the minus sign
    // itself makes a bad number.
    EXPECT_FLOAT_EQ(s.steps[3].to.x, -40.5f);
    EXPECT_FLOAT_EQ(s.steps[3].to.y, 12);
    EXPECT_DOUBLE_EQ(s.steps[3].number, kDefaultDragSeconds);
    EXPECT_EQ(s.steps[4].op, Op::ExpectColour);
    // Hex digits are read in either case: 81d4FAff gives 0x81, 0xD4, 0xFA, 0xFF. The # that opens
    // the colour is part of the argument, while the later one after a space starts a comment.
    EXPECT_EQ(s.steps[4].colour, (Rgba{0x81, 0xD4, 0xFA, 0xFF}));
    EXPECT_EQ(s.steps[5].op, Op::ExpectTextContains);
    EXPECT_TRUE(s.steps[5].isCheck());
    // The limit itself is allowed: 86400 seconds passes here, and 86400.5 is refused in the test
    // of malformed lines.
    EXPECT_DOUBLE_EQ(s.steps[6].number, kLongestWait);
}

TEST(ScriptParse, LoadRefusesAFolderAndAFileWithoutSteps) {
    TempFolder dir("script-parse");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(dir.path() / "empty.txt");
    std::ofstream(dir.path() / "comments.txt") << "\xEF\xBB\xBF# only a comment\n\n";
    // Joined to the path, "." names the folder itself. The other two can be read but hold no step,
    // and load treats that as an error, so an empty script cannot pass as a run without failures.
    for (const char* name : {".", "empty.txt", "comments.txt"}) {
        SCOPED_TRACE(name);
        try {
            load(dir.path() / name);
            ADD_FAILURE() << "loaded";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), 0);
        }
    }
}

TEST(ScriptParse, LoadsAFileAndReportsOneThatCannotBeRead) {
    TempFolder dir("script-parse");
    const auto file = dir.path() / "walk.txt";
    std::ofstream(file) << "tap Comenzar\nexpect scene MenuDeOpciones\n";
    EXPECT_EQ(load(file).steps.size(), 2u);
    try {
        load(dir.path() / "missing.txt");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const ParseError& e) {
        EXPECT_EQ(e.line(), 0);
        // Only the file name is looked for, so the wording and the folder around it are free to
        // change.
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos);
    }
}

TEST(ScriptParse, ReadsThePointerRestingSteps) {
    // The same step with and without a position: absent, at stays empty rather than defaulting to
    // some point.
    const Script s = parse("hover Boton\nhover Grafica at 0.25 0.1\nexpect layout-hover\n");
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[0].op, Op::Hover);
    EXPECT_FALSE(s.steps[0].at);
    EXPECT_FALSE(s.steps[0].isCheck());
    EXPECT_EQ(s.steps[1].subject, "Grafica");
    EXPECT_EQ(*s.steps[1].at, (Vec2{0.25f, 0.1f}));
    EXPECT_EQ(s.steps[2].op, Op::ExpectLayoutHover);
    EXPECT_TRUE(s.steps[2].isCheck());
}

TEST(ScriptParse, ReadsTheStepsOfARandomRun) {
    // Neither tap-point nor resize names an object. The point goes into the same at field that tap
    // uses for a place inside a box, and the two sides differ so that swapping width and height
    // would fail the test.
    const Script s = parse("tap-point 0 1\nresize 1080x2340\nexpect way-out\n");
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[0].op, Op::TapPoint);
    EXPECT_FLOAT_EQ(s.steps[0].at->y, 1);
    EXPECT_EQ(s.steps[1].op, Op::Resize);
    EXPECT_EQ(s.steps[1].width, 1080);
    EXPECT_EQ(s.steps[1].height, 2340);
    EXPECT_FALSE(s.steps[1].isCheck());
    EXPECT_EQ(s.steps[2].op, Op::ExpectWayOut);
    EXPECT_TRUE(s.steps[2].isCheck());
}

}  // namespace
}  // namespace engine::script
