// The content check of the pictures the tuning names.
#include "engine/content/Validate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TuningPictures, AMissingImageIsReportedWithItsFieldAndPlaceAndAPresentOneIsNot) {
    const fs::path root = fs::temp_directory_path() / "tuning_pictures_check";
    fs::remove_all(root);
    fs::create_directories(root / "assets/tuning");
    fs::create_directories(root / "icons");
    std::ofstream(root / "icons/common.png") << "not read by the check";
    std::ofstream(root / "assets/tuning/GameConfig.json")
        << R"({"type": "GameConfig", "AddMoneyRewardSprite": "icons/money",
               "CommonSoldierIcons": ["icons/common.png", "icons/rare.png"], "EvolveSoldiersRewardSprite": ""})";

    std::vector<std::string> pointers;
    for (const auto& p : engine::content::ValidateAll(root.string()))
        if (p.file == "content/assets/tuning/GameConfig.json" && p.message.find("no image") != std::string::npos)
            pointers.push_back(p.pointer);
    fs::remove_all(root);

    // A name without its extension is as missing as a file that is not there; an empty name is no picture.
    EXPECT_EQ(pointers, (std::vector<std::string>{"/AddMoneyRewardSprite", "/CommonSoldierIcons/1"}));
}

} // namespace
