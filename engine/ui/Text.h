#pragma once
// Text: an interface text label. UTF-8, "\n" breaks lines, colour markup when richText; lines wider
// than the box wrap at spaces when wrap is set.
#include "engine/render/FormattedText.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; } // labels over buttons and floating numbers must not eat touches

    std::string text;
    /// Line height, canvas units.
    float fontSize = 28.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool richText = true;
    bool wrap = true;

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (text, fontSize, alignment, bold, richText, wrap), (), ())

    void SetText(std::string_view value) { text.assign(value); }
    /// The text as drawn: tags removed, coloured runs (in the draw colour).
    [[nodiscard]] const FormattedText& Formatted();

protected:
    void OnEnable() override;

private:
    FormattedText formatted;
};

} // namespace engine
