#pragma once
// Small helpers for the game's tests: the core data assets, level templates per era, and a main
// scene holding only what a test asks for.
#include "engine/prefs/Prefs.h"
#include "tests/support/TestWorld.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace gametest {

/// GameManager, Currency and a GameConfig (with seven era money entries unless `configFields` says
/// otherwise). Call before anything asks for an asset: assets are read once.
inline void AddCoreAssets(engine::test::TestWorld& tw, std::string_view configFields = {}) {
    tw.AddContentFile("assets/GameManager.json", R"({"type": "GameManager"})");
    tw.AddContentFile("assets/Currency.json", R"({"type": "Currency"})");
    std::string config = R"({"type": "GameConfig")";
    config += configFields.empty() ? R"(, "AgeMoneyValue": [150, 300, 500, 800, 1200, 1800, 2500])"
                                   : ", " + std::string(configFields);
    tw.AddContentFile("assets/GameConfig.json", config + "}");
}

/// Adds `count` empty level templates for the era and returns the JSON list of their names.
inline std::string AddEra(engine::test::TestWorld& tw, int era, int count) {
    std::string list = "[";
    for (int i = 1; i <= count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "levels/era%d/level%02d", era, i);
        char body[96];
        std::snprintf(body, sizeof body, R"({"name": "Era%dLevel%02d"})", era, i);
        tw.AddContentFile(std::string(name) + ".json", body);
        if (i > 1) list += ", ";
        list += "\"" + std::string(name) + "\"";
    }
    return list + "]";
}

/// `{"levels": [...]}` entries for eras with these template counts, the templates added to content.
inline std::string Ages(engine::test::TestWorld& tw, std::initializer_list<int> counts) {
    std::string ages = "[";
    int era = 0;
    for (int n : counts) {
        if (era > 0) ages += ", ";
        ages += R"({"levels": )" + AddEra(tw, era++, n) + "}";
    }
    return ages + "]";
}

/// Loads a scene "Game" whose root children are the bus, then `children` (JSON objects, comma
/// separated).
inline bool LoadGame(engine::test::TestWorld& tw, std::string_view children) {
    std::string json =
        R"({"name": "Game", "children": [{"name": "EventManager", "components": [{"type": "EventManager"}]})";
    if (!children.empty()) json += ", " + std::string(children);
    return tw.LoadSceneJson(json + "]}", "Game");
}

/// The bus, a YearManager and a LevelManager with eras of these template counts.
inline bool LoadLevels(engine::test::TestWorld& tw, std::initializer_list<int> counts,
                       std::string_view more = {}) {
    std::string children = R"({"name": "YearManager", "components": [{"type": "YearManager"}]},)"
                           R"({"name": "LevelManager", "components": [{"type": "LevelManager", "ages": )" +
                           Ages(tw, counts) + "}]}";
    if (!more.empty()) children += ", " + std::string(more);
    return LoadGame(tw, children);
}

} // namespace gametest
