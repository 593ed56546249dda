#include "game/reporting/FPSDisplay.h"

#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>

namespace game {

ENGINE_REGISTER_COMPONENT(FPSDisplay)

namespace {

// "FPS: 1234567.89 (1234567.89 ms)" and then some: the text never outgrows its first reservation.
constexpr size_t TextCapacity = 64;
// Over the game's own interface.
constexpr int DrawnLabelSortingOrder = 1000;

void AppendNumber(std::string& out, float value) {
    char digits[32];
    // The shortest form that reads back as the same float: 60 stays "60", 16.67 stays "16.67".
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace

float FPSDisplay::RoundToCents(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest with halves to even.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100.0);
}

void FPSDisplay::FormatFPSText(float fps, float frameMS, std::string& out) {
    out.clear();
    out += "FPS: ";
    AppendNumber(out, fps);
    out += " (";
    AppendNumber(out, frameMS);
    out += " ms)";
}

float FPSDisplay::GetIntervalFPS() const {
    if (elapsedIntervalTime <= 0.0f) return 0.0f;
    return static_cast<float>(intervalFrameCount) / elapsedIntervalTime;
}

float FPSDisplay::GetIntervalFrameMS() const {
    if (intervalFrameCount <= 0) return 0.0f;
    return elapsedIntervalTime * 1000.0f / static_cast<float>(intervalFrameCount);
}

void FPSDisplay::Awake() {
    text.reserve(TextCapacity);
    FormatFPSText(fps, frameMS, text);
    if (!textMesh.Get()) MakeDrawnLabel();
}

void FPSDisplay::OnEnable() {
    published = engine::StateRegistry::Publish("FPSDisplay", [this](engine::StateWriter& w) {
        w.Float("fps", fps);
        w.Float("frameMS", frameMS);
        w.Bool("visible", GetGameObject().ActiveInHierarchy());
    });
}

void FPSDisplay::OnDisable() {
    published.Reset();
}

void FPSDisplay::Update() {
    Measure(engine::Time::UnscaledDeltaTime());
}

void FPSDisplay::Measure(float realDelta) {
    intervalFrameCount += 1;
    elapsedIntervalTime += realDelta;
    if (updateInterval > 0.0f && elapsedIntervalTime >= updateInterval) {
        const double elapsed = elapsedIntervalTime;
        fps = RoundToCents(intervalFrameCount / elapsed);
        frameMS = RoundToCents(elapsed * 1000.0 / intervalFrameCount);
        elapsedIntervalTime = 0.0f;
        intervalFrameCount = 0;
        FormatFPSText(fps, frameMS, text);
    }

    if (engine::Text* label = textMesh.Get()) {
        // Written only when it changed, so the label is not laid out again every frame.
        if (label->text != text) label->SetText(text);
        return;
    }
    style.fontSize = static_cast<float>(size);
    style.bold = true;
    style.textColor = colour;
    PlaceDrawnLabel();
}

engine::Text* FPSDisplay::DrawnLabel() const {
    return textMesh.Get() ? nullptr : drawnLabel.Get();
}

void FPSDisplay::MakeDrawnLabel() {
    // A screen canvas of its own, sized to the screen in pixels each frame, so the offsets and the
    // font size read as pixels whatever the screen.
    engine::GameObject& canvasObject = GetGameObject().GetScene().CreateObject("FPSLabel", &GetTransform());
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = DrawnLabelSortingOrder;
    canvasObject.AddComponent<engine::RectTransform>();
    engine::GameObject& labelObject = GetGameObject().GetScene().CreateObject("Text", &canvasObject.GetTransform());
    engine::RectTransform& box = labelObject.AddComponent<engine::RectTransform>();
    box.sizeDelta = {LabelWidth, LabelHeight};
    engine::Text& label = labelObject.AddComponent<engine::Text>();
    label.wrap = false;
    label.richText = false;
    drawnCanvas = &canvasObject;
    drawnLabel = &label;
    PlaceDrawnLabel();
}

void FPSDisplay::PlaceDrawnLabel() {
    engine::Text* label = drawnLabel.Get();
    engine::GameObject* canvasObject = drawnCanvas.Get();
    if (!label || !canvasObject) return;
    if (engine::Canvas* canvas = canvasObject->GetComponent<engine::Canvas>()) {
        const engine::Screen& screen = GetWorld().Service<engine::Screen>();
        canvas->referenceWidth = static_cast<float>(screen.Width());
        canvas->referenceHeight = static_cast<float>(screen.Height());
        canvas->matchWidthOrHeight = 0.0f;
    }
    if (engine::RectTransform* box = label->GetComponent<engine::RectTransform>()) {
        // Right-aligned, the text ends `position.x` from the right edge: its left edge is the screen
        // width less the offset and its own width.
        const bool right = alignment == FPSAlignment::Right;
        box->anchorMin = box->anchorMax = box->pivot = glm::vec2(right ? 1.0f : 0.0f, 1.0f);
        box->anchoredPosition = {right ? -position.x : position.x, -position.y};
        label->alignment = right ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
    }
    label->fontSize = style.fontSize;
    label->bold = style.bold;
    label->color = style.textColor;
    if (label->text != text) label->SetText(text);
}

} // namespace game
