#include "game/enemies/DamageTextManager.h"

#include "engine/content/Content.h"
#include "game/enemies/HitText.h"
#include "game/services/PoolManager.h"

#include <charconv>

namespace game {

ENGINE_REGISTER_COMPONENT(DamageTextManager)

namespace {

std::string_view AppendFloat(std::string& out, float value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
    return out;
}

} // namespace

std::string DamageTextManager::FloatText(float value) {
    std::string text;
    AppendFloat(text, value);
    return text;
}

void DamageTextManager::Show(const glm::vec3& position, std::string_view text, float duration) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    engine::GameObject* item = pool->GetFromPool(PoolName::DamageText, position, 0);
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
    scratch.clear();
    Show(position, AppendFloat(scratch, amount), 0.4f);
}

void DamageTextManager::GetBallText(const glm::vec3& position, float amount) {
    scratch.assign("EXTRA BALL +");
    Show(position, AppendFloat(scratch, amount), 1.5f);
}

} // namespace game
