#pragma once
// A main scene "Game" for the panels, read from content like the real one: the shipped interface
// (templates/ui/Panels) over a small level, with the managers the panels talk to, a player (whose run
// flag counts the money earned) and a stand-in for the scene's money counter, wired into the static
// panel as the real scene wires it. The level holds two minigame areas whose boards carry 20 and 7
// objects. Everything else is the game's own content.
#include "engine/core/Core.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/ui/Ui.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <map>
#include <string>

namespace uitest {

inline constexpr int FirstBoardObjects = 20;
inline constexpr int SecondBoardObjects = 7;

/// One minigame area of the level, its board holding `objects`.
inline std::string Area(int index, int objects) {
    const std::string name = "Area" + std::to_string(index);
    const std::string at = "Minigames/" + name + "/";
    return R"({"name": ")" + name + R"(", "transform": {"position": [0, 0, )" +
           std::to_string(100 + 50 * index) + R"(]}, "components": [{"type": "MiniGameArea", "plinko": ")" +
           at + R"(Board"}],
      "children": [{"name": "Board", "components": [{"type": "Plinko", "plinkoObjectCount": )" +
           std::to_string(objects) + R"(, "plinkoCup": ")" + at + R"(Board/Cup", "rewardBox": ")" + at +
           R"(Board/Box", "rewards": [{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 5}]}],
        "children": [{"name": "Cup", "components": [{"type": "PlinkoCup", "plinko": ")" +
           at + R"(Board"}]}, {"name": "Box", "components": [{"type": "RewardBox", "plinko": ")" + at +
           R"(Board"}]}]}]})";
}

inline const std::string Level = R"({"name": "UiTestLevel", "children": [
    {"name": "Minigames", "components": [{"type": "MinigameManager"}], "children": [)" +
                                 Area(0, FirstBoardObjects) + ", " + Area(1, SecondBoardObjects) + "]}]}";

inline const std::string Scene = R"({"name": "Game", "children": [
    {"name": "EventManager", "components": [{"type": "EventManager"}]},
    {"name": "Managers", "children": [
      {"name": "LevelManager", "components": [{"type": "LevelManager", "ages": [
        {"levels": ["levels/uitest/level01", "levels/uitest/level02", "levels/uitest/level03"]}]}]},
      {"name": "YearManager", "components": [{"type": "YearManager"}]},
      {"name": "SceneManager", "components": [{"type": "SceneManager", "levelLoader": "LevelLoader"}]},
      {"name": "CurrencyManager", "components": [{"type": "CurrencyManager"}]}]},
    {"name": "Player", "components": [{"type": "Player"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "MoneyCounter", "components": [{"type": "RectTransform"}]}]},
    {"template": "templates/ui/Panels",
     "overrides": {"StaticPanel/components/StaticPanel/currencyPopupRoot": "../Canvas/MoneyCounter"}}]})";

/// The "UIManager" and "LevelTimer" objects of the state dump.
class PanelDump final : public engine::StateWriter {
public:
    std::map<std::string, std::string> strings;
    std::map<std::string, int64_t> ints;

    void Int(std::string_view key, int64_t value) override {
        if (depth == 1) ints[object + "." + std::string(key)] = value;
    }
    void Float(std::string_view, double) override {}
    void Bool(std::string_view, bool) override {}
    void String(std::string_view key, std::string_view value) override {
        if (depth == 1) strings[object + "." + std::string(key)] = std::string(value);
    }
    void BeginObject(std::string_view key) override {
        if (depth++ == 0) object = key;
    }
    void EndObject() override { --depth; }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    int depth = 0;
    std::string object;
};

struct Panels {
    engine::test::TestWorld tw;
    /// Scene loads since the fixture loaded the first one (restarts and next levels).
    int reloads = -1;
    engine::SignalConnection loads;

    /// Preferences set before the scene loads (the level counters, the era).
    explicit Panels(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
        tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
        for (int i = 1; i <= 3; ++i) {
            char name[48];
            std::snprintf(name, sizeof name, "levels/uitest/level%02d.json", i);
            tw.AddContentFile(name, Level);
        }
        tw.AddContentFile("scenes/Game.json", Scene);
        for (const auto& [key, value] : prefs)
            engine::Prefs::SetInt(key, value);
        loads =
            tw.GetWorld().SceneLoaded().Connect([this](engine::Scene&, engine::LoadSceneMode) { ++reloads; });
        tw.GetWorld().LoadScene("Game");
        tw.Step();
    }

    [[nodiscard]] game::UIManager* Manager() const { return game::UIManager::Instance(); }
    [[nodiscard]] game::EventManager& Bus() const { return *game::EventManager::Instance(); }
    [[nodiscard]] game::GameManager& Run() const { return *game::GameManager::Instance(); }

    template <class T> [[nodiscard]] T* Panel(game::PanelType type) const {
        game::UIManager* manager = Manager();
        return manager ? dynamic_cast<T*>(manager->GetPanel(type)) : nullptr;
    }
    [[nodiscard]] bool Shown(game::PanelType type) const {
        game::PanelBase* panel = Manager() ? Manager()->GetPanel(type) : nullptr;
        return panel && panel->GetGameObject().ActiveInHierarchy();
    }
    /// The kinds on screen, in the enumeration's order: "Main+InGame".
    [[nodiscard]] std::string ShownPanels() const {
        std::string out;
        for (int i = 0; i <= static_cast<int>(game::PanelType::Year); ++i) {
            const auto type = static_cast<game::PanelType>(i);
            if (!Shown(type)) continue;
            if (!out.empty()) out += "+";
            out += game::PanelTypeName(type);
        }
        return out.empty() ? "none" : out;
    }
    [[nodiscard]] engine::GameObject* Find(std::string_view name) {
        std::vector<engine::Component*> all;
        tw.GetWorld().FindObjectsOfType(all, true);
        for (engine::Component* c : all)
            if (c->GetGameObject().GetName() == name) return &c->GetGameObject();
        return nullptr;
    }
    [[nodiscard]] std::string TextOf(std::string_view objectName) {
        engine::GameObject* go = Find(objectName);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text " + std::string(objectName) + ">";
    }
    [[nodiscard]] static PanelDump Dump() {
        PanelDump dump;
        engine::StateRegistry::WriteAll(dump);
        return dump;
    }
};

} // namespace uitest
