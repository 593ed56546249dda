#pragma once
// FinishYearHandler: finish decoration that grows with the eras. When enabled it shows the first
// era + 1 of its models (all of them from the last one on) and hides the rest.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class FinishYearHandler : public engine::Component {
public:
    /// One model per era, in era order.
    std::vector<engine::Handle<engine::GameObject>> yearModels;
    BOOST_DESCRIBE_CLASS(FinishYearHandler, (engine::Component), (yearModels), (), ())

protected:
    void OnEnable() override;
};

} // namespace game
