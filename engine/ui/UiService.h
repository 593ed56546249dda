#pragma once
// UiService: lays the canvases out (after LateUpdate, so it sees the frame's tweens), keeps the draw
// lists (one over the screen, one in the 3D scene), hit-tests screen points and turns fingers into
// clicks: a button clicks when the finger that went down on it comes up over it again. World-space
// canvases take no touches.
//
// Screen points here are pixels from the bottom-left of the screen (the Screen service's size).
// Made, it answers engine/input's over-the-interface test and reads its fingers every frame (in the
// Input phase, after TouchInput has applied them).
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/ComponentList.h"
#include "engine/ui/UiElement.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Button;
class Transform;

class UiService final : public WorldService {
public:
    explicit UiService(World& world);
    ~UiService() override;

    ComponentList<Canvas> canvases;

    /// One world-space canvas's graphics: WorldElements()[begin, end), back to front.
    struct WorldCanvasSpan {
        const Canvas* canvas;
        size_t begin, end;
    };

    /// Lays out every active canvas and rebuilds the draw lists. The frame does this after LateUpdate.
    void Layout();
    /// The screen-space graphics to draw over the scene, back to front.
    [[nodiscard]] const std::vector<UiElement>& Elements() const { return elements; }
    /// The world-space canvases' graphics. Their toScreen maps box-local to world units and their
    /// canvasScale is 1. Each canvas's graphics are together, as WorldCanvases() lists them (in
    /// sorting order; the renderer orders them by distance).
    [[nodiscard]] const std::vector<UiElement>& WorldElements() const { return worldElements; }
    [[nodiscard]] const std::vector<WorldCanvasSpan>& WorldCanvases() const { return worldCanvases; }

    /// The topmost raycast-target graphic under the point, or null. Lays out first, so it is current.
    [[nodiscard]] Graphic* HitTest(glm::vec2 screenPoint);
    /// Whether a raycast-target graphic is under the point.
    [[nodiscard]] bool IsOverInterface(glm::vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }
    /// The button a touch at the point would press (the nearest Button above the hit graphic), or null.
    [[nodiscard]] Button* ButtonAt(glm::vec2 screenPoint);

    /// Finger events, ids 0..MaxFingers-1 (others are ignored).
    void PointerDown(int finger, glm::vec2 screenPoint);
    void PointerUp(int finger, glm::vec2 screenPoint);
    /// Forgets a finger without clicking.
    void PointerCancel(int finger);

    static constexpr int MaxFingers = 10;

    /// A touch position (engine/input: logical 540 x 960, top-left origin) in screen pixels here.
    [[nodiscard]] glm::vec2 FromInputPosition(glm::vec2 inputPosition) const;

private:
    void ProcessFingers();
    void LayoutScreenCanvas(Canvas& canvas);
    void LayoutWorldCanvas(Canvas& canvas);
    void LayoutChildren(Transform& parent, const UiRect& parentRect, float scale,
                        std::vector<UiElement>& out);

    World& world;
    World::HookId hook;
    World::HookId inputHook;
    std::vector<UiElement> elements;
    std::vector<UiElement> worldElements;
    std::vector<WorldCanvasSpan> worldCanvases;
    std::vector<Canvas*> sortedCanvases;
    std::array<Handle<Button>, MaxFingers> pressed{};
};

} // namespace engine
