#pragma once
// UniqueFunction<R(Args...)>: a move-only callable for what the world keeps for long (frame hooks, the
// scene builder). Not std::function: World.h is read by most of the tree, and <functional> alone
// would more than double what it costs to read. Making one allocates; calling one does not.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature> class UniqueFunction;

template <class R, class... Args> class UniqueFunction<R(Args...)> {
public:
    UniqueFunction() = default;
    UniqueFunction(std::nullptr_t) {}

    template <
        class F, class D = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<D, UniqueFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    UniqueFunction(F&& f) // NOLINT: implicit on purpose, so lambdas pass straight in
        : target(new Holder<D>(std::forward<F>(f))) {}

    UniqueFunction(UniqueFunction&& other) noexcept : target(std::exchange(other.target, nullptr)) {}
    UniqueFunction& operator=(UniqueFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            target = std::exchange(other.target, nullptr);
        }
        return *this;
    }
    UniqueFunction(const UniqueFunction&) = delete;
    UniqueFunction& operator=(const UniqueFunction&) = delete;
    ~UniqueFunction() { Reset(); }

    explicit operator bool() const { return target != nullptr; }

    /// Calls the stored callable; calling an empty one is a programming error.
    R operator()(Args... args) const { return target->Call(std::forward<Args>(args)...); }

    void Reset() {
        // Empty before the callable goes: what its destructor runs may reach this function again.
        delete std::exchange(target, nullptr);
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual R Call(Args&&... args) = 0;
    };
    template <class D> struct Holder final : Base {
        template <class F> explicit Holder(F&& f) : callable(std::forward<F>(f)) {}
        R Call(Args&&... args) override { return callable(std::forward<Args>(args)...); }
        D callable;
    };

    Base* target = nullptr;
};

} // namespace engine
