#pragma once
// Button: clicked when a finger goes down on it and comes up over it again. Shows a pressed tint while
// held and a disabled tint when not interactable, on its target graphic (default: the Graphic on the
// same object).
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    BOOST_DESCRIBE_CLASS(Button, (Component),
                         (interactable, targetGraphic, normalColor, pressedColor, disabledColor), (), ())

    /// Raised on a click. Connections end when their SignalConnection does.
    [[nodiscard]] Signal<>& OnClick() { return clicked; }
    /// Clicks now if interactable and active (scripts, tests); returns whether it clicked.
    bool Click();
    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool value);
    [[nodiscard]] bool IsPressed() const { return pressed; }

    /// UiService: a finger went down (true) or left (false).
    void SetPressed(bool value);
    /// Puts the current look on the target graphic.
    void RefreshLook();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Graphic* Target() const;

    Signal<> clicked;
    bool pressed = false;
};

} // namespace engine
