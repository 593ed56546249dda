/*
 * Helpers for vectors, curves, rotations, colours, number text and physics overlap queries. Most
 * depend on their arguments alone, but the overlap queries share one static buffer. A span from
 * SphereHits or BoxHits therefore holds only until the next query, and GetClosestObject and
 * GetClosestObjects run such a query too.
 */
#include "game/services/Calc.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/services/FloatText.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace game {

namespace {

// The queries' scratch; the helpers run on the main thread only, one query at a time.
std::vector<engine::Collider*>& QueryBuffer(int maxColliders) {
    static std::vector<engine::Collider*> buffer;
    // The buffer's size is the query's cap, and a negative cap counts as 0. Resizing may also move
    // the storage, which is another reason not to keep an older span.
    buffer.resize(static_cast<size_t>(std::max(0, maxColliders)));
    return buffer;
}

// All the sphere's hits, however many: the two object queries have no cap of their own.
constexpr int UnboundedHits = 256;

// Past the 45th decimal no float's shortest text has a digit (the smallest, 1e-45, ends there).
constexpr int MaxDecimals = 45;

// `value` with `digits` decimals, rounded the way a player reads the number: from its shortest decimal
// text (the one that reads back as the same float), halves away from zero. Rounding the binary value
// instead would show 12.25 as "12.2" (an exact tie, to even) and 0.35 as "0.3" (a hair below in
// binary), though the game only ever meant 12.25 and 0.35.
std::string RoundedText(float value, int digits) {
    // The longest shortest text is 48 characters: "-0.", then 45 decimals.
    char shortest[64];
    const auto [end, error] =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed);
    if (error != std::errc()) return "?";
    std::string_view text(shortest, static_cast<size_t>(end - shortest));
    // Infinity and NaN come out as words, with no decimals to cut or pad.
    if (!std::isfinite(value)) return std::string(text);

    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // A negative count would turn into a huge size here; LimitedFloatWithDot clamps it to
    // 0..MaxDecimals first.
    const size_t wanted = static_cast<size_t>(digits);
    const size_t kept = std::min(fraction.size(), wanted);

    std::string out;
    out.reserve(1 + 1 + whole.size() + 1 + wanted);
    out.append(whole);
    if (wanted > 0) out.push_back('.');
    out.append(fraction.substr(0, kept));
    out.append(wanted - kept, '0');
    // The first dropped digit alone decides the rounding, and the carry walks left past the point.
    // 9.96 with one decimal starts as "9.9"; the 6 turns both nines to 0, and the leftover carry
    // puts a 1 in front: "10.0".
    if (fraction.size() > wanted && fraction[wanted] >= '5') {
        bool carry = true;
        for (size_t i = out.size(); carry && i-- > 0;) {
            if (out[i] == '.') continue;
            carry = out[i] == '9';
            out[i] = carry ? '0' : static_cast<char>(out[i] + 1);
        }
        if (carry) out.insert(out.begin(), '1');
    }
    // A value that rounds to nothing reads "0.0", not "-0.0".
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

} // namespace

// A quarter turn about the y axis that keeps the height: (0, 0, 1) becomes (1, 0, 0).
glm::vec3 Calc::Right(const glm::vec3& vector) {
    return {vector.z, vector.y, -vector.x};
}

// Position and rotation are reset in world space but the scale is local, so a scaled parent still
// affects the final size.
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

// A quadratic Bezier by repeated interpolation: t = 0 gives a, t = 1 gives c, and t = 0.5 gives
// a/4 + b/2 + c/4. The curve is pulled towards b without generally touching it, and a t outside
// 0..1 runs on past the ends.
glm::vec3 Calc::CurveUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    const glm::vec3 p = a + (b - a) * t;
    const glm::vec3 q = b + (c - b) * t;
    return p + (q - p) * t;
}

// Here t has two roles: clamped, it is the fraction that places p and q; unclamped, it is the
// distance to go from p towards q, stopping at q. With t = 2, p is b and q is c, so the result
// lies 2 units from b towards c, or at c if that is nearer.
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
    const std::string withDigits = RoundedText(value, std::clamp(digit, 0, MaxDecimals));
    // Wholeness is judged after cutting to hundredths, whatever the digit count: 5.004 with two
    // digits counts as whole and reads "5" instead of "5.00".
    const double hundredths = std::trunc(static_cast<double>(value) * 100.0) / 100.0;
    // A large sum reads 12000000, never 1.2e+07.
    if (removeDigitsWhenInt && hundredths == std::trunc(hundredths))
        return FloatText(static_cast<float>(hundredths));
    return withDigits;
}

// Unlike RoundedText this rounds the binary value, so 2.5 with 0 digits gives 2, where the text
// would read 3.
float Calc::LimitDigits(float value, int digit) {
    const double scale = std::pow(10.0, digit);
    // rint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<float>(std::rint(static_cast<double>(value) * scale) / scale);
}

// Converts to hue, saturation and value, adds the offsets and converts back. Hue is a fraction of
// a full turn, so h = 0.5 gives the opposite colour. Saturation and value are not clamped after
// the addition, and the result's alpha is 1 whatever the input's was.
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
        // A red with more blue than green lands below zero: (1, 0, 0.5) gives about -0.083, which
        // becomes 0.917.
        if (hue < 0.0f) hue += 1.0f;
    }
    float sat = maxC > 0.0f ? delta / maxC : 0.0f;
    float val = maxC;
    hue += h;
    sat += s;
    val += v;

    hue -= std::floor(hue); // a hue past a full turn wraps round the colour wheel
    const float sector = hue * 6.0f;
    // A tiny negative hue can round to exactly 1 when wrapped, making the sector 6; the modulo
    // brings it back to 0.
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    // Within a sector p is the lowest channel, q the falling one and t the rising one; the switch
    // only assigns them to red, green and blue.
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

// The height is dropped after normalising, so a flattened result can be shorter than 1: from (0,
// 0, 0) to (3, 4, 0) it is (0.6, 0, 0). Points that practically coincide give zero.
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
    // With zeroY, a target straight above or below leaves no direction, as do coinciding points;
    // both give the identity rotation.
    if (length < 0.00001f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Normalised again because zeroY may have shortened the direction, and the matrix below needs
    // unit columns.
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

// Compares squared distances, which order the same without a root. Distance is measured to the
// collider's transform position, not its surface; on a tie the earlier hit stays, and no hit gives
// null.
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

// The hits keep the query's order and are not sorted by distance. An object appears once for each
// of its colliders reported. The result is a copy, so it outlives the next query.
std::vector<engine::GameObject*> Calc::GetClosestObjects(const glm::vec3& origin, float radius,
                                                         uint32_t layerMask) {
    std::vector<engine::GameObject*> found;
    for (engine::Collider* hit : SphereHits(origin, radius, UnboundedHits, layerMask))
        found.push_back(&hit->GetGameObject());
    return found;
}

// Evenly spaced points on a flat circle about the origin, starting at +z and turning towards +x: 4
// points at radius 2 begin (0, 0, 2), (2, 0, 0). A count of 0 or less gives an empty list.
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

// The unsigned angle in degrees, 0 to 180; a vector of zero length gives 0.
float Calc::Angle(const glm::vec3& direction1, const glm::vec3& direction2) {
    const double sq1 = static_cast<double>(glm::dot(direction1, direction1));
    const double sq2 = static_cast<double>(glm::dot(direction2, direction2));
    const double denominator = std::sqrt(sq1 * sq2);
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
    const double cosine =
        std::clamp(static_cast<double>(glm::dot(direction1, direction2)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * 57.29578f;
}

// A reversed range works too: start 10, end 0 and value 4 give 0.6.
float Calc::ReturnIn01Range(float start, float end, float value) {
    if (end == start) return value >= end ? 1.0f : 0.0f; // a zero-width range is a step, not a division by 0
    return std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

// The last of equal values wins: 3, 7, 7 gives 7 at index 2. Index -1 marks an empty input.
std::pair<float, int> Calc::GetHighestFloat(std::span<const float> values) {
    if (values.empty()) return {0.0f, -1};
    std::pair<float, int> best{values[0], 0};
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] >= best.first) best = {values[i], static_cast<int>(i)};
    return best;
}

// Ties go to the last one here as well.
std::pair<float, int> Calc::GetLowestFloat(std::span<const float> values) {
    if (values.empty()) return {0.0f, -1};
    std::pair<float, int> best{values[0], 0};
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] <= best.first) best = {values[i], static_cast<int>(i)};
    return best;
}

// The index is that of the last value exactly equal to the mean, or 0 when there is none: 1, 2, 3
// gives 2 at index 1, but 1, 2 gives 1.5 at index 0. An empty input also returns index 0, so the
// index alone does not prove a match.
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

// Only lowercase x, y and z are recognised; another character returns the vector unchanged.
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
