#pragma once
// SqlitePrefsBackend: the preference file. One SQLite database with one table (key, value); the value
// column keeps SQLite's own type (INTEGER, REAL, TEXT), which is the key's type. WAL journal with
// synchronous NORMAL: a flush is one short transaction, and a crash or a kill loses nothing that a
// flush has committed. Keys and values always travel as bound parameters.
//
// A file that is not a database, or fails SQLite's integrity check, is moved aside
// (prefs.sqlite.corrupt-<n>, never deleted) and a fresh file takes its place.
#include "engine/prefs/PrefsBackend.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsBackend final : public PrefsBackend {
public:
    /// Opens or creates the file (and its folder). Null when it can't be used (a folder in its place,
    /// locked by another program, unwritable folder ...); a warning naming the file has been logged.
    [[nodiscard]] static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::vector<std::pair<std::string, PrefValue>> LoadAll() override;
    bool Write(const PrefsChanges& changes) override;
    [[nodiscard]] const std::string& Location() const override { return path; }

private:
    enum class OpenResult { Ok, Corrupt, Failed };

    explicit SqlitePrefsBackend(std::string path);
    OpenResult TryOpen(std::string& why);
    bool ReadRows(std::vector<std::pair<std::string, PrefValue>>& out, std::string& why);
    void Close();
    bool Run(sqlite3_stmt* statement);
    [[nodiscard]] std::string ErrorText() const;

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    std::vector<std::pair<std::string, PrefValue>> loaded; // read during Open, handed over by LoadAll
    bool failing = false;                                  // a write failed; warn once per streak
};

} // namespace engine
