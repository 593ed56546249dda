/*
 * Applies each batch of changes to an ordered map, handing the nodes of deleted rows to new keys.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {

std::vector<std::pair<std::string, PrefValue>> MemoryPrefsBackend::LoadAll() {
    return {rows.begin(), rows.end()};
}

bool MemoryPrefsBackend::Write(const PrefsChanges& changes) {
    // Deletions come before writes, so a key deleted and set again within one batch ends up
    // stored.
    if (changes.deleteAll) spare.KeepAll(rows);
    for (const std::string& key : changes.deletedKeys) {
        if (auto it = rows.find(key); it != rows.end()) spare.Keep(rows.extract(it));
    }
    for (const auto& [key, value] : changes.written) {
        if (auto it = rows.find(key); it != rows.end()) {
            // An existing row is overwritten in place and needs no spare node.
            it->second = *value;
        } else if (auto node = spare.Take(key)) {
            node.mapped() = *value;
            rows.insert(std::move(node));
        } else {
            rows.emplace(std::string(key), *value);
        }
    }
    ++commits;
    return true;
}

} // namespace engine
