/*
 * Shows a label that rises over duration and then switches its object off, starting blank at each
 * enable.
 */
#include "game/enemies/HitText.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HitText)

engine::Transform& HitText::Root() const {
    return root ? *root.Get() : GetTransform();
}

void HitText::OnEnable() {
    SetText("");
    if (engine::Transform* r = root.Get()) r->SetLocalPosition(glm::vec3(0.0f));
}

void HitText::OnDisable() {
    // Keeps the completion callback of an interrupted rise from switching the object off after it
    // has been enabled again.
    riseTween.Kill();
}

void HitText::SetText(std::string_view msg) {
    if (engine::Text3D* label = text.Get()) label->SetText(msg);
}

// Empty without a label. The view points into the label's own text, so use it before that text
// changes.
std::string_view HitText::GetText() const {
    const engine::Text3D* label = text.Get();
    return label ? std::string_view(label->text) : std::string_view();
}

void HitText::StartTextAnim() {
    riseTween.Kill();
    // Without a root of its own the object itself rises, from wherever the pool put it.
    riseTween = engine::Tween::LocalMoveY(Root(), 1.0f, duration).SetRelative(!root).OnComplete([this] {
        GetGameObject().SetActive(false);
    });
}

} // namespace game
