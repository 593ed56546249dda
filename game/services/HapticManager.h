#pragma once
// HapticManager: vibrates with the device pattern of a haptic strength while the player's vibration
// switch is on. The switch is stored under "Haptic" (1 on, default; anything else off) and read
// again on every HapticFeedback, so turning it off in the settings holds at once everywhere.
#include "engine/content/Reflect.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/haptics/HapticPattern.h"
#include "engine/prefs/PrefKeys.h"
#include "game/services/HapticType.h"
#include "game/services/RecentNames.h"

namespace game {

class HapticManager : public engine::SceneSingleton<HapticManager> {
public:
    /// Preference key of the vibration switch: 1 on (default), anything else off.
    static constexpr const char* HapticKey = "Haptic";
    static inline const engine::PrefKeys::Key hapticKeyListed{
        HapticKey, engine::PrefType::Int, "1", "vibration on (1) or off (0)", "HapticManager (settings)"};

    bool isHapticOn = true;
    /// 1 = on, 0 = off.
    int hapticState = 1;

    BOOST_DESCRIBE_CLASS(HapticManager, (), (isHapticOn, hapticState), (), ())

    /// Vibrates with the type's pattern if the stored switch is on now.
    void HapticFeedback(HapticType type);
    /// Reads the stored switch, keeps it in isHapticOn and returns it.
    [[nodiscard]] bool IsHapticOn();
    /// Sets isHapticOn and stores it.
    void SetHapticOn(bool value);
    /// Flips hapticState (1 becomes 0, anything else 1), matches isHapticOn and stores it.
    void ToggleHaptic();
    /// isHapticOn = (hapticState is 1).
    void GetHapticState();

    /// Light for Light and for anything outside Medium .. Failure.
    [[nodiscard]] static engine::HapticPattern PatternFor(HapticType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RecentNames played;
    engine::StatePublication published;
    engine::StatePublication publishedPlayed;
};

} // namespace game
