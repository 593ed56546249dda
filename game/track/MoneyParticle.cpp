/*
 * Shows an amount as floating text: enabling puts the label back at its local origin, and
 * SetMoneyText then writes the amount and starts the rise, whose completion deactivates the
 * object.
 */
#include "game/track/MoneyParticle.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"
#include "game/services/FloatText.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoneyParticle)

void MoneyParticle::OnEnable() {
    if (engine::Text3D* text = moneyText.Get()) text->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void MoneyParticle::SetMoneyText(float amount) {
    engine::Text3D* text = moneyText.Get();
    if (!text) return;
    // "${0}" with the amount; built in place so a pooled label keeps its buffer.
    text->text.assign("$");
    AppendFloatText(text->text, amount);
    // A rise still under way would go on moving the same label and deactivate the object early.
    rise.Kill();
    // Relative to the label's current height: started from the origin, it ends at local y 2.
    rise = engine::Tween::LocalMoveY(text->GetTransform(), RiseDistance, RiseSeconds)
               .SetRelative()
               .OnComplete([this] { GetGameObject().SetActive(false); });
}

} // namespace game
