#pragma once
// World: the running engine. Loaded scenes, the frame clock, the frame order, deferred destruction,
// scene loading, the random generator, layers, data assets, and per-world services.
//
// One frame (Step):
//   1. Input hooks.
//   2. Fixed steps, as many as the game time owes (bounded): FixedUpdate, then FixedStep hooks (physics).
//   3. Update.
//   4. Update hooks: streams, timers, routines.
//   5. Tween hooks.
//   6. LateUpdate, then LateUpdate hooks (cameras).
//   7. Draw hooks (app only).
//   8. EndOfFrame hooks (end-of-frame routines), deferred destroys, pending scene loads,
//      then AfterEndOfFrame hooks (preference flush).
// Start runs for pending components before the fixed steps, before each fixed step and before Update.
//
// A scene load builds the whole scene before any of its objects wakes; the wakes then run in scene
// order (Component.h has the lifecycle).
//
// Most of the tree reads this header, so it holds nothing heavier than <string> and <vector>: what
// would pull in more (the generator, signals, the object tree) is declared here and defined elsewhere,
// and what the world owns it holds through plain pointers it deletes itself.
#include "engine/core/DataAsset.h"
#include "engine/core/FindFirstObjectOfType.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/UniqueFunction.h"
#include "engine/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Random;
class Scene;
class Transform;
template <class... Args> class Signal;

enum class FramePhase {
    Input,
    FixedStep,
    Update,
    Tweens,
    LateUpdate,
    Draw,
    EndOfFrame,
    AfterEndOfFrame,
    Count
};

/// Builds the named scene into `scene`; returns false when there is no such scene.
using SceneBuilder = UniqueFunction<bool(std::string_view name, Scene& scene)>;
/// Whether the builder can build a scene of this name; asked before a whole load unloads anything.
using SceneExists = UniqueFunction<bool(std::string_view name)>;

/// A per-world subsystem (physics, tweens, streams ...), made on first use by World::Service<T>().
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world the static accessors (Time, Rng, FindFirstObjectOfType, Instance) read.
    /// The most recently constructed world becomes current; destroying it clears it.
    [[nodiscard]] static World* Current() { return current; }
    void MakeCurrent() { current = this; }

    [[nodiscard]] FrameClock& Clock() { return clock; }
    [[nodiscard]] const FrameClock& Clock() const { return clock; }
    [[nodiscard]] Random& GetRandom();
    [[nodiscard]] Layers& GetLayers() { return layers; }

    /// Runs one frame of `realDelta` real seconds.
    void Step(float realDelta);
    /// True while Step runs.
    [[nodiscard]] bool InFrame() const { return frameDepth > 0; }

    // Scenes.
    /// Creates an empty loaded scene; the first one becomes the active scene.
    Scene& CreateScene(std::string_view name);
    [[nodiscard]] Scene* ActiveScene() const { return activeScene; }
    void SetActiveScene(Scene& scene) { activeScene = &scene; }
    /// In load order; the world owns them.
    [[nodiscard]] const std::vector<Scene*>& LoadedScenes() const { return scenes; }
    /// Asks for a scene by name; it loads at the end of the frame (at once outside a frame). One asked
    /// for while scenes are loading (from an Awake of the scene being built, say) loads right after.
    /// Single replaces every loaded scene; Additive adds it. An unknown name is logged and loads
    /// nothing; a Single load of it keeps the loaded scenes when the builder came with an existence
    /// check (without one the loaded scenes are already gone when the builder says no).
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void SetSceneBuilder(SceneBuilder builder, SceneExists exists = {}) {
        sceneBuilder = std::move(builder);
        sceneExists = std::move(exists);
    }
    /// Raised after a scene has been built and its objects woken.
    /// (engine/core/Signal.h defines Signal.)
    [[nodiscard]] Signal<Scene&, LoadSceneMode>& SceneLoaded();
    /// Unloads every scene now (OnDisable and OnDestroy run).
    void UnloadAllScenes();
    /// Unloads one scene now (OnDisable and OnDestroy run); the active scene moves to the first left.
    void UnloadScene(Scene& scene);

    /// Creates an object in the active scene (one named "Scene" is made if none is loaded).
    GameObject& CreateObject(std::string_view name, Transform* parent = nullptr);

    /// Destruction takes effect at the end of the frame (between frames: of the next one), children
    /// with their parent. Until then the object still updates; it reads as destroying.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys at once. Only for code that is not inside a component callback of the same tree.
    void DestroyImmediate(GameObject& object);

    /// First component of type T on an object active in the hierarchy, in the loaded scenes. The objects
    /// of a scene being loaded count from the moment it is built, before their own Awake.
    template <class T> [[nodiscard]] T* FindFirstObjectOfType(bool includeInactive = false) const {
        return detail::FindFirst<T>(this, includeInactive);
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

    // Frame hooks: engine subsystems run here in the frame order above. Lower order runs first; equal
    // orders run in the order they were added. A hook added while hooks run first runs at the next
    // walk of its phase; removing any hook, the running one included, is safe at any time.
    using HookId = uint64_t;
    HookId AddFrameHook(FramePhase phase, int order, UniqueFunction<void()> hook);
    void RemoveFrameHook(HookId id);

    /// The service of type T, created (T(World&)) on first use; destroyed with the world, last made first.
    template <class T> T& Service();
    /// The service of type T if it has been created.
    template <class T> [[nodiscard]] T* FindService() const;

    // Data assets.
    void SetAssetSource(AssetSource* source) { assetSource = source; }
    [[nodiscard]] AssetSource* GetAssetSource() const { return assetSource; }
    /// Every asset of type T (or derived), in content order.
    template <class T> [[nodiscard]] std::vector<T*> LoadAllAssets() const;
    /// The asset SingletonAsset<T> keeps for the type, or null before it has looked.
    [[nodiscard]] DataAsset* KeptAsset(const std::type_info& type) const;
    void KeepAsset(const std::type_info& type, DataAsset& asset);
    /// Forgets the kept assets, for when the content they came from is replaced.
    void ForgetKeptAssets() { keptAssets.clear(); }

    /// Runs any Start calls that are due. The frame does this itself; tests may call it.
    void RunPendingStarts();

    /// Grows whenever any object gets a new parent, so a system may cache what it found in a
    /// subtree and know when to look again.
    [[nodiscard]] uint64_t HierarchyVersion() const { return hierarchyVersion; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    enum Loop { UpdateLoop, LateUpdateLoop, FixedUpdateLoop, LoopCount };

    struct LoopList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    struct Hook {
        HookId id;
        int order;
        UniqueFunction<void()> fn;
        bool alive;
    };
    struct AddedHook {
        FramePhase phase;
        Hook hook;
    };

    // Lifecycle, used by GameObject and Component.
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void RefreshChildren(GameObject& go, bool active);
    void ParentChanged(Transform& moved);
    void CollectLive(GameObject& go);
    static void MarkDestroying(GameObject& go);
    bool WakeComponents(GameObject& go); // false when a callback switched the object off again
    void WakeHeld();
    void AwakeAndEnable(Component& c);
    void EnableComponent(Component& c);
    void List(Component& c); // into every loop it may use; only started components are listed
    void DisableComponent(Component& c);
    void Unlist(Component& c, Loop loop);
    void DropFromLoop(Component& c, Loop loop);
    void RunLoop(Loop loop);
    void RunHooks(FramePhase phase);
    void InsertHook(FramePhase phase, Hook hook);
    void PurgeHooks();
    void CompactLoops();
    void FlushDestroys();
    void FlushSceneLoads();
    void DestroyNow(GameObject& go);
    void CallOnDestroy(GameObject& go);
    void DestroyComponentNow(Component& c);
    void BuildScene(const std::string& name, LoadSceneMode mode);
    static void ReportUnknownScene(const std::string& name);
    WorldService* ServiceAt(size_t index) const {
        return index < services.size() ? services[index] : nullptr;
    }
    WorldService& AdoptService(size_t index, WorldService& made);
    static size_t NextServiceIndex();
    template <class T> static size_t ServiceIndex() {
        static const size_t index = NextServiceIndex();
        return index;
    }

    static inline World* current = nullptr;

    // What would weigh on every reader of this header: the generator and the load signal.
    struct Parts;
    Parts* parts;

    FrameClock clock;
    Layers layers;
    uint64_t hierarchyVersion = 0;
    std::vector<Scene*> scenes; // owned
    Scene* activeScene = nullptr;
    SceneBuilder sceneBuilder;
    SceneExists sceneExists;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    std::vector<PendingLoad> pendingLoads;
    bool loadingScenes = false;
    // While a scene is built, objects that become active wait here to wake; GameObject::wakeTicket is
    // 1 + an object's place in the list.
    bool holdingWakes = false;
    std::vector<Handle<GameObject>> heldWakes;

    LoopList loops[LoopCount];
    std::vector<Component*> pendingStarts;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    std::vector<Handle<GameObject>> destroyScratch;
    std::vector<Handle<Component>> componentDestroyScratch;
    bool flushingDestroys = false;
    // Stable copies of child and component lists walked while callbacks may change them. Nested walks
    // stack their copies after the running one's and take them off again.
    std::vector<Handle<Transform>> childScratch;
    std::vector<Handle<Component>> liveScratch;
    std::vector<Hook> hooks[static_cast<int>(FramePhase::Count)];
    std::vector<AddedHook> hooksAdded; // added while hooks ran; join their lists when the walk ends
    HookId nextHookId = 0;
    int frameDepth = 0;
    int hookDepth = 0;
    bool hooksDirty = false;

    std::vector<WorldService*> services; // owned, indexed by ServiceIndex<T>()
    std::vector<size_t> serviceOrder;    // creation order, for teardown
    AssetSource* assetSource = nullptr;
    struct KeptEntry {
        const std::type_info* type;
        DataAsset* asset;
    };
    std::vector<KeptEntry> keptAssets; // a handful: a list beats a map
};

// Convenience forms that act on the current world (FindFirstObjectOfType<T>() comes with
// engine/core/FindFirstObjectOfType.h).
void Destroy(GameObject& object);
void Destroy(Component& component);

template <class T> void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    detail::VisitComponents(
        this, includeInactive,
        [](Component& component, void* context) {
            if (T* found = ComponentCast<T>(&component))
                static_cast<std::vector<T*>*>(context)->push_back(found);
            return false;
        },
        &out);
}

template <class T> T& World::Service() {
    const size_t index = ServiceIndex<T>();
    if (WorldService* made = ServiceAt(index)) return static_cast<T&>(*made);
    return static_cast<T&>(AdoptService(index, *new T(*this)));
}

template <class T> T* World::FindService() const {
    return static_cast<T*>(ServiceAt(ServiceIndex<T>()));
}

template <class T> std::vector<T*> World::LoadAllAssets() const {
    std::vector<T*> out;
    if (!assetSource) return out;
    for (DataAsset* a : assetSource->AllAssets())
        if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
}

} // namespace engine
