#pragma once
// MultiLine: a mark for the content tools that a text field is edited over several lines. It changes
// nothing in the game.
namespace game {

struct MultiLine {};

} // namespace game
