#pragma once
// EnemiesState: the enemies' part of the state dump, under "Enemies": how many stand in the loaded
// scenes ("alive": enabled and active, not dead) and how many have been killed ("killed": dead, the
// bodies already gone included). It counts when a dump is taken, never per frame.
#include "engine/core/Component.h"
#include "engine/core/StateRegistry.h"

#include <boost/describe/class.hpp>

namespace game {

class EnemiesState : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(EnemiesState, (engine::Component), (), (), ())

    struct Counts {
        int alive = 0;
        int killed = 0;
    };
    [[nodiscard]] Counts Count() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::StatePublication published;
};

} // namespace game
