/*
 * Turns run events into panel switches. Awake collects the panels and subscribes to the event bus,
 * and Start then puts up the opening pair. The event handlers go through ShowPanel, which clears
 * the other panels before turning its own on; a won run gets there through a timer that is dropped
 * on disable. Panels are looked up by type through handles, so one that no longer resolves is
 * skipped.
 */
#include "game/ui/UIManager.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/core/YearManager.h"
#include "game/ui/PanelBase.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(UIManager)

void UIManager::Awake() {
    std::vector<PanelBase*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    allPanels.assign(found.begin(), found.end());

    EventManager* bus = EventManager::Instance();
    if (!bus) {
        engine::Log::Error("UIManager \"" + GetTransform().Path() +
                               "\": no EventManager in the scene; the panels will not follow the run",
                           this);
        // The panels are already collected, so Start and direct calls still work without the bus.
        return;
    }
    bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { OnGameStart(); });
    bus->SubscribeEvent(GameEvent::GameWon, *this, [this] { OnGameWon(); });
    bus->SubscribeEvent(GameEvent::GameLost, *this, [this] { OnGameLost(); });
}

void UIManager::OnEnable() {
    published = engine::StateRegistry::Publish("UIManager", [this](engine::StateWriter& w) {
        w.String("currentPanel", currentPanel ? PanelTypeName(*currentPanel) : std::string_view{});
    });
}

void UIManager::Start() {
    ShowPanel(PanelType::Main, false);
    // Has to follow ShowPanel, which would hide it. currentPanel stays Main, because the additive
    // call does not write it.
    ShowPanelAdditive(PanelType::InGame);
}

void UIManager::OnDisable() {
    published.Reset();
    wonTimer.Dispose();
}

void UIManager::ShowPanel(PanelType type, bool canClose) {
    // With canClose true the wanted panel goes off here too and comes back on below; with false it
    // stays on if it was on.
    HideAllPanels(type, canClose);
    // Recorded even when no panel of this type is found.
    currentPanel = type;
    if (PanelBase* panel = GetPanel(type))
        panel->GetGameObject().SetActive(true);
    else
        ReportMissing(type);
}

void UIManager::ShowPanelAdditive(PanelType type) {
    if (PanelBase* panel = GetPanel(type))
        panel->GetGameObject().SetActive(true);
    else
        ReportMissing(type);
}

void UIManager::HideAllPanels(PanelType panelType, bool canClose) {
    // With Main and false, Main panels go on and the rest go off; with Main and true, Main goes
    // off as well.
    for (const engine::Handle<PanelBase>& handle : allPanels)
        if (PanelBase* panel = handle.Get())
            panel->GetGameObject().SetActive(panel->Type() == panelType && !canClose);
}

void UIManager::HidePanel(PanelType type) {
    if (PanelBase* panel = GetPanel(type)) panel->GetGameObject().SetActive(false);
}

PanelBase* UIManager::GetPanel(PanelType type) const {
    for (const engine::Handle<PanelBase>& handle : allPanels)
        if (PanelBase* panel = handle.Get(); panel && panel->Type() == type) return panel;
    return nullptr;
}

void UIManager::OnGameStart() {
    ShowPanel(PanelType::InGame, true);
}

void UIManager::OnGameWon() {
    // Read now: the era panel is for the run that just passed the gate, whatever happens in the second.
    const YearManager* years = YearManager::Instance();
    // Without a YearManager this is false, so the success panel is chosen.
    const bool yearPassed = years && years->YearPassed;
    wonTimer = engine::Observable::Timer(WonPanelDelay).TakeUntilDisable(*this).Subscribe([this, yearPassed] {
        ShowPanel(yearPassed ? PanelType::Year : PanelType::Success, true);
    });
}

void UIManager::OnGameLost() {
    ShowPanel(PanelType::Fail, true);
}

void UIManager::ReportMissing(PanelType type) const {
    engine::Log::Error("Panel not found: no " + std::string(PanelTypeName(type)) +
                           " panel under UIManager \"" + GetTransform().Path() + "\"",
                       this);
}

} // namespace game
