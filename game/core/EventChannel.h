#pragma once
// EventChannel: a data asset that stands for one moment content can listen to, without payload.
// Content-side listeners connect to it; raising it calls them in connection order.
#include "engine/core/DataAsset.h"
#include "engine/core/Signal.h"

#include <boost/describe/class.hpp>

namespace game {

class EventChannel : public engine::DataAsset {
public:
    void Raise() { raised.Emit(); }
    /// Listeners last until their connection is disposed (or for the app run when released).
    [[nodiscard]] engine::Signal<>& OnRaised() { return raised; }

    BOOST_DESCRIBE_CLASS(EventChannel, (engine::DataAsset), (), (), ())

private:
    engine::Signal<> raised;
};

} // namespace game
