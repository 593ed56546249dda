#pragma once
// Canvas: the root of an interface drawn over the screen. Its children are laid out in canvas units,
// scaled from the 540 x 960 reference to the screen (matchWidthOrHeight 0 follows the width, 1 the
// height, values between blend the two in log space). The canvas object's transform is placed so
// that world positions under it are screen pixels from the bottom-left.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas : public Component {
public:
    float referenceWidth = 540.0f;
    float referenceHeight = 960.0f;
    float matchWidthOrHeight = 0.0f;
    /// Higher draws later (on top) and is hit first.
    int sortingOrder = 0;

    BOOST_DESCRIBE_CLASS(Canvas, (Component),
                         (referenceWidth, referenceHeight, matchWidthOrHeight, sortingOrder), (), ())

    /// Screen pixels per canvas unit for a screen of this size.
    [[nodiscard]] float ScaleFor(int screenWidth, int screenHeight) const;
    /// The canvas size in canvas units for a screen of this size.
    [[nodiscard]] glm::vec2 SizeFor(int screenWidth, int screenHeight) const;

    int listSlot = -1;           // UiService's
    uint64_t enableSequence = 0; // keeps equal sorting orders in the order they were enabled

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
