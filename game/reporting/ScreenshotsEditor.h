#pragma once
// ScreenshotsEditor: the content tools' screenshot helper held by the Screenshot asset. It has no
// state and no behaviour in the game.
namespace game {

class ScreenshotsEditor {};

} // namespace game
