// Hostile content: depth, size and numbers that would take the game down are refused with a message.
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Looks for the part in the full text of each problem, so a caller can match file, place and
// message together. The order of the problems doesn't matter.
bool HasProblem(content::ContentLibrary& library, const std::string& part) {
    for (const auto& p : library.Problems())
        if (p.ToString().find(part) != std::string::npos) return true;
    return false;
}

// One problem per line, printed when an expectation fails.
std::string ProblemList(content::ContentLibrary& library) {
    std::string all;
    for (const auto& p : library.Problems())
        all += p.ToString() + "\n";
    return all;
}

// Gives the name without .json, as includes and LoadTemplate expect it. Callers add the extension
// when they create the file.
std::string TemplateName(int i) {
    return "templates/t" + std::to_string(i);
}

} // namespace

TEST(ContentLimits, AFileNestedTooDeeplyIsRefusedWithoutRecursing) {
    test::TestWorld tw;
    std::string json;
    // Each round opens an object and an array, so the text nests 40000 brackets deep around the
    // inner {}. A reader that recursed once per bracket could run out of stack before it reported
    // anything.
    for (int i = 0; i < 20000; ++i)
        json += R"({"children": [)";
    json += "{}";
    for (int i = 0; i < 20000; ++i)
        json += "]}";
    EXPECT_EQ(tw.Instantiate(json), nullptr);
    EXPECT_TRUE(HasProblem(tw.Content(), "nested deeper than")) << ProblemList(tw.Content());
}

TEST(ContentLimits, IncludesNestedTooDeeplyStopAtTheLimit) {
    test::TestWorld tw;
    // Every file here is shallow; depth comes only from following the includes. Without a limit
    // the result would hold 1001 objects, from t0 to the leaf t1000.
    constexpr int chain = 1000;
    for (int i = 0; i < chain; ++i)
        tw.AddContentFile(TemplateName(i) + ".json",
                          R"({"children": [{"template": ")" + TemplateName(i + 1) + R"("}]})");
    tw.AddContentFile(TemplateName(chain) + ".json", R"({"name": "Leaf"})");

    const content::Template* t = tw.Content().LoadTemplate(TemplateName(0));
    ASSERT_NE(t, nullptr);
    // The two bounds leave the exact limit open, so it can be tuned without touching this test.
    EXPECT_GT(t->ObjectCount(), 10u); // what fits under the limit still loads
    EXPECT_LT(t->ObjectCount(), static_cast<size_t>(chain));
    EXPECT_TRUE(HasProblem(tw.Content(), "objects nest deeper than")) << ProblemList(tw.Content());
}

// Here the number of objects grows and not the depth: there are just ten steps of includes, but
// each one multiplies the total by four.
TEST(ContentLimits, ExponentialIncludesAreBoundedWithOneMessage) {
    test::TestWorld tw;
    // Each file includes the next four times: 4^9 objects if nothing stopped it.
    constexpr int levels = 10;
    for (int i = 0; i < levels; ++i) {
        const std::string include = R"({"template": ")" + TemplateName(i + 1) + R"("})";
        tw.AddContentFile(TemplateName(i) + ".json", R"({"children": [)" + include + ", " + include + ", " +
                                                         include + ", " + include + "]}");
    }
    tw.AddContentFile(TemplateName(levels) + ".json", R"({"name": "Leaf"})");

    const content::Template* t = tw.Content().LoadTemplate(TemplateName(0));
    ASSERT_NE(t, nullptr);
    // The same 20000 appears in the message searched for below, so a new limit has to change both.
    EXPECT_LE(t->ObjectCount(), 20000u);
    // Counted instead of using HasProblem, because very many includes meet the limit and still one
    // message must come out.
    size_t messages = 0;
    for (const auto& p : tw.Content().Problems())
        if (p.message.find("more than 20000 objects") != std::string::npos) ++messages;
    EXPECT_EQ(messages, 1u) << ProblemList(tw.Content());
}

TEST(ContentLimits, AnOverflowingNumberInAnIncludedFileNamesThatFileAndPlace) {
    test::TestWorld tw;
    // The place is counted from the root of Inner.json, so the message must say
    // /components/0/weights/1 with no trace of the /children/0 through which the outer template
    // reached it.
    tw.AddContentFile("templates/Inner.json", R"({"name": "Inner",
        "components": [{"type": "Probe", "weights": [0, 1e999]}]})");
    GameObject* go = tw.Instantiate(R"({"name": "Outer", "children": [{"template": "templates/Inner"}]})");
    ASSERT_NE(go, nullptr); // the outer template loads without the include
    EXPECT_TRUE(
        HasProblem(tw.Content(), "content/templates/Inner.json: /components/0/weights/1: number 1e999"))
        << ProblemList(tw.Content());
}

TEST(ContentLimits, AnOverflowingNumberInADataAssetIsReportedAndTheOthersLoad) {
    test::TestWorld tw;
    tw.AddContentFile("tuning/Bad.json", R"({"type": "Tuning", "speed": -1e999})");
    tw.AddContentFile("tuning/Good.json", R"({"type": "Tuning", "speed": 2})");
    // Only Good.json remains. A number beyond a double refuses the whole file, whereas a field of
    // the wrong kind would leave the asset loaded with its default.
    EXPECT_EQ(tw.Content().AllAssets().size(), 1u);
    EXPECT_TRUE(HasProblem(tw.Content(), "content/tuning/Bad.json: /speed: number -1e999 is beyond"))
        << ProblemList(tw.Content());
}

TEST(ContentLimits, ObjectsAddedInsideIncludeEntriesCountTowardsTheDepth) {
    test::TestWorld tw;
    // Each file nests 50 include entries, each adding the next as its child; the innermost includes the
    // next file. Nesting grows with every entry even though each file stays shallow.
    constexpr int files = 200, perFile = 50;
    tw.AddContentFile("templates/x.json", R"({"name": "X"})");
    for (int i = 0; i < files; ++i) {
        // One file adds its own root and 50 entries, each inside the one before, so 51 objects
        // deep. Unlimited, 200 files and the leaf would make 10201.
        std::string json = R"({"children": [)";
        for (int k = 0; k < perFile; ++k)
            json += R"({"template": "templates/x", "children": [)";
        json += R"({"template": ")" + TemplateName(i + 1) + R"("})";
        // Closes the 50 entries opened above; the two loops must run equally often or the text
        // isn't valid JSON.
        for (int k = 0; k < perFile; ++k)
            json += "]}";
        json += "]}";
        tw.AddContentFile(TemplateName(i) + ".json", json);
    }
    tw.AddContentFile(TemplateName(files) + ".json", R"({"name": "Leaf"})");

    const content::Template* t = tw.Content().LoadTemplate(TemplateName(0));
    ASSERT_NE(t, nullptr);
    // Each object has a single child here, so the count equals the depth. Two complete files would
    // already give 102, which means that the limit has to act before the second one is finished.
    EXPECT_LE(t->ObjectCount(), 100u);
    EXPECT_TRUE(HasProblem(tw.Content(), "objects nest deeper than")) << ProblemList(tw.Content());
}
