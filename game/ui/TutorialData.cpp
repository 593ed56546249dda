/*
 * Raises a hint's channels on the first Show() and stores its flag, so later calls return at once.
 */
#include "game/ui/TutorialData.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventChannel.h"

namespace game {

void TutorialData::Show() const {
    const std::string key = TutorialName();
    if (engine::Prefs::GetInt(key, 0) == 1) return;
    for (EventChannel* channel : onTutorialShowed)
        if (channel) channel->Raise();
    // Stored even when no channel was raised, so a hint with an empty list also counts as shown.
    engine::Prefs::SetInt(key, 1);
}

} // namespace game
