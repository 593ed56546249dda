#pragma once
// StateWriter onto nlohmann::json: what StateRegistry's publishers write becomes JSON values.
#include "engine/core/StateRegistry.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace app {

class JsonStateWriter final : public engine::StateWriter {
public:
    /// Writes into `root` (an object); the writer must not outlive it.
    explicit JsonStateWriter(nlohmann::json& root) { stack.push_back(&root); }

    void Int(std::string_view key, int64_t value) override { Put(key, value); }
    void Float(std::string_view key, double value) override { Put(key, value); }
    void Bool(std::string_view key, bool value) override { Put(key, value); }
    void String(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    void BeginObject(std::string_view key) override { Open(key, nlohmann::json::object()); }
    void EndObject() override { Close(); }
    void BeginArray(std::string_view key) override { Open(key, nlohmann::json::array()); }
    void EndArray() override { Close(); }

private:
    nlohmann::json& Slot(std::string_view key) {
        nlohmann::json& top = *stack.back();
        if (top.is_array()) return top.emplace_back(nullptr);
        // An object opened twice under one name (two publications of one name) merges.
        return top[std::string(key)];
    }
    void Put(std::string_view key, nlohmann::json value) { Slot(key) = std::move(value); }
    void Open(std::string_view key, nlohmann::json empty) {
        nlohmann::json& slot = Slot(key);
        if (slot.type() != empty.type()) slot = std::move(empty);
        stack.push_back(&slot);
    }
    void Close() {
        // An unbalanced End from a publisher must not pop the root.
        if (stack.size() > 1) stack.pop_back();
    }

    std::vector<nlohmann::json*> stack;
};

} // namespace app
