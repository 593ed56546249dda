#pragma once
// PhysicsSettings: the project's physics settings, a data asset (content/settings/Physics.json):
//   {"type": "PhysicsSettings",
//    "layers": ["Default", "TransparentFX", ...],     // index = layer; "" leaves a layer unnamed
//    "ignoredPairs": [["PlinkoBall", "PlinkoBall"]], // layer pairs that never pair
//    "gravity": [0, -9.81, 0],
//    "manifoldPoolSize": 4096,     // contact manifolds kept ready; more are allocated one by one
//    "algorithmPoolSize": 4096,    // pair algorithms kept ready, likewise
//    "deferredBroadphase": true}   // pairs found once per step for everything that moved
// The pools and the broadphase are read when the world is made; a scene that holds more touching
// pairs than its pools logs it once, so the numbers here can be raised.
#include "engine/core/DataAsset.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PhysicsSettings : DataAsset {
    std::vector<std::string> layers;
    std::vector<std::vector<std::string>> ignoredPairs;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int manifoldPoolSize = DefaultPoolSize;
    int algorithmPoolSize = DefaultPoolSize;
    bool deferredBroadphase = false;

    static constexpr int DefaultPoolSize = 4096;
    static constexpr int MinPoolSize = 16;
    static constexpr int MaxPoolSize = 1 << 20;

    BOOST_DESCRIBE_CLASS(PhysicsSettings, (DataAsset),
                         (layers, ignoredPairs, gravity, manifoldPoolSize, algorithmPoolSize,
                          deferredBroadphase),
                         (), ())

    /// Reads the settings from JSON text. Bad entries are logged with `fileName` and their place and
    /// skipped; returns false (settings untouched) only when the text is not a JSON object.
    bool Parse(std::string_view json, std::string_view fileName);
    /// Reads a settings file; a missing or unreadable file is logged and returns false.
    bool Load(const std::string& path);
};

} // namespace engine
