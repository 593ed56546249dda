// Operations of game types that content wires through callback lists: the player's bindable contact
// handlers, the event channels and the bullet skills a hit object can carry.
#include "game/core/EventChannel.h"
#include "game/runner/Player.h"
#include "game/runner/SkillHandler.h"
#include "game/services/CallbackOperation.h"
#include "game/services/GameEventTest.h"

namespace game {

static const bool takeMoneyOp = RegisterOperation<&Player::OnTakeMoney>("Player", "OnTakeMoney");
static const bool finishHitOp = RegisterOperation<&Player::FinishHit>("Player", "FinishHit");
static const bool channelRaiseOp = RegisterOperation<&EventChannel::Raise>("EventChannel", "Raise");
static const bool pushOp = RegisterOperation<&SkillHandler::OnPush>("SkillHandler", "OnPush");
static const bool incomeOp = RegisterOperation<&SkillHandler::OnIncome>("SkillHandler", "OnIncome");
static const bool fireOp = RegisterOperation<&SkillHandler::OnFire>("SkillHandler", "OnFire");
static const bool testRaiseOp = RegisterOperation<&GameEventTest::Raise>("GameEventTest", "Raise");

} // namespace game
