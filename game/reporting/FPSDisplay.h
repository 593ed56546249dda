#pragma once
// FPSDisplay: the developer frame counter. It counts frames over intervals of updateInterval seconds
// of real time (so a paused or sped-up game still measures the screen's real pace) and, at the end of
// each, keeps the frames per second and milliseconds per frame, rounded to two places. The result
// shows as "FPS: {0} ({1} ms)" in textMesh, or without one in a label it draws itself: `size` pixels,
// bold, `colour`, `position` pixels from the screen's top-left (or top-right) corner.
//
// Its part of the state dump is "FPSDisplay": {"fps", "frameMS", "visible"}.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"
#include "game/reporting/FPSAlignment.h"
#include "game/reporting/LabelStyle.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class FPSDisplay final : public engine::Component {
public:
    /// The drawn label's box, in pixels.
    static constexpr float LabelWidth = 200.0f;
    static constexpr float LabelHeight = 100.0f;

    /// Seconds of real time per measurement.
    float updateInterval = 0.5f;
    /// The running interval.
    float elapsedIntervalTime = 0.0f;
    int intervalFrameCount = 0;
    /// Where the result shows; none: the drawn label.
    engine::Handle<engine::Text> textMesh;
    /// The drawn label's look (size, bold and colour are put on it every frame).
    LabelStyle style;
    int size = 16;
    glm::vec2 position{16.0f, 16.0f};
    FPSAlignment alignment = FPSAlignment::Left;
    engine::Color colour{0.0f, 1.0f, 0.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(FPSDisplay, (engine::Component),
                         (updateInterval, elapsedIntervalTime, intervalFrameCount, textMesh, style, size, position,
                          alignment, colour),
                         (), ())

    /// The last measured frames per second and milliseconds per frame (0 before the first).
    [[nodiscard]] float Fps() const { return fps; }
    [[nodiscard]] float FrameMS() const { return frameMS; }
    /// "FPS: {fps} ({frameMS} ms)".
    [[nodiscard]] std::string GetFPSText() const { return std::string(FPSText()); }
    /// The running interval's frames per second and milliseconds per frame (0 while it is empty).
    [[nodiscard]] float GetIntervalFPS() const;
    [[nodiscard]] float GetIntervalFrameMS() const;
    /// One frame of measuring, with `realDelta` seconds of real time (Update passes the frame's).
    void Measure(float realDelta);
    /// The drawn label; null while the counter shows in textMesh.
    [[nodiscard]] engine::Text* DrawnLabel() const;

    /// The text for these values, written into `out` (no allocation once it has grown to fit).
    static void FormatFPSText(float fps, float frameMS, std::string& out);
    /// `value` to two decimal places, halves to even.
    [[nodiscard]] static float RoundToCents(double value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] std::string_view FPSText() const { return text; }
    void MakeDrawnLabel();
    void PlaceDrawnLabel();

    float fps = 0.0f;
    float frameMS = 0.0f;
    std::string text;
    engine::Handle<engine::GameObject> drawnCanvas;
    engine::Handle<engine::Text> drawnLabel;
    engine::StatePublication published;
};

} // namespace game
