#pragma once
// The operations a callback list may call, by component (or data-asset) type name and operation
// name. Content names them as text; they are looked up once, when the content is read, so a call
// costs one function pointer at run time.
//
//   static const bool r = RegisterOperation<&Player::OnTakeMoney>("Player", "OnTakeMoney");
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace game {

struct CallbackCall;

/// What an operation takes: nothing, the moment's own body (a trigger's or contact's other collider),
/// or a fixed value written in the content.
enum class CallbackArgument { None, Moment, Int, Float, Bool, String };

struct CallbackOperation {
    std::string name;
    CallbackArgument argument = CallbackArgument::None;
    /// `self` is the resolved target, already of the registered type; `moment` may be null.
    void (*call)(void* self, const CallbackCall& call, engine::Collider* moment) = nullptr;
};

struct CallbackType {
    std::string name;
    const std::type_info* type = nullptr;
    bool isAsset = false;
    /// For components: the first component of the type on an object, else null.
    engine::Component* (*findOn)(engine::GameObject& object) = nullptr;
    /// For components: a component found by findOn, as the registered type.
    void* (*asTarget)(engine::Component* component) = nullptr;
    /// For data assets: the asset as the registered type, or null when it is another type.
    void* (*asAsset)(engine::DataAsset* asset) = nullptr;
    std::vector<CallbackOperation> operations;

    /// The operation of that name; with two of one name, the one taking `preferred` wins.
    [[nodiscard]] const CallbackOperation* Find(std::string_view operation,
                                                CallbackArgument preferred = CallbackArgument::None) const;
    [[nodiscard]] std::string OperationList() const;
};

namespace detail {
CallbackType& CallbackTypeFor(std::string_view name, const std::type_info& type, bool isAsset);
void AddCallbackOperation(CallbackType& type, CallbackOperation op);
void WarnMissingMoment(const CallbackCall& call);
int IntOf(const CallbackCall& call);
float FloatOf(const CallbackCall& call);
bool BoolOf(const CallbackCall& call);
const std::string& StringOf(const CallbackCall& call);

template <class T> struct MemberClass;
template <class C, class R, class... A> struct MemberClass<R (C::*)(A...)> {
    using Class = C;
    using Args = void(A...);
};

template <class Args> struct ArgumentOf;
template <> struct ArgumentOf<void()> {
    static constexpr CallbackArgument value = CallbackArgument::None;
};
template <> struct ArgumentOf<void(engine::Collider&)> {
    static constexpr CallbackArgument value = CallbackArgument::Moment;
};
template <> struct ArgumentOf<void(int)> {
    static constexpr CallbackArgument value = CallbackArgument::Int;
};
template <> struct ArgumentOf<void(float)> {
    static constexpr CallbackArgument value = CallbackArgument::Float;
};
template <> struct ArgumentOf<void(bool)> {
    static constexpr CallbackArgument value = CallbackArgument::Bool;
};
template <> struct ArgumentOf<void(const std::string&)> {
    static constexpr CallbackArgument value = CallbackArgument::String;
};
template <> struct ArgumentOf<void(std::string_view)> {
    static constexpr CallbackArgument value = CallbackArgument::String;
};
} // namespace detail

/// Registers `Member` (a member function of a component or data-asset type taking nothing, the
/// moment's collider, an int, a float, a bool or a string) as `typeName`.`operation`. Two operations
/// of one name may differ in what they take: the content's argument picks one.
template <auto Member> bool RegisterOperation(std::string_view typeName, std::string_view operation) {
    using M = detail::MemberClass<decltype(Member)>;
    using T = typename M::Class;
    constexpr CallbackArgument kind = detail::ArgumentOf<typename M::Args>::value;
    constexpr bool isAsset = std::is_base_of_v<engine::DataAsset, T>;
    static_assert(isAsset || std::is_base_of_v<engine::Component, T>, "operations belong to components or assets");
    CallbackType& type = detail::CallbackTypeFor(typeName, typeid(T), isAsset);
    if constexpr (isAsset) {
        type.asAsset = [](engine::DataAsset* a) -> void* { return dynamic_cast<T*>(a); };
    } else {
        type.findOn = [](engine::GameObject& o) -> engine::Component* { return o.GetComponent<T>(); };
        type.asTarget = [](engine::Component* c) -> void* { return static_cast<T*>(c); };
    }
    CallbackOperation op{std::string(operation), kind, nullptr};
    op.call = [](void* self, const CallbackCall& call, engine::Collider* moment) {
        T& target = *static_cast<T*>(self);
        if constexpr (kind == CallbackArgument::None) {
            (void)call;
            (void)moment;
            (target.*Member)();
        } else if constexpr (kind == CallbackArgument::Moment) {
            if (!moment) return detail::WarnMissingMoment(call);
            (target.*Member)(*moment);
        } else if constexpr (kind == CallbackArgument::Int) {
            (void)moment;
            (target.*Member)(detail::IntOf(call));
        } else if constexpr (kind == CallbackArgument::Float) {
            (void)moment;
            (target.*Member)(detail::FloatOf(call));
        } else if constexpr (kind == CallbackArgument::Bool) {
            (void)moment;
            (target.*Member)(detail::BoolOf(call));
        } else {
            (void)moment;
            (target.*Member)(detail::StringOf(call));
        }
    };
    detail::AddCallbackOperation(type, std::move(op));
    return true;
}

/// Every registered type, in registration order.
[[nodiscard]] const std::vector<CallbackType*>& CallbackTypes();
[[nodiscard]] const CallbackType* FindCallbackType(std::string_view name);
[[nodiscard]] std::string CallbackTypeList();

} // namespace game
