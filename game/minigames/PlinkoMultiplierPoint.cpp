/*
 * Shows a peg's multiplier on its label, refreshed on each enable, and answers a touch with a
 * scale punch and a sound.
 */
#include "game/minigames/PlinkoMultiplierPoint.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"
#include "game/services/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlinkoMultiplierPoint)

std::string PlinkoMultiplierPoint::Label(int value) {
    return value == 0 ? std::string() : "X" + std::to_string(value);
}

void PlinkoMultiplierPoint::OnEnable() {
    SetMultiplierIcon();
}

void PlinkoMultiplierPoint::SetMultiplierIcon() {
    if (engine::Text3D* label = textMesh.Get()) label->SetText(Label(multiplier));
}

void PlinkoMultiplierPoint::PunchEffect() {
    // Passing true finishes the old punch, so LocalScale below reads the resting size: at scale 1
    // the punch is 0.1, however quickly touches follow each other.
    punchTween.Kill(true);
    engine::Transform& self = GetTransform();
    punchTween = engine::Tween::PunchScale(self, self.LocalScale() * PunchShare, PunchDuration, 10, 1.0f)
                     .SetEase(engine::Ease::OutQuad);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::PlinkoMultiplier);
}

} // namespace game
