#pragma once
// The type registry behind ENGINE_REGISTER_COMPONENT / ENGINE_REGISTER_ASSET: for every registered
// type its bare name, a factory, and its described fields (own and of described bases), each with a
// reader that turns JSON into a pre-bound setter and a writer that turns the field back into JSON.
#include "engine/content/Codec.h"
#include "engine/content/Reflect.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class Component;
class DataAsset;
} // namespace engine

namespace engine::content {

struct FieldInfo {
    const char* name;
    /// Reads `value` into a setter for this field; null (after reporting) when it cannot be read.
    std::unique_ptr<BoundSetter> (*read)(const JsonIn& value);
    /// Writes the field of `self` (a pointer to the registered type) into out.
    void (*write)(const void* self, JsonOut& out);
};

enum class TypeKind { Component, Asset };

struct TypeInfo {
    std::string name; ///< bare name, what content writes as "type"
    std::string qualifiedName;
    TypeKind kind = TypeKind::Component;
    std::type_index type = typeid(void);
    /// The type itself and its described bases, for checking what a path points at.
    std::vector<std::type_index> lineage;
    std::vector<FieldInfo> fields;
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::unique_ptr<DataAsset> (*createAsset)() = nullptr;
    /// The registered type's address inside a created object.
    void* (*componentSelf)(Component*) = nullptr;
    void* (*assetSelf)(DataAsset*) = nullptr;

    /// The field of this name, or null.
    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    /// "a, b, c": the field names, for messages.
    [[nodiscard]] std::string FieldList() const;
};

/// Every registered type. Filled by static registrars before main; read-only afterwards.
class TypeRegistry {
public:
    [[nodiscard]] static TypeRegistry& Get();
    /// Adds a type; a second type of the same bare name is an error (logged) and is dropped.
    bool Add(TypeInfo info);
    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    [[nodiscard]] const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types; }
    /// "A, B, C": the registered names of this kind, for messages.
    [[nodiscard]] std::string NameList(TypeKind kind) const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types;
};

namespace detail {

/// Everything after the last "::".
[[nodiscard]] std::string_view BareName(std::string_view qualified);

template <class T> void CollectLineage(std::vector<std::type_index>& out) {
    out.emplace_back(typeid(T));
    if constexpr (boost::describe::has_describe_bases<T>::value)
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&](auto base) { CollectLineage<typename decltype(base)::type>(out); });
}

template <class T> void CollectFields(std::vector<FieldInfo>& out) {
    if constexpr (boost::describe::has_describe_bases<T>::value)
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&](auto base) {
                using B = typename decltype(base)::type;
                if constexpr (boost::describe::has_describe_members<B>::value) CollectFields<B>(out);
            });
    if constexpr (boost::describe::has_describe_members<T>::value)
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>(
            [&](auto d) {
                using D = decltype(d);
                out.push_back({D::name, &ReadMember<T, D>, &WriteMember<T, D>});
            });
}

template <class T> TypeInfo MakeTypeInfo(std::string_view qualifiedName, TypeKind kind) {
    TypeInfo info;
    info.qualifiedName = std::string(qualifiedName);
    info.name = std::string(BareName(qualifiedName));
    info.kind = kind;
    info.type = typeid(T);
    CollectLineage<T>(info.lineage);
    CollectFields<T>(info.fields);
    return info;
}

} // namespace detail

template <class T> bool RegisterComponent(std::string_view qualifiedName) {
    static_assert(std::is_base_of_v<Component, T>, "ENGINE_REGISTER_COMPONENT needs a Component type");
    TypeInfo info = detail::MakeTypeInfo<T>(qualifiedName, TypeKind::Component);
    info.createComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    info.componentSelf = [](Component* c) -> void* { return static_cast<T*>(c); };
    return TypeRegistry::Get().Add(std::move(info));
}

template <class T> bool RegisterAsset(std::string_view qualifiedName) {
    static_assert(std::is_base_of_v<DataAsset, T>, "ENGINE_REGISTER_ASSET needs a DataAsset type");
    TypeInfo info = detail::MakeTypeInfo<T>(qualifiedName, TypeKind::Asset);
    info.createAsset = []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); };
    info.assetSelf = [](DataAsset* a) -> void* { return static_cast<T*>(a); };
    return TypeRegistry::Get().Add(std::move(info));
}

/// Writes every described field of `value` (own and of described bases) as one JSON object.
template <class T> void WriteFields(const T& value, JsonOut& out) {
    std::vector<FieldInfo> fields;
    detail::CollectFields<T>(fields);
    for (const FieldInfo& f : fields) {
        JsonOut m = out.Member(f.name);
        f.write(&value, m);
    }
}

} // namespace engine::content
