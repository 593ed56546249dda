/*
 * Turns the interactable flag and the press state into a tint on the target graphic, and raises
 * the click signal. UiService drives SetPressed and Click; each state change here ends in
 * RefreshLook so that the tint follows.
 */
#include "engine/ui/Button.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiService.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button)

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled();
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    clicked.Emit();
    return true;
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Disabling a held button drops its press, so enabling it again shows the normal look.
    if (!value) pressed = false;
    RefreshLook();
}

void Button::SetPressed(bool value) {
    pressed = value;
    RefreshLook();
}

void Button::RefreshLook() {
    Graphic* g = Target();
    if (!g) return;
    g->tint = !interactable ? disabledColor : pressed ? pressedColor : normalColor;
}

void Button::OnEnable() {
    GetWorld().Service<UiService>();
    RefreshLook();
}

void Button::OnDisable() {
    pressed = false;
    RefreshLook();
}

} // namespace engine
