#pragma once
// SingletonAsset<T>: base of data assets of which the game uses one, reached through T::Instance().
// The first call loads every asset of type T from content and keeps the first for the world's
// lifetime (the app run); scene loads never reset it. Two or more, or none, are reported.
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

#include <typeinfo>

namespace engine {

namespace detail {
/// The current world's kept asset of `type` (null without a world): looked up in its content on the
/// first call for the type, reported there when there are none or several, and kept.
[[nodiscard]] DataAsset* FindSingletonAsset(const std::type_info& type, const std::string& typeName,
                                            bool (*isOfType)(const DataAsset& asset));
} // namespace detail

template <class T> class SingletonAsset : public DataAsset {
public:
    [[nodiscard]] static T* Instance() {
        DataAsset* kept = detail::FindSingletonAsset(typeid(T), FullTypeName<T>(), [](const DataAsset& a) {
            return dynamic_cast<const T*>(&a) != nullptr;
        });
        return static_cast<T*>(kept);
    }
};

} // namespace engine
