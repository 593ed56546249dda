#pragma once
// FinishObject: one block of the finish wall. It shows its health; every bullet that flies into its
// trigger volume takes its damage (truncated toward zero) off it and is spent. A block at 0 or below
// blows up: its coin flies to the money counter, the finish manager hears how far the squad got, and
// the block is gone for the rest of the level. While it stands, a soldier that touches it falls (the
// soldier's side of the contact).
//
// Content: the block's object carries the tag "FinishObject" and its trigger volume (baseCollider);
// it sits in a row object whose world z is the row's for the high score.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Collider;
class GameObject;
class Text3D;
class Transform;
} // namespace engine

namespace game {

class Bullet;
class Money;

class FinishObject : public engine::Component {
public:
    /// Health above this reads in thousands ("12k").
    static constexpr int PlainLabelLimit = 10000;
    /// The hit punch: scale amount on every axis, seconds, vibrato, elasticity.
    static constexpr float PunchAmount = 0.25f;
    static constexpr float PunchDuration = 0.25f;
    static constexpr int PunchVibrato = 10;
    static constexpr float PunchElasticity = 1.0f;

    int objHealth = 5;
    /// The model punched on hits; its local scale goes back to defaultSize after each punch.
    engine::Handle<engine::Transform> modelRoot;
    /// The coin released when the block blows up.
    engine::Handle<Money> money;
    engine::Handle<engine::Text3D> healthText;
    /// The coloured top; its renderer's material also colours the debris.
    engine::Handle<engine::GameObject> hexagonModel;
    /// The block's trigger volume; switched off when it blows up.
    engine::Handle<engine::Collider> baseCollider;
    /// Green top (GameConfig::HexagonGreenMat) when set, blue (HexagonBlueMat) otherwise.
    bool isgreen = false;
    BOOST_DESCRIBE_CLASS(FinishObject, (engine::Component),
                         (objHealth, modelRoot, money, healthText, hexagonModel, baseCollider, isgreen), (),
                         ())

public:
    /// healthText := objHealth in decimal up to PlainLabelLimit, else "{0}k" with objHealth / 1000.
    void RefreshText();
    /// The authoring look: hexagonModel's renderer takes the green or blue tuning material.
    void ApplyHexagonMaterial();
    /// True from the blow-up until the block is enabled again.
    [[nodiscard]] bool IsBlownUp() const { return blownUp; }
    /// The block's local scale x on its first frame: the size the punch returns modelRoot to.
    [[nodiscard]] float DefaultSize() const { return defaultSize; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Stands in for the edit-time refresh of the top's colour: the block shows the colour it was built
    // with.
    void Awake() override { ApplyHexagonMaterial(); }
    void OnEnable() override { blownUp = false; }
    void Start() override;

private:
    void TakeHit(const Bullet& bullet);
    void ShowDamage(const Bullet& bullet);
    void BlowUp();

    float defaultSize = 1.0f;
    bool blownUp = false;
    engine::TweenHandle punchTween;
};

} // namespace game
