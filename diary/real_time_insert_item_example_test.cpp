/*
 * Drives the month browser in a test harness: entries are stored, the scene is loaded, time is
 * advanced, and then rows, notice, scroll position and on-screen corners are read back. Registros
 * holds the app and the steps the tests share. Entries and settings have to come before open,
 * because a month's rows are read once when it loads. open moves time on far enough for the rows
 * but not for the pivot search, so tests of the glide advance further. The clock stands at 31
 * March 2020, which makes March the month first shown.
 */
#include "diary/real_time_insert_item_example.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "core/data/diario_data_service.h"
#include "core/widgets/boton_flecha2_script.h"
#include "diary/diary_scenes.h"
#include "diary/fila.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// c and the row helpers can be used only after open, or a test's own load, has set c. Dates are
// passed as text with the day first.
struct Registros {
    engine::Harness h;
    RealTimeInsertItemExample* c = nullptr;
    Registros() {
        registerDiaryScenes(h.app());
        // The last day of a 31-day month in a leap year, so one step back has to clamp the day to
        // 29.
        h.clock().time = {2020, 3, 31, 16, 7, 9};
    }
    void add(const std::string& fecha, const std::string& emocion = "Alegre", const std::string& p1 = "",
             int imagen = 0) {
        Diario_DataService("OndrelDB.db").Insertar(emocion, p1, "", "", fecha, imagen);
    }
    void open() {
        h.load("DiarioDeEmociones_Registros");
        c = h.obj("DiarioRegistros").getComponent<RealTimeInsertItemExample>();
        // Covers CreaItems' waits of 0.01 s and 0.001 s; EncontrarPivotes first looks after 0.25
        // s, so the pivots are not found yet.
        h.advance(0.1);
    }
    // Rows are children of content named by their index. A missing one throws, so the test fails
    // with its number instead of dereferencing null.
    engine::Object& row(int n) {
        engine::Object* o = c->content->childByName(std::to_string(n));
        if (!o) throw std::runtime_error(std::string("no row ").append(std::to_string(n)));
        return *o;
    }
    Fila& fila(int n) { return *row(n).getComponent<Fila>(); }
    std::string text(int n) { return fila(n).emocionFecha->text; }
};

// The only entry is from 5 February, so March is empty: the notice shows, and the bar gets value 1
// and size 1 from the empty branch of CreaItems.
TEST(DiarioRegistros, AMonthWithoutEntriesShowsTheNotice) {
    Registros r;
    r.add("05/02/2020 04:07:09 p. m.");
    r.open();
    EXPECT_TRUE(r.h.obj("MensajeNoRegistros").activeInHierarchy());
    EXPECT_EQ(r.h.label("MensajeNoRegistros"), "Aún no hay registros en este mes.");
    EXPECT_EQ(r.c->scrollView->itemCount(), 0);
    EXPECT_FLOAT_EQ(r.c->scrollBar->value(), 1);
    EXPECT_FLOAT_EQ(r.c->scrollBar->size(), 1);
    EXPECT_EQ(r.h.label("TextoFecha"), "Marzo - 2020");
}

TEST(DiarioRegistros, TheMonthsEntriesComeNewestFirstAndUnreadableDatesAreSkipped) {
    Registros r;
    r.add("01/03/2020 09:00:00 a. m.", "Alegre");
    r.add("02/03/2020 09:00:00 a. m.", "Miedoso");
    // The third entry added, hence ID=3 in the log line expected below.
    r.add("sin fecha", "Triste");
    r.add("03/03/2020 09:00:00 a. m.", "Enojado");
    // This is 3 April and must stay out; read with the month first it would pass for a day in
    // March's list of neighbours, so day and month must not be swapped.
    r.add("03/04/2020 09:00:00 a. m.", "Enojado");
    r.open();
    ASSERT_EQ(r.c->data.size(), 3u);
    EXPECT_EQ(r.text(0), "03/03/2020 - Enojado");
    EXPECT_EQ(r.text(1), "02/03/2020 - Miedoso");
    EXPECT_EQ(r.text(2), "01/03/2020 - Alegre");
    EXPECT_TRUE(r.h.log().contains("Diary row skipped, unreadable date: ID=3, Fecha=sin fecha"));
    EXPECT_FALSE(r.h.obj("DiarioRegistros").findDescendant("MensajeNoRegistros"));
}

TEST(DiarioRegistros, AnswerLinesShowAsTypedAndManyLinesTakeInput) {
    Registros r;
    // Six lines, the last holding markup, so the seventh label must be hidden. Face index 2 picks
    // the third sprite, A3.
    r.add("05/03/2020 04:07:09 p. m.", "Alegre", "Uno~Dos~Tres~Cuatro~Cinco~<b>mío</b>", 2);
    // "Uno~Dos~" makes two lines, one short of the three at which a group takes input.
    r.add("06/03/2020 04:07:09 p. m.", "Cosa", "Uno~Dos~", 7);
    r.open();
    // The entry of the 5th is the older of the two, so it is row 1.
    Fila& many = r.fila(1);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(many.sentiResultadoText[static_cast<size_t>(k)]->object().activeSelf());
    EXPECT_FALSE(many.sentiResultadoText[6]->object().activeSelf());
    EXPECT_EQ(many.sentiResultadoText[5]->text, "<<b>mío<</b>") << "escaped, shown as typed";
    EXPECT_TRUE(many.panelSenti->getComponent<engine::Image>()->raycastTarget);
    EXPECT_TRUE(many.viewportSenti->getComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(many.rostro->sprite, "diario/caras/A3");
    Fila& few = r.fila(0);
    EXPECT_FALSE(few.panelSenti->getComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(few.rostro->enabled()) << "an unknown emotion or face index shows no face";
}

// The top and bottom of an object on screen (y up).
std::pair<float, float> span(engine::Object& o) {
    engine::Vec2 c[4];
    engine::rectOf(o).screenCorners(c);
    // Taking the larger and the smaller of the two corners makes the result independent of which
    // one is higher.
    return {std::max(c[0].y, c[1].y), std::min(c[0].y, c[1].y)};
}

// An answer typed to its limit in wide letters wraps over several lines:
// each line's box holds its text and pushes the next answer down, and the
// group scrolls within its window until its last line shows whole.
TEST(DiarioRegistros, ALongAnswerPushesTheNextDownAndItsGroupScrollsToTheEnd) {
    Registros r;
    const std::string wide = "MÑWMÑWMÑW MÑWMÑWMÑW MÑWMÑWMÑW MÑWMÑWMÑW MÑWMÑWMÑW MÑWMÑWMÑWM";  // 60 letters
    r.add("05/03/2020 04:07:09 p. m.", "Enojado",
          "Mi cuerpo duro~Ganas de gritar~Ganas de golpear~Molestia~Siento presión en la cabeza~Tension~" + wide);
    r.open();
    Fila& f = r.fila(0);
    // Starts at the window's top edge; each pass then sets it to the bottom of the line just
    // checked, so the next line must begin at or below that, give or take 0.5.
    float above = span(*f.viewportSenti).first;
    for (const auto& line : f.sentiResultadoText) {
        SCOPED_TRACE(line->text);
        const auto [top, bottom] = span(line->object());
        EXPECT_GE(top - bottom, line->preferredHeight()) << "the box holds its wrapped text";
        EXPECT_LE(top, above + 0.5f) << "below the answer above";
        above = bottom;
    }
    engine::Object& last = f.sentiResultadoText[6]->object();
    const auto [viewTop, viewBottom] = span(*f.viewportSenti);
    // Without this overflow the checks after the drag could pass with no scrolling at all.
    ASSERT_LT(span(last).second, viewBottom) << "the long group reaches past its window";
    // The group's scroll is clamped, so it stops at its end even if the drag goes further.
    r.h.drag(f.viewportSenti->name(), {0, 600}, 10);
    r.h.advance(2);
    EXPECT_GE(span(last).second, viewBottom - 0.5f) << "scrolled up to its last line";
    EXPECT_LE(span(last).first, viewTop + 0.5f);
}

// A girl reads her entries in the feminine and the stored options spelt
// right; what she typed shows as typed.
TEST(DiarioRegistros, ARowReadsInTheChildsGenderWithTheOptionsLabels) {
    Registros r;
    // Set before open, since leerMes reads the gender as it builds the rows.
    engine::PrefsStore::current().setString("Genero", "Mujer");
    // Tension stands both first and last: as a chosen option it gets its label's accent, as the
    // free answer it stays as stored.
    r.add("05/03/2020 04:07:09 p. m.", "Enojado", "Tension~QUe me dejen en paz~Tension");
    r.add("06/03/2020 04:07:09 p. m.", "Miedoso");
    r.open();
    EXPECT_EQ(r.text(0), "06/03/2020 - Miedosa");
    EXPECT_EQ(r.text(1), "05/03/2020 - Enojada");
    const Fila& f = r.fila(1);
    EXPECT_EQ(f.sentiResultadoText[0]->text, "Tensión");
    EXPECT_EQ(f.sentiResultadoText[1]->text, "Que me dejen en paz");
    EXPECT_EQ(f.sentiResultadoText[2]->text, "Tension") << "the free answer as typed";
}

TEST(DiarioRegistros, AMonthStepClampsTheDayAndReloadsOnlyTheNewMonth) {
    Registros r;
    r.add("10/02/2020 04:07:09 p. m.", "Triste");
    r.add("10/03/2020 04:07:09 p. m.", "Alegre");
    r.open();
    // The day and the label change at once; the rows follow only after the advance below.
    r.c->cambiarFecha(false);
    EXPECT_EQ(r.c->FechaMostrar.day, 29);
    EXPECT_EQ(r.h.label("TextoFecha"), "Febrero - 2020");
    r.h.advance(0.1);
    ASSERT_EQ(r.c->data.size(), 1u);
    EXPECT_EQ(r.text(0), "10/02/2020 - Triste");
    // March, the clock's month, lies ahead of February, so the forward arrow must be enabled.
    EXPECT_TRUE(r.c->flechaDerecha->habilitado);
}

// No time is advanced between the load and the step, so stopAllSequences has to end March's
// CreaItems before it adds rows. If it lived on, the first load to wake would clear data and the
// other would add to it, giving two rows instead of one.
TEST(DiarioRegistros, AMonthChangeWhileLoadingLoadsOnlyTheNewMonth) {
    Registros r;
    r.add("10/02/2020 04:07:09 p. m.", "Triste");
    r.add("10/03/2020 04:07:09 p. m.", "Alegre");
    r.h.load("DiarioDeEmociones_Registros");
    r.c = r.h.obj("DiarioRegistros").getComponent<RealTimeInsertItemExample>();
    r.c->cambiarFecha(false);  // before March's rows came in
    r.h.advance(0.5);
    ASSERT_EQ(r.c->data.size(), 1u);
    EXPECT_EQ(r.text(0), "10/02/2020 - Triste");
}

TEST(DiarioRegistros, ADatabaseErrorIsLoggedAndShowsTheNotice) {
    Registros r;
    // A directory in the database file's place makes the read fail. CreaItems logs the exception
    // and goes on with no rows, so the notice appears.
    std::filesystem::create_directories(r.h.paths().data / "OndrelDB.db");
    r.open();
    EXPECT_TRUE(r.h.log().contains("No se pudo leer el diario"));
    EXPECT_TRUE(r.h.obj("MensajeNoRegistros").activeInHierarchy());
}

// The list keeps four rows for any month with entries, so a short month
// snaps too; an empty one has no row to snap.
TEST(DiarioRegistros, SnappingFindsFourRowsInAnyMonthWithEntries) {
    const struct {
        int rows;
        bool snaps;
    } cases[] = {{0, false}, {1, true}, {2, true}, {5, true}};
    for (const auto& c : cases) {
        Registros r;
        // The single leading zero limits days built this way to 1 through 9.
        for (int d = 1; d <= c.rows; ++d)
            r.add(std::string(1, '0').append(std::to_string(d)).append("/03/2020 04:07:09 p. m."));
        r.open();
        r.h.advance(1.5);  // four tries, a quarter second apart
        EXPECT_EQ(r.c->magnetismo, c.snaps) << c.rows;
    }
}

TEST(DiarioRegistros, TheGlideMovesTowardTheNearestPivotAtFixedSteps) {
    Registros r;
    for (int d = 1; d <= 5; ++d) r.add(std::string(1, '0').append(std::to_string(d)).append("/03/2020 04:07:09 p. m."));
    r.open();
    // Long enough for the first pivot round at 0.25 s, so the glide is on.
    r.h.advance(0.5);
    r.c->scroll->setVerticalNormalizedPosition(0.8f);
    const float y = r.c->scroll->verticalNormalizedPosition();
    // Stamps the release time from which the pause runs: the 0.6 s below falls inside it, and the
    // 2 s after that go past it.
    r.c->StopDrag();
    r.h.advance(0.6);
    EXPECT_FLOAT_EQ(r.c->scroll->verticalNormalizedPosition(), y) << "waits 0.7 s after a drag";
    r.h.advance(2);
    EXPECT_NE(r.c->scroll->verticalNormalizedPosition(), y);
    // One step by hand: 0.15 x distance x dt x step / N.
    r.c->scroll->setVerticalNormalizedPosition(0.5f);
    // With step at its default of 10 and five rows, 10 x 0.15 x 0.02 x 10 / 5 = 0.06, so 0.5
    // becomes 0.56; the call with -1 takes it back to 0.5.
    r.c->MoveScroll(1, 10);
    EXPECT_NEAR(r.c->scroll->verticalNormalizedPosition(), 0.5f + 10 * 0.15f * 0.02f * r.c->step / 5, 1e-5);
    r.c->MoveScroll(-1, 10);
    EXPECT_NEAR(r.c->scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
    r.c->scroll->setVerticalNormalizedPosition(0.99f);
    // With the same values the step would be 300 x 0.15 x 0.02 x 10 / 5 = 1.8, so deslizar gives
    // nothing and the position is not clamped to 1.
    r.c->MoveScroll(1, 300);  // past the top: stays
    EXPECT_NEAR(r.c->scroll->verticalNormalizedPosition(), 0.99f, 1e-5);
    const float now = r.c->scroll->verticalNormalizedPosition();
    r.c->MoveScroll(0.5f, 100);  // not straight above or below
    r.c->MoveScroll(1, 1);       // close enough
    EXPECT_FLOAT_EQ(r.c->scroll->verticalNormalizedPosition(), now);
}

// Wherever a drag leaves the list, once it rests no row shows under the
// month band with its date cut off: each row seen has its header in view.
TEST(DiarioRegistros, AfterADragEveryRowInViewShowsItsHeader) {
    // Four list lengths by six drag distances make 24 runs, each with its own Registros.
    for (int entries : {2, 3, 5, 8}) {
        for (float dy : {0.f, 90.f, 170.f, 260.f, 420.f, 700.f}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, drag " + std::to_string(dy));
            Registros r;
            for (int d = 1; d <= entries; ++d)
                r.add(std::string(1, '0').append(std::to_string(d)).append("/03/2020 04:07:09 p. m."));
            r.open();
            r.h.advance(1.5);
            r.h.drag("Scroll", {0, dy}, 8);
            // Leaves time for the 0.7 s pause and the glide after it, so positions are read at
            // rest.
            r.h.advance(6);
            engine::Vec2 v[4];
            engine::rectOf(r.h.obj("Scroll")).screenCorners(v);
            const float top = std::max(v[0].y, v[1].y), bottom = std::min(v[0].y, v[1].y);
            for (const auto& row : r.c->content->children()) {
                if (!row->activeInHierarchy()) continue;
                engine::Vec2 c[4], f[4];
                engine::rectOf(*row).screenCorners(c);
                // Rows outside the view, or reaching into it by no more than 1, are left out: only
                // a row that can be seen needs its header in view.
                if (std::max(c[0].y, c[1].y) <= bottom + 1 || std::min(c[0].y, c[1].y) >= top - 1) continue;
                // The row's name is its index, which is what fila takes.
                engine::rectOf(r.fila(std::stoi(row->name())).emocionFecha->object()).screenCorners(f);
                EXPECT_LE(std::max(f[0].y, f[1].y), top + 0.5f)
                    << "row " << row->name() << " view " << bottom << ".." << top;
            }
        }
    }
}

// The scroll bar's handle stays on its track at both ends of the list.
TEST(DiarioRegistros, TheScrollHandleStaysOnItsTrack) {
    Registros r;
    for (int d = 1; d <= 9; ++d) r.add(std::string(1, '0').append(std::to_string(d)).append("/03/2020 04:07:09 p. m."));
    r.open();
    // 1 is the top of the list and 0 its bottom.
    for (float at : {1.f, 0.f}) {
        r.c->scroll->setVerticalNormalizedPosition(at);
        // One step lets the bar follow the new position before the corners are read.
        r.h.step();
        engine::Vec2 t[4], k[4];
        engine::rectOf(r.h.obj("BarraScroll")).screenCorners(t);
        engine::rectOf(r.h.obj("Handle")).screenCorners(k);
        EXPECT_GE(std::min(k[0].y, k[1].y), std::min(t[0].y, t[1].y) - 0.5f) << at;
        EXPECT_LE(std::max(k[0].y, k[1].y), std::max(t[0].y, t[1].y) + 0.5f) << at;
        // The handle must also be shorter than half the track, since one that filled the track
        // would pass the two checks above at either end.
        EXPECT_LT(std::max(k[0].y, k[1].y) - std::min(k[0].y, k[1].y),
                  0.5f * (std::max(t[0].y, t[1].y) - std::min(t[0].y, t[1].y)));
    }
}

TEST(DiarioRegistros, ARowWithoutItsControllerDoesNothing) {
    Registros r;
    r.add("05/03/2020 04:07:09 p. m.", "Alegre", "Uno~");
    r.open();
    Fila& f = r.fila(0);
    const std::string shown = f.emocionFecha->text;
    handoff::unicaCopia<RealTimeInsertItemExample> = {};
    f.onUpdateItem(0);
    f.updateItem();
    EXPECT_EQ(f.emocionFecha->text, shown);
}

}  // namespace
}  // namespace ondrel
