#pragma once
// A small controller and a world to play it in, shared by the animation tests.
#include "engine/anim/Anim.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

// Base layer: Idle <-> Run on bool "Run"; Shoot paced by "Rate"; one-shot Hit back to Idle at its end;
// Die from any state on trigger "Die" and deaf to any-state after. Upper layer: Idle and Aim.
inline constexpr std::string_view UnitController = R"({
  "parameters": [
    {"name": "Run", "type": "Bool"},
    {"name": "Die", "type": "Trigger"},
    {"name": "Hit", "type": "Trigger"},
    {"name": "Rate", "type": "Float", "default": 1},
    {"name": "Ammo", "type": "Int", "default": 3}
  ],
  "clips": [
    {"name": "Idle", "length": 1},
    {"name": "Run", "length": 1, "events": [{"time": 0, "name": "Step"}, {"time": 0.5, "name": "Step"}],
     "pose": {"bob": [[0, 0], [0.5, 0.2], [1, 0]]}},
    {"name": "Shoot", "length": 1, "events": [{"time": 0.75, "name": "Fire"}, {"time": 0.25, "name": "Spawn"}]},
    {"name": "Hit", "length": 0.5, "loop": false},
    {"name": "Die", "length": 1, "loop": false, "pose": {"fall": [[0, 0], [1, 90]]}}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Run", "conditions": [{"parameter": "Run"}]}]},
      {"name": "Run", "clip": "Run", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Run", "value": false}], "duration": 0.2}]},
      {"name": "Shoot", "clip": "Shoot", "speedParameter": "Rate", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Ammo", "op": "Less", "value": 1}], "exitTime": 0.5}]},
      {"name": "Hit", "clip": "Hit", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Die", "clip": "Die", "ignoreAnyState": true}
    ], "anyState": [
      {"to": "Die", "conditions": [{"parameter": "Die"}]},
      {"to": "Hit", "conditions": [{"parameter": "Hit"}], "canTransitionToSelf": true}
    ]},
    {"name": "Upper", "states": [{"name": "Idle"}, {"name": "Aim", "clip": "Shoot"}]}
  ]
})";

/// Writes every event it is registered for into a shared list as "<object>:<event>".
struct EventRecorder : Component {
    std::vector<std::string>* out = nullptr;
    void Listen(Animator& animator, std::string_view event) {
        std::string name(event);
        animator.AddEventHandler(event, *this,
                                 [this, name] { out->push_back(GetGameObject().GetName() + ":" + name); });
    }
};

struct AnimWorld {
    TestWorld tw;

    AnimWorld() { tw.GetWorld().Service<AnimatorSystem>().AddController("Unit", UnitController); }

    Animator& Make(std::string_view name = "Unit", std::string_view controller = "Unit") {
        Animator& a = tw.Create(name).AddComponent<Animator>();
        a.SetController(controller);
        return a;
    }
    /// An animator with a recorder on the same object listening to these events.
    Animator& MakeHeard(std::vector<std::string>& out, std::initializer_list<std::string_view> events,
                        std::string_view name = "Unit") {
        Animator& a = Make(name);
        auto& rec = a.GetGameObject().AddComponent<EventRecorder>();
        rec.out = &out;
        for (auto e : events)
            rec.Listen(a, e);
        return a;
    }
};

} // namespace engine::test
