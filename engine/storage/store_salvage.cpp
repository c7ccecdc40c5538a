#include "engine/storage/store_salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

// A probe of the first key at or beyond a point: whether the read got
// through, and the key it found (none past the last row).
template <class Key>
struct Probe {
    bool reads = false;
    std::optional<Key> first;
};

template <class Key>
std::optional<Key> keyOf(const db::Value& v) {
    if (const auto* k = std::get_if<Key>(&v)) return *k;
    return std::nullopt;
}

template <class Key>
Probe<Key> probe(db::Statement& st, const db::Value& from) {
    try {
        st.bind({from});
        Probe<Key> p{true, std::nullopt};
        if (st.step()) p.first = keyOf<Key>(st.column(0));
        st.reset();
        return p;
    } catch (const db::DbError& e) {
        st.reset();
        if (!e.corrupt()) throw;
        return {};
    }
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string joined(const std::vector<std::string>& names, const std::string& each = "") {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + (each.empty() ? quoted(n) : each);
    return out;
}

// Copies the rows a statement yields into `insert`; the key of each row
// read goes to `last`. Returns false when the scan met damage.
template <class Key>
bool copyRows(db::Statement& scan, db::Database& to, db::Statement& insert, int columns, std::optional<Key>& last,
              TableSalvage& out) {
    try {
        while (scan.step()) {
            db::Params row;
            for (int i = 1; i <= columns; ++i) row.push_back(scan.column(i));
            insert.bind(row).run();
            if (auto key = keyOf<Key>(scan.column(0))) last = *key;
            out.kept += to.changes();
        }
        scan.reset();
        return true;
    } catch (const db::DbError& e) {
        scan.reset();
        if (!e.corrupt()) throw;
        return false;
    }
}

// A byte string as a number of `width` bytes, most significant first.
using Bytes = std::vector<unsigned char>;

Bytes padded(const std::string& s, size_t width) {
    Bytes b(s.begin(), s.end());
    b.resize(width, 0);
    return b;
}

// (a + b) / 2, both of one width.
Bytes midpoint(const Bytes& a, const Bytes& b) {
    Bytes sum(a.size() + 1, 0);
    unsigned carry = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const unsigned v = a[i] + b[i] + carry;
        sum[i + 1] = static_cast<unsigned char>(v & 0xff);
        carry = v >> 8;
    }
    sum[0] = static_cast<unsigned char>(carry);
    Bytes half(a.size(), 0);
    unsigned rest = sum[0];
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned v = (rest << 8) | sum[i + 1];
        half[i] = static_cast<unsigned char>(v >> 1);
        rest = v & 1;
    }
    return half;
}

bool adjacent(Bytes a, const Bytes& b) {
    for (size_t i = a.size(); i-- > 0;) {
        if (++a[i] != 0) break;  // a + 1, carried
    }
    return a == b;
}

std::string textOf(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

std::vector<std::string> sharedColumns(db::Database& from, db::Database& to, const std::string& table) {
    std::vector<std::string> theirs, shared;
    for (const auto& r : from.query("PRAGMA table_info(" + quoted(table) + ")")) theirs.push_back(r.getString("name"));
    for (const auto& r : to.query("PRAGMA table_info(" + quoted(table) + ")")) {
        const std::string name = r.getString("name");
        if (std::find(theirs.begin(), theirs.end(), name) != theirs.end()) shared.push_back(name);
    }
    return shared;
}

namespace {

// The columns to copy; none when the damaged store's schema cannot be read.
std::vector<std::string> readableColumns(db::Database& from, db::Database& to, const std::string& table) {
    try {
        return sharedColumns(from, to, table);
    } catch (const db::DbError& e) {
        if (!e.corrupt()) throw;
        return {};
    }
}

}  // namespace

TableSalvage salvageNumberedRows(db::Database& from, db::Database& to, const std::string& table, int64_t highestGiven) {
    TableSalvage out{table};
    const std::vector<std::string> columns = readableColumns(from, to, table);
    if (columns.empty()) {
        out.damaged = true;
        out.lost = std::max<int64_t>(highestGiven, 0);
        return out;
    }
    const int n = static_cast<int>(columns.size());
    // From a row on (>=): a seek past a key (>) lands on the page that holds
    // that key, which may be the damaged one.
    auto scan = from.prepare("SELECT rowid, " + joined(columns) + " FROM " + quoted(table) +
                             " WHERE rowid >= ? ORDER BY rowid");
    auto first = from.prepare("SELECT rowid FROM " + quoted(table) + " WHERE rowid >= ? ORDER BY rowid LIMIT 1");
    auto insert = to.prepare("INSERT OR IGNORE INTO " + quoted(table) + " (" + joined(columns) + ") VALUES (" +
                             joined(columns, "?") + ")");
    std::optional<int64_t> last;
    // Where the last read resumed after damage, if it did (a flag and a
    // value: GCC's release build takes an optional here for uninitialised).
    bool hasResumed = false;
    int64_t resumed = 0;
    int64_t keptBefore = -1, resumeAt = std::numeric_limits<int64_t>::min();
    using Wide = __int128;
    constexpr Wide kLowest = std::numeric_limits<int64_t>::min(), kHighest = std::numeric_limits<int64_t>::max();
    for (;;) {
        scan.bind({resumeAt});
        if (copyRows(scan, to, insert, n, last, out)) break;
        out.damaged = true;
        if (hasResumed && out.kept == keptBefore) {
            // The row found there cannot be read itself (its overflow pages): past it.
            ++out.lost;
            const int64_t skipped = resumed;
            hasResumed = false;
            last = skipped;
            if (skipped == std::numeric_limits<int64_t>::max()) break;
            resumeAt = skipped + 1;
            continue;
        }
        // The smallest point beyond the last row read from which a read gets
        // through: steps doubling, then halved back.
        const Wide base = last ? Wide{*last} : kLowest;
        Wide failing = base, step = 1, reading = 0;
        bool found = false;
        while (base + step <= kHighest) {
            const Wide at = base + step;
            if (probe<int64_t>(first, static_cast<int64_t>(at)).reads) {
                reading = at;
                found = true;
                break;
            }
            failing = at;
            step *= 2;
        }
        if (!found && probe<int64_t>(first, static_cast<int64_t>(kHighest)).reads) {
            reading = kHighest;
            found = true;
        }
        const int64_t counted = last ? std::max<int64_t>(*last, 0) : 0;
        if (!found) {
            out.lost += std::max<int64_t>(highestGiven - counted, 0);
            break;
        }
        while (reading - failing > 1) {
            const Wide mid = failing + (reading - failing) / 2;
            (probe<int64_t>(first, static_cast<int64_t>(mid)).reads ? reading : failing) = mid;
        }
        const Probe<int64_t> next = probe<int64_t>(first, static_cast<int64_t>(reading));
        if (!next.first) {
            out.lost += std::max<int64_t>(highestGiven - counted, 0);
            break;
        }
        out.lost += std::max<int64_t>(*next.first - counted - 1, 0);
        resumeAt = *next.first;
        resumed = *next.first;
        hasResumed = true;
        keptBefore = out.kept;
    }
    return out;
}

TableSalvage salvageKeyedRows(db::Database& from, db::Database& to, const std::string& table,
                              const std::string& keyColumn) {
    TableSalvage out{table};
    const std::vector<std::string> columns = readableColumns(from, to, table);
    if (columns.empty()) {
        out.damaged = true;
        return out;
    }
    const int n = static_cast<int>(columns.size());
    const std::string key = quoted(keyColumn), list = joined(columns);
    auto all = from.prepare("SELECT " + key + ", " + list + " FROM " + quoted(table) + " ORDER BY " + key);
    auto scan = from.prepare("SELECT " + key + ", " + list + " FROM " + quoted(table) + " WHERE " + key +
                             " >= ? ORDER BY " + key);
    auto first = from.prepare("SELECT " + key + " FROM " + quoted(table) + " WHERE " + key + " >= ? ORDER BY " + key +
                              " LIMIT 1");
    auto insert = to.prepare("INSERT OR IGNORE INTO " + quoted(table) + " (" + list + ") VALUES (" +
                             joined(columns, "?") + ")");
    // Backwards from a key that reads down to the last one read: in a keyed
    // table the key between two pages lives in the page above them, which a
    // read from below reaches only through the damaged page.
    auto back = from.prepare("SELECT " + key + ", " + list + " FROM " + quoted(table) + " WHERE " + key + " < ? AND " +
                             key + " > ? ORDER BY " + key + " DESC");
    const auto backfill = [&](const std::string& below, const std::optional<std::string>& above) {
        std::optional<std::string> ignored;
        back.bind({below, above ? *above : std::string()});
        copyRows(back, to, insert, n, ignored, out);
    };
    std::optional<std::string> last, resumed;
    int64_t keptBefore = -1;
    db::Statement* current = &all;
    for (;;) {
        if (resumed) scan.bind({*resumed});
        if (copyRows(*current, to, insert, n, last, out)) break;
        out.damaged = true;
        current = &scan;
        if (resumed && out.kept == keptBefore) last = *resumed;  // that row itself cannot be read: past it
        // The smallest text beyond the last key read from which a read gets
        // through, by halving the space between it and the highest text.
        const std::string after = last ? *last + std::string(1, '\0') : std::string();
        const size_t width = std::max<size_t>(64, after.size() + 1);
        const Bytes top(width, 0xff);
        Bytes failing = padded(after, width), reading = top;
        if (!probe<std::string>(first, textOf(reading)).reads) {
            backfill(textOf(top), last);  // nothing past the damage reads from below
            break;
        }
        if (probe<std::string>(first, textOf(failing)).reads) reading = failing;
        while (reading != failing && !adjacent(failing, reading)) {
            const Bytes mid = midpoint(failing, reading);
            (probe<std::string>(first, textOf(mid)).reads ? reading : failing) = mid;
        }
        const Probe<std::string> next = probe<std::string>(first, textOf(reading));
        if (!next.first || (last && *next.first <= *last)) {
            backfill(textOf(top), last);
            break;
        }
        backfill(*next.first, last);
        resumed = *next.first;
        keptBefore = out.kept;
    }
    return out;
}

void writeOver(db::Database& to, db::Database& from) {
    sqlite3_backup* b = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!b) throw db::DbError(sqlite3_errmsg(to.handle()), sqlite3_errcode(to.handle()));
    const int step = sqlite3_backup_step(b, -1);
    const int finish = sqlite3_backup_finish(b);
    if (step != SQLITE_DONE) throw db::DbError(std::string("writing the saved rows: ") + sqlite3_errstr(step), step);
    if (finish != SQLITE_OK)
        throw db::DbError(std::string("writing the saved rows: ") + sqlite3_errstr(finish), finish);
}

}  // namespace engine
