#pragma once
// ComponentCast<T>: dynamic_cast for component lookups, with the answer remembered per concrete type.
// Asking the language each time walks the class tree and compares type names, which made looking
// components up (every layout pass asks each UI object for three kinds) the dearest thing in a frame.
// Whether a concrete type is a T never changes, so each thread keeps the answers it has worked out.
#include "engine/core/Component.h"

#include <array>
#include <cstddef>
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
        // A handful of concrete types meet any one lookup; past the table's size the oldest answer
        // gives way, so the table stays right, only slower, in a program with more.
        thread_local std::array<Answer, 48> answers{};
        thread_local size_t used = 0, replace = 0;
        const std::type_info* type = &typeid(*c);
        for (size_t i = 0; i < used; ++i)
            if (answers[i].type == type) return answers[i].is ? static_cast<T*>(c) : nullptr;
        T* cast = dynamic_cast<T*>(c);
        const Answer answer{type, cast != nullptr};
        if (used < answers.size()) {
            answers[used++] = answer;
        } else {
            answers[replace] = answer;
            replace = (replace + 1) % answers.size();
        }
        return cast;
    }
}

} // namespace engine
