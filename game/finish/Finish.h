#pragma once
// game/finish: the finish wall (its blocks, rows by era and the high-score sign), the era dressing of
// the finish and the scenery, and the persistent upgrades (assets, their buttons, the panel that
// holds them).
#include "game/finish/EraIndex.h"
#include "game/finish/FinishManager.h"
#include "game/finish/FinishObj.h"
#include "game/finish/FinishObject.h"
#include "game/finish/FinishValue.h"
#include "game/finish/FinishYearHandler.h"
#include "game/finish/UpgradeButton.h"
#include "game/finish/UpgradePanel.h"
#include "game/finish/UpgradePart.h"
#include "game/finish/WalletText.h"
#include "game/finish/YearHandler.h"
