#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

} // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so R[row][col] is m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    const float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::MarkDirty() {
    // Invariant: below a dirty transform, every descendant in the walk is dirty already.
    if (dirty) return;
    dirty = true;
    ++changeStamp;
    // Inactive children (a pooled bullet's model, say) are not walked: they compare stamps when read.
    for (Transform* c : children)
        if (c->inWalk) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty) {
        // In the walk: every change above has marked this one, so clean means up to date.
        if (inWalk || !parent) return;
        // Outside it: the parent's stamp tells whether its pose moved since this one was built.
        parent->UpdateWorld();
        if (parent->changeStamp == parentStampSeen) return;
        ++changeStamp;
    } else if (parent) {
        parent->UpdateWorld();
    }
    Compose();
}

void Transform::Compose() const {
    // parent * translate * rotate * scale, in one pass: the rotation's columns scaled, the position as
    // the last column; the parent's matrix is affine (built here too), so its last row is never read.
    const glm::quat& q = localRotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    const glm::vec3 c0 = glm::vec3(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)) * localScale.x;
    const glm::vec3 c1 = glm::vec3(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)) * localScale.y;
    const glm::vec3 c2 = glm::vec3(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)) * localScale.z;
    const glm::vec3& t = localPosition;
    if (parent) {
        const glm::mat4& p = parent->localToWorld;
        localToWorld[0] = p[0] * c0.x + p[1] * c0.y + p[2] * c0.z;
        localToWorld[1] = p[0] * c1.x + p[1] * c1.y + p[2] * c1.z;
        localToWorld[2] = p[0] * c2.x + p[1] * c2.y + p[2] * c2.z;
        localToWorld[3] = p[0] * t.x + p[1] * t.y + p[2] * t.z + p[3];
        worldRotation = parent->worldRotation * localRotation;
        worldScale = parent->worldScale * localScale;
        parentStampSeen = parent->changeStamp;
    } else {
        localToWorld[0] = glm::vec4(c0, 0.0f);
        localToWorld[1] = glm::vec4(c1, 0.0f);
        localToWorld[2] = glm::vec4(c2, 0.0f);
        localToWorld[3] = glm::vec4(t, 1.0f);
        worldRotation = localRotation;
        worldScale = localScale;
    }
    dirty = false;
}

void Transform::EnterWalk() {
    // Below a transform outside the walk no change would reach this one: stay outside, reading by stamps.
    if (inWalk || (parent && !parent->inWalk)) return;
    // The parent is in the walk, so its stamp is current; a stamp other than the one this was built
    // from means a change above went unheard while this was outside. Marked now, this one keeps the
    // rule MarkDirty stops on: below a dirty transform, all in the walk are dirty.
    if (!dirty && parent && parent->changeStamp != parentStampSeen) {
        dirty = true;
        ++changeStamp;
    }
    inWalk = true;
}

void Transform::LeaveWalk() {
    if (!inWalk) return; // nothing below one outside the walk is in it
    inWalk = false;
    for (Transform* c : children)
        c->LeaveWalk();
}

void Transform::SetLocalPosition(const glm::vec3& v) {
    localPosition = v;
    dirty = false; // force the walk: MarkDirty stops at dirty transforms
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& v) {
    localRotation = glm::normalize(v);
    dirty = false;
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& v) {
    localScale = v;
    dirty = false;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    localPosition = p;
    localRotation = glm::normalize(r);
    dirty = false;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    SetLocalRotation(EulerToQuat(d));
}

glm::vec3 Transform::Position() const {
    UpdateWorld();
    return glm::vec3(localToWorld[3]);
}
glm::quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}
glm::vec3 Transform::LossyScale() const {
    UpdateWorld();
    return worldScale;
}

void Transform::SetPosition(const glm::vec3& v) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(v) : v);
}
void Transform::SetRotation(const glm::quat& v) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * v : v);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    if (parent)
        SetLocalPositionAndRotation(parent->InverseTransformPoint(p), glm::inverse(parent->Rotation()) * r);
    else
        SetLocalPositionAndRotation(p, r);
}
glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerToQuat(d));
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

const glm::mat4& Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld;
}
glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return Rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(Rotation()) * d;
}

void Transform::Translate(const glm::vec3& offset) {
    SetPosition(Position() + offset);
}
void Transform::Rotate(const glm::vec3& euler) {
    SetLocalRotation(localRotation * EulerToQuat(euler));
}

void Transform::LookAt(const glm::vec3& point, const glm::vec3& up) {
    const glm::vec3 dir = point - Position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH turns +z towards the direction, which matches this engine's convention.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return true;
    if (newParent && newParent->IsChildOf(*this)) return false;
    GameObject& go = GetGameObject();
    const glm::vec3 pos = Position();
    const glm::quat rot = Rotation();
    const glm::vec3 scale = LossyScale();

    if (parent)
        std::erase(parent->children, this);
    else
        go.scene->RemoveRoot(go);

    // An object follows its new parent into that parent's scene.
    Scene* targetScene = newParent ? newParent->GetGameObject().scene : go.scene;
    if (targetScene != go.scene) {
        std::vector<GameObject*> subtree;
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            subtree.push_back(&t->GetGameObject());
            for (Transform* c : t->children)
                stack.push_back(c);
        }
        for (GameObject* member : subtree)
            targetScene->Adopt(member->scene->Release(*member));
    }

    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    else
        go.scene->AddRoot(go);
    // Before any callback can read it: no change would walk down to it below a parent outside the walk.
    if (parent && !parent->inWalk) LeaveWalk();
    go.RefreshDestroying();

    if (worldPositionStays) {
        if (parent) {
            const glm::vec3 ps = parent->LossyScale();
            localPosition = parent->InverseTransformPoint(pos);
            localRotation = glm::normalize(glm::inverse(parent->Rotation()) * rot);
            localScale = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                          ps.z != 0 ? scale.z / ps.z : 0};
        } else {
            localPosition = pos;
            localRotation = rot;
            localScale = scale;
        }
    }
    dirty = false;
    MarkDirty();
    go.RefreshActiveInHierarchy();
    go.GetWorld().ParentChanged(*this);
    return true;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children)
            if (c->GetGameObject().GetName() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view childName) const {
    for (Transform* c : children) {
        if (c->GetGameObject().GetName() == childName) return c;
        if (Transform* found = c->FindDeep(childName)) return found;
    }
    return nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return *t;
}

size_t Transform::SiblingIndex() const {
    if (!parent) {
        const auto& roots = GetGameObject().GetScene().RootObjects();
        return static_cast<size_t>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
    }
    return static_cast<size_t>(std::find(parent->children.begin(), parent->children.end(), this) -
                               parent->children.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& list = parent->children;
    std::erase(list, this);
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

std::string Transform::Path() const {
    std::string path = GetGameObject().GetName();
    for (const Transform* t = parent; t; t = t->parent)
        path = t->GetGameObject().GetName() + "/" + path;
    return path;
}

} // namespace engine
