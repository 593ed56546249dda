#include "engine/input/FingerFilter.h"

#include "engine/input/TouchInput.h"

namespace engine {

void FingerFilter::GetFingers(const TouchInput& input, std::vector<const Finger*>& out) const {
    out.clear();
    for (const Finger& f : input.Fingers()) {
        if (ignoreStartedOverGui && f.startedOverGui) continue;
        if (f.up && !keepLifted) continue;
        out.push_back(&f);
    }
}

} // namespace engine
