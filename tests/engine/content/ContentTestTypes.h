#pragma once
// Small components and assets that exercise every field kind content can fill.
#include "engine/content/Content.h"
#include "engine/core/Core.h"

#include <array>
#include <string>
#include <vector>

namespace contenttest {

enum class Mode { Slow, Fast, Turbo };
BOOST_DESCRIBE_ENUM(Mode, Slow, Fast, Turbo)

class Tuning : public engine::DataAsset {
public:
    float speed = 1.0f;
    Mode mode = Mode::Slow;
    Tuning* fallback = nullptr;
    BOOST_DESCRIBE_CLASS(Tuning, (engine::DataAsset), (speed, mode, fallback), (), ())
};

class OnlyConfig : public engine::SingletonAsset<OnlyConfig> {
public:
    int value = 0;
    BOOST_DESCRIBE_CLASS(OnlyConfig, (), (value), (), ())
};

struct PoolEntry {
    std::string name;
    engine::content::TemplateRef prefab;
    int size = 1;
    engine::Handle<engine::Transform> parent;
};
BOOST_DESCRIBE_STRUCT(PoolEntry, (), (name, prefab, size, parent))

class BaseMover : public engine::Component {
public:
    float speed = 1.0f;
    BOOST_DESCRIBE_CLASS(BaseMover, (engine::Component), (speed), (), ())
};

class Probe : public BaseMover {
public:
    bool flag = false;
    int count = 0;
    std::string label;
    Mode mode = Mode::Slow;
    glm::vec3 offset{0.0f};
    glm::vec2 size{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color tint;
    engine::Color32 paint;
    std::vector<int> numbers;
    std::array<float, 3> weights{};
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::Transform> anchor;
    engine::Handle<Probe> peer;
    std::vector<engine::Handle<engine::Transform>> points;
    engine::content::TemplateRef spawn;
    Tuning* tuning = nullptr;
    std::vector<PoolEntry> pools;

    // What Awake saw: content must have filled everything before it.
    int awakeCount = 0;
    std::string labelAtAwake;
    bool peerAtAwake = false;
    static inline std::vector<std::string> wakeOrder;

protected:
    void Awake() override {
        ++awakeCount;
        labelAtAwake = label;
        peerAtAwake = static_cast<bool>(peer);
        wakeOrder.push_back(GetGameObject().GetName());
    }

private:
    int secret = 0; // described as private: content can still set it

public:
    [[nodiscard]] int Secret() const { return secret; }
    BOOST_DESCRIBE_CLASS(Probe, (BaseMover),
                         (flag, count, label, mode, offset, size, turn, tint, paint, numbers, weights, target,
                          anchor, peer, points, spawn, tuning, pools),
                         (), (secret))
};

/// A sound named by its file stem, as the sound tables of the game name theirs.
struct Jingle {
    std::string clip;
};
BOOST_DESCRIBE_STRUCT(Jingle, (), (clip))

/// Fields that name files: an image by its path, a sound by its stem in sounds/, and lists of them.
class Badge : public engine::Component {
public:
    std::string icon;
    std::string sound;
    std::vector<std::string> frames;
    std::vector<Jingle> jingles;
    BOOST_DESCRIBE_CLASS(Badge, (engine::Component), (icon, sound, frames, jingles), (), ())
};

class Marker : public engine::Component {
public:
    int id = 0;
    BOOST_DESCRIBE_CLASS(Marker, (engine::Component), (id), (), ())
};

} // namespace contenttest
