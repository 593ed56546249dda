#include "game/services/Calc.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/services/FloatText.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

// The queries' scratch; the helpers run on the main thread only, one query at a time.
std::vector<engine::Collider*>& QueryBuffer(int maxColliders) {
    static std::vector<engine::Collider*> buffer;
    buffer.resize(static_cast<size_t>(std::max(0, maxColliders)));
    return buffer;
}

// All the sphere's hits, however many: the two object queries have no cap of their own.
constexpr int UnboundedHits = 256;

std::string Fixed(double value, int digits) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    return std::string(text, result.ptr);
}

} // namespace

glm::vec3 Calc::Right(const glm::vec3& vector) {
    return {vector.z, vector.y, -vector.x};
}

void Calc::ResetAll(engine::Transform& transform) {
    transform.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void Calc::LocalResetAll(engine::Transform& transform) {
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

glm::vec3 Calc::Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    return CurveUnclamped(a, b, c, std::clamp(t, 0.0f, 1.0f));
}

glm::vec3 Calc::CurveUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    const glm::vec3 p = a + (b - a) * t;
    const glm::vec3 q = b + (c - b) * t;
    return p + (q - p) * t;
}

glm::vec3 Calc::CurveMoveTowords(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 p = a + (b - a) * u;
    const glm::vec3 q = b + (c - b) * u;
    const glm::vec3 toQ = q - p;
    const float distance = std::sqrt(toQ.x * toQ.x + toQ.y * toQ.y + toQ.z * toQ.z);
    if (distance == 0.0f || distance <= t) return q;
    return p + toQ / distance * t;
}

std::string Calc::LimitedFloatWithDot(float value, int digit, bool removeDigitsWhenInt) {
    // to_chars never writes a locale's comma, so the text already has the point the display needs.
    const std::string withDigits = Fixed(value, std::max(0, digit));
    const double hundredths = std::trunc(static_cast<double>(value) * 100.0) / 100.0;
    // A large sum reads 12000000, never 1.2e+07.
    if (removeDigitsWhenInt && hundredths == std::trunc(hundredths))
        return FloatText(static_cast<float>(hundredths));
    return withDigits;
}

float Calc::LimitDigits(float value, int digit) {
    const double scale = std::pow(10.0, digit);
    // rint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<float>(std::rint(static_cast<double>(value) * scale) / scale);
}

engine::Color Calc::AddHSVToRGB(const engine::Color& color, float h, float s, float v) {
    const float maxC = std::max({color.r, color.g, color.b});
    const float minC = std::min({color.r, color.g, color.b});
    const float delta = maxC - minC;
    float hue = 0.0f;
    if (delta > 0.0f) {
        if (maxC == color.r)
            hue = (color.g - color.b) / delta / 6.0f;
        else if (maxC == color.g)
            hue = (2.0f + (color.b - color.r) / delta) / 6.0f;
        else
            hue = (4.0f + (color.r - color.g) / delta) / 6.0f;
        if (hue < 0.0f) hue += 1.0f;
    }
    float sat = maxC > 0.0f ? delta / maxC : 0.0f;
    float val = maxC;
    hue += h;
    sat += s;
    val += v;

    hue -= std::floor(hue); // a hue past a full turn wraps round the colour wheel
    const float sector = hue * 6.0f;
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = val * (1.0f - sat);
    const float q = val * (1.0f - sat * f);
    const float t = val * (1.0f - sat * (1.0f - f));
    switch (index) {
    case 0:
        return {val, t, p, 1.0f};
    case 1:
        return {q, val, p, 1.0f};
    case 2:
        return {p, val, t, 1.0f};
    case 3:
        return {p, q, val, 1.0f};
    case 4:
        return {t, p, val, 1.0f};
    default:
        return {val, p, q, 1.0f};
    }
}

glm::vec3 Calc::Direction(const glm::vec3& position1, const glm::vec3& position2, bool reverse, bool zeroY) {
    glm::vec3 d = reverse ? position1 - position2 : position2 - position1;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = length < 0.00001f ? glm::vec3(0.0f) : d / length;
    if (zeroY) d.y = 0.0f;
    return d;
}

glm::quat Calc::LookAt(const glm::vec3& position, const glm::vec3& target, bool reverse, bool zeroY) {
    const glm::vec3 d = Direction(position, target, reverse, zeroY);
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length < 0.00001f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = d / length;
    // Looking straight up or down leaves world up without a right-hand side; +z stands in for it.
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (std::abs(forward.y) > 0.9999f) up = glm::vec3(0.0f, 0.0f, forward.y > 0.0f ? -1.0f : 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

std::span<engine::Collider*> Calc::SphereHits(const glm::vec3& origin, float radius, int maxColliders,
                                              uint32_t layerMask) {
    std::vector<engine::Collider*>& buffer = QueryBuffer(maxColliders);
    const int count = engine::Physics::OverlapSphereNonAlloc(origin, radius, buffer, layerMask);
    return std::span<engine::Collider*>(buffer.data(), static_cast<size_t>(count));
}

std::span<engine::Collider*> Calc::BoxHits(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, int maxColliders, uint32_t layerMask) {
    std::vector<engine::Collider*>& buffer = QueryBuffer(maxColliders);
    const int count = engine::Physics::OverlapBoxNonAlloc(center, halfExtents, rotation, buffer, layerMask);
    return std::span<engine::Collider*>(buffer.data(), static_cast<size_t>(count));
}

engine::GameObject& Calc::ObjectOf(engine::Collider& collider) {
    return collider.GetGameObject();
}

engine::GameObject* Calc::GetClosestObject(const glm::vec3& origin, float radius, uint32_t layerMask) {
    engine::GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (engine::Collider* hit : SphereHits(origin, radius, UnboundedHits, layerMask)) {
        const glm::vec3 d = hit->GetTransform().Position() - origin;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || distance < bestDistance) {
            best = &hit->GetGameObject();
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<engine::GameObject*> Calc::GetClosestObjects(const glm::vec3& origin, float radius,
                                                         uint32_t layerMask) {
    std::vector<engine::GameObject*> found;
    for (engine::Collider* hit : SphereHits(origin, radius, UnboundedHits, layerMask))
        found.push_back(&hit->GetGameObject());
    return found;
}

std::vector<glm::vec3> Calc::GetPositionsInRadius(int count, float radius) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(i));
        points.emplace_back(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
    }
    return points;
}

glm::vec3 Calc::ChangeVector(const glm::vec3& defaultVector, const glm::vec3& changeVector, bool x, bool y,
                             bool z) {
    return {x ? changeVector.x : defaultVector.x, y ? changeVector.y : defaultVector.y,
            z ? changeVector.z : defaultVector.z};
}

float Calc::Angle(const glm::vec3& direction1, const glm::vec3& direction2) {
    const double sq1 = static_cast<double>(glm::dot(direction1, direction1));
    const double sq2 = static_cast<double>(glm::dot(direction2, direction2));
    const double denominator = std::sqrt(sq1 * sq2);
    if (denominator < 1e-15) return 0.0f;
    const double cosine =
        std::clamp(static_cast<double>(glm::dot(direction1, direction2)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * 57.29578f;
}

float Calc::ReturnIn01Range(float start, float end, float value) {
    if (end == start) return value >= end ? 1.0f : 0.0f; // a zero-width range is a step, not a division by 0
    return std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

std::pair<float, int> Calc::GetHighestFloat(std::span<const float> values) {
    if (values.empty()) return {0.0f, -1};
    std::pair<float, int> best{values[0], 0};
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] >= best.first) best = {values[i], static_cast<int>(i)};
    return best;
}

std::pair<float, int> Calc::GetLowestFloat(std::span<const float> values) {
    if (values.empty()) return {0.0f, -1};
    std::pair<float, int> best{values[0], 0};
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] <= best.first) best = {values[i], static_cast<int>(i)};
    return best;
}

std::pair<float, int> Calc::GetAvarage(std::span<const float> values) {
    if (values.empty()) return {0.0f, 0};
    float sum = 0.0f;
    for (float v : values)
        sum += v;
    const float mean = sum / static_cast<float>(values.size());
    int index = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == mean) index = static_cast<int>(i);
    return {mean, index};
}

glm::vec3 Calc::MidPoint(std::span<const glm::vec3> vectors) {
    if (vectors.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const glm::vec3& v : vectors)
        sum += v;
    return sum / static_cast<float>(vectors.size());
}

glm::vec3 Calc::SetAxis(const glm::vec3& vector, char axis, float value) {
    glm::vec3 result = vector;
    switch (axis) {
    case 'x':
        result.x = value;
        break;
    case 'y':
        result.y = value;
        break;
    case 'z':
        result.z = value;
        break;
    default:
        break;
    }
    return result;
}

} // namespace game
