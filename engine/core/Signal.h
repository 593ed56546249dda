#pragma once
// Signal<Args...>: a synchronous broadcast to connected callbacks, in the order they connected.
// Safe against change while it broadcasts: a callback connected during a broadcast first runs on the
// next one; a callback disconnected during a broadcast is not called after its disconnection;
// broadcasts may nest. Connecting allocates; broadcasting does not.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void Disconnect(uint64_t id) = 0;
};
} // namespace detail

/// Ends one connection when disposed or destroyed. Move-only; disposing twice does nothing.
class SignalConnection {
public:
    SignalConnection() = default;
    SignalConnection(std::weak_ptr<detail::SignalCore> core, uint64_t id) : core(std::move(core)), id(id) {}
    SignalConnection(SignalConnection&& o) noexcept : core(std::move(o.core)), id(o.id) { o.id = 0; }
    SignalConnection& operator=(SignalConnection&& o) noexcept {
        if (this != &o) {
            Dispose();
            core = std::move(o.core);
            id = o.id;
            o.id = 0;
        }
        return *this;
    }
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    ~SignalConnection() { Dispose(); }

    void Dispose() {
        if (id == 0) return;
        if (auto c = core.lock()) c->Disconnect(id);
        core.reset();
        id = 0;
    }
    /// Keeps the connection for the signal's lifetime: this object no longer ends it.
    void Release() {
        core.reset();
        id = 0;
    }
    [[nodiscard]] bool IsConnected() const { return id != 0 && !core.expired(); }

private:
    std::weak_ptr<detail::SignalCore> core;
    uint64_t id = 0;
};

template <class... Args> class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() : core(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] SignalConnection Connect(Callback callback) {
        uint64_t id = ++core->nextId;
        core->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(callback), true}));
        return SignalConnection(core, id);
    }

    void Emit(Args... args) {
        // Keep the core alive even if a callback destroys the signal's owner.
        std::shared_ptr<Core> keep = core;
        Core& c = *keep;
        const size_t count = c.slots.size();
        ++c.depth;
        for (size_t i = 0; i < count && i < c.slots.size(); ++i) {
            Slot* slot = c.slots[i].get();
            if (slot->alive) slot->callback(args...);
        }
        if (--c.depth == 0 && c.dead > 0) c.Compact();
    }

    void DisconnectAll() {
        for (auto& s : core->slots)
            s->alive = false;
        core->dead = core->slots.size();
        if (core->depth == 0) core->Compact();
    }

    [[nodiscard]] size_t ConnectionCount() const { return core->slots.size() - core->dead; }

private:
    struct Slot {
        uint64_t id;
        Callback callback;
        bool alive;
    };
    struct Core final : detail::SignalCore {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t nextId = 0;
        int depth = 0;
        size_t dead = 0;

        void Disconnect(uint64_t id) override {
            for (auto& s : slots) {
                if (s->id == id && s->alive) {
                    s->alive = false;
                    ++dead;
                    break;
                }
            }
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return !s->alive; });
            dead = 0;
        }
    };
    std::shared_ptr<Core> core;
};

} // namespace engine
