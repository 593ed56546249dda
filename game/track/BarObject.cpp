/*
 * Runs a bar that bullets break piece by piece, layer after layer. A bullet goes from
 * OnTriggerEnter to OnBulletHit, which first wears down the obstacle, then adds up breakDamage and
 * breaks pieces from the front of tempSawPieces. When that list is empty, NewTopBrickAnimations
 * swells the middle bricks and FinishNewLayer brings in the next layer through SpawnTopBricks.
 * animInProgress makes bullets harmless until that has ended. Layers are kept in a list and
 * reused: FreeLayer finds one whose pieces are all inactive, and Restore puts it back together.
 */
#include "game/track/BarObject.h"

#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/enemies/HitReaction.h"
#include "game/runner/Bullet.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/track/BarObjectPiece.h"
#include "game/track/TopBricks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(BarObject)

namespace {

// Without a config the duration is 0.
float AnimDuration() {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->EvolveObjectAnimDuration : 0.0f;
}

} // namespace

void BarObject::Start() {
    GetWorld().Service<engine::PhysicsWorld>().IgnoreLayerCollision(PieceLayer, PieceLayer);
    CheckContent();
    SpawnTopBricks();
    // Spares are built only if the first layer was. Their objects wait inactive until FreeLayer
    // hands them out.
    if (!layers.empty()) {
        layers.reserve(layers.size() + SpareLayers);
        for (int i = 0; i < SpareLayers; ++i)
            if (BarObjectLayer* spare = BuildLayer()) spare->object.Get()->SetActive(false);
    }
    // Needs the pieces that SpawnTopBricks has just listed, since the threshold is divided by
    // their number.
    RefreshThreshold();
    InitPieces();

    // The intact model stands in for the first layer until OnBulletHit swaps the two, on the first
    // hit that gets past the obstacle.
    if (engine::GameObject* intact = baseModel.Get()) intact->SetActive(true);
    if (TopBricks* layer = topBricks.Get()) layer->GetGameObject().SetActive(false);

    if (engine::Slider* slider = obstacleHealthSlider.Get()) {
        slider->GetGameObject().SetActive(isBlocked && obstacleHealth > 0);
        slider->SetMaxValue(static_cast<float>(obstacleHealth));
        slider->SetValue(static_cast<float>(obstacleHealth));
    }
    if (engine::GameObject* chain = obstacle.Get()) chain->SetActive(isBlocked);
}

TopBricks* BarObject::CurrentTopBricks() const {
    return topBricks.Get();
}

void BarObject::CheckContent() {
    const std::string where = "BarObject \"" + GetTransform().Path() + "\": ";
    if (!spawnTopBrick)
        engine::Log::Error(where + "spawnTopBrick \"" + spawnTopBrick.name +
                               "\" is not a template; name the template of one layer of top bricks",
                           this);
    if (brickMaterials.empty())
        engine::Log::Error(where + "brickMaterials is empty; list the materials the layers cycle through",
                           this);
    if (!baseCollider)
        engine::Log::Error(where + "baseCollider is not set; name the bar's trigger volume, or the bar keeps "
                                   "taking bullets while it sinks",
                           this);
    // Written as a negated comparison so that NaN is reported as well as zero and negative values.
    if (!(healthBarObject > 0.0f))
        engine::Log::Error(where + "healthBarObject is " + std::to_string(healthBarObject) +
                               "; give it the damage (above 0) that breaks one layer",
                           this);
}

void BarObject::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag("Collector")) Sink();
    if (Bullet* bullet = other.GetComponent<Bullet>()) {
        // A bullet that comes while a new layer is brought in is spent for nothing.
        if (!animInProgress) {
            OnBulletHit(bullet->Damage());
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::GateHit);
        }
        bullet->GetGameObject().SetActive(false);
    }
}

// Damage adds up across hits. With a threshold of 10, hits of 4, 4 and 4 break nothing, nothing
// and one piece, which receives all 12. A single hit of 25 breaks two pieces with 12.5 each, and
// the count starts again from 0.
void BarObject::OnBulletHit(float damage) {
    if (LevelManager* levels = LevelManager::Instance(); levels && levels->IsTutorialLevel())
        damage *= TutorialDamageFactor;
    PunchEffect();
    // The obstacle loses one point per bullet whatever its damage, and the bullet that removes it
    // does not touch the bricks.
    if (isBlocked && obstacleHealth > 0) {
        HitObstacle();
        return;
    }

    if (engine::GameObject* intact = baseModel.Get()) intact->SetActive(false);
    if (TopBricks* layer = topBricks.Get()) layer->GetGameObject().SetActive(true);

    // Handles of destroyed pieces go first, so that the count below and front() deal with live
    // pieces only.
    std::erase_if(tempSawPieces, [](const engine::Handle<BarObjectPiece>& piece) { return !piece; });
    const float previous = breakDamage;
    breakDamage = previous + damage;
    // More breaks than pieces end at the layer's end anyway; clamping first keeps a zero threshold
    // (bad content, reported) from overflowing the count.
    const float breaks = std::floor((previous + damage) / pieceBreakThreshold);
    // Zero damage over a zero threshold gives NaN, and converting NaN to int is undefined, so it
    // counts as no break.
    const int n = std::isnan(breaks)
                      ? 0
                      : static_cast<int>(std::clamp(breaks, 0.0f, static_cast<float>(tempSawPieces.size())));
    if (n < 1) return;

    for (int i = 0; i < n; ++i) {
        // The front is taken each time, not entry i, because every break shortens the list.
        BarObjectPiece* piece = tempSawPieces.front().Get();
        if (!piece) break;
        piece->Break(breakDamage / static_cast<float>(n));
        RemovePiece(*piece); // already gone unless the piece lost track of its bar
        if (tempSawPieces.empty()) {
            // Set before the call, because without middle bricks FinishNewLayer runs at once and
            // clears it again. breakDamage is left alone here; FinishNewLayer resets it.
            animInProgress = true;
            NewTopBrickAnimations();
            return;
        }
    }
    // The surplus beyond the thresholds reached is dropped.
    breakDamage = 0.0f;
}

// Called only while obstacleHealth is above 0, so the count stops at 0. On reaching it, the chain
// and slider are hidden and the effect appears at the chain, or at the bar if there is no chain.
void BarObject::HitObstacle() {
    --obstacleHealth;
    engine::Slider* slider = obstacleHealthSlider.Get();
    if (slider) slider->SetValue(static_cast<float>(obstacleHealth));
    if (obstacleHealth > 0) return;
    engine::GameObject* chain = obstacle.Get();
    if (chain) chain->SetActive(false);
    if (slider) slider->GetGameObject().SetActive(false);
    const glm::vec3 at =
        (chain ? chain->GetTransform().Position() : GetTransform().Position()) + ChainExplodeOffset;
    PoolManager::SpawnEffect(PoolName::ChainExplodeFx, at);
}

void BarObject::PunchEffect() {
    engine::Transform* target = root.Get();
    if (!target) return;
    punchTween.Kill(true);
    punchTween =
        engine::Tween::PunchScale(*target, glm::vec3(PunchAmount), PunchDuration, 1, 1.0f).OnComplete([this] {
            // Sets the scale to exactly 1 when the punch completes. The handle is read again
            // because the root may be gone by then.
            if (engine::Transform* r = root.Get()) r->SetLocalScale(glm::vec3(1.0f));
        });
}

// Makes a free or newly built layer the current one and moves its pieces into tempSawPieces. If no
// layer can be had, topBricks keeps its old value and no pieces are added.
void BarObject::SpawnTopBricks() {
    BarObjectLayer* layer = FreeLayer();
    if (layer)
        Restore(*layer);
    else
        layer = BuildLayer();
    if (!layer) return; // BuildLayer has reported why
    layer->used = true;
    topBricks = layer->bricks;
    TopBricks* bricks = topBricks.Get();

    bricks->SetParentObject(brickMaterials.empty() ? nullptr
                                                   : brickMaterials[static_cast<size_t>(materialIndex)]);
    // Advances between the two uses on purpose of order: the bricks take the current material and
    // the middle takes the next. From index 0 with materials A, B and C, the bricks get A and the
    // middle B; the following layer gets B and C.
    SetMaterialIndex();
    if (engine::MeshRenderer* middle = middleBrickMeshRenderer.Get(); middle && !brickMaterials.empty())
        middle->SetSharedMaterial(brickMaterials[static_cast<size_t>(materialIndex)]);

    for (const auto& handle : bricks->sawPieces)
        if (BarObjectPiece* piece = handle.Get()) {
            piece->SetEnableSettings();
            AddSawPieceList(*piece);
            piece->Init();
        }
    // The pieces are now tracked in tempSawPieces. The layer's own copy in layer.pieces stays
    // whole, and Restore refills this list from it.
    bricks->sawPieces.clear();
}

// Creates a layer and records its scale, pieces and poses as they are in the template, which
// Restore later relies on. The returned pointer refers into layers, so adding another layer may
// invalidate it.
BarObjectLayer* BarObject::BuildLayer() {
    engine::Transform* parent = root ? root.Get() : &GetTransform();
    engine::GameObject* object = engine::content::Instantiate(spawnTopBrick, GetTransform().Position(),
                                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    if (!object) return nullptr; // Instantiate has reported why
    TopBricks* bricks = object->GetComponent<TopBricks>();
    if (!bricks) {
        engine::Log::Error("BarObject \"" + GetTransform().Path() + "\": the root of spawnTopBrick \"" +
                               spawnTopBrick.name +
                               "\" has no TopBricks; add one that lists the layer's pieces",
                           this);
        return nullptr;
    }
    BarObjectLayer& layer = layers.emplace_back();
    layer.object = object;
    layer.bricks = bricks;
    layer.scale = object->GetTransform().LocalScale();
    // Copied here, before SpawnTopBricks empties the list.
    layer.pieces = bricks->sawPieces;
    layer.poses.reserve(layer.pieces.size());
    for (const auto& handle : layer.pieces) {
        // An entry is added even for an empty handle, so that poses[i] always belongs to
        // pieces[i].
        BarObjectLayer::Pose& pose = layer.poses.emplace_back();
        if (BarObjectPiece* piece = handle.Get()) {
            const engine::Transform& t = piece->GetTransform();
            pose = {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
            piece->PrepareCollider();
        }
    }
    // Its bricks come back into the list each time the layer does.
    bricks->sawPieces.reserve(layer.pieces.size());
    return &layer;
}

// Returns a layer that can be shown again, or null if a new one must be built. The current layer
// is skipped even when its pieces are finished, and a spare that was never used is taken without
// looking at its pieces.
BarObjectLayer* BarObject::FreeLayer() {
    const TopBricks* current = topBricks.Get();
    for (BarObjectLayer& layer : layers) {
        const TopBricks* bricks = layer.bricks.Get();
        if (!bricks || bricks == current || !layer.object) continue;
        if (!layer.used) return &layer;
        // A piece is finished when its own active flag is off; being hidden by an inactive parent
        // does not count. A layer with a destroyed piece never passes, so it is not reused.
        const bool done = std::ranges::all_of(layer.pieces, [](const engine::Handle<BarObjectPiece>& handle) {
            const BarObjectPiece* piece = handle.Get();
            return piece && !piece->GetGameObject().ActiveSelf();
        });
        if (done) return &layer;
    }
    return nullptr;
}

// Expects a layer from FreeLayer, which has already checked that object and bricks exist.
void BarObject::Restore(BarObjectLayer& layer) {
    engine::GameObject* object = layer.object.Get();
    TopBricks* bricks = layer.bricks.Get();
    engine::Transform& t = object->GetTransform();
    engine::Transform* parent = root ? root.Get() : &GetTransform();
    if (t.Parent() != parent) t.SetParent(parent, false);
    t.SetLocalScale(layer.scale);
    t.SetPositionAndRotation(GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bricks->sawPieces.clear();
    // Pieces may have left the layer when they broke, so each is reattached at its recorded pose
    // before being listed again.
    for (size_t i = 0; i < layer.pieces.size(); ++i)
        if (BarObjectPiece* piece = layer.pieces[i].Get()) {
            const BarObjectLayer::Pose& pose = layer.poses[i];
            piece->Reattach(t, pose.position, pose.rotation, pose.scale);
            bricks->sawPieces.push_back(layer.pieces[i]);
        }
    object->SetActive(true);
}

// Shares one layer's health among its pieces: 100 over 8 pieces gives a threshold of 12.5. It must
// run after tempSawPieces is filled and before any of the pieces break.
void BarObject::RefreshThreshold() {
    if (tempSawPieces.empty()) {
        engine::Log::Error("BarObject \"" + GetTransform().Path() + "\": the layer \"" + spawnTopBrick.name +
                               "\" lists no sawPieces; its TopBricks must list the pieces that break",
                           this);
        // Finite damage divided by infinity is 0, so hits on an empty layer break nothing.
        pieceBreakThreshold = std::numeric_limits<float>::infinity();
        return;
    }
    pieceBreakThreshold = healthBarObject / static_cast<float>(tempSawPieces.size());
}

void BarObject::InitPieces() {
    for (const auto& handle : tempSawPieces)
        if (BarObjectPiece* piece = handle.Get()) piece->Init();
}

void BarObject::NewTopBrickAnimations() {
    engine::GameObject* middle = middleBricks.Get();
    // This is the resting scale to return to: no bullet counts until the previous shrink has
    // completed, so the middle is not caught half grown.
    const glm::vec3 s = middle ? middle->GetTransform().LocalScale() : glm::vec3(1.0f);
    if (HitReaction* reaction = GetGameObject().GetComponent<HitReaction>()) reaction->OnHit();
    if (!middle) {
        FinishNewLayer(s);
        return;
    }
    middleTween.Kill();
    middleTween = engine::Tween::Scale(middle->GetTransform(),
                                       glm::vec3(s.x * MiddleGrowth, s.y, s.z * MiddleGrowth), AnimDuration())
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this, s] { FinishNewLayer(s); });
}

void BarObject::FinishNewLayer(const glm::vec3& middleScale) {
    SpawnTopBricks();
    breakDamage = 0.0f;
    RefreshThreshold();
    engine::GameObject* middle = middleBricks.Get();
    if (!middle) {
        animInProgress = false;
        return;
    }
    middleTween = engine::Tween::Scale(middle->GetTransform(), middleScale, AnimDuration() / 3.0f)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] { animInProgress = false; });
}

void BarObject::SetMaterialIndex() {
    ++materialIndex;
    // With no materials the index stays 0, and the callers test for an empty list before using it.
    if (materialIndex >= static_cast<int>(brickMaterials.size())) materialIndex = 0;
}

void BarObject::AddSawPieceList(BarObjectPiece& piece) {
    tempSawPieces.emplace_back(piece);
}

// Compares by identity and does nothing if the piece is no longer listed, so calling it after the
// piece has removed itself is harmless.
void BarObject::RemovePiece(const BarObjectPiece& piece) {
    std::erase_if(tempSawPieces,
                  [&piece](const engine::Handle<BarObjectPiece>& handle) { return handle.Get() == &piece; });
}

// Hits break pieces from the front, so this turns the breaking order round.
void BarObject::ReverseList() {
    std::reverse(tempSawPieces.begin(), tempSawPieces.end());
}

void BarObject::Sink() {
    // Switched off before the move starts, so the bar takes no bullets on its way down.
    if (engine::Collider* c = baseCollider.Get()) c->SetEnabled(false);
    sinkTween.Kill();
    sinkTween = engine::Tween::MoveY(GetTransform(), SinkHeight, SinkDuration)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { GetGameObject().SetActive(false); });
}

} // namespace game
