// Sound and vibration: the stored switches (read at each call), the sound table, pitch stacking.
#include "engine/audio/Audio.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventManager.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::AudioManager;
using game::AudioType;
using game::GameEvent;
using game::HapticManager;
using game::HapticType;

namespace {

// The bus first, as in the main scene: managers subscribe to it when they are enabled.
struct SoundFixture {
    // Owns the objects that bus and audio point to, so both pointers are good only as long as the
    // fixture lives.
    test::TestWorld tw;
    game::EventManager* bus = nullptr;
    AudioManager* audio = nullptr;

    SoundFixture() {
        bus = &tw.Add<game::EventManager>("Bus");
        // Money has two rows, to show which one is used, and PrizeWheel has none.
        GameObject* go = tw.Instantiate(R"({"name": "Audio", "components": [
            {"type": "AudioSource"},
            {"type": "AudioManager", "audioSource": "", "sfx": [
                {"audioType": "Success", "Clip": "success"},
                {"audioType": "Money", "Clip": "coin"},
                {"audioType": "Money", "Clip": "pop"}]}]})");
        audio = go->GetComponent<AudioManager>();
    }
    // Returns what the audio system recorded, muted sounds included. The window of 60 is far
    // longer than the time a test advances, so nothing played drops out of it.
    std::vector<PlayedSound> Played() {
        std::vector<PlayedSound> out;
        tw.GetWorld().Service<AudioSystem>().Recent(60.0, out);
        return out;
    }
};

} // namespace

TEST(AudioManager, PlaysTheFirstRowOfATypeAndNothingWithoutOne) {
    SoundFixture f;
    f.audio->Play(AudioType::Money);
    // A type without a row is skipped silently: no sound and, as checked below, no log line.
    f.audio->Play(AudioType::PrizeWheel);
    const auto played = f.Played();
    ASSERT_EQ(played.size(), 1u);
    // The clip name is compared as text; comparing the pointers would say nothing about the name.
    EXPECT_STREQ(played[0].clip.data(), "coin");
    EXPECT_TRUE(f.tw.Logs().Lines().empty());
}

TEST(AudioManager, WonRunPlaysSuccess) {
    SoundFixture f;
    // The test never calls Play: the manager reacts to the event on the bus.
    f.bus->RaiseEvent(GameEvent::GameWon);
    const auto played = f.Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_STREQ(played[0].clip.data(), "success");
}

TEST(AudioManager, StoredSwitchIsAppliedWhenTheLevelLoads) {
    SoundFixture f;
    // Stored after the manager was made, so it can only take effect through the LevelLoaded event
    // below.
    Prefs::SetInt("Sound", 0);
    EXPECT_FALSE(f.audio->Muted()); // nothing read before the level is loaded
    f.bus->RaiseEvent(GameEvent::LevelLoaded);
    EXPECT_TRUE(f.audio->Muted());
    f.audio->Play(AudioType::Money);
    // Muting does not stop a sound from being played and recorded; the record carries a muted flag
    // instead.
    ASSERT_EQ(f.Played().size(), 1u);
    EXPECT_TRUE(f.Played()[0].muted);
}

TEST(AudioManager, ToggleFlipsAppliesAndStores) {
    SoundFixture f;
    const struct {
        int before;
        // Only 1 means on. A state of 2 therefore counts as off, and toggling it gives 1.
        int after;
    } cases[] = {{1, 0}, {0, 1}, {2, 1}};
    for (const auto& c : cases) {
        // The toggle works from this field, not from the store: in the last case the store still
        // holds 1 from the case before, yet 2 turns into 1.
        f.audio->soundState = c.before;
        f.audio->ToggleSound();
        EXPECT_EQ(f.audio->soundState, c.after) << c.before;
        EXPECT_EQ(Prefs::GetInt("Sound", -1), c.after) << c.before;
        EXPECT_EQ(f.audio->Muted(), c.after != 1) << c.before;
    }
}

TEST(AudioManager, PitchStacksWithinBoundsAndResetsHalfASecondAfterTheLastCall) {
    SoundFixture f;
    // Each call adds to the current pitch, so three calls give 1.0 + 3 * 0.5 = 2.5. The pauses of
    // 0.2 s are too short for the reset to come in between.
    f.audio->SetPitch(0.5f);
    f.tw.Advance(0.2f);
    f.audio->SetPitch(0.5f);
    f.tw.Advance(0.2f);
    f.audio->SetPitch(0.5f);
    EXPECT_FLOAT_EQ(f.audio->Pitch(), 2.5f);

    f.tw.Advance(0.4f); // 0.8 s after the first call, 0.4 s after the last
    EXPECT_FLOAT_EQ(f.audio->Pitch(), 2.5f);
    // Now 0.55 s after the last call, so the half second is over and the pitch is back at 1.
    f.tw.Advance(0.15f);
    EXPECT_FLOAT_EQ(f.audio->Pitch(), 1.0f);

    // 1 + 5 = 6 is held to the upper bound 3.
    f.audio->SetPitch(5.0f);
    EXPECT_FLOAT_EQ(f.audio->Pitch(), 3.0f);
    // Counted from the held value: 3 - 10 = -7, which is held to the lower bound -1.
    f.audio->SetPitch(-10.0f);
    EXPECT_FLOAT_EQ(f.audio->Pitch(), -1.0f);
}

TEST(HapticManager, SwitchIsReadFromTheStoreAtEveryCall) {
    test::TestWorld tw;
    HapticManager& haptics = tw.Add<HapticManager>("Haptics");
    auto& system = tw.GetWorld().Service<HapticSystem>();

    // Nothing has been stored yet and the feedback plays, so a missing switch counts as on.
    haptics.HapticFeedback(HapticType::Medium);
    EXPECT_EQ(system.TotalPlays(), 1u);
    Prefs::SetInt("Haptic", 0); // the settings switch it off mid-level
    haptics.HapticFeedback(HapticType::Medium);
    EXPECT_EQ(system.TotalPlays(), 1u);
    // The call that was refused also brought the field up to date with the store.
    EXPECT_FALSE(haptics.isHapticOn);
    Prefs::SetInt("Haptic", 2);
    // Asking is enough to read the store again; no feedback call is needed in between.
    EXPECT_FALSE(haptics.IsHapticOn());
}

TEST(HapticManager, StoredTwoReadsOffAndToggleTurnsItOn) {
    test::TestWorld tw;
    // Stored before the manager is added, because the field is already checked right after that.
    Prefs::SetInt("Haptic", 2);
    HapticManager& haptics = tw.Add<HapticManager>("Haptics");
    EXPECT_FALSE(haptics.isHapticOn);
    haptics.ToggleHaptic();
    EXPECT_TRUE(haptics.isHapticOn);
    // The toggle writes plain 1 or 0, so the stored 2 is gone after the first one.
    EXPECT_EQ(Prefs::GetInt("Haptic", -1), 1);
    haptics.ToggleHaptic();
    EXPECT_EQ(Prefs::GetInt("Haptic", -1), 0);
}

TEST(HapticManager, TypesMapToPatterns) {
    // The last two rows cast numbers outside the named types, one above and one below, and both
    // fall back to the light pattern.
    const struct {
        HapticType type;
        HapticPattern pattern;
    } cases[] = {{HapticType::Light, HapticPattern::LightImpact},
                 {HapticType::Medium, HapticPattern::MediumImpact},
                 {HapticType::Heavy, HapticPattern::HeavyImpact},
                 {HapticType::Success, HapticPattern::Success},
                 {HapticType::Failure, HapticPattern::Failure},
                 {static_cast<HapticType>(9), HapticPattern::LightImpact},
                 {static_cast<HapticType>(-1), HapticPattern::LightImpact}};
    for (const auto& c : cases)
        EXPECT_EQ(HapticManager::PatternFor(c.type), c.pattern) << static_cast<int>(c.type);
}

TEST(PlaySound, WritesItsSwitchBackWhenMadeAndMutesWithIt) {
    test::TestWorld tw;
    Prefs::SetInt("sound-enabled", 1);
    // Made while the store holds 1, the player starts inactive with its source muted.
    GameObject* go = tw.Instantiate(R"({"name": "Jukebox", "components": [{"type": "AudioSource"},
        {"type": "PlaySound", "source": "", "sounds": ["coin", "pop"]}]})");
    auto* player = go->GetComponent<game::PlaySound>();
    auto* source = go->GetComponent<AudioSource>();
    EXPECT_FALSE(player->IsActive());
    EXPECT_TRUE(source->mute);

    player->EnableSound();
    EXPECT_FALSE(source->mute);
    // After EnableSound the source is audible and the store holds 0, so here the number alone does
    // not read as an on switch.
    EXPECT_EQ(Prefs::GetInt("sound-enabled", -1), 0);

    player->PlaySoundAtIndex(1);
    // Only indices 0 and 1 exist. Index 5 logs a warning and plays nothing, so the single record
    // below is the pop from index 1.
    player->PlaySoundAtIndex(5);
    std::vector<PlayedSound> played;
    tw.GetWorld().Service<AudioSystem>().Recent(60.0, played);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_STREQ(played[0].clip.data(), "pop");
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "no clip at index 5"), 1);
}
