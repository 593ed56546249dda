#pragma once
// JsonIn: a read-only view of one JSON value while content is compiled, with its place in the file,
// so every reader can report a problem as file + pointer + message. The JSON library stays behind
// this class: field readers (Codec.h) are templates compiled into every registering .cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::content {

class Compiler;

class JsonIn {
public:
    enum class Kind { Missing, Null, Bool, Number, String, Array, Object };

    /// `node` is an nlohmann::json owned by the caller; it outlives the view.
    JsonIn(const void* node, Compiler& compiler, std::string pointer);

    [[nodiscard]] Kind GetKind() const;
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null || GetKind() == Kind::Missing; }
    [[nodiscard]] bool IsString() const { return GetKind() == Kind::String; }
    [[nodiscard]] bool IsArray() const { return GetKind() == Kind::Array; }
    [[nodiscard]] bool IsObject() const { return GetKind() == Kind::Object; }
    [[nodiscard]] bool IsNumber() const { return GetKind() == Kind::Number; }

    // Each Read reports "expected ..." at this place and returns false on a mismatch (out untouched).
    bool ReadBool(bool& out) const;
    bool ReadDouble(double& out) const;
    /// A number a float can hold (beyond about ±3.4e38 is reported, never turned into infinity).
    bool ReadFloat(float& out) const;
    bool ReadInt(int64_t& out, int64_t min, int64_t max) const;
    bool ReadString(std::string& out) const;

    /// Elements of an array (0 for anything else).
    [[nodiscard]] size_t Size() const;
    [[nodiscard]] JsonIn At(size_t index) const;
    /// A member of an object; Kind::Missing when absent.
    [[nodiscard]] JsonIn Member(std::string_view key) const;
    /// Calls fn(key, value) for each member of an object, in file order.
    template <class Fn> void ForEachMember(Fn&& fn) const {
        ForEachMemberImpl(
            [](void* f, std::string_view key, const JsonIn& v) { (*static_cast<Fn*>(f))(key, v); }, &fn);
    }

    /// Reports a problem at this place.
    void Error(std::string_view message) const;
    void Warning(std::string_view message) const;
    /// "expected <what>, found <kind>".
    void Expected(std::string_view what) const;

    [[nodiscard]] const std::string& Pointer() const { return pointer; }
    [[nodiscard]] Compiler& GetCompiler() const { return *compiler; }
    [[nodiscard]] const void* Node() const { return node; }
    [[nodiscard]] static const char* KindName(Kind kind);

private:
    void ForEachMemberImpl(void (*thunk)(void*, std::string_view, const JsonIn&), void* fn) const;

    const void* node; // null when missing
    Compiler* compiler;
    std::string pointer;
};

} // namespace engine::content
