/*
 * Plays device vibration patterns behind a stored on/off preference and keeps a record of what was
 * played. HapticFeedback reads the preference again, maps the type through PatternFor, plays it
 * and records its name. While enabled, the component publishes two state entries, the switch and
 * the recent plays.
 */
#include "game/services/HapticManager.h"

#include "engine/content/Content.h"
#include "engine/haptics/HapticSystem.h"
#include "engine/prefs/Prefs.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HapticManager)

void HapticManager::OnEnable() {
    // hapticState keeps the stored number as it is; a missing key reads as 1, so vibration starts
    // on.
    hapticState = engine::Prefs::GetInt(HapticKey, 1);
    isHapticOn = hapticState == 1;
    published = engine::StateRegistry::Publish(
        "HapticManager", [this](engine::StateWriter& w) { w.Bool("isHapticOn", isHapticOn); });
    // Written against the same unscaled clock that HapticFeedback records with, so the times stay
    // comparable whatever the game's time scale.
    publishedPlayed = engine::StateRegistry::PublishList(
        "Haptics", [this](engine::StateWriter& w) { played.WriteItems(w, GetWorld().Clock().unscaledTime); });
}

void HapticManager::OnDisable() {
    // Both writers capture this component, so they are withdrawn as soon as it is disabled.
    published.Reset();
    publishedPlayed.Reset();
}

engine::HapticPattern HapticManager::PatternFor(HapticType type) {
    switch (type) {
    case HapticType::Medium:
        return engine::HapticPattern::MediumImpact;
    case HapticType::Heavy:
        return engine::HapticPattern::HeavyImpact;
    case HapticType::Success:
        return engine::HapticPattern::Success;
    case HapticType::Failure:
        return engine::HapticPattern::Failure;
    default:
        return engine::HapticPattern::LightImpact;
    }
}

void HapticManager::HapticFeedback(HapticType type) {
    if (!IsHapticOn()) return;
    GetWorld().Service<engine::HapticSystem>().Play(PatternFor(type));
    std::string_view name = HapticTypeName(type);
    // A type outside the enumeration has no name and plays the light pattern, so it is recorded
    // under Light's name to match what was played.
    played.Record(name.empty() ? HapticTypeName(HapticType::Light) : name, GetWorld().Clock().unscaledTime);
}

bool HapticManager::IsHapticOn() {
    isHapticOn = engine::Prefs::GetInt(HapticKey, 1) == 1;
    return isHapticOn;
}

void HapticManager::SetHapticOn(bool value) {
    isHapticOn = value;
    engine::Prefs::SetInt(HapticKey, value ? 1 : 0);
}

void HapticManager::ToggleHaptic() {
    hapticState = hapticState == 1 ? 0 : 1;
    isHapticOn = hapticState == 1;
    engine::Prefs::SetInt(HapticKey, hapticState);
}

void HapticManager::GetHapticState() {
    isHapticOn = hapticState == 1;
}

} // namespace game
