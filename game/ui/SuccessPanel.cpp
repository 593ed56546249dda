#include "game/ui/SuccessPanel.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "game/core/Currency.h"
#include "game/core/SceneManager.h"
#include "game/reporting/AdProvider.h"
#include "game/reporting/AdsController.h"
#include "game/ui/TweenAnimation.h"

#include <charconv>
#include <vector>

namespace game {

ENGINE_REGISTER_COMPONENT(SuccessPanel)

namespace {

// The interface lays out only what is on, and a panel's children come on after the panel's own
// OnEnable: lay the boxes between the panel and `target` out now, as the interface will, so that
// the target stands where the screen puts it. The panel itself is laid out first.
void LayOutDownTo(engine::World& world, engine::Transform& panel, engine::Transform& target) {
    world.Service<engine::UiService>().Layout();
    std::vector<engine::Transform*> chain;
    engine::Transform* at = &target;
    for (; at && at != &panel; at = at->Parent())
        chain.push_back(at);
    if (!at) return; // not under the panel
    const engine::RectTransform* outer = nullptr;
    for (engine::Transform* up = &panel; up && !outer; up = up->Parent())
        outer = up->GetGameObject().GetComponent<engine::RectTransform>();
    if (!outer) return;
    engine::UiRect rect = outer->Rect();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* box = (*it)->GetGameObject().GetComponent<engine::RectTransform>()) {
            box->Layout(rect);
            rect = box->Rect();
        }
}

} // namespace

std::string SuccessPanel::MoneyText(float money) {
    if (money == 0.0f) money = 0.0f; // no "-0"
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, money, std::chars_format::fixed);
    if (error != std::errc{}) return "0";
    return std::string(digits, end);
}

void SuccessPanel::Awake() {
    if (engine::Button* button = continueButton.Get())
        continueClick = button->OnClick().Connect([this] { ContinueButtonClicked(); });
    if (TweenAnimation* fade = fadeAnimation.Get())
        fadeDone = fade->OnComplete().Connect([this] { OnFadeComplete(); });
}

void SuccessPanel::OnEnable() {
    if (engine::Transform* header = headerContainer.Get()) {
        LayOutDownTo(GetWorld(), GetTransform(), *header);
        headerContainerDefaultPos = header->Position();
        // The start is written by the tween's first step, not here: the header's box wakes after this
        // and would take a position set now for its resting place.
        slideTween =
            engine::Tween::FromTo<float>(HeaderStartX, headerContainerDefaultPos.x, HeaderSlideDuration,
                                         [target = headerContainer](float x) {
                                             if (engine::Transform* t = target.Get()) {
                                                 glm::vec3 at = t->Position();
                                                 at.x = x;
                                                 t->SetPosition(at);
                                             }
                                         })
                .SetLink(*header)
                .OnComplete([this] { HeaderLanded(); });
    }
    if (engine::Transform* banner = levelCompletedText.Get()) banner->SetLocalScale(glm::vec3(0.0f));
    if (engine::Text* text = moneyText.Get()) {
        Currency* wallet = Currency::Instance();
        text->SetText(MoneyText(wallet ? wallet->CollectedCurrency() : 0.0f));
    }
    shownOnce = true;
}

void SuccessPanel::OnDisable() {
    if (!shownOnce) return;
    // Hidden mid-animation: everything back at rest, so the next showing reads the true resting place.
    slideTween.Kill();
    punchTween.Kill(true);
    bannerTween.Kill();
    if (engine::Transform* header = headerContainer.Get()) header->SetPosition(headerContainerDefaultPos);
    if (engine::Transform* banner = levelCompletedText.Get()) banner->SetLocalScale(glm::vec3(1.0f));
}

void SuccessPanel::HeaderLanded() {
    if (engine::Transform* header = headerContainer.Get()) {
        punchTween.Kill(true);
        punchTween = engine::Tween::PunchScale(*header, glm::vec3(HeaderPunch), HeaderPunchDuration,
                                               HeaderPunchVibrato, 1.0f);
    }
    if (engine::Transform* banner = levelCompletedText.Get()) {
        bannerTween.Kill();
        bannerTween =
            engine::Tween::Scale(*banner, glm::vec3(1.0f), BannerDuration).SetEase(engine::Ease::OutCubic);
    }
}

void SuccessPanel::ContinueButtonClicked() {
    TweenAnimation* fade = fadeAnimation.Get();
    if (fade && fade->IsPlaying()) return;
    AdsController* ads = AdsController::Instance();
    if (ads && ads->adProvider)
        ads->adProvider->ShowInterstitial();
    else
        engine::Log::Warning("SuccessPanel \"" + GetTransform().Path() +
                                 "\": no AdsController with an adProvider in the scene; no interstitial",
                             this);
    if (fade)
        fade->Play();
    else
        OnFadeComplete();
}

void SuccessPanel::OnFadeComplete() {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->LoadNextLevel();
    else
        engine::Log::Error("SuccessPanel \"" + GetTransform().Path() +
                               "\": no SceneManager in the scene to load the next level",
                           this);
}

} // namespace game
