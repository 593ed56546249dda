#pragma once
// Handle<T>: a weak, generational reference to a GameObject or Component.
// Cheap to copy (8 bytes), owns nothing, reads as null once its target has been destroyed.
#include "engine/core/Object.h"

#include <cstddef>
#include <string_view> // declares std::hash, which is all the hash below needs: <functional> costs more
#include <type_traits>

namespace engine {

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id(target ? target->Id() : ObjectId{}) {}
    Handle(T& target) : id(target.Id()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id(other.Id()) {}

    /// The target, or null once it has been destroyed.
    [[nodiscard]] T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsNull() const { return Get() == nullptr; }

    [[nodiscard]] ObjectId Id() const { return id; }
    void Reset() { id = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id == b.id; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.IsNull(); }

private:
    ObjectId id;
};

} // namespace engine

template <class T> struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept {
        return (static_cast<size_t>(h.Id().generation) << 32) ^ h.Id().index;
    }
};
