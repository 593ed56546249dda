#pragma once
// OvexAdProvider: the advert provider of the Ovex publisher. Its mediation is not part of the
// game: both requests do nothing.
#include "game/reporting/AdProvider.h"

namespace game {

class OvexAdProvider final : public AdProvider {
public:
    void ShowInterstitial() override {}
    void ShowRewarded(std::function<void()> /*onRewarded*/) override {}

    BOOST_DESCRIBE_CLASS(OvexAdProvider, (AdProvider), (), (), ())
};

} // namespace game
