/*
 * Publishes counts of track objects under the name "Track" while the component is enabled. The
 * registered callback runs Count afresh each time, so the world is searched only when the state is
 * written and no count is stored between writes.
 */
#include "game/track/TrackState.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/track/Barrel.h"
#include "game/track/Gate.h"
#include "game/track/GiftBox.h"
#include "game/track/Money.h"
#include "game/track/Obstacle.h"

#include <algorithm>
#include <vector>

namespace game {

ENGINE_REGISTER_COMPONENT(TrackState)

namespace {

// T appears in no parameter, so callers must name it. The vector is local, and the pointers in it
// are dropped once counted.
template <class T> int CountActive(const engine::World& world) {
    std::vector<T*> found;
    world.FindObjectsOfType<T>(found);
    return static_cast<int>(found.size());
}

} // namespace

TrackState::Counts TrackState::Count() const {
    const engine::World& world = GetWorld();
    Counts counts;
    counts.gates = CountActive<Gate>(world);
    counts.obstacles = CountActive<Obstacle>(world);
    counts.barrels = CountActive<Barrel>(world);
    counts.giftBoxes = CountActive<GiftBox>(world);
    // A finish block carries a Money of its own; only the tagged pickups are coins on the track.
    std::vector<Money*> coins;
    world.FindObjectsOfType<Money>(coins);
    // With five Money components of which two sit on objects tagged "Money", coins is 2.
    counts.coins = static_cast<int>(std::count_if(coins.begin(), coins.end(), [](const Money* coin) {
        return coin->GetGameObject().CompareTag("Money");
    }));
    return counts;
}

void TrackState::OnEnable() {
    // The callback captures this, so the registration must not outlive the component; published
    // holds it until OnDisable resets it.
    published = engine::StateRegistry::Publish("Track", [this](engine::StateWriter& w) {
        const Counts counts = Count();
        w.Int("gates", counts.gates);
        w.Int("obstacles", counts.obstacles);
        w.Int("barrels", counts.barrels);
        w.Int("giftBoxes", counts.giftBoxes);
        w.Int("coins", counts.coins);
    });
}

void TrackState::OnDisable() {
    published.Reset();
}

} // namespace game
