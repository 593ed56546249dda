#include "app/AutoplayPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/Enemy.h"
#include "game/finish/FinishObject.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoCup.h"
#include "game/minigames/PlinkoMultiplierPoint.h"
#include "game/track/BarObject.h"
#include "game/track/Barrel.h"
#include "game/track/CollectItem.h"
#include "game/track/CountHit.h"
#include "game/track/Gate.h"
#include "game/track/GiftBox.h"
#include "game/track/Obstacle.h"
#include "game/track/SpeedObstacle.h"
#include "game/track/UpgradeObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Reserved up front so the first level's gathering does not grow them piece by piece.
constexpr size_t ExpectedGates = 32;
constexpr size_t ExpectedBars = 16;
constexpr size_t ExpectedBlocks = 40;
constexpr size_t ExpectedOthers = 32;
constexpr size_t ExpectedPoints = 48;

// A shooting pattern gate is worth about as much as a handful of good stat gates: every bullet of the
// rest of the level counts two or three times.
constexpr float PatternWorth = 100.0f;
// Per point of value. Damage counts most at the start, when the rest of the level gains from it.
constexpr float DamageWorthEarly = 3.0f;
constexpr float DamageWorthLate = 1.0f;
constexpr float RateWorth = 1.5f;
constexpr float RangeWorth = 1.0f;
// An evolve level is a big step; money only pays between levels.
constexpr float YearWorth = 20.0f;
constexpr float MoneyWorth = 0.2f;

bool Standing(const engine::Component& c) {
    return c.GetGameObject().ActiveInHierarchy();
}

template <class T>
void Keep(const std::vector<T*>& found, std::vector<engine::Handle<T>>& kept, float& endZ) {
    kept.clear();
    for (T* t : found) {
        kept.emplace_back(t);
        endZ = std::max(endZ, t->GetTransform().Position().z);
    }
}

// Of the level's T, those not gone yet, kept as handles. Once per level: the search's list is its own.
template <class T, class U>
void KeepAll(engine::World& world, std::vector<engine::Handle<U>>& kept, float& endZ) {
    std::vector<T*> found;
    world.FindObjectsOfType(found);
    for (T* t : found) {
        kept.emplace_back(static_cast<U*>(t));
        endZ = std::max(endZ, t->GetTransform().Position().z);
    }
}

// The stretch of the track a trap takes, widened by the squad's body: a squad centre inside it runs
// into the trap.
struct Span {
    float left = 0.0f;
    float right = 0.0f;
    float nearZ = 0.0f;
    float farZ = 0.0f;
};

// False for a trap gone, or with no collider left to run into.
bool TrapSpan(const engine::Component& trap, Span& span) {
    if (!Standing(trap)) return false;
    const auto* box = trap.GetGameObject().GetComponent<engine::BoxCollider>();
    if (!box || !box->IsEnabled()) return false;
    const engine::Transform& t = trap.GetTransform();
    const glm::vec3 centre = t.TransformPoint(box->center);
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const float halfX =
        box->size.x * scale.x * 0.5f + AutoplayPilot::SquadHalfWidth + AutoplayPilot::TrapClearance;
    const float halfZ = box->size.z * scale.z * 0.5f;
    span = {centre.x - halfX, centre.x + halfX, centre.z - halfZ, centre.z + halfZ};
    return true;
}

} // namespace

AutoplayPilot::AutoplayPilot() {
    foundGates.reserve(ExpectedGates);
    gates.reserve(ExpectedGates);
    foundBars.reserve(ExpectedBars);
    bars.reserve(ExpectedBars);
    foundBlocks.reserve(ExpectedBlocks);
    blocks.reserve(ExpectedBlocks);
    enemies.reserve(ExpectedOthers);
    giftBoxes.reserve(ExpectedOthers);
    targets.reserve(ExpectedOthers);
    traps.reserve(ExpectedOthers);
    bands.reserve(ExpectedOthers);
    foundPoints.reserve(ExpectedPoints);
    marks.reserve(ExpectedPoints);
}

void AutoplayPilot::Gather(engine::World& world) {
    foundGates.clear();
    foundBars.clear();
    foundBlocks.clear();
    world.FindObjectsOfType(foundGates);
    world.FindObjectsOfType(foundBars);
    world.FindObjectsOfType(foundBlocks);
    endZ = 1.0f;
    Keep(foundGates, gates, endZ);
    Keep(foundBars, bars, endZ);
    Keep(foundBlocks, blocks, endZ);
    enemies.clear();
    giftBoxes.clear();
    targets.clear();
    traps.clear();
    bands.clear();
    KeepAll<game::Enemy>(world, enemies, endZ);
    KeepAll<game::GiftBox>(world, giftBoxes, endZ);
    KeepAll<game::Barrel>(world, targets, endZ);
    KeepAll<game::UpgradeObject>(world, targets, endZ);
    KeepAll<game::CollectItem>(world, targets, endZ);
    KeepAll<game::CountHit>(world, targets, endZ);
    KeepAll<game::Obstacle>(world, traps, endZ);
    KeepAll<game::SpeedObstacle>(world, bands, endZ);
}

float AutoplayPilot::GateWorth(const GateFace& face, game::ShootType shoot, float progress) {
    if (face.blockHealth > 0) return 0.0f;
    const auto rank = [](game::ShootType s) { return static_cast<int>(s); };
    switch (face.type) {
    case game::GateType::DoubleShoot:
    case game::GateType::TripleShoot: {
        // The value does not count: the gate only sets the pattern, and a weaker one is a loss.
        const game::ShootType offered =
            face.type == game::GateType::TripleShoot ? game::ShootType::Triple : game::ShootType::Double;
        return PatternWorth * static_cast<float>(rank(offered) - rank(shoot));
    }
    case game::GateType::Damage: {
        const float p = std::clamp(progress, 0.0f, 1.0f);
        return face.value * (DamageWorthEarly + (DamageWorthLate - DamageWorthEarly) * p);
    }
    case game::GateType::FireRate:
        return face.value * RateWorth;
    case game::GateType::FireRange:
        return face.value * RangeWorth;
    case game::GateType::Year:
        return std::trunc(face.value) * YearWorth;
    case game::GateType::Money:
        return face.value * MoneyWorth;
    }
    return 0.0f;
}

bool AutoplayPilot::BestGateAhead(float squadZ, float squadX, game::ShootType shoot, float range, float& x,
                                  float& z) const {
    // The group is the gates standing within GroupDepth of the nearest one ahead.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& h : gates) {
        const game::Gate* gate = h.Get();
        if (!gate || !Standing(*gate) || gate->GateDeactivated()) continue;
        const float gz = gate->GetTransform().Position().z;
        if (gz > squadZ && gz - squadZ <= range) nearest = std::min(nearest, gz);
    }
    if (nearest == std::numeric_limits<float>::max()) return false;
    const float progress = std::clamp(squadZ / endZ, 0.0f, 1.0f);
    float best = -std::numeric_limits<float>::max();
    for (const auto& h : gates) {
        const game::Gate* gate = h.Get();
        if (!gate || !Standing(*gate) || gate->GateDeactivated()) continue;
        const glm::vec3 p = gate->GetTransform().Position();
        if (std::abs(p.z - nearest) >= GroupDepth) continue;
        const float worth =
            GateWorth({gate->gateType, gate->currentValue, gate->CurrentBlockHealth()}, shoot, progress);
        // Between gates worth the same, the nearer one saves a swerve.
        if (worth > best || (worth == best && std::abs(p.x - squadX) < std::abs(x - squadX))) {
            best = worth;
            x = p.x;
        }
    }
    z = nearest;
    return true;
}

float AutoplayPilot::TargetX(float squadZ, float squadX, game::ShootType shoot) const {
    float gateX = 0.0f;
    float gateZ = 0.0f;
    const bool gateAhead = BestGateAhead(squadZ, squadX, shoot, LookAhead, gateX, gateZ);
    if (gateAhead && gateZ - squadZ <= GateLead) return AvoidTraps(squadZ, gateX);

    // The nearest bar or standing block ahead; of several side by side, the one nearest where the
    // squad is heading next.
    const float heading = gateAhead ? gateX : squadX;
    float bestZ = std::numeric_limits<float>::max();
    float bestX = 0.0f;
    const auto consider = [&](const engine::Component& c) {
        const glm::vec3 p = c.GetTransform().Position();
        if (p.z <= squadZ || p.z - squadZ > LookAhead) return;
        const bool nearer = p.z < bestZ - GroupDepth;
        const bool sameRow = std::abs(p.z - bestZ) < GroupDepth;
        if (nearer || (sameRow && std::abs(p.x - heading) < std::abs(bestX - heading))) {
            bestZ = nearer ? p.z : std::min(bestZ, p.z);
            bestX = p.x;
        }
    };
    for (const auto& h : bars)
        if (const game::BarObject* bar = h.Get(); bar && Standing(*bar)) consider(*bar);
    for (const auto& h : blocks)
        if (const game::FinishObject* block = h.Get(); block && Standing(*block) && !block->IsBlownUp())
            consider(*block);
    for (const auto& h : enemies)
        if (const game::Enemy* enemy = h.Get(); enemy && Standing(*enemy) && !enemy->IsDead())
            consider(*enemy);
    for (const auto& h : giftBoxes)
        if (const game::GiftBox* box = h.Get(); box && Standing(*box) && !box->IsOpen()) consider(*box);
    for (const auto& h : targets)
        if (const engine::Component* target = h.Get(); target && Standing(*target)) consider(*target);
    if (bestZ != std::numeric_limits<float>::max() && (!gateAhead || bestZ < gateZ))
        return AvoidTraps(squadZ, bestX);
    return AvoidTraps(squadZ, gateAhead ? gateX : 0.0f);
}

float AutoplayPilot::AvoidTraps(float squadZ, float x) const {
    float placed = x;
    if (PlaceBeside(squadZ, x, TrapLead, placed)) return placed;
    // Traps close behind one another on either side may leave no way past them all: then at least the
    // nearest one is gone round, and the next one is met when it is the nearest.
    float nearest = std::numeric_limits<float>::max();
    Span s;
    for (const auto& h : traps)
        if (const game::Obstacle* trap = h.Get();
            trap && TrapSpan(*trap, s) && s.farZ + TrapClearance > squadZ - SquadBack)
            nearest = std::min(nearest, s.nearZ);
    for (const auto& h : bands)
        if (const game::SpeedObstacle* band = h.Get();
            band && band->speed < 0.0f && TrapSpan(*band, s) && s.farZ + TrapClearance > squadZ - SquadBack)
            nearest = std::min(nearest, s.nearZ);
    const float lead = std::min(TrapLead, nearest - (squadZ + SquadFront));
    if (lead < TrapLead && PlaceBeside(squadZ, x, lead, placed)) return placed;
    // No way past: the wanted place, which is as good as any.
    return x;
}

bool AutoplayPilot::PlaceBeside(float squadZ, float x, float lead, float& placed) const {
    // The squad's body trails its centre, so a trap counts until the body's back has passed it.
    const auto ahead = [squadZ, lead](const Span& s) {
        return s.farZ + TrapClearance > squadZ - SquadBack && s.nearZ - (squadZ + SquadFront) <= lead;
    };
    const auto blocked = [&](float at) {
        Span s;
        for (const auto& h : traps)
            if (const game::Obstacle* trap = h.Get();
                trap && TrapSpan(*trap, s) && ahead(s) && at > s.left && at < s.right)
                return true;
        for (const auto& h : bands)
            if (const game::SpeedObstacle* band = h.Get();
                band && band->speed < 0.0f && TrapSpan(*band, s) && ahead(s) && at > s.left && at < s.right)
                return true;
        return false;
    };
    const float lo = -trackHalfWidth;
    const float hi = trackHalfWidth;
    const float wanted = std::clamp(x, lo, hi);
    if (!blocked(wanted)) {
        placed = x;
        return true;
    }
    // The free places nearest the wanted one are just past the edges of the traps, or the track's sides.
    float bestDistance = std::numeric_limits<float>::max();
    const auto tryAt = [&](float at) {
        at = std::clamp(at, lo, hi);
        if (std::abs(at - wanted) < bestDistance && !blocked(at)) {
            placed = at;
            bestDistance = std::abs(at - wanted);
        }
    };
    constexpr float Past = 0.05f;
    Span s;
    for (const auto& h : traps)
        if (const game::Obstacle* trap = h.Get(); trap && TrapSpan(*trap, s) && ahead(s)) {
            tryAt(s.left - Past);
            tryAt(s.right + Past);
        }
    for (const auto& h : bands)
        if (const game::SpeedObstacle* band = h.Get();
            band && band->speed < 0.0f && TrapSpan(*band, s) && ahead(s)) {
            tryAt(s.left - Past);
            tryAt(s.right + Past);
        }
    tryAt(lo);
    tryAt(hi);
    return bestDistance != std::numeric_limits<float>::max();
}

float AutoplayPilot::CupTargetX(std::span<const CupMark> points, double phase) {
    const float minX = game::PlinkoCup::MinX;
    const float maxX = game::PlinkoCup::MaxX;
    int top = 0;
    for (const CupMark& m : points)
        if (m.x >= minX && m.x <= maxX) top = std::max(top, m.multiplier);
    float left = (minX + maxX) * 0.5f - (maxX - minX) * 0.45f;
    float right = (minX + maxX) * 0.5f + (maxX - minX) * 0.45f;
    if (top > 0) {
        left = std::numeric_limits<float>::max();
        right = -std::numeric_limits<float>::max();
        for (const CupMark& m : points)
            if (m.multiplier == top && m.x >= minX && m.x <= maxX) {
                left = std::min(left, m.x);
                right = std::max(right, m.x);
            }
        // A player keeps dragging even over a lone best point; at an end of the reach, on its inner side.
        if (right - left < 2.0f * CupWobble) {
            const float middle = std::clamp((left + right) * 0.5f, minX + CupWobble, maxX - CupWobble);
            left = middle - CupWobble;
            right = middle + CupWobble;
        }
    }
    const float middle = (left + right) * 0.5f;
    const float half = (right - left) * 0.5f;
    return middle + half * static_cast<float>(std::sin(phase));
}

float AutoplayPilot::CupTargetX(const game::Plinko& board, const game::PlinkoCup& cup, double phase) {
    foundPoints.clear();
    board.GetGameObject().GetComponentsInChildren(foundPoints);
    const engine::Transform* frame = cup.GetTransform().Parent();
    marks.clear();
    for (const game::PlinkoMultiplierPoint* point : foundPoints) {
        if (!Standing(*point)) continue;
        const glm::vec3 world = point->GetTransform().Position();
        const float x = frame ? frame->InverseTransformPoint(world).x : world.x;
        marks.push_back({x, point->Multiplier()});
    }
    return CupTargetX(marks, phase);
}

} // namespace app
