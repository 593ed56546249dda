#pragma once
// EraIndex: the current era index for the finish's components, from the scene's YearManager.
namespace engine {
class Component;
}

namespace game {

/// YearManager::GetYear() (0 to 8); 0, with an error naming `owner`, when the scene has no
/// YearManager.
[[nodiscard]] int EraIndex(const engine::Component& owner);

} // namespace game
