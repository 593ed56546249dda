#pragma once
// PoolManager: keeps, for each pool name and template variant, a queue of inactive instances,
// hands one out on request and takes it back the moment it is deactivated. It owns every instance it
// made (they are never destroyed by it, except one given back to a variant it has no queue for);
// inactive instances sit under the manager's object until a caller re-parents them.
//
//   if (GameObject* fx = PoolManager::Instance()->GetFromPool(PoolName::HitFX, point, 0)) { ... }
//   fx->SetActive(false);   // gives it back
//
// Taking and giving back are constant time and allocate nothing while the queue holds instances;
// templates are instantiated only at start-up and when a queue runs dry, and never past
// Pool::MaxSize instances of one template at once (a request beyond gets null and one error).
#include "engine/content/Reflect.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "game/services/Pool.h"
#include "game/services/PoolName.h"
#include "game/services/PoolObject.h"
#include "game/services/PoolQueue.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace game {

class PoolManager : public engine::SceneSingleton<PoolManager> {
public:
    /// The pool table, one row per PoolName in enumeration order (read at start-up).
    std::vector<Pool> pools;

    BOOST_DESCRIBE_CLASS(PoolManager, (), (pools), (), ())

    /// An instance of the variant, placed at the world pose and activated; null (reported) when the
    /// pool or its template is missing. The parent is left as it was.
    engine::GameObject* GetFromPool(PoolName poolName, const glm::vec3& itemPosition,
                                    const glm::quat& itemRotation, int prefabIndex);
    /// As above, then parented to myParent (null: no parent), keeping the world pose.
    engine::GameObject* GetFromPool(PoolName poolName, const glm::vec3& itemPosition,
                                    const glm::quat& itemRotation, engine::GameObject* myParent,
                                    int prefabIndex);
    /// As the first form, without touching the rotation.
    engine::GameObject* GetFromPool(PoolName poolName, const glm::vec3& itemPosition, int prefabIndex);
    /// Shows a one-shot effect from the scene's pool at a world position; does nothing without a pool
    /// manager in the scene.
    static void SpawnEffect(PoolName effect, const glm::vec3& at) {
        if (PoolManager* pool = Instance()) pool->GetFromPool(effect, at, 0);
    }
    /// An inactive instance of the variant (prefabIndex clamped to the templates), from the queue or
    /// newly made; null (reported) when the pool or its template is missing.
    engine::GameObject* GetPooledItem(PoolName poolName, int prefabIndex);
    /// Called by an instance when it is deactivated.
    void ReturnToPool(PoolObject& poolObject);

    /// Rebuilds a table whose length differs from the number of pool names: one row per name in
    /// enumeration order, the first existing row of that name or a new one of size 1; then every
    /// row's label is set to its name. Nothing in the game calls it; it is there for code that
    /// builds a pool table.
    static void SyncWithPoolNames(std::vector<Pool>& table);

    /// Inactive instances waiting in the pool's queues (every variant).
    [[nodiscard]] size_t QueuedCount(PoolName poolName) const;
    /// Instances of the pool that still exist and are not in a queue.
    [[nodiscard]] size_t OutCount(PoolName poolName) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        int row = -1;                                         // index into pools; -1: no row
        std::vector<PoolQueue> queues;                        // by variant index
        std::vector<int> live;                                // by variant: instances made (some may be gone)
        std::vector<bool> fullReported;                       // by variant: the limit was reported
        std::vector<engine::Handle<engine::GameObject>> made; // every instance made, for the dump
    };

    [[nodiscard]] Entry* Find(PoolName poolName);
    [[nodiscard]] const Entry* Find(PoolName poolName) const;
    PoolObject* Spawn(PoolName poolName, Entry& entry, int prefabIndex);
    /// Counts again the instances of each variant that still exist.
    static void Recount(Entry& entry);
    PoolObject* TakeItem(PoolName poolName, int prefabIndex);
    void ComeHomeFromHiddenParent(engine::Transform& t);
    engine::GameObject* Activate(PoolObject& item);

    // poolDictionary and pooledItemsDictionary, as arrays indexed by the pool name.
    std::array<Entry, PoolNameCount> poolDictionary;
    engine::Handle<engine::GameObject> staging; // inactive: templates are built here without waking
    engine::StatePublication published;
};

} // namespace game
