#pragma once
// PreferenceStore: the key/value store for progress that outlives the app run (integers, floats and
// strings under string keys). Every value lives in memory; changes reach the backend once per frame,
// in one transaction, after the end of the frame (and when the store closes), never while the game
// reads or writes them.
//
// Types: a key holds one type; setting it with another type replaces it. Reading across types:
//   GetFloat of an int key gives the int as a float; GetInt of a float key truncates toward zero
//   (clamped to the int range); GetString of a number key, and GetInt/GetFloat of a string key,
//   give the default.
//
// A new store keeps its values in memory only (tests and headless runs); the app opens the file in
// its data folder with OpenDirectory. A file that can't be used never stops the game: a warning names
// it and the store runs from memory, starting empty.
#include "engine/core/World.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/prefs/RecycledNodes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore final : public WorldService {
public:
    /// The file's name inside the data folder.
    static constexpr std::string_view FileName = "prefs.sqlite";
    /// The folder of the game inside the user's data folder.
    static constexpr std::string_view AppFolder = "runner-shooter";

    /// Made by world.Service<PreferenceStore>(); starts empty, in memory.
    explicit PreferenceStore(World& world);
    /// Saves what is pending and closes the backend.
    ~PreferenceStore() override;

    /// $XDG_DATA_HOME/runner-shooter, else ~/.local/share/runner-shooter, else ./runner-shooter.
    [[nodiscard]] static std::string DefaultDataDirectory();

    /// Switches to the file FileName in `directory` (made if missing) and reads its values, which
    /// replace the current ones (pending changes are saved to the previous backend first). False when
    /// the file can't be used: a warning names it, and the store runs from memory, empty.
    bool OpenDirectory(const std::string& directory);
    /// Same as OpenDirectory, with the file's full path.
    bool OpenFile(const std::string& path);
    /// Switches to a backend of the caller's (tests): its values replace the current ones.
    void UseBackend(std::unique_ptr<PrefsBackend> backend);
    /// Switches to a fresh MemoryPrefsBackend, empty.
    void UseMemory();
    /// The file the values are saved to; empty while they live in memory only.
    [[nodiscard]] const std::string& Location() const { return backend->Location(); }
    [[nodiscard]] PrefsBackend& Backend() const { return *backend; }

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    /// Infinities are kept; NaN is refused with a warning and the key keeps what it held (a NaN could
    /// not be read back from the file).
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The key's value and type, or null. Valid until the key is next set or deleted.
    [[nodiscard]] const PrefValue* Find(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the pending changes now, in one transaction. The frame calls it after its end; the game
    /// needs it only before something that may end the process. Does nothing when nothing changed.
    void Save();
    [[nodiscard]] bool HasUnsavedChanges() const {
        return deleteAll || !deletedKeys.empty() || dirtyCount > 0;
    }
    /// Transactions written so far (successful saves with something to save).
    [[nodiscard]] int64_t SaveCount() const { return saveCount; }

    /// Calls fn for every key, in key order (the state dump lists them all).
    void ForEach(const std::function<void(const std::string& key, const PrefValue& value)>& fn) const;
    [[nodiscard]] size_t KeyCount() const { return entries.size(); }

private:
    struct Entry {
        PrefValue value;
        bool dirty = false;
    };

    Entry& Slot(std::string_view key, PrefType type);
    void MarkDirty(Entry& entry);
    void ReplaceBackend(std::unique_ptr<PrefsBackend> next);

    World& world;
    World::HookId flushHook = 0;
    std::unique_ptr<PrefsBackend> backend;
    std::map<std::string, Entry, std::less<>> entries;
    // Nodes of deleted keys, reused by the next new keys.
    RecycledNodes<std::map<std::string, Entry, std::less<>>> spare;
    // Pending changes besides the dirty entries.
    bool deleteAll = false;
    std::vector<std::string> deletedKeys;
    size_t dirtyCount = 0;
    PrefsChanges batch; // reused by every save
    int64_t saveCount = 0;
};

} // namespace engine
