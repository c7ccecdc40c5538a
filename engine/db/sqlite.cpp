/*
 * Wraps SQLite handles in owning C++ objects and turns failed calls into DbError. A Statement is
 * prepared on a Database, bound, stepped, and its current row copied into a Record, which lives on
 * without either. Most failures pass through throwError, which also tells the damage handler about
 * a corrupt file. Transaction drives BEGIN, SAVEPOINT and their endings through Database::exec,
 * and undoes its work unless commit() succeeded.
 */
#include "engine/db/sqlite.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine::db {
namespace {

std::string message(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

// Reads the leading number and ignores the rest: "12abc" gives 12, "abc" gives 0.
int64_t textToInt(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }
double textToDouble(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string realToText(double d) {
    // SQLite's own text form of a real (shortest round-trip, "%!.15g").
    char* s = sqlite3_mprintf("%!.15g", d);
    // sqlite3_mprintf returns null when memory runs out; the text is then empty.
    std::string out = s ? s : "";
    sqlite3_free(s);
    return out;
}

// The handler is built on first use, so it can be set during static initialization of another
// source file.
DamageHandler& damageHandler() {
    static DamageHandler handler;
    return handler;
}

// The error of a failed call on connection `db`; a file found damaged is
// reported to the damage handler first.
[[noreturn]] void throwError(sqlite3* db, const std::string& what, int rc) {
    DbError e(what, rc);
    // An in-memory database has no file name, so the handler is not called for one.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (e.corrupt() && file && *file && damageHandler()) damageHandler()(file);
    throw e;
}

}  // namespace

void setDamageHandler(DamageHandler handler) { damageHandler() = std::move(handler); }

// code() keeps the low byte, so extended codes match too: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool DbError::busy() const { return code() == SQLITE_BUSY || code() == SQLITE_LOCKED; }
bool DbError::corrupt() const { return code() == SQLITE_CORRUPT || code() == SQLITE_NOTADB; }
bool DbError::cannotWrite() const {
    return code() == SQLITE_FULL || code() == SQLITE_READONLY || code() == SQLITE_IOERR || code() == SQLITE_CANTOPEN;
}
bool DbError::notADatabase() const { return code() == SQLITE_NOTADB; }

// ---- Record

Record::Record(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Value> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

bool Record::has(std::string_view column) const {
    for (const auto& c : *columns_)
        if (c == column) return true;
    return false;
}

// With duplicate column names the first one wins. The reference points into this record and ends
// with it.
const Value& Record::get(std::string_view column) const {
    for (size_t i = 0; i < columns_->size(); ++i)
        if ((*columns_)[i] == column) return values_[i];
    throw DbError("no such column in row: " + std::string(column));
}

bool Record::isNull(std::string_view column) const { return std::holds_alternative<std::nullptr_t>(get(column)); }

// A real is cut toward zero (2.9 gives 2). NULL gives 0, so a caller that must tell the two apart
// asks isNull first.
int64_t Record::getInt64(std::string_view column) const {
    const Value& v = get(column);
    if (auto i = std::get_if<int64_t>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    if (auto s = std::get_if<std::string>(&v)) return textToInt(*s);
    return 0;
}

int Record::getInt(std::string_view column) const { return static_cast<int>(getInt64(column)); }

double Record::getDouble(std::string_view column) const {
    const Value& v = get(column);
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto s = std::get_if<std::string>(&v)) return textToDouble(*s);
    return 0.0;
}

std::string Record::getString(std::string_view column) const {
    const Value& v = get(column);
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return realToText(*d);
    return {};
}

// ---- Statement

Statement::Statement(Database& db, std::string_view sql) : db_(db.handle()) {
    // The length is passed along because a string_view need not end in a zero byte.
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) throwError(db_, message(db_, rc) + " in: " + std::string(sql), rc);
    // Blank or comment-only SQL compiles without an error but yields no statement.
    if (!stmt_) throw DbError("empty statement");
    // The names are shared by pointer, so the rows of a large result don't each copy them.
    auto names = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i) names->emplace_back(sqlite3_column_name(stmt_, i));
    columns_ = std::move(names);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)), stmt_(std::exchange(o.stmt_, nullptr)), columns_(std::move(o.columns_)) {}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(o.db_, nullptr);
        stmt_ = std::exchange(o.stmt_, nullptr);
        columns_ = std::move(o.columns_);
    }
    return *this;
}

void Statement::fail(int rc) const {
    std::string sql = stmt_ ? sqlite3_sql(stmt_) : "";
    throwError(db_, message(db_, rc) + " in: " + sql, rc);
}

// The result of sqlite3_reset is ignored: it repeats the error of the last step, which step() has
// already thrown.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// The reset comes first because SQLite refuses to bind on a statement that is still running.
Statement& Statement::bind(const Params& params) {
    reset();
    // SQLite would treat an unbound parameter as NULL without complaint, so a wrong count is
    // stopped here.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt_))
        throw DbError("expected " + std::to_string(sqlite3_bind_parameter_count(stmt_)) + " parameters, got " +
                      std::to_string(params.size()) + " in: " + sqlite3_sql(stmt_));
    // SQLite numbers parameters from 1, so params[0] goes to 1. Text is bound as SQLITE_TRANSIENT,
    // which makes SQLite copy it; the caller's params may be gone before the first step.
    for (int i = 0; i < static_cast<int>(params.size()); ++i) {
        const Value& v = params[i];
        int rc = SQLITE_OK;
        if (auto n = std::get_if<int64_t>(&v))
            rc = sqlite3_bind_int64(stmt_, i + 1, *n);
        else if (auto d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(stmt_, i + 1, *d);
        else if (auto s = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text(stmt_, i + 1, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(stmt_, i + 1);
        if (rc != SQLITE_OK) fail(rc);
    }
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Ends the failed run, so the statement can be used again; rc still holds the original error.
    sqlite3_reset(stmt_);
    fail(rc);
}

void Statement::run() {
    while (step()) {
    }
}

int Statement::columnCount() const { return static_cast<int>(columns_->size()); }

int Statement::columnIndex(std::string_view name) const {
    for (int i = 0; i < columnCount(); ++i)
        if ((*columns_)[i] == name) return i;
    return -1;
}

Value Statement::column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER:
            return int64_t{sqlite3_column_int64(stmt_, i)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, i);
        case SQLITE_NULL:
            return nullptr;
        default: {
            // The text is fetched before its size, since the conversion to text can change the
            // byte count. Blobs come this way too, and the explicit size keeps their zero bytes.
            auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, i)));
        }
    }
}

int64_t Statement::columnInt64(int i) const { return sqlite3_column_int64(stmt_, i); }

Record Statement::record() const {
    std::vector<Value> values;
    values.reserve(columns_->size());
    for (int i = 0; i < columnCount(); ++i) values.push_back(column(i));
    return Record(columns_, std::move(values));
}

// ---- Database

namespace {

// A path as a file: URI, with the characters a URI gives a meaning escaped.
std::string fileUri(const std::string& path, const char* query) {
    std::string out = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "?" + query;
}

}  // namespace

Database::Database(const std::string& path, OpenMode mode) : path_(path) {
    int flags = mode == OpenMode::ReadWriteCreate ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                : mode == OpenMode::ReadWrite     ? SQLITE_OPEN_READWRITE
                                                  : SQLITE_OPEN_READONLY;
    const std::string name = mode == OpenMode::Immutable ? fileUri(path, "immutable=1") : path;
    if (mode == OpenMode::Immutable) flags |= SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when the open fails. Its message is copied
        // before close() frees it, and close() is called here because the destructor does not run
        // for a constructor that throws.
        std::string msg = message(db_, rc);
        close();
        throw DbError(msg + ": " + path, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A second connection on the same file waits briefly instead of failing.
    sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() { close(); }

Database::Database(Database&& o) noexcept : db_(std::exchange(o.db_, nullptr)), path_(std::move(o.path_)) {}

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        close();
        db_ = std::exchange(o.db_, nullptr);
        path_ = std::move(o.path_);
    }
    return *this;
}

void Database::close() noexcept {
    // sqlite3_close_v2 puts off the real close until the last statement is finalized, so a
    // Statement may outlive its Database.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Database::exec(std::string_view sql) {
    // sqlite3_exec needs text that ends in a zero byte, which a string_view does not promise.
    std::string text(sql);
    char* err = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : message(db_, rc);
        sqlite3_free(err);
        throwError(db_, msg + " in: " + text, rc);
    }
}

std::vector<Record> Database::query(std::string_view sql, const Params& params) {
    Statement st(*this, sql);
    st.bind(params);
    std::vector<Record> rows;
    while (st.step()) rows.push_back(st.record());
    return rows;
}

// The count is that of the latest INSERT, UPDATE or DELETE on the connection; other statements,
// such as CREATE TABLE, leave the earlier number in place.
int Database::execute(std::string_view sql, const Params& params) {
    Statement st(*this, sql);
    st.bind(params).run();
    return changes();
}

// The id belongs to the connection's last successful insert, so an INSERT OR IGNORE that adds
// nothing returns an older one.
int64_t Database::insert(std::string_view sql, const Params& params) {
    execute(sql, params);
    return lastInsertId();
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Database::changes() const { return sqlite3_changes(db_); }
bool Database::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }
bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

// ---- Transaction

Transaction::Transaction(Database& db, Begin begin) : db_(db) {
    // BEGIN fails inside an open transaction, so a nested Immediate becomes a savepoint like the
    // rest. An outermost savepoint acts as a deferred BEGIN, and its RELEASE commits.
    if (begin == Begin::Immediate && !db_.inTransaction()) {
        db_.exec("BEGIN IMMEDIATE");
        return;
    }
    // Each savepoint gets a name of its own (tx1, tx2), so a nested one cannot be mistaken for its
    // outer one. The counter is shared by all connections, hence atomic.
    static std::atomic<unsigned> counter{0};
    name_ = "tx" + std::to_string(++counter);
    db_.exec("SAVEPOINT " + name_);
}

Transaction::~Transaction() {
    if (done_) return;
    try {
        if (name_.empty()) {
            db_.exec("ROLLBACK");
            return;
        }
        // ROLLBACK TO undoes the changes but leaves the savepoint open; without the RELEASE an
        // outermost transaction would never end.
        db_.exec("ROLLBACK TO " + name_);
        db_.exec("RELEASE " + name_);
    } catch (const DbError&) {
        // The connection already rolled back (for example after an I/O error).
    }
}

void Transaction::commit() {
    db_.exec(name_.empty() ? "COMMIT" : "RELEASE " + name_);
    // Set only after exec returns: if COMMIT throws, for instance on a busy database, the
    // destructor still rolls back.
    done_ = true;
}

}  // namespace engine::db
