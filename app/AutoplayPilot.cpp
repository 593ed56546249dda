#include "app/AutoplayPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/finish/FinishObject.h"
#include "game/track/BarObject.h"
#include "game/track/Gate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Reserved up front so the first level's gathering does not grow them piece by piece.
constexpr size_t ExpectedGates = 32;
constexpr size_t ExpectedBars = 16;
constexpr size_t ExpectedBlocks = 40;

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

} // namespace

AutoplayPilot::AutoplayPilot() {
    foundGates.reserve(ExpectedGates);
    gates.reserve(ExpectedGates);
    foundBars.reserve(ExpectedBars);
    bars.reserve(ExpectedBars);
    foundBlocks.reserve(ExpectedBlocks);
    blocks.reserve(ExpectedBlocks);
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
    if (gateAhead && gateZ - squadZ <= GateLead) return gateX;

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
    if (bestZ != std::numeric_limits<float>::max() && (!gateAhead || bestZ < gateZ)) return bestX;
    return gateAhead ? gateX : 0.0f;
}

} // namespace app
