/*
 * Exercises the database wrapper against real SQLite. The fixture opens an in-memory database and
 * creates table t before each test, so rows and ids start afresh. The tests write through insert,
 * execute or a Transaction, then read back through query or count(), and failures are expected to
 * surface as DbError. The last test stands outside the fixture because it needs a path on disk.
 */
#include "engine/db/sqlite.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::db {
namespace {

class SqliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER, r REAL, s TEXT)");
    }
    int count() { return db.query("SELECT count(*) AS c FROM t").front().getInt("c"); }
    Database db{":memory:"};
};

TEST_F(SqliteTest, BindsInOrderAndReadsByName) {
    int64_t id = db.insert("INSERT INTO t (s, n, r) VALUES (?, ?, ?)", {std::string("a'b; --"), int64_t{7}, 2.5});
    EXPECT_EQ(id, 1);
    EXPECT_EQ(db.lastInsertId(), 1);
    db.insert("INSERT INTO t (s, n, r) VALUES (?, ?, ?)", {nullptr, int64_t{-3}, 0.1});

    // -10 lies below both 7 and -3, so both rows match, and ORDER BY ID makes rows[0] the first
    // insert.
    auto rows = db.query("SELECT * FROM t WHERE n > ? ORDER BY ID", -10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].getString("s"), "a'b; --");  // bound, never spliced
    EXPECT_EQ(rows[0].getInt("n"), 7);
    EXPECT_DOUBLE_EQ(rows[0].getDouble("r"), 2.5);
    EXPECT_TRUE(rows[1].isNull("s"));
    EXPECT_EQ(rows[1].getString("s"), "");
    EXPECT_EQ(rows[1].getString("n"), "-3");  // an int read as text
    EXPECT_TRUE(rows[0].has("ID"));
    EXPECT_FALSE(rows[0].has("id2"));
    EXPECT_THROW(rows[0].getInt("missing"), DbError);
}

TEST_F(SqliteTest, ExecuteReturnsChanges) {
    // n takes 0, 1 and 2; the delete from 1 upwards hits two rows.
    for (int i = 0; i < 3; ++i) db.insert("INSERT INTO t (n) VALUES (?)", {int64_t{i}});
    EXPECT_EQ(db.execute("DELETE FROM t WHERE n >= ?", {int64_t{1}}), 2);
}

TEST_F(SqliteTest, ErrorsThrowWithSqliteMessage) {
    try {
        db.query("SELECT * FROM nowhere");
        // Reached only when query returns normally; without it, a query that did not throw would
        // pass the test unnoticed.
        FAIL() << "no exception";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: nowhere"), std::string::npos) << e.what();
    }
    EXPECT_THROW(db.query("SELECT * FROM t WHERE n = ?"), DbError);  // a parameter short
    EXPECT_THROW(db.exec("NOT SQL"), DbError);
}

TEST_F(SqliteTest, TransactionCommitsOrRollsBack) {
    {
        Transaction tx(db);
        db.insert("INSERT INTO t (n) VALUES (1)");
    }
    EXPECT_EQ(count(), 0);
    {
        Transaction outer(db);
        db.insert("INSERT INTO t (n) VALUES (1)");
        {
            // The inner transaction ends without commit, so only its row 2 is undone. The outer
            // one still commits row 1, which leaves a count of 1.
            Transaction inner(db);
            db.insert("INSERT INTO t (n) VALUES (2)");
        }
        outer.commit();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(SqliteTest, MovedConnectionStaysUsable) {
    Database other = std::move(db);
    // An in-memory database lives only as long as its connection, so this insert finds t only if
    // the move carried the connection itself.
    other.insert("INSERT INTO t (n) VALUES (5)");
    db = std::move(other);
    EXPECT_EQ(count(), 1);
}

TEST(SqliteOpen, ReadOnlyOfMissingFileFails) {
    auto missing = std::filesystem::temp_directory_path() / "ondrel-sqlite-missing.db";
    // Clears a leftover file, so that the open meets an absent path; the last check shows that a
    // read-only open did not create it.
    std::filesystem::remove(missing);
    EXPECT_THROW(Database(missing.string(), OpenMode::ReadOnly), DbError);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace engine::db
