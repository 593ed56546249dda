#include "game/minigames/Plinko.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Plinko)

void Plinko::SetPlinkoObject(int) {}
void Plinko::PlinkoActivate() {}

} // namespace game
