/*
 * Keeps the fill amount within 0 to 1 and requests UiService on enable, whose layout collects the
 * image for drawing.
 */
#include "engine/ui/Image.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/UiService.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Image)
ENGINE_CONTENT_FILE_FIELD(Image, sprite, "", "")

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::OnEnable() {
    GetWorld().Service<UiService>();
}

} // namespace engine
