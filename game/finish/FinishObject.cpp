/*
 * Runs one block of the finish wall: each bullet that enters takes health off it, and the label
 * follows. While health is left, ShowDamage answers with sound, effect and a punch of the model;
 * at zero or below, BlowUp releases the coin, reports the row to FinishManager, colours the debris
 * and deactivates the block. The starting health can be set from outside by writing objHealth,
 * which must be followed by RefreshText, as the label does not update by itself.
 */
#include "game/finish/FinishObject.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/finish/FinishManager.h"
#include "game/runner/Bullet.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/track/Money.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(FinishObject)

void FinishObject::Start() {
    RefreshText();
    defaultSize = GetTransform().LocalScale().x;
}

void FinishObject::RefreshText() {
    engine::Text3D* label = healthText.Get();
    if (!label) return;
    if (objHealth <= PlainLabelLimit)
        label->SetText(std::to_string(objHealth));
    else
        label->SetText(std::to_string(objHealth / 1000) + "k");
}

// Needs both a renderer on hexagonModel and a GameConfig; without either one the top is left as it
// is. isgreen is read at the time of the call.
void FinishObject::ApplyHexagonMaterial() {
    engine::GameObject* top = hexagonModel.Get();
    engine::MeshRenderer* renderer = top ? top->GetComponent<engine::MeshRenderer>() : nullptr;
    const GameConfig* config = GameConfig::Instance();
    if (!renderer || !config) return;
    engine::Material* material = isgreen ? config->HexagonGreenMat : config->HexagonBlueMat;
    // An unset tuning material keeps the colour the template gave the top.
    if (material) renderer->SetSharedMaterial(material);
}

void FinishObject::OnTriggerEnter(engine::Collider& other) {
    const Bullet* bullet = other.GetGameObject().GetComponent<Bullet>();
    if (!bullet) return;
    TakeHit(*bullet);
    // Comes after TakeHit, which still reads the bullet's damage and position. Deactivating it
    // means one bullet is spent on one block.
    other.GetGameObject().SetActive(false);
}

void FinishObject::TakeHit(const Bullet& bullet) {
    // The cast drops any fraction, so a damage of 2.7 takes 2. Health may go below zero: 3 less 5
    // leaves -2, which counts as destroyed just as 0 does.
    objHealth -= static_cast<int>(bullet.Damage());
    RefreshText();
    if (objHealth > 0) {
        ShowDamage(bullet);
        return;
    }
    BlowUp();
    if (engine::Collider* volume = baseCollider.Get()) volume->SetEnabled(false);
}

void FinishObject::ShowDamage(const Bullet& bullet) {
    // Completed, not dropped: its completion puts the model back to its size before the next punch.
    punchTween.Kill(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::FinishObject);
    PoolManager::SpawnEffect(PoolName::HitFX, bullet.GetTransform().Position());
    engine::Transform* model = modelRoot.Get();
    // Only the punch needs the model; the sound and the hit effect have already played without it.
    if (!model) return;
    punchTween = engine::Tween::PunchScale(*model, glm::vec3(PunchAmount), PunchDuration, PunchVibrato,
                                           PunchElasticity)
                     .OnComplete([this] {
                         // The model is looked up again through its handle, as it may be gone by
                         // the time the punch ends.
                         if (engine::Transform* m = modelRoot.Get()) m->SetLocalScale(glm::vec3(defaultSize));
                     });
}

// The order matters: the coin leaves and the row is reported while the block is still active and
// in its row, and the block is switched off last.
void FinishObject::BlowUp() {
    // Outlives the deactivation below, so FinishManager::RowsDestroyed can still count this block
    // through its handle.
    blownUp = true;
    engine::Transform& self = GetTransform();
    const glm::vec3 at = self.Position();
    PoolManager::SpawnEffect(PoolName::FinishObjectFX, at);

    if (Money* coin = money.Get()) {
        // Out of the block first: the block is deactivated below, and the coin flies on (shown, should
        // the block have kept it hidden inside).
        coin->GetTransform().SetParent(nullptr, true);
        coin->GetGameObject().SetActive(true);
        coin->MoveToBar();
    }

    if (FinishManager* finish = FinishManager::Instance()) {
        const engine::Transform* row = self.Parent();
        // The row's z is reported so that all blocks of a row give the same record: a block at z
        // 80.4 in a row at z 80 reports 80. A block without a parent reports its own z.
        finish->CheckOnBlowUp(row ? row->Position().z : at.z);
    } else {
        engine::Log::Warning("FinishObject \"" + self.Path() +
                                 "\": no FinishManager in the scene, so the high score is not kept; put "
                                 "the block in a finish wall",
                             this);
    }

    // The debris takes the block's colour.
    if (PoolManager* pool = PoolManager::Instance())
        if (engine::GameObject* fx = pool->GetFromPool(PoolName::FinishObjectFX, at, 0))
            if (engine::ParticleEmitter* debris = fx->GetComponent<engine::ParticleEmitter>())
                if (engine::GameObject* top = hexagonModel.Get())
                    if (engine::MeshRenderer* renderer = top->GetComponent<engine::MeshRenderer>())
                        if (const engine::Material* material = renderer->SharedMaterial()) {
                            debris->startColor = material->color;
                            debris->endColor = material->color;
                            // The end colour differs from the start only in its zero alpha, so the
                            // debris fades out without changing hue.
                            debris->endColor.a = 0.0f;
                        }

    GetGameObject().SetActive(false);
}

} // namespace game
