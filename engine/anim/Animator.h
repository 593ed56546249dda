#pragma once
// Animator: plays one AnimatorController on its object. Game code sets parameters; once a frame (after
// Update) the animator takes transitions, advances its layers and fires its clips' events to the
// handlers that components of the same object registered.
#include "engine/anim/AnimId.h"
#include "engine/anim/AnimPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorSystem;

class Animator final : public Component {
public:
    /// Name of the controller to play: "Soldier" plays content/animations/Soldier.json. Read when the
    /// animator is enabled (or when still unloaded); to switch a running animator use SetController.
    std::string controller;
    /// Keep parameter values and playback across disable and enable. By default an animator starts
    /// afresh (default parameters, default states at time 0) each time it is enabled, which is what a
    /// pooled soldier coming back into play needs.
    bool keepStateOnDisable = false;
    /// Multiplies the playback speed of every layer; 0 freezes playback (and events) but not transitions.
    float speed = 1.0f;
    BOOST_DESCRIBE_CLASS(Animator, (Component), (controller, keepStateOnDisable, speed), (), ())

public:
    using EventCallback = std::function<void()>;

    /// The most events one clip fires in one frame; a frame that crosses more (a very short clip
    /// played very fast) fires these, skips the rest and logs one error per clip.
    static constexpr size_t MaxEventsPerClipPerFrame = 1000;

    /// Loads the named controller (shared with every animator playing it) and resets to its defaults.
    void SetController(std::string_view name);
    /// True when a controller is loaded. A missing or bad controller has been logged; the animator
    /// then stays idle and every call below does nothing (getters return 0 / false / "").
    [[nodiscard]] bool IsReady() const { return data != nullptr; }
    [[nodiscard]] const AnimatorController* GetController() const { return data.get(); }

    // Parameters. The string forms hash the name on each call; hot paths keep an AnimId.
    // A name the controller lacks, or of another type, is a content error: logged once, then ignored.
    void SetBool(std::string_view name, bool value) { SetBool(AnimId(name), value, name); }
    void SetBool(AnimId id, bool value, std::string_view nameForLog = {});
    void SetFloat(std::string_view name, float value) { SetFloat(AnimId(name), value, name); }
    void SetFloat(AnimId id, float value, std::string_view nameForLog = {});
    void SetInteger(std::string_view name, int value) { SetInteger(AnimId(name), value, name); }
    void SetInteger(AnimId id, int value, std::string_view nameForLog = {});
    /// Sets a trigger: it stays set until a transition that tests it is taken (which consumes it) or
    /// ResetTrigger. Setting a set trigger again changes nothing: it is consumed once.
    void SetTrigger(std::string_view name) { SetTrigger(AnimId(name), name); }
    void SetTrigger(AnimId id, std::string_view nameForLog = {});
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimId(name), name); }
    void ResetTrigger(AnimId id, std::string_view nameForLog = {});
    /// A Bool's value, or whether a Trigger is set.
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(AnimId(name), name); }
    [[nodiscard]] bool GetBool(AnimId id, std::string_view nameForLog = {}) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(AnimId(name), name); }
    [[nodiscard]] float GetFloat(AnimId id, std::string_view nameForLog = {}) const;
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(AnimId(name), name); }
    [[nodiscard]] int GetInteger(AnimId id, std::string_view nameForLog = {}) const;

    // Playback.
    /// Switches `layer` to `state` at once (no blend, any running transition dropped), starting at
    /// `normalizedTime` (0 = start, 1 = one clip length). Events from that time on fire as it plays.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void Play(AnimId state, int layer = 0, float normalizedTime = 0.0f, std::string_view nameForLog = {});
    /// Name of the state the layer plays, or blends into while in a transition; "" when not ready.
    [[nodiscard]] std::string_view GetCurrentState(int layer = 0) const;
    [[nodiscard]] bool IsInState(AnimId state, int layer = 0) const;
    /// True while the layer blends from one state into the next.
    [[nodiscard]] bool IsInTransition(int layer = 0) const;
    /// Playback of the layer's current state in clip lengths since it was entered (keeps growing
    /// across loops: 2.25 is a quarter into the third cycle).
    [[nodiscard]] double GetNormalizedTime(int layer = 0) const;
    [[nodiscard]] int LayerCount() const { return static_cast<int>(layers.size()); }
    /// Layer weight 0..1. A layer of weight 0 neither fires events nor moves the pose.
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    /// The pose of this frame: each layer's clips (blended through transitions) laid over the layers
    /// below by the layer's weight, channel by channel, for the channels its clips animate.
    [[nodiscard]] AnimPose GetPose() const;

    // Events.
    /// Calls `callback` each time a playing clip reaches an event named `event`. `owner` must be a
    /// component of this animator's object (events reach that object only); the callback is skipped
    /// while the owner is disabled or inactive and dropped once it is destroyed. Registering allocates;
    /// firing does not. A handler registered while events fire first runs on the next event.
    void AddEventHandler(std::string_view event, Component& owner, EventCallback callback);
    template <class T> void AddEventHandler(std::string_view event, T& owner, void (T::*method)()) {
        T* self = &owner;
        AddEventHandler(event, static_cast<Component&>(owner), [self, method] { (self->*method)(); });
    }
    /// Drops every handler `owner` registered.
    void RemoveEventHandlers(const Component& owner);

    /// Advances by `dt` game seconds: playback and events, then transitions. The AnimatorSystem calls
    /// it once a frame for every enabled animator; calling it yourself advances twice.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct ParameterValue {
        float number = 0.0f;
        int32_t integer = 0;
        bool flag = false;
    };
    struct Playback {
        int16_t state = -1;
        double time = 0.0; // normalised, cumulative since the state was entered
    };
    struct LayerState {
        Playback current;
        Playback previous;      // the state blended out of while inTransition
        double frameFrom = 0.0; // current.time when this frame's advance began (exit-time crossings)
        float blendElapsed = 0.0f;
        float blendDuration = 0.0f;
        float weight = 1.0f;
        bool inTransition = false;
        uint32_t generation = 0; // bumped whenever the current state changes
    };
    struct Handler {
        AnimId event;
        Handle<Component> owner;
        EventCallback callback;
    };

    void EnsureLoaded();
    void Load(std::string_view name);
    void ResetState();
    int Find(AnimId id, int wantedType, std::string_view nameForLog) const;
    bool ValidLayer(int layer, const char* call) const;
    float StateSpeed(int layer, int state) const;
    void AdvanceLayer(size_t layer, float dt);
    void FireEvents(size_t layer, double from, double to);
    void EvaluateTransitions(size_t layer);
    bool TransitionHolds(size_t layer, const AnimatorController::Transition& transition) const;
    void StartTransition(size_t layer, const AnimatorController::Transition& transition);
    void Dispatch(AnimId event);
    AnimatorSystem& System() const;

    std::shared_ptr<const AnimatorController> data;
    std::string loadedName;
    std::vector<ParameterValue> values;
    std::vector<LayerState> layers;
    std::vector<std::unique_ptr<Handler>> handlers; // boxed: a callback may register while it runs
    int dispatchDepth = 0;
    bool handlersDirty = false;
    bool stateInitialised = false;
    uint32_t resets = 0; // bumped when the whole playback is rebuilt
    int32_t systemSlot = -1;
};

} // namespace engine
