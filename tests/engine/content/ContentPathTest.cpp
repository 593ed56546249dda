// Every name content gives resolves inside the content folder, symbolic links followed, or is refused
// and reported; the validator checks the files that fields name.
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// content/ with an icon, a sound and links in and out, beside a folder outside it.
struct LinkedFolder {
    // Parent of both folders below. Everything the constructor makes lies under it, so one removal
    // cleans up.
    fs::path base;
    fs::path root;
    // A sibling of content/, reached from there as ../outside.
    fs::path outside;

    // Builds the tree on disk anew for each instance, so a test may add files and links without
    // affecting another.
    LinkedFolder() {
        // The counter separates several folders within one process, the process id separates
        // processes.
        static int count = 0;
        base = fs::temp_directory_path() /
               ("content_paths_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
        root = base / "content";
        outside = base / "outside";
        fs::create_directories(root / "icons");
        fs::create_directories(root / "sounds");
        fs::create_directories(root / "links");
        fs::create_directories(outside);
        Write(root / "icons/a.png", "png");
        Write(root / "sounds/coin.wav", "wav");
        Write(outside / "x.png", "secret");
        Write(outside / "evil.wav", "secret");
        Write(outside / "Secret.json", R"({"name": "Secret"})");
        Write(outside / "Asset.json", R"({"type": "Tuning", "name": "Stolen"})");
        // A relative link target is resolved from the folder that holds the link. From links/ it
        // takes two steps up to reach base, while linkdir, directly in content/, needs one.
        fs::create_symlink("../../outside/x.png", root / "links/out.png");
        fs::create_symlink("../icons/a.png", root / "links/in.png");
        fs::create_symlink("../outside", root / "linkdir");
        fs::create_symlink("../../outside", root / "sounds/away");
    }
    // The error_code overload reports failure without throwing, which matters in a destructor.
    // remove_all deletes links themselves and doesn't follow them.
    ~LinkedFolder() {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    // Makes missing parent folders, so tests can write straight to new places such as levels/era0.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

// One row: a name as content would give it, and whether it resolves. The reason is read only for
// names that are refused.
struct PathCase {
    const char* name;
    bool resolves;
    const char* why; // part of the refusal
};

// Has no members; each test makes its own LinkedFolder, because the links have to exist on disk.
class ContentPath : public ::testing::TestWithParam<PathCase> {};

// Two kinds of refusal: by the spelling of the name, and by where links lead. The last row shows
// which comes first: followed through the link, it would end inside the folder at icons/a.png, yet
// it is refused for its "..".
const PathCase pathCases[] = {
    {"icons/a.png", true, ""},
    {"icons/not-there.png", true, ""}, // a missing file is the caller's to report
    {"links/in.png", true, ""},
    {"../outside/x.png", false, "\"..\""},
    {"icons/../../outside/x.png", false, "\"..\""},
    {"/etc/passwd", false, "absolute"},
    {"icons\\a.png", false, "'/'"},
    {"links/out.png", false, "outside the content folder"},
    {"linkdir/x.png", false, "outside the content folder"},
    {"linkdir/../content/icons/a.png", false, "\"..\""},
};

std::string ProblemList(const std::vector<content::Problem>& problems) {
    std::string all;
    for (const auto& p : problems)
        all += p.ToString() + "\n";
    return all;
}

bool Has(const std::vector<content::Problem>& problems, const std::string& part) {
    for (const auto& p : problems)
        if (p.ToString().find(part) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_P(ContentPath, ResolvesInsideTheFolderOrSaysWhyNot) {
    const PathCase& c = GetParam();
    LinkedFolder folder;
    std::string path, why;
    EXPECT_EQ(content::ResolveInContent(folder.root.string(), c.name, path, &why), c.resolves) << why;
    if (c.resolves) {
        // The resolved path has its links followed, and the temporary folder may itself be reached
        // through a link. Comparing with the root as spelled could then show a false "..".
        const fs::path real = fs::weakly_canonical(folder.root);
        // The first step of the relative path is ".." exactly when the path lies outside the root.
        EXPECT_EQ(fs::path(path).lexically_relative(real).begin()->string() != "..", true) << path;
    } else {
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentPath, ::testing::ValuesIn(pathCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    // The index is needed because icons/a.png and icons\a.png both turn into icons_a_png.
    return name + "_" + std::to_string(info.index);
});

TEST(ContentPath, ALinkInsideTheFolderReachesItsTarget) {
    LinkedFolder folder;
    std::string path;
    ASSERT_TRUE(content::ResolveInContent(folder.root.string(), "links/in.png", path));
    // Compares the files on disk and not the text of the paths, so it holds however the resolved
    // path is written.
    EXPECT_TRUE(fs::equivalent(path, folder.root / "icons/a.png"));
}

TEST(ContentPath, FilesThatLinkOutsideAreNeitherTemplatesNorAssets) {
    LinkedFolder folder;
    fs::create_directories(folder.root / "templates");
    fs::create_directories(folder.root / "tuning");
    // Both link targets are well-formed content, so their location is the one thing that can get
    // them refused.
    fs::create_symlink("../../outside/Secret.json", folder.root / "templates/Evil.json");
    fs::create_symlink("../../outside/Asset.json", folder.root / "tuning/Evil.json");
    LinkedFolder::Write(folder.root / "templates/Host.json",
                        R"({"children": [{"template": "templates/Evil"}]})");

    test::TestWorld tw;
    tw.UseContentFolder(folder.root.string());
    content::ContentLibrary& library = tw.Content();
    EXPECT_EQ(library.LoadTemplate("templates/Evil"), nullptr);
    EXPECT_FALSE(library.HasTemplate("templates/Evil"));
    const content::Template* host = library.LoadTemplate("templates/Host");
    ASSERT_NE(host, nullptr);
    // Host itself loads with its own object alone; the refused include adds no child.
    EXPECT_EQ(host->ObjectCount(), 1u);
    // Stolen is the name written inside the linked file, so finding it would prove that the file
    // had been read.
    EXPECT_EQ(library.FindAsset("Stolen"), nullptr);
    EXPECT_TRUE(Has(library.Problems(), "content/templates/Host.json: /children/0/template: template "
                                        "\"templates/Evil\" refused: it leads outside the content folder"))
        << ProblemList(library.Problems());
    EXPECT_TRUE(
        Has(library.Problems(), "content/tuning/Evil.json: refused: it leads outside the content folder"))
        << ProblemList(library.Problems());
}

TEST(Validate, ChecksEveryFileAFieldNamesAndEveryLinkLeavingTheFolder) {
    LinkedFolder folder;
    // Icons are named from the content folder with their extension, sounds from sounds/ without
    // .wav. So "away/evil" means sounds/away/evil.wav, which exists through the link: it is
    // refused for where it leads, not as missing.
    LinkedFolder::Write(folder.root / "levels/era0/level01.json", R"({"name": "L", "components": [
        {"type": "Badge", "icon": "../outside/x.png", "sound": "../../outside/evil"},
        {"type": "Badge", "icon": "links/out.png", "sound": "nope"},
        {"type": "Badge", "icon": "icons/a.png", "sound": "coin", "frames": ["links/in.png", "../x.png"],
         "jingles": [{"clip": "coin"}, {"clip": "away/evil"}]}]})");

    const auto problems = content::ValidateAll(folder.root.string());
    const std::string file = "content/levels/era0/level01.json: ";
    for (const std::string& expected : {
             file + "/components/0/icon: \"../outside/x.png\" refused: ",
             file + "/components/0/sound: \"../../outside/evil\" refused: ",
             file + "/components/1/icon: \"links/out.png\" refused: it leads outside the content folder",
             file + "/components/1/sound: no file content/sounds/nope.wav",
             file + "/components/2/frames/1: \"../x.png\" refused: ",
             file + "/components/2/jingles/1/clip: \"away/evil\" refused: it leads outside",
             std::string("content/links/out.png: a symbolic link that leads outside the content folder"),
             std::string("content/linkdir: a symbolic link that leads outside the content folder"),
             std::string("content/sounds/away: a symbolic link that leads outside the content folder"),
         })
        EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << ProblemList(problems);
    // Six problems from fields and three from links. The exact count also proves that
    // links/in.png, whose target stays inside, is reported neither as a field nor as a link.
    EXPECT_EQ(problems.size(), 9u) << ProblemList(problems); // the good names pass

    // The game refuses the same names: a refused field keeps its default, a missing file stays named.
    test::TestWorld tw;
    tw.UseContentFolder(folder.root.string());
    GameObject* level = tw.InstantiateTemplate("levels/era0/level01");
    ASSERT_NE(level, nullptr);
    std::vector<contenttest::Badge*> badges;
    level->GetComponents(badges);
    // The badges are expected in the order of the file, and the indices below depend on it.
    ASSERT_EQ(badges.size(), 3u);
    EXPECT_EQ(badges[0]->icon, "");
    EXPECT_EQ(badges[0]->sound, "");
    EXPECT_EQ(badges[1]->icon, "");
    // The name is well-formed, so the field keeps it; that sounds/nope.wav is missing was a
    // finding of the validator.
    EXPECT_EQ(badges[1]->sound, "nope");
    EXPECT_EQ(badges[2]->icon, "icons/a.png");
    // A refused element becomes an empty string and isn't removed, so the elements of the array
    // keep their positions.
    EXPECT_EQ(badges[2]->frames, (std::vector<std::string>{"links/in.png", ""}));
}
