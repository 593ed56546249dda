#pragma once
// Screen: the size of what is drawn, in pixels. The app sets it from the framebuffer each frame;
// headless runs keep the portrait reference size.
#include "engine/core/World.h"

namespace engine {

class Screen final : public WorldService {
public:
    explicit Screen(World&) {}

    static constexpr int ReferenceWidth = 540;
    static constexpr int ReferenceHeight = 960;

    /// Pixels; sizes below 1 are taken as 1.
    void SetSize(int width, int height);
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

private:
    int width = ReferenceWidth;
    int height = ReferenceHeight;
};

} // namespace engine
