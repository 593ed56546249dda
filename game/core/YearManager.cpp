/*
 * Moves the era index between the preference store and yearIndex, and runs the change of era when
 * the NextYear event arrives. GetYear refreshes yearIndex from the store, whereas GetTimeLine and
 * the state dump use the value last read or written.
 */
#include "game/core/YearManager.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(YearManager)

void YearManager::OnEnable() {
    // The callback captures this, so OnDisable drops the publication before the manager can go
    // away.
    published = engine::StateRegistry::Publish("YearManager", [this](engine::StateWriter& w) {
        w.Int("yearIndex", yearIndex);
        w.Bool("YearPassed", YearPassed);
    });
}

void YearManager::OnDisable() {
    published.Reset();
}

void YearManager::Start() {
    YearPassed = false;
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEvent::NextYear, *this, [this] { IncreaseYear(); });
}

int YearManager::GetYear() {
    yearIndex = std::clamp(engine::Prefs::GetInt(YearKey, 0), 0, MaxReadYear);
    return yearIndex;
}

void YearManager::IncreaseYear() {
    YearPassed = true;
    // Read before the wipe, because DeleteAll removes the era key along with everything else.
    yearIndex = engine::Prefs::GetInt(YearKey, 0);
    engine::Prefs::DeleteAll();
    // Raised after the wipe, so what a handler stores is not erased by it.
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::YearPassed);
    // Clamping before adding keeps the result in 1..9: a stored 12 becomes 8 and then 9.
    yearIndex = std::clamp(yearIndex, 0, MaxReadYear) + 1;
    engine::Prefs::SetInt(YearKey, yearIndex);

    if (yearIndex < 1 || yearIndex > 7) return;
    const GameConfig* config = GameConfig::Instance();
    if (!config) return;
    // Era 1 takes entry 0 and era 7 entry 6; eras 8 and 9 have already returned without starting
    // money.
    const size_t entry = static_cast<size_t>(yearIndex - 1);
    if (entry >= config->AgeMoneyValue.size()) {
        // Bad content must not read past the list: the era goes on without its starting money.
        engine::Log::Error("GameConfig \"" + config->GetName() + "\": AgeMoneyValue has " +
                           std::to_string(config->AgeMoneyValue.size()) + " entries, so era " +
                           std::to_string(yearIndex) + " has no starting money; give it at least seven");
        return;
    }
    if (Currency* wallet = Currency::Instance()) wallet->SetCurrency(config->AgeMoneyValue[entry]);
}

void YearManager::DecreaseYear() {
    yearIndex = std::clamp(engine::Prefs::GetInt(YearKey, 0) - 1, 0, 10);
    engine::Prefs::SetInt(YearKey, yearIndex);
}

void YearManager::ResetYear() {
    yearIndex = 0;
    engine::Prefs::SetInt(YearKey, yearIndex);
}

int YearManager::GetTimeLine() const {
    // Integer division: eras 0 to 3 give 0, 4 to 7 give 1, and 8 gives 2.
    return yearIndex / 4;
}

} // namespace game
