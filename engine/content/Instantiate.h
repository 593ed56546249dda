#pragma once
// Instantiate: builds a template's whole tree, with the lifecycle held until every field is set.
// The root is kept inactive while it is built; then its authored active flag is restored, which
// runs Awake and OnEnable in tree order on objects whose fields (and paths) are already set.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace engine::content {

class Template;
struct TemplateRef;

/// Builds an instance under `parent` (null: a root of the current world's active scene), keeping the
/// template's authored local pose. Returns the root, or null (reported) when the template is unusable.
GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr);
/// As above, with the root placed at a world position and rotation.
GameObject* Instantiate(const Template* tmpl, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& ref, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
/// Builds into a given scene (as a root when parent is null).
GameObject* InstantiateIn(Scene& scene, const Template* tmpl, Transform* parent = nullptr);

/// Builds a scene template: the children of its root become root objects of `scene`, all built
/// before any of them wakes. False when the template is unusable.
bool InstantiateScene(const Template* tmpl, Scene& scene);

} // namespace engine::content
