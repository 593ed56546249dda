#pragma once
// RandomGameEventProxy: after its channel has been raised `eventRepeatCount` times, runs one random
// entry of its list `delay` seconds later.
#include "engine/core/Signal.h"
#include "game/services/EventRaiser.h"

namespace game {

class GameEventTest;

class RandomGameEventProxy : public EventRaiser {
public:
    float delay = 0.0f;
    bool raiseOnce = false;
    GameEventTest* gameEvent = nullptr;
    CallbackList onGameEventTriggered;
    int eventRepeatCount = 0;
    BOOST_DESCRIBE_CLASS(RandomGameEventProxy, (EventRaiser),
                         (delay, raiseOnce, gameEvent, onGameEventTriggered, eventRepeatCount), (), ())

protected:
    void Awake() override { onGameEventTriggered.Bind(); }
    void OnEnable() override;
    void OnDisable() override { link.Dispose(); }

private:
    void OnRaised();
    void RaiseStep();
    engine::SignalConnection link;
};

} // namespace game
