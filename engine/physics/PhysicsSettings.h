#pragma once
// PhysicsSettings: the project's physics settings, a data asset (content/settings/Physics.json):
//   {"type": "PhysicsSettings",
//    "layers": ["Default", "TransparentFX", ...],     // index = layer; "" leaves a layer unnamed
//    "ignoredPairs": [["PlinkoBall", "PlinkoBall"]], // layer pairs that never pair
//    "gravity": [0, -9.81, 0]}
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

    BOOST_DESCRIBE_CLASS(PhysicsSettings, (DataAsset), (layers, ignoredPairs, gravity), (), ())

    /// Reads the settings from JSON text. Bad entries are logged with `fileName` and their place and
    /// skipped; returns false (settings untouched) only when the text is not a JSON object.
    bool Parse(std::string_view json, std::string_view fileName);
    /// Reads a settings file; a missing or unreadable file is logged and returns false.
    bool Load(const std::string& path);
};

} // namespace engine
