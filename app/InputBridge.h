#pragma once
// Hands fingers and keys to engine/input. Positions are logical screen pixels: 540x960, top left 0 0.
// Finger 0 is the mouse (and every script); touches are fingers 1 and up.
#include <string>
#include <string_view>

namespace engine {
class World;
enum class Key : int;
} // namespace engine

namespace app {

void FeedFingerDown(engine::World& world, int finger, float x, float y);
void FeedFingerMove(engine::World& world, int finger, float x, float y);
void FeedFingerUp(engine::World& world, int finger, float x, float y);

/// The key went down or came up (the window's key events); the next frame reads it.
void FeedKeyDown(engine::World& world, engine::Key key);
void FeedKeyUp(engine::World& world, engine::Key key);
/// Down and up before the next frame, which still reads the key as pressed (a script's `key`).
void FeedKeyPress(engine::World& world, engine::Key key);

/// Clicks the interface button on the active object named `name`. False with error filled when
/// there is none (or it cannot be clicked now).
bool ClickButton(engine::World& world, std::string_view name, std::string& error);

} // namespace app
