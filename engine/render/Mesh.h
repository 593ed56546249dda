#pragma once
// Mesh: a mesh data asset authored in content as flat arrays (x y z per position and normal, u v per
// texture coordinate, three indices per triangle, clockwise seen from outside).
#include "engine/content/Reflect.h"
#include "engine/core/DataAsset.h"
#include "engine/render/MeshData.h"

#include <vector>

namespace engine {

class Mesh : public DataAsset {
public:
    std::vector<float> positions;
    std::vector<float> normals; // may be empty: flat normals are made per triangle
    std::vector<float> uvs;     // may be empty
    std::vector<int> indices;

    BOOST_DESCRIBE_CLASS(Mesh, (DataAsset), (positions, normals, uvs, indices), (), ())

    /// The triangles, built from the arrays on first use (bad arrays log once and give what is valid).
    [[nodiscard]] const MeshData& Data() const;

private:
    mutable MeshData built;
    mutable bool isBuilt = false;
};

} // namespace engine
