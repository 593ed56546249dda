#pragma once
// AdProvider: the game's only door to advertising, a data asset. One subclass per publisher; the
// scene picks one through its AdsController, so moving to another publisher is a content change.
#include "engine/core/DataAsset.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace game {

class AdProvider : public engine::DataAsset {
public:
    /// Asks for a full-screen advert between levels.
    virtual void ShowInterstitial() = 0;
    /// Asks for a rewarded advert; onRewarded runs once the player has earned the reward.
    virtual void ShowRewarded(std::function<void()> onRewarded) = 0;

    BOOST_DESCRIBE_CLASS(AdProvider, (engine::DataAsset), (), (), ())
};

} // namespace game
