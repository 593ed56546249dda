#include "game/minigames/PlinkoBallFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorldPoint.h"
#include "game/core/GameConfig.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/UIManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

namespace {
constexpr float ZeroDirectionLength = 1e-5f;
// As for flying bricks: the counter is drawn over the screen, so a ball aims at the scene point this far
// in front of the camera that shows under it.
constexpr float FlightTargetDistance = 15.0f;
} // namespace

InGamePanel* PlinkoBallFlight::Panel() {
    const UIManager* panels = UIManager::Instance();
    return panels ? dynamic_cast<InGamePanel*>(panels->GetPanel(PanelType::InGame)) : nullptr;
}

std::optional<glm::vec3> PlinkoBallFlight::CounterPoint() {
    const InGamePanel* panel = Panel();
    const engine::Transform* handle = panel ? panel->CupHandle() : nullptr;
    if (!handle) return std::nullopt;
    if (const auto* rect = handle->GetGameObject().GetComponent<engine::RectTransform>())
        return engine::UiWorldPoint(*rect, FlightTargetDistance);
    return handle->Position();
}

bool PlinkoBallFlight::Step(engine::Transform& ball, const glm::vec3& target, glm::vec3& direction) {
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->BarObjectPieceSpeed : 0.0f;
    const glm::vec3 toTarget = target - ball.Position();
    const float length = glm::length(toTarget);
    direction = length > ZeroDirectionLength ? toTarget / length : glm::vec3(0.0f);
    // Never past the target: a fast ball would otherwise step back and forth around it.
    ball.SetPosition(ball.Position() + direction * std::min(speed * engine::Time::DeltaTime(), length));
    return glm::distance(ball.Position(), target) < ArriveDistance;
}

void PlinkoBallFlight::CountArrival() {
    if (InGamePanel* panel = Panel()) panel->IncreaseCupCountText();
}

} // namespace game
