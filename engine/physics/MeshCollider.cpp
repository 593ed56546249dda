#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <numbers>

namespace engine {

std::vector<glm::vec3> MeshCollider::PrimitivePoints(const std::string& name) {
    std::vector<glm::vec3> out;
    auto ring = [&](float y, float r, int n) {
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
            out.emplace_back(r * std::cos(a), y, r * std::sin(a));
        }
    };
    if (name == "Cube") {
        for (int i = 0; i < 8; ++i)
            out.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    } else if (name == "Sphere") {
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

btCollisionShape* MeshCollider::CreateShape() const {
    std::vector<glm::vec3> fallback;
    const std::vector<glm::vec3>* source = &points;
    if (points.empty()) {
        if (!primitive.empty()) {
            fallback = PrimitivePoints(primitive);
            if (fallback.empty())
                Log::Warning("MeshCollider on '" + GetGameObject().GetName() + "': unknown primitive \"" +
                                 primitive +
                                 "\" and no points; using a unit cube. Give points or a primitive name.",
                             this);
        } else if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>()) {
            if (const MeshData* mesh = renderer->GetMeshData()) fallback = mesh->positions;
            if (fallback.empty())
                Log::Warning("MeshCollider on '" + GetGameObject().GetName() +
                                 "': its MeshRenderer draws no mesh; using a unit cube.",
                             this);
        } else {
            Log::Warning("MeshCollider on '" + GetGameObject().GetName() +
                             "': no points, no primitive and no MeshRenderer; using a unit cube.",
                         this);
        }
        if (fallback.empty()) fallback = PrimitivePoints("Cube");
        source = &fallback;
    }
    auto* hull = new btConvexHullShape();
    for (const glm::vec3& p : *source)
        hull->addPoint(btVector3(p.x, p.y, p.z), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.0f);
    return hull;
}

} // namespace engine
