/*
 * Carries out skill effects on a struck object with a physics query, a tween, pooled effects and a
 * timed routine. The ricochet check refills one fixed array, so its results last only until the
 * next check. A push and a burn go on after their calls return: the push is held in pushTween,
 * while a burn reports its ticks through OnFireDamage.
 */
#include "game/runner/SkillHandler.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "game/core/Currency.h"
#include "game/runner/Bullet.h"
#include "game/services/PoolManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <span>

namespace game {

ENGINE_REGISTER_COMPONENT(SkillHandler)

namespace {
const glm::vec3 PushDirection{0.0f, 0.0f, 0.5f};
const glm::vec3 IncomeEffectOffset{0.0f, 1.0f, -1.0f};
constexpr float IncomeFactor = 0.1f;
} // namespace

void SkillHandler::OnDisable() {
    // A pooled target comes back standing where it was left, not halfway through a jump.
    pushTween.Kill(true);
}

void SkillHandler::OnRicochet(Bullet& bullet) {
    const glm::vec3 at = GetTransform().Position();
    // The query takes half sizes. With the default fields and the object at z = 10, the box spans
    // z 10 to 40, so only what lies ahead is found.
    const int found = engine::Physics::OverlapBoxNonAlloc(
        at + ricochetOffset, ricochetSize * 0.5f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        std::span<engine::Collider*>(ricochetTargets.data(), ricochetTargets.size()), layerMask);
    // Neither the hit object nor the bullet that hit it is somewhere to bounce to.
    const engine::Collider* own = GetGameObject().GetComponent<engine::Collider>();
    const engine::GameObject* shot = &bullet.GetGameObject();
    engine::Collider** end =
        std::remove_if(ricochetTargets.data(), ricochetTargets.data() + found, [&](engine::Collider* c) {
            return c == own || &c->GetGameObject() == shot;
        });
    // Entries from this count onward are leftovers, so a caller of RicochetTarget must keep its
    // index below RicochetTargetCount.
    ricochetTargetCount = static_cast<int>(end - ricochetTargets.data());
    std::sort(ricochetTargets.data(), end, [&at](engine::Collider* a, engine::Collider* b) {
        const glm::vec3 da = a->GetTransform().Position() - at;
        const glm::vec3 db = b->GetTransform().Position() - at;
        // Squared distances sort in the same order as real ones and need no square root.
        return glm::dot(da, da) < glm::dot(db, db);
    });
    if (ricochetTargetCount == 0) bullet.GetGameObject().SetActive(false);
}

void SkillHandler::OnPush(float amount) {
    // Completing the old jump first lands the object, so the new one is measured from the ground
    // and not from mid-air. An amount of 4 moves it 2 units.
    pushTween.Kill(true);
    engine::Transform& self = GetTransform();
    pushTween = engine::Tween::Jump(self, self.Position() + PushDirection * amount, PushJumpHeight, 1, PushDuration);
}

void SkillHandler::OnIncome(int amount) {
    PoolManager::SpawnEffect(PoolName::MoneyFX, GetTransform().Position() + IncomeEffectOffset);
    if (Currency* wallet = Currency::Instance()) wallet->AddCurrency(static_cast<float>(amount) * IncomeFactor);
}

void SkillHandler::OnFire(int amount) {
    PoolManager::SpawnEffect(PoolName::FireFX, GetTransform().Position());
    // An amount of 0 still burns once; 2 gives ticks at about 0.3, 0.6 and 0.9 s. Repeated hits
    // start separate burns that overlap.
    engine::StartRoutine(*this, Burn(amount + 1));
}

engine::Routine SkillHandler::Burn(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        co_await engine::Seconds(FireTickSeconds);
        OnFireDamage();
    }
}

void SkillHandler::OnCarve(Bullet&, engine::Transform&, int) {}

void SkillHandler::CheckBulletSkills(Bullet&) {}

} // namespace game
