#include "game/track/Money.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorldPoint.h"
#include "game/core/Currency.h"
#include "game/core/GameConfig.h"
#include "game/enemies/CurrencyPopup.h"
#include "game/runner/Player.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"
#include "game/track/MoneyParticle.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include <optional>

namespace game {

ENGINE_REGISTER_COMPONENT(Money)

namespace {
constexpr float ZeroDirectionLength = 1e-5f;
constexpr glm::vec3 PlusMoneyOffset{0.0f, 4.0f, 0.0f};
// The counter is drawn over the screen; a coin aims at the scene point this far in front of the
// camera that shows under the counter, so it visibly lands on it before it pays.
constexpr float FlightTargetDistance = 15.0f;

// Where the counter is in the scene, recomputed each step so the target follows the camera. A counter
// placed in the scene itself keeps the fixed offset from its position.
std::optional<glm::vec3> CounterTarget(const engine::Transform& counter) {
    if (const auto* rect = counter.GetGameObject().GetComponent<engine::RectTransform>())
        return engine::UiWorldPoint(*rect, FlightTargetDistance);
    return counter.Position() + Money::TargetOffset;
}
} // namespace

void Money::MoveToBar() {
    disposable.Dispose();
    disposable = engine::Observable::EveryUpdate().TakeUntilDisable(*this).Subscribe([this] { FlyStep(); });
}

void Money::FlyStep() {
    const CurrencyPopup* counter = CurrencyPopup::Instance();
    const std::optional<glm::vec3> found = counter ? CounterTarget(counter->GetTransform()) : std::nullopt;
    if (!found) return; // nowhere to fly to yet: the coin waits where it is
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->BarObjectPieceSpeed : 0.0f;
    engine::Transform& self = GetTransform();
    const glm::vec3 target = *found;
    worldPos = self.Position();
    const glm::vec3 toTarget = target - worldPos;
    const float length = glm::length(toTarget);
    direction = length > ZeroDirectionLength ? toTarget / length : glm::vec3(0.0f);
    // Never past the target: a fast coin would otherwise step back and forth around it for good.
    worldPos += direction * std::min(speed * engine::Time::DeltaTime(), length);
    self.SetPosition(worldPos);
    if (glm::distance(worldPos, target) >= ArriveDistance) return;
    TakeMoney();
    disposable.Dispose();
    GetGameObject().SetActive(false);
}

void Money::TakeMoney() {
    const GameConfig* config = GameConfig::Instance();
    const float amount = config ? config->FinishMoneyValue : 0.0f;
    const Player* player = Player::Instance();
    const glm::vec3 squad = player ? player->GetTransform().Position() : GetTransform().Position();
    if (PoolManager* pool = PoolManager::Instance()) {
        if (engine::GameObject* fx = pool->GetFromPool(PoolName::PlusMoneyFX, squad + PlusMoneyOffset, 0))
            if (MoneyParticle* particle = fx->GetComponent<MoneyParticle>()) particle->SetMoneyText(amount);
    }
    if (Currency* wallet = Currency::Instance()) wallet->AddCurrency(amount);
    PoolManager::SpawnEffect(PoolName::MoneyFX, GetTransform().Position());
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Money);
}

} // namespace game
