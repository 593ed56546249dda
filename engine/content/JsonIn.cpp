/*
 * Wraps one nlohmann::json value so that callers can ask for typed values, and reports each
 * mismatch through the Compiler. A view holds the node, the compiler and the JSON pointer text of
 * its place. At, Member and ForEachMemberImpl make child views with that text extended by one
 * segment, so a message names its own place. An absent child is a view with a null node, so every
 * access here tests GetKind first, which is what keeps the null from being followed.
 */
#include "engine/content/JsonIn.h"

#include "engine/content/Compiler.h"
#include "engine/content/FileFieldRegistry.h"
#include "engine/content/JsonParse.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine::content {

namespace {
using Json = nlohmann::json;
// Undoes the type erasure of the header. The pointer must come from a plain nlohmann::json, not an
// ordered_json, and must not be null when the result is used.
const Json* J(const void* p) {
    return static_cast<const Json*>(p);
}

} // namespace

JsonIn::JsonIn(const void* n, Compiler& c, std::string p) : node(n), compiler(&c), pointer(std::move(p)) {}

// The null test has to come before the node is touched. The three stored number forms become one
// Kind here, and ReadInt tells them apart again.
JsonIn::Kind JsonIn::GetKind() const {
    if (!node) return Kind::Missing;
    switch (J(node)->type()) {
    case Json::value_t::null:
        return Kind::Null;
    case Json::value_t::boolean:
        return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return Kind::Number;
    case Json::value_t::string:
        return Kind::String;
    case Json::value_t::array:
        return Kind::Array;
    case Json::value_t::object:
        return Kind::Object;
    default:
        return Kind::Null;
    }
}

const char* JsonIn::KindName(Kind kind) {
    switch (kind) {
    case Kind::Missing:
        return "nothing";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a bool";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "?";
}

void JsonIn::Error(std::string_view message) const {
    compiler->Report(Severity::Error, pointer, message);
}
void JsonIn::Warning(std::string_view message) const {
    compiler->Report(Severity::Warning, pointer, message);
}

// A scalar is quoted in the message, as in "expected a number, found a bool true". Containers are
// left out because their dump could be a whole subtree, and a missing value has no node to dump.
void JsonIn::Expected(std::string_view what) const {
    std::string m = "expected ";
    m += what;
    m += ", found ";
    m += KindName(GetKind());
    if (GetKind() != Kind::Missing && GetKind() != Kind::Object && GetKind() != Kind::Array) {
        // Appended piecewise: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
        m += ' ';
        m += J(node)->dump();
    }
    Error(m);
}

bool JsonIn::ReadBool(bool& out) const {
    if (GetKind() != Kind::Bool) {
        Expected("true or false");
        return false;
    }
    out = J(node)->get<bool>();
    return true;
}

bool JsonIn::ReadDouble(double& out) const {
    if (GetKind() != Kind::Number) {
        Expected("a number");
        return false;
    }
    out = J(node)->get<double>();
    return true;
}

bool JsonIn::ReadFloat(float& out) const {
    double d = 0;
    if (!ReadDouble(d)) return false;
    // The test is made on the double, before the narrowing: 1e39 fits a double but not a float, so
    // it is reported and out keeps its value.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        Error("number " + J(node)->dump() + " is beyond the range of a float (about ±3.4e38)");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonIn::ReadInt(int64_t& out, int64_t min, int64_t max) const {
    if (GetKind() != Kind::Number) {
        Expected("a whole number");
        return false;
    }
    const Json& j = *J(node);
    // The number as written, not what it would turn into: 1e20 must not read as -9223372036854775808.
    auto outOfRange = [&] {
        Error("number " + j.dump() + " out of range " + std::to_string(min) + ".." + std::to_string(max));
        return false;
    };
    int64_t v = 0;
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // A whole number may be written with a fraction or an exponent: 3.0 reads as 3 and 1e3 as
        // 1000, while 3.5 is refused.
        if (d != std::floor(d)) {
            Expected("a whole number");
            return false;
        }
        // 2^63 is exact as a double; every whole double below it (and from -2^63) casts safely.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return outOfRange();
        v = static_cast<int64_t>(d);
    } else if (j.is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned. A value such as 9223372036854775808
        // would turn negative in the cast below, so it is refused first.
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return outOfRange();
        v = static_cast<int64_t>(u);
    } else {
        v = j.get<int64_t>();
    }
    // All three number forms meet here, so the caller's limits apply however the number was
    // written. Both limits are inclusive.
    if (v < min || v > max) return outOfRange();
    out = v;
    return true;
}

bool JsonIn::ReadString(std::string& out) const {
    if (GetKind() != Kind::String) {
        Expected("a string");
        return false;
    }
    const std::string& value = J(node)->get_ref<const std::string&>();
    // While the compiler has a fileField set, the text must also pass CheckFileName. The
    // assignment comes after it, so a refused name leaves out unchanged.
    if (compiler->fileField && !CheckFileName(*this, *compiler->fileField, value)) return false;
    out = value;
    return true;
}

size_t JsonIn::Size() const {
    return GetKind() == Kind::Array ? J(node)->size() : 0;
}

JsonIn JsonIn::At(size_t index) const {
    // A bad index, or a value that is no array, gives a Missing view that still carries its place:
    // index 2 under "/children" reports at "/children/2".
    const void* child = GetKind() == Kind::Array && index < J(node)->size() ? &(*J(node))[index] : nullptr;
    return JsonIn(child, *compiler, pointer + "/" + std::to_string(index));
}

JsonIn JsonIn::Member(std::string_view key) const {
    const void* child = nullptr;
    if (GetKind() == Kind::Object) {
        auto it = J(node)->find(key);
        if (it != J(node)->end()) child = &*it;
    }
    return JsonIn(child, *compiler, pointer + "/" + EscapeKey(key));
}

// The callback comes as a plain function pointer and an untyped object, so the template in the
// header needs no JSON type. The view passed to it lives for that one call; a callback that wants
// to keep it must copy it.
void JsonIn::ForEachMemberImpl(void (*thunk)(void*, std::string_view, const JsonIn&), void* fn) const {
    if (GetKind() != Kind::Object) return;
    for (auto it = J(node)->begin(); it != J(node)->end(); ++it) {
        JsonIn v(&it.value(), *compiler, pointer + "/" + EscapeKey(it.key()));
        thunk(fn, it.key(), v);
    }
}

} // namespace engine::content
