#include "game/enemies/CurrencyMovementHandler.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyboardInput.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(CurrencyMovementHandler)

void CurrencyMovementHandler::Awake() {
    instance = this;
    if (engine::Transform* t = target.Get()) targetPosition = t->Position();
    if (!animatedCoinPrefab) {
        engine::Log::Error("CurrencyMovementHandler '" + GetGameObject().GetName() +
                               "': animatedCoinPrefab names no template; set it to a coin image template.",
                           this);
        return;
    }
    coinsQueue.reserve(static_cast<size_t>(std::max(0, maxCoins)));
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject* coin = engine::content::Instantiate(animatedCoinPrefab, &GetTransform());
        if (!coin) break;
        coin->SetActive(false);
        coinsQueue.emplace_back(coin);
    }
}

void CurrencyMovementHandler::Update() {
    if (engine::KeyboardInput::Get().GetKeyDown(engine::Key::S)) AddCoins(glm::vec3(0.0f), TestKeyCoins);
}

void CurrencyMovementHandler::AddCoins(const glm::vec3& collectedCoinPosition, int amount) {
    // The layout may have moved the counter since the coins were made.
    if (engine::Transform* t = target.Get()) targetPosition = t->Position();
    // Each turn takes an idle coin or ends the walk: a huge amount costs no more than maxCoins turns.
    for (int i = 0; i < amount; ++i) {
        if (coinsQueue.empty()) break;
        // First in, first out; at most maxCoins handles move, and the capacity is reserved.
        const engine::Handle<engine::GameObject> handle = coinsQueue.front();
        coinsQueue.erase(coinsQueue.begin());
        engine::GameObject* coin = handle.Get();
        if (!coin) continue;
        coin->SetActive(true);
        engine::Transform& t = coin->GetTransform();
        const float r = engine::Rng().Range(-spread, spread);
        t.SetPosition(collectedCoinPosition + glm::vec3(r, 0.0f, 0.0f));
        const float duration = engine::Rng().Range(minAnimDuration, maxAnimDuration);
        engine::Tween::Move(t, targetPosition, duration).SetEase(easeType).OnComplete([this, handle] {
            if (engine::GameObject* done = handle.Get()) {
                done->SetActive(false);
                coinsQueue.push_back(handle);
            }
        });
    }
}

} // namespace game
