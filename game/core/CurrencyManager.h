#pragma once
// CurrencyManager: starts each run's money count at 0 when the run starts, and publishes the wallet
// for the state dump.
#include "engine/core/Component.h"
#include "engine/core/StateRegistry.h"

#include <boost/describe/class.hpp>

namespace game {

class CurrencyManager final : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(CurrencyManager, (engine::Component), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::StatePublication published;
};

} // namespace game
