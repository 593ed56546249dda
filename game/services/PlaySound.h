#pragma once
// PlaySound: plays clips from its own list on its own source. Content binds its operations (a
// button's click, an animation event); no game component calls them. Its switch is stored under
// "sound-enabled", which holds 0 while sound is on and 1 while it is off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

class PlaySound : public engine::Component {
public:
    /// Preference key: 0 sound on (default), 1 off.
    static constexpr const char* EnabledKey = "sound-enabled";
    static inline const engine::PrefKeys::Key enabledKeyListed{
        EnabledKey, engine::PrefType::Int, "0", "the sound switch of a sound list, 0 meaning on",
        "PlaySound"};

    /// Clip names (file stems in content/sounds).
    std::vector<std::string> sounds;
    engine::Handle<engine::AudioSource> source;

    BOOST_DESCRIBE_CLASS(PlaySound, (engine::Component), (sounds, source), (), ())

    /// Plays one clip of the list, chosen uniformly at random, once; nothing with an empty list.
    void PlayRandom();
    /// Plays the clip at `index` once; an index outside the list is reported and plays nothing.
    void PlaySoundAtIndex(int index);
    /// Plays the given clip once.
    void PlaySoundByClip(std::string_view clip);
    /// Unmutes the source and stores 0.
    void EnableSound();
    /// Mutes the source and stores 1.
    void DisableSound();
    /// True while the stored switch is 0.
    [[nodiscard]] bool IsActive() const;

protected:
    void Awake() override;
};

} // namespace game
