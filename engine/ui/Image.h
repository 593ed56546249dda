#pragma once
// Image: a sprite (a PNG under content) or a plain colour filling its box; Filled images show part of
// the box (a bar, a radial timer).
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
public:
    /// PNG path relative to the content folder; empty draws color alone.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// 0..1 of the box shown when Filled.
    float fillAmount = 1.0f;
    /// Radial fills sweep clockwise from their origin when true.
    bool fillClockwise = true;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (sprite, type, fillMethod, fillOrigin, fillAmount, fillClockwise),
                         (), ())

    /// Clamps to 0..1.
    void SetFillAmount(float amount);

protected:
    void OnEnable() override;
};

} // namespace engine
