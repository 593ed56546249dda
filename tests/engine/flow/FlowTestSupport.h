#pragma once
// Small pieces shared by the flow tests.
#include "engine/core/Component.h"

namespace flowtest {

/// A component that does nothing: an owner for subscriptions and routines.
struct Owner : engine::Component {};

} // namespace flowtest
