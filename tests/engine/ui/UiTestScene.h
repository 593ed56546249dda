/*
 * Builds a test world with one canvas and sets the screen size once that canvas exists. Tests add
 * boxes under it, adjust their anchors, and step the world before reading laid-out corners.
 */
#pragma once
// A canvas on a screen of a chosen size, and boxes under it.
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace uitest {

struct UiScene {
    // Must stay first: the two references below are made from it and point into its world.
    engine::test::TestWorld tw;
    engine::GameObject& canvasObject = tw.Create("Canvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();

    explicit UiScene(int width = 540, int height = 960) {
        Ui().GetWorld().Service<engine::Screen>().SetSize(width, height);
    }
    engine::test::TestWorld& Ui() { return tw; }
    engine::UiService& Service() { return tw.GetWorld().Service<engine::UiService>(); }

    engine::RectTransform& Box(const char* name, glm::vec2 size, glm::vec2 at = {0, 0},
                               engine::Transform* parent = nullptr) {
        // A null parent means directly under the canvas; boxes made later under one parent draw on
        // top.
        engine::GameObject& go = tw.Create(name, parent ? parent : &canvasObject.GetTransform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = at;
        return rt;
    }
    engine::Image& ImageBox(const char* name, glm::vec2 size, glm::vec2 at = {0, 0},
                            engine::Transform* parent = nullptr) {
        return Box(name, size, at, parent).GetGameObject().AddComponent<engine::Image>();
    }
};

} // namespace uitest
