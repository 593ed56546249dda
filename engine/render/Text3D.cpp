/*
 * Lists the label in the RenderRegistry while it is enabled and refreshes its formatted text on
 * request.
 */
#include "engine/render/Text3D.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text3D)

void Text3D::OnEnable() {
    GetWorld().Service<RenderRegistry>().texts.Add(*this);
}
void Text3D::OnDisable() {
    GetWorld().Service<RenderRegistry>().texts.Remove(*this);
}

const FormattedText& Text3D::Formatted() {
    // Passes the current fields on every call, so no setter has to report a change.
    formatted.Update(text, color, richText);
    return formatted;
}

} // namespace engine
