/*
 * Writes a JSON tree in place through an untyped node pointer. A default-built JsonOut owns the
 * root on the heap, while Append and Member return borrowed handles into the tree, which must not
 * outlive the root.
 */
#include "engine/content/JsonOut.h"

#include <nlohmann/json.hpp>

namespace engine::content {

using Json = nlohmann::json;

struct JsonOut::Owned {
    Json value;
};

JsonOut::JsonOut() : owned(std::make_unique<Owned>()), node(&owned->value) {}
JsonOut::JsonOut(void* borrowed) : node(borrowed) {}
JsonOut::~JsonOut() = default;
JsonOut::JsonOut(JsonOut&&) noexcept = default;
JsonOut& JsonOut::operator=(JsonOut&&) noexcept = default;

static Json& N(void* p) {
    return *static_cast<Json*>(p);
}

void JsonOut::Null() {
    N(node) = nullptr;
}
void JsonOut::Bool(bool v) {
    N(node) = v;
}
void JsonOut::Int(int64_t v) {
    N(node) = v;
}
void JsonOut::Double(double v) {
    N(node) = v;
}
void JsonOut::String(std::string_view v) {
    N(node) = std::string(v);
}
void JsonOut::Array() {
    N(node) = Json::array();
}
void JsonOut::Object() {
    N(node) = Json::object();
}

// The handle points into the array's own storage, and the next Append to the same array may move
// that storage. Finish writing one element before appending another.
JsonOut JsonOut::Append() {
    Json& j = N(node);
    if (!j.is_array()) j = Json::array();
    j.push_back(nullptr);
    return JsonOut(&j.back());
}

JsonOut JsonOut::Member(std::string_view key) {
    Json& j = N(node);
    if (!j.is_object()) j = Json::object();
    return JsonOut(&j[std::string(key)]);
}

std::string JsonOut::Dump(int indent) const {
    return N(node).dump(indent);
}

} // namespace engine::content
