#include "game/minigames/MinigameManager.h"

#include "engine/content/Content.h"
#include "game/minigames/MiniGameArea.h"
#include "game/runner/Soldier.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MinigameManager)

MiniGameArea* MinigameManager::GetCurrentMinigame() { return nullptr; }
void MinigameManager::AddToMinigame(Soldier&) {}
void MinigameManager::NextMinigame() {}
bool MinigameManager::LastMiniGame() const { return true; }
void MinigameManager::SoldiersAddToManager() {}
void MinigameManager::AddMinigame(MiniGameArea&) {}
void MinigameManager::ClearMinigames() { minigames.clear(); }

} // namespace game
