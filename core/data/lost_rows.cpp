/*
 * Keeps a running tally of lost rows in one small text file and turns it into a Spanish sentence.
 * noteLost reads the tally, adds to it and writes it back whole. lostToTell reads it without
 * clearing it, so the same loss is reported again until lostTold removes the file.
 */
#include "core/data/lost_rows.h"

#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/paths.h"
#include "engine/storage/store_file.h"

namespace ondrel {
namespace fs = std::filesystem;

namespace {

fs::path notePath() { return engine::Paths::current().data / "lost.txt"; }

std::optional<LostRows> readNote() {
    std::string text, why;
    if (!engine::readRegularFile(notePath(), 4096, text, why)) return std::nullopt;
    LostRows lost;
    std::istringstream in(text);
    std::string what;
    int64_t n = 0;
    // Reads pairs of a word and a number and stops at the first pair that does not parse; unknown
    // words are passed over.
    while (in >> what >> n) {
        if (what == "scores") lost.scores += n;
        if (what == "diary") lost.diary += n;
        if (what == "keys") lost.keys += n;
        if (what == "uncounted") lost.uncounted = lost.uncounted || n != 0;
    }
    return lost;
}

// "2 puntajes", "1 registro del diario": a count and its word.
std::string counted(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void noteLost(const LostRows& more) {
    if (!more.any()) return;
    LostRows lost = readNote().value_or(LostRows{});
    lost.scores += more.scores;
    lost.diary += more.diary;
    lost.keys += more.keys;
    lost.uncounted = lost.uncounted || more.uncounted;
    const std::string text = "scores " + std::to_string(lost.scores) + "\ndiary " + std::to_string(lost.diary) +
                             "\nkeys " + std::to_string(lost.keys) + "\nuncounted " +
                             std::to_string(lost.uncounted ? 1 : 0) + "\n";
    std::string why;
    if (!engine::writeFileAtomically(notePath(), text, why))
        engine::Log::write("Lo que no se pudo recuperar no se pudo anotar: " + why);
}

std::optional<LostRows> lostToTell() {
    std::optional<LostRows> lost = readNote();
    if (lost && !lost->any()) return std::nullopt;
    return lost;
}

void lostTold() {
    // The error_code overload keeps a missing file or a failed removal from throwing.
    std::error_code ec;
    fs::remove(notePath(), ec);
}

std::string lostNotice(const LostRows& lost) {
    std::vector<std::string> parts;
    if (lost.scores > 0) parts.push_back(counted(lost.scores, "puntaje", "puntajes"));
    if (lost.diary > 0) parts.push_back(counted(lost.diary, "registro del diario", "registros del diario"));
    if (lost.keys > 0) parts.push_back(counted(lost.keys, "dato de tu perfil", "datos de tu perfil"));
    // Reached when the loss is uncounted alone: there is no number to give.
    if (parts.empty()) return "Se perdió algo de lo que guardaste.";
    std::string list;
    // The last part is joined with " y ", those between with a comma: three parts read "a, b y c",
    // two read "a y b".
    for (size_t i = 0; i < parts.size(); ++i) list += (i == 0 ? "" : i + 1 == parts.size() ? " y " : ", ") + parts[i];
    // The verb follows the total, not the number of parts: 2 diary entries are one part yet take
    // the plural.
    const bool one = lost.scores + lost.diary + lost.keys == 1;
    return std::string(one ? "Se perdió " : "Se perdieron ") + list + (lost.uncounted ? " y quizá algo más." : ".");
}

}  // namespace ondrel
