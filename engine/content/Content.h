#pragma once
// engine/content: reflection, templates, scenes, levels, data assets, Instantiate, validation.
// Including this header (in a component's or asset's .cpp) is what ENGINE_REGISTER_COMPONENT and
// ENGINE_REGISTER_ASSET need. The format is described in content/README.md.
#include "engine/content/Codec.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/FileFieldRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Problem.h"
#include "engine/content/Reflect.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/Validate.h"
