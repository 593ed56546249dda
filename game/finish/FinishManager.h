#pragma once
// FinishManager: the finish wall of a level. When enabled (with its level) it shows the rows the
// current era has, nearest first, each with that era's block health, and puts the high-score sign
// at the farthest row ever blown up. A block that blows up reports its row's world z; a row farther
// than the record moves the sign there and becomes the new record, kept under "HIGHSCORE" across
// sessions. The record only ever grows; a stored 0 counts as no record.
//
// Content: rowParent's children are the rows, nearest first, three blocks each; finishObjs and
// finishObjectParents list the same rows in the same order, and finishValues has one entry per era
// index that can occur. Its part of the state dump is "FinishManager".
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/PrefKeys.h"
#include "engine/tween/TweenHandle.h"
#include "game/finish/FinishObj.h"
#include "game/finish/FinishValue.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class FinishManager final : public engine::SceneSingleton<FinishManager> {
public:
    /// The stored key of the record: a float, the world z of the farthest row ever blown up.
    static constexpr std::string_view highScoreSignKEY = "HIGHSCORE";
    static inline const engine::PrefKeys::Key highScoreKeyListed{
        highScoreSignKEY, engine::PrefType::Float, "0", "world z of the farthest finish row ever blown up",
        "FinishManager"};
    /// Rows on the first level of the game are this many times as strong as their era says.
    static constexpr int FirstLevelHealthFactor = 40;
    /// Seconds the sign takes to move to a new record.
    static constexpr float SignMoveDuration = 0.5f;

    /// Parent of the rows; each child is a row of three blocks.
    engine::Handle<engine::Transform> rowParent;
    /// The sign that marks the farthest row blown up.
    engine::Handle<engine::Transform> highScoreSign;
    /// Block health per row, one entry per era index.
    std::vector<FinishValue> finishValues;
    /// The blocks of each row.
    std::vector<FinishObj> finishObjs;
    /// The row objects shown or hidden, one per row.
    std::vector<engine::Handle<engine::GameObject>> finishObjectParents;
    BOOST_DESCRIBE_CLASS(FinishManager, (engine::SceneSingleton<FinishManager>),
                         (rowParent, highScoreSign, finishValues, finishObjs, finishObjectParents), (), ())

public:
    /// Called by a block that blows up, with its row's world z: a new record moves the sign there in
    /// SignMoveDuration and is stored; anything else changes nothing.
    void CheckOnBlowUp(float z);
    /// Authoring: for every row of rowParent that finishObjs has an entry for, the entry becomes the
    /// FinishObject of the row's first three children (empty where a child has none).
    void SetFinishObjects();

    /// The record as this manager knows it (the sign's world z; 0 for none).
    [[nodiscard]] float SignZPosition() const { return signZPosition; }
    /// Rows shown this level.
    [[nodiscard]] int RowsInPlay() const { return rowsInPlay; }
    /// Rows shown this level of which at least one block has blown up.
    [[nodiscard]] int RowsDestroyed() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The era's row values; a missing era plays the last entry, reported. Null when there is none.
    const FinishValue* EraValues(int era) const;
    [[nodiscard]] std::string Where() const;

    float signZPosition = 0.0f;
    int rowsInPlay = 0;
    engine::TweenHandle signTween;
    engine::StatePublication published;
};

} // namespace game
