/*
 * Runs a box that bullets shoot open and the player then collects. OnTriggerEnter drives it: each
 * bullet lowers health until Open shows the prize's model and makes the box jump, and the player's
 * entry at zero health grants the prize and deactivates the box. Open sets isOpen and also health
 * to 0, because the bullet path tests the first and the player path the second.
 */
#include "game/track/GiftBox.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/Player.h"
#include "game/runner/PlayerShootHandler.h"
#include "game/runner/PlayerStats.h"
#include "game/services/PoolManager.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(GiftBox)

void GiftBox::OnEnable() {
    for (const auto& model : models)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
}

void GiftBox::OnDisable() {
    // The tilt loops for ever; a box taken or unloaded no longer needs it.
    tilt.Kill();
}

void GiftBox::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.GetGameObject();
    // Tested before the isOpen return below, because an opened box must still be collectable.
    if (body.CompareTag("Player") && health <= 0.0f) {
        GrantPrize();
        if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::GateEnter);
        const Player* player = Player::Instance();
        PoolManager::SpawnEffect(PoolName::NewEvolveFX,
                                 player ? player->GetTransform().Position() : body.GetTransform().Position());
        GetGameObject().SetActive(false);
    }
    // An open box leaves bullets alone: they are neither switched off nor counted.
    if (isOpen) return;
    const Bullet* bullet = body.GetComponent<Bullet>();
    if (!bullet) return;
    const float damage = bullet->Damage();
    body.SetActive(false);
    // With health 5 and bullets of damage 2, health goes 3, 1, -1. The third bullet opens the box,
    // and Open sets the rest back to 0.
    health -= damage;
    if (health <= 0.0f) Open();
}

void GiftBox::Open() {
    isOpen = true;
    health = 0.0f;
    if (engine::GameObject* closed = baseModel.Get()) closed->SetActive(false);
    // The prize's enum value is the index into models, so the list order must match the enum. A
    // short list or an empty entry costs only the model; the prize is still granted.
    const auto index = static_cast<size_t>(skills);
    if (index < models.size() && models[index])
        models[index]->SetActive(true);
    else
        engine::Log::Warning("GiftBox '" + GetGameObject().GetName() + "': models has no entry " +
                                 std::to_string(index) + " for the prize " +
                                 std::string(GiftBoxSkillsName(skills)) +
                                 "; give it one model per GiftBoxSkills value, in order.",
                             &GetGameObject());
    // Off during the jump and on again when it completes, so the prize cannot be taken through
    // this collider in mid-air.
    if (engine::Collider* collider = baseCollider.Get()) collider->SetEnabled(false);
    engine::Transform& self = GetTransform();
    jump.Kill();
    jump = engine::Tween::Jump(self, self.Position() + glm::vec3(0.0f, 0.0f, JumpDistance), JumpPower, 1,
                               JumpSeconds)
               .OnComplete([this] {
                   if (engine::Collider* collider = baseCollider.Get()) collider->SetEnabled(true);
               });
    tilt.Kill();
    // Relative and incremental, so each loop adds its turn to the last and the model keeps
    // rotating one way instead of snapping back.
    if (engine::Transform* tilted = root.Get())
        tilt = engine::Tween::LocalRotate(*tilted, glm::vec3(TiltDegrees, 0.0f, 0.0f), TiltSeconds,
                                          engine::RotateMode::Numeric)
                   .SetRelative()
                   .SetLoops(-1, engine::LoopType::Incremental);
}

void GiftBox::GrantPrize() {
    // currentValue counts for range, rate and money; the shot prizes ignore it. If the receiver is
    // absent, nothing is granted, but the caller still removes the box.
    switch (skills) {
    case GiftBoxSkills::FireRange:
        if (PlayerStats* stats = PlayerStats::Instance()) stats->IncreaseFireRange(currentValue);
        break;
    case GiftBoxSkills::FireRate:
        if (PlayerStats* stats = PlayerStats::Instance()) stats->IncreaseRate(currentValue);
        break;
    case GiftBoxSkills::DoubleShoot:
        if (PlayerShootHandler* shooter = PlayerShootHandler::Instance())
            shooter->ChangeShootingType(ShootType::Double);
        break;
    case GiftBoxSkills::TripleShoot:
        if (PlayerShootHandler* shooter = PlayerShootHandler::Instance())
            shooter->ChangeShootingType(ShootType::Triple);
        break;
    case GiftBoxSkills::Money:
        if (Currency* wallet = Currency::Instance()) wallet->AddCurrency(currentValue);
        break;
    }
}

} // namespace game
