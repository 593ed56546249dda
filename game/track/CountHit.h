#pragma once
// CountHit: the count slider of a counter station. It holds the station's stack of collect objects
// on spawnPoint, bottom first: it starts with one object per level, and each level-up brings one more
// in at the bottom while the stack rises by GameConfig::CollectItemSpacing.
#include "engine/core/Handle.h"
#include "game/track/CollectHit.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CollectObject;

class CountHit final : public CollectHit {
public:
    /// Seconds the stack takes to rise when an object comes in at the bottom.
    static constexpr float StackRiseSeconds = 0.15f;

    /// The stack's base; the objects are its children.
    engine::Handle<engine::Transform> spawnPoint;

    BOOST_DESCRIBE_CLASS(CountHit, (CollectHit), (spawnPoint), (), ())

    /// The stack, index 0 at the bottom. Emptied when the objects leave for the band.
    std::vector<engine::Handle<CollectObject>> spawnedBullets;

    /// One more object at the bottom, in the station's current look; the others rise.
    void OnLevelUp() override;

protected:
    void Start() override;

private:
    /// A pooled object under spawnPoint at this local height, in the current look; null (reported by
    /// the pool) when none can be had.
    CollectObject* Take(float localHeight);
    [[nodiscard]] int CurrentLook() const;
    [[nodiscard]] static float Spacing();
};

} // namespace game
