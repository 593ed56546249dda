#include "game/track/Money.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "game/core/Currency.h"
#include "game/core/GameConfig.h"
#include "game/enemies/CurrencyPopup.h"
#include "game/runner/Player.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"
#include "game/track/MoneyParticle.h"

#include <glm/geometric.hpp>

namespace game {

ENGINE_REGISTER_COMPONENT(Money)

namespace {
constexpr float ZeroDirectionLength = 1e-5f;
constexpr glm::vec3 PlusMoneyOffset{0.0f, 4.0f, 0.0f};
} // namespace

void Money::MoveToBar() {
    disposable.Dispose();
    disposable = engine::Observable::EveryUpdate().TakeUntilDisable(*this).Subscribe([this] { FlyStep(); });
}

void Money::FlyStep() {
    const CurrencyPopup* counter = CurrencyPopup::Instance();
    if (!counter) return; // nowhere to fly to yet: the coin waits where it is
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->BarObjectPieceSpeed : 0.0f;
    engine::Transform& self = GetTransform();
    const glm::vec3 target = counter->GetTransform().Position() + TargetOffset;
    worldPos = self.Position();
    const glm::vec3 toTarget = target - worldPos;
    const float length = glm::length(toTarget);
    direction = length > ZeroDirectionLength ? toTarget / length : glm::vec3(0.0f);
    worldPos += direction * speed * engine::Time::DeltaTime();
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
