/*
 * Keeps a value inside its range and shows it through a fill and a handle. The setters pass
 * through Clamped and then UpdateVisuals, which writes a fill amount or anchors; anchors only move
 * a box at its next layout. Changing a limit goes through SetValue, so it can raise valueChanged
 * too.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider)

float Slider::Clamped(float v) const {
    // std::clamp needs its low bound first, so a range with minValue above maxValue is put in
    // order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value;
    SetValueWithoutNotify(v);
    // Compared after clamping, so setting 5 on a slider already at its maximum of 1 raises
    // nothing.
    if (value != before) valueChanged.Emit(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    SetValue(value);
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue = v;
    SetValue(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnEnable() {
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type == ImageType::Filled) {
            image->fillAmount = n;
        } else {
            // With n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
            fill->anchorMin[axis] = reversed ? 1.0f - n : 0.0f;
            fill->anchorMax[axis] = reversed ? 1.0f : n;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1.0f - n : n;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

} // namespace engine
