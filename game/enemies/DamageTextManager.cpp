/*
 * Takes a pooled text object for each number, fills it and starts its animation. Both public
 * methods build their string in the shared scratch buffer and hand it to Show, so the view is
 * valid only until the next call rewrites the buffer.
 */
#include "game/enemies/DamageTextManager.h"

#include "engine/content/Content.h"
#include "game/enemies/HitText.h"
#include "game/services/FloatText.h"
#include "game/services/PoolManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DamageTextManager)

void DamageTextManager::Show(const glm::vec3& position, std::string_view text, float duration) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    engine::GameObject* item = pool->GetFromPool(PoolName::DamageText, position, 0);
    // With no pool, or no object from it, the number is simply not shown.
    if (!item) return;
    HitText* hit = item->GetComponent<HitText>();
    if (!hit) {
        item->SetActive(false); // nothing would ever put it back
        return;
    }
    hit->SetText(text);
    hit->SetDuration(duration);
    hit->StartTextAnim();
}

void DamageTextManager::GetText(const glm::vec3& position, float amount) {
    // Clearing keeps the string's capacity, so later numbers reuse the same memory.
    scratch.clear();
    AppendFloatText(scratch, amount);
    Show(position, scratch, 0.4f);
}

void DamageTextManager::GetBallText(const glm::vec3& position, float amount) {
    scratch.assign("EXTRA BALL +");
    AppendFloatText(scratch, amount);
    Show(position, scratch, 1.5f);
}

} // namespace game
