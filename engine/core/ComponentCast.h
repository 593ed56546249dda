#pragma once
// ComponentCast<T>: dynamic_cast for component lookups, with the answer remembered per concrete type.
// Asking the language each time walks the class tree and compares type names, which made looking
// components up (every layout pass asks each UI object for three kinds) the dearest thing in a frame.
// Whether a concrete type is a T never changes, so each thread keeps the answers it has worked out.
#include "engine/core/Component.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T> [[nodiscard]] T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c); // an interface beside Component: asked each time
    } else {
        struct Answer {
            const std::type_info* type;
            bool is;
        };
        // One place per concrete type, found by hashing where its type record lives; two types that
        // share a place take turns, which costs a cast, never a wrong answer.
        thread_local std::array<Answer, 64> answers{};
        const std::type_info* type = &typeid(*c);
        const auto key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
        Answer& answer = answers[static_cast<size_t>(key >> 58)];
        if (answer.type == type) return answer.is ? static_cast<T*>(c) : nullptr;
        T* cast = dynamic_cast<T*>(c);
        answer = {type, cast != nullptr};
        return cast;
    }
}

} // namespace engine
