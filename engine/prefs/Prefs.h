#pragma once
// engine/prefs: the preference store (progress kept across app runs).
//
//   Prefs::SetInt("LevelIndexKey", 3);            // in memory now, in the file after this frame
//   int level = Prefs::GetInt("LevelIndexKey", 0);
//
// Prefs is the static face of the current world's PreferenceStore (World::Current()); the store's
// header documents types, saving and failure handling. The app opens the file once at start:
//   world.Service<PreferenceStore>().OpenDirectory(dataDir);
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PrefKeys.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/prefs/PrefsChanges.h"

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    Prefs() = delete;

    /// The current world's store, made on first use. A world must be current.
    [[nodiscard]] static PreferenceStore& Store();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    [[nodiscard]] static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    /// Writes pending changes now; the frame does it by itself after its end.
    static void Save() { Store().Save(); }
};

} // namespace engine
