#include "engine/core/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace engine {

struct World::Parts {
    Random random{1};
    Signal<Scene&, LoadSceneMode> sceneLoaded;
};

namespace {
// Scratch lists reused by every frame, so that flushing allocates nothing in steady state.
thread_local std::vector<Component*> startScratch;
} // namespace

size_t World::NextServiceIndex() {
    static std::atomic<size_t> next{0};
    return next++;
}

World::World() : parts(new Parts) {
    current = this;
    for (auto& l : loops)
        l.items.reserve(1024);
    pendingStarts.reserve(256);
    destroyQueue.reserve(256);
    childScratch.reserve(256);
    liveScratch.reserve(256);
    heldWakes.reserve(256);
}

World::~World() {
    MakeCurrent(); // components' OnDestroy may reach for the world's services
    UnloadAllScenes();
    FlushDestroys();
    // Each out of the list before it goes, so that it no longer finds itself while it is destroyed.
    for (auto it = serviceOrder.rbegin(); it != serviceOrder.rend(); ++it)
        delete std::exchange(services[*it], nullptr);
    services.clear();
    delete parts;
    if (current == this) current = nullptr;
}

Random& World::GetRandom() {
    return parts->random;
}

Signal<Scene&, LoadSceneMode>& World::SceneLoaded() {
    return parts->sceneLoaded;
}

WorldService& World::AdoptService(size_t index, WorldService& made) {
    if (index >= services.size()) services.resize(index + 1, nullptr);
    services[index] = &made;
    serviceOrder.push_back(index);
    return made;
}

DataAsset* World::KeptAsset(const std::type_info& type) const {
    for (const KeptEntry& kept : keptAssets)
        if (*kept.type == type) return kept.asset;
    return nullptr;
}

void World::KeepAsset(const std::type_info& type, DataAsset& asset) {
    for (KeptEntry& kept : keptAssets)
        if (*kept.type == type) {
            kept.asset = &asset;
            return;
        }
    keptAssets.push_back({&type, &asset});
}

// ---------------------------------------------------------------- the frame

void World::Step(float realDelta) {
    World* previous = current;
    current = this;
    ++frameDepth;
    if (realDelta < 0.0f) realDelta = 0.0f;

    FrameClock& c = clock;
    ++c.frameCount;
    c.unscaledDeltaTime = realDelta;
    c.frameDeltaTime = std::min(realDelta, c.maximumDeltaTime) * c.timeScale;
    c.deltaTime = c.frameDeltaTime;
    c.time += c.frameDeltaTime;
    c.unscaledTime += realDelta;

    RunHooks(FramePhase::Input);

    RunPendingStarts();
    c.fixedAccumulator += c.frameDeltaTime;
    int steps = 0;
    const double fixed = c.fixedDeltaTime;
    while (fixed > 0.0 && c.fixedAccumulator + 1e-9 >= fixed && steps < c.maxFixedStepsPerFrame) {
        c.fixedAccumulator -= fixed;
        ++steps;
        c.inFixedStep = true;
        c.deltaTime = c.fixedDeltaTime;
        c.fixedTime += fixed;
        RunPendingStarts();
        RunLoop(FixedUpdateLoop);
        RunHooks(FramePhase::FixedStep);
        c.inFixedStep = false;
        c.deltaTime = c.frameDeltaTime;
    }
    if (c.fixedAccumulator >= fixed) c.fixedAccumulator = 0.0; // over the bound: drop, don't owe

    RunPendingStarts();
    RunLoop(UpdateLoop);
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Tweens);
    RunPendingStarts();
    RunLoop(LateUpdateLoop);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Draw);

    RunHooks(FramePhase::EndOfFrame);
    FlushDestroys();
    FlushSceneLoads();
    FlushDestroys();
    CompactLoops();
    RunHooks(FramePhase::AfterEndOfFrame);

    --frameDepth;
    if (previous) current = previous;
}

void World::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        startScratch.swap(pendingStarts);
        for (size_t i = 0; i < startScratch.size(); ++i) {
            Component* comp = startScratch[i];
            if (!comp) continue; // destroyed while waiting
            comp->pendingStart = false;
            if (comp->live && !comp->started && !comp->destroying) {
                comp->started = true;
                comp->Start();
                // Listed only now, so the loops never need to ask whether a component has started.
                if (comp->live && !comp->destroying) List(*comp);
            }
        }
        startScratch.clear();
    }
}

namespace {
// The hot loop of the frame. Components listed during the walk (appended) wait for the next one;
// holes (null) are components that left during it. The vector may grow under a call, so it is
// indexed afresh each time.
template <class Call> void Walk(const std::vector<Component*>& items, Call call) {
    // Components live wherever their object was allocated, so each call waits on a cache miss for
    // the component's vtable pointer. Fetching a few ahead overlaps those misses.
    constexpr size_t Ahead = 48;
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count)
            if (const Component* next = items[i + Ahead]) __builtin_prefetch(next);
        if (Component* comp = items[i]) call(*comp);
    }
}
} // namespace

void World::RunLoop(Loop loop) {
    const auto& items = loops[loop].items;
    switch (loop) {
    case UpdateLoop:
        Walk(items, [](Component& c) { c.Update(); });
        break;
    case LateUpdateLoop:
        Walk(items, [](Component& c) { c.LateUpdate(); });
        break;
    case FixedUpdateLoop:
        Walk(items, [](Component& c) { c.FixedUpdate(); });
        break;
    default:
        break;
    }
    if (loops[loop].holes > 0) CompactLoops();
}

void World::CompactLoops() {
    for (int l = 0; l < LoopCount; ++l) {
        LoopList& list = loops[l];
        if (list.holes == 0) continue;
        size_t out = 0;
        for (size_t i = 0; i < list.items.size(); ++i) {
            Component* comp = list.items[i];
            if (!comp) continue;
            comp->loopSlot[l] = static_cast<int32_t>(out);
            list.items[out++] = comp;
        }
        list.items.resize(out);
        list.holes = 0;
    }
}

// ---------------------------------------------------------------- hooks

World::HookId World::AddFrameHook(FramePhase phase, int order, UniqueFunction<void()> fn) {
    const HookId id = ++nextHookId;
    Hook hook{id, order, std::move(fn), true};
    if (hookDepth > 0) {
        // A running walk holds a hook of these lists: growing one could move that hook, captures and
        // all, while it runs. New hooks wait beside them until the walk ends.
        hooksAdded.push_back({phase, std::move(hook)});
        hooksDirty = true;
    } else {
        InsertHook(phase, std::move(hook));
    }
    return id;
}

void World::InsertHook(FramePhase phase, Hook hook) {
    auto& list = hooks[static_cast<int>(phase)];
    const auto at = std::upper_bound(list.begin(), list.end(), hook.order,
                                     [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, std::move(hook));
}

void World::RemoveFrameHook(HookId id) {
    auto kill = [&](Hook& h) {
        if (h.id != id || !h.alive) return;
        h.alive = false;
        hooksDirty = true;
    };
    for (auto& list : hooks)
        for (Hook& h : list)
            kill(h);
    for (auto& added : hooksAdded)
        kill(added.hook);
    // The hook may be the one running: its function (and what it captured) goes once no walk runs.
    if (hookDepth == 0) PurgeHooks();
}

void World::PurgeHooks() {
    if (!hooksDirty) return;
    for (auto& list : hooks)
        std::erase_if(list, [](const Hook& h) { return !h.alive; });
    for (auto& added : hooksAdded)
        if (added.hook.alive) InsertHook(added.phase, std::move(added.hook));
    hooksAdded.clear();
    hooksDirty = false;
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks[static_cast<int>(phase)];
    ++hookDepth;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        if (list[i].alive) list[i].fn();
    if (--hookDepth == 0) PurgeHooks();
}

// ---------------------------------------------------------------- lifecycle

void World::Activate(GameObject& go) {
    go.activeInHierarchy = true;
    if (holdingWakes) {
        // A scene is being built: its objects wake once it is whole, in the order they would have now,
        // so that an Awake finds every object of the scene whatever their order.
        heldWakes.emplace_back(go);
        go.wakeTicket = static_cast<uint32_t>(heldWakes.size());
        RefreshChildren(go, true);
        return;
    }
    go.wakeTicket = 0;
    if (WakeComponents(go)) RefreshChildren(go, true);
}

bool World::WakeComponents(GameObject& go) {
    const size_t count = go.components.size();
    for (size_t i = 0; i < count && i < go.components.size(); ++i) {
        if (!go.activeInHierarchy) return false; // a callback deactivated the object again
        Component& comp = *go.components[i];
        if (!comp.destroying) AwakeAndEnable(comp);
    }
    return go.activeInHierarchy;
}

void World::WakeHeld() {
    // Nothing joins the list while it is walked: wakes are no longer held.
    for (size_t i = 0; i < heldWakes.size(); ++i) {
        GameObject* go = heldWakes[i].Get();
        // Gone, or switched off and on again since: then it woke at once or holds a later ticket.
        if (!go || go->wakeTicket != i + 1) continue;
        go->wakeTicket = 0;
        if (go->activeInHierarchy && !go->destroying) WakeComponents(*go);
    }
    heldWakes.clear();
}

void World::Deactivate(GameObject& go) {
    go.activeInHierarchy = false;
    const size_t count = go.components.size();
    for (size_t i = 0; i < count && i < go.components.size(); ++i) {
        if (go.activeInHierarchy) return; // a callback activated the object again
        Component& comp = *go.components[i];
        if (comp.live) DisableComponent(comp);
    }
    RefreshChildren(go, false);
}

void World::RefreshChildren(GameObject& go, bool active) {
    // A child's callback may move itself or a sibling out of (or into) the list: walking the live list
    // would skip the next sibling, which would then stay on under an object that is off. Children
    // moved in were refreshed by the move; one moved out refreshes as a no-op.
    const size_t begin = childScratch.size();
    for (Transform* child : go.transform->children)
        childScratch.emplace_back(child);
    const size_t end = childScratch.size();
    for (size_t i = begin; i < end; ++i) {
        if (go.activeInHierarchy != active) break; // a callback switched the object back
        if (Transform* child = childScratch[i].Get()) child->GetGameObject().RefreshActiveInHierarchy();
    }
    childScratch.resize(begin);
}

void World::ParentChanged(Transform& moved) {
    ++hierarchyVersion;
    // Only enabled components hear it, and an object that is off has none.
    if (!moved.GetGameObject().activeInHierarchy) return;
    const size_t begin = liveScratch.size();
    CollectLive(moved.GetGameObject());
    const size_t end = liveScratch.size();
    for (size_t i = begin; i < end; ++i) {
        Component* comp = liveScratch[i].Get();
        if (comp && comp->live) comp->OnParentChanged();
    }
    liveScratch.resize(begin);
}

void World::CollectLive(GameObject& go) {
    for (const auto& comp : go.components)
        if (comp->live && comp->parentListener && comp.get() != go.transform)
            liveScratch.emplace_back(comp.get());
    for (Transform* child : go.transform->children)
        CollectLive(child->GetGameObject());
}

void World::AwakeAndEnable(Component& comp) {
    World* previous = current;
    current = this;
    if (!comp.awoken) {
        comp.awoken = true;
        comp.Awake();
    }
    if (comp.enabled && !comp.live && !comp.destroying && comp.gameObject->activeInHierarchy)
        EnableComponent(comp);
    current = previous ? previous : this;
}

void World::EnableComponent(Component& comp) {
    // One not awoken yet (its object's wake is held, or it comes later in a walk that is under way)
    // gets its OnEnable after its Awake, when its turn comes.
    if (comp.live || !comp.awoken || comp.gameObject->wakeTicket != 0) return;
    comp.live = true;
    if (comp.started)
        List(comp);
    else if (!comp.pendingStart) {
        comp.pendingStart = true;
        pendingStarts.push_back(&comp);
    }
    comp.OnEnable();
}

void World::List(Component& comp) {
    for (int l = 0; l < LoopCount; ++l) {
        if ((comp.unusedLoops & (1u << l)) || comp.loopSlot[l] >= 0) continue;
        comp.loopSlot[l] = static_cast<int32_t>(loops[l].items.size());
        loops[l].items.push_back(&comp);
    }
}

void World::DisableComponent(Component& comp) {
    if (!comp.live) return;
    comp.live = false;
    for (int l = 0; l < LoopCount; ++l)
        Unlist(comp, static_cast<Loop>(l));
    ++comp.disableCount;
    comp.OnDisable();
}

void World::Unlist(Component& comp, Loop loop) {
    int32_t& slot = comp.loopSlot[loop];
    if (slot < 0) return;
    loops[loop].items[static_cast<size_t>(slot)] = nullptr;
    ++loops[loop].holes;
    slot = -1;
}

void World::DropFromLoop(Component& comp, Loop loop) {
    comp.unusedLoops |= static_cast<uint8_t>(1u << loop);
    Unlist(comp, loop);
}

// ---------------------------------------------------------------- destruction

namespace {
thread_local std::vector<GameObject*> walkScratch;
} // namespace

void World::Destroy(GameObject& go) {
    // One going with its parent is asked for still: moved away from that parent, it must go on its own.
    if (go.destroyAsked) return;
    destroyQueue.push_back(Handle<GameObject>(go));
    MarkDestroying(go);
}

void World::MarkDestroying(GameObject& go) {
    // The whole subtree reads as going from now on.
    go.destroyAsked = true;
    walkScratch.clear();
    walkScratch.push_back(&go);
    while (!walkScratch.empty()) {
        GameObject* g = walkScratch.back();
        walkScratch.pop_back();
        g->destroying = true;
        for (Transform* c : g->transform->children)
            walkScratch.push_back(&c->GetGameObject());
    }
}

void World::Destroy(Component& comp) {
    if (comp.destroying) return;
    if (&comp == comp.gameObject->transform) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead.", comp.gameObject);
        return;
    }
    comp.destroying = true;
    if (comp.live) DisableComponent(comp);
    componentDestroyQueue.push_back(Handle<Component>(comp));
}

void World::DestroyImmediate(GameObject& go) {
    DestroyNow(go);
}

void World::FlushDestroys() {
    if (flushingDestroys) return; // a destroy asked for during the flush joins the running loop
    flushingDestroys = true;
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        destroyScratch.swap(destroyQueue);
        componentDestroyScratch.swap(componentDestroyQueue);
        for (Handle<Component> h : componentDestroyScratch)
            if (Component* comp = h.Get()) DestroyComponentNow(*comp);
        for (Handle<GameObject> h : destroyScratch)
            if (GameObject* go = h.Get()) DestroyNow(*go);
        destroyScratch.clear();
        componentDestroyScratch.clear();
    }
    flushingDestroys = false;
}

void World::CallOnDestroy(GameObject& go) {
    for (size_t i = 0; i < go.components.size(); ++i) {
        Component& comp = *go.components[i];
        if (comp.awoken && !comp.destroyed) {
            comp.destroyed = true;
            comp.OnDestroy();
        }
    }
    // As in RefreshChildren; a child moved away by a callback is no longer going.
    const size_t begin = childScratch.size();
    for (Transform* child : go.transform->children)
        childScratch.emplace_back(child);
    const size_t end = childScratch.size();
    for (size_t i = begin; i < end; ++i)
        if (Transform* child = childScratch[i].Get(); child && child->parent == go.transform)
            CallOnDestroy(child->GetGameObject());
    childScratch.resize(begin);
}

void World::DestroyNow(GameObject& go) {
    World* previous = current;
    current = this;
    Handle<GameObject> self(go);
    MarkDestroying(go);
    if (go.activeInHierarchy) Deactivate(go);
    if (!self) return;
    CallOnDestroy(go);
    if (!self) return;

    std::vector<GameObject*> subtree;
    subtree.push_back(&go);
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform->children)
            subtree.push_back(&c->GetGameObject());

    if (Transform* parent = go.transform->parent)
        std::erase(parent->children, go.transform);
    else
        go.scene->RemoveRoot(go);
    go.transform->parent = nullptr;

    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* member = *it;
        for (auto& comp : member->components) {
            for (int l = 0; l < LoopCount; ++l)
                Unlist(*comp, static_cast<Loop>(l));
            if (comp->pendingStart) {
                std::replace(pendingStarts.begin(), pendingStarts.end(), comp.get(),
                             static_cast<Component*>(nullptr));
                std::replace(startScratch.begin(), startScratch.end(), comp.get(),
                             static_cast<Component*>(nullptr));
            }
        }
        member->transform->children.clear();
        member->scene->Release(*member); // the returned owner dies here
    }
    current = previous ? previous : this;
}

void World::DestroyComponentNow(Component& comp) {
    if (comp.live) DisableComponent(comp);
    if (comp.awoken && !comp.destroyed) {
        comp.destroyed = true;
        comp.OnDestroy();
    }
    for (int l = 0; l < LoopCount; ++l)
        Unlist(comp, static_cast<Loop>(l));
    if (comp.pendingStart) {
        std::replace(pendingStarts.begin(), pendingStarts.end(), &comp, static_cast<Component*>(nullptr));
        std::replace(startScratch.begin(), startScratch.end(), &comp, static_cast<Component*>(nullptr));
    }
    auto& list = comp.gameObject->components;
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &comp; });
}

void Destroy(GameObject& object) {
    object.GetWorld().Destroy(object);
}
void Destroy(Component& component) {
    component.GetWorld().Destroy(component);
}

// ---------------------------------------------------------------- scenes

Scene& World::CreateScene(std::string_view name) {
    scenes.push_back(new Scene(*this, name));
    if (!activeScene) activeScene = scenes.back();
    return *scenes.back();
}

GameObject& World::CreateObject(std::string_view name, Transform* parent) {
    if (parent) return parent->GetGameObject().GetScene().CreateObject(name, parent);
    if (!activeScene) CreateScene("Scene");
    return activeScene->CreateObject(name, nullptr);
}

void World::LoadScene(std::string_view name, LoadSceneMode mode) {
    pendingLoads.push_back({std::string(name), mode});
    if (!InFrame()) FlushSceneLoads();
}

void World::FlushSceneLoads() {
    // A load asked for while one runs (from an Awake of the scene being built, or an OnDestroy of the
    // scenes going) waits for it: a whole load now would free the scene under its builder.
    if (loadingScenes) return;
    loadingScenes = true;
    while (!pendingLoads.empty()) {
        PendingLoad load = std::move(pendingLoads.front());
        pendingLoads.erase(pendingLoads.begin());
        if (!sceneBuilder || (sceneExists && !sceneExists(load.name))) {
            // Asked before anything unloads: a mistyped name must not leave the game with no scene.
            ReportUnknownScene(load.name);
            continue;
        }
        if (load.mode == LoadSceneMode::Single) UnloadAllScenes();
        BuildScene(load.name, load.mode);
    }
    loadingScenes = false;
}

void World::ReportUnknownScene(const std::string& name) {
    Log::Error("Scene '" + name + "' couldn't be loaded: there is no such scene.");
}

void World::BuildScene(const std::string& name, LoadSceneMode mode) {
    Scene& scene = CreateScene(name);
    if (mode == LoadSceneMode::Single) activeScene = &scene;
    holdingWakes = true;
    const bool built = sceneBuilder(name, scene);
    holdingWakes = false;
    WakeHeld();
    if (!built) {
        ReportUnknownScene(name);
        UnloadScene(scene);
        return;
    }
    parts->sceneLoaded.Emit(scene, mode);
}

void World::UnloadScene(Scene& scene) {
    while (!scene.roots.empty())
        DestroyNow(*scene.roots.back());
    const auto at = std::find(scenes.begin(), scenes.end(), &scene);
    if (at == scenes.end()) return;
    scenes.erase(at);
    if (activeScene == &scene) activeScene = scenes.empty() ? nullptr : scenes.front();
    delete &scene;
}

void World::UnloadAllScenes() {
    while (!scenes.empty())
        UnloadScene(*scenes.back());
}

} // namespace engine
