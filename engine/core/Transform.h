#pragma once
// Transform: an object's place in the hierarchy and its pose.
// Conventions: y up, +z forward, +x right (left-handed, as level content is authored).
// Euler angles are degrees, applied z, then x, then y; read back in [0, 360).
// World values are derived from the parent chain and cached until something above changes.
// Two ways of hearing about a change above. Transforms "in the walk" (those of objects active in the
// hierarchy) are marked at once: MarkDirty walks down to them. The walk does not go below the rest (a
// pooled bullet's switched-off model, say): they remember the parent's ChangeStamp their world values
// were built from, and compare it when read. Rules that keep both right: only a child of a transform in
// the walk joins it, and it catches up on what it missed as it joins; leaving takes the whole subtree
// out; a transform re-parented below one outside the walk leaves it.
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
        // makes sure the next change above does stamp it, so no reader ever misses one. One outside the walk
        // takes in (and stamps) here any change above it that it was not told of.
        UpdateWorld();
        return changeStamp;
    }

private:
    friend class GameObject;
    friend class World;

    void MarkDirty();
    void UpdateWorld() const;
    /// Builds the world matrix, rotation and scale from the local pose and the parent's (resolved) ones.
    void Compose() const;
    /// Called just before the object turns active in the hierarchy: from then on it relies on being
    /// marked by changes above, so one it missed while outside the walk is taken in now.
    void EnterWalk();
    /// Called just before the object turns inactive: changes above stop walking down to its subtree.
    void LeaveWalk();

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable glm::mat4 localToWorld{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale{1.0f};
    mutable bool dirty = true;
    // MarkDirty walks down into this one, so clean means up to date. Never true below one where it is
    // false. Set as the object turns on; an object taken off by other means than its own
    // GameObject::SetActive path (destruction) stays in the walk, which costs a visit and nothing else.
    bool inWalk = false;
    // Mutable: an inactive object learns of a change above it only when read, and stamps it then.
    mutable uint32_t changeStamp = 1;
    // The parent's ChangeStamp when the world values were last built (never a stamp before the first).
    mutable uint32_t parentStampSeen = 0;
};

/// Euler angles in degrees, applied z, then x, then y, each about the unrotated axes, to a quaternion
/// and back (read back in [0, 360)).
[[nodiscard]] glm::quat EulerToQuat(const glm::vec3& degrees);
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& rotation);

} // namespace engine
