#pragma once
// The content validator: reads every JSON file of a content folder (assets, templates, scenes,
// levels), compiles every template, and returns every problem: bad JSON, unknown types and fields,
// wrong value kinds, unresolved paths, unknown template and asset names, include cycles.
#include "engine/content/Problem.h"

#include <string>
#include <vector>

namespace engine::content {

/// Every problem of the content folder at `contentRoot`; empty when it is clean.
/// Runs without a world; component constructors run, their lifecycle callbacks do not. The checks
/// added with AddContentCheck run last, in the order they were added.
[[nodiscard]] std::vector<Problem> ValidateAll(const std::string& contentRoot);

/// A check of files this module cannot read itself (animation controllers have their own format):
/// it appends what it finds to `problems`.
using ContentCheck = void (*)(const std::string& contentRoot, std::vector<Problem>& problems);
/// Adds a check to every later ValidateAll; adding the same one twice keeps one.
void AddContentCheck(ContentCheck check);

/// Adds a check at static-initialisation time: `static const ContentCheckRegistration r{&Fn};`.
struct ContentCheckRegistration {
    explicit ContentCheckRegistration(ContentCheck check) { AddContentCheck(check); }
};

} // namespace engine::content
