#pragma once
// AdsController: holds the scene's advert provider (an AdProvider asset named in content) for
// whoever wants to show an advert.
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace game {

class AdProvider;

class AdsController final : public engine::SceneSingleton<AdsController> {
public:
    /// The provider in use; none shows nothing.
    AdProvider* adProvider = nullptr;

    BOOST_DESCRIBE_CLASS(AdsController, (engine::SceneSingleton<AdsController>), (adProvider), (), ())

    /// adProvider's interstitial.
    void ShowInterstitial();
    /// Does nothing: no rewarded advert is offered, and onComplete is not called.
    void ShowRewarded(const std::function<void()>& onComplete);
};

} // namespace game
