/*
 * Walks an enemy from side to side with two tweens that start each other: WalkOut heads for
 * moveAmount, WalkBack for -moveAmount, and each completion swaps the walk flags first. moveTween
 * holds the leg under way, so killing it breaks the chain and ends the loop. LeftRightMove enters
 * the loop according to the side the enemy stands on.
 */
#include "game/enemies/EnemyLeftRightMovement.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/services/FloatText.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(EnemyLeftRightMovement)

namespace {

constexpr engine::AnimId WalkLeftId("WalkLeft");
constexpr engine::AnimId WalkRightId("WalkRight");

} // namespace

void EnemyLeftRightMovement::OnEnable() {
    if (movement) LeftRightMove();
}

void EnemyLeftRightMovement::OnDisable() {
    KillMovement();
    // Whatever `movement` says by now, no walk may outlive the component.
    moveTween.Kill();
}

void EnemyLeftRightMovement::LeftRightMove() {
    if (!movement) return;
    // Written as a negation so that NaN is refused too, along with zero and negative speeds.
    if (!(moveSpeed > 0.0f)) {
        engine::Log::Error("EnemyLeftRightMovement \"" + GetTransform().Path() + "\": moveSpeed is " +
                               FloatText(moveSpeed) +
                               "; give it the walk's speed in units per second (above 0), or set movement "
                               "to false for an enemy that stands.",
                           this);
        return;
    }
    // With moveAmount 5, a start at x = 2 sets WalkLeft and heads for 5; a first start at x = -2
    // makes moveAmount -5, sets WalkRight and heads for -5. Exactly 0 counts as the right half.
    if (GetTransform().Position().x >= 0.0f) {
        moveIndex = 0;
    } else {
        moveAmount = -moveAmount;
        moveIndex = 1;
    }
    SwitchDirection();
    WalkOut();
}

void EnemyLeftRightMovement::SwitchDirection() {
    if (engine::Animator* a = animator.Get()) {
        // Read before the increment below: index 0 gives WalkLeft, 1 WalkRight, 2 WalkLeft again.
        const bool left = moveIndex % 2 != 1;
        a->SetBool(left ? WalkRightId : WalkLeftId, false, left ? "WalkRight" : "WalkLeft");
        a->SetBool(left ? WalkLeftId : WalkRightId, true, left ? "WalkLeft" : "WalkRight");
    }
    ++moveIndex;
}

void EnemyLeftRightMovement::WalkOut() {
    // A restart may find a leg still running; left alive, it would move x against the new one.
    moveTween.Kill();
    moveTween = engine::Tween::MoveX(GetTransform(), moveAmount, moveSpeed)
                    .SetSpeedBased()
                    .SetEase(moveEase)
                    .OnComplete([this] {
                        SwitchDirection();
                        WalkBack();
                    });
}

void EnemyLeftRightMovement::WalkBack() {
    moveTween = engine::Tween::MoveX(GetTransform(), -moveAmount, moveSpeed)
                    .SetSpeedBased()
                    .SetEase(moveEase)
                    .OnComplete([this] {
                        SwitchDirection();
                        WalkOut();
                    });
}

void EnemyLeftRightMovement::KillMovement() {
    if (!movement) return;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(WalkLeftId, false, "WalkLeft");
        a->SetBool(WalkRightId, false, "WalkRight");
    }
    moveTween.Kill();
}

} // namespace game
