/*
 * Answers a bullet's contact with sound, effect, damage number and haptic, then hands over to
 * OnHit for the jump and the punch. OnHit needs no bullet, so it can also be called by itself.
 * Both reactions count the hit, test their limit, and finish the running tween before starting
 * another.
 */
#include "game/enemies/HitReaction.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/enemies/DamageTextManager.h"
#include "game/runner/Bullet.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HitReaction)

void HitReaction::OnEnable() {
    // A pooled object comes back as a fresh one: its reactions are counted anew.
    scaleReacts = 0;
    movementReacts = 0;
    // Otherwise cleared only when a jump completes.
    reacting = false;
}

void HitReaction::OnTriggerEnter(engine::Collider& other) {
    const Bullet* bullet = other.GetGameObject().GetComponent<Bullet>();
    // Other colliders are ignored; the Bullet must sit on the collider's own object.
    if (!bullet) return;
    const glm::vec3 at = bullet->GetTransform().Position();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audioType);
    if (PoolManager* pool = PoolManager::Instance())
        pool->GetFromPool(poolName, at + glm::vec3(0.0f, 0.0f, -1.0f), 0);
    if (!damageTextDeactive)
        if (DamageTextManager* texts = DamageTextManager::Instance())
            texts->GetText(at + glm::vec3(0.0f, 3.0f, 0.0f), bullet->Damage());
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    OnHit();
}

void HitReaction::OnHit() {
    JumpReaction();
    ScaleReact();
}

void HitReaction::JumpReaction() {
    if (movementType != MovementReaction::None) ++movementReacts;
    // Hits past the limit are still counted. With a maximum of 3 the fourth returns here, before
    // the Kill, so the third jump may finish undisturbed.
    if (limitMovementCount && movementReacts > maxMovementCount) return;
    // A jump under way lands first, so the next one starts from its end.
    moveTween.Kill(true);
    if (movementType == MovementReaction::None) return;
    engine::Transform& self = GetTransform();
    const float dz = movementType == MovementReaction::MoveAway ? step : -step;
    const glm::vec3 end = self.Position() + glm::vec3(0.0f, 0.0f, dz);
    // Set after the Kill above, since completing the old jump may run its callback, which clears
    // the flag.
    reacting = true;
    moveTween =
        engine::Tween::Jump(self, end, jumpPower, 1, jumpTime).OnComplete([this] { reacting = false; });
}

void HitReaction::ScaleReact() {
    if (scaleType != ScaleReaction::None) ++scaleReacts;
    if (limitScaleCount && scaleReacts > maxScaleCount) return;
    // Finished first so that LocalScale below is the settled scale; read in mid-punch, it would
    // distort the next punch.
    punchTween.Kill(true);
    if (scaleType != ScaleReaction::Punch) return;
    engine::Transform& target = root ? *root.Get() : GetTransform();
    // At scale 2 and multiplier 0.15 the punch is 0.3 on that axis.
    punchTween = engine::Tween::PunchScale(target, target.LocalScale() * scaleMultiplier, scaleTime, 1, 1.0f);
}

} // namespace game
