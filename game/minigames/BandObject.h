#pragma once
// BandObject: a marker for things that ride the band. Its two operations are hooks for content and do
// nothing; the riders themselves (soldiers, collect objects) move on their own.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class CollectObject;

class BandObject final : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(BandObject, (engine::Component), (), (), ())

    void OnReachMinigame() {}
    void BandObjectMove(const std::vector<engine::Handle<CollectObject>>& /*objects*/) {}
};

} // namespace game
