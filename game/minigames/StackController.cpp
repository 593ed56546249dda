/*
 * Runs a forward-moving object whose model drags two chains of pieces behind its sideways motion.
 * A start event begins three loops: one reads the drag each frame, and two physics loops steer the
 * chains and move the whole object. Steering turns the drag into a clamped target, eases the model
 * toward it, then lets each piece chase the one before it. Collecting and removing pieces keep a
 * running z offset per chain in step with its entries, and collecting also starts a routine that
 * punches the pieces' scales.
 */
#include "game/minigames/StackController.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Flow.h"
#include "engine/flow/Observable.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/services/HapticManager.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game {

ENGINE_REGISTER_COMPONENT(StackController)

namespace {
// Pieces punched at once in a long chain; more only grows the list once.
constexpr size_t ReservedPunches = 32;
constexpr size_t ReservedFingers = 10;
} // namespace

void StackController::Start() {
    Initialize();
}

void StackController::OnDisable() {
    DisableControls();
}

void StackController::Initialize() {
    fingers.reserve(ReservedFingers);
    scalePunches.reserve(ReservedPunches);
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { LevelStart(); });
    AddHeads();
}

// Runs from both Initialize and Collect, so a piece collected before Start still finds a model at
// entry 0. The flag is set only once the model resolves, so a failed attempt is retried on the
// next call and never adds the model twice.
bool StackController::AddHeads() {
    if (initialized) return true;
    engine::Transform* head = playerModel.Get();
    if (!head) {
        engine::Log::Error("StackController \"" + GetTransform().Path() +
                               "\": playerModel is not set; give it the model that leads both chains.",
                           this);
        return false;
    }
    initialized = true;
    frontStack.emplace_back(*head);
    backStack.emplace_back(*head);
    // The target starts where the model stands, so steering never pulls it off its own height.
    targetPosition = head->LocalPosition();
    return true;
}

void StackController::LevelStart() {
    // Ends the loops of an earlier start, so a repeated start event leaves one set running.
    DisableControls();
    touchDisposable = engine::Observable::EveryUpdate().TakeUntilDisable(*this).Subscribe([this] { ListenTouch(); });
    horizontalMovement =
        engine::Observable::EveryFixedUpdate().TakeUntilDisable(*this).Subscribe([this] { ControlStacks(); });
    forwardMovement =
        engine::Observable::EveryFixedUpdate().TakeUntilDisable(*this).Subscribe([this] { MoveForward(); });
}

void StackController::ListenTouch() {
    use.GetFingers(engine::TouchInput::Get(), fingers);
    screenDelta =
        engine::AverageScreenDelta(std::span<const engine::Finger* const>(fingers.data(), fingers.size()));
}

void StackController::MoveForward() {
    engine::Transform& self = GetTransform();
    // The distance is per step and not scaled by time: the default speed of 1 gives 0.1 units each
    // physics step. Model and pieces are children, so they ride along.
    self.Translate(self.Forward() * (forwardSpeed / 10.0f));
}

// With sensitivity 10, a drag of 100 pixels shifts the target by 1 unit, which the limits then
// clamp.
void StackController::ControlStacks() {
    if (frontStack.empty()) return;
    // min first, then max: limits given the wrong way round pin the target to maxXPos.
    targetPosition.x = std::min(std::max(targetPosition.x + screenDelta.x * sensitivity / 1000.0f, minXPos), maxXPos);
    const float step = engine::Time::FixedDeltaTime();
    if (engine::Transform* head = frontStack[0].Get()) {
        const float t = std::clamp(step * HeadFollowRate, 0.0f, 1.0f);
        const glm::vec3 from = head->LocalPosition();
        head->SetLocalPosition(from + (targetPosition - from) * t);
    }
    // The model is entry 0 of both chains and was moved once above, so both now follow its new
    // position.
    FollowAhead(frontStack, step);
    FollowAhead(backStack, step);
}

void StackController::FollowAhead(Chain& chain, float step) {
    // Runs from the model outward, so each piece chases an x already updated in this step.
    for (size_t i = 1; i < chain.size(); ++i) {
        engine::Transform* piece = chain[i].Get();
        engine::Transform* ahead = chain[i - 1].Get();
        if (!piece || !ahead) continue;
        // The rate grows with the index, so far pieces lag less behind their neighbour. With a
        // 0.02 s step, piece 1 closes about 30% of the gap and piece 10 closes 32%; the clamp
        // keeps long chains from overshooting.
        const float t =
            std::clamp((std::pow(2.0f, static_cast<float>(i) / 10.0f) + PieceFollowRate) * step, 0.0f, 1.0f);
        glm::vec3 p = piece->LocalPosition();
        p.x += (ahead->LocalPosition().x - p.x) * t;
        piece->SetLocalPosition(p);
    }
}

void StackController::CollectFrontStack(engine::Transform& stack) {
    Collect(frontStack, stack, currentFrontStackOffset, frontStackOffset);
}

void StackController::CollectBackStack(engine::Transform& stack) {
    // The negated spacing makes this offset run below zero, placing pieces behind the model.
    Collect(backStack, stack, currentBackStackOffset, -backStackOffset);
}

bool StackController::InAnyChain(const engine::Transform& piece) const {
    const auto same = [&piece](const engine::Handle<engine::Transform>& h) { return h.Get() == &piece; };
    return std::any_of(frontStack.begin(), frontStack.end(), same) ||
           std::any_of(backStack.begin(), backStack.end(), same);
}

void StackController::Collect(Chain& chain, engine::Transform& stack, float& runningOffset, float spacing) {
    if (!AddHeads()) return;
    // A second touch of a collected piece, or the model itself, must not place it twice.
    if (InAnyChain(stack)) return;
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    chain.emplace_back(stack);
    // Parent first: the local position set below is relative to this object.
    stack.SetParent(&GetTransform());
    runningOffset += spacing;
    const engine::Transform* head = chain[0].Get();
    const glm::vec3 base = head ? head->LocalPosition() : glm::vec3(0.0f);
    stack.SetLocalPosition(base + glm::vec3(0.0f, 0.0f, runningOffset));
    CreateWave(chain);
}

// The routine keeps a pointer to the list, not a copy, so the list must outlive the wave.
void StackController::CreateWave(std::vector<engine::Handle<engine::Transform>>& stack) {
    const int count = static_cast<int>(stack.size());
    if (count < 2) return;
    engine::StartRoutine(*this, Wave(&stack, count));
}

engine::Routine StackController::Wave(Chain* chain, int count) {
    // A chain of four entries punches 3, 2, 1, with a wait before each; a skipped index still uses
    // up its wait.
    int i = count - 1;
    for (int n = 0; n < count - 1; ++n, --i) {
        co_await engine::Seconds(waveFrequency);
        // The chain may have lost pieces since the wave began; the model is never punched.
        if (i < 1 || i >= static_cast<int>(chain->size())) continue;
        if (engine::Transform* piece = (*chain)[static_cast<size_t>(i)].Get()) PunchPiece(*piece);
    }
}

// Picks a slot in this order: the piece's own, one whose tween has ended, a new one.
void StackController::PunchPiece(engine::Transform& piece) {
    Punch* slot = nullptr;
    for (Punch& p : scalePunches) {
        if (p.piece.Get() == &piece) {
            // Lands the running punch on its start scale, so punches never stack up the size.
            p.tween.Kill(true);
            slot = &p;
            break;
        }
    }
    if (!slot)
        for (Punch& p : scalePunches)
            if (!p.tween.IsActive()) {
                slot = &p;
                break;
            }
    if (!slot) slot = &scalePunches.emplace_back();
    slot->piece = piece;
    // Strength is taken from the current scale, so this must come after the kill above has
    // restored it.
    slot->tween = engine::Tween::PunchScale(piece, piece.LocalScale() * wavePunchScale, PunchDuration, PunchVibrato,
                                            PunchElasticity);
    ++punchCount;
    lastPunched = piece;
}

void StackController::EndPunch(const engine::Transform& piece) {
    for (Punch& p : scalePunches)
        if (p.piece.Get() == &piece) {
            p.tween.Kill(true);
            p.piece = nullptr;
        }
}

void StackController::RemoveFromFrontStack(engine::Transform& removedStack, bool killRemaining) {
    Remove(frontStack, removedStack, killRemaining, currentFrontStackOffset, -frontStackOffset);
}

void StackController::RemoveFromBackStack(engine::Transform& removedStack, bool killRemaining) {
    Remove(backStack, removedStack, killRemaining, currentBackStackOffset, backStackOffset);
}

void StackController::Remove(Chain& chain, engine::Transform& removedStack, bool killRemaining,
                             float& runningOffset, float change) {
    const auto it = std::find_if(chain.begin(), chain.end(),
                                 [&removedStack](const auto& h) { return h.Get() == &removedStack; });
    // The model leads both chains: taking it out would leave them headless.
    if (it == chain.end() || it == chain.begin()) return;
    // With model, A, B, C, removing A takes all three pieces if killRemaining is set, otherwise A
    // alone.
    const auto last = killRemaining ? chain.end() : it + 1;
    for (auto p = it; p != last; ++p) {
        if (engine::Transform* piece = p->Get()) {
            // Finishing the punch first lets the piece leave at its normal scale.
            EndPunch(*piece);
            piece->SetParent(nullptr);
        }
        // Counts entries whose piece no longer exists too, since each added its spacing when
        // collected.
        runningOffset += change;
    }
    chain.erase(it, last);
}

void StackController::DisableControls() {
    forwardMovement.Dispose();
    horizontalMovement.Dispose();
    touchDisposable.Dispose();
}

} // namespace game
