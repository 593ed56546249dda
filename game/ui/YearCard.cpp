#include "game/ui/YearCard.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(YearCard)

void YearCard::OnDisable() {
    // A panel hidden mid-pop must not keep a swollen card for its next showing.
    punchTween.Kill(true);
}

void YearCard::ShowFaces(bool unlocked, bool isNew) {
    if (engine::GameObject* go = lockedView.Get()) go->SetActive(!unlocked);
    if (engine::GameObject* go = unlockedView.Get()) go->SetActive(unlocked);
    if (engine::GameObject* go = newBadge.Get()) go->SetActive(isNew);
}

void YearCard::Lock() {
    ShowFaces(false, false);
}

void YearCard::Unlock() {
    ShowFaces(true, false);
}

void YearCard::UnlockAnim() {
    punchTween.Kill(true); // lands on the resting scale, which the new pop swings about
    ShowFaces(true, true);
    engine::Transform& card = GetTransform();
    punchTween = engine::Tween::PunchScale(card, UnlockPunch * card.LocalScale(), UnlockPunchDuration,
                                           UnlockPunchVibrato, 1.0f)
                     .SetEase(engine::Ease::OutQuad);
}

bool YearCard::IsUnlocked() const {
    const engine::GameObject* go = unlockedView.Get();
    return go && go->ActiveSelf();
}

} // namespace game
