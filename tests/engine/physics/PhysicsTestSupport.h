#pragma once
// Small fixture for physics tests: a world stepped one fixed step per frame, and a component that
// writes down every contact callback it receives.
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

namespace engine::test {

struct ContactLog : Component {
    std::vector<std::string>* out = nullptr;
    void Note(const char* what, const Collider& other) {
        out->push_back(GetGameObject().GetName() + "." + what + "(" + other.GetGameObject().GetName() + ")");
    }
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
};

struct PhysicsFixture {
    static constexpr float Step = 0.02f; // one fixed step per frame

    TestWorld tw;
    std::vector<std::string> log;

    PhysicsWorld& Physics() { return tw.GetWorld().Service<PhysicsWorld>(); }

    GameObject& Make(const char* name, glm::vec3 position, Transform* parent = nullptr) {
        GameObject& go = tw.Create(name, parent);
        go.GetTransform().SetPosition(position);
        return go;
    }
    void Log(GameObject& go) { go.AddComponent<ContactLog>().out = &log; }
    template <class T> T& Shape(GameObject& go, bool trigger) {
        T& c = go.AddComponent<T>();
        c.SetTrigger(trigger);
        return c;
    }
    Rigidbody& Body(GameObject& go, bool kinematic, bool gravity = true) {
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetKinematic(kinematic);
        rb.SetUseGravity(gravity);
        return rb;
    }
    void Frames(int n) { tw.Step(n, Step); }
    /// Lines of the log that contain `text`.
    [[nodiscard]] int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : log)
            n += line == text;
        return n;
    }
};

} // namespace engine::test
