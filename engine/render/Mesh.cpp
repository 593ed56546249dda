/*
 * Converts the authored flat arrays into MeshData on the first call to Data and returns the same
 * object from then on. Vertices are built first, then triangles are checked against the vertex
 * count, and normals are derived last from the triangles that were kept.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"

#include <glm/geometric.hpp>

namespace engine {

ENGINE_REGISTER_ASSET(Mesh)

const MeshData& Mesh::Data() const {
    if (isBuilt) return built;
    // Set before building, so errors are logged once. Later edits to the arrays don't show in the
    // result.
    isBuilt = true;
    // Rounds down: 10 numbers make 3 vertices and the last number is ignored.
    const size_t count = positions.size() / 3;
    if (positions.size() % 3 != 0)
        Log::Error("Mesh \"" + GetName() + "\": positions hold " + std::to_string(positions.size()) +
                   " numbers; give three per vertex");
    for (size_t i = 0; i < count; ++i) {
        built.positions.push_back({positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]});
        // Vertex i needs 3 * (i + 1) numbers; short arrays get an up normal, and a zero uv below.
        built.normals.push_back(normals.size() >= 3 * (i + 1)
                                    ? glm::vec3(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2])
                                    : glm::vec3(0, 1, 0));
        built.uvs.push_back(uvs.size() >= 2 * (i + 1) ? glm::vec2(uvs[2 * i], uvs[2 * i + 1]) : glm::vec2(0));
    }
    bool badIndex = false;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= count || static_cast<size_t>(b) >= count ||
            static_cast<size_t>(c) >= count) {
            badIndex = true;
            // Drops the whole triangle, so the indices kept are below count and the normal pass
            // can use them unchecked.
            continue;
        }
        built.indices.push_back(static_cast<uint32_t>(a));
        built.indices.push_back(static_cast<uint32_t>(b));
        built.indices.push_back(static_cast<uint32_t>(c));
    }
    if (badIndex)
        Log::Error("Mesh \"" + GetName() +
                   "\": some triangles name vertices that do not exist; they are left out");
    if (normals.size() < positions.size()) {
        // Without authored normals, each vertex takes the normal of the last triangle that uses it.
        for (size_t t = 0; t + 2 < built.indices.size(); t += 3) {
            const glm::vec3& a = built.positions[built.indices[t]];
            const glm::vec3& b = built.positions[built.indices[t + 1]];
            const glm::vec3& c = built.positions[built.indices[t + 2]];
            // Clockwise order gives the outward side: (0,0,0), (0,0,1), (1,0,0) yields (0,1,0).
            glm::vec3 n = glm::cross(b - a, c - a);
            // A triangle without area has a zero cross product, which can't be normalised; it
            // stays zero.
            if (glm::length(n) > 0) n = glm::normalize(n);
            for (size_t k = 0; k < 3; ++k)
                built.normals[built.indices[t + k]] = n;
        }
    }
    return built;
}

} // namespace engine
