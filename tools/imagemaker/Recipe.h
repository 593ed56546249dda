#pragma once
// An image recipe: a canvas of a given size and background, and flat shapes painted over it in order,
// each with its own colour. Coordinates are pixels from the image's top-left corner, y downward (the
// order the PNG stores its rows), and may be fractional.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

/// Straight (not premultiplied) RGBA, each 0..1.
using Rgba = std::array<double, 4>;

enum class ShapeKind { Rect, Circle, Polygon };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Rgba color{1.0, 1.0, 1.0, 1.0};
    /// Rect: top-left corner and size; `radius` rounds its corners.
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0, radius = 0.0;
    /// Circle: centre and radius.
    double cx = 0.0, cy = 0.0, r = 0.0;
    /// Polygon: corners in order; filled by the even-odd rule, so a polygon may cross itself.
    std::vector<std::array<double, 2>> points;
};

struct ImageRecipe {
    /// Where the PNG goes, relative to the output folder ("assets/track/SpeedBand.png").
    std::string path;
    int width = 64;
    int height = 64;
    Rgba background{0.0, 0.0, 0.0, 0.0};
    /// A texture that repeats: shapes that leave one edge come back in at the opposite one, so the
    /// tiles meet without a seam.
    bool wrap = false;
    std::vector<Shape> shapes;
};

/// Reads a recipe file ({"images": [{"path": ..., "width": ..., "shapes": [...]}]}). Returns false and
/// fills error (file, image and field) on bad input.
bool LoadRecipes(const std::string& path, std::vector<ImageRecipe>& out, std::string& error);

} // namespace tools
