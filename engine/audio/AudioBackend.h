#pragma once
// AudioBackend: the device side of sound. The app implements it (SDL_mixer); without one the game
// is silent and everything else behaves the same.
#include <cstdint>
#include <string_view>

namespace engine {

/// Names one playing sound. 0 is none.
using VoiceId = uint64_t;

/// What to start.
struct AudioPlayRequest {
    /// Clip name: the file stem in content/sounds ("coin" for content/sounds/coin.wav).
    std::string_view clip;
    /// Linear gain, 0..1.
    float volume = 1.0f;
    /// Playback speed and pitch factor, > 0 (2 is an octave up and half as long).
    float pitch = 1.0f;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a voice that overlaps whatever plays. Returns 0 when the clip is unknown or every voice
    /// is busy; the backend says so in the log once per clip.
    virtual VoiceId Play(const AudioPlayRequest& request) = 0;
    /// Stops the voice; an ended or unknown id does nothing.
    virtual void Stop(VoiceId voice) = 0;
    /// Changes the gain (0..1) of a playing voice; an ended or unknown id does nothing.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace engine
