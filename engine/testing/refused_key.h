#pragma once
// Makes prefs.db refuse every write of one key, as a full disk or a kill
// would stop a save part-way: the store's write of that key fails, the
// writes before it went through unless they were one batch.
#include <string>

#include "engine/db/sqlite.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"

namespace engine::testing {

inline void refuseWritesOf(const std::string& key) {
    PrefsStore::current().hasKey(key);  // the file and its table exist
    db::Database other((Paths::current().data / "prefs.db").string());
    for (const char* when : {"INSERT", "UPDATE"}) {
        other.exec(std::string("DROP TRIGGER IF EXISTS refuse_") + when);
        other.exec(std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when + " ON prefs WHEN NEW.key = '" +
                   key + "' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    }
}

}  // namespace engine::testing
