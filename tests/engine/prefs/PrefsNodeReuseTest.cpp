// Deleting every preference and writing keys back (a new era, a fresh start) happens in play: the
// store and the memory backend reuse the deleted keys' storage, and a reused key holds only what is
// written to it now.
#include "engine/prefs/Prefs.h"
#include "tests/engine/HeapAllocations.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

MemoryPrefsBackend& InstallMemory(PreferenceStore& store) {
    auto owned = std::make_unique<MemoryPrefsBackend>();
    MemoryPrefsBackend& ref = *owned;
    store.UseBackend(std::move(owned));
    return ref;
}

// Longer than any short-string buffer, so a fresh copy of it would allocate.
constexpr const char* LongKey = "WeaponUpgradeLevelOfTheSecondSquad";

void WriteRound(PreferenceStore& store) {
    store.DeleteAll();
    store.SetInt("LevelIndexKey", 4);
    store.SetFloat("currency", 120.5f);
    store.SetString(LongKey, "a value long enough to need its own storage");
    store.Save();
}

std::map<std::string, PrefValue> Listed(const PreferenceStore& store) {
    std::map<std::string, PrefValue> out;
    store.ForEach([&](const std::string& key, const PrefValue& value) { out.emplace(key, value); });
    return out;
}

} // namespace

TEST(PrefsNodeReuse, WritingDeletedKeysAgainAllocatesNothing) {
    test::TestWorld tw;
    PreferenceStore& store = Prefs::Store();
    MemoryPrefsBackend& backend = InstallMemory(store);
    WriteRound(store);
    WriteRound(store); // the first to delete keys makes room to keep them

    EXPECT_EQ(test::AllocationsIn([&] { WriteRound(store); }), 0u);
    EXPECT_EQ(store.KeyCount(), 3u);
    EXPECT_EQ(store.GetString(LongKey), "a value long enough to need its own storage");
    EXPECT_EQ(backend.Rows().size(), 3u);
    EXPECT_EQ(backend.Rows().at("currency"), PrefValue::Float(120.5f));
}

TEST(PrefsNodeReuse, AReusedKeyHoldsOnlyWhatIsWrittenToItNow) {
    test::TestWorld tw;
    PreferenceStore& store = Prefs::Store();
    MemoryPrefsBackend& backend = InstallMemory(store);
    store.SetString("name", "squad");
    store.SetFloat("volume", 0.25f);
    store.SetInt("level", 7);
    store.Save();

    // Each new key takes one of the deleted keys' storage.
    store.DeleteAll();
    store.SetInt("era", 0); // the zero value: a new key is written all the same
    store.SetInt("level", 2);
    store.DeleteKey("level");
    store.SetFloat("level", 1.5f);
    store.Save();

    EXPECT_EQ(Listed(store), (std::map<std::string, PrefValue>{{"era", PrefValue::Int(0)},
                                                               {"level", PrefValue::Float(1.5f)}}));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("era", "none"), "none");
    EXPECT_EQ(store.GetFloat("era", 9.0f), 0.0f);
    const std::map<std::string, PrefValue, std::less<>> rows{{"era", PrefValue::Int(0)},
                                                             {"level", PrefValue::Float(1.5f)}};
    EXPECT_EQ(backend.Rows(), rows);
}
