/*
 * Parses JSON text into a document through the library's event interface. DocumentBuilder puts
 * each value into the tree as it arrives and keeps a stack of the open arrays and objects, from
 * which a failure gets its JSON pointer. Both ParseJsonText overloads run ParseAny, and ParseJson
 * adds the report to the library. A handler that returns false stops the parse.
 */
#include "engine/content/JsonParse.h"

#include "engine/content/ContentLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace engine::content {

namespace {

/// Builds the document from the parser's events, keeping the JSON pointer of the value being read so
/// that a failure can say where it is.
template <class Json> class DocumentBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    DocumentBuilder(Json& root, std::string_view text, JsonParseFailure& failure)
        : root(root), text(text), failure(failure) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool v) { return Add(Json(v)); }
    bool number_integer(number_integer_t v) { return Add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) { return Add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) { return Add(Json(v)); }
    bool string(string_t& v) { return Add(Json(std::move(v))); }
    bool binary(binary_t&) { return false; } // never in JSON text
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    // Keys arrive only inside an object, so there is an open frame. The member is created as null
    // here and Place fills it through slot; a repeated key finds the same member, so its last
    // value stays.
    bool key(string_t& k) {
        Frame& f = frames.back();
        f.key = k;
        f.slot = &(*f.node)[k];
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // The first message is kept. Error 406 is the library's number overflow, raised for a number
    // such as 1e400, and it alone gets a pointer here.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) {
        if (!failure.message.empty()) return false;
        if (e.id == 406) {
            failure.pointer = Pointer();
            failure.message =
                "number " + lastToken + " is beyond the range of a double (about ±1.8e308)," + At(position);
            return false;
        }
        // The line and column say where; a pointer into a half-read tree would add little.
        std::string what = e.what();
        // The library's text starts with its own error id and position. Cutting to "syntax error"
        // drops them, as At already gives the line and column.
        if (const size_t at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        failure.message = "not valid JSON" + At(position) + ": " + what;
        return false;
    }

private:
    struct Frame {
        // Points into the parent's storage. It stays valid while this frame is open, because the
        // parent gets no new element or member until this one is closed.
        Json* node;
        Json* slot = nullptr; // the member a key names, waiting for its value
        std::string key;
        size_t count = 0; // elements begun, for arrays
    };

    // Puts a value where the innermost open container expects it and returns its final address,
    // which Open needs for the new frame. With no frame open, the value is the document itself,
    // which may be a plain scalar.
    Json* Place(Json&& value) {
        if (frames.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& f = frames.back();
        if (f.node->is_array()) {
            ++f.count;
            f.node->push_back(std::move(value));
            return &f.node->back();
        }
        *f.slot = std::move(value);
        return f.slot;
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(typename Json::value_t type) {
        // Tested before the container is placed: with 256 already open, the 257th is refused and
        // the parse ends.
        if (frames.size() >= MaxJsonDepth) {
            failure.pointer = Pointer();
            failure.message = "arrays and objects nested deeper than " + std::to_string(MaxJsonDepth) +
                              " levels; content never needs that many";
            return false;
        }
        Json* node = Place(Json(type));
        frames.push_back({node});
        return true;
    }
    bool Close() {
        frames.pop_back();
        return true;
    }

    /// The place of the value about to be read: in the innermost array it is the next element, in
    /// the arrays around it the element that holds the rest.
    std::string Pointer() const {
        std::string p;
        for (size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            // For [1, [2, 1e400 the outer array has begun 2 elements and the inner one 1. The
            // outer gives 2 - 1 = 1 and the inner gives 1, so the pointer is "/1/1".
            if (f.node->is_array())
                p += "/" + std::to_string(i + 1 < frames.size() ? f.count - 1 : f.count);
            else if (f.slot)
                p += "/" + EscapeKey(f.key);
        }
        return p;
    }

    /// " at line L, column C", for a byte offset of the text.
    std::string At(std::size_t position) const {
        size_t line = 1, column = 1;
        const size_t end = std::min<size_t>(position > 0 ? position - 1 : 0, text.size());
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return " at line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    Json& root;
    std::string_view text;
    JsonParseFailure& failure;
    std::vector<Frame> frames;
};

template <class Json> bool ParseAny(std::string_view text, Json& out, JsonParseFailure& failure) {
    // Must be cleared first: parse_error keeps a message that is already there, so an old one
    // would hide the new.
    failure = {};
    out = Json();
    DocumentBuilder<Json> builder(out, text, failure);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return true;
    if (failure.message.empty()) failure.message = "not valid JSON";
    // Drops the half-built tree, so a caller sees null after a failure.
    out = Json();
    return false;
}

} // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, JsonParseFailure& failure) {
    return ParseAny(text, out, failure);
}

bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, JsonParseFailure& failure) {
    return ParseAny(text, out, failure);
}

bool ParseJson(ContentLibrary& library, std::string_view text, const std::string& file, nlohmann::json& out) {
    JsonParseFailure failure;
    if (ParseJsonText(text, out, failure)) return true;
    library.Report({Severity::Error, file, failure.pointer, failure.message + "; the file is skipped"});
    return false;
}

// Goes through the key once, so the ~ of a new "~1" is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string EscapeKey(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

} // namespace engine::content
