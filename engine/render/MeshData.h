#pragma once
// MeshData: triangles ready for the GPU. Positions in object space (y up, +z forward), unit normals,
// texture coordinates; indices list triangles clockwise as seen from outside (left-handed world).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
};

} // namespace engine
