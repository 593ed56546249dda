#pragma once
// The game: every subsystem's public header.
#include "game/core/Core.h"
#include "game/enemies/Enemies.h"
#include "game/finish/Finish.h"
#include "game/minigames/Minigames.h"
#include "game/reporting/Reporting.h"
#include "game/runner/Runner.h"
#include "game/services/Services.h"
#include "game/track/Track.h"
#include "game/ui/Ui.h"
