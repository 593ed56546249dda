/*
 * Keeps the run's stats, loads them from GameConfig on enable and turns gate points into clamped
 * rate and range changes. Those two changes also pass through StatText into PlayTextAnimation,
 * which drives a single label with two tweens. The wheel percentages all derive from GetTotalLuck,
 * so they shift together. The values are published for as long as the component is enabled.
 */
#include "game/runner/PlayerStats.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/finish/UpgradePart.h"
#include "game/services/FloatText.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerStats)

void PlayerStats::OnEnable() {
    // Without a GameConfig the four fields keep the values they already hold. BaseLuck is not
    // copied in either case.
    if (GameConfig* config = GameConfig::Instance()) {
        BaseRange = config->FireRange;
        BaseRate = config->FireRate;
        BaseDamage = config->Damage;
        BaseYear = config->Year;
    }
    if (!luckUpgrade)
        engine::Log::Error(
            "PlayerStats on \"" + GetGameObject().GetName() +
                "\": luckUpgrade is not set; name the wheel-luck UpgradePart asset (luck counts "
                "without it meanwhile)",
            this);
    published = engine::StateRegistry::Publish("PlayerStats", [this](engine::StateWriter& w) {
        w.Float("BaseRate", BaseRate);
        w.Float("BaseRange", BaseRange);
        w.Float("BaseDamage", BaseDamage);
        w.Float("BaseLuck", BaseLuck);
        w.Int("BaseYear", BaseYear);
        w.Int("CommonLuck", CommonLuck());
        w.Int("RareLuck", RareLuck());
        w.Int("EpicLuck", EpicLuck());
    });
}

void PlayerStats::OnDisable() {
    published.Reset();
}

float PlayerStats::GetTotalRate() const {
    return std::clamp(BaseRate, MinRate, MaxRate);
}

float PlayerStats::GetTotalLuck() const {
    // A missing upgrade asset counts as level 1: no bonus.
    const float bonus = luckUpgrade ? static_cast<float>(luckUpgrade->CurrentLevel() - 1) : 0.0f;
    // BaseLuck 3 with the upgrade at level 4 gives 3 + 3 = 6. The cap of 20 also keeps CommonLuck
    // from going below 5.
    return std::clamp(BaseLuck + bonus, 0.0f, MaxLuck);
}

int PlayerStats::LuckPoints() const {
    // The fraction is dropped, so 6.9 luck counts as 6 points; whole points keep the percentages
    // adding up exactly.
    return static_cast<int>(GetTotalLuck());
}

int PlayerStats::CommonLuck() const {
    // A point takes 3 from common and gives 2 to rare and 1 to epic. With 6 points the slices are
    // 47, 37 and 16; at the cap of 20 they are 5, 65 and 30.
    return 65 - 3 * LuckPoints();
}
int PlayerStats::RareLuck() const {
    return 25 + 2 * LuckPoints();
}
int PlayerStats::EpicLuck() const {
    return 10 + LuckPoints();
}

std::string PlayerStats::StatText(float amount, std::string_view stat) {
    std::string text = amount > 0.0f ? "+" : "";
    AppendFloatText(text, amount);
    text += ' ';
    text += stat;
    return text;
}

void PlayerStats::IncreaseRate(float increaseRate) {
    // 50 points add 0.33, so 0.75 becomes 1.08. The label shows the points passed in, even where
    // the clamp swallows part of the gain.
    BaseRate = std::clamp(BaseRate + increaseRate * RatePerPoint, MinRate, MaxRate);
    PlayTextAnimation(StatText(increaseRate, "RATE"));
}

void PlayerStats::IncreaseFireRange(float increaseRange) {
    BaseRange = std::clamp(BaseRange + increaseRange * RangePerPoint, MinRange, MaxRange);
    PlayTextAnimation(StatText(increaseRange, "RANGE"));
}

void PlayerStats::PlayTextAnimation(std::string_view text) {
    engine::Text3D* label = StatUpgradeText.Get();
    if (!label) return;
    engine::GameObject& go = label->GetGameObject();
    engine::Transform& t = go.GetTransform();
    // A new text restarts the animation: the earlier one's hide must not cut the new text short.
    scaleTween.Kill();
    riseTween.Kill();
    go.SetActive(true);
    // Scale and height are both reset, or a text arriving mid-animation would start from wherever
    // the last one had got to.
    t.SetLocalScale(glm::vec3(0.0f));
    glm::vec3 local = t.LocalPosition();
    local.y = 0.0f;
    t.SetLocalPosition(local);

    scaleTween =
        engine::Tween::Scale(t, glm::vec3(1.0f), 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this] {
            engine::Text3D* l = StatUpgradeText.Get();
            if (!l) return;
            // The shrink goes into the same handle as the growth, so one Kill stops whichever
            // phase is running. The label hides about 1.5 s after it appeared: 0.5 growing, 0.5
            // waiting, 0.5 shrinking.
            scaleTween = engine::Tween::Scale(l->GetTransform(), glm::vec3(0.0f), 0.5f)
                             .SetDelay(0.5f)
                             .OnComplete([this] {
                                 if (engine::Text3D* hidden = StatUpgradeText.Get())
                                     hidden->GetGameObject().SetActive(false);
                             });
        });
    riseTween = engine::Tween::LocalMoveY(t, 4.5f, 0.5f);
    label->SetText(text);
}

} // namespace game
