#include "game/runner/Bullet.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/YearManager.h"
#include "game/runner/PlayerStats.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(Bullet)

namespace {

constexpr int Sling = 0, Bow = 1, Gun = 3;
// A fresh PlayerStats starts with this range; used when the scene has none.
constexpr float DefaultRange = 20.0f;

int CurrentYear() {
    YearManager* years = YearManager::Instance();
    return years ? years->GetYear() : 0;
}

} // namespace

bool Bullet::ShouldRotate(int era, PoolName type, int index) {
    if (era == Sling) {
        if (type == PoolName::CommonBullet) return index == 1 || index == 2;
        if (type == PoolName::RareBullet) return index == 0;
        return index == 1;
    }
    if (era == Bow || era == Gun) return type == PoolName::CommonBullet && index == 0;
    return false;
}

void Bullet::SetModel(int evolveIndex) {
    DisableAllEras(models);
    modelIndex = models.empty() ? 0 : std::clamp(evolveIndex, 0, static_cast<int>(models.size()) - 1);
    bulletRootTransform.Reset();

    const int era = CurrentYear();
    if (const AgeModels* age = CurrentEraModels(models, *this, "Bullet")) {
        if (engine::GameObject* model = age->GetActiveModel(modelIndex)) {
            model->SetActive(true);
            bulletRootTransform = &model->GetTransform();
            // A reused bullet must not draw a streak from where it last flew.
            if (auto* trail = model->GetComponentInChildren<engine::TrailRenderer>()) trail->Clear();
        }
    } else {
        engine::Log::Error("Bullet '" + GetGameObject().GetName() +
                               "': the field models is empty; give it one AgeModels entry per era.",
                           this);
    }
    rotateAnim = ShouldRotate(era, bulletType, modelIndex);
}

void Bullet::FireBullet(int evolveIndex) {
    SetModel(evolveIndex);
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    if (engine::Transform* r = root.Get()) {
        scaleTween.Kill();
        r->SetLocalScale(glm::vec3(0.1f));
        const GameConfig* config = GameConfig::Instance();
        scaleTween = engine::Tween::Scale(*r, glm::vec3(1.0f), config ? config->BulletScaleUpTime : 0.2f)
                         .SetEase(engine::Ease::OutCubic);
    }
    engine::StopRoutine(*this, flight);
    flying = true;
    flight = engine::StartRoutine(*this, Flight());
}

void Bullet::DisableCollider() {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
}

engine::Routine Bullet::Flight() {
    engine::Transform& self = GetTransform();
    float s = self.Position().z;
    const PlayerStats* stats = PlayerStats::Instance();
    const float range = stats ? stats->BaseRange : DefaultRange;
    const float target = s + range;
    // The range is measured along world z; a bullet turned away from +z would never get there, so
    // its flight also ends after twice the range along its path.
    const float pathLimit = 2.0f * std::max(range, 0.0f);
    float travelled = 0.0f;
    while (s < target && travelled < pathLimit) {
        s = self.Position().z;
        const GameConfig* config = GameConfig::Instance();
        const float speed = config ? config->BulletSpeed : 10.0f;
        if (speed <= 0.0f) {
            engine::Log::Error("GameConfig: BulletSpeed is " + std::to_string(speed) +
                               "; it must be above 0 (a bullet that does not move is put back at once).");
            break;
        }
        const float dt = engine::Time::DeltaTime();
        const float step = speed * dt * 0.5f;
        // The forward is expressed in the bullet's own axes, so its rotation turns it once more: a
        // side bullet yawed by a flies at 2a; the soldiers' unturned bullets fly along world +z.
        self.Translate(self.Rotation() * self.Forward() * step);
        travelled += step;
        if (rotateAnim)
            if (engine::Transform* spin = bulletRootTransform.Get())
                spin->Rotate(glm::vec3(360.0f * dt, 0.0f, 0.0f));
        co_await engine::NextFrame();
    }
    flight.Reset();
    GetGameObject().SetActive(false);
}

void Bullet::OnEnable() {
    ++activeCount;
}

void Bullet::OnDisable() {
    --activeCount;
    flying = false;
    engine::StopRoutine(*this, flight);
    scaleTween.Kill();
    // Back in the pool it is a fresh bullet again: one held on a weapon before it is fired must not
    // hit anything, whether or not it has flown before.
    DisableCollider();
}

} // namespace game
