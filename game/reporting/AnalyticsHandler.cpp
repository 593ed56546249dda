/*
 * Joins the reporter asset to the scene's event bus: enabling the component first enables the
 * reporter, then forwards game start, win and loss to it.
 */
#include "game/reporting/AnalyticsHandler.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/reporting/Reporter.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnalyticsHandler)

void AnalyticsHandler::OnEnable() {
    if (!reporter) return;
    // Runs before the bus is looked up, so the reporter is enabled even in a scene without an
    // EventManager.
    reporter->OnEnable();
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        engine::Log::Warning("AnalyticsHandler: no EventManager in the scene; no run will be reported", this);
        return;
    }
    // The reporter asset outlives the scene; the subscriptions end with this component's enable.
    bus->SubscribeEvent(
        GameEvent::GameStart, *this, [this] { reporter->OnGameStart(); }, EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::GameWon, *this, [this] { reporter->OnGameWon(); }, EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::GameLost, *this, [this] { reporter->OnGameLost(); }, EventManager::Lifetime::UntilDisable);
}

} // namespace game
