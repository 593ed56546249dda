/*
 * Turns bullet damage into soldiers: hits charge a power bar, a full bar spins a three-slice disc,
 * and the disc's final angle picks the pool the soldiers come from. Slices, icons, spin targets
 * and the reward test are all computed from the same shares, which Start settles first. Hits
 * during a spin keep charging but cannot start another. spinCounter selects both threshold and
 * spawn platform and stops at the last threshold, while spinsMade keeps counting. The collector
 * ends it: soldiers leave for the band, the trigger goes off and the wheel sinks.
 */
#include "game/minigames/SoldierWheel.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"
#include "game/enemies/DamageTextManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerStats.h"
#include "game/runner/Soldier.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/services/PoolObject.h"

#include <algorithm>
#include <cmath>

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierWheel)

namespace {

// A full circle over 100 percent: a share of 40 covers 144 degrees.
constexpr float DegreesPerPercent = 3.6f;
constexpr std::array<float, 3> DefaultShares{40.0f, 35.0f, 25.0f};
// Spins that fit in the list before it has to grow: the tuning's five thresholds at three each.
constexpr size_t ReservedSoldiers = 15;

// Brings an angle into one positive turn. fmod keeps the sign, so -504 first gives -144, and
// adding 360 makes it 216.
float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

// Index into the three-entry arrays; the clamp keeps an unexpected type from reaching outside
// them.
int KindIndex(SoldierType type) {
    return std::clamp(static_cast<int>(type), 0, 2);
}

// The truncated total luck, as the odds and the luck labels count it.
int Luck() {
    const PlayerStats* stats = PlayerStats::Instance();
    return stats ? static_cast<int>(stats->GetTotalLuck()) : 0;
}

void SetZAngle(const engine::Handle<engine::Transform>& target, float degrees) {
    if (engine::Transform* t = target.Get()) t->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

} // namespace

std::string SoldierWheel::Where() const {
    return "SoldierWheel \"" + GetTransform().Path() + "\": ";
}

std::string SoldierWheel::LevelText(int amount) {
    return "Lv." + std::to_string(amount);
}

int SoldierWheel::WonCount(SoldierType type) const {
    return won[static_cast<size_t>(KindIndex(type))];
}

void SoldierWheel::OnEnable() {
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::CapacityLevelUp, *this, [this] { IncreaseSoldierSpawnAmount(); },
            EventManager::Lifetime::UntilDisable);
    // The callback captures this wheel, so OnDisable drops the publication.
    published = engine::StateRegistry::Publish("SoldierWheel", [this](engine::StateWriter& w) {
        w.Float("power", currentPower);
        w.Int("level", soldierSpawnAmount);
        w.Int("spins", spinsMade);
        w.BeginObject("won");
        w.Int("CommonSoldier", won[0]);
        w.Int("RareSoldier", won[1]);
        w.Int("EpicSoldier", won[2]);
        w.EndObject();
    });
}

void SoldierWheel::OnDisable() {
    published.Reset();
}

void SoldierWheel::Start() {
    spawnedSoldiers.reserve(ReservedSoldiers);
    // Fills shares, which AdjustSlices and SetSoldierIconsPos below depend on.
    CheckContent();
    // The resting rotation is recorded before a hit can knock the disc, since knocks are measured
    // from it and return to it.
    if (engine::Transform* disc = wheel.Get()) currentRotation = disc->Rotation();
    // Runs before the bar is set up below, which takes its upper end from maxPower.
    SetMaxPower();
    AdjustSlices();
    if (engine::Slider* bar = powerBar.Get()) {
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(maxPower);
        bar->SetValue(0.0f);
    }
    SetSoldierIcons();
    SetSoldierIconsPos();
    RefreshLevelText();
}

// Reports content mistakes once, at Start, and settles the shares. Apart from the shares nothing
// is corrected here; the methods that use the other fields have their own fallbacks.
void SoldierWheel::CheckContent() {
    const std::string where = Where();
    // Three finite shares of 0 or more are played as given, even when the sum is off; a wrong sum
    // just earns a warning.
    if (slicePercentages.size() == 3 &&
        std::ranges::all_of(slicePercentages, [](float s) { return std::isfinite(s) && s >= 0.0f; })) {
        std::copy(slicePercentages.begin(), slicePercentages.end(), shares.begin());
        const float sum = shares[0] + shares[1] + shares[2];
        if (std::abs(sum - 100.0f) > 0.01f)
            engine::Log::Warning(where + "slicePercentages add up to " + std::to_string(sum) +
                                     ", not 100; the slices will not close the circle",
                                 this);
    } else {
        shares = DefaultShares;
        engine::Log::Error(where + "slicePercentages needs three shares of 0 or more (common, rare, epic); "
                                   "playing 40, 35, 25",
                           this);
    }
    if (!wheel) engine::Log::Error(where + "wheel is not set; name the rotating disc", this);
    if (!baseCollider)
        engine::Log::Error(where + "baseCollider is not set; name the wheel's trigger volume, or it keeps "
                                   "taking bullets after its soldiers have left",
                           this);
    if (soldierImages.size() < 3)
        engine::Log::Error(where + "soldierImages lists " + std::to_string(soldierImages.size()) +
                               " images; give three (common, rare, epic)",
                           this);

    const GameConfig* config = GameConfig::Instance();
    const size_t thresholds = config ? config->WheelSpinThresholds.size() : 0;
    if (thresholds < 2)
        engine::Log::Error(where + "GameConfig.WheelSpinThresholds has " + std::to_string(thresholds) +
                               " entries; the wheel needs at least two (power for spin 0, 1, ...)",
                           this);
    else if (config && std::ranges::any_of(config->WheelSpinThresholds, [](int t) { return t <= 0; }))
        engine::Log::Warning(where + "GameConfig.WheelSpinThresholds holds a power of 0 or less; every hit "
                                     "will spin the wheel at that spin",
                             this);
    // spinCounter stops at the last threshold, so five thresholds reach four different platforms.
    // The floor of 1 covers missing or single thresholds.
    const size_t needed = thresholds > 1 ? thresholds - 1 : 1;
    if (spawnPlatforms.size() < needed)
        engine::Log::Error(where + "spawnPlatforms lists " + std::to_string(spawnPlatforms.size()) +
                               " platforms but the thresholds allow " + std::to_string(needed) +
                               " spins before the last repeats; later spins reuse the last platform",
                           this);
    for (size_t p = 0; p < spawnPlatforms.size(); ++p) {
        const auto& points = spawnPlatforms[p].spawnPoints;
        const auto set = static_cast<size_t>(
            std::ranges::count_if(points, [](const auto& h) { return static_cast<bool>(h); }));
        // Unset entries count as a mistake even when enough others are set, because SpawnPoint
        // picks by index and would land on the gap.
        if (set < static_cast<size_t>(MaxSpawnAmount) || set < points.size())
            engine::Log::Error(where + "spawnPlatforms[" + std::to_string(p) + "] has " + std::to_string(set) +
                                   " usable spawn points; give it " + std::to_string(MaxSpawnAmount) +
                                   " (a spin gives up to that many soldiers)",
                               this);
    }
}

// ---------------------------------------------------------------- set-up

void SoldierWheel::SetMaxPower() {
    const GameConfig* config = GameConfig::Instance();
    const std::vector<int>* thresholds = config ? &config->WheelSpinThresholds : nullptr;
    if (!thresholds || thresholds->empty()) {
        // Reported at Start; the field's default power stays.
        spinCounter = 0;
    } else {
        // After the last threshold the counter stays there, so with five entries it goes 0 to 4
        // and further spins cost the same as the last. SpawnPoint relies on this clamped value
        // too.
        spinCounter = std::clamp(spinCounter, 0, static_cast<int>(thresholds->size()) - 1);
        maxPower = static_cast<float>((*thresholds)[static_cast<size_t>(spinCounter)]);
    }
    // A tutorial level replaces the configured power with a linear one, but still uses the counter
    // as clamped above.
    if (LevelManager* levels = LevelManager::Instance(); levels && levels->IsTutorialLevel())
        maxPower = static_cast<float>(spinCounter * TutorialPowerStep + TutorialPowerBase);
    if (engine::Slider* bar = powerBar.Get()) bar->SetMaxValue(maxPower);
}

// Lays the three slices end to end, each turned back by the shares before it. Shares of 40, 35, 25
// start at 0, -144 and -270 degrees.
void SoldierWheel::AdjustSlices() {
    const float common = shares[0] * DegreesPerPercent;
    const float rare = shares[1] * DegreesPerPercent;
    const std::array<std::pair<const engine::Handle<engine::Slider>*, float>, 3> slices{
        {{&commonSoldierSlider, 0.0f}, {&rareSoldierSlider, -common}, {&epicSoldierSlider, -(common + rare)}}};
    for (size_t k = 0; k < slices.size(); ++k) {
        engine::Slider* slider = slices[k].first->Get();
        if (!slider) continue;
        // A share is a percentage whatever range the content gave the slider.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(100.0f);
        slider->SetValue(shares[k]);
        slider->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, slices[k].second});
    }
}

// Turns each icon to the middle of its slice: with shares of 40, 35, 25 the angles are -72, -207
// and -315.
void SoldierWheel::SetSoldierIconsPos() {
    const float common = shares[0] * DegreesPerPercent;
    const float rare = shares[1] * DegreesPerPercent;
    const float epic = shares[2] * DegreesPerPercent;
    SetZAngle(commonSoldierImage, -(common / 2.0f));
    SetZAngle(rareSoldierImage, -(common + rare / 2.0f));
    SetZAngle(epicSoldierImage, -(common + rare + epic / 2.0f));
}

void SoldierWheel::SetSoldierIcons() {
    int era = 0;
    if (YearManager* years = YearManager::Instance()) era = years->GetYear();
    const GameConfig* config = GameConfig::Instance();
    if (!config) return;
    const std::array<const std::vector<GameConfig::Sprite>*, 3> icons{
        &config->CommonSoldierIcons, &config->RareSoldierIcons, &config->EpicSoldierIcons};
    constexpr std::array<const char*, 3> names{"CommonSoldierIcons", "RareSoldierIcons", "EpicSoldierIcons"};
    // Stops at the shorter of the two lists, so missing images are passed over.
    for (size_t k = 0; k < icons.size() && k < soldierImages.size(); ++k) {
        engine::Image* image = soldierImages[k].Get();
        const std::vector<GameConfig::Sprite>& list = *icons[k];
        if (!image) continue;
        if (list.empty()) {
            engine::Log::Error(Where() + "GameConfig." + names[k] + " is empty; give one icon per era", this);
            continue;
        }
        // A negative era counts as 0, and one past the end takes the last icon: era 5 with three
        // icons gives index 2. The flag limits the warning to one for the whole wheel, whichever
        // kind meets it first.
        const size_t index = std::min(static_cast<size_t>(std::max(era, 0)), list.size() - 1);
        if (index != static_cast<size_t>(std::max(era, 0)) && !iconEraReported) {
            iconEraReported = true;
            engine::Log::Warning(Where() + "GameConfig." + names[k] + " has no icon for era " +
                                     std::to_string(era) + "; showing the last one",
                                 this);
        }
        image->sprite = list[index];
    }
}

void SoldierWheel::RefreshLevelText() {
    if (engine::Text* label = levelText.Get()) label->SetText(LevelText(soldierSpawnAmount));
}

void SoldierWheel::IncreaseSoldierSpawnAmount() {
    // At the cap the level stays the same, but the text and effect still run. The amount is read
    // when soldiers are spawned, so a level gained while the disc turns already counts for that
    // spin.
    soldierSpawnAmount = std::clamp(soldierSpawnAmount + 1, 0, MaxSpawnAmount);
    RefreshLevelText();
    PoolManager::SpawnEffect(PoolName::SoldierWheelLevelUpFx, GetTransform().Position());
}

// ---------------------------------------------------------------- contacts

void SoldierWheel::OnTriggerEnter(engine::Collider& other) {
    if (Bullet* bullet = other.GetComponent<Bullet>())
        // A bullet another target has already spent in this step charges nothing.
        if (bullet->GetGameObject().ActiveInHierarchy()) OnBullet(bullet->GetGameObject(), bullet->Damage());
    if (other.GetGameObject().CompareTag("Collector")) OnCollector();
}

// Spends one bullet: charge, effects, then switch-off. The position is copied first, and the
// bullet goes inactive last, which is what the test in OnTriggerEnter looks for.
void SoldierWheel::OnBullet(engine::GameObject& bulletObject, float damage) {
    const glm::vec3 at = bulletObject.GetTransform().Position();
    HitWheel(damage);
    PoolManager::SpawnEffect(PoolName::HitFX, at);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::HitSound);
    if (DamageTextManager* texts = DamageTextManager::Instance())
        texts->GetText(at + glm::vec3(0.0f, DamageTextHeight, 0.0f), damage);
    bulletObject.SetActive(false);
}

void SoldierWheel::OnCollector() {
    // One send-off per wheel, however many collector bodies come or come back.
    if (collectorArrived) return;
    collectorArrived = true;
    // A turning disc gets a delay in real time, so that its soldiers can join the others. If the
    // spin outlasts the delay, SpawnSoldiers sends the late ones after them.
    if (spinAnimProgress)
        sendOffRoutine = engine::StartRoutine(*this, SendOffLater());
    else
        SendOff();
}

engine::Routine SoldierWheel::SendOffLater() {
    co_await engine::RealSeconds(SendOffDelay);
    sendOffRoutine.Reset();
    SendOff();
}

void SoldierWheel::SendOff() {
    // Set before anything leaves, so that a reward arriving from now on goes straight to the band.
    sentOff = true;
    if (engine::Collider* c = baseCollider.Get()) c->SetEnabled(false);
    // Soldiers are detached before the sink starts; as children of the wheel they would be carried
    // down with it.
    SoldiersGoToMiniGame();
    sinkTween.Kill();
    sinkTween = engine::Tween::MoveY(GetTransform(), SinkHeight, SinkDuration);
}

void SoldierWheel::SoldiersGoToMiniGame() {
    int index = 0;
    for (const engine::Handle<Soldier>& handle : spawnedSoldiers) {
        Soldier* soldier = handle.Get();
        if (!soldier || !soldier->GetGameObject().ActiveInHierarchy()) continue;
        soldier->GetTransform().SetParent(nullptr, true);
        // The index advances just for soldiers still active, so their band numbers run from 0
        // without gaps.
        soldier->MoveToBand(index++);
    }
}

// ---------------------------------------------------------------- power and spin

void SoldierWheel::HitWheel(float power) {
    if (!std::isfinite(power)) return; // a broken damage must not jam the bar for good
    currentPower += power;
    if (engine::Slider* bar = powerBar.Get()) bar->SetValue(currentPower);
    // Power gained during a spin is kept, and may pass the threshold. The test below sees it at
    // the first hit after the spin ends.
    if (spinAnimProgress) return;
    if (maxPower <= currentPower) {
        // The surplus over the threshold is lost.
        currentPower = 0.0f;
        if (engine::Slider* bar = powerBar.Get()) bar->SetValue(0.0f);
        SpinWheel();
    } else {
        PunchEffect();
    }
}

// Turns a roll into one of three target angles. At luck 0, rolls below 10 give common + rare, 10
// to 24 give 0, and the rest give common. At luck 5 the limits move to 15 and 35, so luck widens
// both special bands.
float SoldierWheel::TargetForRoll(int r) const {
    const int luck = Luck();
    const float common = shares[0] * DegreesPerPercent;
    const float rare = shares[1] * DegreesPerPercent;
    if (r < luck + 10) return common + rare;
    if (r < 2 * luck + 25) return 0.0f;
    return common;
}

void SoldierWheel::SpinWheel() {
    // A knock under way lands first, so the spin starts from the resting angle.
    rotateTween.Kill(true);
    // Must come second: completing the first tween runs its callback, which starts this one.
    rotateTween2.Kill(true);

    spinAnimProgress = true;
    // Raised before SetMaxPower, so hits during this spin already charge toward the next
    // threshold, and SpawnPoint subtracts one to get back to this spin.
    ++spinCounter;
    ++spinsMade;
    SetMaxPower();

    const float common = shares[0] * DegreesPerPercent;
    const float rare = shares[1] * DegreesPerPercent;
    float target = common;
    // A forced kind uses the same three angles as the roll and ignores luck.
    if (manuelSpin) {
        switch (soldierType) {
        case SoldierType::CommonSoldier: target = common; break;
        case SoldierType::RareSoldier: target = 0.0f; break;
        case SoldierType::EpicSoldier: target = common + rare; break;
        }
    } else {
        target = TargetForRoll(engine::Rng().Range(0, 100));
    }
    // Stored before the effect and the disc's turn, because SpawnWheelFx reads it, and so does
    // DiscAngle when no disc is set.
    targetRotation = target;
    SpawnWheelFx();

    if (engine::Transform* disc = wheel.Get()) {
        rotateTween = engine::Tween::Rotate(*disc, glm::vec3(0.0f, 0.0f, -(target + SpinExtraDegrees)),
                                            spinDuration, engine::RotateMode::Numeric)
                          .SetEase(engine::Ease::OutQuart)
                          .OnComplete([this] { DetermineReward(); });
    } else {
        DetermineReward(); // reported at Start; the reward still comes
    }

    // Knocks left over from the previous spin are stopped, or two routines would drive the flipper
    // together.
    engine::StopRoutine(*this, flipperRoutine);
    flipperRoutine = engine::StartRoutine(*this, FlipperRoutine());
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::PrizeWheel);
}

engine::Routine SoldierWheel::FlipperRoutine() {
    for (int i = 0; i < FlipperKnocksPerSpin; ++i) {
        FlipperAnimation();
        co_await engine::Seconds(FlipperKnockInterval);
    }
    flipperRoutine.Reset();
}

// The disc's actual angle, or without a disc the angle the spin would have ended on, both wrapped
// to one turn.
float SoldierWheel::DiscAngle() const {
    if (const engine::Transform* disc = wheel.Get()) return Wrap360(disc->EulerAngles().z);
    return Wrap360(-(targetRotation + SpinExtraDegrees));
}

// Reads the slice from the final angle plus half a turn. With shares of 40, 35, 25, up to 144 is
// common, up to 270 rare and the rest epic: a disc at 216 gives 396, wrapped to 36, so common; one
// at 100 gives 280, so epic.
void SoldierWheel::DetermineReward() {
    const float a = Wrap360(DiscAngle() + 180.0f);
    const float common = shares[0] * DegreesPerPercent;
    const float rare = shares[1] * DegreesPerPercent;
    PoolName pool = PoolName::EpicSoldier;
    if (a <= common)
        pool = PoolName::CommonSoldier;
    else if (a <= common + rare)
        pool = PoolName::RareSoldier;
    SpawnSoldiers(pool);
    // The stopping angle becomes the new rest that knocks return to. It is stored before the flag
    // clears and hits may knock the disc again.
    if (engine::Transform* disc = wheel.Get()) currentRotation = disc->Rotation();
    spinAnimProgress = false;
}

void SoldierWheel::SpawnWheelFx() {
    // The effect follows the target, not where the disc will stop.
    const float common = shares[0] * DegreesPerPercent;
    const float rare = shares[1] * DegreesPerPercent;
    PoolName effect = PoolName::WheelRareFx;
    if (targetRotation <= common)
        effect = PoolName::WheelCommonFx;
    else if (targetRotation <= common + rare)
        effect = PoolName::WheelEpicFx;

    PoolManager* pools = PoolManager::Instance();
    if (!pools) return;
    const engine::Transform* disc = wheel.Get();
    const glm::vec3 at =
        (disc ? disc->Position() : GetTransform().Position()) + glm::vec3(0.0f, 0.0f, WheelFxOffsetZ);
    engine::GameObject* fx = pools->GetFromPool(effect, at, 0);
    if (!fx) return;
    fx->GetTransform().SetParent(&GetTransform(), true);
    PoolObject* pooled = fx->GetComponent<PoolObject>();
    // The disable count is taken now, so RetireEffect can tell this loan of the pooled object from
    // a later one.
    engine::StartRoutine(*this, RetireEffect(fx, pooled, pooled ? pooled->DisableCount() : 0));
}

// Waits in real time, then switches the effect off if it is still the same loan. Handles are
// passed instead of pointers because the object may be destroyed during the wait.
engine::Routine SoldierWheel::RetireEffect(engine::Handle<engine::GameObject> fx,
                                           engine::Handle<PoolObject> pooled, uint32_t disables) {
    co_await engine::RealSeconds(WheelFxLife);
    engine::GameObject* go = fx.Get();
    if (!go) co_return;
    // Gone back to its pool meanwhile (its own timer may be shorter) and perhaps lent out again:
    // it is no longer this wheel's to switch off.
    if (const PoolObject* p = pooled.Get(); p && p->DisableCount() != disables) co_return;
    go->SetActive(false);
}

// Picks the platform by spin and the point by soldier. The first spin has spinCounter 1 and uses
// platform 0; spins beyond the list reuse the last platform, and extra soldiers share its last
// point. Null when there is nothing to pick or the entry is unset.
engine::Transform* SoldierWheel::SpawnPoint(int i) const {
    if (spawnPlatforms.empty()) return nullptr;
    const size_t platform =
        static_cast<size_t>(std::clamp(spinCounter - 1, 0, static_cast<int>(spawnPlatforms.size()) - 1));
    const auto& points = spawnPlatforms[platform].spawnPoints;
    if (points.empty()) return nullptr;
    return points[std::min(static_cast<size_t>(std::max(i, 0)), points.size() - 1)].Get();
}

// Places one soldier per capacity level. A failed pool request is skipped without a retry, so a
// spin can give fewer than the level.
void SoldierWheel::SpawnSoldiers(PoolName soldierPoolName) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) {
        engine::Log::Error(Where() + "no PoolManager in the scene, so the spin gives no soldiers", this);
        return;
    }
    int leaving = 0;
    for (int i = 0; i < soldierSpawnAmount; ++i) {
        const engine::Transform* point = SpawnPoint(i);
        // A missing point puts the soldier at the wheel's own position.
        const glm::vec3 at = point ? point->Position() : GetTransform().Position();
        engine::GameObject* go = pools->GetFromPool(soldierPoolName, at, 0);
        if (!go) continue; // the pool has said why
        Soldier* soldier = go->GetComponent<Soldier>();
        if (!soldier) {
            engine::Log::Error(Where() + "the " + std::string(PoolNameText(soldierPoolName)) +
                                   " pool gave an object without a Soldier; fix the pool's template",
                               this);
            go->SetActive(false);
            continue;
        }
        // Pool objects are reused, so the evolve value is set back for the new soldier.
        soldier->SetEvolveValue(0);
        engine::Transform& t = go->GetTransform();
        t.SetParent(&GetTransform(), true);
        // Applied after parenting, so the half turn is relative to the wheel and not to the world.
        t.SetLocalRotation(engine::EulerToQuat({0.0f, 180.0f, 0.0f}));
        spawnedSoldiers.emplace_back(*soldier);
        // Counts the kind the soldier itself reports, not the pool that was asked for.
        ++won[static_cast<size_t>(KindIndex(soldier->GetSoldierType()))];
        PoolManager::SpawnEffect(PoolName::SoldierPurchaseFX, at);
        // Won after the others left (the collector came while this spin was still turning): these
        // follow them onto the band at once rather than stay behind on a sunken wheel.
        if (sentOff) {
            t.SetParent(nullptr, true);
            soldier->MoveToBand(leaving++);
        }
    }
}

// ---------------------------------------------------------------- knocks

void SoldierWheel::PunchEffect() {
    // Completed, not just stopped, so that LocalScale below is read at rest; otherwise quick hits
    // would build on a half-punched size.
    punchTween.Kill(true);
    // Stopped without completing, so the swing-back callback does not fire. The new knock starts
    // from the present angle.
    rotateTween.Kill();
    rotateTween2.Kill();
    engine::Transform* disc = wheel.Get();
    if (disc) {
        punchTween = engine::Tween::PunchScale(*disc, disc->LocalScale() * PunchShare, PunchDuration, 1, 1.0f);
        // Measured from the stored rest, not from the disc's present angle, so repeated hits
        // cannot make the disc drift.
        const float rest = engine::QuatToEuler(currentRotation).z;
        rotateTween = engine::Tween::Rotate(*disc, glm::vec3(0.0f, 0.0f, rest - KnockDegrees), KnockDuration)
                          .SetEase(engine::Ease::OutQuart)
                          .OnComplete([this] {
                              engine::Transform* d = wheel.Get();
                              if (!d) return;
                              rotateTween2 = engine::Tween::Rotate(*d, currentRotation, KnockBackDuration)
                                                 .SetEase(engine::Ease::Linear);
                          });
    }
    FlipperAnimation();
}

// Swings the flipper out and then back to zero. Both the spin routine and single knocks call it,
// so a call may arrive in the middle of a swing.
void SoldierWheel::FlipperAnimation() {
    // Completing the swing out starts the swing back, which the second kill then lands at rest.
    flipperTween.Kill(true);
    flipperTween2.Kill(true);
    engine::Transform* flap = flipperTransform.Get();
    if (!flap) return;
    flipperTween = engine::Tween::LocalRotate(*flap, glm::vec3(0.0f, 0.0f, FlipperDegrees), FlipperDuration)
                       .OnComplete([this] {
                           engine::Transform* f = flipperTransform.Get();
                           if (!f) return;
                           flipperTween2 = engine::Tween::LocalRotate(*f, glm::vec3(0.0f), FlipperBackDuration);
                       });
}

} // namespace game
