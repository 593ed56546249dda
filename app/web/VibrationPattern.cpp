/*
 * Gives each haptic pattern its pulse and pause lengths, with a count of the steps used because
 * the remaining slots stay zero.
 */
#include "app/web/VibrationPattern.h"

namespace app {

VibrationPattern VibrationFor(engine::HapticPattern pattern) {
    switch (pattern) {
    case engine::HapticPattern::LightImpact:
        return {{35}, 1};
    case engine::HapticPattern::MediumImpact:
        return {{60}, 1};
    case engine::HapticPattern::HeavyImpact:
        return {{100}, 1};
    case engine::HapticPattern::Success:
        // Pulses at 0 and 110 ms.
        return {{50, 60, 70}, 3};
    case engine::HapticPattern::Failure:
        // Pulses at 0, 150 and 300 ms.
        return {{90, 60, 90, 60, 140}, 5};
    }
    // A value outside the named patterns gets the light pulse.
    return {{35}, 1};
}

} // namespace app
