/*
 * Shows short rising texts from a pool of template copies. Start builds scoreTexts and slots side
 * by side, so one index names a copy and its state in both. SpawnText claims a free index and
 * starts a tween that raises the text, Place puts it over the target at each step, and completion
 * hides the copy and frees the index. Requests made before Start has run find no slots and show
 * nothing.
 */
#include "game/enemies/UIHudSpawner.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIHudSpawner)

namespace {
constexpr float RiseUnits = 200.0f;
constexpr float RiseSeconds = 0.75f;
} // namespace

void UIHudSpawner::Awake() {
    instance = this;
}

void UIHudSpawner::Start() {
    camera = engine::Camera::Main();
    if (!textPrefab) {
        engine::Log::Error("UIHudSpawner '" + GetGameObject().GetName() +
                               "': textPrefab names no template; set it to a template with a Text.",
                           this);
        return;
    }
    // Clamped because a negative poolAmount cast to size_t would ask for an enormous reserve.
    scoreTexts.reserve(static_cast<size_t>(std::max(0, poolAmount)));
    for (int i = 0; i < poolAmount; ++i) {
        engine::GameObject* copy = engine::content::Instantiate(textPrefab, &GetTransform());
        if (!copy) break;
        copy->SetActive(false);
        scoreTexts.emplace_back(copy->GetComponentInChildren<engine::Text>(true));
    }
    // Sized to the copies really made, which can be fewer than poolAmount. The size must not
    // shrink later, since running tween callbacks hold indices into it.
    slots.resize(scoreTexts.size());
}

int UIHudSpawner::BusyCount() const {
    int busy = 0;
    for (const Slot& slot : slots)
        busy += slot.busy ? 1 : 0;
    return busy;
}

void UIHudSpawner::SpawnText(engine::Transform& target, const glm::vec3& offset, std::string_view message,
                             const engine::Color& color) {
    size_t index = 0;
    for (; index < slots.size(); ++index) {
        const engine::Text* text = scoreTexts[index].Get();
        // A slot whose Text is gone is passed over, so losing a copy makes the pool smaller but
        // does not stop it.
        if (!slots[index].busy && text && !text->GetGameObject().ActiveSelf()) break;
    }
    if (index == slots.size()) return;
    Slot& slot = slots[index];
    slot.busy = true;
    slot.target = &target;
    slot.offset = offset;
    // Copied because OnStart reads the message later, when the characters behind the caller's
    // string_view may be gone.
    slot.message.assign(message);
    slot.color = color;
    slot.raise = 0.0f;
    // Linear from 0 to 200 over 0.75 s, so halfway, at 0.375 s, raise is 100.
    slot.tween = engine::Tween::FromTo(0.0f, RiseUnits, RiseSeconds,
                                       [this, index](float value) {
                                           slots[index].raise = value;
                                           Place(index);
                                       })
                     .SetEase(engine::Ease::Linear)
                     .SetLink(*this)
                     .OnStart([this, index] {
                         if (engine::Text* text = scoreTexts[index].Get()) {
                             text->color = slots[index].color;
                             text->SetText(slots[index].message);
                             text->GetGameObject().SetActive(true);
                         }
                         Place(index);
                     })
                     .OnComplete([this, index] {
                         if (engine::Text* text = scoreTexts[index].Get())
                             text->GetGameObject().SetActive(false);
                         slots[index].busy = false;
                     });
}

void UIHudSpawner::Place(size_t index) {
    const Slot& slot = slots[index];
    engine::Text* text = scoreTexts[index].Get();
    const engine::Transform* target = slot.target.Get();
    const engine::Camera* cam = camera.Get();
    // If the target goes away during the rise, the text stays at its last spot; the tween runs on
    // and still frees the slot at its end.
    if (!text || !target || !cam) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(target->Position() + slot.offset);
    // raise is added after the projection, so the rise is in pixels whatever the target's
    // distance: screen y 400 with raise 100 gives 500.
    text->GetTransform().SetPosition(glm::vec3(screen.x, screen.y + slot.raise, 0.0f));
}

} // namespace game
