/*
 * Sets up the finish wall on enable and keeps the high-score record while the level runs. OnEnable
 * hides all rows, places the sign from the stored record, then picks the era's values and shows
 * and fills as many rows as the lists allow. Blocks report back through CheckOnBlowUp, which moves
 * the sign and stores the record. rowsInPlay, set on enable, bounds what RowsDestroyed counts, and
 * both the row setup and that count rely on finishObjs and finishObjectParents sharing one order.
 */
#include "game/finish/FinishManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"
#include "game/finish/FinishObject.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

ENGINE_REGISTER_COMPONENT(FinishManager)

namespace {

constexpr size_t BlocksPerRow = 3;

int RowHealth(int value, bool firstLevel) {
    if (!firstLevel) return value;
    // A strong row on the first level must not wrap around into a weak one.
    const int64_t health = static_cast<int64_t>(value) * FinishManager::FirstLevelHealthFactor;
    return static_cast<int>(std::clamp<int64_t>(health, INT_MIN, INT_MAX));
}

} // namespace

std::string FinishManager::Where() const {
    return "FinishManager \"" + GetTransform().Path() + "\": ";
}

void FinishManager::OnEnable() {
    // Every row is hidden first, so rows beyond the era's count stay hidden, whatever state the
    // template or an earlier enable left them in.
    for (const auto& row : finishObjectParents)
        if (engine::GameObject* go = row.Get()) go->SetActive(false);

    signZPosition = engine::Prefs::GetFloat(highScoreSignKEY, 0.0f);
    // With no record the sign keeps the place it was given in the scene; with one, only its z
    // changes.
    if (engine::Transform* sign = highScoreSign.Get(); sign && signZPosition != 0.0f) {
        const glm::vec3 at = sign->Position();
        sign->SetPosition({at.x, at.y, signZPosition});
    }

    int era = 0;
    if (YearManager* years = YearManager::Instance())
        era = years->GetYear();
    else
        engine::Log::Error(Where() + "no YearManager in the scene, so the rows of era 0 stand; add one to "
                                     "scenes/Game.json",
                           this);
    const LevelManager* levels = LevelManager::Instance();
    // Without a LevelManager the stored level is used, and 1 when nothing is stored.
    const int level =
        levels ? levels->GetVirtualLevelIndex() : engine::Prefs::GetInt(LevelManager::VirtualLevelKey, 1);
    // Both must hold: level 1 in a later era, or era 0 on a later level, gets the plain values.
    const bool firstLevel = era == 0 && level == 1;

    // Cleared before the lookup, so an empty finishValues leaves no rows in play instead of an
    // earlier count.
    rowsInPlay = 0;
    if (const FinishValue* eraValues = EraValues(era)) {
        const std::vector<int>& values = eraValues->values;
        // The shortest list decides, so index k is valid in all three: 9 values with 8 finishObjs
        // and 9 parents give 8 rows and an error.
        const size_t rows = std::min({values.size(), finishObjs.size(), finishObjectParents.size()});
        if (rows < values.size())
            engine::Log::Error(
                Where() + "era " + std::to_string(era) + " has " + std::to_string(values.size()) +
                    " rows but finishObjs lists " + std::to_string(finishObjs.size()) +
                    " and finishObjectParents " + std::to_string(finishObjectParents.size()) + "; only " +
                    std::to_string(rows) + " stand. List every row in both, or shorten the era's values",
                this);
        for (size_t k = 0; k < rows; ++k) {
            if (engine::GameObject* row = finishObjectParents[k].Get()) row->SetActive(true);
            finishObjs[k].SetHealthObject(RowHealth(values[k], firstLevel));
        }
        rowsInPlay = static_cast<int>(rows);
    }

    // The values are read when the state is written, not now, so the callback needs this manager
    // to be alive; OnDisable resets the publication.
    published = engine::StateRegistry::Publish("FinishManager", [this](engine::StateWriter& w) {
        w.Int("rowsDestroyed", RowsDestroyed());
        w.Float("highScore", engine::Prefs::GetFloat(highScoreSignKEY, 0.0f));
    });
}

void FinishManager::OnDisable() {
    published.Reset();
}

const FinishValue* FinishManager::EraValues(int era) const {
    if (finishValues.empty()) {
        engine::Log::Error(Where() + "finishValues is empty, so no row stands; give it one entry per era",
                           this);
        return nullptr;
    }
    // A negative era is raised to 0 before the cast, which would otherwise turn it into a huge
    // index.
    const size_t index = static_cast<size_t>(std::max(era, 0));
    if (index < finishValues.size()) return &finishValues[index];
    engine::Log::Error(Where() + "finishValues has no entry for era " + std::to_string(era) +
                           ", so the rows of era " + std::to_string(finishValues.size() - 1) +
                           " stand; give it one entry per era index (0 to " +
                           std::to_string(YearManager::MaxReadYear) + ")",
                       this);
    // With 5 entries, era 7 gets entry 4. The pointer leads into finishValues, so it is good only
    // until that vector changes.
    return &finishValues.back();
}

void FinishManager::CheckOnBlowUp(float z) {
    // A tie changes nothing, so the other blocks of a record row do not restart the sign. With no
    // record the bound is 0, so a row needs a z above 0 to count.
    if (z <= signZPosition) return;
    signZPosition = z;
    // Stored before the sign is looked up, so the record is kept even where no sign is set.
    engine::Prefs::SetFloat(highScoreSignKEY, z);
    engine::Transform* sign = highScoreSign.Get();
    if (!sign) return;
    // A second record within half a second would otherwise leave two tweens pulling the same sign
    // to different places.
    signTween.Kill();
    signTween = engine::Tween::MoveZ(*sign, z, SignMoveDuration);
}

void FinishManager::SetFinishObjects() {
    engine::Transform* parent = rowParent.Get();
    if (!parent) return;
    const std::vector<engine::Transform*>& rows = parent->Children();
    for (size_t i = 0; i < rows.size() && i < finishObjs.size(); ++i) {
        // Starts as three empty handles and replaces the whole entry, so a row with two children
        // ends with an empty third handle and children past the third are ignored.
        std::vector<engine::Handle<FinishObject>> blocks(BlocksPerRow);
        const std::vector<engine::Transform*>& children = rows[i]->Children();
        for (size_t j = 0; j < BlocksPerRow && j < children.size(); ++j)
            blocks[j] = children[j]->GetGameObject().GetComponent<FinishObject>();
        finishObjs[i].objects = std::move(blocks);
    }
}

int FinishManager::RowsDestroyed() const {
    int destroyed = 0;
    for (size_t k = 0; k < static_cast<size_t>(rowsInPlay) && k < finishObjs.size(); ++k) {
        const auto& blocks = finishObjs[k].objects;
        // One blown-up block is enough, and a row counts once: two rows with three and one blocks
        // gone give 2. Empty handles count as standing.
        if (std::any_of(blocks.begin(), blocks.end(), [](const engine::Handle<FinishObject>& b) {
                const FinishObject* block = b.Get();
                return block && block->IsBlownUp();
            }))
            ++destroyed;
    }
    return destroyed;
}

} // namespace game
