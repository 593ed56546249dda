#pragma once
// How a force or torque given to a Rigidbody turns into motion.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace engine {

/// Force: newtons, spread over the step (dv = F / m * dt). Acceleration: m/s², spread over the step,
/// mass ignored. Impulse: N·s, at once (dv = I / m). VelocityChange: m/s, at once, mass ignored.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };
BOOST_DESCRIBE_ENUM(ForceMode, Force, Impulse, Acceleration, VelocityChange)

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };
BOOST_DESCRIBE_ENUM(QueryTriggers, Collide, Ignore)

/// Axes a Rigidbody may not move along or turn about; combine the bits.
namespace RigidbodyConstraints {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t FreezePositionX = 1u << 0;
inline constexpr uint32_t FreezePositionY = 1u << 1;
inline constexpr uint32_t FreezePositionZ = 1u << 2;
inline constexpr uint32_t FreezeRotationX = 1u << 3;
inline constexpr uint32_t FreezeRotationY = 1u << 4;
inline constexpr uint32_t FreezeRotationZ = 1u << 5;
inline constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
} // namespace RigidbodyConstraints

} // namespace engine
