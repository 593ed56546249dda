/*
 * Passes interstitial requests on to the scene's provider, if one is set, and leaves rewarded
 * requests unanswered.
 */
#include "game/reporting/AdsController.h"

#include "engine/content/Content.h"
#include "game/reporting/AdProvider.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdsController)

void AdsController::ShowInterstitial() {
    if (adProvider) adProvider->ShowInterstitial();
}

void AdsController::ShowRewarded(const std::function<void()>& /*onComplete*/) {}

} // namespace game
