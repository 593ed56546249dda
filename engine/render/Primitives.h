#pragma once
// The primitive meshes, made once in code and shared. Sizes follow the usual editor primitives:
// cube 1 on each side, sphere diameter 1, cylinder diameter 1 and height 2, capsule diameter 1 and
// height 2, plane 10 x 10 facing up, quad 1 x 1 facing -z (towards a camera looking along +z).
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

/// The shared mesh of a primitive; null for PrimitiveType::None. Lives for the program.
[[nodiscard]] const MeshData* GetPrimitiveMesh(PrimitiveType type);

} // namespace engine
