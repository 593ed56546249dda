#pragma once
// The sound device: SDL_mixer plays content/sounds/<clip>.wav, any number overlapping (32 voices).
//
// Pitch: SDL_mixer has no pitch control. A pitched play uses a copy of the clip resampled to that
// pitch, made once per (clip, pitch step of 1/20) and kept until the backend closes. Resampling a
// whole clip is the honest way to change both speed and pitch; Mix_RegisterEffect only transforms
// the already mixed buffer of a channel in place and cannot read the clip faster or slower, so it
// cannot change pitch without running its own resampler and stream. The clips are short (under a
// second, mono 22 kHz), so each pitched copy costs a few tens of kilobytes and a fraction of a
// millisecond, once.
#include "engine/audio/AudioBackend.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace app {

class SdlAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int Voices = 32;
    static constexpr float PitchStep = 0.05f;

    /// Opens the default audio device. Null when there is none (one info line says the game is
    /// silent). `soundsDir` is the folder of the clips.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> Open(const std::string& soundsDir);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    engine::VoiceId Play(const engine::AudioPlayRequest& request) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(engine::VoiceId voice) const override;

private:
    struct Pitched {
        std::vector<uint8_t> samples; // owned here; the chunk only points at them
        Mix_Chunk* chunk = nullptr;
    };
    struct Clip {
        Mix_Chunk* chunk = nullptr;     // null: failed to load (reported once)
        std::map<int, Pitched> pitched; // by pitch step
    };

    explicit SdlAudioBackend(std::string soundsDir) : soundsDir(std::move(soundsDir)) {}
    Clip& Find(std::string_view name);
    Mix_Chunk* ChunkFor(Clip& clip, float pitch);
    [[nodiscard]] int ChannelOf(engine::VoiceId voice) const;

    std::string soundsDir;
    std::map<std::string, Clip, std::less<>> clips;
    std::array<uint32_t, Voices> generation{}; // bumped on each start, so old ids go stale
    int frequency = 0;
    int channels = 0;
    bool sixteenBit = false;
};

} // namespace app
