#pragma once
// TavrinAdProvider: the advert provider of the Tavrin publisher. Its mediation is not part of the
// game: both requests do nothing.
#include "game/reporting/AdProvider.h"

namespace game {

class TavrinAdProvider final : public AdProvider {
public:
    void ShowInterstitial() override {}
    void ShowRewarded(std::function<void()> /*onRewarded*/) override {}

    BOOST_DESCRIBE_CLASS(TavrinAdProvider, (AdProvider), (), (), ())
};

} // namespace game
