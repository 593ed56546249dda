#pragma once
// FingerFilter: which of this frame's fingers a control listens to. By default all fingers except
// those that began over the interface and those lifted this frame.
#include "engine/input/Finger.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {

class TouchInput;

struct FingerFilter {
    /// Leave out fingers that began over the interface.
    bool ignoreStartedOverGui = true;
    /// Keep fingers lifted this frame.
    bool keepLifted = false;

    BOOST_DESCRIBE_CLASS(FingerFilter, (), (ignoreStartedOverGui, keepLifted), (), ())

    /// Replaces `out` with the admitted fingers of `input`, in the order they went down. The pointers
    /// are valid until the next Input phase.
    void GetFingers(const TouchInput& input, std::vector<const Finger*>& out) const;
};

} // namespace engine
