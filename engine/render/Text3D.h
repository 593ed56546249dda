#pragma once
// Text3D: a text label placed in the world (floating damage numbers, values on gates). It faces along
// its object's -z, so a label with identity rotation reads correctly to a camera looking along +z.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/FormattedText.h"
#include "engine/render/TextAnchor.h"

#include <string>
#include <string_view>

namespace engine {

class Text3D : public Component {
public:
    /// UTF-8; "\n" breaks lines; colour markup when richText.
    std::string text;
    /// Height of a line, world units.
    float fontSize = 1.0f;
    Color color = Color::White();
    /// Where the object's origin sits in the text block.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool richText = true;

    BOOST_DESCRIBE_CLASS(Text3D, (Component), (text, fontSize, color, alignment, bold, richText), (), ())

    void SetText(std::string_view value) { text.assign(value); }
    /// The text as drawn: tags removed, coloured runs. Valid until the text or colour changes.
    [[nodiscard]] const FormattedText& Formatted();

    int listSlot = -1; // RenderRegistry's

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FormattedText formatted;
};

} // namespace engine
