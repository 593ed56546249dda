// Operations of game types that content wires through callback lists: the player's bindable contact
// handlers and the event channels.
#include "game/core/EventChannel.h"
#include "game/runner/Player.h"
#include "game/services/CallbackOperation.h"
#include "game/services/GameEventTest.h"

namespace game {

static const bool takeMoneyOp = RegisterOperation<&Player::OnTakeMoney>("Player", "OnTakeMoney");
static const bool finishHitOp = RegisterOperation<&Player::FinishHit>("Player", "FinishHit");
static const bool channelRaiseOp = RegisterOperation<&EventChannel::Raise>("EventChannel", "Raise");
static const bool testRaiseOp = RegisterOperation<&GameEventTest::Raise>("GameEventTest", "Raise");

} // namespace game
