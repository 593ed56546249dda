#pragma once
// The shipped camera rig in a small main scene: the bus, a main camera, render settings and
// templates/CameraRig from the game's content, plus a reader for the rig's part of the state dump.
#include "engine/core/GameObject.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/core/EventManager.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"

#include <map>
#include <string>

namespace scenerytest {

/// "Section.key" -> value (numbers as text) for the dump sections asked for.
class SectionDump final : public engine::StateWriter {
public:
    std::map<std::string, std::string> values;

    void Int(std::string_view key, int64_t value) override { Keep(key, std::to_string(value)); }
    void Float(std::string_view key, double value) override { Keep(key, std::to_string(value)); }
    void Bool(std::string_view key, bool value) override { Keep(key, value ? "true" : "false"); }
    void String(std::string_view key, std::string_view value) override { Keep(key, std::string(value)); }
    void BeginObject(std::string_view key) override {
        if (depth++ == 0) section = std::string(key);
    }
    void EndObject() override { --depth; }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    void Keep(std::string_view key, std::string value) {
        if (depth == 1) values[section + "." + std::string(key)] = std::move(value);
    }
    int depth = 0;
    std::string section;
};

inline std::string Dumped(const std::string& entry) {
    SectionDump dump;
    engine::StateRegistry::WriteAll(dump);
    const auto it = dump.values.find(entry);
    return it == dump.values.end() ? "<missing>" : it->second;
}

struct Rig {
    engine::test::TestWorld tw;
    game::EventManager* bus = nullptr;
    engine::RenderSettings* settings = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* rig = nullptr;

    /// `era`: the stored era index before the rig's first frame.
    explicit Rig(int era = 0) {
        tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
        engine::Prefs::SetInt("_YEAR", era);
        bus = &tw.Add<game::EventManager>("Bus");
        settings = &tw.Add<engine::RenderSettings>("Render Settings");
        engine::GameObject& main = tw.Create("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        rig = tw.InstantiateTemplate("templates/CameraRig");
        tw.Step();
    }
    [[nodiscard]] engine::GameObject* Child(std::string_view name) const {
        engine::Transform* t = rig->GetTransform().Find(name);
        return t ? &t->GetGameObject() : nullptr;
    }
    [[nodiscard]] bool Active(std::string_view name) const {
        engine::GameObject* go = Child(name);
        return go && go->ActiveSelf();
    }
};

} // namespace scenerytest
