#pragma once
// Component: behaviour attached to a GameObject, driven by the lifecycle below.
//
// Lifecycle (the only place it is written down; World carries it out):
//   Awake      once, when the object is first active in the hierarchy (even if this component is disabled).
//              A scene being loaded is built whole first: its objects are active (and found by type)
//              before the first Awake, which then runs object by object in scene order.
//   OnEnable   each time the component becomes enabled while its object is active in the hierarchy.
//   Start      once, before the component's first Update, and only while it is enabled. A component
//              created or enabled during a frame starts before the next Update pass that runs it.
//   Update / LateUpdate / FixedUpdate   while enabled and active in the hierarchy, after Start.
//   OnDisable  when it is disabled, when it or any parent is deactivated, or before destruction.
//   OnDestroy  once, when the component or its object is destroyed (only if it was awoken).
//   OnParentChanged   after its object or an ancestor got a new parent, while it is enabled and
//              active in the hierarchy (after any OnEnable or OnDisable the move caused).
//
// Update, LateUpdate and FixedUpdate cost nothing for components that do not override them: the base
// versions take the component off that list on their first call. So never call Component::Update()
// from an override.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class World;
class Scene;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& GetGameObject() const { return *gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] World& GetWorld() const;

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    /// Destroy has been asked for; the component goes at the end of the frame.
    [[nodiscard]] bool IsDestroying() const { return destroying; }
    [[nodiscard]] bool HasStarted() const { return started; }
    /// OnEnable has run and OnDisable has not since: what a system that registers components follows.
    /// It differs from IsActiveAndEnabled while an activation is under way: a component later in the
    /// walk is active and enabled already, but its OnEnable has not run yet.
    [[nodiscard]] bool IsLive() const { return live; }
    /// Grows each time OnDisable runs. Work bound to "until disabled" keeps the count it started
    /// with, so a disable and re-enable within one frame still ends it.
    [[nodiscard]] uint32_t DisableCount() const { return disableCount; }

    template <class T> [[nodiscard]] T* GetComponent() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    // Physics callbacks (engine/physics delivers them after each fixed step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Components that do not override it are not asked again (see parentListener).
    virtual void OnParentChanged() { parentListener = false; }

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false; // OnEnable has run and OnDisable has not
    // Cleared by the base OnParentChanged, so a reparent walks past components that ignore it.
    bool parentListener = true;
    bool destroying = false;
    bool destroyed = false; // OnDestroy has run
    bool pendingStart = false;
    uint32_t disableCount = 0;
    uint8_t unusedLoops = 0; // bit per loop whose base version ran: never list it again
    int32_t loopSlot[3] = {-1, -1, -1};
};

} // namespace engine
