#pragma once
// What a Stream recipe is made of: where values come from and the operators they pass through.
#include "engine/core/Handle.h"
#include "engine/flow/SubjectCore.h"
#include "engine/flow/TimeMode.h"

#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

namespace engine::detail {

enum class SourceKind : uint8_t { None, Subject, EveryUpdate, EveryFixedUpdate, EveryEndOfFrame, Timer };

struct SourcePlan {
    SourceKind kind = SourceKind::None;
    CoreRef subject;
    /// Timer: first tick after `due` seconds, then every `period` (negative: once).
    double due = 0.0;
    double period = -1.0;
    TimeMode mode = TimeMode::Game;
};

enum class StageKind : uint8_t {
    Where,
    SkipUntil,
    TakeUntil,
    TakeUntilDisable,
    TakeUntilDestroy,
    Delay,
    DelayFrame,
    Take
};

template <class T> struct StagePlan {
    StageKind kind = StageKind::Where;
    TimeMode mode = TimeMode::Game;
    /// DelayFrame: frames; Take: values still to pass.
    int64_t count = 0;
    /// Delay: seconds on `mode`'s clock.
    double seconds = 0.0;
    Handle<Component> owner;
    CoreRef trigger;
    std::function<bool(const T&)> predicate;
};

/// Stands for a callback the subscriber did not give.
struct NoCallback {};

} // namespace engine::detail
