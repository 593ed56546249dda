/*
 * On Awake, connects the Button on the same object to a load of sceneName; without a Button or a
 * name it logs an error and connects nothing.
 */
#include "engine/ui/SceneLoadButton.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SceneLoadButton)

void SceneLoadButton::Awake() {
    auto* button = GetComponent<Button>();
    if (!button) {
        Log::Error("SceneLoadButton on \"" + GetGameObject().GetName() +
                       "\": no Button on the same object; add one so that a tap loads the scene",
                   this);
        return;
    }
    if (sceneName.empty()) {
        Log::Error("SceneLoadButton on \"" + GetGameObject().GetName() +
                       "\": sceneName is empty; name the scene the button loads",
                   this);
        return;
    }
    // The lambda reads sceneName when the click happens, so a later change to it takes effect.
    click = button->OnClick().Connect([this] { GetWorld().LoadScene(sceneName); });
}

} // namespace engine
