#pragma once
// Trigger and contact raisers: a body with the wanted tag entering, staying in or leaving this
// object's volume (or contact) calls the list `startDuration` seconds later, with that body.
#include "game/services/EventRaiser.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What the trigger and contact families share: the switch, the tag, the delay and the list.
class TagEventRaiser : public EventRaiser {
public:
    bool isEnable = true;
    float startDuration = 0.0f;
    CallbackList onHappened;
    std::string tag = "Untagged";
    BOOST_DESCRIBE_CLASS(TagEventRaiser, (EventRaiser), (isEnable, startDuration, onHappened, tag), (), ())

    void EnableEvent() { isEnable = true; }
    void DisableEvent() { isEnable = false; }
    /// Green while enabled, red while disabled (for the content tools).
    [[nodiscard]] engine::Color GetColor() const {
        return isEnable ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    }

protected:
    void Awake() override { onHappened.Bind(); }
    /// Steps 1 to 3 of a matching body: `familyTag` is the message's prefix.
    void RaiseIfTagMatches(engine::Collider& other, std::string_view familyTag);
    /// Runs once the delay has passed: the list, then the extra listeners.
    virtual void Happened(engine::Collider& other);
};

class TriggerEventRaiser : public TagEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(TriggerEventRaiser, (TagEventRaiser), (), (), ())
    using Listener = void (*)(void* context, engine::Collider& other);
    /// Code-side calls that take the other body, after the list.
    void AddListener(Listener listener, void* context);
    void RemoveListener(Listener listener, void* context);

protected:
    void Raise(engine::Collider& other) { RaiseIfTagMatches(other, "[TriggerEventRaiser]: "); }
    void Happened(engine::Collider& other) override;

private:
    struct Entry {
        Listener fn;
        void* context;
    };
    std::vector<Entry> listeners;
};

class CollisionEventRaiser : public TagEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(CollisionEventRaiser, (TagEventRaiser), (), (), ())

protected:
    void Raise(const engine::Collision& contact);
};

class TriggerEnter : public TriggerEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(TriggerEnter, (TriggerEventRaiser), (), (), ())

protected:
    void OnTriggerEnter(engine::Collider& other) override { Raise(other); }
};

class TriggerStay : public TriggerEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(TriggerStay, (TriggerEventRaiser), (), (), ())

protected:
    void OnTriggerStay(engine::Collider& other) override { Raise(other); }
};

class TriggerExit : public TriggerEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(TriggerExit, (TriggerEventRaiser), (), (), ())

protected:
    void OnTriggerExit(engine::Collider& other) override { Raise(other); }
};

class CollisionEnter : public CollisionEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(CollisionEnter, (CollisionEventRaiser), (), (), ())

protected:
    void OnCollisionEnter(const engine::Collision& contact) override { Raise(contact); }
};

class CollisionStay : public CollisionEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(CollisionStay, (CollisionEventRaiser), (), (), ())

protected:
    void OnCollisionStay(const engine::Collision& contact) override { Raise(contact); }
};

class CollisionExit : public CollisionEventRaiser {
public:
    BOOST_DESCRIBE_CLASS(CollisionExit, (CollisionEventRaiser), (), (), ())

protected:
    void OnCollisionExit(const engine::Collision& contact) override { Raise(contact); }
};

} // namespace game
