#pragma once
// Stream<T>: a recipe for a subscription: a source (a Subject, the frame, a timer) and up to
// MaxStages operators, applied in order. Nothing runs until Subscribe; each Subscribe makes one
// independent subscription (two subscriptions to one Timer recipe are two timers).
//
//   move = Observable::EveryUpdate()
//              .SkipUntil(bus.GetEvent(GameEvent::GameStart))   // nothing before the first GameStart
//              .TakeUntil(bus.GetEvent(GameEvent::GameEnd))     // ends at the first GameEnd
//              .TakeUntilDisable(*this)                          // ends when this component is disabled
//              .Where([this] { return moveEnable; })
//              .Subscribe([this] { Step(); });
//
// Operators:
//   Where(p)             passes the values for which p(value) (or p()) is true.
//   SkipUntil(subject)   drops values until subject first broadcasts.
//   TakeUntil(subject)   completes when subject first broadcasts.
//   TakeUntilDisable(c)  completes as soon as c is not active and enabled (at once if it is not now);
//                        ends quietly, without completing, once c is destroyed.
//   TakeUntilDestroy(c)  ends quietly once c is destroyed: c's callbacks are never called after, not
//                        even for values already inside a later Delay.
//   Delay(s, mode)       passes each value s seconds later on the game or real clock.
//   DelayFrame(n)        passes each value n frames later (in the Update hooks).
//   Take(n), First()     passes n values (one), then completes.
// Completion (a timer that fired, Take, TakeUntil) waits for values still in a Delay; disposing,
// TakeUntilDestroy and a lost lifetime drop them.
//
// Callbacks: Subscribe(onNext), Subscribe(onNext, onCompleted), Subscribe(onNext, onError),
// Subscribe(onNext, onError, onCompleted). On a stream of Unit, onNext may take no argument.
// Callbacks are kept inside the subscription, in a FramePool block; predicates in a std::function,
// which holds captures of up to two pointers without allocating.
#include "engine/flow/StreamPlan.h"
#include "engine/flow/Subscription.h"
#include "engine/flow/Unit.h"

#include <array>
#include <cassert>
#include <type_traits>
#include <utility>

namespace engine {

class World;
template <class T> class Subject;

template <class T> class Stream {
public:
    static constexpr size_t MaxStages = 6;

    /// The subject's broadcasts (defined in Subject.h).
    Stream(Subject<T>& subject); // NOLINT: implicit, so a subject goes wherever a stream does
    explicit Stream(detail::SourcePlan source) : source(std::move(source)) {}

    template <class F> [[nodiscard]] Stream Where(F&& predicate) && {
        detail::StagePlan<T> s;
        s.kind = detail::StageKind::Where;
        if constexpr (std::is_invocable_r_v<bool, std::decay_t<F>&, const T&>) {
            s.predicate = std::forward<F>(predicate);
        } else {
            static_assert(std::is_invocable_r_v<bool, std::decay_t<F>&>,
                          "Where needs bool(const T&) or bool()");
            s.predicate = [p = std::forward<F>(predicate)](const T&) mutable {
                return static_cast<bool>(p());
            };
        }
        return std::move(*this).With(std::move(s));
    }
    template <class U> [[nodiscard]] Stream SkipUntil(Subject<U>& trigger) && {
        return std::move(*this).WithTrigger(detail::StageKind::SkipUntil, trigger.Core());
    }
    template <class U> [[nodiscard]] Stream TakeUntil(Subject<U>& trigger) && {
        return std::move(*this).WithTrigger(detail::StageKind::TakeUntil, trigger.Core());
    }
    [[nodiscard]] Stream TakeUntilDisable(Component& owner) && {
        return std::move(*this).WithOwner(detail::StageKind::TakeUntilDisable, owner);
    }
    [[nodiscard]] Stream TakeUntilDestroy(Component& owner) && {
        return std::move(*this).WithOwner(detail::StageKind::TakeUntilDestroy, owner);
    }
    [[nodiscard]] Stream Delay(float seconds, TimeMode mode = TimeMode::Game) && {
        detail::StagePlan<T> s;
        s.kind = detail::StageKind::Delay;
        s.seconds = seconds > 0.0f ? seconds : 0.0f;
        s.mode = mode;
        return std::move(*this).With(std::move(s));
    }
    [[nodiscard]] Stream DelayFrame(int frames) && {
        detail::StagePlan<T> s;
        s.kind = detail::StageKind::DelayFrame;
        s.count = frames > 0 ? frames : 0;
        return std::move(*this).With(std::move(s));
    }
    [[nodiscard]] Stream Take(int count) && {
        detail::StagePlan<T> s;
        s.kind = detail::StageKind::Take;
        s.count = count > 0 ? count : 0;
        return std::move(*this).With(std::move(s));
    }
    [[nodiscard]] Stream First() && { return std::move(*this).Take(1); }

    // The same on a recipe kept in a variable (the recipe is copied).
    template <class F> [[nodiscard]] Stream Where(F&& p) const& {
        return Stream(*this).Where(std::forward<F>(p));
    }
    template <class U> [[nodiscard]] Stream SkipUntil(Subject<U>& t) const& {
        return Stream(*this).SkipUntil(t);
    }
    template <class U> [[nodiscard]] Stream TakeUntil(Subject<U>& t) const& {
        return Stream(*this).TakeUntil(t);
    }
    [[nodiscard]] Stream TakeUntilDisable(Component& c) const& { return Stream(*this).TakeUntilDisable(c); }
    [[nodiscard]] Stream TakeUntilDestroy(Component& c) const& { return Stream(*this).TakeUntilDestroy(c); }
    [[nodiscard]] Stream Delay(float s, TimeMode m = TimeMode::Game) const& {
        return Stream(*this).Delay(s, m);
    }
    [[nodiscard]] Stream DelayFrame(int n) const& { return Stream(*this).DelayFrame(n); }
    [[nodiscard]] Stream Take(int n) const& { return Stream(*this).Take(n); }
    [[nodiscard]] Stream First() const& { return Stream(*this).First(); }

    /// Starts the subscription. Frame and timer sources, delays and TakeUntilDisable run in the world
    /// of the first component named by an operator, else in the current world.
    template <class N> Subscription Subscribe(N&& onNext) && {
        return std::move(*this).Make(std::forward<N>(onNext), detail::NoCallback{}, detail::NoCallback{});
    }
    template <class N, class X> Subscription Subscribe(N&& onNext, X&& onErrorOrCompleted) && {
        if constexpr (std::is_invocable_v<std::decay_t<X>&, const StreamError&>)
            return std::move(*this).Make(std::forward<N>(onNext), std::forward<X>(onErrorOrCompleted),
                                         detail::NoCallback{});
        else
            return std::move(*this).Make(std::forward<N>(onNext), detail::NoCallback{},
                                         std::forward<X>(onErrorOrCompleted));
    }
    template <class N, class E, class C> Subscription Subscribe(N&& onNext, E&& onError, C&& onCompleted) && {
        return std::move(*this).Make(std::forward<N>(onNext), std::forward<E>(onError),
                                     std::forward<C>(onCompleted));
    }
    template <class... F> Subscription Subscribe(F&&... callbacks) const& {
        return Stream(*this).Subscribe(std::forward<F>(callbacks)...);
    }

    // Read by the subscription it becomes.
    [[nodiscard]] const detail::SourcePlan& Source() const { return source; }
    [[nodiscard]] size_t StageCount() const { return count; }
    [[nodiscard]] detail::StagePlan<T>& StageAt(size_t i) { return stages[i]; }
    [[nodiscard]] World* OwnerWorld() const { return world; }

private:
    Stream With(detail::StagePlan<T> stage) && {
        assert(count < MaxStages && "a stream takes at most Stream::MaxStages operators");
        if (count < MaxStages) stages[count++] = std::move(stage);
        return std::move(*this);
    }
    Stream WithTrigger(detail::StageKind kind, detail::SubjectCore& trigger) && {
        detail::StagePlan<T> s;
        s.kind = kind;
        s.trigger = detail::CoreRef(&trigger);
        return std::move(*this).With(std::move(s));
    }
    Stream WithOwner(detail::StageKind kind, Component& owner) &&;
    template <class N, class E, class C> Subscription Make(N&& onNext, E&& onError, C&& onCompleted) &&;

    detail::SourcePlan source;
    std::array<detail::StagePlan<T>, MaxStages> stages;
    uint8_t count = 0;
    World* world = nullptr;
};

} // namespace engine

#include "engine/flow/Pipeline.h"
