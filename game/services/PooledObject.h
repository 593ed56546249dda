#pragma once
// PooledObject: a marker with no behaviour; content may put it on objects meant for a pool.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace game {

class PooledObject : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(PooledObject, (engine::Component), (), (), ())
};

} // namespace game
