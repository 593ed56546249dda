#include "game/enemies/EnemyBullet.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/core/GameConfig.h"
#include "game/services/FloatText.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(EnemyBullet)

void EnemyBullet::OnEnable() {
    // Held in a hand it must not kill anyone yet.
    SetCollider(false);
    SetModel();
}

void EnemyBullet::OnDisable() {
    flying = false;
    engine::StopRoutine(*this, flight);
    SetCollider(false);
}

void EnemyBullet::SetCollider(bool on) {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(on);
}

void EnemyBullet::SetModel() {
    shown.Reset();
    for (const auto& model : models)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
    if (models.empty()) return;
    const int pick = engine::Rng().Range(0, static_cast<int>(models.size()));
    if (engine::GameObject* go = models[static_cast<size_t>(pick)].Get()) {
        go->SetActive(true);
        shown = models[static_cast<size_t>(pick)];
    }
}

void EnemyBullet::FireBullet() {
    SetCollider(true);
    engine::StopRoutine(*this, flight);
    flying = true;
    if (GetGameObject().ActiveInHierarchy() && IsEnabled()) flight = engine::StartRoutine(*this, Flight());
}

engine::Routine EnemyBullet::Flight() {
    engine::Transform& self = GetTransform();
    const GameConfig* config = GameConfig::Instance();
    const float range = config ? config->EnemyFireRange : 15.0f;
    float s = self.Position().z;
    const float target = s - range;
    // The range is measured along world z; a bullet turned away from -z would never get there, so its
    // flight also ends after twice the range along its path.
    const float pathLimit = 2.0f * std::max(range, 0.0f);
    float travelled = 0.0f;
    while (s > target && travelled < pathLimit) {
        s = self.Position().z;
        const float speed = config ? config->BulletSpeed : 10.0f;
        if (!(speed > 0.0f)) {
            engine::Log::Error("GameConfig: BulletSpeed is " + FloatText(speed) +
                               "; it must be above 0 (an enemy bullet that does not move is put back at once).");
            break;
        }
        const float step = speed * engine::Time::DeltaTime();
        // Backward in its own axes, so its rotation turns it once more; Throw leaves it unturned, so it
        // flies along world -z, at the squad.
        self.Translate(self.Rotation() * -self.Forward() * step);
        travelled += step;
        co_await engine::NextFrame();
    }
    flight.Reset();
    GetGameObject().SetActive(false);
}

} // namespace game
