#pragma once
// engine/ui: canvases, rect layout, images, texts, sliders, buttons and hit-testing. Data and logic
// only; app/gl draws them.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneLoadButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiWorldPoint.h"
