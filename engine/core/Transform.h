#pragma once
// Transform: an object's place in the hierarchy and its pose.
// Conventions: y up, +z forward, +x right (left-handed, as level content is authored).
// Euler angles are degrees, applied z, then x, then y; read back in [0, 360).
// World values are derived from the parent chain and cached until something above changes.
#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    // Local pose, relative to the parent.
    [[nodiscard]] const glm::vec3& LocalPosition() const { return localPosition; }
    [[nodiscard]] const glm::quat& LocalRotation() const { return localRotation; }
    [[nodiscard]] const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);
    void SetLocalScale(const glm::vec3& value);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose.
    [[nodiscard]] glm::vec3 Position() const;
    [[nodiscard]] glm::quat Rotation() const;
    /// Scale in world space, ignoring shear (product of the scales up the chain).
    [[nodiscard]] glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& value);
    void SetRotation(const glm::quat& value);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 Forward() const;
    [[nodiscard]] glm::vec3 Right() const;
    [[nodiscard]] glm::vec3 Up() const;

    [[nodiscard]] const glm::mat4& LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    /// Moves by a world-space offset.
    void Translate(const glm::vec3& worldOffset);
    /// Rotates by Euler degrees about the object's own axes.
    void Rotate(const glm::vec3& eulerDegrees);
    /// Turns +z towards the point, keeping worldUp up.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy.
    [[nodiscard]] Transform* Parent() const { return parent; }
    /// Re-parents (null: to the scene root). worldPositionStays keeps the world pose; otherwise the
    /// local values are kept. Refuses (and returns false) to make an object its own ancestor.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] size_t ChildCount() const { return children.size(); }
    [[nodiscard]] Transform& GetChild(size_t index) const { return *children[index]; }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    /// Finds a descendant by path ("Panel/ValueText"); the first segment names a direct child.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    /// Depth-first search of every descendant for this name.
    [[nodiscard]] Transform* FindDeep(std::string_view childName) const;
    [[nodiscard]] Transform& Root();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    /// Path from the root object ("Player/Root/Model").
    [[nodiscard]] std::string Path() const;

    /// Grows whenever this transform's world pose may have changed (its own change or a parent's).
    /// Systems that mirror poses (physics) compare it with the stamp they saw last.
    [[nodiscard]] uint32_t ChangeStamp() const {
        // A dirty transform takes no new stamp when something above it moves again; resolving it here
        // makes sure the next change above does stamp it, so no reader ever misses one.
        UpdateWorld();
        return changeStamp;
    }

private:
    friend class GameObject;
    friend class World;

    void MarkDirty();
    void UpdateWorld() const;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable glm::mat4 localToWorld{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale{1.0f};
    mutable bool dirty = true;
    uint32_t changeStamp = 1;
};

/// Euler angles in degrees, applied z, then x, then y, each about the unrotated axes, to a quaternion
/// and back (read back in [0, 360)).
[[nodiscard]] glm::quat EulerToQuat(const glm::vec3& degrees);
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& rotation);

} // namespace engine
