/*
 * Turns a recipe into a live node and drives it until it ends. Make builds the node and its
 * stages, then Begin hooks up triggers, owner watches and the tick list, and the source last. A
 * value enters at OnNext and walks the stages in Push; a delay stage parks it in its queue, and
 * Tick later sends it on from the stage behind. Completion travels through CompleteFrom and waits
 * for parked values, while errors go straight to the callback. Callbacks may end the subscription
 * at many points, so the walks test ended before going on.
 */
#pragma once
// Pipeline<T>: one running subscription made from a Stream recipe. The node lives in one FramePool
// block, its stages right behind it; values go through the stages in order and reach the callback.
// Internal to Stream.h.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/flow/FlowSystem.h"
#include "engine/flow/FramePool.h"
#include "engine/flow/StreamPlan.h"
#include "engine/flow/SubscriptionNode.h"

#include <cassert>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::detail {

/// Values waiting in a Delay stage, oldest first (their due times never decrease).
template <class T> class DelayQueue {
public:
    void Push(double due, const T& value) {
        if (head > 0 && head == items.size()) {
            items.clear();
            head = 0;
        }
        items.emplace_back(due, value);
    }
    [[nodiscard]] bool Empty() const { return head == items.size(); }
    [[nodiscard]] double FrontDue() const { return items[head].first; }
    // Popped entries stay in the vector until it empties or at least 32 of them make up half of
    // it, so the cost of shifting is spread out. With 100 entries the first erase comes at the
    // 50th pop. The queue must not be empty.
    T PopFront() {
        T v = std::move(items[head].second);
        if (++head == items.size()) {
            items.clear();
            head = 0;
        } else if (head >= 32 && head * 2 >= items.size()) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        return v;
    }

private:
    std::vector<std::pair<double, T>> items;
    size_t head = 0;
};

// Lets TriggerReceiver, which is no template, report to a pipeline of whatever value type. The
// protected destructor keeps a pipeline from being deleted through this interface.
class TriggerTarget {
public:
    virtual void TriggerFired(int stage) = 0;
    virtual void TriggerGone(int stage) = 0;

protected:
    ~TriggerTarget() = default;
};

/// Listens to the subject of a SkipUntil or TakeUntil stage.
class TriggerReceiver final : public Receiver {
public:
    TriggerTarget* target = nullptr;
    int stage = 0;

    void OnNext(const void*) override { target->TriggerFired(stage); }
    // A trigger that fails or completes without a value does not count as fired: SkipUntil stays
    // closed and TakeUntil lets values through from then on.
    void OnError(const StreamError&) override { target->TriggerGone(stage); }
    void OnCompleted() override { target->TriggerGone(stage); }
    void OnLast(const void*) override {
        // Gone comes first: firing cuts the stage's link, and by now the trigger's source has
        // already dropped it.
        target->TriggerGone(stage);
        target->TriggerFired(stage);
    }
    void OnSourceGone() override { target->TriggerGone(stage); }
};

// Running state of one operator. The plan is used up as well: Take counts its plan.count down in
// place.
template <class T> struct Stage {
    explicit Stage(StagePlan<T>&& s) : plan(std::move(s)) {}
    StagePlan<T> plan;
    bool open = false;               // SkipUntil: the trigger has fired
    bool completeAfterDrain = false; // Delay: completion waits for the queue
    Link link;                       // trigger or owner watch
    uint32_t ownerDisables = 0;      // TakeUntilDisable: the owner's DisableCount when attached
    TriggerReceiver receiver;
    DelayQueue<T> queue;
};

template <class T>
class PipelineBase : public SubscriptionNode, public Receiver, public Ticker, public TriggerTarget {
public:
    void Begin(const SourcePlan& source, World* world);

    // The pointer must refer to a T. FlowSystem's lists send a Unit, so frame and timer sources
    // fit only a Stream of Unit.
    void OnNext(const void* value) override {
        if (ended) return;
        Busy keep(*this);
        if (LifetimeHolds()) Push(0, *static_cast<const T*>(value));
    }
    // A one-shot timer arrives here after RunTimers has removed its entry. The value goes first
    // and completion follows, unless the value already ended the subscription, as with Take(1),
    // which completes by itself.
    void OnLast(const void* value) override {
        sourceLink.source = nullptr; // the source let go before telling
        Busy keep(*this);
        OnNext(value);
        if (!ended) CompleteFrom(0);
    }
    // Errors skip the stages and overtake values still parked in a delay; those are never
    // delivered, since Tick stops once the subscription has ended.
    void OnError(const StreamError& error) override {
        sourceLink.source = nullptr;
        if (ended) return;
        Busy keep(*this);
        if (OwnersHold()) DeliverError(error);
        End();
    }
    void OnCompleted() override {
        sourceLink.source = nullptr;
        if (ended) return;
        Busy keep(*this);
        CompleteFrom(0);
    }
    // Ends without a completion callback: the source was torn down, as when FlowSystem is
    // destroyed, and did not finish.
    void OnSourceGone() override {
        sourceLink.source = nullptr;
        End();
    }
    void Tick() override;
    void TickerGone() override {
        tickLink.source = nullptr;
        End();
    }
    void TriggerFired(int stage) override;
    void TriggerGone(int stage) override { stages[stage].link.source = nullptr; }

protected:
    PipelineBase(uint32_t allocSize, Stage<T>* stages, int count)
        : SubscriptionNode(allocSize), stages(stages), count(count) {}
    ~PipelineBase() override {
        // The stages were built by placement new behind the node, so nothing else runs their
        // destructors.
        for (int i = 0; i < count; ++i)
            stages[i].~Stage<T>();
    }

    virtual void Deliver(const T& value) = 0;
    virtual void DeliverError(const StreamError& error) = 0;
    virtual void DeliverCompleted() = 0;

    /// TakeUntilDisable's owner is no longer active and enabled: the stream completes, unless that
    /// owner (or another the stream names) has been destroyed, which ends it quietly.
    void StageOwnerLost(int /*stage*/) override {
        if (ended) return;
        Busy keep(*this);
        // Checks existence only. OwnersHold would find this same owner disabled and call back in
        // here without end.
        if (OwnersExist()) DeliverCompleted();
        End();
    }
    // The lists at the other end hold plain pointers to this node or its receivers, so the source,
    // the tick list and the stages all have to be let go.
    void Detach() override {
        sourceLink.Cut();
        tickLink.Cut();
        for (int i = 0; i < count; ++i)
            stages[i].link.Cut();
    }

private:
    /// Whether the bound owner and every owner an operator names still exist; ends the subscription
    /// quietly when one is gone. Values and completions leaving a Delay, and completions, pass stages
    /// whose owner may have gone since: they are checked here, not only where a value enters.
    bool OwnersExist();
    /// OwnersExist, and every TakeUntilDisable owner still active and enabled (else it completes).
    bool OwnersHold();
    void Push(int from, const T& value);
    void CompleteFrom(int from);
    FlowSystem& Flow() {
        assert(flow && "frame and timer streams, delays and TakeUntilDisable need a World: make one first");
        return *flow;
    }

    Stage<T>* stages;
    int count;
    // Null when there is neither a bound nor a current world. Subject streams without delays or
    // TakeUntilDisable still run then.
    FlowSystem* flow = nullptr;
    Link sourceLink;
    Link tickLink;
};

template <class T> void PipelineBase<T>::Begin(const SourcePlan& source, World* world) {
    Busy keep(*this);
    if (!world) world = World::Current();
    if (world) flow = &FlowSystem::Of(*world);
    for (int i = 0; i < count && !ended; ++i) {
        Stage<T>& s = stages[i];
        switch (s.plan.kind) {
        case StageKind::SkipUntil:
        case StageKind::TakeUntil:
            s.receiver.target = this;
            s.receiver.stage = i;
            // Without a trigger nothing is attached: SkipUntil never opens and TakeUntil never
            // cuts off.
            if (s.plan.trigger) s.link = s.plan.trigger->Attach(s.receiver);
            break;
        case StageKind::TakeUntilDisable: {
            Component* owner = s.plan.owner.Get();
            // An owner that is already inactive completes the stream at once, before the source is
            // attached; a destroyed one ends it quietly.
            if (!owner || !owner->IsActiveAndEnabled()) {
                StageOwnerLost(i);
            } else {
                s.ownerDisables = owner->DisableCount();
                s.link = Flow().Watch(*this, *owner, i);
            }
            break;
        }
        case StageKind::TakeUntilDestroy:
            if (!s.plan.owner) End();
            break;
        case StageKind::Delay:
        case StageKind::DelayFrame:
            // One tick entry serves all delay stages, because Tick visits each of them.
            if (!tickLink.Attached()) tickLink = Flow().AttachTicker(*this);
            break;
        default:
            break;
        }
    }
    if (ended) return;
    // Attached last, so that even a value sent straight away finds the triggers and watches in
    // place.
    switch (source.kind) {
    case SourceKind::Subject: {
        Link link = source.subject->Attach(*this);
        // Attaching can already end the subscription, so the link is kept only if it is still
        // running.
        if (!ended) sourceLink = link;
        break;
    }
    case SourceKind::EveryUpdate:
        sourceLink = Flow().AttachEveryUpdate(*this);
        break;
    case SourceKind::EveryFixedUpdate:
        sourceLink = Flow().AttachEveryFixedUpdate(*this);
        break;
    case SourceKind::EveryEndOfFrame:
        sourceLink = Flow().AttachEveryEndOfFrame(*this);
        break;
    case SourceKind::Timer:
        sourceLink = Flow().AttachTimer(*this, source.due, source.period, source.mode);
        break;
    case SourceKind::None:
        End();
        break;
    }
}

template <class T> bool PipelineBase<T>::OwnersExist() {
    for (int i = 0; i < count; ++i) {
        const StageKind kind = stages[i].plan.kind;
        if ((kind == StageKind::TakeUntilDestroy || kind == StageKind::TakeUntilDisable) &&
            !stages[i].plan.owner) {
            End();
            return false;
        }
    }
    return LifetimeHolds();
}

template <class T> bool PipelineBase<T>::OwnersHold() {
    if (!OwnersExist()) return false;
    for (int i = 0; i < count; ++i) {
        const Stage<T>& s = stages[i];
        if (s.plan.kind != StageKind::TakeUntilDisable) continue;
        const Component* owner = s.plan.owner.Get();
        // The owner is not null here, as OwnersExist has just checked. Comparing counts also
        // catches an owner that was disabled and is enabled again: stored 3, now 4, so the stream
        // completes.
        if (!owner->IsActiveAndEnabled() || owner->DisableCount() != s.ownerDisables) {
            StageOwnerLost(i);
            return false;
        }
    }
    return true;
}

// Sends a value through the stages starting at `from` and delivers it if none of them stops or
// parks it. Tick passes the index behind a delay, so earlier stages do not see the value twice.
template <class T> void PipelineBase<T>::Push(int from, const T& value) {
    for (int i = from; i < count; ++i) {
        Stage<T>& s = stages[i];
        switch (s.plan.kind) {
        case StageKind::Where:
            // The predicate is user code and may end the subscription itself, so its answer alone
            // is not enough.
            if (!s.plan.predicate(value) || ended) return;
            break;
        case StageKind::SkipUntil:
            if (!s.open) return;
            break;
        // Nothing to test: TriggerFired ends the whole subscription when the cut-off comes.
        case StageKind::TakeUntil:
            break;
        case StageKind::TakeUntilDisable: {
            const Component* owner = s.plan.owner.Get();
            // RunWatches looks at owners only once per Update phase, so a value arriving between
            // the disable and that check has to be stopped here.
            if (!owner || !owner->IsActiveAndEnabled() || owner->DisableCount() != s.ownerDisables) {
                StageOwnerLost(i);
                return;
            }
            break;
        }
        case StageKind::TakeUntilDestroy:
            if (!s.plan.owner) {
                End();
                return;
            }
            break;
        case StageKind::Take:
            if (s.plan.count <= 0) return;
            // Counted before passing on, so a callback that emits into the same source again sees
            // the lower count. With Take(2) the first value leaves 1; the second leaves 0, is
            // delivered, and completion follows from the next stage.
            --s.plan.count;
            Push(i + 1, value);
            if (!ended && s.plan.count == 0) CompleteFrom(i + 1);
            return;
        case StageKind::Delay:
            s.queue.Push(Flow().Now(s.plan.mode) + s.plan.seconds, value);
            return;
        case StageKind::DelayFrame:
            // Frame numbers share the queue of doubles: a count of 2 in frame 10 is due in frame
            // 12.
            s.queue.Push(static_cast<double>(Flow().Frame() + s.plan.count), value);
            return;
        }
    }
    Deliver(value);
}

// Walks on from `from` and stops at the first delay that still holds values, leaving Tick to
// resume behind it. If none does, the completion is delivered and the subscription ends.
template <class T> void PipelineBase<T>::CompleteFrom(int from) {
    for (int i = from; i < count; ++i) {
        Stage<T>& s = stages[i];
        const bool delays = s.plan.kind == StageKind::Delay || s.plan.kind == StageKind::DelayFrame;
        if (delays && !s.queue.Empty()) {
            // Nothing more comes in; the completion follows the last delayed value out.
            s.completeAfterDrain = true;
            sourceLink.Cut();
            return;
        }
    }
    // When a disabled owner makes OwnersHold fail, StageOwnerLost has already delivered the
    // completion, so it is not sent twice.
    if (OwnersHold()) DeliverCompleted();
    End();
}

template <class T> void PipelineBase<T>::Tick() {
    if (ended) return;
    Busy keep(*this);
    // In stage order, so a value leaving one delay can enter a later one and be looked at in the
    // same Tick.
    for (int i = 0; i < count; ++i) {
        Stage<T>& s = stages[i];
        const bool byTime = s.plan.kind == StageKind::Delay;
        if (!byTime && s.plan.kind != StageKind::DelayFrame) continue;
        // The small slack matches the one in RunTimers: summed float deltas must not hold a value
        // back a frame over rounding. Frame numbers compare exactly.
        const double now = byTime ? Flow().Now(s.plan.mode) + 1e-6 : static_cast<double>(Flow().Frame());
        while (!s.queue.Empty() && s.queue.FrontDue() <= now) {
            // Taken out by value before delivery, because the callback may push into this queue
            // and move its storage.
            const T value = s.queue.PopFront();
            if (!OwnersHold()) return;
            Push(i + 1, value);
            if (ended) return;
        }
        // Example: a value at 2.0 with a delay of 1 and completion at 2.5. The value leaves at 3.0
        // and the completion follows in the same Tick, unless a later delay holds it.
        if (s.completeAfterDrain && s.queue.Empty()) {
            s.completeAfterDrain = false;
            CompleteFrom(i + 1);
            if (ended) return;
        }
    }
}

// SkipUntil needs a single firing, so it opens and drops the trigger. TakeUntil completes at once
// without going through CompleteFrom, so values parked in delays are discarded.
template <class T> void PipelineBase<T>::TriggerFired(int stage) {
    if (ended) return;
    Busy keep(*this);
    Stage<T>& s = stages[stage];
    if (s.plan.kind == StageKind::SkipUntil) {
        s.open = true;
        s.link.Cut();
    } else {
        if (OwnersHold()) DeliverCompleted();
        End();
    }
}

// Adds the callbacks to the typed base. Their concrete types are stored directly, and a NoCallback
// slot compiles to nothing when delivered.
template <class T, class N, class E, class C> class Pipeline final : public PipelineBase<T> {
public:
    template <class N2, class E2, class C2>
    Pipeline(uint32_t allocSize, Stage<T>* stages, int count, N2&& n, E2&& e, C2&& c)
        : PipelineBase<T>(allocSize, stages, count), onNext(std::forward<N2>(n)),
          onError(std::forward<E2>(e)), onCompleted(std::forward<C2>(c)) {}

protected:
    void Deliver(const T& value) override {
        // A callback may take the value or no argument at all; the form with the value wins if
        // both compile.
        if constexpr (std::is_invocable_v<N&, const T&>)
            onNext(value);
        else
            onNext();
    }
    void DeliverError(const StreamError& error) override {
        if constexpr (!std::is_same_v<E, NoCallback>)
            onError(error);
        else
            (void)error;
    }
    void DeliverCompleted() override {
        if constexpr (!std::is_same_v<C, NoCallback>) onCompleted();
    }

private:
    N onNext;
    E onError;
    C onCompleted;
};

} // namespace engine::detail

namespace engine {

template <class T> Stream<T> Stream<T>::WithOwner(detail::StageKind kind, Component& owner) && {
    detail::StagePlan<T> s;
    s.kind = kind;
    s.owner = Handle<Component>(owner);
    // The first owner settles the world unless one is already set; later owners leave it alone.
    if (!world) world = &owner.GetWorld();
    return std::move(*this).With(std::move(s));
}

// Consumes the recipe: its stages are moved into the block and the callbacks forwarded into the
// node.
template <class T>
template <class N, class E, class C>
Subscription Stream<T>::Make(N&& onNext, E&& onError, C&& onCompleted) && {
    using P = detail::Pipeline<T, std::decay_t<N>, std::decay_t<E>, std::decay_t<C>>;
    using S = detail::Stage<T>;
    static_assert(alignof(P) <= alignof(std::max_align_t) && alignof(S) <= alignof(std::max_align_t),
                  "over-aligned stream callback");
    // Rounds the node size up so the stages start aligned: 200 bytes with an alignment of 16 gives
    // 208.
    constexpr size_t head = (sizeof(P) + alignof(S) - 1) / alignof(S) * alignof(S);
    const size_t size = head + count * sizeof(S);
    void* block = detail::FramePool::Allocate(size);
    auto* stageArray = reinterpret_cast<S*>(static_cast<std::byte*>(block) + head);
    for (size_t i = 0; i < count; ++i)
        ::new (static_cast<void*>(stageArray + i)) S(std::move(stages[i]));
    // The node is told the block size because FramePool::Free needs the same figure.
    auto* p = ::new (block) P(static_cast<uint32_t>(size), stageArray, count, std::forward<N>(onNext),
                              std::forward<E>(onError), std::forward<C>(onCompleted));
    // The handle exists before Begin, which may already run callbacks or end the subscription.
    Subscription subscription(p);
    p->Begin(source, world);
    return subscription;
}

} // namespace engine
