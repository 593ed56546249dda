#pragma once
// InplaceFunction<R(Args...), Capacity>: a callable kept inside the object, never on the heap.
// Tween callbacks are made on hot paths (every hit, every shot); a std::function per tween would
// allocate as soon as a lambda captures more than a pointer or two. A callable that does not fit
// is a compile error, which keeps the steady-state frame free of allocations by construction.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t Capacity = 48> class InplaceFunction;

template <class R, class... Args, size_t Capacity> class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction(F&& f) { // NOLINT: implicit on purpose, so lambdas pass straight in
        static_assert(sizeof(D) <= Capacity,
                      "callable too large for a tween callback: capture less (a pointer or a handle), or "
                      "keep the state in the component and capture `this`");
        static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned callable");
        static_assert(std::is_nothrow_move_constructible_v<D>, "callable must be nothrow-movable");
        ::new (static_cast<void*>(storage)) D(std::forward<F>(f));
        ops = &OpsFor<D>::table;
    }

    InplaceFunction(InplaceFunction&& other) noexcept { MoveFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops != nullptr; }

    /// Calls the stored callable; calling an empty one is a programming error.
    R operator()(Args... args) const {
        return ops->invoke(const_cast<unsigned char*>(storage), std::forward<Args>(args)...);
    }

    void Reset() {
        // Empty before the destructor runs: what it calls may reach this function again.
        if (const Ops* old = std::exchange(ops, nullptr)) old->destroy(storage);
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };
    template <class D> struct OpsFor {
        static R Invoke(void* p, Args&&... args) {
            return (*static_cast<D*>(p))(std::forward<Args>(args)...);
        }
        static void Move(void* to, void* from) {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        }
        static void Destroy(void* p) { static_cast<D*>(p)->~D(); }
        static constexpr Ops table{&Invoke, &Move, &Destroy};
    };

    void MoveFrom(InplaceFunction& other) {
        if (other.ops) {
            other.ops->move(storage, other.storage);
            ops = other.ops;
            other.ops = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char storage[Capacity];
    const Ops* ops = nullptr;
};

} // namespace engine
