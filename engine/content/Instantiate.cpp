/*
 * Builds live objects from a compiled template. The public functions choose a scene and pass
 * through InstantiateImpl, which reports what is missing, or, for whole scenes, go straight to
 * Build. Build works in strict phases: create every object with its components while the roots are
 * inactive, apply the field setters, place the root, then wake the roots. Game code started by
 * waking may instantiate again, so each build leases its own scratch list.
 */
#include "engine/content/Instantiate.h"

#include "engine/content/CompiledTemplate.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine::content {

namespace {

// One scratch list per nesting level: an Awake may instantiate again while an outer build still
// reads its own list. Reused, so steady-state instantiation allocates only the objects themselves.
thread_local std::vector<std::vector<GameObject*>> scratchStack;
thread_local size_t scratchDepth = 0;

// Leases must end in reverse order of their start, which scope lifetime ensures. The first build
// takes list 0 and raises the depth to 1; a build nested in it takes list 1.
struct ScratchLease {
    std::vector<GameObject*>& list;
    ScratchLease() : list(Acquire()) {}
    ~ScratchLease() { --scratchDepth; }
    static std::vector<GameObject*>& Acquire() {
        // Growing the outer vector can move the lists in it, so a reference leased at a lower
        // depth must not be used after a nested build may have run.
        if (scratchStack.size() <= scratchDepth) scratchStack.resize(scratchDepth + 1);
        return scratchStack[scratchDepth++];
    }
};

// Both pointers are set or both are null: Build tests only the position before reading the two.
// They borrow the caller's values for the length of the call.
struct Placement {
    const glm::vec3* position = nullptr;
    const glm::quat* rotation = nullptr;
};

/// Builds objects [first, n) of `ct`. Objects whose parent is below `first` hang under `parent`
/// and count as roots: each is held inactive until every field of the tree is set.
GameObject* Build(const Template& tmpl, const CompiledTemplate& ct, Scene& scene, Transform* parent,
                  size_t first, Placement placement) {
    ScratchLease lease;
    std::vector<GameObject*>& objects = lease.list;
    const size_t n = ct.objects.size();
    objects.assign(n, nullptr);

    for (size_t i = first; i < n; ++i) {
        const CompiledObject& o = ct.objects[i];
        // With first = 0 a root is an object whose parent is negative. With first = 1 the children
        // of object 0 are roots as well, since object 0 is not built.
        const bool isRoot = o.parent < static_cast<int32_t>(first);
        // Parents must come before their children in the compiled list, or the entry read here
        // would still be null.
        Transform* under = isRoot ? parent : &objects[static_cast<size_t>(o.parent)]->GetTransform();
        GameObject& go = scene.CreateObject(o.name, under);
        if (isRoot || !o.active) go.SetActive(false); // no component yet: nothing runs
        go.SetTag(o.tag);
        go.SetLayer(o.layer);
        Transform& t = go.GetTransform();
        t.SetLocalPositionAndRotation(o.position, o.rotation);
        t.SetLocalScale(o.scale);
        for (const CompiledComponent& c : o.components) {
            Component& comp = go.AddComponent(c.type->createComponent());
            if (!c.enabled) comp.SetEnabled(false);
        }
        objects[i] = &go;
    }

    const InstanceContext ctx{objects.data(), n};
    // A second pass, because a setter gets the whole object list and may refer to an object that
    // comes later in the template.
    for (size_t i = first; i < n; ++i) {
        const CompiledObject& o = ct.objects[i];
        GameObject& go = *objects[i];
        for (size_t k = 0; k < o.components.size(); ++k) {
            const CompiledComponent& c = o.components[k];
            // Component 0 is the transform; the template's components follow in order.
            void* self = c.type->componentSelf(&go.ComponentAt(k + 1));
            for (const auto& setter : c.setters)
                setter->Apply(self, ctx);
        }
    }

    GameObject* result = first < n ? objects[first] : nullptr;
    // The placement replaces the template's own root position and rotation, while its scale stays.
    // It happens before waking, so code run on activation already sees the final place.
    if (result && placement.position)
        result->GetTransform().SetPositionAndRotation(*placement.position, *placement.rotation);

    // Waking may run game code that builds or destroys objects: hold handles, not the scratch list.
    if (first == 0) {
        // If waking destroys the new root, the handle gives null and the caller gets no dangling
        // pointer.
        Handle<GameObject> root(result);
        if (result && ct.objects[0].active) result->SetActive(true);
        return root.Get();
    }
    // All handles are taken before the first root wakes, since waking one root may destroy
    // another.
    std::vector<Handle<GameObject>> roots;
    for (size_t i = first; i < n; ++i)
        if (ct.objects[i].parent < static_cast<int32_t>(first)) roots.emplace_back(objects[i]);
    size_t r = 0;
    for (size_t i = first; i < n; ++i)
        if (ct.objects[i].parent < static_cast<int32_t>(first)) {
            // This loop repeats the filter that filled the handles, so r stays in step with i. It
            // advances even for a root that is gone or stays inactive; otherwise later roots would
            // be paired with the wrong template entry.
            GameObject* go = roots[r++].Get();
            if (go && ct.objects[i].active) go->SetActive(true);
        }
    (void)tmpl;
    return result;
}

// A parent decides the scene, so a child lands in the scene its parent lives in. Without one, the
// current world's active scene is used, and one is created if there is none. Null means there is
// no current world.
Scene* SceneFor(Transform* parent) {
    if (parent) return &parent->GetGameObject().GetScene();
    World* world = World::Current();
    if (!world) return nullptr;
    if (!world->ActiveScene()) world->CreateScene("Scene");
    return world->ActiveScene();
}

GameObject* InstantiateImpl(const Template* tmpl, Scene* scene, Transform* parent, Placement placement) {
    if (!tmpl) {
        Log::Error("Instantiate: no template (a template reference that is empty or names no file).");
        return nullptr;
    }
    const CompiledTemplate* ct = tmpl->Compiled();
    if (!ct || ct->objects.empty()) {
        Log::Error("Instantiate: template \"" + tmpl->Name() +
                   "\" could not be read; see the problems reported for " + tmpl->File() + ".");
        return nullptr;
    }
    if (!scene) {
        Log::Error("Instantiate: no world to build \"" + tmpl->Name() + "\" in.");
        return nullptr;
    }
    return Build(*tmpl, *ct, *scene, parent, 0, placement);
}

} // namespace

GameObject* Instantiate(const Template* tmpl, Transform* parent) {
    return InstantiateImpl(tmpl, SceneFor(parent), parent, {});
}

GameObject* Instantiate(const Template* tmpl, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return InstantiateImpl(tmpl, SceneFor(parent), parent, {&position, &rotation});
}

GameObject* Instantiate(const TemplateRef& ref, Transform* parent) {
    if (!ref.tmpl && !ref.name.empty()) Log::Error("Instantiate: unknown template \"" + ref.name + "\".");
    // Each failure logs one message: a name without a template was reported just above and stops
    // here, while an entirely empty reference goes on to InstantiateImpl, which reports it.
    return ref.tmpl || ref.name.empty() ? Instantiate(ref.tmpl, parent) : nullptr;
}

GameObject* Instantiate(const TemplateRef& ref, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!ref.tmpl && !ref.name.empty()) Log::Error("Instantiate: unknown template \"" + ref.name + "\".");
    return ref.tmpl || ref.name.empty() ? Instantiate(ref.tmpl, position, rotation, parent) : nullptr;
}

GameObject* InstantiateIn(Scene& scene, const Template* tmpl, Transform* parent) {
    return InstantiateImpl(tmpl, &scene, parent, {});
}

// Object 0 only stands for the scene: building starts at 1 and its children become top-level
// objects. A template holding nothing else adds no objects and still returns true. Failures are
// not logged here; the caller has only the result to go by.
bool InstantiateScene(const Template* tmpl, Scene& scene) {
    if (!tmpl) return false;
    const CompiledTemplate* ct = tmpl->Compiled();
    if (!ct || ct->objects.empty()) return false;
    Build(*tmpl, *ct, scene, nullptr, 1, {});
    return true;
}

} // namespace engine::content
