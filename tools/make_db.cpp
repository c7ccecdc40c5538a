// make_db schema.sql out.db: builds a fresh database from a schema. It is
// written to a temporary file beside out.db and renamed into place, so a
// failed run leaves no half-built database.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool readText(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Runs the schema on a new database file; an error message on failure.
std::string build(const fs::path& file, const std::string& schema) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string error;
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    } else {
        char* msg = nullptr;
        if (sqlite3_exec(db, schema.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) error = msg ? msg : "schema failed";
        sqlite3_free(msg);
    }
    if (sqlite3_close(db) != SQLITE_OK && error.empty()) error = "close failed";
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_db schema.sql out.db\n";
        return 2;
    }
    const fs::path schemaFile = argv[1], out = argv[2];
    std::string schema;
    if (!readText(schemaFile, schema)) {
        std::cerr << "make_db: cannot read " << schemaFile << "\n";
        return 1;
    }
    fs::path tmp = out;
    tmp += ".tmp";
    std::error_code ec;
    fs::remove(tmp, ec);
    std::string error = build(tmp, schema);
    if (error.empty()) {
        fs::rename(tmp, out, ec);
        if (ec) error = "cannot rename into place: " + ec.message();
    }
    if (!error.empty()) {
        fs::remove(tmp, ec);
        std::cerr << "make_db: " << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}
