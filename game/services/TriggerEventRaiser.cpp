/*
 * Turns physics contacts into calls on content lists and code listeners. The enter, stay and exit
 * classes pass the other body through Raise to RaiseIfTagMatches, which filters by switch and tag
 * and may wait. Happened is virtual: it runs the list and, for triggers, the listeners after it.
 */
#include "game/services/TriggerEventRaiser.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Observable.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(TagEventRaiser)
ENGINE_REGISTER_COMPONENT(TriggerEventRaiser)
ENGINE_REGISTER_COMPONENT(CollisionEventRaiser)
ENGINE_REGISTER_COMPONENT(TriggerEnter)
ENGINE_REGISTER_COMPONENT(TriggerStay)
ENGINE_REGISTER_COMPONENT(TriggerExit)
ENGINE_REGISTER_COMPONENT(CollisionEnter)
ENGINE_REGISTER_COMPONENT(CollisionStay)
ENGINE_REGISTER_COMPONENT(CollisionExit)

void TagEventRaiser::RaiseIfTagMatches(engine::Collider& other, std::string_view familyTag) {
    if (!isEnable || !other.GetGameObject().CompareTag(tag)) return;
    if (engine::Log::WouldLog(engine::LogLevel::Info)) {
        // typeid of *this gives the concrete class, so the message names TriggerEnter, say, and
        // not the base.
        const auto* info = engine::content::TypeRegistry::Get().Find(std::type_index(typeid(*this)));
        engine::Log::Info(std::string(familyTag) + (info ? info->name : std::string("?")), this);
    }
    // A delay of zero or less calls at once, inside the physics callback. After a longer delay the
    // switch and tag are not tested again.
    if (startDuration <= 0.0f) return Happened(other);
    // The timer is not this component's: disabling it does not stop the call.
    engine::Handle<TagEventRaiser> self(this);
    // Either object may be destroyed during the wait; an empty handle then drops the call.
    engine::Handle<engine::Collider> body(&other);
    engine::Observable::Timer(startDuration)
        .Subscribe([self, body] {
            TagEventRaiser* raiser = self.Get();
            engine::Collider* collider = body.Get();
            if (raiser && collider) raiser->Happened(*collider);
        })
        .Release();
}

void TagEventRaiser::Happened(engine::Collider& other) { onHappened.Invoke(&other); }

void TriggerEventRaiser::AddListener(Listener listener, void* context) { listeners.push_back({listener, context}); }

void TriggerEventRaiser::RemoveListener(Listener listener, void* context) {
    std::erase_if(listeners, [&](const Entry& e) { return e.fn == listener && e.context == context; });
}

void TriggerEventRaiser::Happened(engine::Collider& other) {
    TagEventRaiser::Happened(other);
    // Indexing stays valid if a listener adds another and the vector grows; the new one is called
    // in the same pass.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i].fn(listeners[i].context, other);
}

void CollisionEventRaiser::Raise(const engine::Collision& contact) {
    if (contact.collider) RaiseIfTagMatches(*contact.collider, "[CollisionEventRaiser]: ");
}

} // namespace game
