#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Scene::Scene(World& w, std::string_view n) : world(w), name(n) {}

Scene::~Scene() {
    // Children first, so that no transform outlives its parent's view of it.
    while (!objects.empty())
        objects.pop_back();
}

GameObject& Scene::CreateObject(std::string_view objectName, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, objectName));
    GameObject& go = *owned;
    Adopt(std::move(owned));
    AddRoot(go);
    go.RefreshActiveInHierarchy();
    if (parent) go.GetTransform().SetParent(parent, false);
    return go;
}

GameObject* Scene::FindRoot(std::string_view objectName) const {
    for (GameObject* r : roots)
        if (r->GetName() == objectName && !r->IsDestroying()) return r;
    return nullptr;
}

void Scene::AddRoot(GameObject& go) {
    roots.push_back(&go);
}

void Scene::RemoveRoot(GameObject& go) {
    std::erase(roots, &go);
}

std::unique_ptr<GameObject> Scene::Release(GameObject& go) {
    const size_t slot = go.sceneSlot;
    std::unique_ptr<GameObject> owned = std::move(objects[slot]);
    if (slot + 1 != objects.size()) {
        objects[slot] = std::move(objects.back());
        objects[slot]->sceneSlot = slot;
    }
    objects.pop_back();
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->scene = this;
    go->sceneSlot = objects.size();
    objects.push_back(std::move(go));
    // Every root is one of the scene's objects, so this much room means that an object made a root
    // in play (a brick that breaks off, a bullet taken from its pool) never grows the list.
    if (roots.capacity() < objects.capacity()) roots.reserve(objects.capacity());
}

} // namespace engine
