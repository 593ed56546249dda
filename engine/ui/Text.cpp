/*
 * Brings the formatted text up to date with the text, draw colour and markup flag whenever it is
 * requested.
 */
#include "engine/ui/Text.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/UiService.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text)

void Text::OnEnable() {
    GetWorld().Service<UiService>();
}

const FormattedText& Text::Formatted() {
    formatted.Update(text, DrawColor(), richText);
    return formatted;
}

} // namespace engine
