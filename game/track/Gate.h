#pragma once
// Gate: an upright panel across a lane. Bullets that fly into it add their damage to its value; when
// the squad runs through it, the value is applied to the run as the upgrade its type names, and every
// gate within NeighbourRadius (itself included) sinks and is ignored from then on. A block (planks,
// bricks or chains) can bar the gate first: it absorbs one bullet per point of block health, whatever
// the damage, and while it holds the squad passes through without effect.
//
// Content: the gate's trigger volume sits on the physics layer "Gate" (the neighbour query looks only
// there). A PunchEffect on the gate's object, listed before the Gate, punches it on every bullet and
// sinks it once the squad has taken it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/services/PoolName.h"
#include "game/track/BlockType.h"
#include "game/track/GateType.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Slider;
class Text3D;
class Transform;
} // namespace engine

namespace game {

class Bullet;

class Gate : public engine::Component {
public:
    /// Gates within this distance of an entered gate's position sink with it, units.
    static constexpr float NeighbourRadius = 10.0f;
    /// How far a taken or neighbouring gate sinks, units.
    static constexpr float SinkDepth = 10.0f;
    static constexpr float SinkDelay = 0.35f;
    static constexpr float SinkDuration = 0.5f;
    /// Font sizes of the name label: a plain gate's, and a double/triple-shot gate's longer name.
    static constexpr float NameFontSize = 9.0f;
    static constexpr float SpecialNameFontSize = 6.0f;
    /// Where the enter effect shows, from the player's position.
    static constexpr glm::vec3 EnterFxOffset{0.0f, 2.0f, 2.0f};
    /// The layer whose bodies (debris, bricks) are told not to collide with each other.
    static constexpr int DebrisLayer = 7;

    // Settings made per gate in the level.
    GateType gateType = GateType::FireRange;
    /// The value applied when entered; bullets raise it by their damage.
    float currentValue = 1.0f;
    /// Whether the small increase label is shown.
    bool increaseByRate = false;
    /// The number on the increase label (display only).
    int increaseRate = 1;
    /// Whether the block's slider and pieces are shown. The health counts either way.
    bool isBlocked = false;
    /// Bullets the block absorbs before the value starts to rise.
    int blockHealth = 0;
    BlockType blockType = BlockType::plank;

    /// Block-health bar, shown only while the gate is blocked.
    engine::Handle<engine::Slider> slider;
    /// The part that leans back when a bullet hits.
    engine::Handle<engine::Transform> root;
    engine::Handle<engine::Text3D> nameText;
    engine::Handle<engine::Text3D> valueText;
    engine::Handle<engine::Text3D> increaseText;
    /// A quad whose own material shows the double/triple-shot sprite as its texture.
    engine::Handle<engine::MeshRenderer> icon;
    /// The gate's trigger volume; disabled once the gate is taken or sunk.
    engine::Handle<engine::Collider> gateCollider;
    /// The panel hidden when the squad passes.
    engine::Handle<engine::GameObject> center;
    /// Shown for a value of zero or more / below zero.
    engine::Handle<engine::GameObject> upgradeAuraFX;
    engine::Handle<engine::GameObject> downgradeAuraFX;
    /// Renderer k takes GameConfig::GreenGateMats[k] or RedGateMats[k].
    std::vector<engine::Handle<engine::MeshRenderer>> gateRenderers;
    /// Pieces of a plank block, knocked off in list order.
    std::vector<engine::Handle<engine::GameObject>> planks;
    /// Pieces of a brick block, knocked off in list order.
    std::vector<engine::Handle<engine::Rigidbody>> bricks;
    /// The wrapping of a chain block.
    engine::Handle<engine::GameObject> chains;

    BOOST_DESCRIBE_CLASS(Gate, (engine::Component),
                         (gateType, currentValue, increaseByRate, increaseRate, isBlocked, blockHealth,
                          blockType, slider, root, nameText, valueText, increaseText, icon, gateCollider,
                          center, upgradeAuraFX, downgradeAuraFX, gateRenderers, planks, bricks, chains),
                         (), ())

    /// Refreshes the whole look from the settings: colours, value, increase label and name.
    void SetContent();
    /// Block health back to blockHealth; the slider and the pieces shown as isBlocked says.
    void InitializeGateBlock();
    /// Shows the pieces of blockType exactly when `state` is set; hides every other kind.
    void SetBlockTypeActiveState(bool state);
    /// Green materials and the upgrade aura for a value of zero or more, red and the downgrade aura
    /// below.
    void UpdateGateColors();
    /// "+{n}" or "{n}", n the value truncated toward zero.
    void UpdateGateValueText();
    /// Shown exactly when increaseByRate is set: "+{n}" in white, or a negative n in red.
    void UpdateGateIncreaseText();
    /// The type's label; double/triple-shot gates show their icon and no number.
    void UpdateGateName();
    void SetSpecialGateName(std::string_view text, std::string_view sprite);

    /// The squad enters: nothing while blocked; otherwise the neighbours sink, the upgrade applies and
    /// GateEnter is raised.
    void HandlePlayerCollision(engine::Collider& player);
    /// The bullet is spent: it counts the block down, or raises the value once the block is gone.
    void HandleBulletCollision(Bullet& bullet);
    void HandlePlankDestruction();
    void HandleBrickDestruction();
    void HandleChainDestruction(Bullet& bullet);
    /// Text shake, bend and a hit effect at `position` (world).
    void TriggerVisualEffects(const glm::vec3& position);
    /// Knocks off the first active piece, or every remaining one once the block health is gone; each
    /// shows a `poolName` effect where it stood.
    void ActivateDestructionFX(std::span<const engine::Handle<engine::GameObject>> objects,
                               PoolName poolName);
    /// Sound, vibration and the enter effect above the player.
    void ProvideGateEnterFeedback(engine::Collider& player);
    /// Every gate whose trigger volume lies within NeighbourRadius on the layer "Gate" sinks.
    void DisableNeighbourGates();
    /// Applies currentValue as the upgrade of gateType (negative values lower the stat).
    void ApplyGateUpgrade();
    void ShakeText();
    void BendEffect();
    /// Stops reacting for good, sinks, and deactivates the gate's object when sunk.
    void GateDeactivate();

    /// Bullets the block still absorbs; the block holds while this is above 0.
    [[nodiscard]] int CurrentBlockHealth() const { return currentBlockHealth; }
    /// Set by GateDeactivate; from then on every trigger entry is ignored.
    [[nodiscard]] bool GateDeactivated() const { return gateDeactivated; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    void CheckContent();
    void SpawnEffect(PoolName poolName, const glm::vec3& position) const;
    void Sink();

    int currentBlockHealth = 0;
    bool gateDeactivated = false;
    bool reportedMaterials = false;
    engine::TweenHandle shakeTween;
    engine::TweenHandle bendTween;
    engine::TweenHandle sinkTween;
    // The bricks' objects, in list order, for ActivateDestructionFX; made once at start.
    std::vector<engine::Handle<engine::GameObject>> brickObjects;
};

} // namespace game
