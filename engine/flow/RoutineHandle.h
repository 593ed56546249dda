#pragma once
#include <cstdint>

namespace engine {

/// Names one started routine. Weak: reads as not running once the routine has ended or been stopped,
/// even after its slot is reused. {0, 0} never names a routine.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    [[nodiscard]] bool IsNull() const { return generation == 0; }
    void Reset() { *this = {}; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace engine
