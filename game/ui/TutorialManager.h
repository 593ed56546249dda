#pragma once
// TutorialManager: a data asset of one-time hints tied to level numbers. Show() shows, in order, the
// hints whose level is the level system's current level index; each shows once per install (its flag
// "tutorial_" + name). No game component calls it: scene content does.
#include "engine/core/DataAsset.h"
#include "game/ui/TutorialData.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class TutorialManager final : public engine::DataAsset {
public:
    std::vector<TutorialData> tutorialData;

    BOOST_DESCRIBE_CLASS(TutorialManager, (engine::DataAsset), (tutorialData), (), ())

    /// Every hint of the current level index that has not been shown yet, in list order.
    void Show() const;
    /// Forgets every hint's flag, so each shows again.
    void ResetTutorials() const;

    /// The level system's current level index (its stored counter when the scene names none).
    [[nodiscard]] static int CurrentLevelIndex();
};

} // namespace game
