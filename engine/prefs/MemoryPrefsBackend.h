#pragma once
// MemoryPrefsBackend: keeps the "stored" values in memory, for tests and headless runs that must not
// touch the user's files. Lives as long as its store; nothing survives the process.
#include "engine/prefs/PrefsBackend.h"
#include "engine/prefs/RecycledNodes.h"

#include <map>

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    std::vector<std::pair<std::string, PrefValue>> LoadAll() override;
    bool Write(const PrefsChanges& changes) override;
    [[nodiscard]] const std::string& Location() const override { return location; }

    /// What has been written so far, by key.
    [[nodiscard]] const std::map<std::string, PrefValue, std::less<>>& Rows() const { return rows; }
    /// Transactions written so far.
    [[nodiscard]] int CommitCount() const { return commits; }

private:
    std::map<std::string, PrefValue, std::less<>> rows;
    // Rows deleted, reused by the next new keys: a store run from memory writes without allocating
    // once its keys have been seen.
    RecycledNodes<std::map<std::string, PrefValue, std::less<>>> spare;
    std::string location;
    int commits = 0;
};

} // namespace engine
