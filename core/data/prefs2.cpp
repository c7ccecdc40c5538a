/*
 * Maps booleans onto the current preference store's int calls, with an absent key read as false.
 */
#include "core/data/prefs2.h"

#include "engine/storage/prefs_store.h"

namespace ondrel {

void Prefs2::SetBool(const std::string& key, bool state) { engine::PrefsStore::current().setInt(key, state ? 1 : 0); }

bool Prefs2::GetBool(const std::string& key) { return engine::PrefsStore::current().getInt(key, 0) == 1; }

}  // namespace ondrel
