#pragma once
// Light: a directional light shining along its object's +z. The renderer uses the first enabled one.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional };
BOOST_DESCRIBE_ENUM(LightType, Directional)

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    /// Multiplies color; 1 is full strength.
    float intensity = 1.0f;

    BOOST_DESCRIBE_CLASS(Light, (Component), (type, color, intensity), (), ())

    int listSlot = -1; // RenderRegistry's

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
