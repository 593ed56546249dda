#pragma once
// TopBricks: one layer of a bar object's top bricks, the root of the bar's spawnTopBrick template. It
// lists the layer's pieces in the order they break; the bar takes them over when it spawns the layer
// and empties the list.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Material;
}

namespace game {

class BarObjectPiece;

class TopBricks : public engine::Component {
public:
    /// The layer's pieces (paths inside the template), the first to break first.
    std::vector<engine::Handle<BarObjectPiece>> sawPieces;

    BOOST_DESCRIBE_CLASS(TopBricks, (engine::Component), (sawPieces), (), ())

    /// Every piece finds its bar among its parents and takes `material` as its shared material.
    void SetParentObject(engine::Material* material);
    /// Authoring aid: the last piece breaks first.
    void ReverseList();
};

} // namespace game
