/*
 * Answers preference reads from entries held in memory and carries changes to a backend in
 * batches. The setters go through Slot and MarkDirty, deletions are listed apart, and Save hands
 * both over together: after each frame, before the backend is replaced and on destruction.
 * dirtyCount, deletedKeys and deleteAll describe what is still unsaved, so code that changes
 * entries must keep them in step.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace engine {

// Starting on a memory backend lets reads and saves work before a file is opened.
PreferenceStore::PreferenceStore(World& w) : world(w), backend(std::make_unique<MemoryPrefsBackend>()) {
    // Late in the phase: whatever other end-of-frame work writes this frame goes into this flush.
    flushHook = world.AddFrameHook(FramePhase::AfterEndOfFrame, 1000, [this] { Save(); });
}

PreferenceStore::~PreferenceStore() {
    Save();
    // The hook captures this, so it must not outlive the store.
    world.RemoveFrameHook(flushHook);
}

std::string PreferenceStore::DefaultDataDirectory() {
    namespace fs = std::filesystem;
    // An empty variable counts as unset. Without XDG_DATA_HOME the base is .local/share under
    // HOME, and without either it is the working directory.
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = ".";
    return (base / AppFolder).string();
}

bool PreferenceStore::OpenDirectory(const std::string& directory) {
    return OpenFile((std::filesystem::path(directory) / FileName).string());
}

bool PreferenceStore::OpenFile(const std::string& path) {
    // A failed open doesn't keep the previous backend: the store goes on with empty memory, and
    // false tells the caller that nothing will reach the file.
    std::unique_ptr<SqlitePrefsBackend> file = SqlitePrefsBackend::Open(path);
    const bool opened = file != nullptr;
    if (opened)
        ReplaceBackend(std::move(file));
    else
        ReplaceBackend(std::make_unique<MemoryPrefsBackend>());
    return opened;
}

void PreferenceStore::UseBackend(std::unique_ptr<PrefsBackend> next) {
    ReplaceBackend(std::move(next));
}

void PreferenceStore::UseMemory() {
    ReplaceBackend(std::make_unique<MemoryPrefsBackend>());
}

void PreferenceStore::ReplaceBackend(std::unique_ptr<PrefsBackend> next) {
    // Pending changes belong to the old backend and must go there first, since all record of them
    // is reset below.
    Save();
    backend = std::move(next);
    entries.clear();
    deletedKeys.clear();
    deleteAll = false;
    dirtyCount = 0;
    // Loaded entries start out not dirty, so loading alone causes no save.
    for (auto& [key, value] : backend->LoadAll())
        entries.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

// ---------------------------------------------------------------- reads

const PrefValue* PreferenceStore::Find(std::string_view key) const {
    const auto it = entries.find(key);
    // The pointer leads into entries, so it must not be kept past a deletion or a change of
    // backend.
    return it == entries.end() ? nullptr : &it->second.value;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    switch (v->type) {
    case PrefType::Int:
        return v->intValue;
    case PrefType::Float: {
        // SetFloat refuses NaN, but a backend may still load one, and clamp would let it through
        // to the cast.
        if (std::isnan(v->floatValue)) return defaultValue;
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // Converting an out-of-range value to int is undefined, so it is clamped first, in double
        // because float can't hold the largest int exactly. 2.9 gives 2, -2.9 gives -2 and 1e10
        // gives 2147483647.
        return static_cast<int>(std::clamp(std::trunc(static_cast<double>(v->floatValue)), lo, hi));
    }
    case PrefType::String:
        return defaultValue;
    }
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    switch (v->type) {
    case PrefType::Int:
        return static_cast<float>(v->intValue);
    case PrefType::Float:
        return v->floatValue;
    case PrefType::String:
        return defaultValue;
    }
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = Find(key);
    // Numbers aren't turned into text: a key of another type reads as the default.
    if (!v || v->type != PrefType::String) return std::string(defaultValue);
    return v->stringValue;
}

// ---------------------------------------------------------------- writes

PreferenceStore::Entry& PreferenceStore::Slot(std::string_view key, PrefType type) {
    // Returns an entry that already has the wanted type, so the setters only compare and store. A
    // new or retyped entry is marked dirty here, which is why SetInt with 0 on a new key is saved
    // although it returns early.
    auto it = entries.find(key);
    if (it == entries.end()) {
        if (auto node = spare.Take(key)) {
            // A deleted key's node, its string storage kept.
            Entry& e = node.mapped();
            // The count was already lowered when the key was deleted. A leftover true would make
            // MarkDirty return early and leave the entry uncounted.
            e.dirty = false;
            e.value.intValue = 0;
            e.value.floatValue = 0.0f;
            e.value.stringValue.clear();
            it = entries.insert(std::move(node)).position;
        } else {
            it = entries.emplace(std::string(key), Entry{}).first;
        }
        it->second.value.type = type;
        MarkDirty(it->second); // a new key is a change even when it holds the zero value
    } else if (it->second.value.type != type) {
        // Resetting the whole value leaves nothing of the old type behind.
        it->second.value = PrefValue{};
        it->second.value.type = type;
        MarkDirty(it->second);
    }
    return it->second;
}

void PreferenceStore::MarkDirty(Entry& entry) {
    // An entry counts once, however often it is written between saves.
    if (entry.dirty) return;
    entry.dirty = true;
    ++dirtyCount;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Entry& e = Slot(key, PrefType::Int);
    // Writing the same value again is not a change: a component may set its key every frame.
    if (e.value.intValue == value) return;
    e.value.intValue = value;
    MarkDirty(e);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // NaN is never a saved state (SQLite would keep it as NULL, lost at the next start): it is the
    // mark of a broken computation, so the key keeps what it held and the log says so.
    if (std::isnan(value)) {
        Log::Warning("Preferences: SetFloat(\"" + std::string(key) +
                     "\", NaN) refused; the key keeps its value. A NaN can't be saved: check the "
                     "computation that produced it.");
        return;
    }
    // Comes after the NaN test because Slot may already create the key or change its type.
    Entry& e = Slot(key, PrefType::Float);
    if (e.value.floatValue == value) return;
    e.value.floatValue = value;
    MarkDirty(e);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Entry& e = Slot(key, PrefType::String);
    if (e.value.stringValue == value) return;
    e.value.stringValue.assign(value);
    MarkDirty(e);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = entries.find(key);
    if (it == entries.end()) return;
    // The entry leaves the map, so its unsaved change must leave the count too.
    if (it->second.dirty) --dirtyCount;
    // After a pending DeleteAll the row is gone from the backend anyway.
    if (!deleteAll) deletedKeys.emplace_back(it->first);
    spare.Keep(entries.extract(it));
}

void PreferenceStore::DeleteAll() {
    spare.KeepAll(entries);
    // The wipe covers earlier single deletions. Keys set afterwards are new, dirty entries and go
    // out in the same batch.
    deletedKeys.clear();
    dirtyCount = 0;
    deleteAll = true;
}

// ---------------------------------------------------------------- saving

void PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return;
    // The batch will point at the values inside entries, so those must stay put until Write
    // returns.
    batch.Clear();
    batch.deleteAll = deleteAll;
    batch.deletedKeys.swap(deletedKeys);
    for (const auto& [key, entry] : entries)
        if (entry.dirty) batch.written.emplace_back(key, &entry.value);
    if (!backend->Write(batch)) {
        // Nothing was written: keep every change for the next try.
        deletedKeys.swap(batch.deletedKeys);
        // The dirty flags, dirtyCount and deleteAll were not touched, so the next Save builds the
        // same changes again.
        batch.Clear();
        return;
    }
    for (auto& [key, entry] : entries)
        entry.dirty = false;
    dirtyCount = 0;
    deleteAll = false;
    batch.Clear();
    ++saveCount;
}

void PreferenceStore::ForEach(const std::function<void(const std::string&, const PrefValue&)>& fn) const {
    // The callback runs while the map is being walked, so it must not delete the key it is given.
    for (const auto& [key, entry] : entries)
        fn(key, entry.value);
}

} // namespace engine
