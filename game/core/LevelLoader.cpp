#include "game/core/LevelLoader.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenEngine.h"
#include "game/core/LevelSystem.h"

#include <string>

namespace game {

ENGINE_REGISTER_ASSET(LevelLoader)

namespace {

engine::Scene* FindLoadedScene(engine::World& world, std::string_view name) {
    for (const auto& scene : world.LoadedScenes())
        if (scene->GetName() == name) return scene.get();
    return nullptr;
}

// Unloading is asynchronous: the scene's objects go at the end of the frame, as destroys do, so that
// no callback running now loses its objects under it.
void EmptyScene(engine::Scene& scene) {
    const std::vector<engine::GameObject*> roots = scene.RootObjects();
    for (engine::GameObject* root : roots)
        scene.GetWorld().Destroy(*root);
}

} // namespace

void LevelLoader::LoadMainLevel() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    if (!levelSystem) {
        engine::Log::Error("LevelLoader \"" + GetName() +
                           "\": no levelSystem, so no main scene to load; set its "
                           "levelSystem to the GameLevelSystem asset");
        return;
    }
    world->LoadScene(levelSystem->mainLevel, engine::LoadSceneMode::Single);
}

void LevelLoader::KillTweens() {
    if (engine::TweenEngine* tweens = engine::TweenEngine::Find()) tweens->KillAll();
}

void LevelLoader::LoadLevelAsync(int index, std::function<void(const LevelElements&)> onCompleted) {
    engine::World* world = engine::World::Current();
    if (!world || !levelSystem) return;
    if (levelSystem->TotalSceneCount() < index + 1) index = 1;
    const std::string name = "Level" + std::to_string(index);
    if (engine::Scene* loaded = FindLoadedScene(*world, name)) EmptyScene(*loaded);

    pendingLoad = world->SceneLoaded().Connect(
        [this, name, index, done = std::move(onCompleted)](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.GetName() != name) return;
            game::EnvironmentRoot* root = nullptr;
            for (engine::GameObject* go : scene.RootObjects())
                if ((root = go->GetComponent<game::EnvironmentRoot>())) break;
            currentLevelElements.emplace(&scene, root, index);
            // Disconnect before calling out: the callback may start the next load.
            auto callback = done;
            pendingLoad.Dispose();
            if (callback) callback(*currentLevelElements);
        });
    world->LoadScene(name, engine::LoadSceneMode::Additive);
}

void LevelLoader::UnloadLevel(const LevelElements* elements) {
    engine::World* world = engine::World::Current();
    if (!world || !elements || !elements->Scene()) return;
    for (const auto& scene : world->LoadedScenes())
        if (scene.get() == elements->Scene()) return EmptyScene(*scene);
}

} // namespace game
