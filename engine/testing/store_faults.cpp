#include "engine/testing/store_faults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "engine/db/sqlite.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

uint64_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    throw std::runtime_error("no rchar in /proc/self/io");
}

}  // namespace

uint64_t bytesReadBy(const std::function<void()>& fn) {
    const uint64_t before = bytesReadSoFar();
    fn();
    return bytesReadSoFar() - before;
}

void damageMiddlePage(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char size[2] = {};
    f.seekg(16);
    f.read(reinterpret_cast<char*>(size), 2);
    const uint64_t pageSize = size[0] == 0 && size[1] == 1 ? 65536 : (size[0] << 8 | size[1]);
    const uint64_t pages = fs::file_size(file) / pageSize;
    if (!f || pages < 4) throw std::runtime_error("too small to damage a middle page: " + file.string());
    f.seekp(static_cast<std::streamoff>(pages / 2 * pageSize));
    const char garbage[12] = {'\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f',
                              '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f'};
    f.write(garbage, sizeof garbage);
    if (!f) throw std::runtime_error("could not damage " + file.string());
}

void leaveOpenAsAKilledRun(const fs::path& file, const std::string& sql) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 0;
        try {
            auto* db = new db::Database(file.string());  // never closed
            db->exec("PRAGMA journal_mode=WAL; " + sql);
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::path wal = file;
    wal += "-wal";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(wal))
        throw std::runtime_error("the killed run left no log beside " + file.string());
}

}  // namespace engine
