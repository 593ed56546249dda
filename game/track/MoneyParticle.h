#pragma once
// MoneyParticle: the floating "$50" over a money pickup (the PlusMoneyFX pool's object). It shows the
// amount, rises and goes back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Text3D;
}

namespace game {

class MoneyParticle : public engine::Component {
public:
    /// How far the text rises, local units, and in how many seconds.
    static constexpr float RiseDistance = 2.0f;
    static constexpr float RiseSeconds = 0.5f;

    engine::Handle<engine::Text3D> moneyText;
    BOOST_DESCRIBE_CLASS(MoneyParticle, (engine::Component), (moneyText), (), ())

public:
    /// The text reads "$" and the amount in a float's ordinary decimal form ("$50", "$12.5"), rises by
    /// RiseDistance, and the particle deactivates when it is up.
    void SetMoneyText(float amount);

protected:
    void OnEnable() override;

private:
    engine::TweenHandle rise;
};

} // namespace game
