#pragma once
// game/finish: the persistent upgrades (assets, their buttons, the panel that holds them).
#include "game/finish/UpgradeButton.h"
#include "game/finish/UpgradePanel.h"
#include "game/finish/UpgradePart.h"
#include "game/finish/WalletText.h"
