// A content check: every picture the tuning names (icons and reward sprites, single or by era) is an
// image file under the content folder. A missing one would draw as a blank square in play, found only
// by looking at the screen.
#include "engine/content/Validate.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

constexpr std::string_view TuningFile = "assets/tuning/GameConfig.json";

// Fields named like "...Sprite" or "...Icons" hold pictures.
bool NamesPictures(std::string_view field) {
    return field.ends_with("Sprite") || field.ends_with("Icons");
}

void CheckPicture(const std::filesystem::path& root, const std::string& pointer, const nlohmann::json& value,
                  std::vector<engine::content::Problem>& problems) {
    if (!value.is_string() || value.get<std::string>().empty()) return;
    const std::string name = value.get<std::string>();
    if (std::filesystem::is_regular_file(root / name)) return;
    problems.push_back({engine::content::Severity::Error, "content/" + std::string(TuningFile), pointer,
                        "no image \"" + name + "\" under the content folder (give the file's path, .png included)"});
}

void CheckTuningPictures(const std::string& contentRoot, std::vector<engine::content::Problem>& problems) {
    const std::filesystem::path root(contentRoot);
    std::ifstream in(root / TuningFile);
    if (!in) return; // the validator reports a missing or unreadable asset itself
    const nlohmann::json tuning = nlohmann::json::parse(in, nullptr, false);
    if (!tuning.is_object()) return;
    for (const auto& [field, value] : tuning.items()) {
        if (!NamesPictures(field)) continue;
        const std::string pointer = "/" + field;
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                CheckPicture(root, pointer + "/" + std::to_string(i), value[i], problems);
        } else {
            CheckPicture(root, pointer, value, problems);
        }
    }
}

const engine::content::ContentCheckRegistration registration{&CheckTuningPictures};

} // namespace
} // namespace game
