#include "game/minigames/PlinkoBallFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorldPoint.h"
#include "game/core/GameConfig.h"
#include "game/track/UpgradeBarManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

namespace {
constexpr float ZeroDirectionLength = 1e-5f;
// As for flying bricks: a handle drawn over the screen stands for the scene point this far in front of
// the camera that shows under it.
constexpr float FlightTargetDistance = 15.0f;
} // namespace

std::optional<glm::vec3> PlinkoBallFlight::CounterPoint() {
    // Stands in for the in-game panel's cup handle until that panel exists.
    const UpgradeBarManager* bar = UpgradeBarManager::Instance();
    const engine::Transform* handle = bar ? bar->EvolveBarHandle() : nullptr;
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
    // The in-game panel's IncreaseCupCountText() goes here once the panel is part of the game.
}

} // namespace game
