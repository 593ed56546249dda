#pragma once
// IntEventChannel: an event-channel data asset that carries an int (a level index).
#include "engine/core/DataAsset.h"
#include "engine/core/Signal.h"

#include <boost/describe/class.hpp>

namespace game {

class IntEventChannel : public engine::DataAsset {
public:
    void Raise(int value) { raised.Emit(value); }
    [[nodiscard]] engine::Signal<int>& OnRaised() { return raised; }

    BOOST_DESCRIBE_CLASS(IntEventChannel, (engine::DataAsset), (), (), ())

private:
    engine::Signal<int> raised;
};

} // namespace game
