#pragma once
// TouchInput: the fingers of this frame. The app (mouse and touch events), tests and scripts feed
// it with FingerDown/FingerMove/FingerUp; what they feed takes effect in the Input phase of the next
// frame, all at once, so every component of a frame sees the same fingers.
//
// In the Input phase: fingers lifted in the previous frame go; the others age and take their new
// positions; new fingers come in (asking the over-interface test whether they started on the
// interface); then the finger-down signal runs once for each new finger, in the order they came.
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "engine/input/Finger.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

class TouchInput final : public WorldService {
public:
    /// The logical screen, pixels.
    static constexpr glm::vec2 ScreenSize{540.0f, 960.0f};

    explicit TouchInput(World& world);
    ~TouchInput() override;

    /// The current world's input, made on first use.
    [[nodiscard]] static TouchInput& Get();

    // Feeding. A finger index that is already down is moved instead; moving or lifting an unknown
    // finger does nothing.
    void FingerDown(int index, glm::vec2 screenPosition);
    void FingerMove(int index, glm::vec2 screenPosition);
    void FingerUp(int index);

    /// This frame's fingers (those lifted this frame included), in the order they went down.
    [[nodiscard]] const std::vector<Finger>& Fingers() const { return fingers; }
    /// The finger with this index, or null.
    [[nodiscard]] const Finger* FindFinger(int index) const;

    /// Runs in the Input phase for each finger that went down this frame. The Finger reference is
    /// valid during the call only.
    [[nodiscard]] Signal<const Finger&>& OnFingerDown() { return fingerDown; }

    /// Answers whether a screen point is over the interface; engine/ui installs its hit test here.
    /// Without one, nothing is over the interface.
    using OverGuiTest = std::function<bool(glm::vec2 screenPosition)>;
    void SetOverGuiTest(OverGuiTest test) { overGui = std::move(test); }
    [[nodiscard]] bool IsPointOverGui(glm::vec2 screenPosition) const;

    /// Applies what was fed. The frame does this in its Input phase; tests may call it.
    void Update(float realDelta);

private:
    enum class EventKind : uint8_t { Down, Move, Up };
    struct Event {
        EventKind kind;
        int index;
        glm::vec2 position;
    };
    Finger* Find(int index);

    World& world;
    World::HookId hook = 0;
    std::vector<Finger> fingers;
    std::vector<Event> queued;
    std::vector<Event> applying;
    std::vector<int> newlyDown;
    Signal<const Finger&> fingerDown;
    OverGuiTest overGui;
};

/// Average movement of this frame of a set of fingers, pixels; zero for none.
[[nodiscard]] glm::vec2 AverageScreenDelta(std::span<const Finger* const> fingers);

} // namespace engine
