/*
 * Builds the six primitive meshes on the first GetPrimitiveMesh call and afterwards returns
 * pointers into one static array. Each Make function starts with an empty MeshData and appends
 * parts to it: AddQuad for flat faces, AddRevolution for surfaces turned around y, AddDisc for
 * caps. Every part reads the current vertex count as its index base before it pushes anything, so
 * parts can be joined in any order. Triangles wind clockwise seen from the side their normals
 * point to.
 */
#include "engine/render/Primitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace engine {
namespace {

// right and up are half extents, so the face measures twice their length; they must be non-zero
// and not parallel, or the normal cannot be normalized.
void AddQuad(MeshData& m, glm::vec3 center, glm::vec3 right, glm::vec3 up) {
    const glm::vec3 normal = glm::normalize(glm::cross(up, right)); // left-handed: up x right points out
    const auto base = static_cast<uint32_t>(m.positions.size());
    const glm::vec3 corners[4] = {center - right - up, center - right + up, center + right + up,
                                  center + right - up};
    const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uvs.push_back(uvs[i]);
    }
    // Clockwise seen from the side the normal points to.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(base + i);
}

MeshData MakeCube() {
    MeshData m;
    const float h = 0.5f;
    // Faces share no corners, giving 24 vertices and 36 indices: a shared corner could hold just
    // one normal, and the edges would shade as if rounded.
    AddQuad(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0});  // front (-z)
    AddQuad(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0});  // back (+z)
    AddQuad(m, {h, 0, 0}, {0, 0, h}, {0, h, 0});   // right
    AddQuad(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}); // left
    AddQuad(m, {0, h, 0}, {h, 0, 0}, {0, 0, h});   // top
    AddQuad(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}); // bottom
    return m;
}

// A surface of revolution around y: rings of (radius, y, normal) profile points.
struct ProfilePoint {
    float radius, y;
    glm::vec2 normal; // (outward, up)
    float v;
};

void AddRevolution(MeshData& m, const ProfilePoint* profile, int count, int segments) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (int i = 0; i < count; ++i) {
        // The last column repeats the first position with u = 1 instead of 0, so the texture
        // closes at the seam rather than running backwards across the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = u * glm::two_pi<float>();
            const float c = std::cos(a), sn = std::sin(a);
            m.positions.push_back({profile[i].radius * c, profile[i].y, profile[i].radius * sn});
            m.normals.push_back(glm::normalize(
                glm::vec3(profile[i].normal.x * c, profile[i].normal.y, profile[i].normal.x * sn)));
            m.uvs.push_back({u, profile[i].v});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments) + 1;
    for (int i = 0; i + 1 < count; ++i)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments a row is 25 vertices: for base 0, ring 1, segment 2, a is 27 and b,
            // the same column one ring up, is 52.
            const uint32_t a = base + static_cast<uint32_t>(i) * row + static_cast<uint32_t>(s);
            const uint32_t b = a + row;
            // Rings go up with i and around counter-clockwise seen from above; this winding is
            // clockwise seen from outside.
            for (uint32_t idx : {a, b, b + 1, a, b + 1, a + 1})
                m.indices.push_back(idx);
        }
}

// The disc has its own rim vertices even where it meets a side wall, since its normals point along
// y. The winding flips with up, so the visible side matches the normal.
void AddDisc(MeshData& m, float y, float radius, bool up, int segments) {
    const auto center = static_cast<uint32_t>(m.positions.size());
    const glm::vec3 normal{0, up ? 1.0f : -1.0f, 0};
    m.positions.push_back({0, y, 0});
    m.normals.push_back(normal);
    m.uvs.push_back({0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
        m.positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        m.normals.push_back(normal);
        m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = center + 1 + static_cast<uint32_t>(s);
        if (up) {
            for (uint32_t idx : {center, a + 1, a})
                m.indices.push_back(idx);
        } else {
            for (uint32_t idx : {center, a, a + 1})
                m.indices.push_back(idx);
        }
    }
}

// Returns rings + 1 points from low to high y, the order AddRevolution's winding needs. For a top
// of radius 0.5 with 8 rings, point 4 lies at 45 degrees: its ring radius and its height above
// yCenter are both about 0.354.
std::vector<ProfilePoint> HemisphereProfile(float radius, float yCenter, bool top, int rings, float v0,
                                            float v1) {
    std::vector<ProfilePoint> p;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        // Bottom: from the pole up to the equator; top: from the equator up to the pole.
        const float angle =
            top ? t * glm::half_pi<float>() : -glm::half_pi<float>() + t * glm::half_pi<float>();
        const float c = std::cos(angle), s = std::sin(angle);
        p.push_back({radius * c, yCenter + radius * s, {c, s}, v0 + (v1 - v0) * t});
    }
    return p;
}

MeshData MakeSphere() {
    MeshData m;
    auto bottom = HemisphereProfile(0.5f, 0, false, 8, 0, 0.5f);
    auto top = HemisphereProfile(0.5f, 0, true, 8, 0.5f, 1);
    // Both halves contain the equator with v 0.5, so the top's first point is skipped: 9 + 8 = 17
    // rings.
    bottom.insert(bottom.end(), top.begin() + 1, top.end());
    AddRevolution(m, bottom.data(), static_cast<int>(bottom.size()), 24);
    return m;
}

MeshData MakeCylinder() {
    MeshData m;
    const ProfilePoint side[2] = {{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}};
    AddRevolution(m, side, 2, 24);
    AddDisc(m, 1, 0.5f, true, 24);
    AddDisc(m, -1, 0.5f, false, 24);
    return m;
}

MeshData MakeCapsule() {
    MeshData m;
    auto profile = HemisphereProfile(0.5f, -0.5f, false, 6, 0, 0.25f);
    auto top = HemisphereProfile(0.5f, 0.5f, true, 6, 0.75f, 1);
    // Both equators stay here: they lie at y -0.5 and 0.5, and the band AddRevolution spans
    // between them is the straight wall, with v from 0.25 to 0.75.
    profile.insert(profile.end(), top.begin(), top.end());
    AddRevolution(m, profile.data(), static_cast<int>(profile.size()), 24);
    return m;
}

MeshData MakePlane() {
    MeshData m;
    AddQuad(m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5});
    return m;
}

MeshData MakeQuad() {
    MeshData m;
    AddQuad(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
    return m;
}

} // namespace

const MeshData* GetPrimitiveMesh(PrimitiveType type) {
    // Initialized once, on the first call, and never resized, so returned pointers stay valid. The
    // order must match the indices in the switch.
    static const std::array<MeshData, 6> meshes = {MakeCube(),    MakeSphere(), MakeCylinder(),
                                                   MakeCapsule(), MakePlane(),  MakeQuad()};
    switch (type) {
    case PrimitiveType::None:
        return nullptr;
    case PrimitiveType::Cube:
        return &meshes[0];
    case PrimitiveType::Sphere:
        return &meshes[1];
    case PrimitiveType::Cylinder:
        return &meshes[2];
    case PrimitiveType::Capsule:
        return &meshes[3];
    case PrimitiveType::Plane:
        return &meshes[4];
    case PrimitiveType::Quad:
        return &meshes[5];
    }
    return nullptr;
}

} // namespace engine
