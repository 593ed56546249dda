#pragma once
// SoldierManager: the squad (a SceneSingleton). It spawns the starting soldiers bought with the
// persistent upgrades, places every soldier in the first free formation slot (a slot is free when it
// has no child), switches the whole squad's shooting on and off with the run, and wins the level when
// the last soldier leaves the squad. Slots are not re-packed when a soldier dies.
//
// The full-slots rule: once a soldier has found no free slot, every later soldier of the level is put
// back in its pool, even if a slot has been freed since; one that took a freed slot before being put
// back keeps that slot occupied.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Soldier;
class UpgradePart;

class SoldierManager : public engine::SceneSingleton<SoldierManager> {
public:
    /// The formation slots, in the order they fill; their number is the squad's capacity.
    std::vector<engine::Handle<engine::Transform>> soldierPositions;
    /// Its level is the number of starting soldiers.
    UpgradePart* soldierCount = nullptr;
    /// Every three of its levels raise the starting soldiers' evolve level by one.
    UpgradePart* soldierEvolve = nullptr;
    BOOST_DESCRIBE_CLASS(SoldierManager, (engine::SceneSingleton<SoldierManager>),
                         (soldierPositions, soldierCount, soldierEvolve), (), ())

public:
    /// Places the soldier in the next free slot and makes it a member; puts it back in its pool
    /// instead when the slots are (or have been) full, parented to the freed slot it took, if any. A
    /// member added again is left as it is.
    void AddSoldier(Soldier& soldier);
    /// Takes a member out of the squad (unparented where it stands); the last one out wins the level.
    /// Does nothing for a soldier that is not a member.
    void RemoveSoldier(Soldier& soldier);
    [[nodiscard]] int GetActiveSoldierCount() const { return static_cast<int>(soldiers.size()); }
    /// The members in order of joining. Valid until the squad changes.
    [[nodiscard]] const std::vector<engine::Handle<Soldier>>& GetActiveSoldiers() const { return soldiers; }
    /// Switches every member's shooting on or off.
    void SoldiersShootActivate(bool state);
    /// Sets every member's evolve level.
    void EvolveInitialSoldiers(int evolveIndex);
    /// A common soldier from the pool at this evolve level, added to the squad.
    void SpawnInitialSoldier(int evolveIndex);
    /// Set when a soldier found no free slot; stays set for the level.
    [[nodiscard]] bool SoldierPositionsIsFull() const { return soldierPositionsIsFull; }
    /// (soldierEvolve level - 1) / 3, after reloading the upgrade; 0 without one.
    [[nodiscard]] int StartingEvolveLevel() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] engine::Transform* FreeSlot() const;
    void Place(Soldier& soldier, engine::Transform& slot);

    std::vector<engine::Handle<Soldier>> soldiers;
    std::vector<engine::Handle<Soldier>> scratch; // the copy SoldiersShootActivate walks
    bool soldierPositionsIsFull = false;
    engine::StatePublication published;
};

} // namespace game
