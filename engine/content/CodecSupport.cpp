// The non-template halves of the field readers in Codec.h.
#include "engine/content/Codec.h"
#include "engine/content/FileFieldRegistry.h"

namespace engine::content::detail {

bool ReadFloats(const JsonIn& in, float* out, size_t minCount, size_t maxCount, std::string_view what) {
    if (!in.IsArray() || in.Size() < minCount || in.Size() > maxCount) {
        in.Expected(what);
        return false;
    }
    // Holds four floats, so maxCount must not be more than 4. Filling this first keeps out
    // unchanged when a later element turns out not to be a number.
    float values[4] = {};
    for (size_t i = 0; i < in.Size(); ++i) {
        if (!in.At(i).ReadFloat(values[i])) return false;
    }
    for (size_t i = 0; i < in.Size(); ++i)
        out[i] = values[i];
    return true;
}

bool ReadHexColor(const JsonIn& in, uint8_t out[4]) {
    std::string text;
    if (!in.ReadString(text)) return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Alpha starts at 255 for the short form, which has no fourth pair.
    uint8_t bytes[4] = {255, 255, 255, 255};
    bool ok = shapeOk;
    // Takes two digits at a time: i = 1, 3, 5 fill bytes 0, 1, 2. "#FF8000" gives 255, 128, 0 and
    // keeps alpha 255.
    for (size_t i = 1; ok && i + 1 < text.size(); i += 2) {
        const int hi = hex(text[i]), lo = hex(text[i + 1]);
        if (hi < 0 || lo < 0)
            ok = false;
        else
            bytes[(i - 1) / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    if (!ok) {
        in.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return false;
    }
    for (int i = 0; i < 4; ++i)
        out[i] = bytes[i];
    return true;
}

void WriteFloats(JsonOut& out, const float* values, size_t count) {
    out.Array();
    for (size_t i = 0; i < count; ++i)
        out.Append().Double(static_cast<double>(values[i]));
}

void ReportEnum(const JsonIn& in, std::string_view enumName, const std::string& names) {
    std::string m = "a name of ";
    m += enumName;
    m += " (one of: " + names + ")";
    in.Expected(m);
}

bool ReadStruct(const JsonIn& in, StructValue& out, const StructField* fields, size_t count,
                std::string_view typeName, const std::type_info& type) {
    if (!in.IsObject()) {
        in.Expected(std::string("an object (") + std::string(typeName) + ")");
        return false;
    }
    in.ForEachMember([&](std::string_view key, const JsonIn& value) {
        const StructField* field = nullptr;
        // Searched from the end because base fields come first in the table: a derived field hides
        // a base field of the same name.
        for (size_t i = count; i-- > 0;)
            if (key == fields[i].name) {
                field = &fields[i];
                break;
            }
        if (!field) {
            std::string list;
            for (size_t i = 0; i < count; ++i)
                list += (i ? ", " : "") + std::string(fields[i].name);
            value.Error("unknown field \"" + std::string(key) + "\" of " + std::string(typeName) +
                        " (it has: " + list + ")");
            return;
        }
        // Has to live across the read call below, since the compiler's fileField tells the reader
        // whether this member names a file.
        const FileFieldScope names(in.GetCompiler(), FileFieldRegistry::Get().Find(type, key));
        if (auto setter = field->read(value)) out.setters.push_back(std::move(setter));
    });
    // Unknown or unreadable members are skipped one at a time and the others still count, so only
    // a value that is not an object fails the struct.
    return true;
}

} // namespace engine::content::detail
