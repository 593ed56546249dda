/*
 * Plays an animator controller: each frame Advance moves every layer's clip forward, fires the
 * events it crossed and then picks at most one transition for that layer. The controller data is
 * read through a pointer and not changed here, while parameter values and layer playback belong to
 * the Animator. Parameters are shared by the layers, so a trigger used up by one layer is gone for
 * those after it. Event handlers run in the middle of Advance and may replay, reload or disable
 * the same animator; the resets and generation counters let the running code notice that and stop.
 * GetPose is a separate read that samples and blends the clips at their present times.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator)
ENGINE_CONTENT_FILE_FIELD(Animator, controller, "animations/", ".json")

namespace {

using Controller = AnimatorController;
using Type = Controller::ParameterType;

// Passed to Find by GetBool, which accepts two parameter types and sorts them out itself.
constexpr int AnyType = -1;

const char* TypeName(Type t) {
    switch (t) {
    case Type::Float:
        return "Float";
    case Type::Int:
        return "Int";
    case Type::Bool:
        return "Bool";
    case Type::Trigger:
        return "Trigger";
    }
    return "?";
}

float Sample(const Controller::Clip& clip, size_t channel, double time) {
    const auto& keys = clip.channels[channel];
    if (keys.empty()) return 0.0f;
    // Clamped while still a double: playback time may have grown past what a float holds.
    const float t = clip.loop ? static_cast<float>(time - std::floor(time))
                              : static_cast<float>(std::clamp(time, 0.0, 1.0));
    // The first key's value holds before it, as the last one's does after it; nothing is
    // interpolated across the loop's seam.
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key at or after t. Two keys at the same time therefore make a step: t
        // exactly there reads the earlier key, and just past it starts from the later one.
        if (t > keys[i].time) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        const float span = b.time - a.time;
        return span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
    }
    return keys.back().value;
}

} // namespace

AnimatorSystem& Animator::System() const {
    return GetWorld().Service<AnimatorSystem>();
}

// ---------------------------------------------------------------- loading and lifecycle

void Animator::OnEnable() {
    // Must come before the test below: loading already resets the state and marks it initialised,
    // so a kept state is one that belongs to the loaded controller.
    EnsureLoaded();
    if (!keepStateOnDisable || !stateInitialised) ResetState();
    System().Add(*this);
}

void Animator::OnDisable() {
    // FindService may come back null, and then there is no system to leave.
    if (AnimatorSystem* system = GetWorld().FindService<AnimatorSystem>()) system->Remove(*this);
}

// Comparing with loadedName keeps a name that gave no controller from being looked up again on
// every call. While data is held, a change to the controller field goes unnoticed here;
// SetController is the way to switch.
void Animator::EnsureLoaded() {
    // The controller name may arrive after the component (content fills fields late); load then.
    if (!data && controller != loadedName) Load(controller);
}

// Loads even when the name is unchanged, so playback and parameters restart either way.
void Animator::SetController(std::string_view name) {
    controller = name;
    Load(name);
}

void Animator::Load(std::string_view name) {
    // Remembered before the outcome is known, which is what stops EnsureLoaded from retrying a
    // failed name.
    loadedName = name;
    data = name.empty() ? nullptr : System().GetController(name);
    ResetState();
}

void Animator::ResetState() {
    // Advance and FireEvents compare this count before and after running handlers; a change means
    // their layer and clip references may no longer be valid.
    ++resets;
    stateInitialised = true;
    if (!data) {
        values.clear();
        layers.clear();
        return;
    }
    values.resize(data->parameters.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& p = data->parameters[i];
        values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    layers.resize(data->layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerState& ls = layers[i];
        // The generation survives the wipe and moves on, so a value saved by FireEvents before the
        // reset can't match the layer again.
        const uint32_t generation = ls.generation + 1;
        ls = LayerState{};
        ls.generation = generation;
        ls.current.state = static_cast<int16_t>(data->layers[i].defaultState);
        ls.weight = data->layers[i].weight;
    }
}

// ---------------------------------------------------------------- parameters

int Animator::Find(AnimId id, int wantedType, std::string_view nameForLog) const {
    // Without a controller this fails silently: setters do nothing and getters return their
    // defaults.
    if (!data) return -1;
    const int index = data->FindParameter(id);
    if (index >= 0 && (wantedType == AnyType || static_cast<int>(data->parameters[index].type) == wantedType))
        return index;
    // Only the failing path builds text: the calls above run every frame for hundreds of animators.
    const std::string shown = nameForLog.empty() ? "#" + std::to_string(id.value) : std::string(nameForLog);
    if (index < 0) {
        System().WarnOnce(data.get(), id,
                          data->source + ": no parameter \"" + shown + "\" in animator controller \"" +
                              data->name + "\" (used by object \"" + GetGameObject().GetName() +
                              "\"); declare it or fix the name");
        return -1;
    }
    // Only a caller that asked for a specific type gets here, since AnyType accepts every
    // parameter found; the cast of wantedType below relies on that.
    const Type type = data->parameters[index].type;
    System().WarnOnce(data.get(), id,
                      data->source + ": parameter \"" + shown + "\" of animator controller \"" + data->name +
                          "\" is a " + TypeName(type) + ", not a " + TypeName(static_cast<Type>(wantedType)));
    return -1;
}

// Like the other setters, loads a late controller first, because loading afterwards would reset
// the value to its default. A trigger can't be set this way: the type has to match exactly.
void Animator::SetBool(AnimId id, bool value, std::string_view nameForLog) {
    EnsureLoaded();
    if (int i = Find(id, static_cast<int>(Type::Bool), nameForLog); i >= 0) values[i].flag = value;
}

void Animator::SetFloat(AnimId id, float value, std::string_view nameForLog) {
    EnsureLoaded();
    if (int i = Find(id, static_cast<int>(Type::Float), nameForLog); i >= 0) values[i].number = value;
}

void Animator::SetInteger(AnimId id, int value, std::string_view nameForLog) {
    EnsureLoaded();
    if (int i = Find(id, static_cast<int>(Type::Int), nameForLog); i >= 0) values[i].integer = value;
}

// The flag stays up until a transition that tests it starts or ResetTrigger lowers it, so a
// trigger set too early waits for its transition.
void Animator::SetTrigger(AnimId id, std::string_view nameForLog) {
    EnsureLoaded();
    if (int i = Find(id, static_cast<int>(Type::Trigger), nameForLog); i >= 0) values[i].flag = true;
}

void Animator::ResetTrigger(AnimId id, std::string_view nameForLog) {
    EnsureLoaded();
    if (int i = Find(id, static_cast<int>(Type::Trigger), nameForLog); i >= 0) values[i].flag = false;
}

// Reads triggers as well as bools; a float or integer parameter gives false without a warning.
// Being const, the getters do not load, so a controller name filled in late reads as defaults
// until a setter or Advance loads it.
bool Animator::GetBool(AnimId id, std::string_view nameForLog) const {
    const int i = Find(id, AnyType, nameForLog);
    if (i < 0) return false;
    const Type t = data->parameters[i].type;
    return t == Type::Bool || t == Type::Trigger ? values[i].flag : false;
}

float Animator::GetFloat(AnimId id, std::string_view nameForLog) const {
    const int i = Find(id, static_cast<int>(Type::Float), nameForLog);
    return i < 0 ? 0.0f : values[i].number;
}

int Animator::GetInteger(AnimId id, std::string_view nameForLog) const {
    const int i = Find(id, static_cast<int>(Type::Int), nameForLog);
    return i < 0 ? 0 : values[i].integer;
}

// ---------------------------------------------------------------- playback queries

bool Animator::ValidLayer(int layer, const char* call) const {
    // No controller is a silent no, while a bad layer is logged on every call. The const queries
    // below do their own range test and stay quiet.
    if (!data) return false;
    if (layer >= 0 && layer < LayerCount()) return true;
    Log::Warning(std::string("Animator.") + call + ": layer " + std::to_string(layer) +
                 " out of range; controller \"" + data->name + "\" on object \"" + GetGameObject().GetName() +
                 "\" has " + std::to_string(LayerCount()) + " layer(s)");
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(AnimId(state), layer, normalizedTime, state);
}

void Animator::Play(AnimId state, int layer, float normalizedTime, std::string_view nameForLog) {
    EnsureLoaded();
    if (!ValidLayer(layer, "Play")) return;
    const int index = data->FindState(static_cast<size_t>(layer), state);
    if (index < 0) {
        const std::string shown =
            nameForLog.empty() ? "#" + std::to_string(state.value) : std::string(nameForLog);
        System().WarnOnce(data.get(), state,
                          data->source + ": Play: no state \"" + shown + "\" in layer \"" +
                              data->layers[layer].name + "\" of animator controller \"" + data->name + "\"");
        return;
    }
    LayerState& ls = layers[layer];
    // A hard cut with no blend. A negative start time becomes 0, and 1.5 starts halfway through
    // the second loop.
    ls.current = {static_cast<int16_t>(index), static_cast<double>(std::max(0.0f, normalizedTime))};
    // Leaves an empty window for this frame: when Play comes from an event handler,
    // EvaluateTransitions still runs afterwards and must not see an exit time of the new state as
    // crossed.
    ls.frameFrom = ls.current.time;
    ls.inTransition = false;
    // Tells a FireEvents call further up the stack that its clip no longer plays on this layer.
    ++ls.generation;
}

// During a blend the current state is the one being entered, not the one fading out; IsInState and
// GetNormalizedTime follow the same rule.
std::string_view Animator::GetCurrentState(int layer) const {
    if (!data || layer < 0 || layer >= LayerCount()) return {};
    return data->layers[layer].states[layers[layer].current.state].name;
}

bool Animator::IsInState(AnimId state, int layer) const {
    if (!data || layer < 0 || layer >= LayerCount()) return false;
    return data->layers[layer].states[layers[layer].current.state].id == state;
}

bool Animator::IsInTransition(int layer) const {
    return data && layer >= 0 && layer < LayerCount() && layers[layer].inTransition;
}

// Keeps counting past 1: 2.25 is a quarter into the third loop, and a one-shot clip that has ended
// goes on growing too.
double Animator::GetNormalizedTime(int layer) const {
    return data && layer >= 0 && layer < LayerCount() ? layers[layer].current.time : 0.0;
}

float Animator::GetLayerWeight(int layer) const {
    return data && layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureLoaded();
    if (ValidLayer(layer, "SetLayerWeight")) layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Layers apply in order, each pulling a channel from what the earlier ones left towards its own
// value by its weight. If the first layer at weight 1 gives 10 and the second at weight 0.5 gives
// 20, the result is 15.
AnimPose Animator::GetPose() const {
    AnimPose pose;
    if (!data) return pose;
    for (size_t l = 0; l < layers.size(); ++l) {
        const LayerState& ls = layers[l];
        if (ls.weight <= 0.0f) continue;
        const auto& states = data->layers[l].states;
        const Controller::Clip& now = data->clips[states[ls.current.state].clip];
        const Controller::Clip* before =
            ls.inTransition ? &data->clips[states[ls.previous.state].clip] : nullptr;
        // Takes in the channels of both clips. One that only the outgoing clip animates samples as
        // 0 in the new clip, so it fades out over the blend instead of dropping at once.
        const uint8_t mask = now.channelMask | (before ? before->channelMask : 0);
        // Share of the entered state, rising linearly: 0.1 s into a 0.4 s blend gives 0.25.
        // Outside a blend it is 1.
        const float blend =
            before && ls.blendDuration > 0.0f ? std::min(1.0f, ls.blendElapsed / ls.blendDuration) : 1.0f;
        for (size_t c = 0; c < PoseChannelCount; ++c) {
            // A channel neither clip animates keeps the value of the earlier layers instead of
            // being pulled to 0.
            if (!(mask & (1u << c))) continue;
            float value = Sample(now, c, ls.current.time);
            if (before) {
                const float from = Sample(*before, c, ls.previous.time);
                value = from + (value - from) * blend;
            }
            pose.channels[c] += (value - pose.channels[c]) * ls.weight;
        }
    }
    return pose;
}

// ---------------------------------------------------------------- the frame

float Animator::StateSpeed(int layer, int state) const {
    const Controller::State& s = data->layers[layer].states[state];
    // The state's own speed, the animator's speed and the optional parameter multiply: 2, 0.5 and
    // a parameter of 1.5 play at 1.5.
    float value = s.speed * speed;
    if (s.speedParameter >= 0) {
        const auto& p = data->parameters[s.speedParameter];
        value *= p.type == Type::Int ? static_cast<float>(values[s.speedParameter].integer)
                                     : values[s.speedParameter].number;
    }
    // Clips do not play backwards; a negative multiplier holds them instead.
    return std::max(0.0f, value);
}

void Animator::Advance(float dt) {
    if (!IsActiveAndEnabled()) return;
    EnsureLoaded();
    // A step of 0 still goes through, so transitions are evaluated even when time stands still.
    if (!data || dt < 0.0f) return;
    const uint32_t resetsBefore = resets;
    for (size_t l = 0; l < layers.size(); ++l) {
        AdvanceLayer(l, dt);
        // An event handler may have disabled this animator or rebuilt its playback.
        if (!IsActiveAndEnabled() || resets != resetsBefore) return;
        // Runs after the layer's events, so a parameter set by a handler can start a transition in
        // the same frame. Layers already passed see it at the next Advance.
        EvaluateTransitions(l);
    }
}

void Animator::AdvanceLayer(size_t l, float dt) {
    LayerState& ls = layers[l];
    const int layer = static_cast<int>(l);
    if (ls.inTransition) {
        const auto& prevClip = data->clips[data->layers[l].states[ls.previous.state].clip];
        // The outgoing clip keeps moving while it fades. Dividing by the clip length turns seconds
        // into clip lengths: 0.02 s at speed 1.5 in a 0.5 s clip adds 0.06. The length has to be
        // above 0.
        ls.previous.time += dt * StateSpeed(layer, ls.previous.state) / prevClip.length;
        ls.blendElapsed += dt;
        // Cleared before EvaluateTransitions, so the entered state may leave in the very frame its
        // blend ends.
        if (ls.blendElapsed >= ls.blendDuration) ls.inTransition = false;
    }
    const auto& clip = data->clips[data->layers[l].states[ls.current.state].clip];
    const double from = ls.current.time;
    const double to = from + static_cast<double>(dt * StateSpeed(layer, ls.current.state) / clip.length);
    // Stored before the events fire: a handler that calls Play sets a new time, which a later
    // write would overwrite. FireEvents comes last for the same reason, as ls and clip may be
    // stale once it returns.
    ls.current.time = to;
    ls.frameFrom = from;
    // Only the state being entered speaks during a blend: the one being left is winding down.
    if (ls.weight > 0.0f && !clip.events.empty() && to > from) FireEvents(l, from, to);
}

void Animator::FireEvents(size_t l, double from, double to) {
    const uint32_t generation = layers[l].generation;
    const uint32_t resetsBefore = resets;
    const auto& clip = data->clips[data->layers[l].states[layers[l].current.state].clip];
    // Each event sits at cycle + time; [from, to) takes every one crossed this frame exactly once, in
    // order, however many cycles a long frame spans. A one-shot clip has cycle 0 only.
    // However short the clip and fast the state, a frame fires a bounded number of events; that
    // bound also ends the walk when playback time has run off to where cycles no longer count.
    const double lastCycle = clip.loop ? std::floor(to) : 0.0;
    size_t fired = 0;
    for (double cycle = clip.loop ? std::floor(from) : 0.0; cycle <= lastCycle; cycle += 1.0) {
        for (const auto& event : clip.events) {
            const double at = cycle + event.time;
            if (at < from) continue;
            // Leaving the cycle here relies on the clip's events being sorted by time.
            if (at >= to) break;
            // Counts from 0, so exactly the maximum number is dispatched and the next event ends
            // the walk.
            if (fired++ == MaxEventsPerClipPerFrame) {
                // The message is built once: a clip that stays over the bound would pay for it every frame.
                if (System().HasErred(data.get(), AnimId(clip.name))) return;
                System().ErrorOnce(data.get(), AnimId(clip.name),
                                   data->source + ": clip \"" + clip.name + "\" of animator controller \"" +
                                       data->name + "\" crossed more than " +
                                       std::to_string(MaxEventsPerClipPerFrame) +
                                       " events in one frame on object \"" + GetGameObject().GetName() +
                                       "\"; the rest are skipped (is the clip too short for its speed?)");
                return;
            }
            // The handler may reload the controller, after which clip and event may refer to freed
            // data; nothing may touch them until the test below has passed.
            Dispatch(event.id);
            // A handler that plays another state, disables the animator or reloads it ends this clip's run.
            if (layers.size() <= l || layers[l].generation != generation || resets != resetsBefore ||
                !IsActiveAndEnabled())
                return;
        }
    }
}

// Tests the exit time first, then requires every condition; a transition without conditions holds
// on its exit time alone. It changes nothing: triggers are lowered in StartTransition, so one seen
// by a transition that fails stays set.
bool Animator::TransitionHolds(size_t l, const Controller::Transition& t) const {
    const LayerState& ls = layers[l];
    if (t.hasExitTime) {
        const auto& clip = data->clips[data->layers[l].states[ls.current.state].clip];
        // The next crossing is worked out from the frame's start. With exit time 0.8 and a frame
        // from 1.7 to 1.9, it is ceil(0.9) + 0.8 = 1.8, which lies inside. From 1.85 it would be
        // 2.8, so the transition waits for the next loop, even if its conditions become true in
        // between.
        if (clip.loop && t.exitTime < 1.0f) {
            // Once per loop, as the playback crosses the exit time.
            const double at = std::ceil(ls.frameFrom - t.exitTime) + t.exitTime;
            if (!(at >= ls.frameFrom && at < ls.current.time)) return false;
        } else if (ls.current.time < t.exitTime) {
            // For one-shot clips and exit times of 1 or more, the time is counted since the
            // state's start: 2.5 on a loop means two and a half rounds. Once reached it stays
            // reached, so the conditions may come true later.
            return false;
        }
    }
    using Op = Controller::ConditionOp;
    for (const auto& c : t.conditions) {
        const ParameterValue& v = values[c.parameter];
        const Type type = data->parameters[c.parameter].type;
        bool holds = false;
        switch (c.op) {
        case Op::TriggerSet:
            holds = v.flag;
            break;
        case Op::Equals:
            holds = type == Type::Bool  ? v.flag == c.flag
                    : type == Type::Int ? v.integer == c.integer
                                        : v.number == c.number;
            break;
        case Op::NotEquals:
            holds = type == Type::Bool  ? v.flag != c.flag
                    : type == Type::Int ? v.integer != c.integer
                                        : v.number != c.number;
            break;
        case Op::Greater:
            holds = type == Type::Int ? v.integer > c.integer : v.number > c.number;
            break;
        case Op::Less:
            holds = type == Type::Int ? v.integer < c.integer : v.number < c.number;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first transition that holds wins, so list order is priority, with the any-state list ahead
// of the state's own. At most one starts per layer and call.
void Animator::EvaluateTransitions(size_t l) {
    const Controller::Layer& layer = data->layers[l];
    LayerState& ls = layers[l];
    const Controller::State& state = layer.states[ls.current.state];
    if (!state.ignoreAnyState)
        for (const auto& t : layer.anyState) {
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target every frame.
            if (t.target == ls.current.state && !t.canTransitionToSelf) continue;
            if (!TransitionHolds(l, t)) continue;
            StartTransition(l, t);
            return;
        }
    // A blend runs to its end before the state it enters may leave; only any-state transitions cut in.
    if (ls.inTransition) return;
    for (const auto& t : state.transitions)
        if (TransitionHolds(l, t)) {
            StartTransition(l, t);
            return;
        }
}

void Animator::StartTransition(size_t l, const Controller::Transition& t) {
    // Every trigger the transition tested is used up here, and only here, apart from ResetTrigger
    // and a full reset.
    for (const auto& c : t.conditions)
        if (c.op == Controller::ConditionOp::TriggerSet) values[c.parameter].flag = false;
    LayerState& ls = layers[l];
    ++ls.generation;
    if (t.duration > 0.0f) {
        // When an any-state transition cuts into a running blend, the state that was being entered
        // becomes the outgoing one and the older one is dropped.
        ls.previous = ls.current;
        ls.blendElapsed = 0.0f;
        ls.blendDuration = t.duration;
        ls.inTransition = true;
    } else {
        ls.inTransition = false;
    }
    ls.current = {static_cast<int16_t>(t.target), static_cast<double>(t.offset)};
    // As in Play, the new state starts with an empty window, so no exit time counts as crossed
    // before it has advanced.
    ls.frameFrom = ls.current.time;
}

// ---------------------------------------------------------------- events

void Animator::AddEventHandler(std::string_view event, Component& owner, EventCallback callback) {
    assert(&owner.GetGameObject() == &GetGameObject() &&
           "Animator::AddEventHandler: the owner must be a component of the animator's own object; "
           "animation events reach that object only (put the handler next to the Animator)");
    assert(callback && "Animator::AddEventHandler: empty callback");
    // Dead owners are pruned here, on the allocating path, so the list never grows with them.
    if (dispatchDepth == 0)
        std::erase_if(handlers, [](const std::unique_ptr<Handler>& h) { return h->owner.IsNull(); });
    // Each handler has its own heap block: a callback may add handlers while it runs, and the
    // growing vector then moves pointers, not the callback being executed.
    handlers.push_back(
        std::make_unique<Handler>(Handler{AnimId(event), Handle<Component>(owner), std::move(callback)}));
}

void Animator::RemoveEventHandlers(const Component& owner) {
    for (auto& h : handlers)
        if (h->owner.Id() == owner.Id()) {
            // Only marked here. Dispatch may be walking the list, or the callback being removed
            // may be the one running, so erasing waits until no dispatch is active.
            h->owner.Reset();
            handlersDirty = true;
        }
    if (dispatchDepth == 0 && handlersDirty) {
        std::erase_if(handlers, [](const std::unique_ptr<Handler>& h) { return h->owner.IsNull(); });
        handlersDirty = false;
    }
}

void Animator::Dispatch(AnimId event) {
    // Counts nesting, since a callback can lead to another Dispatch on this animator.
    ++dispatchDepth;
    // Handlers added by a callback go behind this count and first hear the next event.
    const size_t count = handlers.size();
    for (size_t i = 0; i < count && i < handlers.size(); ++i) {
        Handler* h = handlers[i].get();
        if (h->event != event) continue;
        Component* owner = h->owner.Get();
        if (!owner || owner->IsDestroying() || !owner->IsActiveAndEnabled()) continue;
        h->callback();
    }
    // Only the outermost call sweeps, once no loop further up still holds an index or a handler
    // pointer.
    if (--dispatchDepth == 0 && handlersDirty) {
        std::erase_if(handlers, [](const std::unique_ptr<Handler>& h) { return h->owner.IsNull(); });
        handlersDirty = false;
    }
}

} // namespace engine
