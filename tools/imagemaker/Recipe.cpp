/*
 * Turns a JSON recipe file into ImageRecipe values, checking them on the way. LoadRecipes parses
 * the document and walks its images, handing each shape to ParseShape, which relies on ParseKind
 * and ParseColor. Optional fields fall back to the defaults in the structs. Failures end as false
 * plus a message; JSON type errors thrown by the helpers are caught in LoadRecipes.
 */
#include "tools/imagemaker/Recipe.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>

namespace tools {

namespace {

using Json = nlohmann::json;

// The largest image a recipe may ask for: textures and icons, not posters.
constexpr int MaxSide = 2048;

// Accepts "#RRGGBB" or "#RRGGBBAA" and writes out only once the whole text has passed, so a
// refused colour leaves the default in place.
bool ParseColor(const Json& value, Rgba& out) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // std::stoi would accept "1g" as 1 and throw on "gg", and its exception is not a
    // Json::exception, so LoadRecipes would not catch it. Checking every digit first rules out
    // both.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    out[3] = 1.0;
    // Each turn reads one pair of digits. "#FF8000" has 7 characters, so c stops after 2 and alpha
    // keeps its 1.0; "#FF800080" runs to c = 3 and alpha becomes 128 / 255, about 0.5.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c)
        out[c] = std::stoi(text.substr(1 + c * 2, 2), nullptr, 16) / 255.0;
    return true;
}

// Names must match exactly, including case; out is untouched when none does.
bool ParseKind(const std::string& text, ShapeKind& out) {
    static const std::pair<const char*, ShapeKind> names[] = {
        {"rect", ShapeKind::Rect}, {"circle", ShapeKind::Circle}, {"polygon", ShapeKind::Polygon}};
    for (const auto& [name, kind] : names)
        if (text == name) {
            out = kind;
            return true;
        }
    return false;
}

// Reads one shape; `where` names it in messages ("file: image \"x\": shape 2").
bool ParseShape(const Json& s, const std::string& where, Shape& shape, std::string& error) {
    // Checked first because value() throws on anything but an object, and this message is clearer.
    if (!s.is_object()) {
        error = where + ": a shape is an object";
        return false;
    }
    // A missing "shape" gives an empty kind, which ParseKind refuses, so the field is required. A
    // value of another type throws and is reported by LoadRecipes.
    const std::string kind = s.value("shape", "");
    if (!ParseKind(kind, shape.kind)) {
        error = where + ": unknown shape \"" + kind + "\" (rect, circle or polygon)";
        return false;
    }
    if (s.contains("color") && !ParseColor(s["color"], shape.color)) {
        error = where + ": color must be \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    // Each field defaults to what the shape already holds. Fields of other kinds are read too, so
    // a circle may carry an unused "w", but it must still be a number.
    shape.x = s.value("x", shape.x);
    shape.y = s.value("y", shape.y);
    shape.w = s.value("w", shape.w);
    shape.h = s.value("h", shape.h);
    shape.radius = s.value("radius", shape.radius);
    shape.cx = s.value("cx", shape.cx);
    shape.cy = s.value("cy", shape.cy);
    shape.r = s.value("r", shape.r);
    shape.points = s.value("points", shape.points);
    // Fewer than 3 points enclose no area. This also catches a polygon with no "points" at all,
    // since the default is empty.
    if (shape.kind == ShapeKind::Polygon && shape.points.size() < 3) {
        error = where + ": a polygon needs at least 3 points";
        return false;
    }
    return true;
}

} // namespace

bool LoadRecipes(const std::string& path, std::vector<ImageRecipe>& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot open the recipe file";
        return false;
    }
    Json doc;
    try {
        doc = Json::parse(file);
    } catch (const Json::exception& e) {
        error = path + ": not valid JSON: " + e.what();
        return false;
    }
    if (!doc.is_object() || !doc.contains("images") || !doc["images"].is_array()) {
        error = path + ": needs an \"images\" array";
        return false;
    }
    for (const Json& i : doc["images"]) {
        ImageRecipe image;
        // The try covers one image, so a wrongly typed field such as a text "width" is reported
        // with that image's path.
        try {
            image.path = i.value("path", "");
            // The path is later joined to the output folder, so absolute paths and any containing
            // ".." are refused, even a name like "a..b.png".
            if (image.path.empty() || image.path.find("..") != std::string::npos || image.path[0] == '/') {
                error = path + ": every image needs a \"path\" inside the output folder";
                return false;
            }
            const std::string where = path + ": image \"" + image.path + "\"";
            image.width = i.value("width", image.width);
            image.height = i.value("height", image.height);
            // Runs before any pixels are allocated: at the limit, 2048 x 2048 x 4 bytes is 16 MiB
            // per image.
            if (image.width < 1 || image.height < 1 || image.width > MaxSide || image.height > MaxSide) {
                error = where + ": width and height must be 1.." + std::to_string(MaxSide);
                return false;
            }
            if (i.contains("background") && !ParseColor(i["background"], image.background)) {
                error = where + ": background must be \"#RRGGBB\" or \"#RRGGBBAA\"";
                return false;
            }
            image.wrap = i.value("wrap", image.wrap);
            const Json shapes = i.value("shapes", Json::array());
            for (size_t k = 0; k < shapes.size(); ++k) {
                Shape shape;
                // Shapes are numbered from 0 in messages, so the third is "shape 2".
                if (!ParseShape(shapes[k], where + ": shape " + std::to_string(k), shape, error))
                    return false;
                image.shapes.push_back(std::move(shape));
            }
        } catch (const Json::exception& e) {
            error = path + ": image \"" + image.path + "\": " + e.what();
            return false;
        }
        // Images are appended as they pass, so after a failure out still holds the ones before the
        // bad entry; callers should use it only when the result is true.
        out.push_back(std::move(image));
    }
    return true;
}

} // namespace tools
