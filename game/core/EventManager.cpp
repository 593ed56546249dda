/*
 * Holds one subject per event value and, beside it, a list of the subscriptions made through
 * SubscribeEvent, so that closing the bus can end them. A subscribe call passes CheckOpen,
 * attaches to the subject and is filed by Keep, which hands back the id that UnsubscribeEvent
 * looks up. RaiseEvent pushes straight into the subject and does not walk the lists. Closing is
 * one-way: nothing here sets open back to true.
 */
#include "game/core/EventManager.h"

#include "engine/content/Content.h"
#include "engine/core/RunOptions.h"
#include "engine/flow/Stream.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(EventManager)

namespace {

// Lets a script's `raise NAME` reach whichever bus is loaded at that moment; it captures nothing, so
// it stays safe across scene reloads.
bool RaiseByName(std::string_view name) {
    GameEvent event{};
    if (!ParseGameEvent(name, event)) return false;
    if (EventManager* bus = EventManager::Instance())
        bus->RaiseEvent(event);
    else
        engine::Log::Error("raise " + std::string(name) +
                           ": no EventManager in the loaded scenes; the main game "
                           "scene must hold one");
    // True means the name is a known event, even when no bus was there to raise it.
    return true;
}

} // namespace

EventManager::EventManager() {
    // Done here and not in Awake: CheckOpen passes from construction on, and its callers then use
    // the stream without a null check.
    for (auto& stream : events)
        stream = std::make_unique<engine::Subject<>>();
}

void EventManager::Awake() {
    GetWorld().Service<engine::RunOptions>().raiseEvent = &RaiseByName;
}

void EventManager::OnDisable() {
    UnsubscribeAll();
}

bool EventManager::CheckOpen(GameEvent type, const char* operation) const {
    if (open) return true;
    engine::Log::Error(std::string("EventManager.") + operation + "(" + std::string(GameEventName(type)) +
                           "): the bus on \"" + GetGameObject().GetName() +
                           "\" is closed (it was disabled); subscribe and raise while the main game "
                           "scene's bus is enabled",
                       this);
    return false;
}

EventSubscription EventManager::Keep(GameEvent type, engine::Subscription subscription) {
    auto& list = subscriptions[static_cast<int>(type)];
    // Subscriptions of destroyed owners end by themselves; sweep them so the list does not grow.
    std::erase_if(list, [](const Entry& e) { return !e.subscription.IsActive(); });
    // Pre-incrementing from 0 makes the first id 1, leaving 0 to mean none. The counter is shared
    // by all events, so an id looked up under the wrong event matches nothing.
    list.push_back({++nextId, std::move(subscription)});
    return {nextId};
}

EventSubscription EventManager::SubscribeEvent(GameEvent type, Action action) {
    if (!CheckOpen(type, "SubscribeEvent")) return {};
    return Keep(type, events[static_cast<int>(type)]->Subscribe(std::move(action)));
}

EventSubscription EventManager::SubscribeEvent(GameEvent type, engine::Component& owner, Action action,
                                               Lifetime lifetime) {
    if (!CheckOpen(type, "SubscribeEvent")) return {};
    engine::Stream<engine::Unit> stream = events[static_cast<int>(type)]->AsStream();
    // The operator ends the subscription with its owner; Keep still files it, so it can also end
    // by id or when the bus closes.
    engine::Subscription s = lifetime == Lifetime::UntilDisable
                                 ? std::move(stream).TakeUntilDisable(owner).Subscribe(std::move(action))
                                 : std::move(stream).TakeUntilDestroy(owner).Subscribe(std::move(action));
    return Keep(type, std::move(s));
}

void EventManager::RaiseEvent(GameEvent type) {
    if (!CheckOpen(type, "RaiseEvent")) return;
    if (const auto* options = GetWorld().FindService<engine::RunOptions>(); options && options->traceEvents) {
        // Printed by explicit length, since a string view need not end in a null. The flush puts
        // the line out before the handlers run.
        std::fprintf(stdout, "EVENT %.*s\n", static_cast<int>(GameEventName(type).size()),
                     GameEventName(type).data());
        std::fflush(stdout);
    }
    events[static_cast<int>(type)]->OnNext();
}

void EventManager::UnsubscribeEvent(GameEvent type, EventSubscription subscription) {
    // Closing has already emptied the lists, so a late unsubscribe returns quietly instead of
    // logging through CheckOpen.
    if (!open || !subscription) return;
    auto& list = subscriptions[static_cast<int>(type)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id != subscription.id) continue;
        // Out of the list first: disposing may run code that touches the list.
        engine::Subscription s = std::move(it->subscription);
        list.erase(it);
        s.Dispose();
        // The erase invalidated the iterator, so the loop must stop here; ids are unique, so no
        // second match is lost.
        return;
    }
}

engine::Subject<>* EventManager::GetEvent(GameEvent type) {
    if (!CheckOpen(type, "GetEvent")) return nullptr;
    return events[static_cast<int>(type)].get();
}

void EventManager::UnsubscribeAll() {
    // Closed before anything is disposed, so code run by a disposal that subscribes or raises is
    // turned away by CheckOpen.
    open = false;
    for (auto& list : subscriptions) {
        // Moved to a local so that code run by a disposal cannot change the vector being iterated.
        std::vector<Entry> ending = std::move(list);
        list.clear();
        for (Entry& e : ending)
            e.subscription.Dispose();
    }
    // The null check lets this run again: OnDisable calls it even if the bus was closed by hand
    // earlier.
    for (auto& stream : events) {
        // A stream disposed inside one of its own broadcasts must outlive that broadcast; the subject's
        // core is reference counted, so dropping our pointer is safe.
        if (stream) stream->Dispose();
        stream.reset();
    }
}

// Filters because ended entries stay in the list until the next Keep for the same event sweeps
// them.
size_t EventManager::SubscriptionCount(GameEvent type) const {
    size_t n = 0;
    for (const Entry& e : subscriptions[static_cast<int>(type)])
        if (e.subscription.IsActive()) ++n;
    return n;
}

} // namespace game
