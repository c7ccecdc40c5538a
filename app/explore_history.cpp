/*
 * Fills the stores with invented use of one of two sizes, a hand-written month or ten years of
 * drawn days. makeHistory turns down a folder that may hold real data, sets the paths and calls
 * storeHistory, which writes the preferences first, then sends the diary rows and scores through
 * one Writer, and brings the score keys into line last. The Writer's running counts supply
 * minutes, faces and typed texts, so the order of its calls shapes the rows. Dates count back from
 * the day given, not from the clock.
 */
#include "app/explore_history.h"

#include <cstdio>
#include <random>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "core/data/first_run_prefs.h"
#include "core/data/profile_keys.h"
#include "core/data/score_keys.h"
#include "diary/diario_opciones.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/store_file.h"
#include "engine/text/utf8.h"
#include "profile/yo_soy_piezas.h"
#include "reports/perfil_resultados_script.h"

#ifndef ONDREL_ASSETS_DIR
#define ONDREL_ASSETS_DIR "assets"
#endif

namespace ondrel {
namespace {

constexpr engine::DateTime kDefaultToday{2024, 5, 28, 10, 0, 0};
constexpr int kTenYears = 3652;  // days

// The typed texts of one history: the words each field's text is cut
// from, as a child typing on until the field stops taking letters.
struct Typed {
    const char* nombre;
    const char* temaFavorito;
    const char* otraDificultad;
    const char* otraHabilidad;
    const char* otraPreferencia;
    std::vector<const char*> otro;  // a diary row's three "otro" answers, in turn
};

// The blank that ends each text parts one round from the next when atLimit repeats it.
const Typed kMonthTyped{"Ximena Wendy Muñoz Guadalupe ",
                        "Los dinosaurios, los volcanes y las pirámides de Teotihuacán ",
                        "Esperar mi turno cuando jugamos fútbol en el recreo con todos ",
                        "Cantar canciones de cuna y tocar la guitarra con mi tío Ramón ",
                        "Jugar con mi perrito Wasabi en el jardín de la casa de mi abuela ",
                        {"Me dan ganas de bailar con mis primos en la fiesta de la escuela ",
                         "Pensé en mi abuelita y en el pastel de elote que hicimos juntas ",
                         "Le platiqué a mi maestra lo que pasó en el recreo con Joaquín ",
                         "Extraordinariamente emocionadísimo, muchísimas felicitaciones "}};

const Typed kTenYearsTyped{
    "WÑMWÑMWÑMWÑMWÑMWÑMWÑMWÑMWÑMWÑM",
    "WÑMWÑMWÑM ",
    "¡MUCHÍSIMAS GANAS DE WAFFLES CON MIEL Y MANTEQUILLA DE MAMÁ! ",
    "MÑWMÑWMÑ ÑÑÑÑÑÑ WWWWWW ",
    "MAÑANITAS CON WENDY, MAMÁ Y MI HERMANITO MAXIMILIANO ÑÚÑEZ ",
    {"MÑWMÑWMÑW ", "¡QUÉ EMOCIÓN! MAÑANA VAMOS AL ZOOLÓGICO DE CHAPULTEPEC CON WENDY ", "WWWWWWWW ÑÑÑÑÑÑÑÑ MMMMMMMM ",
     "Desafortunadamente extraordinariamente emocionadísimo y contentísimo "}};

// The month: the days before today with each emotion's entries (past
// fifteen days, so the diary's line chart widens beyond its view; one busy
// day at the top of its plot), and a few scores with the profile's
// activities done, so the reports open with something to show.
struct DiaryDay {
    int daysAgo, alegre, enojado, miedoso, triste;
};
// Kept oldest first, as storeMonth walks it side by side with the scores. The 18 days give 46
// rows; the busy day, 14 days ago, has six of one emotion.
constexpr DiaryDay kMonthDiary[] = {
    {27, 1, 0, 0, 1}, {26, 2, 1, 0, 0}, {25, 0, 0, 1, 0}, {23, 1, 1, 1, 1}, {22, 3, 0, 0, 0}, {21, 0, 2, 0, 1},
    {20, 1, 0, 0, 0}, {19, 0, 0, 0, 2}, {16, 2, 0, 1, 0}, {15, 1, 1, 0, 0}, {14, 6, 0, 0, 0}, {13, 0, 0, 2, 1},
    {12, 1, 0, 0, 0}, {9, 0, 1, 1, 0},  {8, 2, 0, 0, 0},  {7, 1, 0, 0, 3},  {6, 0, 0, 1, 0},  {2, 1, 2, 0, 0},
};
struct Score {
    int apartado, actividad, puntaje, daysAgo;
};
// One activity comes back with 1000, 450, 800 and 120, so its best score and its latest differ.
constexpr Score kMonthScores[] = {  // oldest first
    {0, 8, 1000, 26}, {1, 0, 900, 25}, {0, 8, 450, 22}, {2, 1, 1000, 19}, {0, 8, 800, 14},
    {3, 2, 300, 13},  {4, 0, 700, 8},  {0, 8, 120, 7},  {0, 0, 1000, 3},  {0, 1, 1000, 3},
    {0, 2, 1000, 3},  {0, 3, 1000, 3}, {0, 4, 1000, 3}};

std::string fecha(const engine::DateTime& today, int daysAgo, int hour, int minute) {
    engine::DateTime d = engine::addDays(today, -daysAgo);
    d.hour = hour;
    d.minute = minute;
    d.second = 9;
    d.millisecond = 0;
    return engine::formatFechaHora(d);
}

// The emotion's stored answer to question q: the options `ticked` picks
// (every one, or one) followed by the typed answer.
std::string respuesta(int emocion, int q, bool todas, int una, const std::string& otro) {
    // una wraps round the options, so it may lie past the end: 5 with four options picks index 1.
    // With no options the loop does not run, so the modulo by zero is never reached.
    const auto& ops = diario::opciones(emocion, q);
    std::string out;
    for (size_t i = 0; i < ops.size(); ++i)
        if (todas || static_cast<int>(i) == una % static_cast<int>(ops.size())) out += ops[i];
    return out + otro;
}

// Writes diary rows and scores and counts them as it goes. It keeps only a reference to the typed
// texts, which must outlive it.
class Writer {
public:
    Writer(const Typed& typed, const engine::DateTime& today)
        : typed_(typed), today_(today), diary_("OndrelDB.db"), scores_("OndrelDB.db") {}

    void diary(int emocion, int daysAgo, int hour, bool todas, int una) {
        std::string answers[diario::kPreguntas];
        // Each question picks one option further on than the last and takes the next typed text.
        // With three questions and four texts, the first row uses texts 0, 1, 2 and the second 3,
        // 0, 1, so over four rows each question meets every text.
        for (int q = 0; q < diario::kPreguntas; ++q) answers[q] = respuesta(emocion, q, todas, una + q, nextOtro());
        // Minutes run 7, 12 and on to 52 over ten rows, then start again, which keeps them below
        // 60; the same count turns the faces.
        diary_.Insertar(std::string(diario::palabra(emocion)), answers[0], answers[1], answers[2],
                        fecha(today_, daysAgo, hour, 7 + 5 * (rows_.diary % 10)), rows_.diary % diario::kCaras);
        ++rows_.diary;
    }
    void score(int apartado, int actividad, int puntaje, int daysAgo, int hour) {
        // Insertar takes actividad first, the reverse of this method's own order; both are int
        // here, so the compiler would not notice a swap.
        scores_.Insertar(actividad, apartado, puntaje, fecha(today_, daysAgo, hour, rows_.scores % 60));
        ++rows_.scores;
    }
    HistoryRows rows() const { return rows_; }

private:
    std::string nextOtro() {
        const char* words = typed_.otro[static_cast<size_t>(otro_++) % typed_.otro.size()];
        return atLimit(words, diario::kLimiteOtro);
    }

    const Typed& typed_;
    engine::DateTime today_;
    Diario_DataService diary_;
    Calificacion_DataService scores_;
    HistoryRows rows_;
    int otro_ = 0;
};

// The profile and the four questionnaires' answers: every list item ticked
// (`todas`) or every other one, each typed answer at its limit.
void storeAnswers(const Typed& typed, bool mujer, bool todas) {
    auto& prefs = engine::PrefsStore::current();
    prefs.batch([&] {
        prefs.setString(std::string(profile_keys::kGenero),
                        std::string(mujer ? profile_keys::kMujer : profile_keys::kHombre));
        prefs.setString(std::string(profile_keys::kNombre), atLimit(typed.nombre, yosoy::kLimiteNombre));
        prefs.setString(std::string(profile_keys::kHexColorPelo), "RGBA(0.851, 0.643, 0.255, 1.000)");
        prefs.setString(std::string(profile_keys::kHexColorPiel), "RGBA(0.886, 0.663, 0.494, 1.000)");
        prefs.setString(std::string(profile_keys::kHexColorOjos), "RGBA(0.180, 0.427, 0.706, 1.000)");
        prefs.setString(std::string(profile_keys::kHexColorCamisa), "RGBA(0.369, 0.208, 0.694, 1.000)");
        // With todas set, the short circuit leaves k at 0 and the pairs below simply alternate
        // from 0. Without it, k runs on from list to list: after a first list of three items (1,
        // 0, 1) the next one starts unticked.
        int k = 0;
        for (auto list : {renglonesMeGusta(), renglonesDificil(), renglonesHabilidades()})
            for (const RenglonPerfil& r : list) prefs.setInt(r.clave, todas || k++ % 2 == 0 ? 1 : 0);
        for (const ParPerfil& p : paresPrefiero()) prefs.setInt(p.clave, k++ % 2);
        const int limite = autoestima::kLimiteRespuesta;
        prefs.setString("TemaFavorito", atLimit(typed.temaFavorito, limite));
        prefs.setString("OtraDificultad", atLimit(typed.otraDificultad, limite));
        prefs.setString("OtraHabilidad", atLimit(typed.otraHabilidad, limite));
        prefs.setString("OtraPreferencia", atLimit(typed.otraPreferencia, limite));
    });
}

// Merges the two tables by age, so rows go in from the oldest day on: before a day's diary rows
// come the scores of that day or older not yet written. At 26 days ago the first score goes in,
// then three diary rows.
void storeMonth(Writer& w) {
    constexpr int kEmocionDe[] = {diario::Alegre, diario::Enojado, diario::Miedoso, diario::Triste};
    const Score* s = std::begin(kMonthScores);
    auto scoresUpTo = [&](int daysAgo) {
        for (; s != std::end(kMonthScores) && s->daysAgo >= daysAgo; ++s)
            w.score(s->apartado, s->actividad, s->puntaje, s->daysAgo, 10);
    };
    for (const DiaryDay& d : kMonthDiary) {
        scoresUpTo(d.daysAgo);
        const int counts[] = {d.alegre, d.enojado, d.miedoso, d.triste};
        for (int e = 0; e < 4; ++e)
            for (int i = 0; i < counts[e]; ++i) w.diary(kEmocionDe[e], d.daysAgo, 16, (w.rows().diary % 3) == 0, i);
    }
    // Takes scores newer than the last diary day. As the tables stand none is left: that day is 2
    // days ago, the newest scores 3.
    scoresUpTo(0);
}

// Ten years of days: most with a diary row or two and a few activities,
// some with none; a fixed seed, so the folder is the same each time.
void storeTenYears(Writer& w) {
    // Every draw below comes from this one stream, so adding or dropping one shifts those that
    // come after it.
    std::mt19937 rng(20240528);
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto all = activities();
    for (int daysAgo = kTenYears; daysAgo >= 1; --daysAgo) {
        const int plays = below(10) < 6 ? 1 + below(4) : 0;
        for (int i = 0; i < plays; ++i) {
            const ActivityInfo& a = all[static_cast<size_t>(below(static_cast<int>(all.size())))];
            w.score(a.apartado, a.actividad, a.fixedPoints ? 1000 : below(11) * 100, daysAgo, 9 + i);
        }
        // Three days in four get one entry; of the rest, one in ten gets two. The newest day gets
        // its one entry without a draw.
        const int entries = daysAgo == 1 ? 1 : below(20) < 15 ? 1 : below(20) < 2 ? 2 : 0;
        // The newest entry, the first the records show, ticks every option.
        for (int i = 0; i < entries; ++i)
            w.diary(below(diario::kEmociones), daysAgo, 18 + i, daysAgo == 1 || below(3) == 0, below(6));
    }
}

}  // namespace

std::optional<History> parseHistory(std::string_view name) {
    if (name == "month") return History::Month;
    if (name == "ten-years") return History::TenYears;
    return std::nullopt;
}

// Counts code points, not bytes, so "Ñ" is one. "ab cd " cut at 3 meets the blank with two letters
// taken, skips it and gives "abc"; at 6 it gives "ab cda". Empty words or a limit of 0 give an
// empty text. Other words need at least one character that is not a blank, or the last place is
// never filled.
std::string atLimit(std::string_view words, int limit) {
    const std::u32string source = engine::decodeUtf8(words);
    std::u32string out;
    for (size_t i = 0; !source.empty() && static_cast<int>(out.size()) < limit; ++i) {
        const char32_t c = source[i % source.size()];
        if (c == U' ' && static_cast<int>(out.size()) == limit - 1) continue;
        out.push_back(c);
    }
    return engine::encodeUtf8(out);
}

HistoryRows storeHistory(History history, const engine::DateTime& today) {
    setUpAllPrefs();
    const bool month = history == History::Month;
    const Typed& typed = month ? kMonthTyped : kTenYearsTyped;
    storeAnswers(typed, month, !month);
    Writer w(typed, today);
    if (month)
        storeMonth(w);
    else
        storeTenYears(w);
    // Has to come last, since the star and best-score keys follow from the rows just written.
    repairScoreKeys();
    return w.rows();
}

std::string whyNoHistoryIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path own = engine::Paths::defaults(ONDREL_ASSETS_DIR).data;
    // equivalent knows the same folder through links or another spelling, but gives false when the
    // folder does not exist; comparing the written paths covers one not made yet.
    if (fs::equivalent(folder, own, ec) || folder.lexically_normal() == own.lexically_normal())
        return folder.string() + " is the app's own data folder, where a child's data lives";
    // A missing folder ends the loop at once and may take a history; files that are not stores do
    // not stand in the way.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (engine::isStoreFileName(name)) return folder.string() + " holds a store (" + name + ")";
    }
    return {};
}

int makeHistory(const Options& o) {
    const std::optional<History> history = parseHistory(o.makeHistory);
    // Invented rows never go where a child's may be: the folder is left as it is.
    if (const std::string why = whyNoHistoryIn(o.dataDir); !why.empty()) {
        std::fprintf(stderr, "history: %s; a history is written only into a folder of its own, new or empty\n",
                     why.c_str());
        return 2;
    }
    // From here on folders may be made, so the refusal above has to come first.
    engine::Paths paths = engine::Paths::defaults(ONDREL_ASSETS_DIR);
    paths.data = o.dataDir;
    if (!o.assetsDir.empty()) paths.assets = o.assetsDir;
    engine::Paths::set(paths);
    if (!paths.ensureFolders()) {
        std::fprintf(stderr, "history: %s cannot be written\n", o.dataDir.c_str());
        return 2;
    }
    const engine::DateTime today = o.now.value_or(kDefaultToday);
    try {
        const HistoryRows rows = storeHistory(*history, today);
        std::printf("history: %s up to %s: %d score rows, %d diary rows in %s\n", o.makeHistory.c_str(),
                    engine::formatFecha(today).c_str(), rows.scores, rows.diary, o.dataDir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "history: %s cannot be written: %s\n", o.dataDir.c_str(), e.what());
        engine::PrefsStore::close();
        return 2;
    }
    // storeHistory has returned, so its Writer and both data services are gone before the
    // preferences close.
    engine::PrefsStore::close();
    return 0;
}

}  // namespace ondrel
