/*
 * Counts fallen plinko objects for display and presents the board's current reward in the info
 * container and the vase row. The board owns the reward, and the box asks for it afresh whenever
 * it draws. A shuffle moves three vases, then turns the vase list and refills it, which in turn
 * starts the info slide. Every path through StartVasesAnimations ends in that refill, at once or
 * when the routine finishes.
 */
#include "game/minigames/RewardBox.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoVase.h"
#include "game/minigames/RewardPicture.h"
#include "game/services/HapticManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

ENGINE_REGISTER_COMPONENT(RewardBox)

namespace {

// Number of vases that move in a shuffle, and so the least that the list must hold.
constexpr size_t ShuffledVases = 3;
constexpr glm::vec3 InfoEnterFrom{-1.0f, -10.0f, -0.3f};

} // namespace

void RewardBox::Awake() {
    // VasesAnimations writes slots 0 to 2 by index, so they must exist before the first shuffle.
    vaseTweens.resize(ShuffledVases);
}

// Null when no board is set or the board has no current reward; callers must check.
const PlinkoReward* RewardBox::CurrentReward() const {
    const Plinko* board = plinko.Get();
    return board ? board->CurrentReward() : nullptr;
}

void RewardBox::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("PlinkoObject")) return;
    object.SetActive(false);
    // The display counts before the board is told. If the board restarts the display during its
    // call, the new 0 is not then bumped to 1.
    SetCounter();
    if (Plinko* board = plinko.Get()) board->IncreasePlinkoObjectCounter();
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
}

void RewardBox::SetCounterTexts(int currentRewardCount) {
    counter = 0;
    currentRewardThreshold = currentRewardCount;
    ShowCounter();
}

void RewardBox::SetCounter() {
    ++counter;
    ShowCounter();
}

void RewardBox::ShowCounter() {
    engine::Text3D* label = counterText.Get();
    if (!label) return;
    // "count/requirement": each number takes at most 11 characters.
    char text[24];
    // to_chars writes no terminator, so the end pointers carry the length. For 3 of 10 the slash
    // lands at offset 1 and the end at 4. The longest case is 11 + 1 + 11 = 23 characters, within
    // the 24.
    char* const slash = std::to_chars(text, text + 11, counter).ptr;
    slash[0] = '/';
    char* const end = std::to_chars(slash + 1, slash + 12, currentRewardThreshold).ptr;
    label->SetText(std::string_view(text, static_cast<size_t>(end - text)));
}

void RewardBox::SetInfoContainer(std::string_view text) {
    if (engine::Text3D* info = infoText.Get()) {
        info->SetText(text);
        info->fontSize = InfoFontSize;
    }
    if (engine::MeshRenderer* picture = rewardImage.Get()) {
        // The picture comes from the board's reward, not from the text passed in, so callers
        // should pass that same reward's description.
        const PlinkoReward* reward = CurrentReward();
        ShowRewardPicture(*picture, reward ? reward->GetSprite() : std::string_view());
    }
    // Must follow SetText above, because it reads the label's text back and rewrites it.
    ChangeFirstWordColor();
}

std::string RewardBox::HexRgb(float r, float g, float b) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (float channel : {r, g, b}) {
        const int byte = static_cast<int>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

std::string RewardBox::ColorFirstWord(std::string_view text) {
    const size_t space = text.find(' ');
    // Without a space, find gives npos and the whole text is the word. Text that is already
    // coloured starts with markup, so it matches no kind and a second pass leaves it unchanged.
    const std::string_view word = text.substr(0, space);
    const GameConfig* config = GameConfig::Instance();
    if (!config) return std::string(text);
    const engine::Color* color = nullptr;
    if (word == "Common")
        color = &config->CommonTextColor;
    else if (word == "Rare")
        color = &config->RareTextColor;
    else if (word == "Epic")
        color = &config->EpicTextColor;
    if (!color) return std::string(text);
    std::string result = "<color=#" + HexRgb(color->r, color->g, color->b) + ">";
    result += word;
    result += "</color>";
    if (space != std::string_view::npos) result += text.substr(space);
    return result;
}

void RewardBox::ChangeFirstWordColor() {
    engine::Text3D* info = infoText.Get();
    if (!info) return;
    info->SetText(ColorFirstWord(info->text));
}

void RewardBox::SetVasesContents() {
    const PlinkoReward* reward = CurrentReward();
    for (size_t i = 0; i < vases.size(); ++i) {
        PlinkoVase* vase = vases[i].Get();
        if (!vase) continue;
        // With no current reward the front vase is treated like the others.
        if (i == 0 && reward) {
            vase->SetRewardImage(reward->GetSprite());
            vase->SetRewardName(reward->GetDescription());
        } else {
            vase->RewardImageNull();
            vase->SetRewardName("?");
        }
    }
    RewardInfoAnimation();
}

void RewardBox::RewardInfoAnimation() {
    engine::Transform* container = rewardInfoContainer.Get();
    if (!container) {
        if (const PlinkoReward* reward = CurrentReward()) SetInfoContainer(reward->GetDescription());
        return;
    }
    // Killed without completing, so the old callback does not run. The new rise starts from
    // wherever the container is now.
    infoTween.Kill();
    infoTween =
        engine::Tween::LocalMoveY(*container, container->LocalPosition().y + InfoRise, InfoRiseDuration)
            .SetLink(*this)
            .OnComplete([this] {
                // The reward is read here, at the top of the rise, so the contents change between
                // the two slides and show what is current by then. With no reward the old contents
                // slide back in.
                if (const PlinkoReward* reward = CurrentReward()) SetInfoContainer(reward->GetDescription());
                engine::Transform* slide = rewardInfoContainer.Get();
                if (!slide) return;
                slide->SetLocalPosition(InfoEnterFrom);
                infoTween = engine::Tween::LocalMoveY(*slide, InfoRestY, InfoEnterDuration).SetLink(*this);
            });
}

bool RewardBox::IsShuffling() {
    return !shuffling.IsNull() && engine::IsRoutineRunning(*this, shuffling);
}

void RewardBox::StartVasesAnimations() {
    // The routine must be stopped before finishing by hand, or it would later turn the list a
    // second time.
    if (IsShuffling()) {
        // Rewards may come faster than the shuffle: the one under way lands before the next starts.
        engine::StopRoutine(*this, shuffling);
        FinishShuffle();
    }
    // VasesAnimations dereferences the first three handles unchecked, so they are tested here. The
    // contents are still refreshed, without movement.
    if (vases.size() < ShuffledVases ||
        std::any_of(vases.begin(), vases.begin() + ShuffledVases, [](const auto& v) { return v.IsNull(); })) {
        engine::Log::Error("RewardBox \"" + GetTransform().Path() + "\": vases lists " +
                               std::to_string(vases.size()) +
                               " vases (or some are missing); the shuffle needs three, front vase first",
                           this);
        SetVasesContents();
        return;
    }
    // A box that is inactive or disabled starts no routine; the list turns and refills
    // immediately.
    if (!GetGameObject().ActiveInHierarchy() || !IsEnabled()) {
        FinishShuffle();
        return;
    }
    shuffling = engine::StartRoutine(*this, VasesAnimations());
}

// Sinks the front vase and slides the next two forward by one place. The three references are used
// before the wait and not after it, and the sink's callback holds a handle, so a vase destroyed
// meanwhile is not touched.
engine::Routine RewardBox::VasesAnimations() {
    engine::Transform& front = vases[0]->GetTransform();
    engine::Transform& second = vases[1]->GetTransform();
    engine::Transform& third = vases[2]->GetTransform();
    vaseTweens[0] = engine::Tween::LocalMoveY(front, SunkVaseY, animDuration)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([vase = engine::Handle<engine::Transform>(front)] {
                            if (engine::Transform* t = vase.Get())
                                t->SetLocalPosition({BackOfRowX, VaseRowY, 0.0f});
                        });
    vaseTweens[1] = engine::Tween::LocalMoveX(second, FrontVaseX, animDuration).SetEase(engine::Ease::Linear);
    vaseTweens[2] = engine::Tween::LocalMoveX(third, SecondVaseX, animDuration).SetEase(engine::Ease::Linear);
    co_await engine::Seconds(animDuration);
    // Cleared first, so IsShuffling already answers false while the row is finished.
    shuffling.Reset();
    FinishShuffle();
}

void RewardBox::FinishShuffle() {
    // Each tween lands on its end (the sunk vase at the back of the row) before the list turns.
    for (engine::TweenHandle& tween : vaseTweens)
        tween.Kill(true);
    // Front, second, third becomes second, third, front, matching the places the tweens ended on.
    // The new front vase then receives the reward. The test guards begin() + 1 on an empty list.
    if (!vases.empty()) std::rotate(vases.begin(), vases.begin() + 1, vases.end());
    SetVasesContents();
}

} // namespace game
