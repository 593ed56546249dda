#pragma once
#include "engine/content/Reflect.h"

namespace engine {

/// Meshes made in code. None means the renderer draws its mesh asset instead.
enum class PrimitiveType { None, Cube, Sphere, Cylinder, Capsule, Plane, Quad };
BOOST_DESCRIBE_ENUM(PrimitiveType, None, Cube, Sphere, Cylinder, Capsule, Plane, Quad)

} // namespace engine
