/*
 * Finds the current world's store afresh on each call, so switching worlds switches the
 * preferences too.
 */
#include "engine/prefs/Prefs.h"

#include <cassert>

namespace engine {

PreferenceStore& Prefs::Store() {
    World* world = World::Current();
    assert(world && "Prefs needs a current World: make one (or a TestWorld) before reading preferences.");
    return world->Service<PreferenceStore>();
}

} // namespace engine
