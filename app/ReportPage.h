#pragma once
// The balance report's outputs: one self-contained HTML page (tables and inline SVG charts) and the
// same figures as JSON.
#include "app/ReportRun.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace app {

struct ReportLevelResult {
    ReportLevel level;
    std::vector<ReportRunResult> runs;
};

struct ReportSpread {
    double min = 0;
    double median = 0;
    double max = 0;
    int count = 0; // runs that gave the figure; 0: min, median and max mean nothing
};

/// Min, median (the mean of the middle two for an even count) and max of the runs that gave m.
[[nodiscard]] ReportSpread Spread(const std::vector<ReportRunResult>& runs, ReportMetric m);

[[nodiscard]] nlohmann::json ReportJson(const std::vector<ReportLevelResult>& levels, int runsPerLevel);
[[nodiscard]] std::string ReportHtml(const std::vector<ReportLevelResult>& levels, int runsPerLevel,
                                     const std::string& contentRoot);

} // namespace app
