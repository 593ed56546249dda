#pragma once
// LuckPercentage: the soldier wheel's three odds labels, "%" before each number: common 65 - 3L,
// rare 25 + 2L, epic 10 + L, L being the squad's truncated total luck. Refreshed on its first frame
// and whenever the wheel-luck upgrade is bought.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class LuckPercentage : public engine::Component {
public:
    engine::Handle<engine::Text> commonLuckText;
    engine::Handle<engine::Text> rareLuckText;
    engine::Handle<engine::Text> epicLuckText;
    BOOST_DESCRIBE_CLASS(LuckPercentage, (engine::Component), (commonLuckText, rareLuckText, epicLuckText), (),
                         ())

    /// Writes the three labels from PlayerStats (luck 0 without one).
    void SetTexts();
    /// "%" and the number.
    [[nodiscard]] static std::string PercentText(int percent);

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace game
