/*
 * Tests whether a named scene can start a run, from the cheapest check to the dearest: the name,
 * the file, its text, then the compiled template. The first check that fails ends the call with
 * its own message, so their order decides which cause is told.
 */
#include "app/MainSceneCheck.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

/// A leading '/' or a ".." part: the name points out of the content folder.
bool LeavesFolder(std::string_view name) {
    if (name.starts_with('/')) return true;
    size_t start = 0;
    while (start <= name.size()) {
        // min turns npos into the name's size, so the last part is tested too; start then passes
        // the size and the loop ends. "a/.." is refused at its second part, while "a..b" is a
        // single part and passes.
        const size_t slash = std::min(name.find('/', start), name.size());
        if (name.substr(start, slash - start) == "..") return true;
        start = slash + 1;
    }
    return false;
}

} // namespace

std::optional<engine::content::Problem> CheckMainScene(engine::content::ContentLibrary& library,
                                                       std::string_view name) {
    using engine::content::ContentLibrary;
    const std::string key = "scenes/" + std::string(name);
    const auto problem = [&](std::string message) {
        return engine::content::Problem{engine::content::Severity::Error, library.DisplayPath(key + ".json"),
                                        "", std::move(message)};
    };
    std::string why;
    if (!ContentLibrary::IsSafeName(key, &why)) {
        // IsSafeName has already refused the key; this test picks the wording.
        if (LeavesFolder(name))
            return problem("refused because it leaves the content folder; name a scene inside scenes/, "
                           "without \"..\" or a leading \"/\"");
        return problem("scene name refused: " + why);
    }
    std::string text;
    if (!library.ReadText(key + ".json", text))
        return problem("there is no such file; the first scene must exist (--scene NAME picks another)");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return problem("the file is empty; a scene is an object tree whose children are the scene's objects");
    const engine::content::Template* scene = library.LoadTemplate(key);
    // A template that fails to load counts as zero objects.
    const size_t objects = scene ? scene->ObjectCount() : 0;
    if (objects == 0) return problem("the scene could not be read (see the errors above)");
    // The root stands for the scene itself: without children nothing would be in it.
    if (objects == 1) return problem("the scene holds no objects; give its root children");
    return std::nullopt;
}

} // namespace app
