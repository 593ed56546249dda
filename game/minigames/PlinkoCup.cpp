/*
 * Steers the cup from finger movement and uses the first real drag as the signal that the game has
 * begun. StartMove subscribes MoveHorizontal to every frame; its first drag starts a second
 * subscription that pours objects on a timer, and steering carries on meanwhile. Both
 * subscriptions end on StopMove or when the component is disabled. SetObjectCount has to come
 * before that first drag, because the number to pour is read when pouring starts.
 */
#include "game/minigames/PlinkoCup.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Text3D.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"
#include "game/minigames/Plinko.h"
#include "game/services/PoolManager.h"
#include "game/ui/NewTutorialManager.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace game {

ENGINE_REGISTER_COMPONENT(PlinkoCup)

namespace {
// Fingers a frame may hold, reserved so steering never allocates.
constexpr size_t ReservedFingers = 10;
} // namespace

void PlinkoCup::Awake() {
    fingers.reserve(ReservedFingers);
}

void PlinkoCup::OnEnable() {
    // The subscription lasts only until disable, so it is made again on each enable.
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::MinigameExit, *this, [this] { StopMove(); }, EventManager::Lifetime::UntilDisable);
}

void PlinkoCup::StartMove() {
    moveEnable = true;
    // Clearing this makes the next drag count as a first one, which starts the pour and the
    // board's timer again.
    firstTouchDetected = false;
    moveDisposable.Dispose();
    moveDisposable = engine::Observable::EveryUpdate()
                         .TakeUntilDisable(*this)
                         .Where([this] { return moveEnable; })
                         .Subscribe([this] { MoveHorizontal(); });
}

// The tilt tween is left to run, and neither object count is touched.
void PlinkoCup::StopMove() {
    moveEnable = false;
    moveDisposable.Dispose();
    spawnDisposable.Dispose();
}

void PlinkoCup::MoveHorizontal() {
    use.GetFingers(engine::TouchInput::Get(), fingers);
    screenDelta =
        engine::AverageScreenDelta(std::span<const engine::Finger* const>(fingers.data(), fingers.size()));
    // Both axes count, so a purely vertical drag also starts the game although only x moves the
    // cup. The limit is squared: 1e-10 stands for a length of 0.00001.
    if (screenDelta.x * screenDelta.x + screenDelta.y * screenDelta.y < NoDragSquared) return;
    if (!firstTouchDetected) {
        // Set before the calls below so that they run once per StartMove. The same frame still
        // goes on to move the cup.
        firstTouchDetected = true;
        StartSpawningObjects();
        if (Plinko* board = plinko.Get()) board->StartTimerObservable();
        // The first drag on the first level of the first era ends the tutorial for good.
        if (YearManager* years = YearManager::Instance(); years && years->GetYear() == 0)
            if (LevelManager* levels = LevelManager::Instance(); levels && levels->GetLevelIndex() == 0)
                if (NewTutorialManager* tutorial = NewTutorialManager::Instance())
                    tutorial->TutorialComplete();
        if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::PlinkoStarted);
    }
    Translate(screenDelta);
}

void PlinkoCup::CompleteTutorial() {
    // Only the very first level teaches the plinko.
    YearManager* years = YearManager::Instance();
    LevelManager* levels = LevelManager::Instance();
    if (!years || !levels || years->GetYear() != 0 || levels->GetLevelIndex() != 0) return;
    if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) tutorial->TutorialComplete();
}

void PlinkoCup::Translate(glm::vec2 delta) {
    const GameConfig* config = GameConfig::Instance();
    const float sensitivity = config ? config->PlinkoSensivity : 0.0f;
    engine::Transform& self = GetTransform();
    glm::vec3 position = self.LocalPosition();
    // With x 0.5, delta 10, sensitivity 2 and a 0.02 s frame, x becomes 0.9; a delta of 20 would
    // give 1.3 and is held at 1. Without a config the sensitivity is 0 and the cup stays put.
    position.x = std::clamp(position.x + delta.x * sensitivity * engine::Time::DeltaTime(), MinX, MaxX);
    self.SetLocalPosition(position);
}

void PlinkoCup::CupRotateAnim() {
    engine::Transform* model = cup.Get();
    if (!model) return;
    tiltTween.Kill();
    tiltTween = engine::Tween::LocalRotate(*model, glm::vec3(0.0f, 0.0f, TiltAngleZ), TiltDuration);
}

void PlinkoCup::StartSpawningObjects() {
    CupRotateAnim();
    spawnDisposable.Dispose();
    poured = 0;
    // An empty cup still tilts, but no timer is started, so IsPouring stays false.
    if (objectCount <= 0) return;
    // With a 0.2 s spawnDelay and 5 objects, they leave at 0.7, 0.9, 1.1, 1.3 and 1.5 s.
    spawnDisposable = engine::Observable::Timer(TiltDuration + spawnDelay, spawnDelay)
                          .Take(objectCount)
                          .TakeUntilDisable(*this)
                          .Subscribe([this] { SpawnPlinkoObject(); });
}

void PlinkoCup::SpawnPlinkoObject() {
    const engine::Transform* from = spawnPoint.Get();
    if (PoolManager* pools = PoolManager::Instance())
        pools->GetFromPool(PoolName::PlinkoObject, from ? from->Position() : GetTransform().Position(), 0);
    // The inner max keeps the upper bound from going below 0, since std::clamp needs low <= high.
    // The count drops even when there is no pool manager.
    objectCurrentCount = std::clamp(objectCurrentCount - 1, 0, std::max(objectCount, 0));
    ++poured;
    SetBallText();
}

void PlinkoCup::SetBallText() {
    engine::Text3D* label = ballText.Get();
    if (!label) return;
    // The longest 32-bit int, -2147483648, takes 11 characters. to_chars writes no terminator, so
    // the label's length comes from the end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, objectCurrentCount).ptr;
    label->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void PlinkoCup::SetObjectCount(int count) {
    objectCount = count;
    objectCurrentCount = count;
    SetBallText();
}

} // namespace game
