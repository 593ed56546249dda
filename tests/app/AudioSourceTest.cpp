// AudioSource against a fake device: overlapping one-shots, mute reaching playing voices, pitch,
// and silence when the source goes away.
#include "engine/audio/Audio.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

// One recorded play. It stays in the map after Stop, so a test can still read what the device was
// given.
struct FakeVoice {
    std::string clip;
    float volume;
    float pitch;
    bool loop;
    bool playing = true;
};

// Stands in for the sound device and records what reaches it. Ids count up from 1 in play order,
// so voices[2] is the second play. No clip ends by itself: a voice plays until Stop.
struct FakeBackend final : AudioBackend {
    std::map<VoiceId, FakeVoice> voices;
    VoiceId next = 0;
    VoiceId Play(const AudioPlayRequest& r) override {
        voices[++next] = {std::string(r.clip), r.volume, r.pitch, r.loop};
        return next;
    }
    void Stop(VoiceId v) override {
        if (voices.count(v)) voices[v].playing = false;
    }
    void SetVolume(VoiceId v, float volume) override {
        // Without the count check, operator[] would add an entry for an unknown id, and its
        // playing flag starts true.
        if (voices.count(v)) voices[v].volume = volume;
    }
    bool IsPlaying(VoiceId v) const override { return voices.count(v) && voices.at(v).playing; }
    int Playing() const {
        int n = 0;
        for (const auto& [id, v] : voices)
            n += v.playing;
        return n;
    }
};

struct AudioFixture : ::testing::Test {
    FakeBackend device; // outlives the world, whose teardown stops the source's voices
    test::TestWorld tw;
    AudioSource* source = nullptr;
    void SetUp() override {
        tw.GetWorld().Service<AudioSystem>().SetBackend(&device);
        source = &tw.Add<AudioSource>("Speaker");
        source->volume = 0.5f;
    }
};

TEST_F(AudioFixture, OneShotsOverlapAndPlayRestartsTheMainClip) {
    source->PlayOneShot("coin");
    source->PlayOneShot("coin", 0.5f);
    source->clip = "music";
    source->loop = true;
    source->Play();
    source->Play();
    // Ids 1 and 2 are the one-shots, 3 the first Play and 4 the second, which stops 3; that leaves
    // 1, 2 and 4.
    EXPECT_EQ(device.Playing(), 3) << "two one-shots and one main clip";
    // Source volume 0.5 times one-shot scale 0.5.
    EXPECT_FLOAT_EQ(device.voices[2].volume, 0.25f);
    EXPECT_TRUE(device.voices[4].loop);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioFixture, MuteSilencesPlayingVoicesAndUnmuteRestoresTheirVolume) {
    source->PlayOneShot("hit", 0.5f);
    source->clip = "loop";
    source->Play();
    source->SetMute(true);
    EXPECT_FLOAT_EQ(device.voices[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(device.voices[2].volume, 0.0f);
    source->PlayOneShot("coin");
    EXPECT_FLOAT_EQ(device.voices[3].volume, 0.0f) << "muted plays start silent";
    source->SetMute(false);
    // 0.5 * 0.5 again: the one-shot's own scale has to survive the mute.
    EXPECT_FLOAT_EQ(device.voices[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(device.voices[2].volume, 0.5f);
}

TEST_F(AudioFixture, PitchAppliesToLaterPlaysAndZeroPitchIsSilent) {
    source->pitch = 1.5f;
    source->PlayOneShot("pop");
    EXPECT_FLOAT_EQ(device.voices[1].pitch, 1.5f);
    source->pitch = 0.0f;
    source->PlayOneShot("pop");
    // The second play never reaches the device, so the map still holds one voice.
    EXPECT_EQ(device.voices.size(), 1u);
    EXPECT_EQ(tw.GetWorld().Service<AudioSystem>().TotalPlays(), 2u) << "still recorded for the dump";
}

TEST_F(AudioFixture, DisablingOrDestroyingStopsEverything) {
    source->PlayOneShot("a");
    source->clip = "b";
    source->Play();
    source->SetEnabled(false);
    EXPECT_EQ(device.Playing(), 0);

    source->SetEnabled(true);
    // Set while the source is enabled, so it takes another off and on to show its effect.
    source->playOnEnable = true;
    source->SetEnabled(false);
    source->SetEnabled(true);
    // One voice, not two: the stopped one-shot does not come back.
    EXPECT_EQ(device.Playing(), 1) << "play on enable";
    tw.GetWorld().Destroy(source->GetGameObject());
    tw.Step();
    EXPECT_EQ(device.Playing(), 0);
}

} // namespace
