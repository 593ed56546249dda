#pragma once
// FloatVariable: one float shared by name between the components that read it (a camera's aspect
// ratio, say), so a designer changes it in one place.
#include "engine/core/DataAsset.h"

#include <boost/describe/class.hpp>

namespace game {

class FloatVariable final : public engine::DataAsset {
public:
    float value = 0.0f;

    BOOST_DESCRIBE_CLASS(FloatVariable, (engine::DataAsset), (value), (), ())
};

} // namespace game
