/*
 * Registers the Quessa reporter, which inherits the base's empty OnEnable.
 */
#include "game/reporting/QuessaReporter.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(QuessaReporter)

} // namespace game
