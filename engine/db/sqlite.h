#pragma once
// Thin SQLite layer: connections, statements with `?` parameters bound in
// order, rows read by column name, transactions. Errors throw DbError with
// SQLite's message. Table and column names are constants of the callers;
// every value is bound, never spliced into the SQL text.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::db {

using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
using Params = std::vector<Value>;

class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
    // SQLite's primary result code; 0 for errors of this layer.
    int code() const { return code_ & 0xff; }
    // Another connection holds the lock (after the busy timeout).
    bool busy() const;
    // The file is not a database or its pages are damaged.
    bool corrupt() const;
    // The disk, the folder or the file cannot take a write (full, read-only,
    // or the side files cannot be made).
    bool cannotWrite() const;
    // The file is not a database at all.
    bool notADatabase() const;

private:
    int code_;
};

// Called with a file's path (as SQLite names it: absolute, links resolved)
// whenever a statement on a connection to that file finds it damaged; an
// empty handler removes it. The stores use it to read such a file whole at
// its next open.
using DamageHandler = std::function<void(const std::string& file)>;
void setDamageHandler(DamageHandler handler);

// Converts a C++ argument to a bound value (ints, floats, text, nullptr).
template <class T>
Value toValue(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::nullptr_t>)
        return nullptr;
    else if constexpr (std::is_same_v<D, bool>)
        return int64_t{v ? 1 : 0};
    else if constexpr (std::is_integral_v<D>)
        return static_cast<int64_t>(v);
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<double>(v);
    else if constexpr (std::is_same_v<D, Value>)
        return std::forward<T>(v);
    else
        return std::string(std::forward<T>(v));
}

// One result row, read by column name. Reading a column the row lacks throws;
// values convert between int, real and text the way SQLite would.
class Record {
public:
    Record(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Value> values);

    bool has(std::string_view column) const;
    bool isNull(std::string_view column) const;
    const Value& get(std::string_view column) const;
    int64_t getInt64(std::string_view column) const;
    int getInt(std::string_view column) const;
    double getDouble(std::string_view column) const;
    std::string getString(std::string_view column) const;

    const std::vector<std::string>& columns() const { return *columns_; }

private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<Value> values_;
};

class Database;

// A prepared statement: bind, step, read the current row, reset to reuse.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Resets the statement and binds the parameters in the order of the `?` marks.
    Statement& bind(const Params& params);
    // Ends the current run (releasing its read lock) and clears the bindings.
    void reset();
    // Advances to the next row; false when done.
    bool step();
    // Runs to completion (for statements without rows).
    void run();

    int columnCount() const;
    // Index of a column by name, or -1.
    int columnIndex(std::string_view name) const;
    Value column(int index) const;
    int64_t columnInt64(int index) const;
    Record record() const;

private:
    [[noreturn]] void fail(int rc) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::shared_ptr<const std::vector<std::string>> columns_;
};

// ReadWrite: an existing file only. Immutable: read-only, for a file nothing
// can change while it is open (on a full disk or a read-only folder, where
// SQLite cannot make the shared index a write-ahead log needs); a log beside
// it is not read.
enum class OpenMode { ReadWriteCreate, ReadWrite, ReadOnly, Immutable };

class Database {
public:
    // A file path, or ":memory:".
    explicit Database(const std::string& path, OpenMode mode = OpenMode::ReadWriteCreate);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one or more statements without parameters.
    void exec(std::string_view sql);
    // All rows of a statement.
    std::vector<Record> query(std::string_view sql, const Params& params = {});
    template <class A0, class... A>
    requires(!std::is_same_v<std::decay_t<A0>, Params>) std::vector<Record> query(std::string_view sql, A0&& a0,
                                                                                  A&&... rest) {
        return query(sql, Params{toValue(std::forward<A0>(a0)), toValue(std::forward<A>(rest))...});
    }
    // Runs a statement without rows; returns the number of rows changed.
    int execute(std::string_view sql, const Params& params = {});
    // Runs an insert; returns the new row's id.
    int64_t insert(std::string_view sql, const Params& params = {});
    Statement prepare(std::string_view sql) { return Statement(*this, sql); }

    int64_t lastInsertId() const;
    int changes() const;
    bool readOnly() const;
    bool inTransaction() const;
    const std::string& path() const { return path_; }
    sqlite3* handle() const { return db_; }

private:
    void close() noexcept;

    sqlite3* db_ = nullptr;
    std::string path_;
};

// Runs its scope as one transaction: commit() makes it durable; leaving the
// scope without commit() rolls it back. Nests (as savepoints). An immediate
// outermost transaction takes the write lock at once, so a read-then-write
// inside it cannot interleave with another connection's writes.
class Transaction {
public:
    enum class Begin { Deferred, Immediate };
    explicit Transaction(Database& db, Begin begin = Begin::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    std::string name_;  // empty: a BEGIN IMMEDIATE transaction
    bool done_ = false;
};

}  // namespace engine::db
