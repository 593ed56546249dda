#pragma once
// CountEvolveManager: a counter station on the track. Its count slider (CountHit) keeps a stack of
// collect objects that grows by one per level, its evolve slider (EvolveHit) gives the whole stack
// its next look per level. When the squad's collector enters the station's own trigger volume, the
// stack leaves for the band, bottom first and 0.1 s apart, bound for the current minigame area's
// slots, and the station sinks out of sight.
//
// State dump, under "CountEvolveManager": the totals over every active station of the loaded level:
// "stations", "stacked" (objects still in the stations' stacks) and "evolveLevel" (the sum of the
// evolve sliders' levels).
//
// Content: the station's object carries this component and a trigger volume across the track for
// the collector; the two sliders are children with trigger volumes of their own.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class CountHit;
class EvolveHit;

class CountEvolveManager : public engine::Component {
public:
    /// How far the station sinks once the collector has reached it, and how long that takes.
    static constexpr float SinkDepth = 10.0f;
    static constexpr float SinkSeconds = 0.2f;

    /// Start level of the count slider: the number of objects at start.
    int countValue = 1;
    /// Start level of the evolve slider: the objects start with look evolveValue - 1.
    int evolveValue = 1;
    /// Where the evolve effect shows.
    engine::Handle<engine::Transform> EvolveFXPoint;
    engine::Handle<CountHit> countHit;
    engine::Handle<EvolveHit> evolveHit;

    BOOST_DESCRIBE_CLASS(CountEvolveManager, (engine::Component),
                         (countValue, evolveValue, EvolveFXPoint, countHit, evolveHit), (), ())

    /// Every object of the stack shows its next look; with `particle`, the evolve effect plays.
    void OnEvolveLevelUp(bool particle);
    /// The collector's arrival: the stack leaves for the band and the station sinks. Once only.
    void SendToBand();

    /// True once the collector has reached the station.
    [[nodiscard]] bool Reached() const { return reached; }

    struct Totals {
        int stations = 0;
        int stacked = 0;
        int evolveLevel = 0;
    };
    /// Summed over the active stations of the world that holds `anyStation`.
    [[nodiscard]] static Totals Count(const engine::Component& anyStation);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle sinkTween;
    bool reached = false;
    engine::StatePublication published;
};

} // namespace game
