#pragma once
// YearManager: the weapon era. The era index lives in the preference store ("_YEAR") and is read
// there on every GetYear(), so whoever asks after an era gate, in the same scene, sees the new era.
// Passing an era is a fresh start: the store is emptied but for the era, the virtual level and the
// new era's starting money.
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

namespace game {

class YearManager final : public engine::SceneSingleton<YearManager> {
public:
    /// The stored key of the era index.
    static constexpr const char* YearKey = "_YEAR";
    static inline const engine::PrefKeys::Key yearKeyListed{YearKey, engine::PrefType::Int, "0", "era index",
                                                            "YearManager (an era gate)"};
    /// Highest era index GetYear() returns; a passed era adds one more (up to 9).
    static constexpr int MaxReadYear = 8;

    /// The era index as last read or written.
    int yearIndex = 0;
    /// True once an era gate has been passed in this scene (false from the manager's first frame).
    bool YearPassed = false;

    /// Reads "_YEAR" (default 0), clamps it to 0..8, keeps it in yearIndex and returns it.
    int GetYear();
    /// The NextYear handler: marks the era passed, empties the store, raises YearPassed (whose handler
    /// stores the virtual level again), stores the next era and, for eras 1 to 7, its starting money.
    void IncreaseYear();
    /// "_YEAR" - 1, clamped to 0..10, kept and stored. A developer aid.
    void DecreaseYear();
    /// Era 0, kept and stored. A developer aid.
    void ResetYear();
    /// yearIndex / 4, rounded down.
    [[nodiscard]] int GetTimeLine() const;

    BOOST_DESCRIBE_CLASS(YearManager, (engine::SceneSingleton<YearManager>), (), (), ())

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::StatePublication published;
};

} // namespace game
