#pragma once
// EventManager: the game's event bus, one broadcast stream per GameEvent. Components announce what
// happened by raising an event; whoever cares subscribes. Delivery is synchronous, in subscription
// order, and nested raises work (the outer raise goes on with its remaining handlers afterwards).
#include "engine/core/SceneSingleton.h"
#include "engine/flow/Subject.h"
#include "engine/flow/Subscription.h"
#include "game/core/GameEvent.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

/// Names one subscription made through EventManager::SubscribeEvent. The bus owns the subscription
/// itself; this is only a key for UnsubscribeEvent. Zero names none.
struct EventSubscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// The bus of the main game scene (a SceneSingleton). It is open from the moment it exists, so a
/// component may subscribe in its own OnEnable whatever the order in which the scene wakes, until its
/// first OnDisable: disabling it (the scene unloading included) disposes every stream and every
/// subscription, so subscribers never need to unsubscribe. Subscribing or raising on a closed bus is
/// logged as an error and does nothing.
class EventManager final : public engine::SceneSingleton<EventManager> {
public:
    using Action = std::function<void()>;

    /// How long a subscription made for a component lasts.
    enum class Lifetime {
        UntilDestroy, ///< until the owner is destroyed (or the bus closes)
        UntilDisable, ///< until the owner is disabled or its object deactivated: for OnEnable subscribers
    };

    /// Subscribes `action` to the event; it runs on every later raise until the bus closes or the
    /// subscription is removed. Prefer the owner form from components: a component destroyed before
    /// the bus would otherwise still be called.
    EventSubscription SubscribeEvent(GameEvent type, Action action);
    /// As above, and the subscription also ends with `owner` (never calls a destroyed component).
    EventSubscription SubscribeEvent(GameEvent type, engine::Component& owner, Action action,
                                     Lifetime lifetime = Lifetime::UntilDestroy);
    /// Runs every current handler of the event, in subscription order, and returns after the last.
    /// With the run option traceEvents it first prints `EVENT <name>` on standard output.
    void RaiseEvent(GameEvent type);
    /// Removes and disposes the subscription if it belongs to that event; otherwise does nothing.
    void UnsubscribeEvent(GameEvent type, EventSubscription subscription);
    /// The event's stream, for callers that combine it with stream operators; null (logged) when the
    /// bus is not open. Valid until the bus closes.
    [[nodiscard]] engine::Subject<>* GetEvent(GameEvent type);
    /// Disposes every subscription and every stream; the bus is closed afterwards.
    void UnsubscribeAll();

    /// From construction to the first OnDisable.
    [[nodiscard]] bool IsOpen() const { return open; }
    /// Live subscriptions made through SubscribeEvent for the event (ended ones not counted).
    [[nodiscard]] size_t SubscriptionCount(GameEvent type) const;

    BOOST_DESCRIBE_CLASS(EventManager, (engine::SceneSingleton<EventManager>), (), (), ())

    EventManager();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Entry {
        uint64_t id;
        engine::Subscription subscription;
    };
    EventSubscription Keep(GameEvent type, engine::Subscription subscription);
    bool CheckOpen(GameEvent type, const char* operation) const;

    // Indexed by the event's value: every value has its stream while the bus is open.
    std::array<std::unique_ptr<engine::Subject<>>, GameEventCount> events;
    std::array<std::vector<Entry>, GameEventCount> subscriptions;
    uint64_t nextId = 0;
    bool open = true;
};

} // namespace game
