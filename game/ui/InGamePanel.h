#pragma once
// InGamePanel: the panel of the run. It names the level ("Tutorial" on the first one, else "Level"
// and the shown level number minus one), offers a restart, and carries the ball counter: the count of
// the current minigame area's board, which flying plinko balls aim at and add to. The counter is
// hidden before the run and during each minigame; after a minigame it comes back with the next
// area's count, or stays hidden after the last area.
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/ui/PanelBase.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace game {

class InGamePanel final : public PanelBase {
public:
    InGamePanel() : PanelBase(PanelType::InGame) {}

    engine::Handle<engine::Text> levelText;
    /// The whole ball counter; flying plinko balls aim at it.
    engine::Handle<engine::Transform> cupHandle;
    engine::Handle<engine::Text> cupCountText;
    /// The count shown.
    int cupBallCount = 0;
    /// Restarts the level when clicked.
    engine::Handle<engine::Button> restartButton;

    BOOST_DESCRIBE_CLASS(InGamePanel, (PanelBase),
                         (levelText, cupHandle, cupCountText, cupBallCount, restartButton), (), ())

    /// Null when content names no counter.
    [[nodiscard]] engine::Transform* CupHandle() const { return cupHandle.Get(); }
    /// Shows or hides the whole ball counter.
    void CupActivate(bool activate);
    /// The counter := the current minigame area's ball count (0 without one).
    void SetCupCount();
    /// One more ball arrived.
    void IncreaseCupCountText();
    void RestartLevel();

    /// "Tutorial", or "Level {levelValue - 1}".
    [[nodiscard]] static std::string LevelLabel(bool tutorial, int levelValue);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnMinigameEnter();
    void OnMinigameExit();
    void ShowCount();

    /// The area of the minigame under way (-1: none seen starting), and whether it is the last one.
    int enteredArea = -1;
    bool enteredLastArea = false;

    engine::SignalConnection restartClick;
};

} // namespace game
