#pragma once
// AnimatorController: one animation state machine as content describes it. Parsed once per world and
// shared, read-only, by every Animator that names it; an Animator keeps only its parameter values and
// its per-layer playback.
//
// Content: content/animations/<Name>.json, the controller's name being the file's name.
//
//   {
//     "parameters": [
//       {"name": "RunShoot", "type": "Bool"},                  // Bool, Float, Int or Trigger
//       {"name": "Rate", "type": "Float", "default": 1.0},     // default: false / 0 unless given
//       {"name": "Die", "type": "Trigger"}
//     ],
//     "clips": [
//       {"name": "Shoot", "length": 0.5, "loop": true,         // length: seconds at speed 1, >= 0.01; loop
//       default true
//        "events": [{"time": 0.2, "name": "FireBulletAnimEvent"}],   // time: normalised, 0..1
//        "pose": {"recoil": [[0, 0], [0.2, 0.12], [0.6, 0]]}}         // [normalised time, value] keys
//     ],
//     "layers": [
//       {"name": "Body", "weight": 1, "defaultState": "Idle",  // weight 0..1, default 1; defaultState: first
//       state
//        "states": [
//          {"name": "Idle", "clip": "Idle"},                   // no clip: a silent one-second loop
//          {"name": "Shoot", "clip": "Shoot", "speed": 1, "speedParameter": "Rate",
//           "ignoreAnyState": false,                           // true: any-state transitions leave it alone
//           "transitions": [
//             {"to": "Idle", "conditions": [{"parameter": "RunShoot", "value": false}],
//              "exitTime": 0.9,                                // optional: wait for this normalised time
//              "duration": 0.1,                                // blend, seconds; default 0 (a cut)
//              "offset": 0}                                    // normalised time the target starts at
//           ]}
//        ],
//        "anyState": [{"to": "Die", "conditions": [{"parameter": "Die"}], "canTransitionToSelf": false}]}
//     ]
//   }
//
// Conditions: a Bool compares with "op" Equals (default) or NotEquals against "value" (default true);
// Float and Int need "op" (Equals, NotEquals, Greater, Less) and a number "value"; a Trigger takes no op
// and holds while it is set. A transition needs conditions, an exitTime, or both, and is taken when all
// hold; the triggers it tests are then consumed. Exit time below 1 on a looping state holds once per
// loop, as the playback crosses it; otherwise it holds from that normalised time on. Pose channels:
// "bob", "recoil", "fall", "lean" (see AnimPose for units); keys are linear, held flat outside them.
//
// Every field name is checked: an unknown one is an error, as is a dangling state, clip or parameter
// name. Any error rejects the whole controller (the Animator stays idle) after every error is logged.
#include "engine/anim/AnimId.h"
#include "engine/anim/AnimPose.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The shortest clip a controller may have, in seconds at speed 1: a shorter one would loop several
/// times a frame and fire each of its events as often.
inline constexpr float MinClipLength = 0.01f;
inline constexpr const char* MinClipLengthText = "0.01";

struct AnimatorController {
    enum class ParameterType : uint8_t { Float, Int, Bool, Trigger };
    enum class ConditionOp : uint8_t { Equals, NotEquals, Greater, Less, TriggerSet };

    struct Parameter {
        std::string name;
        AnimId id;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        int32_t defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        uint16_t parameter = 0;
        ConditionOp op = ConditionOp::Equals;
        float number = 0.0f; // Float parameters
        int32_t integer = 0; // Int parameters
        bool flag = true;    // Bool parameters
    };
    struct Transition {
        uint16_t target = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.0f; // normalised
        float duration = 0.0f; // seconds
        float offset = 0.0f;   // normalised start time of the target
        bool canTransitionToSelf = false;
    };
    struct Event {
        float time = 0.0f; // normalised, 0..1
        AnimId id;
        std::string name;
    };
    struct Key {
        float time = 0.0f; // normalised
        float value = 0.0f;
    };
    struct Clip {
        std::string name;
        float length = 1.0f; // seconds at speed 1, at least MinClipLength
        bool loop = true;
        std::vector<Event> events; // sorted by time
        std::array<std::vector<Key>, PoseChannelCount> channels;
        uint8_t channelMask = 0; // bit per PoseChannel that has keys
    };
    struct State {
        std::string name;
        AnimId id;
        uint16_t clip = 0;
        float speed = 1.0f;
        int16_t speedParameter = -1; // multiplies speed when set
        bool ignoreAnyState = false;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        uint16_t defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState;
    };

    /// The controller's name ("Soldier") and where it came from, for log messages.
    std::string name;
    std::string source;
    std::vector<Parameter> parameters;
    std::vector<Clip> clips; // clips[0] is the silent clip of states that name none
    std::vector<Layer> layers;

    /// Index of the parameter with this id, or -1.
    [[nodiscard]] int FindParameter(AnimId id) const {
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].id == id) return static_cast<int>(i);
        return -1;
    }
    /// Index of the state with this id in the layer, or -1.
    [[nodiscard]] int FindState(size_t layer, AnimId id) const {
        const auto& states = layers[layer].states;
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].id == id) return static_cast<int>(i);
        return -1;
    }
};

} // namespace engine
