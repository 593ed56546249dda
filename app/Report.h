#pragma once
// `game --report FILE.html [--runs K]`: every level played K times by the bot, headless, in child
// processes, summed up for level designers in one HTML page and a JSON file beside it.
#include "app/AppConfig.h"
#include "app/ReportRun.h"

#include <string>
#include <vector>

namespace app {

/// The levels the first scene's LevelManager lists, era by era, with the level number each one is
/// shown as. False with error naming the file and the place when they cannot be read.
bool ReadReportLevels(const std::string& contentRoot, const std::string& scene,
                      std::vector<ReportLevel>& levels, std::string& error);

/// The JSON file beside the page: FILE.html -> FILE.json (any other name gets .json added).
[[nodiscard]] std::string ReportJsonPath(const std::string& htmlPath);

/// Plays and writes the report; the exit status (0: written, whatever the bot did).
int RunReport(const AppConfig& config);

} // namespace app
