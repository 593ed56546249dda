#pragma once
// YearHandler: scenery with one look per era. When enabled it shows only the model of the current
// era (the last one from there on) and hides the rest.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class YearHandler : public engine::Component {
public:
    /// One model per era, in era order.
    std::vector<engine::Handle<engine::GameObject>> yearModels;
    BOOST_DESCRIBE_CLASS(YearHandler, (engine::Component), (yearModels), (), ())

protected:
    void OnEnable() override;
};

} // namespace game
