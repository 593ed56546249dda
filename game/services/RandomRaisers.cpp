/*
 * Answers a raised game event with a random choice: the proxy runs one callback of its list after
 * a delay, the text raiser shows one of its texts at once. Both connect in OnEnable and count
 * eventRepeatCount down on each raise before acting.
 */
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/flow/Observable.h"
#include "engine/random/Random.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Text.h"
#include "game/services/GameEventTest.h"
#include "game/services/RandomGameEventProxy.h"
#include "game/services/RandomTextEventRaiser.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RandomGameEventProxy)
ENGINE_REGISTER_COMPONENT(RandomTextEventRaiser)

void RandomGameEventProxy::OnEnable() {
    if (gameEvent) link = gameEvent->OnRaised().Connect([this] { OnRaised(); });
}

void RandomGameEventProxy::OnRaised() {
    // A count of 3 ignores two raises and acts on the third. It is not set back, so later raises
    // act too.
    if (--eventRepeatCount > 0) return;
    engine::Handle<RandomGameEventProxy> self(this);
    engine::Observable::Timer(delay)
        .Subscribe([self] {
            // The proxy may be gone when the timer fires, so it is looked up through a handle.
            if (RandomGameEventProxy* proxy = self.Get()) proxy->RaiseStep();
        })
        .Release();
    // A one-shot proxy stops listening now but keeps its object until its step has run: destroying
    // it at once would take the scheduled step with it.
    if (raiseOnce) link.Dispose();
}

void RandomGameEventProxy::RaiseStep() {
    auto& calls = onGameEventTriggered.calls;
    if (!calls.empty()) {
        const int r = GetWorld().GetRandom().Range(0, static_cast<int>(calls.size()));
        // The flags are rewritten on each run, replacing whatever the content had set.
        for (size_t i = 0; i < calls.size(); ++i)
            calls[i].enabled = static_cast<int>(i) == r;
        onGameEventTriggered.Invoke();
    }
    if (raiseOnce) GetWorld().Destroy(GetGameObject());
}

void RandomTextEventRaiser::OnEnable() {
    if (gameEvent) link = gameEvent->OnRaised().Connect([this] { OnRaised(); });
}

void RandomTextEventRaiser::OnRaised() {
    if (--eventRepeatCount > 0) return;
    if (!randomTexts.empty()) {
        // Every text may come up, the last one included.
        const int r = GetWorld().GetRandom().Range(0, static_cast<int>(randomTexts.size()));
        if (engine::Text3D* mesh = textMeshField.Get()) mesh->SetText(randomTexts[r]);
        if (engine::Text* label = textField.Get()) label->SetText(randomTexts[r]);
    }
    if (raiseOnce) {
        // Nothing is scheduled here, so unlike the proxy this object can go at once.
        link.Dispose();
        GetWorld().Destroy(GetGameObject());
    }
}

} // namespace game
