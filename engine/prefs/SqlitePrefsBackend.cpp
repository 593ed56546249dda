/*
 * Keeps preferences in one SQLite table and writes each batch of changes as a single transaction.
 * Open makes the folder and connects through TryOpen, which checks the file, creates the table,
 * prepares the statements and reads the rows. A file judged corrupt is closed, renamed and
 * replaced by a fresh one in a single second attempt. The rows wait in memory until LoadAll hands
 * them over, and Write reuses the prepared statements until Close releases them.
 */
#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// How long a statement waits for another program holding the file. Short: the flush runs inside a
// frame, and a lost race is simply retried by the next frame's flush.
constexpr int BusyTimeoutMs = 20;

// Extended codes carry the primary code in their low byte, so the mask catches the whole family:
// 779 (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Renames the file (and its journal companions) to <path>.corrupt-<n>, n the first unused number.
// Returns the new name of the main file, or empty when the rename failed.
std::string MoveAside(const std::string& path) {
    std::error_code ec;
    std::string aside;
    // With .corrupt-1 already there the loop stops at .corrupt-2, so the rename doesn't replace a
    // damaged file kept earlier.
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(path, aside, ec);
    if (ec) return {};
    // SQLite finds these by the database's name. Renamed along, they stay with the old file (as in
    // prefs.sqlite.corrupt-2-wal) instead of lying beside the fresh one.
    for (const char* companion : {"-wal", "-shm"}) {
        const std::string from = path + companion;
        if (fs::exists(from, ec)) fs::rename(from, aside + companion, ec);
    }
    return aside;
}

} // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string p) : path(std::move(p)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    Close();
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path) {
    const char* fix =
        "Preferences of this run stay in memory and will not be saved. Check that the folder is "
        "writable and that no other copy of the game uses the file (--data-dir picks another folder).";
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        Log::Warning("Preferences file " + Quoted(path) + ": can't create its folder (" + ec.message() +
                     "). " + fix);
        return nullptr;
    }

    std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(path));
    std::string why;
    OpenResult result = backend->TryOpen(why);
    if (result == OpenResult::Corrupt) {
        // The file must be let go before it is renamed, and the second TryOpen fills the same
        // connection and statement fields, so they are released here first.
        backend->Close();
        const std::string aside = MoveAside(path);
        if (aside.empty()) {
            Log::Warning("Preferences file " + Quoted(path) + " is damaged (" + why +
                         ") and can't be moved aside. " + fix);
            return nullptr;
        }
        Log::Warning("Preferences file " + Quoted(path) + " is damaged (" + why + "); kept it as " +
                     Quoted(aside) + " and started with empty preferences.");
        result = backend->TryOpen(why);
    }
    if (result != OpenResult::Ok) {
        backend->Close();
        Log::Warning("Preferences file " + Quoted(path) + " can't be opened (" + why + "). " + fix);
        return nullptr;
    }
    return backend;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::TryOpen(std::string& why) {
    // SQLite hands back a connection even for most failed opens, so the text usually comes from
    // there; rc alone decides between Corrupt, which leads to a fresh file, and Failed, which
    // leaves the file where it is.
    auto fail = [&](int rc) {
        why = db ? ErrorText() : sqlite3_errstr(rc);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);

    // SQLite reads the file only now: this is where a file that is not a database shows itself.
    if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // is enough to decide and to log.
    sqlite3_stmt* check = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        return OpenResult::Corrupt;
    }

    // The value column has no declared type, so SQLite converts nothing on storing: 3.0 stays REAL
    // and the text "12" stays TEXT. ReadRows relies on this to give each key its type back.
    if ((rc = sqlite3_exec(
             db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
             nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&begin, "BEGIN"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&upsert, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&erase, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll, "DELETE FROM prefs"},
    };
    for (const Statement& s : statements) {
        if ((rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr)) !=
            SQLITE_OK) {
            // A table named prefs with other columns: some other program's file, not ours.
            fail(rc);
            return OpenResult::Corrupt;
        }
    }

    // A first attempt that failed partway through reading may have left rows here.
    loaded.clear();
    if (!ReadRows(loaded, why)) return OpenResult::Corrupt;
    return OpenResult::Ok;
}

bool SqlitePrefsBackend::ReadRows(std::vector<std::pair<std::string, PrefValue>>& out, std::string& why) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        if (rc != SQLITE_ROW) break;
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count sets the length, not the terminator, so a zero byte inside a key
        // survives.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(select, 1);
            // The column holds 64 bits and the store an int: 3000000000 is read as 2147483647
            // instead of wrapping to a negative number.
            const sqlite3_int64 clamped = std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(),
                                                                    std::numeric_limits<int>::max());
            out.emplace_back(std::move(key), PrefValue::Int(static_cast<int>(clamped)));
            break;
        }
        case SQLITE_FLOAT:
            out.emplace_back(std::move(key),
                             PrefValue::Float(static_cast<float>(sqlite3_column_double(select, 1))));
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            out.emplace_back(
                std::move(key),
                PrefValue::String(std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 1)))));
            break;
        }
        default:
            Log::Warning(
                "Preferences file " + Quoted(path) + ": key \"" + key +
                "\" holds neither a number nor a text; ignored it (it is rewritten when the game sets it).");
            break;
        }
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok) why = ErrorText();
    sqlite3_finalize(select);
    return ok;
}

// Moves the rows out so they aren't held twice; a second call gets an empty list.
std::vector<std::pair<std::string, PrefValue>> SqlitePrefsBackend::LoadAll() {
    return std::move(loaded);
}

// One step is enough because none of the prepared statements returns rows. The reset makes the
// statement usable again but keeps its bindings, so callers bind each parameter anew before the
// next run.
bool SqlitePrefsBackend::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// Each step runs only while those before it succeeded. Deletions come before writes: with
// deleteAll set and one key written, the table ends up holding just that key.
bool SqlitePrefsBackend::Write(const PrefsChanges& changes) {
    if (!db) return false;
    bool ok = Run(begin);
    if (ok && changes.deleteAll) ok = Run(eraseAll);
    for (size_t i = 0; ok && i < changes.deletedKeys.size(); ++i) {
        const std::string& key = changes.deletedKeys[i];
        // SQLITE_STATIC lets SQLite read the caller's bytes without copying them, so they must
        // stay unchanged until Run returns. The batch guarantees that for the length of this call.
        sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        ok = Run(erase);
    }
    for (size_t i = 0; ok && i < changes.written.size(); ++i) {
        const auto& [key, value] = changes.written[i];
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        switch (value->type) {
        case PrefType::Int:
            sqlite3_bind_int64(upsert, 2, value->intValue);
            break;
        case PrefType::Float:
            // Widening to double is exact, so the cast back to float in ReadRows returns the same
            // value.
            sqlite3_bind_double(upsert, 2, static_cast<double>(value->floatValue));
            break;
        case PrefType::String:
            sqlite3_bind_text(upsert, 2, value->stringValue.data(),
                              static_cast<int>(value->stringValue.size()), SQLITE_STATIC);
            break;
        }
        ok = Run(upsert);
    }
    if (ok) ok = Run(commit);
    if (!ok) {
        // Taken before the rollback, which would replace the connection's error message.
        const std::string why = ErrorText();
        // Autocommit is off only inside a transaction. A failed BEGIN opened none, and after some
        // errors, such as a full disk, SQLite may already have rolled back by itself; a ROLLBACK
        // would then be an error of its own.
        if (!sqlite3_get_autocommit(db)) Run(rollback);
        if (!failing)
            Log::Warning(
                "Preferences file " + Quoted(path) + ": saving failed (" + why +
                "); the changes are kept and saving is retried every frame. Check free disk space and "
                "that no other program locks the file.");
        failing = true;
        return false;
    }
    if (failing) Log::Info("Preferences file " + Quoted(path) + ": saving works again.");
    failing = false;
    return true;
}

std::string SqlitePrefsBackend::ErrorText() const {
    return db ? sqlite3_errmsg(db) : "not open";
}

void SqlitePrefsBackend::Close() {
    // sqlite3_close refuses to close while statements are still open, so they go first. Finalizing
    // null does nothing and every pointer is nulled, so Close works after a half-finished open and
    // can run again from the destructor.
    for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db) sqlite3_close(db);
    db = nullptr;
}

} // namespace engine
