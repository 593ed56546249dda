#pragma once
// PoolObject: added by the PoolManager to every instance it makes. Deactivating the instance (or
// any parent of it) gives it back to its pool; nothing else is needed.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/PoolName.h"

namespace game {

class PoolManager;

class PoolObject : public engine::Component {
public:
    PoolName poolName = PoolName::Bullet;
    /// The template variant this instance was made from.
    int prefabIndex = 0;
    /// True while the instance waits in its queue, false while it is out (and when first made).
    bool isPooled = false;

    BOOST_DESCRIBE_CLASS(PoolObject, (engine::Component), (poolName, prefabIndex, isPooled), (), ())

    /// The pool hands the instance out.
    void OnActivate() { isPooled = false; }

    /// The manager that made this instance; gives back go there only while it lives.
    engine::Handle<PoolManager> owner;

protected:
    void OnDisable() override;
};

} // namespace game
