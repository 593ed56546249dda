// The preference file: values survive a close and a reopen, and a bad file never stops the game.
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep runs at the same time out of each other's
        // folders. Whatever an earlier run left under the same name is removed before use.
        dir = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::string file;
};

// Holds both kinds of quote, a statement end and a comment mark. It would break any SQL text the
// key was pasted into, so it must travel as plain data.
const char* const TrickyKey = "it's \"quoted\"'); DROP TABLE prefs; --";

} // namespace

TEST_F(PrefsFile, ValuesSurviveACloseAndAReopen) {
    {
        test::TestWorld tw;
        ASSERT_TRUE(Prefs::Store().OpenDirectory(dir.string()));
        EXPECT_EQ(Prefs::Store().Location(), file);
        Prefs::SetInt("LevelIndexKey", -7);
        Prefs::SetFloat("currency", 1234.56f);
        Prefs::SetString("name", "O'Brien \"; DELETE FROM prefs; --");
        Prefs::SetInt(TrickyKey, 3);
        Prefs::SetInt("doomed", 1);
        tw.Step();
        // "doomed" is already in the file from the step above, so this delete has to be written as
        // well, not just dropped from memory.
        Prefs::DeleteKey("doomed");
        Prefs::SetInt("late", 9); // never stepped: saved when the world closes
    }
    test::TestWorld tw;
    ASSERT_TRUE(Prefs::Store().OpenDirectory(dir.string()));
    EXPECT_EQ(Prefs::GetInt("LevelIndexKey"), -7);
    EXPECT_EQ(Prefs::GetFloat("currency"), 1234.56f);
    // A float read would also succeed on an int, so the type is checked on its own: it has to
    // survive the file too.
    EXPECT_EQ(Prefs::Store().Find("currency")->type, PrefType::Float);
    EXPECT_EQ(Prefs::GetString("name"), "O'Brien \"; DELETE FROM prefs; --");
    EXPECT_EQ(Prefs::GetInt(TrickyKey), 3);
    EXPECT_FALSE(Prefs::HasKey("doomed"));
    EXPECT_EQ(Prefs::GetInt("late"), 9);
    // The five are LevelIndexKey, currency, name, the tricky key and late.
    EXPECT_EQ(Prefs::Store().KeyCount(), 5u);
    EXPECT_TRUE(tw.Logs().Lines().empty());
}

TEST_F(PrefsFile, FloatsReadBackAfterARestartAndNaNIsRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    {
        test::TestWorld tw;
        ASSERT_TRUE(Prefs::Store().OpenFile(file));
        Prefs::SetFloat("best", inf);
        Prefs::SetFloat("worst", -inf);
        Prefs::SetFloat("currency", 5.5f);
        tw.Step();
        // One NaN goes to a key already saved as 5.5 and one to a key that doesn't exist. The
        // first must keep its value and the second must not be created.
        Prefs::SetFloat("currency", std::nanf(""));
        Prefs::SetFloat("fresh", std::nanf(""));
        // What this run reads is what the next run reads.
        EXPECT_EQ(Prefs::GetFloat("currency"), 5.5f);
        EXPECT_FALSE(Prefs::HasKey("fresh"));
        EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "\"currency\", NaN) refused"), 1);
        EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "\"fresh\", NaN) refused"), 1);
    }
    test::TestWorld tw;
    ASSERT_TRUE(Prefs::Store().OpenFile(file));
    EXPECT_EQ(Prefs::GetFloat("best"), inf);
    EXPECT_EQ(Prefs::GetFloat("worst"), -inf);
    EXPECT_EQ(Prefs::GetFloat("currency", -1.0f), 5.5f);
    EXPECT_FALSE(Prefs::HasKey("fresh"));
    EXPECT_TRUE(tw.Logs().Lines().empty()) << "the file holds a row it can't read";
}

TEST_F(PrefsFile, DeleteAllReachesTheFile) {
    {
        test::TestWorld tw;
        ASSERT_TRUE(Prefs::Store().OpenFile(file));
        Prefs::SetInt("a", 1);
        Prefs::SetInt("b", 2);
        tw.Step();
        // Both keys are already committed, so the wipe has to delete rows in the file, and the key
        // set right after it has to survive.
        Prefs::DeleteAll();
        Prefs::SetInt("_YEAR", 1);
        tw.Step();
    }
    test::TestWorld tw;
    ASSERT_TRUE(Prefs::Store().OpenFile(file));
    EXPECT_EQ(Prefs::Store().KeyCount(), 1u);
    EXPECT_EQ(Prefs::GetInt("_YEAR"), 1);
}

TEST_F(PrefsFile, AFlushedFrameIsOnDiskBeforeTheStoreCloses) {
    test::TestWorld tw;
    ASSERT_TRUE(Prefs::Store().OpenFile(file));
    Prefs::SetInt("VirtualLevelKey", 12);
    tw.Step();

    // Another reader of the file, as after a kill: it sees what the frame committed.
    auto other = SqlitePrefsBackend::Open(file);
    ASSERT_NE(other, nullptr);
    const auto rows = other->LoadAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, "VirtualLevelKey");
    EXPECT_EQ(rows[0].second, PrefValue::Int(12));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // WAL mode is recorded in the database file itself, so a separate connection reports what the
    // store's connection chose.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // The statement has to be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(PrefsFile, ACorruptFileIsKeptAsideAndTheGameStartsEmpty) {
    const std::string garbage(4096, 'x');
    // The unnamed stream closes at the end of this statement, so all 4096 bytes are on disk before
    // the store opens the file.
    std::ofstream(file, std::ios::binary) << garbage;

    test::TestWorld tw;
    // A damaged file still counts as a successful open, because a fresh one takes its place; an
    // unusable path, by contrast, returns false.
    EXPECT_TRUE(Prefs::Store().OpenFile(file));
    EXPECT_EQ(Prefs::Store().KeyCount(), 0u);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, file), 1);
    EXPECT_EQ(ReadAll(file + ".corrupt-1"), garbage) << "the damaged file must be kept, untouched";

    // The fresh file works; a second damaged file does not overwrite the first one kept aside.
    Prefs::SetInt("Sound", 0);
    tw.Step();
    // Switching to memory lets go of the fresh database before its file is overwritten below.
    Prefs::Store().UseMemory();
    // This starts like a real SQLite header but goes wrong at the 16th byte, where a space stands
    // instead of the zero byte. The name ending in 1 is taken by now, so this file must go to 2.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "SQLite format 3 but not really" << garbage;
    EXPECT_TRUE(Prefs::Store().OpenFile(file));
    EXPECT_TRUE(fs::exists(file + ".corrupt-1"));
    EXPECT_TRUE(fs::exists(file + ".corrupt-2"));
}

TEST_F(PrefsFile, AnUnusablePathLeavesTheStoreInMemory) {
    struct Case {
        const char* what;
        std::string path;
    };
    std::ofstream(dir / "plain-file") << "x";
    // The first case puts a folder at the very path of the file; the second asks for a file
    // beneath something that is no folder.
    fs::create_directories(dir / "a-folder" / "prefs.sqlite");
    const Case cases[] = {
        {"a folder where the file should be", (dir / "a-folder" / "prefs.sqlite").string()},
        {"its folder is a file", (dir / "plain-file" / "prefs.sqlite").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld tw;
        EXPECT_FALSE(Prefs::Store().OpenFile(c.path));
        EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, c.path), 1);
        EXPECT_TRUE(Prefs::Store().Location().empty());
        // After the failed open the store must go on working in memory, through a set and a
        // frame's save.
        Prefs::SetInt("still", 1);
        tw.Step();
        EXPECT_EQ(Prefs::GetInt("still"), 1);
    }
    EXPECT_TRUE(fs::is_directory(dir / "a-folder" / "prefs.sqlite")) << "nothing is moved aside";
}

TEST_F(PrefsFile, SavingWaitsOutAnotherProgramsLock) {
    {
        test::TestWorld tw;
        ASSERT_TRUE(Prefs::Store().OpenFile(file));
        // Closing this world creates the file with one row, so the lock below is taken on a
        // database that already exists.
        Prefs::SetInt("before", 1);
    }
    test::TestWorld tw;
    ASSERT_TRUE(Prefs::Store().OpenFile(file));
    EXPECT_EQ(Prefs::GetInt("before"), 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Saves from
    // the store then fail until the COMMIT.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("during", 2);
    tw.Step(3);
    EXPECT_TRUE(Prefs::Store().HasUnsavedChanges());
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, file), 1) << "one warning, not one per frame";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No key is set again: the pending change alone must make this frame save.
    tw.Step();
    EXPECT_FALSE(Prefs::Store().HasUnsavedChanges());
}

TEST_F(PrefsFile, AFileLockedAtOpenIsLeftAlone) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The table is made by hand, so the file is in SQLite's default rollback journal mode, where
    // BEGIN EXCLUSIVE shuts out readers as well as writers. The store therefore can't even load
    // the rows.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
                           "INSERT INTO prefs VALUES ('Sound', 0); BEGIN EXCLUSIVE;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    test::TestWorld tw;
    EXPECT_FALSE(Prefs::Store().OpenFile(file));
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, file), 1);
    EXPECT_FALSE(fs::exists(file + ".corrupt-1")) << "a locked file is not a damaged one";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(Prefs::Store().OpenFile(file));
    // The default is 1 and the stored value 0, so a 0 proves the row was read and the file was
    // left intact.
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
}
