#include "engine/content/Validate.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"

namespace engine::content {

std::vector<Problem> ValidateAll(const std::string& contentRoot) {
    ContentLibrary library(contentRoot);
    (void)library.AllAssets();
    for (const std::string& rel : library.AllJsonFiles()) {
        const bool isTemplate =
            rel.starts_with("scenes/") || rel.starts_with("templates/") || rel.starts_with("levels/");
        if (isTemplate) (void)library.LoadTemplate(rel.substr(0, rel.size() - 5));
    }
    return library.Problems();
}

} // namespace engine::content
