/*
 * Hands out pooled instances by name and variant and takes them back when they are disabled. Awake
 * ties each name to its first table row and fills one queue per template. Later requests go
 * through TakeItem, which pops a queue or calls Spawn; GetFromPool then places the instance and
 * activates it. PoolObject::OnDisable leads back to ReturnToPool, which queues it again. Entries
 * store row numbers into pools, so the rows and their template lists must keep their order and
 * length once Awake has run.
 */
#include "game/services/PoolManager.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/PoolObject.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(PoolManager)

namespace {

// Clamps as the pool table's users expect: below zero is the first template, past the end the last;
// with no templates at all the result names no queue.
int ClampVariant(int index, size_t templateCount) {
    // With 3 templates, -2 gives 0, 7 gives 2 and 1 stays 1. With none, last is -1, yet a negative
    // index still gives 0, so callers also compare the result with the number of queues.
    const int last = static_cast<int>(templateCount) - 1;
    if (index < 0) return 0;
    if (index > last) return last;
    return index;
}

void WarnNoPool(PoolName poolName) {
    engine::Log::Warning("No pool found for: " + std::string(PoolNameText(poolName)));
}

void WarnNoVariant(PoolName poolName, int index) {
    engine::Log::Warning("No pool found for: " + std::string(PoolNameText(poolName)) + " with prefabIndex " +
                         std::to_string(index));
}

void ErrorNullPrefab(PoolName poolName, int index) {
    engine::Log::Error("Prefab is null for pool: " + std::string(PoolNameText(poolName)) + " at index " +
                       std::to_string(index));
}

} // namespace

PoolManager::Entry* PoolManager::Find(PoolName poolName) {
    // A valid name can still have no pool: row stays -1 until Awake meets a table row for it.
    const int i = static_cast<int>(poolName);
    if (i < 0 || i >= PoolNameCount) return nullptr;
    Entry& e = poolDictionary[static_cast<size_t>(i)];
    return e.row < 0 ? nullptr : &e;
}

const PoolManager::Entry* PoolManager::Find(PoolName poolName) const {
    // The other overload only reads, and its result becomes const again here, so one lookup serves
    // both.
    return const_cast<PoolManager*>(this)->Find(poolName);
}

void PoolManager::Awake() {
    // Staging must exist and be inactive before the loop below, because Spawn builds instances
    // under it.
    engine::GameObject& stagingObject = GetWorld().CreateObject("PoolStaging", &GetTransform());
    stagingObject.SetActive(false);
    staging = stagingObject;

    for (size_t r = 0; r < pools.size(); ++r) {
        const Pool& row = pools[r];
        const int key = static_cast<int>(row.poolName);
        if (key < 0 || key >= PoolNameCount) continue; // content only writes names of the enumeration
        Entry& entry = poolDictionary[static_cast<size_t>(key)];
        // The first row of a name wins; the templates of a later one are never used.
        if (entry.row >= 0) {
            engine::Log::Warning("Multiple pools with the same name: " +
                                 std::string(PoolNameText(row.poolName)));
            continue;
        }
        // Spawn reads the row number and indexes live and fullReported, so all of these are set
        // before the queues are filled.
        entry.row = static_cast<int>(r);
        entry.queues.resize(row.Prefab.size());
        entry.live.assign(row.Prefab.size(), 0);
        entry.fullReported.assign(row.Prefab.size(), false);
        // Content cannot ask for more than the limit; code that set the size itself gets the limit.
        const int size = std::clamp(static_cast<int>(row.Size), 0, Pool::MaxSize);
        if (row.Size > Pool::MaxSize)
            engine::Log::Error("Pool " + std::string(PoolNameText(row.poolName)) + ": Size " +
                               std::to_string(static_cast<int>(row.Size)) + " is more than " +
                               std::to_string(Pool::MaxSize) + "; " + std::to_string(Pool::MaxSize) +
                               " instances are made");
        for (size_t j = 0; j < row.Prefab.size(); ++j) {
            PoolQueue& queue = entry.queues[j];
            // The ring doubles from 4 slots, so a size of 5 reserves 8 and the filling below never
            // has to grow it.
            queue.Reserve(static_cast<size_t>(size));
            // A size of 5 with 2 templates makes 10 instances, 5 per queue. A null template adds
            // nothing to its queue and logs an error on each attempt.
            for (int n = 0; n < size; ++n)
                if (PoolObject* item = Spawn(row.poolName, entry, static_cast<int>(j))) queue.Push(*item);
        }
    }
}

void PoolManager::OnEnable() {
    // The callback captures this, so the publication is tied to the enabled state and given up in
    // OnDisable. Names without a table row are left out.
    published = engine::StateRegistry::Publish("PoolManager", [this](engine::StateWriter& w) {
        for (int i = 0; i < PoolNameCount; ++i) {
            const PoolName name = static_cast<PoolName>(i);
            if (!Find(name)) continue;
            w.BeginObject(PoolNameText(name));
            w.Int("queued", static_cast<int64_t>(QueuedCount(name)));
            w.Int("out", static_cast<int64_t>(OutCount(name)));
            w.EndObject();
        }
    });
}

void PoolManager::OnDisable() {
    published.Reset();
}

// The entry must have a row and prefabIndex must lie within its templates; both are used
// unchecked. The new instance is returned inactive and in no queue, so the caller either queues it
// or hands it out.
PoolObject* PoolManager::Spawn(PoolName poolName, Entry& entry, int prefabIndex) {
    const Pool& row = pools[static_cast<size_t>(entry.row)];
    const engine::content::TemplateRef& prefab = row.Prefab[static_cast<size_t>(prefabIndex)];
    if (!prefab) {
        ErrorNullPrefab(poolName, prefabIndex);
        return nullptr;
    }
    const size_t variant = static_cast<size_t>(prefabIndex);
    // live is not lowered when an instance is destroyed, so it may be too high. At the limit it is
    // counted afresh: if 40 of 1000 are gone it drops to 960 and the request goes on.
    if (entry.live[variant] >= Pool::MaxSize) Recount(entry);
    if (entry.live[variant] >= Pool::MaxSize) {
        // Content or code that never gives instances back would otherwise grow the pool until the
        // machine runs out of memory.
        if (!entry.fullReported[variant])
            engine::Log::Error("Pool " + std::string(PoolNameText(poolName)) + " (template " +
                               std::to_string(prefabIndex) + ") reached " + std::to_string(Pool::MaxSize) +
                               " instances; no more are made until some are given back (deactivated)");
        // The flag is not cleared when room is made, so each variant reports its limit once
        // however often it is reached.
        entry.fullReported[variant] = true;
        return nullptr;
    }
    // Built under the inactive staging object, so the instance wakes only when it is first handed
    // out: an effect must not play, nor a bullet fly, while the pool fills.
    engine::GameObject* item =
        engine::content::Instantiate(prefab, staging ? &staging->GetTransform() : nullptr);
    if (!item) {
        ErrorNullPrefab(poolName, prefabIndex);
        return nullptr;
    }
    // The instance is switched off itself before it leaves staging; otherwise moving it under an
    // active manager could wake it.
    item->SetActive(false);
    item->GetTransform().SetParent(&GetTransform(), true);
    // These fields are filled while the object is inactive. OnDisable needs owner and the two keys
    // to find the way back to the right queue.
    PoolObject& po = item->AddComponent<PoolObject>();
    po.poolName = poolName;
    po.prefabIndex = prefabIndex;
    po.owner = *this;
    ++entry.live[variant];
    // Handles of destroyed instances stay in this list until Recount drops them, so code that
    // reads it must check each one.
    entry.made.push_back(*item);
    return &po;
}

engine::GameObject* PoolManager::GetPooledItem(PoolName poolName, int prefabIndex) {
    PoolObject* item = TakeItem(poolName, prefabIndex);
    return item ? &item->GetGameObject() : nullptr;
}

PoolObject* PoolManager::TakeItem(PoolName poolName, int prefabIndex) {
    Entry* entry = Find(poolName);
    if (!entry) {
        WarnNoPool(poolName);
        return nullptr;
    }
    const Pool& row = pools[static_cast<size_t>(entry->row)];
    const int index = ClampVariant(prefabIndex, row.Prefab.size());
    if (index < 0 || static_cast<size_t>(index) >= entry->queues.size()) {
        WarnNoVariant(poolName, index);
        return nullptr;
    }
    PoolQueue& queue = entry->queues[static_cast<size_t>(index)];
    if (!queue.Empty()) {
        // One entry per call: a destroyed instance is dropped and replaced by a new one.
        PoolObject* item = queue.Pop().Get();
        // An object marked for destruction may still be reachable through its handle, hence the
        // second test.
        if (item && !item->GetGameObject().IsDestroying()) return item;
    }
    return Spawn(poolName, *entry, index);
}

void PoolManager::ComeHomeFromHiddenParent(engine::Transform& t) {
    // An instance given back by deactivating a parent still sits under that inactive parent, where
    // it would never show: it comes home first.
    if (engine::Transform* parent = t.Parent(); parent && !parent->GetGameObject().ActiveInHierarchy())
        t.SetParent(&GetTransform(), true);
}

// PoolObject::OnDisable returns early while isPooled is set. If the flag were still true on
// waking, an instance that switches itself off would never be queued again.
engine::GameObject* PoolManager::Activate(PoolObject& item) {
    // Out before it wakes: an instance that deactivates itself while waking goes back properly.
    item.OnActivate();
    engine::GameObject& go = item.GetGameObject();
    go.SetActive(true);
    return &go;
}

engine::GameObject* PoolManager::GetFromPool(PoolName poolName, const glm::vec3& itemPosition,
                                             const glm::quat& itemRotation, int prefabIndex) {
    PoolObject* item = TakeItem(poolName, prefabIndex);
    if (!item) return nullptr;
    engine::Transform& t = item->GetTransform();
    ComeHomeFromHiddenParent(t);
    // The pose is set before activation, so code that runs on waking already finds the instance in
    // its new place.
    t.SetPositionAndRotation(itemPosition, itemRotation);
    return Activate(*item);
}

engine::GameObject* PoolManager::GetFromPool(PoolName poolName, const glm::vec3& itemPosition,
                                             const glm::quat& itemRotation, engine::GameObject* myParent,
                                             int prefabIndex) {
    PoolObject* item = TakeItem(poolName, prefabIndex);
    if (!item) return nullptr;
    engine::Transform& t = item->GetTransform();
    t.SetPositionAndRotation(itemPosition, itemRotation);
    // The world pose just set is kept, so only the local values change with the parent. No trip
    // home is needed first, because the old parent is replaced in any case.
    t.SetParent(myParent ? &myParent->GetTransform() : nullptr, true);
    return Activate(*item);
}

engine::GameObject* PoolManager::GetFromPool(PoolName poolName, const glm::vec3& itemPosition,
                                             int prefabIndex) {
    PoolObject* item = TakeItem(poolName, prefabIndex);
    if (!item) return nullptr;
    engine::Transform& t = item->GetTransform();
    ComeHomeFromHiddenParent(t);
    // The rotation is whatever the instance had before, including one left from its previous use.
    t.SetPosition(itemPosition);
    return Activate(*item);
}

void PoolManager::ReturnToPool(PoolObject& poolObject) {
    Entry* entry = Find(poolObject.poolName);
    int index = poolObject.prefabIndex;
    if (entry) index = ClampVariant(index, pools[static_cast<size_t>(entry->row)].Prefab.size());
    if (entry && index >= 0 && static_cast<size_t>(index) < entry->queues.size()) {
        // Push does not look for duplicates; the isPooled guard in PoolObject::OnDisable is what
        // keeps an instance from being queued twice. The parent is left alone here and dealt with
        // at the next hand-out.
        entry->queues[static_cast<size_t>(index)].Push(poolObject);
        return;
    }
    WarnNoVariant(poolObject.poolName, index);
    // No queue can hold the instance, so it is destroyed instead of being left inactive and out of
    // reach.
    GetWorld().Destroy(poolObject.GetGameObject());
}

void PoolManager::Recount(Entry& entry) {
    // Instances may have been destroyed with a parent since they were counted; the dead are dropped.
    std::fill(entry.live.begin(), entry.live.end(), 0);
    std::erase_if(entry.made, [](const engine::Handle<engine::GameObject>& h) {
        const engine::GameObject* go = h.Get();
        return !go || go->IsDestroying();
    });
    // The handles are followed without a null check, which relies on the erase above having
    // removed the dead ones.
    for (const auto& h : entry.made)
        if (const PoolObject* po = h->GetComponent<PoolObject>())
            if (static_cast<size_t>(po->prefabIndex) < entry.live.size())
                ++entry.live[static_cast<size_t>(po->prefabIndex)];
}

size_t PoolManager::QueuedCount(PoolName poolName) const {
    const Entry* entry = Find(poolName);
    if (!entry) return 0;
    size_t n = 0;
    for (const PoolQueue& q : entry->queues)
        n += q.LiveCount();
    return n;
}

size_t PoolManager::OutCount(PoolName poolName) const {
    const Entry* entry = Find(poolName);
    if (!entry) return 0;
    size_t alive = 0;
    for (const auto& h : entry->made)
        if (const engine::GameObject* go = h.Get(); go && !go->IsDestroying()) ++alive;
    const size_t queued = QueuedCount(poolName);
    // Ten alive with seven queued gives 3 out. LiveCount does not test IsDestroying, so queued can
    // exceed alive, and the unsigned subtraction would then wrap to a huge number.
    return alive > queued ? alive - queued : 0;
}

void PoolManager::SyncWithPoolNames(std::vector<Pool>& table) {
    // Only the length is compared: a table of the right length keeps its order and any duplicate
    // names, and just has its labels rewritten.
    if (table.size() != static_cast<size_t>(PoolNameCount)) {
        std::vector<Pool> rebuilt;
        rebuilt.reserve(PoolNameCount);
        for (int i = 0; i < PoolNameCount; ++i) {
            const PoolName name = static_cast<PoolName>(i);
            const Pool* existing = nullptr;
            for (const Pool& row : table)
                if (row.poolName == name) {
                    existing = &row;
                    break;
                }
            if (existing) {
                // The row is copied, since existing points into table, which must stay intact
                // until every name has been looked up.
                rebuilt.push_back(*existing);
            } else {
                Pool fresh;
                fresh.poolName = name;
                fresh.Size = 1;
                rebuilt.push_back(std::move(fresh));
            }
        }
        table = std::move(rebuilt);
    }
    for (Pool& row : table)
        row.name = std::string(PoolNameText(row.poolName));
}

} // namespace game
