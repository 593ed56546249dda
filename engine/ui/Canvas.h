#pragma once
// Canvas: the root of an interface. Its children are laid out in canvas units.
//
// ScreenSpace (the default) draws over the screen: canvas units are scaled from the 540 x 960
// reference to the screen (matchWidthOrHeight 0 follows the width, 1 the height, values between blend
// the two in log space), and the canvas object's transform is placed so that world positions under it
// are screen pixels from the bottom-left.
//
// WorldSpace draws in the 3D scene (health bars over enemies, a gate's block bar): the box is its
// RectTransform's sizeDelta in canvas units (the reference size without one), with the pivot at the
// object's transform, which the layout leaves alone; a scale of 0.01 makes 100 canvas units one world
// unit. It is depth-tested against the scene and takes no touches.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
BOOST_DESCRIBE_ENUM(CanvasRenderMode, ScreenSpace, WorldSpace)

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    float referenceWidth = 540.0f;
    float referenceHeight = 960.0f;
    float matchWidthOrHeight = 0.0f;
    /// Higher draws later (on top) and is hit first. World-space canvases draw far to near, and by
    /// this order where they stand equally far.
    int sortingOrder = 0;

    BOOST_DESCRIBE_CLASS(Canvas, (Component),
                         (renderMode, referenceWidth, referenceHeight, matchWidthOrHeight, sortingOrder), (),
                         ())

    [[nodiscard]] bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }
    /// Screen pixels per canvas unit for a screen of this size (screen space).
    [[nodiscard]] float ScaleFor(int screenWidth, int screenHeight) const;
    /// The canvas size in canvas units for a screen of this size (screen space).
    [[nodiscard]] glm::vec2 SizeFor(int screenWidth, int screenHeight) const;

    int listSlot = -1;           // UiService's
    uint64_t enableSequence = 0; // keeps equal sorting orders in the order they were enabled

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
