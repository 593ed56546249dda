#pragma once
// How a reward picture is shown on the board: a quad renderer whose own material carries the sprite.
#include <string_view>

namespace engine {
class MeshRenderer;
}

namespace game {

/// Puts the sprite (a PNG path under content) on the renderer's own material and shows it; an empty
/// sprite hides the renderer, so no blank quad stands in for a missing picture.
void ShowRewardPicture(engine::MeshRenderer& picture, std::string_view sprite);

} // namespace game
