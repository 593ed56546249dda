// Bad content never crashes: each problem names file, place and fix; the object loads with defaults.
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace contenttest;

namespace {

// One row of the table below: the JSON handed to Instantiate, a part of the message it must cause,
// and whether an object results.
struct BadCase {
    // Also becomes the name of the test, with everything but letters and digits turned into
    // underscores. Rows must still differ after that, because gtest requires unique names.
    const char* what;
    const char* json;
    const char* message; // expected in the one reported line
    bool loads;          // the object is still built
};

// Keeps no state of its own. Each row builds a fresh TestWorld, so problems and logs of one row
// can't reach another.
class BadContent : public ::testing::TestWithParam<BadCase> {};

// Rows with loads false are those where no usable document comes out: cut-off text, an array at
// the top, or a number beyond a double such as 1e999, which refuses the whole text. Elsewhere just
// the faulty part is dropped. For example 1e300 fits a double but not a float, so the object loads
// and speed is reported. Likewise 1e20 parses, but exceeds the int64 maximum of about 9.2e18.
const BadCase badCases[] = {
    {"truncated", R"({"name": "A", "components": [{"type": "Probe")", "not valid JSON at line 1", false},
    {"not an object", R"([1, 2])", ": expected an object", false},
    {"wrong kind", R"({"components": [{"type": "Probe", "count": "many"}]})",
     "/components/0/count: expected a whole number, found a string \"many\"", true},
    {"fraction for int", R"({"components": [{"type": "Probe", "count": 1.5}]})",
     "/components/0/count: expected a whole number", true},
    {"unknown field", R"({"components": [{"type": "Probe", "cuont": 3}]})",
     "/components/0/cuont: unknown field \"cuont\" of Probe (it has: speed, flag, count", true},
    {"unknown type", R"({"components": [{"type": "Prob"}]})",
     "/components/0/type: unknown component type \"Prob\" (known:", true},
    {"unknown key", R"({"nmae": "A"})", "/nmae: unknown key \"nmae\"", true},
    {"bad enum", R"({"components": [{"type": "Probe", "mode": "Warp"}]})",
     "/components/0/mode: expected a name of contenttest::Mode (one of: Slow, Fast, Turbo)", true},
    {"enum as number", R"({"components": [{"type": "Probe", "mode": 1}]})", "one of: Slow, Fast, Turbo",
     true},
    {"unresolved path",
     R"({"components": [{"type": "Probe", "target": "Panel/Txt"}], "children": [{"name": "Panel"}]})",
     "/components/0/target: path \"Panel/Txt\" not found", true},
    {"path to wrong component",
     R"({"components": [{"type": "Probe", "peer": "C"}], "children": [{"name": "C"}]})",
     "object \"C\" has no contenttest::Probe component", true},
    {"short vector", R"({"components": [{"type": "Probe", "offset": [1, 2]}]})",
     "expected [x, y, z], found an array", true},
    {"bad colour", R"({"components": [{"type": "Probe", "tint": "#GG0000"}]})",
     "expected a colour \"#RRGGBB\"", true},
    {"byte out of range", R"({"components": [{"type": "Probe", "paint": [0, 0, 300]}]})",
     "out of range 0..255", true},
    {"unknown layer", R"({"layer": "Gatez"})", "/layer: unknown layer \"Gatez\"", true},
    {"unknown asset", R"({"components": [{"type": "Probe", "tuning": "Nope"}]})", "unknown asset \"Nope\"",
     true},
    {"unknown template", R"({"components": [{"type": "Probe", "spawn": "templates/Nope"}]})",
     "unknown template \"templates/Nope\"", true},
    {"unknown include", R"({"children": [{"template": "templates/Nope"}]})",
     "/children/0/template: unknown template", true},
    {"escaping include", R"({"children": [{"template": "../../etc/passwd"}]})", "refused", true},
    {"bad override",
     R"({"children": [{"template": "templates/Gate", "overrides": {"components/Probe/cuont": 1}}]})",
     "unknown field \"cuont\" of Probe", true},
    {"override of missing component",
     R"({"children": [{"template": "templates/Gate", "overrides": {"components/Marker/id": 1}}]})",
     "has no component Marker", true},
    {"struct field", R"({"components": [{"type": "Probe", "pools": [{"nmae": "x"}]}]})",
     "/components/0/pools/0/nmae: unknown field \"nmae\" of contenttest::PoolEntry", true},
    // Numbers the field cannot hold are named as written, never cast into something else.
    {"number beyond any double", R"({"components": [{"type": "Probe", "speed": 1e999}]})",
     "/components/0/speed: number 1e999 is beyond", false},
    {"negative number beyond any double in an array",
     R"({"components": [{"type": "Probe", "numbers": [1, -1e400]}]})",
     "/components/0/numbers/1: number -1e400", false},
    {"whole float beyond int64", R"({"components": [{"type": "Probe", "count": 1e20}]})",
     "/components/0/count: number 1e+20 out of range", true},
    {"unsigned beyond int64", R"({"components": [{"type": "Probe", "count": 18446744073709551615}]})",
     "/components/0/count: number 18446744073709551615 out of range", true},
    {"float field beyond a float", R"({"components": [{"type": "Probe", "speed": 1e300}]})",
     "/components/0/speed: number 1e+300 is beyond the range of a float", true},
    {"vector element beyond a float", R"({"components": [{"type": "Probe", "offset": [0, -1e39, 0]}]})",
     "/components/0/offset/1: number -1e+39 is beyond the range of a float", true},
    {"scale beyond a float", R"({"transform": {"scale": 1e300}})",
     "/transform/scale: number 1e+300 is beyond the range of a float", true},
};

} // namespace

TEST_P(BadContent, IsReportedWithItsPlaceAndTheRestLoads) {
    const BadCase& c = GetParam();
    test::TestWorld tw;
    // The override rows include this template. It has a Probe without a field cuont, and no
    // Marker, so their messages come from the override and not from a missing file. Other rows
    // leave it unused.
    tw.AddContentFile("templates/Gate.json", R"({"name": "Gate", "components": [{"type": "Probe"}]})");
    GameObject* go = tw.Instantiate(c.json);
    EXPECT_EQ(go != nullptr, c.loads);
    // Asserted, because front() on an empty list is undefined.
    ASSERT_FALSE(tw.Content().Problems().empty());
    // Only the first problem is compared, so a new row should contain a single fault, or have the
    // one it tests reported first.
    const std::string line = tw.Content().Problems().front().ToString();
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The JSON was passed as text, so a placeholder stands where a file name would be.
    EXPECT_EQ(line.rfind("<test template", 0), 0u) << line; // names the file
    EXPECT_TRUE(tw.Logs().Contains(line));                  // and goes to the log
    // Skipped for rows that build nothing and for those whose root has no Probe, such as the
    // unknown key.
    if (go)
        if (auto* p = go->GetComponent<Probe>()) {
            // Holds for every row that gets here: count is either left out or given a value that
            // must be refused, such as "many", 1.5 or 1e20.
            EXPECT_EQ(p->count, 0); // the bad field keeps its default
            EXPECT_EQ(p->awakeCount, 1);
        }
}

// Turns "fraction for int" into fraction_for_int, since gtest names can't contain spaces. The cast
// to unsigned char matters because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, BadContent, ::testing::ValuesIn(badCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Good and bad parts are mixed at two levels: a good field between bad ones, and a good component
// after an unknown one. Both good parts must survive.
TEST(BadContent, OtherFieldsOfTheSameComponentStillLoad) {
    test::TestWorld tw;
    GameObject* go =
        tw.Instantiate(R"({"components": [{"type": "Probe", "count": "x", "label": "kept", "gateTyp": 1},
        {"type": "Nope"}, {"type": "Marker", "id": 5}]})");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<Probe>()->label, "kept");
    EXPECT_EQ(go->GetComponent<Marker>()->id, 5);
    // One each for the text in count, the field gateTyp and the type Nope.
    EXPECT_EQ(tw.Content().ErrorCount(), 3u);
}

// The same refusal is checked at each entry point that takes a name: templates, scenes and folder
// listings.
TEST(ContentNames, NamesFromOutsideNeverLeaveTheContentFolder) {
    test::TestWorld tw;
    tw.AddContentFile("templates/Ok.json", R"({"name": "Ok"})");
    // Three of these, with the backslash, the doubled slash and the leading "./", are other
    // spellings of the template that does exist. Their refusal therefore comes from the form of
    // the name, not from a missing file.
    for (const char* name : {"../../etc/passwd", "/etc/passwd", "templates/../../x", "templates\\Ok",
                             "templates//Ok", "C:/Windows/win", "./templates/Ok", ""}) {
        SCOPED_TRACE(name);
        std::string why;
        EXPECT_FALSE(content::ContentLibrary::IsSafeName(name, &why));
        EXPECT_FALSE(why.empty());
        // Cleared for each name, or the message of the previous one would satisfy the check below.
        tw.Logs().Clear();
        EXPECT_EQ(tw.Content().LoadTemplate(name), nullptr);
        EXPECT_TRUE(tw.Logs().Contains("refused")) << name;
    }
    // The plain spelling loads, which shows that the template was there to be found all along.
    EXPECT_NE(tw.Content().LoadTemplate("templates/Ok"), nullptr);
    tw.Logs().Clear();
    tw.GetWorld().LoadScene("../scenes/Game");
    EXPECT_TRUE(tw.Logs().Contains("scene name refused"));
    EXPECT_TRUE(tw.Content().ListTemplates("../..").empty());
}

// Runs the validator on a real folder twice: first with three bad files beside two good ones, then
// with the bad ones removed or rewritten.
TEST(Validate, ReportsEveryBadFileOfAFolder) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart. It sits in the parent folder, so the cleanup at
    // the end removes parent_path() and not just content/.
    const fs::path root =
        fs::temp_directory_path() / ("content_validate_" + std::to_string(::getpid())) / "content";
    fs::create_directories(root / "levels/era0");
    fs::create_directories(root / "tuning");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // validator reads it. It creates no folders, which is why they are made first.
    auto write = [&](const char* rel, const char* text) { std::ofstream(root / rel) << text; };
    write("levels/era0/level01.json", R"({"name": "L1", "components": [{"type": "Probe", "tuning": "T"}]})");
    // The empty first child moves the fault to index 1, so the reported place proves that children
    // are counted.
    write("levels/era0/level02.json",
          R"({"name": "L2", "children": [{}, {"components": [{"type": "Probe", "gateTyp": 1}]}]})");
    write("tuning/T.json", R"({"type": "Tuning", "speed": 2})");
    write("tuning/Broken.json", R"({"type": "Tuning", "speed": )");
    write("tuning/Untyped.json", R"({"speed": 2})");

    const auto problems = content::ValidateAll(root.string());
    std::vector<std::string> lines;
    for (const auto& p : problems)
        lines.push_back(p.ToString());
    // Exactly three: level02, Broken and Untyped. The reference from level01 to T must resolve,
    // although T gets its name from its file stem alone.
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    // Compares a whole line, unlike the partial matches below. The field list is taken from the
    // registry, so adding a field to Probe doesn't break this test.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "content/levels/era0/level02.json: /children/1/components/0/gateTyp: unknown field "
                        "\"gateTyp\" of "
                        "Probe (it has: " +
                            content::TypeRegistry::Get().Find("Probe")->FieldList() + ")"),
              lines.end())
        << ::testing::PrintToString(lines);
    // The fixed indices rely on asset problems coming before those of levels, and on Broken
    // sorting before Untyped.
    EXPECT_NE(lines[0].find("content/tuning/Broken.json: not valid JSON"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("content/tuning/Untyped.json: a data asset is an object that names its type"),
              std::string::npos);

    fs::remove(root / "tuning/Broken.json");
    fs::remove(root / "tuning/Untyped.json");
    write("levels/era0/level02.json", R"({"name": "L2"})");
    // The folder is read again from disk: nothing from the first call may linger in the result.
    EXPECT_TRUE(content::ValidateAll(root.string()).empty());
    fs::remove_all(root.parent_path());
}
