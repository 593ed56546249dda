#pragma once
// PrefsChanges: what a PreferenceStore hands its backend at one flush.
#include "engine/prefs/PrefValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One flush worth of changes, applied in this order: deleteAll, deletedKeys, written.
struct PrefsChanges {
    bool deleteAll = false;
    std::vector<std::string> deletedKeys;
    /// Keys and values point into the store; valid only during PrefsBackend::Write.
    std::vector<std::pair<std::string_view, const PrefValue*>> written;

    [[nodiscard]] bool Empty() const { return !deleteAll && deletedKeys.empty() && written.empty(); }
    void Clear() {
        deleteAll = false;
        deletedKeys.clear();
        written.clear();
    }
};

} // namespace engine
