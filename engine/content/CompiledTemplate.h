#pragma once
// The compiled form of a template: objects in tree order (a parent before its children), each with
// its component factories and pre-bound field setters. Private to engine/content.
#include "engine/content/Codec.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine::content {

struct TypeInfo;

struct CompiledComponent {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<std::unique_ptr<BoundSetter>> setters; // in order; a later one for a field wins
};

struct CompiledObject {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int32_t parent = -1; // index into objects; -1 for the root
    std::vector<CompiledComponent> components;
};

struct CompiledTemplate {
    std::vector<CompiledObject> objects; // [0] is the root
};

} // namespace engine::content
