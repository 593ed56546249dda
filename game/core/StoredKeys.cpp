// The stored keys of components that are not in the game yet. They are listed now so that
// --pref-* accepts them and the README's table is whole; each declaration moves beside its key's
// definition when its component is written.
#include "engine/prefs/PrefKeys.h"

namespace game {

namespace {

using engine::PrefKeys;
using engine::PrefType;

} // namespace

} // namespace game
