#pragma once
// Slider: a value between min and max shown by a fill box (and an optional handle). A fill with a
// Filled Image shows the value as its fill amount (radial meters); otherwise the fill box's anchors
// stretch to the value.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    /// The authored start value; at run time change it through SetValue, which clamps and updates the fill.
    float value = 0.0f;

    BOOST_DESCRIBE_CLASS(Slider, (Component),
                         (minValue, maxValue, wholeNumbers, fillRect, handleRect, direction, interactable,
                          value),
                         (), ())

    [[nodiscard]] float Value() const { return value; }
    /// Clamped to [min, max] (rounded when wholeNumbers); raises OnValueChanged when it changed.
    void SetValue(float v);
    /// Sets the value without raising OnValueChanged.
    void SetValueWithoutNotify(float v);
    /// 0..1 between min and max (0 when they are equal).
    [[nodiscard]] float NormalizedValue() const;
    void SetMaxValue(float v);
    void SetMinValue(float v);

    [[nodiscard]] Signal<float>& OnValueChanged() { return valueChanged; }

    /// Brings the fill and handle up to date with the value.
    void UpdateVisuals();

protected:
    void OnEnable() override;

private:
    [[nodiscard]] float Clamped(float v) const;

    Signal<float> valueChanged;
};

} // namespace engine
