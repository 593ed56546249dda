#pragma once
// CorvaneIDConfig: the advert unit identifiers and service keys handed to the publishers' services.
// The identifiers have fixed defaults; the keys are empty in content and supplied with the player's
// settings (AnalyticsSettings), never shipped. No component reads them.
#include "engine/core/SingletonAsset.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

class CorvaneIDConfig final : public engine::SingletonAsset<CorvaneIDConfig> {
public:
    std::string IOSBannerID = "5c1e8a04b7d2f390";
    std::string IOSInterstitialID = "a93f02d61c7e4b85";
    std::string IOSRewardedID = "7e24b9c0d51a36f8";
    std::string AndroidBannerID = "e0b7c3925f4a18d6";
    std::string AndroidInterstitialID = "38d5a1f7c02e9b64";
    std::string AndroidRewardedID = "f6a9d20e4b71c53a";
    std::string IOSGameKey;
    std::string IOSSecretKey;
    std::string AndroidGameKey;
    std::string AndroidSecretKey;
    std::string SocialAppID;
    std::string SocialClientToken;

    BOOST_DESCRIBE_CLASS(CorvaneIDConfig, (engine::SingletonAsset<CorvaneIDConfig>),
                         (IOSBannerID, IOSInterstitialID, IOSRewardedID, AndroidBannerID, AndroidInterstitialID,
                          AndroidRewardedID, IOSGameKey, IOSSecretKey, AndroidGameKey, AndroidSecretKey, SocialAppID,
                          SocialClientToken),
                         (), ())
};

} // namespace game
