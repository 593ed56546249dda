#pragma once
// The content validator: reads every JSON file of a content folder (assets, templates, scenes,
// levels), compiles every template, and returns every problem: bad JSON, unknown types and fields,
// wrong value kinds, unresolved paths, unknown template and asset names, include cycles.
#include "engine/content/Problem.h"

#include <string>
#include <vector>

namespace engine::content {

/// Every problem of the content folder at `contentRoot`; empty when it is clean.
/// Runs without a world; component constructors run, their lifecycle callbacks do not.
[[nodiscard]] std::vector<Problem> ValidateAll(const std::string& contentRoot);

} // namespace engine::content
