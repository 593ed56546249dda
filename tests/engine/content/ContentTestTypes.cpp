#include "tests/engine/content/ContentTestTypes.h"

namespace contenttest {
ENGINE_REGISTER_COMPONENT(Probe)
ENGINE_REGISTER_COMPONENT(Marker)
ENGINE_REGISTER_ASSET(Tuning)
ENGINE_REGISTER_ASSET(OnlyConfig)
} // namespace contenttest
