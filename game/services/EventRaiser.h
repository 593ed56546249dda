#pragma once
// The event-raiser family: small components that turn one engine moment into a call of a callback
// list the content fills. None of them talks to the game-event bus.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/services/CallbackList.h"

#include <string>

namespace engine {
class Collider;
struct Collision;
} // namespace engine

namespace game {

/// The family's common base; it holds nothing.
class EventRaiser : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(EventRaiser, (engine::Component), (), (), ())
};

/// Calls its list when other content calls Raise().
class GameEventRaiser : public EventRaiser {
public:
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(GameEventRaiser, (EventRaiser), (onHappened), (), ())
    void Raise() { onHappened.Invoke(); }

protected:
    void Awake() override { onHappened.Bind(); }
};

/// Calls its list when created.
class AwakeRaiser : public EventRaiser {
public:
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(AwakeRaiser, (EventRaiser), (onHappened), (), ())

protected:
    void Awake() override { onHappened.Invoke(); }
};

/// Calls its list on its first frame.
class StartRaiser : public EventRaiser {
public:
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(StartRaiser, (EventRaiser), (onHappened), (), ())

protected:
    void Awake() override { onHappened.Bind(); }
    void Start() override { onHappened.Invoke(); }
};

/// Calls its list each time it is enabled.
class OnEnableRaiser : public EventRaiser {
public:
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(OnEnableRaiser, (EventRaiser), (onHappened), (), ())

protected:
    void OnEnable() override { onHappened.Invoke(); }
};

/// Calls its list each time it is disabled.
class OnDisableRaiser : public EventRaiser {
public:
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(OnDisableRaiser, (EventRaiser), (onHappened), (), ())

protected:
    void Awake() override { onHappened.Bind(); }
    void OnDisable() override { onHappened.Invoke(); }
};

/// Calls its list `delay` seconds (game time) after its first frame. The timer outlives a disable.
class StartAfter : public EventRaiser {
public:
    float delay = 0.0f;
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(StartAfter, (EventRaiser), (delay, onHappened), (), ())

protected:
    void Awake() override { onHappened.Bind(); }
    void Start() override;
};

/// Calls its list when the player taps or clicks its object's collider.
class OnClick : public EventRaiser {
public:
    CallbackList onClicked;
    BOOST_DESCRIBE_CLASS(OnClick, (EventRaiser), (onClicked), (), ())

protected:
    void Awake() override { onClicked.Bind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SignalConnection fingerLink;
};

/// Calls its list when a scene finishes loading additively; listens from enable to disable.
class SceneLoaded : public EventRaiser {
public:
    CallbackList onHappened;
    BOOST_DESCRIBE_CLASS(SceneLoaded, (EventRaiser), (onHappened), (), ())

protected:
    void Awake() override { onHappened.Bind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SignalConnection loadLink;
};

} // namespace game
