#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {

std::vector<std::pair<std::string, PrefValue>> MemoryPrefsBackend::LoadAll() {
    return {rows.begin(), rows.end()};
}

bool MemoryPrefsBackend::Write(const PrefsChanges& changes) {
    if (changes.deleteAll) rows.clear();
    for (const std::string& key : changes.deletedKeys) {
        if (auto it = rows.find(key); it != rows.end()) rows.erase(it);
    }
    for (const auto& [key, value] : changes.written) {
        if (auto it = rows.find(key); it != rows.end())
            it->second = *value;
        else
            rows.emplace(std::string(key), *value);
    }
    ++commits;
    return true;
}

} // namespace engine
