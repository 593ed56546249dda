#pragma once
// Calc: stateless helpers for vectors, rotations, colours, number texts and spatial queries.
// Angles are degrees; "horizontal" is the x-z plane. The queries run against the current world's
// physics and read the poses of its last step.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class Calc {
public:
    /// (v.z, v.y, -v.x): the vector turned a quarter to the right about y.
    [[nodiscard]] static glm::vec3 Right(const glm::vec3& vector);
    /// World position zero, world rotation none, local scale one.
    static void ResetAll(engine::Transform& transform);
    /// Local position zero, local rotation none, local scale one.
    static void LocalResetAll(engine::Transform& transform);

    /// Quadratic Bezier point of a, b, c at t clamped to 0..1.
    [[nodiscard]] static glm::vec3 Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t);
    /// The same at t as given (extrapolates outside 0..1).
    [[nodiscard]] static glm::vec3 CurveUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                                  float t);
    /// With u = t clamped to 0..1, p and q the two inner Bezier points at u: p moved towards q by at most
    /// the distance t (q itself when it is within t of p).
    [[nodiscard]] static glm::vec3 CurveMoveTowords(const glm::vec3& a, const glm::vec3& b,
                                                    const glm::vec3& c, float t);

    /// Money text: `value` with `digit` decimals (taken within 0..45) and a point whatever the locale;
    /// a value whose truncation to hundredths is whole is shown without decimals when
    /// removeDigitsWhenInt is set (350 -> "350", 12.5 -> "12.5", 3.004 -> "3", 2.96 -> "3.0" for
    /// digit 1). Rounds the number as its shortest decimal text reads, halves away from zero
    /// (12.25 -> "12.3", 0.35 -> "0.4", -12.25 -> "-12.3"); a value that rounds to zero has no minus.
    [[nodiscard]] static std::string LimitedFloatWithDot(float value, int digit, bool removeDigitsWhenInt);
    /// `value` rounded to `digit` decimals, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    [[nodiscard]] static float LimitDigits(float value, int digit);
    /// Adds h, s and v (hue as a fraction of a turn) in HSV space, converts back without clamping the
    /// channels; alpha 1.
    [[nodiscard]] static engine::Color AddHSVToRGB(const engine::Color& color, float h, float s, float v);

    /// Rotation looking along Direction(position, target, reverse, zeroY); none for a zero direction.
    [[nodiscard]] static glm::quat LookAt(const glm::vec3& position, const glm::vec3& target, bool reverse,
                                          bool zeroY);
    /// Unit vector from position1 to position2 (the other way when reverse); zero when the points are
    /// closer than 0.00001; then y zeroed when zeroY, without normalising again.
    [[nodiscard]] static glm::vec3 Direction(const glm::vec3& position1, const glm::vec3& position2,
                                             bool reverse, bool zeroY);

    /// The object of the sphere query's hit nearest to origin (the first on equal distance), or null.
    [[nodiscard]] static engine::GameObject* GetClosestObject(const glm::vec3& origin, float radius,
                                                              uint32_t layerMask);
    /// The objects of every hit of the sphere query, in the query's order.
    [[nodiscard]] static std::vector<engine::GameObject*> GetClosestObjects(const glm::vec3& origin,
                                                                            float radius, uint32_t layerMask);

    /// `count` points on a horizontal circle of `radius` round the origin, at 360 / count x i degrees:
    /// x = sin(angle) x radius, y = 0, z = cos(angle) x radius.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionsInRadius(int count, float radius);
    /// Per axis, changeVector's component where its flag is set, else defaultVector's.
    [[nodiscard]] static glm::vec3 ChangeVector(const glm::vec3& defaultVector, const glm::vec3& changeVector,
                                                bool x, bool y, bool z);
    /// Unsigned angle between the vectors in degrees; 0 when either is (nearly) zero.
    [[nodiscard]] static float Angle(const glm::vec3& direction1, const glm::vec3& direction2);
    /// (value - start) / (end - start) clamped to 0..1; with start == end, 1 from end on and 0 below it.
    [[nodiscard]] static float ReturnIn01Range(float start, float end, float value);
    /// (largest value, index of the last element equal to it); (0, -1) for an empty list.
    [[nodiscard]] static std::pair<float, int> GetHighestFloat(std::span<const float> values);
    /// (smallest value, index of the last element equal to it); (0, -1) for an empty list.
    [[nodiscard]] static std::pair<float, int> GetLowestFloat(std::span<const float> values);
    /// (mean, index of the last element equal to the mean or 0 when none is); (0, 0) for an empty list.
    [[nodiscard]] static std::pair<float, int> GetAvarage(std::span<const float> values);
    /// Component-wise mean; zero for an empty list.
    [[nodiscard]] static glm::vec3 MidPoint(std::span<const glm::vec3> vectors);
    /// The vector with the component named 'x', 'y' or 'z' replaced; any other name changes nothing.
    [[nodiscard]] static glm::vec3 SetAxis(const glm::vec3& vector, char axis, float value);

    /// The element nearest to origin by its object's position (strictly nearer replaces, so the first
    /// wins on equal distance); null elements are skipped; null when there is none.
    template <class T>
    [[nodiscard]] static T* GetClosestObject(const glm::vec3& origin, std::span<T* const> objects);
    /// Sphere query into at most maxColliders hits; per hit the T on its object, or null where it has none.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetObjectsSphere(const glm::vec3& origin, float radius,
                                                          int maxColliders, uint32_t layerMask);
    /// The same with an oriented box.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetObjectsBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                       const glm::quat& rotation, int maxColliders,
                                                       uint32_t layerMask);
    /// Sorts in place by the y of each element's position: ascending, or descending when reverse. Keeps
    /// the order of equal heights.
    template <class T> static void SortByY(std::vector<T*>& list, bool reverse);

private:
    static std::span<engine::Collider*> SphereHits(const glm::vec3& origin, float radius, int maxColliders,
                                                   uint32_t layerMask);
    static std::span<engine::Collider*> BoxHits(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, int maxColliders,
                                                uint32_t layerMask);
    static engine::GameObject& ObjectOf(engine::Collider& collider);
};

template <class T> T* Calc::GetClosestObject(const glm::vec3& origin, std::span<T* const> objects) {
    T* best = nullptr;
    float bestDistance = 0.0f;
    for (T* candidate : objects) {
        if (!candidate) continue;
        const glm::vec3 d = candidate->GetTransform().Position() - origin;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

template <class T>
std::vector<T*> Calc::GetObjectsSphere(const glm::vec3& origin, float radius, int maxColliders,
                                       uint32_t layerMask) {
    std::vector<T*> found;
    for (engine::Collider* hit : SphereHits(origin, radius, maxColliders, layerMask))
        found.push_back(ObjectOf(*hit).GetComponent<T>());
    return found;
}

template <class T>
std::vector<T*> Calc::GetObjectsBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation, int maxColliders, uint32_t layerMask) {
    std::vector<T*> found;
    for (engine::Collider* hit : BoxHits(center, halfExtents, rotation, maxColliders, layerMask))
        found.push_back(ObjectOf(*hit).GetComponent<T>());
    return found;
}

template <class T> void Calc::SortByY(std::vector<T*>& list, bool reverse) {
    std::stable_sort(list.begin(), list.end(), [reverse](const T* a, const T* b) {
        const float ya = a->GetTransform().Position().y;
        const float yb = b->GetTransform().Position().y;
        return reverse ? ya > yb : ya < yb;
    });
}

} // namespace game
