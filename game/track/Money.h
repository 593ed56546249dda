#pragma once
// Money: the coin. A barrel bursts into one that lies on the track until the squad touches it; a
// finish block that blows up sends its own flying to the money counter (MoveToBar), where it pays
// GameConfig::FinishMoneyValue once and goes back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace game {

class Money : public engine::Component {
public:
    /// Target of the flight: this offset from the money counter's world position, world units.
    static constexpr glm::vec3 TargetOffset{-2.0f, -0.5f, 2.0f};
    /// A coin this close to its target has arrived.
    static constexpr float ArriveDistance = 0.5f;

    engine::Handle<engine::Collider> moneyCollider;
    BOOST_DESCRIBE_CLASS(Money, (engine::Component), (moneyCollider), (), ())

public:
    [[nodiscard]] engine::Collider* MoneyCollider() const { return moneyCollider.Get(); }
    /// Starts the flight to the money counter (a flight under way starts over). It flies at
    /// GameConfig::BarObjectPieceSpeed toward a target recomputed every frame, and ends when the coin
    /// arrives (paying) or is disabled (not paying).
    void MoveToBar();
    /// True while a flight runs.
    [[nodiscard]] bool IsFlying() const { return disposable.IsActive(); }

private:
    void FlyStep();
    void TakeMoney();

    engine::Subscription disposable;
    glm::vec3 worldPos{0.0f};
    glm::vec3 direction{0.0f};
};

} // namespace game
