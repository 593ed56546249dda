/*
 * Colours a row of images from a stored upgrade level, once at start and again after each evolve
 * purchase. SetCountImage reloads the level itself, so the purchase event needs to carry no value.
 */
#include "game/runner/SoldierEvolveButton.h"

#include "engine/content/Content.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/finish/UpgradePart.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierEvolveButton)

namespace {
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
} // namespace

void SoldierEvolveButton::Start() {
    SetCountImage();
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEvent::SoldierEvolveUpgradePurchased, *this, [this] { SetCountImage(); });
}

void SoldierEvolveButton::SetCountImage() {
    if (!evolveUpgrade) return;
    evolveUpgrade->LoadValues();
    // Levels 1, 2, 3 and 4 give 0, 1, 2 and 0. A level of 0 gives -1, as % keeps the sign, and the
    // clamp below then lights nothing.
    count = (evolveUpgrade->currentLevel - 1) % 3;
    for (const auto& image : countImage)
        if (engine::Image* i = image.Get()) i->color = Grey;
    const int lit = std::clamp(count, 0, static_cast<int>(countImage.size()));
    for (int i = 0; i < lit; ++i)
        if (engine::Image* image = countImage[static_cast<size_t>(i)].Get()) image->color = Green;
}

} // namespace game
