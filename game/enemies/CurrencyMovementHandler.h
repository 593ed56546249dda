#pragma once
// CurrencyMovementHandler: coins that fly from where money was collected to the money counter. It
// keeps maxCoins copies of its coin image under itself (under a Canvas: screen pixels); a request for
// more coins than are idle animates only the idle ones. A press of the keyboard key S flies
// TestKeyCoins coins from (0, 0, 0), to try the flight without collecting money.
#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class CurrencyMovementHandler : public engine::Component {
public:
    /// The coin image template.
    engine::content::TemplateRef animatedCoinPrefab;
    /// Where the coins fly (the counter's box).
    engine::Handle<engine::Transform> target;
    int maxCoins = 100;
    /// A coin's flight lasts a time drawn uniformly from this range, seconds.
    float minAnimDuration = 0.65f;
    float maxAnimDuration = 0.65f;
    engine::Ease easeType = engine::Ease::InBack;
    /// Coins start up to this far left or right of the collected point, screen units.
    float spread = 50.0f;
    BOOST_DESCRIBE_CLASS(CurrencyMovementHandler, (engine::Component),
                         (animatedCoinPrefab, target, maxCoins, minAnimDuration, maxAnimDuration, easeType,
                          spread),
                         (), ())

public:
    /// Coins the S key sends.
    static constexpr int TestKeyCoins = 10;

    /// The handler made last (null once it is destroyed).
    [[nodiscard]] static CurrencyMovementHandler* Instance() { return instance.Get(); }

    /// Flies `amount` coins (as many as are idle) from the collected point (screen pixels) to the target.
    void AddCoins(const glm::vec3& collectedCoinPosition, int amount);
    [[nodiscard]] int IdleCoins() const { return static_cast<int>(coinsQueue.size()); }
    [[nodiscard]] const glm::vec3& TargetPosition() const { return targetPosition; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Handle<engine::GameObject>> coinsQueue; // idle coins; reserved to maxCoins
    glm::vec3 targetPosition{0.0f};

    static inline engine::Handle<CurrencyMovementHandler> instance;
};

} // namespace game
