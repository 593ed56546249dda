#pragma once
// UIManager: switches the full-screen panels on the run's events. Before the run the main menu and
// the in-game panel are both up; GameStart leaves only the in-game panel; a won run shows, one second
// later, the era panel when it passed an era gate and the success panel otherwise; a lost run shows
// the fail panel at once.
//
// It sits on the root of the interface and knows every panel under it, inactive ones included, in
// hierarchy order; each kind should be there once (the first of a kind is the one shown). Its part of
// the state dump is "UIManager": the kind of panel the last ShowPanel showed.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/Subscription.h"
#include "game/ui/PanelType.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

namespace game {

class PanelBase;

class UIManager final : public engine::SceneSingleton<UIManager> {
public:
    /// Game seconds from GameWon to the panel that ends the run.
    static constexpr float WonPanelDelay = 1.0f;

    BOOST_DESCRIBE_CLASS(UIManager, (engine::SceneSingleton<UIManager>), (), (), ())

    /// HideAllPanels(type, canClose), then the first panel of that type comes on.
    void ShowPanel(PanelType type, bool canClose);
    /// The first panel of that type comes on; the others stay as they are. "Panel not found" (an
    /// error) when there is none.
    void ShowPanelAdditive(PanelType type);
    /// Every panel is on exactly when it is of panelType and canClose is false: canClose hides all.
    void HideAllPanels(PanelType panelType, bool canClose);
    /// The first panel of that type goes off.
    void HidePanel(PanelType type);
    /// The first panel of that type, or null.
    [[nodiscard]] PanelBase* GetPanel(PanelType type) const;

    /// Every panel found under the manager when it woke, in hierarchy order.
    [[nodiscard]] const std::vector<engine::Handle<PanelBase>>& AllPanels() const { return allPanels; }
    /// The type of the last ShowPanel; empty before the first.
    [[nodiscard]] std::optional<PanelType> CurrentPanel() const { return currentPanel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnGameStart();
    void OnGameWon();
    void OnGameLost();
    void ReportMissing(PanelType type) const;

    std::vector<engine::Handle<PanelBase>> allPanels;
    std::optional<PanelType> currentPanel;
    engine::Subscription wonTimer;
    engine::StatePublication published;
};

} // namespace game
