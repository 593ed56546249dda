#pragma once
// Scene: owns the GameObjects created in it. Loaded and unloaded whole through World.
#include "engine/core/LoadSceneMode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

class Scene {
public:
    Scene(World& world, std::string_view name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const { return name; }
    [[nodiscard]] World& GetWorld() const { return world; }

    /// Creates an active object, under parent when given (parent must belong to this scene).
    GameObject& CreateObject(std::string_view objectName, Transform* parent = nullptr);
    /// Objects without a parent, in creation order.
    [[nodiscard]] const std::vector<GameObject*>& RootObjects() const { return roots; }
    [[nodiscard]] size_t ObjectCount() const { return objects.size(); }
    /// The first root object with this name, or null.
    [[nodiscard]] GameObject* FindRoot(std::string_view objectName) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    void AddRoot(GameObject& go);
    void RemoveRoot(GameObject& go);
    std::unique_ptr<GameObject> Release(GameObject& go);
    void Adopt(std::unique_ptr<GameObject> go);

    World& world;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots; // room for every object, kept as objects join
};

} // namespace engine
