// The SDL_mixer backend on SDL's dummy audio driver: the committed clips load, pitched copies play,
// voices stop, and a missing clip is reported instead of played.
#include "app/SdlAudioBackend.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace {

struct SdlAudioFixture : ::testing::Test {
    std::unique_ptr<app::SdlAudioBackend> audio;
    void SetUp() override {
        // The dummy driver mixes in memory: a real device path without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = app::SdlAudioBackend::Open(GAME_SOURCE_DIR "/content/sounds");
        if (!audio) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    }
    void TearDown() override {
        audio.reset();
        SDL_Quit();
    }
};

TEST_F(SdlAudioFixture, PlaysOverlappingPitchedClipsAndStopsThem) {
    const engine::VoiceId a = audio->Play({"coin", 1.0f, 1.0f, true});
    const engine::VoiceId b = audio->Play({"coin", 0.5f, 1.7f, true});
    const engine::VoiceId c = audio->Play({"explosion", 1.0f, 0.5f, false});
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(audio->IsPlaying(a) && audio->IsPlaying(b) && audio->IsPlaying(c));
    audio->Stop(b);
    EXPECT_FALSE(audio->IsPlaying(b));
    EXPECT_TRUE(audio->IsPlaying(a)) << "stopping one voice leaves the others";
    audio->Stop(b); // stale id: nothing happens
}

TEST_F(SdlAudioFixture, MissingClipIsReportedOnceAndNotPlayed) {
    engine::LogCapture logs;
    EXPECT_EQ(audio->Play({"no-such-clip"}), 0u);
    EXPECT_EQ(audio->Play({"no-such-clip"}), 0u);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "no-such-clip"), 1);
}

TEST_F(SdlAudioFixture, EveryCommittedClipLoads) {
    for (const char* clip :
         {"shot", "hit", "coin", "pop", "success", "fail", "click", "whoosh", "explosion", "plank", "brick",
          "chain", "evolve", "purchase", "reward", "multiplier", "tick"}) {
        const engine::VoiceId v = audio->Play({clip, 0.0f});
        EXPECT_NE(v, 0u) << clip;
        audio->Stop(v);
    }
}

} // namespace
