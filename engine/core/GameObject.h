#pragma once
// GameObject: a named node of a Scene holding a Transform and components.
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    [[nodiscard]] Transform& GetTransform() const { return *transform; }
    [[nodiscard]] Scene& GetScene() const { return *scene; }
    [[nodiscard]] World& GetWorld() const;

    [[nodiscard]] const std::string& GetTag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    [[nodiscard]] bool CompareTag(std::string_view value) const { return tag == value; }

    /// Layer index 0..31.
    [[nodiscard]] int GetLayer() const { return layer; }
    void SetLayer(int value);
    /// Sets the layer by name; returns false (layer unchanged) for an unknown name.
    bool SetLayer(std::string_view layerName);
    [[nodiscard]] const std::string& GetLayerName() const;

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activating runs Awake (first time) and OnEnable on the subtree's components; deactivating
    /// runs OnDisable on every live component of the subtree.
    void SetActive(bool value);
    [[nodiscard]] bool IsDestroying() const { return destroying; }

    /// Adds a component. On an object active in the hierarchy, Awake and OnEnable run before this returns
    /// (on one of a scene still being built, when the scene wakes).
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// Adds an already built component (content creates them by type name).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components)
            if (!c->destroying)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (!c->destroying)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    /// This object, then its descendants depth-first; inactive objects only when asked.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform->Children())
            if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents<T>(out);
        for (Transform* child : transform->Children())
            child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object, then its ancestors.
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform; t; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go.activeInHierarchy) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }

    [[nodiscard]] size_t ComponentCount() const { return components.size(); }
    [[nodiscard]] Component& ComponentAt(size_t index) const { return *components[index]; }

private:
    friend class Scene;
    friend class World;
    friend class Transform;

    GameObject(Scene& scene, std::string_view name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    /// Going when destroyed itself or when its parent is going; called after a parent change.
    void RefreshDestroying();

    Scene* scene;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;   // this object or an ancestor is to be destroyed
    bool destroyAsked = false; // this object itself is to be destroyed
    size_t sceneSlot = 0;
    uint32_t wakeTicket = 0; // nonzero while its scene is built: active, but not woken yet (see World)
};

template <class T> T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

} // namespace engine
