#pragma once
// AdminPanel: the hidden developer panel (opened from the settings sheet). Its "FPSButton" switches
// the frame counter on for good: the switch is stored under fpsKey and the scene's FPSContainer shows
// the counter at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/reporting/FPSContainer.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Button;
}

namespace game {

class AdminPanel final : public engine::Component {
public:
    engine::Handle<engine::Button> activateFPS;
    /// The stored switch of the counter.
    std::string fpsKey{FPSContainer::FPSCounterKey};

    BOOST_DESCRIBE_CLASS(AdminPanel, (engine::Component), (activateFPS, fpsKey), (), ())

    /// The button's click: stored on, and shown now.
    void ActivateFPS();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SignalConnection fpsClick;
};

} // namespace game
