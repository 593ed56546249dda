#pragma once
// AudioManager: plays the clip that the sound table gives a sound type, once, over whatever plays.
// The player's sound switch is stored under "Sound" (1 on, 0 off) and applied when a level loads.
// Every won run plays Success.
#include "engine/content/Reflect.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/Subscription.h"
#include "engine/prefs/PrefKeys.h"
#include "game/services/AudioType.h"
#include "game/services/RecentNames.h"
#include "game/services/SFX.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager : public engine::SceneSingleton<AudioManager> {
public:
    /// Preference key of the sound switch: 1 on (default), 0 off.
    static constexpr const char* SoundKey = "Sound";
    static inline const engine::PrefKeys::Key soundKeyListed{
        SoundKey, engine::PrefType::Int, "1", "sound on (1) or off (0)", "AudioManager (settings)"};
    /// Seconds after the last SetPitch until the pitch is back at 1.
    static constexpr float PitchResetSeconds = 0.5f;

    /// Plays every effect.
    engine::Handle<engine::AudioSource> audioSource;
    /// The sound table; the first row of a type wins.
    std::vector<SFX> sfx;
    /// 1 = sound on, anything else off.
    int soundState = 1;

    BOOST_DESCRIBE_CLASS(AudioManager, (), (audioSource, sfx, soundState), (), ())

    /// Plays the clip of the first row of this type once; nothing when the table has no such row.
    void Play(AudioType audioType);
    /// Flips the switch (1 becomes 0, anything else 1), applies it and stores it.
    void ToggleSound();
    /// Mutes the source unless soundState is 1.
    void GetSoundState();
    /// Adds `multiplier` to the pitch, held within -1 .. 3; half a second after the last call the
    /// pitch is 1 again (calls in between stack).
    void SetPitch(float multiplier);

    /// The source's pitch now (1 without a source).
    [[nodiscard]] float Pitch() const;
    [[nodiscard]] bool Muted() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadSoundState();

    engine::Subscription pitchReset;
    RecentNames played;
    engine::StatePublication published;
    engine::StatePublication publishedPlayed;
};

} // namespace game
