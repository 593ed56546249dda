/*
 * Registers the test components and assets with the engine, and ties the string fields that name
 * files to a folder and an extension.
 */
#include "tests/engine/content/ContentTestTypes.h"

namespace contenttest {
ENGINE_REGISTER_COMPONENT(Probe)
ENGINE_REGISTER_COMPONENT(Marker)
ENGINE_REGISTER_COMPONENT(Badge)
ENGINE_CONTENT_FILE_FIELD(Badge, icon, "", "")
ENGINE_CONTENT_FILE_FIELD(Badge, sound, "sounds/", ".wav")
ENGINE_CONTENT_FILE_FIELD(Badge, frames, "", "")
ENGINE_CONTENT_FILE_FIELD(Jingle, clip, "sounds/", ".wav")
ENGINE_REGISTER_ASSET(Tuning)
ENGINE_REGISTER_ASSET(OnlyConfig)
} // namespace contenttest
