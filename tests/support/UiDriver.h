#pragma once
// UiDriver: clicks interface buttons the way a player would, by object name. The press goes through
// hit-testing at the button's centre, so a panel drawn over the button takes the click instead.
#include <string_view>

namespace engine {
class World;
class Button;
} // namespace engine

namespace engine::test {

/// The first active, enabled Button on an object of that name in the loaded scenes, or null.
[[nodiscard]] Button* FindButton(World& world, std::string_view objectName);

/// Presses and releases at the centre of the named button. Returns true when that button clicked;
/// false (nothing clicked) when it is missing, inactive, not interactable or covered.
bool ClickButton(World& world, std::string_view objectName);

} // namespace engine::test
