/*
 * Turns trigger contacts with bullets into lost health, rewriting the label after each hit; at 0
 * the barrel is switched off and the coin effect spawned at its position.
 */
#include "game/track/Barrel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "game/runner/Bullet.h"
#include "game/services/FloatText.h"
#include "game/services/PoolManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(Barrel)

void Barrel::RefreshText() {
    engine::Text3D* label = barrelText.Get();
    if (!label) return;
    label->text.clear();
    AppendFloatText(label->text, health);
}

void Barrel::OnTriggerEnter(engine::Collider& other) {
    const Bullet* bullet = other.GetGameObject().GetComponent<Bullet>();
    if (!bullet) return;
    // Health 6 hit for 10 gives 0, not -4, so the label ends at 0.
    health = std::clamp(health - bullet->Damage(), 0.0f, MaxHealth);
    RefreshText();
    if (health > 0.0f) return;
    GetGameObject().SetActive(false);
    PoolManager::SpawnEffect(PoolName::Money, GetTransform().Position());
}

} // namespace game
