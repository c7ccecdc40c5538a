#include "engine/storage/store_salvage.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* kNumbered =
    "CREATE TABLE filas (ID INTEGER PRIMARY KEY AUTOINCREMENT, Texto TEXT, Dato BLOB, Puntaje INTEGER)";
constexpr const char* kKeyed = "CREATE TABLE claves (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// A closed store of `rows` numbered rows (row 7 with a value that spills
// onto overflow pages) and as many keyed rows.
void makeStore(const fs::path& file, int rows) {
    db::Database db(file.string());
    db.exec(std::string(kNumbered) + "; " + kKeyed);
    db::Transaction tx(db);
    auto numbered = db.prepare("INSERT INTO filas (Texto, Dato, Puntaje) VALUES (?, ?, ?)");
    auto keyed = db.prepare("INSERT INTO claves VALUES (?, ?)");
    for (int i = 1; i <= rows; ++i) {
        numbered
            .bind({"fila número " + std::to_string(i) + std::string(60, 'x'),
                   i == 7 ? std::string(20000, 'y') : std::string(), int64_t{i % 1001}})
            .run();
        keyed.bind({"clave/" + std::to_string(i), "valor " + std::to_string(i)}).run();
    }
    tx.commit();
}

std::set<int64_t> idsOf(db::Database& db) {
    std::set<int64_t> ids;
    for (const auto& r : db.query("SELECT ID FROM filas")) ids.insert(r.getInt64("ID"));
    return ids;
}

// Whatever page of a table the damage hits (a leaf, an inner page, the
// overflow of one row, the root), every row on a sound page is saved, and
// the rows of a numbered table that are not are counted.
TEST(StoreSalvage, EveryRowOnASoundPageIsSavedWhateverPageIsDamaged) {
    constexpr int kRows = 30000;
    struct Case {
        const char* name;
        std::function<PageOf(const fs::path&)> page;  // the page damaged, with its cells
        std::function<bool(int64_t lost, const PageOf&)> lostIs;
    };
    const auto middle = [](const std::vector<PageOf>& p) { return p[p.size() / 2]; };
    const auto itsCells = [](int64_t lost, const PageOf& hit) { return lost == hit.cells; };
    const Case cases[] = {
        {"a leaf in the middle", [&](const fs::path& f) { return middle(pagesOf(f, "filas", "leaf")); }, itsCells},
        {"the last leaf", [](const fs::path& f) { return pagesOf(f, "filas", "leaf").back(); }, itsCells},
        // An inner page below the root: the rows of every leaf under it.
        {"an inner page", [](const fs::path& f) { return pagesOf(f, "filas", "internal").back(); },
         [](int64_t lost, const PageOf& hit) { return lost > hit.cells && lost < kRows; }},
        {"the overflow of one row", [](const fs::path& f) { return pagesOf(f, "filas", "overflow").front(); },
         [](int64_t lost, const PageOf&) { return lost == 1; }},
        {"the root", [](const fs::path& f) { return pagesOf(f, "filas", "internal").front(); },
         [](int64_t lost, const PageOf&) { return lost == kRows; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("salvage");
        const fs::path file = dir.path() / "store.db";
        makeStore(file, kRows);
        const PageOf hit = c.page(file);
        damagePage(file, hit.page);

        db::Database from(file.string(), db::OpenMode::ReadOnly), to(":memory:");
        to.exec(kNumbered);
        const TableSalvage s = salvageNumberedRows(from, to, "filas", kRows);
        EXPECT_TRUE(s.damaged);
        const std::set<int64_t> ids = idsOf(to);
        EXPECT_EQ(s.kept, static_cast<int64_t>(ids.size()));
        EXPECT_EQ(s.kept + s.lost, kRows) << "every row is saved or counted lost";
        EXPECT_TRUE(c.lostIs(s.lost, hit)) << s.lost << " lost, " << hit.cells << " cells on page " << hit.page;
        // The rows saved are whole, under their own IDs.
        for (const auto& r : to.query("SELECT ID, Texto FROM filas WHERE ID % 997 = 0"))
            EXPECT_EQ(r.getString("Texto"), "fila número " + std::to_string(r.getInt64("ID")) + std::string(60, 'x'));
    }
}

TEST(StoreSalvage, AKeyedTableKeepsEveryKeyOffTheDamagedPage) {
    TempFolder dir("salvage-keys");
    const fs::path file = dir.path() / "store.db";
    makeStore(file, 3000);
    const auto leaves = pagesOf(file, "claves", "leaf");
    ASSERT_GT(leaves.size(), 4u);
    damagePage(file, leaves[leaves.size() / 3].page);
    damagePage(file, leaves[2 * leaves.size() / 3].page);

    db::Database from(file.string(), db::OpenMode::ReadOnly), to(":memory:");
    to.exec(kKeyed);
    const TableSalvage s = salvageKeyedRows(from, to, "claves", "key");
    EXPECT_TRUE(s.damaged);
    EXPECT_EQ(s.kept, 3000 - leaves[leaves.size() / 3].cells - leaves[2 * leaves.size() / 3].cells);
    EXPECT_EQ(to.query("SELECT value FROM claves WHERE key = 'clave/1'").front().getString("value"), "valor 1");
}

// The saved rows written over the damaged store in one transaction: a
// connection open on it all along reads them, with their IDs.
TEST(StoreSalvage, WrittenOverInPlaceEveryConnectionSeesTheSavedRows) {
    TempFolder dir("salvage-over");
    const fs::path file = dir.path() / "store.db";
    makeStore(file, 5000);
    {
        db::Database wal(file.string());
        wal.exec("PRAGMA journal_mode=WAL");
    }
    damagePage(file, pagesOf(file, "filas", "leaf")[3].page);
    db::Database open(file.string());
    EXPECT_THROW(open.query("SELECT count(*) FROM filas"), db::DbError);

    db::Database from(file.string(), db::OpenMode::ReadOnly), saved(":memory:");
    saved.exec(std::string(kNumbered) + "; " + kKeyed);
    const TableSalvage s = salvageNumberedRows(from, saved, "filas", 5000);
    salvageKeyedRows(from, saved, "claves", "key");
    db::Database store(file.string());
    writeOver(store, saved);
    EXPECT_EQ(open.query("SELECT count(*) AS n FROM filas").front().getInt64("n"), s.kept);
    EXPECT_EQ(open.query("PRAGMA quick_check").front().getString("quick_check"), "ok");
    EXPECT_EQ(idsOf(open), idsOf(saved));
}

}  // namespace
}  // namespace engine
