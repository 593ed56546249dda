#include "game/core/LevelLoader.h"

#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenEngine.h"
#include "game/core/LevelSystem.h"

#include <memory>
#include <string>

namespace game {

ENGINE_REGISTER_ASSET(LevelLoader)

namespace {

engine::Scene* FindLoadedScene(engine::World& world, std::string_view name) {
    for (const auto& scene : world.LoadedScenes())
        if (scene->GetName() == name) return scene;
    return nullptr;
}

// Unloading is asynchronous, as loading is: inside a frame the scene goes at its end, before pending
// loads, so that no callback running now loses its objects under it and a reload of the same level
// comes after it; between frames it goes at once.
void UnloadAtEndOfFrame(engine::World& world, engine::Scene& scene) {
    if (!world.InFrame()) return world.UnloadScene(scene);
    auto hook = std::make_shared<engine::World::HookId>();
    *hook = world.AddFrameHook(engine::FramePhase::EndOfFrame, 0, [&world, target = &scene, hook] {
        world.RemoveFrameHook(*hook);
        // Matched by address: the scene may have been unloaded by someone else meanwhile (whole-scene
        // loads wait until after this hook, so the address cannot have been reused yet).
        for (const auto& loaded : world.LoadedScenes())
            if (loaded == target) return world.UnloadScene(*loaded);
    });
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
    if (engine::Scene* loaded = FindLoadedScene(*world, name)) UnloadAtEndOfFrame(*world, *loaded);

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
    // The elements may outlive their scene: unload only a scene that is still loaded.
    for (const auto& scene : world->LoadedScenes())
        if (scene == elements->Scene()) return UnloadAtEndOfFrame(*world, *scene);
}

} // namespace game
