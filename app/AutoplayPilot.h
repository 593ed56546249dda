#pragma once
// AutoplayPilot: where the bot wants the squad to be across the track. It reads the level as a player
// reads the screen (gate kinds, values and blocks, bars, finish blocks) and names a lateral position;
// the bot then drags its finger toward it. It never moves anything itself.
//
// Priorities, nearest first along the track: a gate group coming up within GateLead takes the squad to
// its most worthwhile gate (so the squad shoots that gate up on the way in); otherwise the nearest thing
// ahead that pays to shoot (a bar, a standing finish block, a live enemy, a barrel, a closed gift box,
// an upgrade pillar, a collect item, a counter station) is lined up; with nothing ahead the squad goes
// back to the middle of the track. Whatever the choice, a trap or a slowing band coming up within
// TrapLead moves it to the nearest place beside the trap, when the track leaves one.
//
// In a plinko the cup is taken over the board's best multipliers, and kept moving over them.
#include "engine/core/Handle.h"
#include "game/runner/ShootType.h"
#include "game/track/GateType.h"

#include <vector>

#include <span>

namespace engine {
class Component;
class World;
} // namespace engine

namespace game {
class BarObject;
class Enemy;
class FinishObject;
class Gate;
class GiftBox;
class Obstacle;
class Plinko;
class PlinkoCup;
class PlinkoMultiplierPoint;
class SpeedObstacle;
} // namespace game

namespace app {

/// What a gate offers, as its face shows it.
struct GateFace {
    game::GateType type = game::GateType::FireRange;
    float value = 0.0f;
    /// Bullets its block still absorbs; above 0 the gate does nothing when run through.
    int blockHealth = 0;
};

/// A multiplier of a plinko board, at its x in the cup's own frame.
struct CupMark {
    float x = 0.0f;
    int multiplier = 0;
};

class AutoplayPilot {
public:
    /// A trap or slowing band this far ahead (units along the track, from its near edge) is avoided.
    static constexpr float TrapLead = 12.0f;
    /// Half the width of the squad's body, which is what runs into a trap, units.
    static constexpr float SquadHalfWidth = 2.5f;
    /// How far the squad's body reaches behind and ahead of its centre along the track, units.
    static constexpr float SquadBack = 4.5f;
    static constexpr float SquadFront = 0.5f;
    /// Kept between the squad's body and a trap's edge, units.
    static constexpr float TrapClearance = 0.3f;
    /// How far either side of a lone best multiplier the cup keeps moving, units of its own frame.
    static constexpr float CupWobble = 0.35f;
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
    /// The squad's centre keeps within this of the middle of the track (the movement's clamp).
    void SetTrackHalfWidth(float halfWidth) { trackHalfWidth = halfWidth; }

    /// Where the cup should be (its local x) at `phase` radians of its sweep: over the best multipliers
    /// within its reach, going from one to the other of them, or around a lone one. With no
    /// multiplier in reach, the plain sweep over the cup's whole reach.
    [[nodiscard]] static float CupTargetX(std::span<const CupMark> points, double phase);
    /// The same for the cup of `board`, reading the board's multiplier points.
    [[nodiscard]] float CupTargetX(const game::Plinko& board, const game::PlinkoCup& cup, double phase);

    /// How much a player would want the gate: 0 for one that does nothing, below 0 for one that
    /// harms. `progress` in [0, 1]: how far along the level the squad is (damage counts most early).
    [[nodiscard]] static float GateWorth(const GateFace& face, game::ShootType shoot, float progress);

private:
    /// The best gate of the group standing nearest ahead within `range`; false when there is none.
    bool BestGateAhead(float squadZ, float squadX, game::ShootType shoot, float range, float& x,
                       float& z) const;

    /// `x` moved, if need be, to the nearest place beside the traps ahead of `squadZ`.
    [[nodiscard]] float AvoidTraps(float squadZ, float x) const;
    /// The place nearest `x` clear of the traps whose near edge is at most `lead` ahead of the squad;
    /// false when the track leaves none.
    bool PlaceBeside(float squadZ, float x, float lead, float& placed) const;

    std::vector<game::Gate*> foundGates;
    std::vector<game::BarObject*> foundBars;
    std::vector<game::FinishObject*> foundBlocks;
    std::vector<engine::Handle<game::Gate>> gates;
    std::vector<engine::Handle<game::BarObject>> bars;
    std::vector<engine::Handle<game::FinishObject>> blocks;
    std::vector<engine::Handle<game::Enemy>> enemies;
    std::vector<engine::Handle<game::GiftBox>> giftBoxes;
    // Barrels, upgrade pillars, collect items and counter stations: worth shooting while they stand.
    std::vector<engine::Handle<engine::Component>> targets;
    std::vector<engine::Handle<game::Obstacle>> traps;
    std::vector<engine::Handle<game::SpeedObstacle>> bands;
    // The plinko's points, read each frame of a minigame; kept between uses.
    std::vector<game::PlinkoMultiplierPoint*> foundPoints;
    std::vector<CupMark> marks;
    float trackHalfWidth = 4.2f;
    // The z of the farthest thing noted, where the level's progress reads 1.
    float endZ = 1.0f;
};

} // namespace app
