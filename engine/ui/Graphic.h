#pragma once
// Graphic: something drawn in an interface box (Image, Text). Raycast targets take clicks and count
// for the over-the-interface test.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (color, raycastTarget), (), ())

    /// Multiplies color when drawn; a Button's pressed and disabled looks live here, so colour tweens
    /// on `color` and the button's look never fight.
    Color tint = Color::White();

    [[nodiscard]] Color DrawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

} // namespace engine
