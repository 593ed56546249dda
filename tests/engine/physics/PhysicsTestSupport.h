#pragma once
// Small fixture for physics tests: a world stepped one fixed step per frame, and a recorder that
// writes down every contact callback it receives.
#include "engine/physics/Physics.h"
#include "tests/support/CallbackRecorder.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>

namespace engine::test {

/// Writes each contact callback into the journal as "Ball.CollisionEnter(Floor)".
struct ContactLog : CallbackRecorder {
    void OnTriggerEnter(Collider& o) override { Note(Noted::Contacts, "TriggerEnter", &o); }
    void OnTriggerStay(Collider& o) override { Note(Noted::Contacts, "TriggerStay", &o); }
    void OnTriggerExit(Collider& o) override { Note(Noted::Contacts, "TriggerExit", &o); }
    void OnCollisionEnter(const Collision& c) override {
        Note(Noted::Contacts, "CollisionEnter", c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Note(Noted::Contacts, "CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note(Noted::Contacts, "CollisionExit", c.collider); }
};

struct PhysicsFixture {
    static constexpr float Step = 0.02f; // one fixed step per frame

    TestWorld tw;
    CallbackRecorder::Journal journal{Noted::Contacts};
    Calls& log = journal.calls;

    PhysicsWorld& Physics() { return tw.GetWorld().Service<PhysicsWorld>(); }

    GameObject& Make(const char* name, glm::vec3 position, Transform* parent = nullptr) {
        GameObject& go = tw.Create(name, parent);
        go.GetTransform().SetPosition(position);
        return go;
    }
    void Log(GameObject& go) { go.AddComponent<ContactLog>(); }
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
    [[nodiscard]] int Count(std::string_view text) const { return journal.Count(text); }
};

} // namespace engine::test
