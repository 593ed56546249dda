// The store in memory: types, deletes, and when changes reach the backend.
#include "engine/prefs/Prefs.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Hands the test a view of what the store commits, while the store owns it.
MemoryPrefsBackend& InstallMemory(PreferenceStore& store) {
    auto owned = std::make_unique<MemoryPrefsBackend>();
    // The reference has to be taken before the move, because `owned` is null afterwards. It is
    // good only as long as the store keeps this backend.
    MemoryPrefsBackend& ref = *owned;
    store.UseBackend(std::move(owned));
    return ref;
}

} // namespace

TEST(PreferenceStore, MissingKeysReadAsTheDefault) {
    test::TestWorld tw;
    EXPECT_EQ(Prefs::GetInt("VirtualLevelKey", 1), 1);
    EXPECT_EQ(Prefs::GetFloat("currency", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("name", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("VirtualLevelKey"));
    EXPECT_TRUE(Prefs::Store().Location().empty()) << "a test world must never touch a file";
}

TEST(PreferenceStore, ReadsAcrossTypes) {
    struct Case {
        const char* what;
        PrefValue stored;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Numbers convert to each other, but a string never reads as a number nor a number as a
    // string. The defaults used below (-1, -1.0f, "dflt") differ from every stored value, so a
    // fallback can't pass for a real read: the string "12" gives -1 as an int, not 12.
    const Case cases[] = {
        {"int", PrefValue::Int(7), 7, 7.0f, "dflt"},
        {"negative int", PrefValue::Int(-3), -3, -3.0f, "dflt"},
        {"float truncates toward zero", PrefValue::Float(2.9f), 2, 2.9f, "dflt"},
        {"negative float truncates toward zero", PrefValue::Float(-2.9f), -2, -2.9f, "dflt"},
        {"huge float clamps", PrefValue::Float(1e20f), 2147483647, 1e20f, "dflt"},
        {"string", PrefValue::String("12"), -1, -1.0f, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so "k" from the case before can't hide a write that
        // failed.
        test::TestWorld tw;
        PreferenceStore& store = Prefs::Store();
        // The setter is chosen by the case's type, because the type a key is stored with decides
        // how the reads below convert it.
        switch (c.stored.type) {
        case PrefType::Int:
            store.SetInt("k", c.stored.intValue);
            break;
        case PrefType::Float:
            store.SetFloat("k", c.stored.floatValue);
            break;
        case PrefType::String:
            store.SetString("k", c.stored.stringValue);
            break;
        }
        // 2.9 reads as 2 and -2.9 as -2, so this is no rounding down. 1e20 lies far outside int,
        // where a plain cast would be undefined, so it must come back as 2147483647.
        EXPECT_EQ(store.GetInt("k", -1), c.asInt);
        EXPECT_EQ(store.GetFloat("k", -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString("k", "dflt"), c.asString);
    }
}

TEST(PreferenceStore, SettingAnotherTypeReplacesTheKey) {
    test::TestWorld tw;
    Prefs::SetString("k", "text");
    Prefs::SetInt("k", 0); // the zero value still changes the type
    ASSERT_NE(Prefs::Store().Find("k"), nullptr);
    EXPECT_EQ(Prefs::Store().Find("k")->type, PrefType::Int);
    // The old text must not shine through: a string read of what is now an int key gives the
    // caller's default.
    EXPECT_EQ(Prefs::GetString("k", "gone"), "gone");
    EXPECT_EQ(Prefs::Store().KeyCount(), 1u);
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
    test::TestWorld tw;
    Prefs::SetInt("_YEAR", 2);
    Prefs::SetFloat("currency", 10.0f);
    Prefs::SetString("name", "x");
    Prefs::DeleteKey("currency");
    // Deleting a key that was never set has to pass quietly and leave the other keys alone.
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(Prefs::HasKey("currency"));
    EXPECT_EQ(Prefs::GetFloat("currency", 0.0f), 0.0f);
    EXPECT_TRUE(Prefs::HasKey("_YEAR"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("_YEAR"));
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_EQ(Prefs::Store().KeyCount(), 0u);
}

TEST(PreferenceStore, ListsEveryKeyInOrder) {
    test::TestWorld tw;
    Prefs::SetInt("b", 1);
    Prefs::SetString("a", "s");
    Prefs::SetFloat("c", 0.5f);
    std::string listed;
    // Appending the bare keys records order and number in one string. They were set as b, a, c, so
    // "abc" shows sorting by key, not by time of writing.
    Prefs::Store().ForEach([&](const std::string& key, const PrefValue&) { listed += key; });
    EXPECT_EQ(listed, "abc");
}

namespace {

// Writes from every place of the frame that game code can run in.
struct WritesEverywhere : Component {
    // Only Update advances this, and LateUpdate runs after it in the same frame, so both keys
    // carry the same number: 1 and 1.0 after the first step.
    int frame = 0;
    void Update() override { Prefs::SetInt("update", ++frame); }
    void LateUpdate() override { Prefs::SetFloat("late", static_cast<float>(frame)); }
};

} // namespace

TEST(PreferenceStore, OneCommitPerFrameHoldingEveryChangeOfTheFrame) {
    test::TestWorld tw;
    MemoryPrefsBackend& backend = InstallMemory(Prefs::Store());
    tw.Add<WritesEverywhere>("Writer");
    // This write comes in the last phase named here, so the frame's commit must happen after it.
    // Otherwise "end" would be absent from the rows after the first step.
    tw.GetWorld().AddFrameHook(FramePhase::EndOfFrame, 0, [] { Prefs::SetString("end", "of frame"); });

    tw.Step();
    EXPECT_EQ(backend.CommitCount(), 1);
    EXPECT_EQ(backend.Rows().at("update"), PrefValue::Int(1));
    EXPECT_EQ(backend.Rows().at("late"), PrefValue::Float(1.0f));
    EXPECT_EQ(backend.Rows().at("end"), PrefValue::String("of frame"));

    // "update" changes in each of these three frames, so the count goes from 1 to 4. "end" is set
    // to the same text again and adds nothing.
    tw.Step(3);
    EXPECT_EQ(backend.CommitCount(), 4);
    EXPECT_EQ(backend.Rows().at("update"), PrefValue::Int(4));
}

TEST(PreferenceStore, UnchangedValuesCommitNothing) {
    test::TestWorld tw;
    MemoryPrefsBackend& backend = InstallMemory(Prefs::Store());
    Prefs::SetInt("Sound", 1);
    tw.Step();
    ASSERT_EQ(backend.CommitCount(), 1);

    Prefs::SetInt("Sound", 1);
    tw.Step(5);
    EXPECT_EQ(backend.CommitCount(), 1);
    EXPECT_FALSE(Prefs::Store().HasUnsavedChanges());
}

TEST(PreferenceStore, ANaNSetEveryFrameChangesAndCommitsNothing) {
    test::TestWorld tw;
    MemoryPrefsBackend& backend = InstallMemory(Prefs::Store());
    Prefs::SetFloat("volume", 0.5f);
    tw.Step();
    ASSERT_EQ(backend.CommitCount(), 1);
    // NaN is unequal even to itself, so a store that took it would see a change, and commit, every
    // frame. Each of the three sets is refused with its own warning and 0.5 stays.
    for (int i = 0; i < 3; ++i) {
        Prefs::SetFloat("volume", std::nanf(""));
        tw.Step();
    }
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(backend.CommitCount(), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "\"volume\", NaN) refused"), 3);
}

TEST(PreferenceStore, DeletesAndRewritesOfOneFrameLandInOrder) {
    test::TestWorld tw;
    MemoryPrefsBackend& backend = InstallMemory(Prefs::Store());
    Prefs::SetInt("level", 3);
    Prefs::SetInt("chapter", 2);
    Prefs::SetInt("_YEAR", 1);
    tw.Step();

    // What passing an era does: wipe everything, rewrite a few keys at once.
    Prefs::DeleteAll();
    Prefs::SetInt("_YEAR", 2);
    Prefs::SetInt("level", 0);
    tw.Step();
    // "chapter" from the first frame must be gone while the two rewritten keys remain. That holds
    // only if the wipe reaches the backend ahead of the writes that followed it.
    EXPECT_EQ(backend.Rows().size(), 2u);
    EXPECT_EQ(backend.Rows().at("_YEAR"), PrefValue::Int(2));
    EXPECT_EQ(backend.Rows().at("level"), PrefValue::Int(0));

    Prefs::DeleteKey("level");
    Prefs::SetInt("level", 5); // deleted then set again in one frame: the value survives
    Prefs::SetInt("chapter", 9);
    Prefs::DeleteKey("chapter"); // set then deleted: gone
    tw.Step();
    EXPECT_EQ(backend.Rows().at("level"), PrefValue::Int(5));
    EXPECT_EQ(backend.Rows().count("chapter"), 0u);
}

namespace {

// Writes into a backend that outlives the store, and fails on demand.
struct ForwardingBackend final : PrefsBackend {
    // The store owns its backend, so rows that must be looked at after the world closes live in a
    // target outside it. The target is held by reference and must be declared before the world.
    explicit ForwardingBackend(MemoryPrefsBackend& target) : target(target) {}
    MemoryPrefsBackend& target;
    int failuresLeft = 0;
    std::vector<std::pair<std::string, PrefValue>> LoadAll() override { return target.LoadAll(); }
    bool Write(const PrefsChanges& changes) override {
        // A failing write returns before it touches the target, so no part of the batch lands. The
        // counter runs down by one per failure, and at 0 writes pass through.
        if (failuresLeft == 0) return target.Write(changes);
        --failuresLeft;
        return false;
    }
    const std::string& Location() const override { return target.Location(); }
};

} // namespace

TEST(PreferenceStore, AFailedSaveIsRetriedWithNothingLost) {
    test::TestWorld tw;
    MemoryPrefsBackend rows;
    auto owned = std::make_unique<ForwardingBackend>(rows);
    ForwardingBackend& backend = *owned;
    Prefs::Store().UseBackend(std::move(owned));
    Prefs::SetInt("gone", 1);
    tw.Step();

    // The next two steps fail, taking the counter from 2 to 0. The first batch holds the delete
    // and "first"; "second" joins while those are still pending.
    backend.failuresLeft = 2;
    Prefs::DeleteKey("gone");
    Prefs::SetInt("first", 1);
    tw.Step();
    Prefs::SetInt("second", 2);
    tw.Step();
    EXPECT_TRUE(Prefs::Store().HasUnsavedChanges());

    // Nothing new is set before this step, so what it writes is what the failed saves left over:
    // "gone" removed, "first" and "second" added, which makes two rows.
    tw.Step();
    EXPECT_FALSE(Prefs::Store().HasUnsavedChanges());
    EXPECT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows().count("gone"), 0u);
    EXPECT_EQ(rows.Rows().at("second"), PrefValue::Int(2));
}

TEST(PreferenceStore, ClosingTheWorldSavesWhatIsPending) {
    MemoryPrefsBackend rows;
    {
        test::TestWorld tw;
        Prefs::Store().UseBackend(std::make_unique<ForwardingBackend>(rows));
        Prefs::SetInt("HIGHSCORE", 42); // never stepped: only the shutdown save can write it
    }
    EXPECT_EQ(rows.CommitCount(), 1);
    EXPECT_EQ(rows.Rows().at("HIGHSCORE"), PrefValue::Int(42));
}

TEST(PreferenceStore, SwitchingBackendReadsTheNewOnesValues) {
    MemoryPrefsBackend rows;
    {
        test::TestWorld tw;
        Prefs::Store().UseBackend(std::make_unique<ForwardingBackend>(rows));
        // Closing this world saves "kept" into `rows`, which is where the second world finds it.
        Prefs::SetString("kept", "yes");
    }
    test::TestWorld tw;
    Prefs::SetInt("memory-only", 1);
    // Switching loads the new backend's rows in place of the store's present keys; they are not
    // merged, so "memory-only" disappears.
    Prefs::Store().UseBackend(std::make_unique<ForwardingBackend>(rows));
    EXPECT_EQ(Prefs::GetString("kept"), "yes");
    EXPECT_FALSE(Prefs::HasKey("memory-only"));
}

TEST(PreferenceStore, DefaultDataDirectoryFollowsXdgThenHome) {
    struct Saved {
        std::string name;
        std::string value;
        // Tells an unset variable from an empty one, so that the end of the test can unset it
        // again instead of leaving it empty.
        bool had;
    };
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        // The value is copied into a string because the setenv calls below may invalidate the
        // pointer getenv returned.
        saved.push_back({name, v ? v : "", v != nullptr});
    }
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(PreferenceStore::DefaultDataDirectory(), "/data/runner-shooter");
    // An empty XDG_DATA_HOME counts as not set, so the path is built from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(PreferenceStore::DefaultDataDirectory(), "/home/player/.local/share/runner-shooter");
    // The checks above are EXPECTs, which don't leave the test on failure, so the environment is
    // put back either way.
    for (const Saved& s : saved) {
        if (s.had)
            setenv(s.name.c_str(), s.value.c_str(), 1);
        else
            unsetenv(s.name.c_str());
    }
}
