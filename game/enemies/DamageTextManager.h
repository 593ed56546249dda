#pragma once
// DamageTextManager: shows floating numbers from the DamageText pool (a SceneSingleton).
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include <string>

namespace game {

class DamageTextManager : public engine::SceneSingleton<DamageTextManager> {
public:
    BOOST_DESCRIBE_CLASS(DamageTextManager, (engine::SceneSingleton<DamageTextManager>), (), (), ())

    /// The amount in its shortest form ("2.5", "3", never an exponent) at `position` for 0.4 s.
    void GetText(const glm::vec3& position, float amount);
    /// "EXTRA BALL +" and the amount at `position` for 1.5 s.
    void GetBallText(const glm::vec3& position, float amount);

private:
    void Show(const glm::vec3& position, std::string_view text, float duration);
    std::string scratch; // reused: one number per hit must not allocate
};

} // namespace game
