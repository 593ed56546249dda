#pragma once
// TutorialData: one hint of the level-number hints asset (TutorialManager). It shows once, at the
// level index `level`: showing raises its channels and stores 1 under "tutorial_" + tutorialName.
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game {

class EventChannel;

struct TutorialData {
    static constexpr const char* KeyPrefix = "tutorial_";
    static inline const engine::PrefKeys::Pattern keyListed =
        engine::PrefKeys::Pattern(KeyPrefix, "name", "", engine::PrefType::Int, "0",
                                  "the tutorial hint of that name was shown (1)", "TutorialData");

    /// The level index (of the level system) at which the hint shows.
    int level = 0;
    /// The hint's name; its stored flag is "tutorial_" + this.
    std::string tutorialName;
    /// What the hint does when it shows: each channel is raised, in order (a TutorialPanel listens
    /// to one of them).
    std::vector<EventChannel*> onTutorialShowed;

    [[nodiscard]] int Level() const { return level; }
    /// "tutorial_" + tutorialName.
    [[nodiscard]] std::string TutorialName() const { return KeyPrefix + tutorialName; }
    /// Once per install: raises onTutorialShowed and stores the flag; nothing when already shown.
    void Show() const;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (level, tutorialName, onTutorialShowed))

} // namespace game
