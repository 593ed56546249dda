#pragma once
// Easing curves, loop kinds and rotation modes. Content writes them by name ("moveEase": "OutBack").
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace engine {

/// How a tween's progress (0..1 of its duration) maps to progress along its values.
/// Unset (the value a field holds before content sets it) plays as the default, OutQuad.
/// Back and Elastic overshoot: their value leaves 0..1 on the way, and ends exactly on 1.
enum class Ease : int32_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
                    InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
                    InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// The ease a tween plays when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Eased progress for t in 0..1: Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 exactly, for every ease.
/// t outside 0..1 is clamped.
[[nodiscard]] inline float Evaluate(Ease ease, float t);

/// Evaluate for the curves that are not inlined.
[[nodiscard]] float EvaluateCurve(Ease ease, float t);

inline float Evaluate(Ease ease, float t) {
    // The ends are pinned: several curves (Expo, Elastic) only approach 0 and 1, and a tween must land
    // exactly on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The default and linear curves are most of what runs each frame; they skip the call.
    if (ease == Ease::OutQuad || ease == Ease::Unset) return t * (2.0f - t);
    if (ease == Ease::Linear) return t;
    return EvaluateCurve(ease, t);
}

/// What a tween does when one play-through ends and loops remain.
enum class LoopType : int32_t {
    Restart,     ///< starts again from the start value
    Yoyo,        ///< plays backwards, then forwards again, ...
    Incremental, ///< starts again from where it ended: each loop adds the whole change once more
};
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

/// How a rotation to Euler angles travels.
enum class RotateMode : int32_t {
    Shortest, ///< the shorter way between the two orientations (at most 180 degrees)
    Numeric,  ///< the angle values themselves: from z 30 to z -750 turns a little over two full turns
};
BOOST_DESCRIBE_ENUM(RotateMode, Shortest, Numeric)

} // namespace engine
