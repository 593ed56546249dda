#pragma once
// SubjectCore: the untyped heart of a Subject. Keeps its receivers in subscription order and
// broadcasts to them with the reentrancy rules of Subject. Reference-counted, so a broadcast keeps
// it alive even when a receiver destroys the Subject that owns it.
#include "engine/flow/SlotList.h"
#include "engine/flow/StreamLinks.h"

#include <optional>

namespace engine::detail {

class SubjectCore final : public Source {
public:
    SubjectCore() { receivers.Reserve(8); }
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;

    void AddRef() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }

    /// Attaches r. On a completed or failed core, r hears the end at once and is not kept.
    /// Returns an unattached link then, and on a disposed core.
    Link Attach(Receiver& r);
    void Remove(uint64_t token) override { receivers.Remove(token); }

    void Next(const void* value);
    void Error(const StreamError& error);
    void Completed();
    /// Detaches every receiver quietly (they hear OnSourceGone); later pushes do nothing.
    void Dispose();

    [[nodiscard]] size_t ReceiverCount() const { return receivers.Count(); }
    [[nodiscard]] bool IsStopped() const { return completed || error.has_value(); }
    [[nodiscard]] bool IsDisposed() const { return disposed; }

private:
    ~SubjectCore();
    void DetachAll(bool quietly);

    SlotList<Receiver*> receivers;
    std::optional<StreamError> error;
    int refs = 0;
    bool completed = false;
    bool disposed = false;
};

/// An owning reference to a SubjectCore.
class CoreRef {
public:
    CoreRef() = default;
    explicit CoreRef(SubjectCore* c) : core(c) {
        if (core) core->AddRef();
    }
    CoreRef(const CoreRef& o) : CoreRef(o.core) {}
    CoreRef(CoreRef&& o) noexcept : core(o.core) { o.core = nullptr; }
    CoreRef& operator=(CoreRef o) noexcept {
        std::swap(core, o.core);
        return *this;
    }
    ~CoreRef() {
        if (core) core->Release();
    }
    [[nodiscard]] SubjectCore* Get() const { return core; }
    SubjectCore* operator->() const { return core; }
    explicit operator bool() const { return core != nullptr; }

private:
    SubjectCore* core = nullptr;
};

} // namespace engine::detail
