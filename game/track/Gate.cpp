/*
 * Runs a gate from its setup to its sinking. Start refreshes the look and the block, then
 * OnTriggerEnter sends bullets and the player to their own handlers. Both handlers depend on
 * currentBlockHealth: bullets must bring it to zero before they raise currentValue, and the player
 * takes the gate only once it is there. A taken gate looks for the gates around it, itself
 * included, and GateDeactivate makes each one ignore further entries and sink. Labels, colours and
 * auras are derived again from the fields after each bullet that raises the value.
 */
#include "game/track/Gate.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/enemies/PunchEffect.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerShootHandler.h"
#include "game/runner/PlayerStats.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"

#include <array>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(Gate)

namespace {

// An empty handle is skipped, so a gate can leave such parts unset without a check at each call.
void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
    if (engine::GameObject* go = object.Get()) go->SetActive(value);
}

template <class T> void SetObjectActive(const engine::Handle<T>& component, bool value) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(value);
}

void Play(AudioType type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(type);
}

// "+3" for 3, "0" for -0.5 (it truncates to 0), "-2" for -2.7: the sign of the value decides the plus,
// the truncated number carries its own minus.
std::string SignedText(bool nonNegative, int number) {
    return nonNegative ? "+" + std::to_string(number) : std::to_string(number);
}

} // namespace

void Gate::Start() {
    gateDeactivated = false;
    // This is set on the world's physics service, not on the gate, so each gate that starts sets
    // the same pair again.
    GetWorld().Service<engine::PhysicsWorld>().IgnoreLayerCollision(DebrisLayer, DebrisLayer);
    brickObjects.clear();
    brickObjects.reserve(bricks.size());
    // An unset brick keeps its place as an empty handle, so brickObjects[i] belongs to bricks[i].
    // The list exists because ActivateDestructionFX takes object handles, while bricks holds
    // rigidbodies.
    for (const auto& brick : bricks)
        brickObjects.emplace_back(brick ? &brick->GetGameObject() : nullptr);
    CheckContent();
    SetContent();
    InitializeGateBlock();
}

// Only reports: Start goes on afterwards, and the code that uses these handles tests them again.
// The layer is checked in the else branch because reading it needs a gateCollider.
void Gate::CheckContent() {
    const std::string where = "Gate \"" + GetTransform().Path() + "\": ";
    if (!gateCollider) {
        engine::Log::Error(where + "gateCollider is not set; name the gate's trigger volume, or a taken gate "
                                   "keeps reacting",
                           this);
    } else if (gateCollider->GetGameObject().GetLayerName() != "Gate") {
        engine::Log::Error(where + "the trigger volume is on layer \"" +
                               gateCollider->GetGameObject().GetLayerName() +
                               "\"; put it on the layer \"Gate\", or entering a neighbour will not sink it",
                           this);
    }
    if (!valueText || !nameText)
        engine::Log::Error(where + "nameText and valueText must name the gate's Text3D labels", this);
}

void Gate::SetContent() {
    UpdateGateColors();
    UpdateGateValueText();
    UpdateGateIncreaseText();
    UpdateGateName();
}

void Gate::InitializeGateBlock() {
    currentBlockHealth = blockHealth;
    if (engine::Slider* s = slider.Get()) {
        s->GetGameObject().SetActive(isBlocked);
        if (isBlocked) {
            s->SetMaxValue(static_cast<float>(blockHealth));
            s->SetValue(static_cast<float>(currentBlockHealth));
        }
    }
    SetBlockTypeActiveState(isBlocked);
}

void Gate::SetBlockTypeActiveState(bool state) {
    for (const auto& plank : planks)
        SetActive(plank, state && blockType == BlockType::plank);
    for (const auto& brick : bricks)
        SetObjectActive(brick, state && blockType == BlockType::brick);
    SetActive(chains, state && blockType == BlockType::chain);
}

void Gate::UpdateGateColors() {
    // Zero counts as green, the same limit that gives the value its plus sign. A gate at -3 hit by
    // two bullets of damage 1.5 reaches 0, turns green and reads "+0".
    const bool green = currentValue >= 0.0f;
    if (const GameConfig* config = GameConfig::Instance()) {
        const std::vector<GameConfig::Material>& mats = green ? config->GreenGateMats : config->RedGateMats;
        // This runs again with each bullet that raises the value, so the flag keeps the message to
        // one per gate.
        if (mats.size() < gateRenderers.size() && !reportedMaterials) {
            reportedMaterials = true;
            engine::Log::Error(
                "Gate \"" + GetTransform().Path() + "\": " + std::to_string(gateRenderers.size()) +
                    " gateRenderers but GameConfig." + (green ? "GreenGateMats" : "RedGateMats") + " holds " +
                    std::to_string(mats.size()) + "; give the tuning record one material per gate renderer",
                this);
        }
        // Stops at the shorter list: with three renderers and two materials, the third renderer
        // keeps the material it has.
        for (size_t k = 0; k < gateRenderers.size() && k < mats.size(); ++k)
            if (engine::MeshRenderer* r = gateRenderers[k].Get()) r->SetSharedMaterial(mats[k]);
    }
    // Outside the config check, so the auras follow the sign even when there is no GameConfig.
    SetActive(upgradeAuraFX, green);
    SetActive(downgradeAuraFX, !green);
}

void Gate::UpdateGateValueText() {
    // Only the text is truncated. A value of 2.9 reads "+2", yet currentValue keeps its fraction,
    // so small damages still add up.
    if (engine::Text3D* label = valueText.Get())
        label->SetText(SignedText(currentValue >= 0.0f, static_cast<int>(currentValue)));
}

void Gate::UpdateGateIncreaseText() {
    engine::Text3D* label = increaseText.Get();
    // Visibility is set before the early return, so a gate without increaseByRate hides the label.
    if (label) label->GetGameObject().SetActive(increaseByRate);
    if (!increaseByRate || !label) return;
    const bool nonNegative = increaseRate >= 0;
    label->color =
        nonNegative ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    label->SetText(SignedText(nonNegative, increaseRate));
}

void Gate::UpdateGateName() {
    // The plain size and the hidden icon are set first; SetSpecialGateName then overrides both for
    // the shot gates.
    if (engine::Text3D* label = nameText.Get()) label->fontSize = NameFontSize;
    SetObjectActive(icon, false);
    const GameConfig* config = GameConfig::Instance();
    switch (gateType) {
    case GateType::DoubleShoot:
        SetSpecialGateName(GateLabel(gateType), config ? std::string_view(config->DoubleShootIcon) : "");
        break;
    case GateType::TripleShoot:
        SetSpecialGateName(GateLabel(gateType), config ? std::string_view(config->TripleShootIcon) : "");
        break;
    default:
        if (engine::Text3D* label = nameText.Get()) label->SetText(GateLabel(gateType));
        break;
    }
}

void Gate::SetSpecialGateName(std::string_view text, std::string_view sprite) {
    if (engine::MeshRenderer* r = icon.Get()) {
        r->GetGameObject().SetActive(true);
        r->GetMaterial().mainTexture.assign(sprite);
    }
    if (engine::Text3D* label = nameText.Get()) {
        label->fontSize = SpecialNameFontSize;
        label->SetText(text);
    }
    // These gates show no number: their value only decides the colour.
    SetObjectActive(valueText, false);
}

void Gate::OnTriggerEnter(engine::Collider& other) {
    // GateDeactivate sets this flag even when there is no gateCollider to switch off, so entries
    // are ignored in that case too.
    if (gateDeactivated) return;
    if (other.GetGameObject().CompareTag("Player")) HandlePlayerCollision(other);
    if (Bullet* bullet = other.GetComponent<Bullet>()) HandleBulletCollision(*bullet);
}

void Gate::HandlePlayerCollision(engine::Collider& player) {
    if (currentBlockHealth > 0) return;
    // Runs while this gate's own collider is still enabled, so that the query can find this gate
    // as well. Being found sets gateDeactivated here, and further entries by the squad no longer
    // apply the upgrade again.
    DisableNeighbourGates();
    ProvideGateEnterFeedback(player);
    SetActive(center, false);
    // Covers the case where the query did not return this gate, for example because its volume is
    // on another layer.
    if (engine::Collider* c = gateCollider.Get()) c->SetEnabled(false);
    ApplyGateUpgrade();
    // The second sink waits for the punch to finish. Without a PunchEffect, the sink started by
    // GateDeactivate is the one that lowers the gate.
    if (PunchEffect* punch = GetComponent<PunchEffect>()) punch->PunchFeedback([this] { Sink(); });
    // Raised even if ApplyGateUpgrade found nothing to apply the value to.
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::GateEnter);
}

void Gate::HandleBulletCollision(Bullet& bullet) {
    const glm::vec3 hitPoint = bullet.GetTransform().Position();
    const float damage = bullet.Damage();
    bullet.GetGameObject().SetActive(false);

    // The bullet that takes the last point of health adds nothing to the value. With blockHealth
    // 2, currentValue 1 and bullets of damage 3, the first two bullets bring the health to 0 and
    // the third raises the value to 4.
    if (currentBlockHealth <= 0) {
        // A gate with isBlocked set and blockHealth 0 shows its slider from the start, and no
        // countdown ever hides it; the first bullet does so here.
        if (engine::Slider* s = slider.Get(); s && s->GetGameObject().ActiveSelf())
            s->GetGameObject().SetActive(false);
        currentValue += damage;
        SetContent();
        TriggerVisualEffects(hitPoint);
        return;
    }

    // Lowered before the handlers run, because they read currentBlockHealth to tell the last hit
    // from the earlier ones.
    --currentBlockHealth;
    if (engine::Slider* s = slider.Get()) s->SetValue(static_cast<float>(currentBlockHealth));
    switch (blockType) {
    case BlockType::chain:
        HandleChainDestruction(bullet);
        break;
    case BlockType::brick:
        HandleBrickDestruction();
        break;
    case BlockType::plank:
        HandlePlankDestruction();
        break;
    }
    if (currentBlockHealth <= 0) SetObjectActive(slider, false);
}

void Gate::HandlePlankDestruction() {
    Play(AudioType::GatePlank);
    ActivateDestructionFX(planks, PoolName::PlankFX);
}

void Gate::HandleBrickDestruction() {
    Play(AudioType::GateBrick);
    // Bricks break into the same debris as planks.
    ActivateDestructionFX(brickObjects, PoolName::PlankFX);
}

void Gate::HandleChainDestruction(Bullet& bullet) {
    Play(AudioType::GateChain);
    SpawnEffect(PoolName::ChainHitFx, bullet.GetTransform().Position());
    // Chains have no pieces to knock off: earlier hits show only the hit effect, and the whole
    // wrapping goes with the last one.
    if (currentBlockHealth <= 0) {
        SpawnEffect(PoolName::ChainExplodeFx, GetTransform().Position());
        SetActive(chains, false);
    }
}

void Gate::TriggerVisualEffects(const glm::vec3& position) {
    ShakeText();
    BendEffect();
    SpawnEffect(PoolName::HitFX, position);
}

void Gate::ActivateDestructionFX(std::span<const engine::Handle<engine::GameObject>> objects,
                                 PoolName poolName) {
    // With four planks and blockHealth 3, the first hit removes plank 0, the second plank 1, and
    // the third, at health 0, planks 2 and 3. With fewer pieces than health, the later hits find
    // nothing active and show no debris.
    for (const auto& handle : objects) {
        engine::GameObject* piece = handle.Get();
        // The active state is the only record of which pieces are gone, so switching a piece on or
        // off elsewhere changes what the next hit removes.
        if (!piece || !piece->ActiveSelf()) continue;
        piece->SetActive(false);
        SpawnEffect(poolName, piece->GetTransform().Position());
        // While the block holds, one piece per hit; the last hit clears what remains.
        if (currentBlockHealth > 0) break;
    }
}

void Gate::ProvideGateEnterFeedback(engine::Collider& player) {
    Play(AudioType::GateEnter);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Medium);
    // The offset is added along the world axes and does not turn with the player.
    SpawnEffect(PoolName::GateEnterFX, player.GetTransform().Position() + EnterFxOffset);
}

void Gate::DisableNeighbourGates() {
    engine::World& world = GetWorld();
    const uint32_t mask = world.GetLayers().GetMask({"Gate"});
    // A group of gates across the track is a handful; more than this within reach is not a layout.
    std::array<engine::Collider*, 32> found{};
    // The sphere is tested against the trigger volumes, not the gates' positions, so a wide gate
    // can be reached although its own position lies beyond NeighbourRadius.
    const int count = world.Service<engine::PhysicsWorld>().OverlapSphereNonAlloc(
        GetTransform().Position(), NeighbourRadius, found, mask);
    // Only the first count entries are filled. A collider on the layer whose object has no Gate is
    // passed over.
    for (int i = 0; i < count; ++i)
        if (Gate* gate = found[static_cast<size_t>(i)]->GetComponent<Gate>()) gate->GateDeactivate();
}

void Gate::ApplyGateUpgrade() {
    // The four stat types share one case so that the missing PlayerStats is handled once. The
    // value goes on with its fraction and sign, except for Year, where 2.9 becomes 2 and -0.5
    // becomes 0.
    switch (gateType) {
    case GateType::FireRange:
    case GateType::FireRate:
    case GateType::Damage:
    case GateType::Year: {
        PlayerStats* stats = PlayerStats::Instance();
        if (!stats) {
            engine::Log::Warning("Gate \"" + GetTransform().Path() + "\": no PlayerStats in the scene; the " +
                                     std::string(GateLabel(gateType)) + " gate changes nothing",
                                 this);
            return;
        }
        if (gateType == GateType::FireRange) stats->IncreaseFireRange(currentValue);
        if (gateType == GateType::FireRate) stats->IncreaseRate(currentValue);
        if (gateType == GateType::Damage) stats->IncreaseDamage(currentValue);
        if (gateType == GateType::Year) stats->IncreaseYear(static_cast<int>(currentValue));
        return;
    }
    case GateType::Money:
        if (Currency* wallet = Currency::Instance()) wallet->AddCurrency(currentValue);
        return;
    case GateType::DoubleShoot:
    case GateType::TripleShoot:
        if (PlayerShootHandler* shooter = PlayerShootHandler::Instance())
            shooter->ChangeShootingType(gateType == GateType::DoubleShoot ? ShootType::Double
                                                                          : ShootType::Triple);
        else
            engine::Log::Warning("Gate \"" + GetTransform().Path() +
                                     "\": no PlayerShootHandler in the scene; the shot gate changes nothing",
                                 this);
        return;
    }
}

void Gate::ShakeText() {
    engine::Text3D* label = valueText.Get();
    if (!label) return;
    // Completed, not dropped: its completion still swings the label on.
    shakeTween.Kill(true);
    // The label swings to 10 degrees, then to -10, then back to 0, in 0.3 seconds altogether.
    // shakeTween holds only the first swing; the other two are started by completions and are not
    // kept.
    shakeTween = engine::Tween::LocalRotate(label->GetTransform(), glm::vec3(0.0f, 0.0f, 10.0f), 0.1f)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         // Looked up again through the handle, because the label may be gone by
                         // the time the swing ends.
                         engine::Text3D* l = valueText.Get();
                         if (!l) return;
                         engine::Tween::LocalRotate(l->GetTransform(), glm::vec3(0.0f, 0.0f, -10.0f), 0.1f)
                             .SetEase(engine::Ease::Linear)
                             .OnComplete([this] {
                                 if (engine::Text3D* back = valueText.Get())
                                     engine::Tween::LocalRotate(back->GetTransform(), glm::vec3(0.0f), 0.1f)
                                         .SetEase(engine::Ease::Linear);
                             });
                     });
}

void Gate::BendEffect() {
    engine::Transform* bent = root.Get();
    if (!bent) return;
    // Unlike the shake, a running lean is dropped without being completed, so it does not start
    // its backswing next to the new lean.
    bendTween.Kill();
    // The panel leans to 15 degrees, swings over to -10 and returns to 0, in 0.45 seconds
    // altogether. As with the shake, only the first part is held in the handle.
    bendTween = engine::Tween::LocalRotate(*bent, glm::vec3(15.0f, 0.0f, 0.0f), 0.2f).OnComplete([this] {
        engine::Transform* r = root.Get();
        if (!r) return;
        engine::Tween::LocalRotate(*r, glm::vec3(-10.0f, 0.0f, 0.0f), 0.15f).OnComplete([this] {
            if (engine::Transform* back = root.Get())
                engine::Tween::LocalRotate(*back, glm::vec3(0.0f), 0.1f);
        });
    });
}

void Gate::GateDeactivate() {
    if (engine::Collider* c = gateCollider.Get()) c->SetEnabled(false);
    gateDeactivated = true;
    // The target is worked out now, before the delay: a gate at height 2 heads for -8. It gets
    // there 0.85 seconds after this call, the delay plus the duration, and its object is then
    // switched off.
    sinkTween = engine::Tween::MoveY(GetTransform(), GetTransform().Position().y - SinkDepth, SinkDuration)
                    .SetDelay(SinkDelay)
                    .OnComplete([this] { GetGameObject().SetActive(false); });
}

void Gate::Sink() {
    // The taken gate's own sink after its punch; GateDeactivate's sink, started earlier, aims at the
    // same depth, so the two agree and the earlier one deactivates the gate.
    engine::Tween::MoveY(GetTransform(), GetTransform().Position().y - SinkDepth, SinkDuration)
        .SetDelay(SinkDelay)
        .OnComplete([this] { GetGameObject().SetActive(false); });
}

void Gate::SpawnEffect(PoolName poolName, const glm::vec3& position) const {
    // Without a PoolManager the effect is skipped and the gate works on as usual.
    if (PoolManager* pool = PoolManager::Instance())
        pool->GetFromPool(poolName, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0);
}

} // namespace game
