#pragma once
// RewardBox: the box at the bottom of a plinko board. Its trigger takes in every object tagged
// "PlinkoObject" that falls into it (the object goes back to its pool) and counts it toward the
// board's current reward; the counter shows "count/requirement". Beside it, the info container shows
// the current reward's description (its first word coloured for soldier kinds) and picture, and a row
// of vases shows the next reward in the front vase and "?" in the others; each reward shuffles the row
// by one vase.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class MeshRenderer;
class Routine;
class Text3D;
class Transform;
} // namespace engine

namespace game {

class Plinko;
class PlinkoVase;
struct PlinkoReward;

class RewardBox final : public engine::Component {
public:
    /// Font size of the info text, world units before its object's scale.
    static constexpr float InfoFontSize = 2.2f;
    /// The vase shuffle: the front vase sinks to this local y, then waits at the back of the row at
    /// BackOfRow; the second and third vases slide to these local x.
    static constexpr float SunkVaseY = -2.5f;
    static constexpr float FrontVaseX = 0.0f;
    static constexpr float SecondVaseX = 1.5f;
    static constexpr float BackOfRowX = 3.0f;
    static constexpr float VaseRowY = -0.75f;
    /// The info slide: up by this in this long, then in from below to its resting y.
    static constexpr float InfoRise = 10.0f;
    static constexpr float InfoRiseDuration = 0.2f;
    static constexpr float InfoRestY = 6.0f;
    static constexpr float InfoEnterDuration = 0.5f;

    engine::Handle<Plinko> plinko;
    engine::Handle<engine::Text3D> counterText;
    engine::Handle<engine::Text3D> infoText;
    /// At least three, front vase first.
    std::vector<engine::Handle<PlinkoVase>> vases;
    /// Not shown by the box.
    std::string unknownSprite;
    /// The current reward's picture.
    engine::Handle<engine::MeshRenderer> rewardImage;
    /// Holds the info text and the picture; slides on a reward.
    engine::Handle<engine::Transform> rewardInfoContainer;
    /// Seconds (game time) of the vase shuffle.
    float animDuration = 1.0f;
    BOOST_DESCRIBE_CLASS(RewardBox, (engine::Component),
                         (plinko, counterText, infoText, vases, unknownSprite, rewardImage,
                          rewardInfoContainer, animDuration),
                         (), ())

    /// The display restarts: 0 of n.
    void SetCounterTexts(int currentRewardCount);
    /// One more object taken in (display).
    void SetCounter();
    /// The info text := text (font size 2.2), the picture := the current reward's, first word coloured.
    void SetInfoContainer(std::string_view text);
    /// The front vase: the current reward's picture and description; the others: "?" and none. Then
    /// the info slide.
    void SetVasesContents();
    /// The info container slides out and back in with the current reward.
    void RewardInfoAnimation();
    /// "Common", "Rare" or "Epic" as the info text's first word is wrapped in colour markup.
    void ChangeFirstWordColor();
    /// Shuffles the vases by one; a shuffle still running lands at once first.
    void StartVasesAnimations();

    [[nodiscard]] int Counter() const { return counter; }
    [[nodiscard]] int CurrentRewardThreshold() const { return currentRewardThreshold; }
    [[nodiscard]] bool IsShuffling();

    /// `text` with its first word (up to the first space) wrapped in colour markup when it is one of the
    /// soldier kinds; unchanged otherwise.
    [[nodiscard]] static std::string ColorFirstWord(std::string_view text);
    /// "RRGGBB", upper case, alpha dropped.
    [[nodiscard]] static std::string HexRgb(float r, float g, float b);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    engine::Routine VasesAnimations();
    void FinishShuffle();
    void ShowCounter();
    [[nodiscard]] const PlinkoReward* CurrentReward() const;

    int counter = 0;
    int currentRewardThreshold = 0;
    engine::RoutineHandle shuffling;
    std::vector<engine::TweenHandle> vaseTweens;
    engine::TweenHandle infoTween;
};

} // namespace game
