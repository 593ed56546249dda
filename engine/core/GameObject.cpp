/*
 * Builds an object around its Transform and keeps two inherited flags, active in the hierarchy and
 * destroying, in step with the parent chain. Each is worked out from the object's own request and
 * its parent's flag, and a change is passed on: destroying by recursion here, activation through
 * World. Components attached later are woken at once only if the object is already active and its
 * scene is not still being built.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

// The transform goes in first and bypasses Attach, so World is not asked to wake it here.
GameObject::GameObject(Scene& s, std::string_view n) : scene(&s) {
    name = n;
    auto t = std::make_unique<Transform>();
    t->gameObject = this;
    t->unusedLoops = 0b111; // a transform has no per-frame work
    transform = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go before the transform they may still look at.
    while (components.size() > 1)
        components.pop_back();
    components.clear();
}

World& GameObject::GetWorld() const {
    return scene->GetWorld();
}

void GameObject::SetLayer(int value) {
    if (value >= 0 && value < Layers::Count) layer = value;
}

bool GameObject::SetLayer(std::string_view layerName) {
    const int index = GetWorld().GetLayers().NameToLayer(layerName);
    if (index < 0) return false;
    layer = index;
    return true;
}

const std::string& GameObject::GetLayerName() const {
    return GetWorld().GetLayers().LayerToName(layer);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject = this;
    components.push_back(std::move(component));
    // On an inactive object the component just waits; a nonzero ticket leaves the waking to the
    // scene.
    if (activeInHierarchy && !destroying && wakeTicket == 0) GetWorld().AwakeAndEnable(c);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshDestroying() {
    const Transform* parent = transform->Parent();
    const bool value = destroyAsked || (parent && parent->GetGameObject().destroying);
    if (value == destroying) return;
    // Set before the recursion, because each child reads its parent's flag.
    destroying = value;
    for (Transform* child : transform->children)
        child->GetGameObject().RefreshDestroying();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform->Parent();
    const bool shouldBe = activeSelf && !destroying && (!parent || parent->GetGameObject().activeInHierarchy);
    // SetActive(true) under an inactive parent ends here: activeSelf is true but shouldBe is still
    // false, so no callback runs.
    if (shouldBe == activeInHierarchy) return;
    if (shouldBe) {
        // Nothing runs between this and the flag turning on, so no change above can slip between them.
        transform->EnterWalk();
        GetWorld().Activate(*this);
    } else {
        transform->LeaveWalk();
        GetWorld().Deactivate(*this);
    }
}

} // namespace engine
