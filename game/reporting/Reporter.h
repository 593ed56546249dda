#pragma once
// Reporter: the game's only door to a publisher's analytics, a data asset. One subclass per
// publisher; the scene's AnalyticsHandler names the one in use, so moving to another publisher is a
// content change.
#include "engine/core/DataAsset.h"

#include <boost/describe/class.hpp>

namespace game {

class Reporter : public engine::DataAsset {
public:
    /// When the scene that refers to the asset is loaded; the base does nothing.
    virtual void OnEnable() {}
    virtual void OnGameStart() = 0;
    virtual void OnGameLost() = 0;
    virtual void OnGameWon() = 0;

    BOOST_DESCRIBE_CLASS(Reporter, (engine::DataAsset), (), (), ())
};

} // namespace game
