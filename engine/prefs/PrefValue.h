#pragma once
// PrefValue: what one preference key holds. A key holds exactly one type at a time; setting it with
// another type replaces both type and value.
#include <string>

namespace engine {

enum class PrefType { Int, Float, String };

struct PrefValue {
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    [[nodiscard]] static PrefValue Int(int value) { return {PrefType::Int, value, 0.0f, {}}; }
    [[nodiscard]] static PrefValue Float(float value) { return {PrefType::Float, 0, value, {}}; }
    [[nodiscard]] static PrefValue String(std::string value) {
        return {PrefType::String, 0, 0.0f, std::move(value)};
    }

    friend bool operator==(const PrefValue& a, const PrefValue& b) {
        if (a.type != b.type) return false;
        switch (a.type) {
        case PrefType::Int:
            return a.intValue == b.intValue;
        case PrefType::Float:
            return a.floatValue == b.floatValue;
        case PrefType::String:
            return a.stringValue == b.stringValue;
        }
        return false;
    }
};

} // namespace engine
