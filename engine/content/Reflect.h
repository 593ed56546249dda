#pragma once
// Reflection for content: one declaration per type lists its fields, and content reads and writes
// them by name.
//
//   // Spinner.h
//   class Spinner : public engine::Component {
//   public:
//       float speed = 90.0f;            // degrees per second
//       engine::Handle<engine::Transform> target;   // a path inside the same template
//       BOOST_DESCRIBE_CLASS(Spinner, (engine::Component), (speed, target), (), ())
//   };
//   // Spinner.cpp
//   ENGINE_REGISTER_COMPONENT(Spinner)     // in the type's own namespace
//
// Enums: BOOST_DESCRIBE_ENUM(Mode, A, B) next to the enum; content writes them by name.
// Data assets: derive from engine::DataAsset (or SingletonAsset<T>), describe, ENGINE_REGISTER_ASSET(T).
// The registered name is the type's name without its namespace; that is the "type" in content files.
#include <boost/describe.hpp>

#include <memory>
#include <string_view>

namespace engine {
class Component;
class DataAsset;
} // namespace engine

namespace engine::content {

/// Registers a component type under its bare name; content creates it and fills its fields.
template <class T> bool RegisterComponent(std::string_view qualifiedName);
/// Registers a data-asset type under its bare name.
template <class T> bool RegisterAsset(std::string_view qualifiedName);

} // namespace engine::content

#define ENGINE_REFLECT_CAT2(a, b) a##b
#define ENGINE_REFLECT_CAT(a, b) ENGINE_REFLECT_CAT2(a, b)

#define ENGINE_REGISTER_COMPONENT(T)                                                                         \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engineRegisteredComponent_, __LINE__) =            \
        ::engine::content::RegisterComponent<T>(#T);

#define ENGINE_REGISTER_ASSET(T)                                                                             \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engineRegisteredAsset_, __LINE__) =                \
        ::engine::content::RegisterAsset<T>(#T);

// The template definitions live in engine/content/TypeRegistry.h, which the registering .cpp includes
// (through engine/content/Content.h) so that every translation unit that only declares fields stays light.
