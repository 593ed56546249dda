// The kit's small components and assets, and the operations content may call on them.
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/flow/Observable.h"
#include "engine/ui/Text.h"
#include "game/services/CallbackOperation.h"
#include "game/services/DestroyAfter.h"
#include "game/services/DestroyComponent.h"
#include "game/services/DestroySceneObject.h"
#include "game/services/GameEventTest.h"
#include "game/services/Managers.h"
#include "game/services/TextLabel.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(DestroyComponent)
ENGINE_REGISTER_COMPONENT(DestroySceneObject)
ENGINE_REGISTER_COMPONENT(DestroyAfter)
ENGINE_REGISTER_COMPONENT(TextLabel)
ENGINE_REGISTER_ASSET(Managers)
ENGINE_REGISTER_ASSET(GameEventTest)

void DestroyComponent::Destroy() {
    // The handle is empty once the component is gone, and then nothing happens.
    if (engine::Component* target = componentToDestroy.Get()) GetWorld().Destroy(*target);
}

// Takes the whole object, this component included.
void DestroySceneObject::Destroy() { GetWorld().Destroy(GetGameObject()); }

void DestroyAfter::Start() {
    // The timer holds a handle and not this, so an object destroyed before the delay ends is
    // simply skipped.
    engine::Handle<engine::GameObject> self(&GetGameObject());
    engine::Observable::Timer(delay)
        .Subscribe([self] {
            if (engine::GameObject* object = self.Get()) engine::Destroy(*object);
        })
        .Release();
}

void TextLabel::SetText(int number) {
    if (engine::Text* label = text.Get()) label->SetText(std::to_string(number));
}

void TextLabel::SetText(const std::string& value) {
    if (engine::Text* label = text.Get()) label->SetText(value);
}

// These constants exist for their initialisers: each registers, during static initialisation, a
// method that content can call by class and method name.
static const bool destroyComponentOp = RegisterOperation<&DestroyComponent::Destroy>("DestroyComponent", "Destroy");
static const bool destroyObjectOp = RegisterOperation<&DestroySceneObject::Destroy>("DestroySceneObject", "Destroy");
// SetText is overloaded, so the cast picks which version is meant. Both are registered under the
// same two names, this one taking an int and the next a string.
static const bool textNumberOp =
    RegisterOperation<static_cast<void (TextLabel::*)(int)>(&TextLabel::SetText)>("TextLabel", "SetText");
static const bool textStringOp =
    RegisterOperation<static_cast<void (TextLabel::*)(const std::string&)>(&TextLabel::SetText)>("TextLabel",
                                                                                                 "SetText");

} // namespace game
