#pragma once
// CheckEnemyMovement: starts an enemy's walk on request, for a trigger volume's callback list, so an
// enemy that stands until then starts walking when the squad comes near.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace game {

class EnemyLeftRightMovement;

class CheckEnemyMovement : public engine::Component {
public:
    engine::Handle<EnemyLeftRightMovement> enemyMovement;
    BOOST_DESCRIBE_CLASS(CheckEnemyMovement, (engine::Component), (enemyMovement), (), ())

public:
    /// enemyMovement.LeftRightMove().
    void EnemyMovement();
};

} // namespace game
