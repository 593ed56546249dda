/*
 * Registers the screenshot anchor as a scene component, not an asset.
 */
#include "game/reporting/ScreenshotsManager.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ScreenshotsManager)

} // namespace game
