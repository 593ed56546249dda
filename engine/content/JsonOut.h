#pragma once
// JsonOut: builds one JSON value when fields are written back (state dumps, the validator).
// The JSON library stays behind this class, as for JsonIn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::content {

class JsonOut {
public:
    JsonOut();
    ~JsonOut();
    JsonOut(JsonOut&&) noexcept;
    JsonOut& operator=(JsonOut&&) noexcept;

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void Double(double value);
    void String(std::string_view value);
    /// Makes this an empty array / object.
    void Array();
    void Object();
    /// Makes this an array (if it is not yet) and returns a new last element.
    JsonOut Append();
    /// Makes this an object (if it is not yet) and returns the member, created null.
    JsonOut Member(std::string_view key);

    /// The whole value as compact JSON text.
    [[nodiscard]] std::string Dump(int indent = -1) const;
    /// The nlohmann::json this writes to (for code that includes the library itself).
    [[nodiscard]] void* Raw() const { return node; }

private:
    explicit JsonOut(void* borrowed);
    struct Owned;
    std::unique_ptr<Owned> owned;
    void* node;
};

} // namespace engine::content
