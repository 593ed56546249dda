/*
 * Counts seconds through an interval subscription that GameStart opens and GameEnd or a disable
 * closes, and writes the label at each tick. The total is never set back to 0 here, so a restarted
 * timer goes on from where it stood.
 */
#include "game/ui/LevelTimer.h"

#include "engine/content/Content.h"
#include "engine/flow/Observable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"

#include <cstdio>

namespace game {

ENGINE_REGISTER_COMPONENT(LevelTimer)

namespace {
constexpr float TickSeconds = 1.0f;
constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
} // namespace

std::string LevelTimer::TimeText(int seconds) {
    // A negative count shows as "00:00".
    const int total = seconds < 0 ? 0 : seconds;
    char text[8];
    // 3725 s is 62 full minutes, 2 within the hour, and 5 s over, so the text is "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", total / SecondsPerMinute % MinutesPerHour,
                  total % SecondsPerMinute);
    return text;
}

void LevelTimer::OnEnable() {
    published = engine::StateRegistry::Publish("LevelTimer",
                                               [this](engine::StateWriter& w) { w.Int("seconds", seconds); });
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    using L = EventManager::Lifetime;
    bus->SubscribeEvent(
        GameEvent::GameStart, *this, [this] { StartTimer(); }, L::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::GameEnd, *this, [this] { StopTimer(); }, L::UntilDisable);
}

void LevelTimer::OnDisable() {
    published.Reset();
    // Enabling again does not resume the count; StartTimer has to run again.
    timer.Dispose();
}

void LevelTimer::StartTimer() {
    timer = engine::Observable::Interval(TickSeconds).TakeUntilDisable(*this).Subscribe([this] { Tick(); });
}

void LevelTimer::StopTimer() {
    timer.Dispose();
}

void LevelTimer::Tick() {
    ++seconds;
    // The label is first written at the first tick; until then it keeps its content text.
    if (engine::Text* text = timeTextField.Get()) text->SetText(TimeText(seconds));
}

} // namespace game
