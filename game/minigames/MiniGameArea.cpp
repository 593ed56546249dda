#include "game/minigames/MiniGameArea.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "game/minigames/Plinko.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGameArea)

engine::Transform* MiniGameArea::GetSlot() const { return nullptr; }
void MiniGameArea::StartPlinko(int) {}
void MiniGameArea::MiniGameCamActivate(bool) {}
int MiniGameArea::GetCurrentBallCount() const { return 0; }

} // namespace game
