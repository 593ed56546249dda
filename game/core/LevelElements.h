#pragma once
// LevelElements: what a loaded level scene offers (the scene-per-level path). Read-only once made;
// the scene pointer is valid while that scene stays loaded.
#include "engine/core/Handle.h"
#include "game/core/EnvironmentRoot.h"

namespace engine {
class Scene;
}

namespace game {

class LevelElements {
public:
    LevelElements(engine::Scene* scene, game::EnvironmentRoot* environmentRoot, int levelIndex)
        : scene(scene), environmentRoot(environmentRoot), levelIndex(levelIndex) {}

    [[nodiscard]] engine::Scene* Scene() const { return scene; }
    /// The scene's first root object with an EnvironmentRoot, or null.
    [[nodiscard]] game::EnvironmentRoot* EnvironmentRoot() const { return environmentRoot.Get(); }
    [[nodiscard]] int LevelIndex() const { return levelIndex; }

private:
    engine::Scene* scene;
    engine::Handle<game::EnvironmentRoot> environmentRoot;
    int levelIndex;
};

} // namespace game
