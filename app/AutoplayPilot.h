#pragma once
// AutoplayPilot: where the bot wants the squad to be across the track. It reads the level as a player
// reads the screen (gate kinds, values and blocks, bars, finish blocks) and names a lateral position;
// the bot then drags its finger toward it. It never moves anything itself.
//
// Priorities, nearest first along the track: a gate group coming up within GateLead takes the squad to
// its most worthwhile gate (so the squad shoots that gate up on the way in); otherwise the nearest bar
// or standing finish block ahead is lined up so the squad shoots it; with nothing ahead the squad goes
// back to the middle of the track.
#include "engine/core/Handle.h"
#include "game/runner/ShootType.h"
#include "game/track/GateType.h"

#include <vector>

namespace engine {
class World;
}

namespace game {
class BarObject;
class FinishObject;
class Gate;
} // namespace game

namespace app {

/// What a gate offers, as its face shows it.
struct GateFace {
    game::GateType type = game::GateType::FireRange;
    float value = 0.0f;
    /// Bullets its block still absorbs; above 0 the gate does nothing when run through.
    int blockHealth = 0;
};

class AutoplayPilot {
public:
    /// A gate group this far ahead (units along the track) takes over from bars and blocks.
    static constexpr float GateLead = 14.0f;
    /// Nothing farther ahead than this is looked at, units.
    static constexpr float LookAhead = 45.0f;
    /// Gates whose z differ by less than this stand in one group, units.
    static constexpr float GroupDepth = 3.0f;

    AutoplayPilot();

    /// Notes the gates, bars and finish blocks of the loaded level. Call once per level, after it
    /// has spawned; the lists keep their capacity from level to level.
    void Gather(engine::World& world);
    /// The lateral world x to steer to, for a squad at world z `squadZ` and x `squadX` shooting in the
    /// `shoot` pattern.
    [[nodiscard]] float TargetX(float squadZ, float squadX, game::ShootType shoot) const;

    /// How much a player would want the gate: 0 for one that does nothing, below 0 for one that
    /// harms. `progress` in [0, 1]: how far along the level the squad is (damage counts most early).
    [[nodiscard]] static float GateWorth(const GateFace& face, game::ShootType shoot, float progress);

private:
    /// The best gate of the group standing nearest ahead within `range`; false when there is none.
    bool BestGateAhead(float squadZ, float squadX, game::ShootType shoot, float range, float& x,
                       float& z) const;

    std::vector<game::Gate*> foundGates;
    std::vector<game::BarObject*> foundBars;
    std::vector<game::FinishObject*> foundBlocks;
    std::vector<engine::Handle<game::Gate>> gates;
    std::vector<engine::Handle<game::BarObject>> bars;
    std::vector<engine::Handle<game::FinishObject>> blocks;
    // The z of the farthest thing noted, where the level's progress reads 1.
    float endZ = 1.0f;
};

} // namespace app
