// Writing a screenshot: a PNG that cannot be written whole is a failure naming the file and why.
#include "app/Screenshot.h"
#include "tests/app/GameProcess.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Sends app::WritePng and app::CheckPngTarget at real paths and checks the answer and the message.
// Each table row is expanded into a path, gets a small picture written to it, and must yield an
// error with the right start and reason. The last test takes the check and the write through one
// folder, so that both agree on what a usable target is. All writes share this buffer of 2 x 2
// pixels with 4 bytes each.
const std::vector<uint8_t> TwoByTwo(2 * 2 * 4, 200);

struct BadTarget {
    const char* path; // "TMP" stands for a fresh temporary folder
    const char* reason;
};

void PrintTo(const BadTarget& b, std::ostream* os) {
    *os << b.path;
}

std::string Expand(std::string path) {
    if (const size_t at = path.find("TMP"); at != std::string::npos)
        path.replace(at, 3, apptest::TempDir("pngtarget"));
    return path;
}

class PngBadTarget : public ::testing::TestWithParam<BadTarget> {};

TEST_P(PngBadTarget, FailsNamingTheFileAndWhy) {
    // Expanded once and kept: the message is compared with this very path, and a second call would
    // ask TempDir again.
    const std::string path = Expand(GetParam().path);
    std::string error;
    EXPECT_FALSE(app::WritePng(path, 2, 2, TwoByTwo, error));
    // With start position 0, rfind can match only at the very beginning, so the message has to
    // open with the path.
    EXPECT_EQ(error.rfind(path + ": cannot write the PNG", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Targets, PngBadTarget,
                         ::testing::Values(BadTarget{"/dev/full", "No space left on device"},
                                           BadTarget{"TMP/missing/shot.png", "does not exist"},
                                           BadTarget{"TMP", "is a folder"}),
                         [](const ::testing::TestParamInfo<BadTarget>& info) {
                             return apptest::ParamName(info.param.path, info.index);
                         });

TEST(Png, CheckedTargetMatchesTheWriteAndWritesAWholeFile) {
    const std::string dir = apptest::TempDir("pngok");
    std::string error;
    EXPECT_FALSE(app::CheckPngTarget(dir + "/missing/shot.png", error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;

    ASSERT_TRUE(app::CheckPngTarget(dir + "/shot.png", error)) << error;
    ASSERT_TRUE(app::WritePng(dir + "/shot.png", 2, 2, TwoByTwo, error)) << error;
    // A PNG signature is 8 bytes long, so a file holding nothing more fails here.
    EXPECT_GT(std::filesystem::file_size(dir + "/shot.png"), 8u) << "more than the PNG signature";
}

} // namespace
