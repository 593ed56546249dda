#pragma once
// PlinkoMultiplierPoint: a peg that splits a plinko object into `multiplier` more the first time the
// object's lineage touches it. Its label reads "X" and the multiplier; a touch punches its scale and
// plays the multiplier sound.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Text3D;
}

namespace game {

class PlinkoMultiplierPoint final : public engine::Component {
public:
    /// The punch: this share of the point's own scale, for this long.
    static constexpr float PunchShare = 0.1f;
    static constexpr float PunchDuration = 0.1f;

    /// Copies made for an object that touches the point first.
    int multiplier = 0;
    engine::Handle<engine::Text3D> textMesh;
    BOOST_DESCRIBE_CLASS(PlinkoMultiplierPoint, (engine::Component), (multiplier, textMesh), (), ())

    [[nodiscard]] int Multiplier() const { return multiplier; }
    /// The label := "X" + multiplier; empty for a multiplier of 0.
    void SetMultiplierIcon();
    /// The running punch lands first, so the point never drifts from its own scale.
    void PunchEffect();

    /// "X3"; "" for 0.
    [[nodiscard]] static std::string Label(int multiplier);

protected:
    void OnEnable() override;

private:
    engine::TweenHandle punchTween;
};

} // namespace game
