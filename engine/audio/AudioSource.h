#pragma once
// AudioSource: a component that plays clips. One main clip (Play/Stop, optionally looping, optionally
// started when the component is enabled) and any number of overlapping one-shots.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <string_view>

namespace engine {

class AudioSource : public Component {
public:
    /// Main clip name (file stem in content/sounds).
    std::string clip;
    /// Linear gain 0..1, applied to every play of this source.
    float volume = 1.0f;
    /// Speed and pitch factor for plays started from now on (a playing voice keeps its pitch).
    /// Zero or less plays nothing.
    float pitch = 1.0f;
    /// Muted plays are recorded but not heard; muting also silences the voices already playing.
    bool mute = false;
    /// The main clip repeats until Stop.
    bool loop = false;
    /// Play the main clip each time the component is enabled.
    bool playOnEnable = false;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (clip, volume, pitch, mute, loop, playOnEnable), (), ())

    /// (Re)starts the main clip; the previous main voice stops. Nothing when `clip` is empty.
    void Play();
    /// Plays `clipName` once over whatever plays, at volume x volumeScale.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot of this source.
    void Stop();
    /// Whether the main clip plays (always false without an audio device).
    [[nodiscard]] bool IsPlaying() const;

    void SetMute(bool value);
    void SetVolume(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyVolume();
    [[nodiscard]] float HeardVolume(float scale) const { return mute ? 0.0f : volume * scale; }

    // Recent one-shots, so that mute and Stop reach them; older ones finish on their own.
    static constexpr size_t TrackedOneShots = 8;
    VoiceId mainVoice = 0;
    std::array<VoiceId, TrackedOneShots> oneShots{};
    std::array<float, TrackedOneShots> oneShotScales{};
    size_t nextOneShot = 0;
};

} // namespace engine
