/*
 * Builds the convex hull for a mesh collider from whichever point source applies. HullSource picks
 * the points, BuildHull copies them into a Bullet shape, and HullOf tells whether an earlier hull
 * still matches. Awake prepares a hull ahead of time; CreateShape hands that one over if its
 * points are unchanged, or else builds another. Primitive points come from tables shared by all
 * colliders.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <numbers>

namespace engine {

namespace {

std::vector<glm::vec3> MakePrimitive(std::string_view name) {
    std::vector<glm::vec3> out;
    // Adds n points evenly round the Y axis at height y; the first lies on +X.
    auto ring = [&](float y, float r, int n) {
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
            out.emplace_back(r * std::cos(a), y, r * std::sin(a));
        }
    };
    if (name == "Cube") {
        // Each bit of i picks the sign on one axis: i = 5 (binary 101) gives (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i)
            out.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    } else if (name == "Sphere") {
        // Seven rings between the poles, which are added once each below: 7 x 16 + 2 = 114 points.
        for (int k = 1; k < 8; ++k) {
            const float phi = std::numbers::pi_v<float> * static_cast<float>(k) / 8.0f;
            ring(0.5f * std::cos(phi), 0.5f * std::sin(phi), 16);
        }
        out.emplace_back(0.0f, 0.5f, 0.0f);
        out.emplace_back(0.0f, -0.5f, 0.0f);
    } else if (name == "Cylinder") {
        ring(1.0f, 0.5f, 16);
        ring(-1.0f, 0.5f, 16);
    } else if (name == "Capsule") {
        // Each step adds a ring to both caps. k = 0 gives radius 0.5 at y = 0.5 and -0.5, where
        // the straight part ends; k = 4 shrinks to the tips at y = 1 and -1.
        for (int k = 0; k <= 4; ++k) {
            const float phi = std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / 4.0f;
            ring(0.5f + 0.5f * std::sin(phi), 0.5f * std::cos(phi), 16);
            ring(-0.5f - 0.5f * std::sin(phi), 0.5f * std::cos(phi), 16);
        }
    } else if (name == "Plane") {
        for (int i = 0; i < 4; ++i)
            out.emplace_back(i & 1 ? 5.0f : -5.0f, 0.0f, i & 2 ? 5.0f : -5.0f);
    } else if (name == "Quad") {
        for (int i = 0; i < 4; ++i)
            out.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, 0.0f);
    }
    return out;
}

// Made once per process: a hull taken around a primitive reads the table in place.
std::span<const glm::vec3> PrimitiveTable(std::string_view name) {
    // The first call fills all six tables, whichever name it asks for. They never change
    // afterwards, so spans into them stay valid.
    static const std::vector<glm::vec3> cube = MakePrimitive("Cube");
    static const std::vector<glm::vec3> sphere = MakePrimitive("Sphere");
    static const std::vector<glm::vec3> cylinder = MakePrimitive("Cylinder");
    static const std::vector<glm::vec3> capsule = MakePrimitive("Capsule");
    static const std::vector<glm::vec3> plane = MakePrimitive("Plane");
    static const std::vector<glm::vec3> quad = MakePrimitive("Quad");
    if (name == "Cube") return cube;
    if (name == "Sphere") return sphere;
    if (name == "Cylinder") return cylinder;
    if (name == "Capsule") return capsule;
    if (name == "Plane") return plane;
    if (name == "Quad") return quad;
    return {};
}

std::unique_ptr<btConvexHullShape> BuildHull(std::span<const glm::vec3> source) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which then runs once after the loop instead of for
    // every point.
    for (const glm::vec3& p : source)
        hull->addPoint(btVector3(p.x, p.y, p.z), false);
    hull->recalcLocalAabb();
    // Without a margin the hull ends at its points instead of being padded outwards.
    hull->setMargin(0.0f);
    return hull;
}

// Compares exactly and in order, so the same points in another order count as a different hull and
// lead to a rebuild. The unscaled points are read because the source is unscaled too.
bool HullOf(const btConvexHullShape& hull, std::span<const glm::vec3> source) {
    if (hull.getNumPoints() != static_cast<int>(source.size())) return false;
    const btVector3* have = hull.getUnscaledPoints();
    for (size_t i = 0; i < source.size(); ++i)
        if (have[i] != btVector3(source[i].x, source[i].y, source[i].z)) return false;
    return true;
}

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

std::vector<glm::vec3> MeshCollider::PrimitivePoints(const std::string& name) {
    const std::span<const glm::vec3> table = PrimitiveTable(name);
    return {table.begin(), table.end()};
}

void MeshCollider::Awake() {
    // Silent here, since CreateShape resolves the source again and gives any warning then.
    prepared = BuildHull(HullSource(false));
}

// The span views the collider's own points, a shared table or the renderer's mesh, so use it
// before any of these change. A primitive name that is set but unknown goes straight to the cube;
// the MeshRenderer is not tried.
std::span<const glm::vec3> MeshCollider::HullSource(bool report) const {
    if (!points.empty()) return points;
    std::span<const glm::vec3> source;
    if (!primitive.empty()) {
        source = PrimitiveTable(primitive);
        if (source.empty() && report)
            Log::Warning("MeshCollider on '" + GetGameObject().GetName() + "': unknown primitive \"" +
                             primitive +
                             "\" and no points; using a unit cube. Give points or a primitive name.",
                         this);
    } else if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>()) {
        if (const MeshData* mesh = renderer->GetMeshData()) source = mesh->positions;
        if (source.empty() && report)
            Log::Warning("MeshCollider on '" + GetGameObject().GetName() +
                             "': its MeshRenderer draws no mesh; using a unit cube.",
                         this);
    } else if (report) {
        Log::Warning("MeshCollider on '" + GetGameObject().GetName() +
                         "': no points, no primitive and no MeshRenderer; using a unit cube.",
                     this);
    }
    return source.empty() ? PrimitiveTable("Cube") : source;
}

// The caller owns the result. Releasing the prepared hull leaves it null, so it serves one call at
// most and later calls build their own.
btCollisionShape* MeshCollider::CreateShape() const {
    const std::span<const glm::vec3> source = HullSource(true);
    // The hull built at Awake, unless a field (or the rendered mesh) changed since.
    if (prepared && HullOf(*prepared, source)) return prepared.release();
    prepared.reset();
    return BuildHull(source).release();
}

} // namespace engine
