/*
 * Keeps events as rows of an SQLite table, on disk or in memory. Open connects and has Prepare
 * create the tables and the install id; if the file fails, the same steps run on an in-memory
 * database. Push appends, Peek reads the lowest ids without removing them, and RemoveThrough
 * deletes once the caller is done with them. If even memory fails, db stays null and these calls
 * do nothing or return 0.
 */
#include "game/reporting/AnalyticsQueue.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace game {

namespace {

// Two random values of eight hex digits each, zero-padded, make 16 characters: 255 and 1 give
// "000000ff00000001". The ninth byte of part holds the terminator.
std::string NewInstallId() {
    std::random_device device;
    std::string id;
    char part[9];
    for (int i = 0; i < 2; ++i) {
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

AnalyticsQueue::~AnalyticsQueue() {
    Close();
}

void AnalyticsQueue::Close() {
    // sqlite3_close refuses a connection that still has open statements, so each method here
    // finalizes its own before returning.
    if (db) sqlite3_close(db);
    db = nullptr;
    location.clear();
}

bool AnalyticsQueue::Open(const std::string& path) {
    Close();
    const std::string target = path.empty() ? ":memory:" : path;
    if (sqlite3_open(target.c_str(), &db) == SQLITE_OK && Prepare()) {
        location = path;
        return true;
    }
    // sqlite3_open usually leaves a handle even when it fails, and the error text is read from it;
    // Close must therefore come after this message.
    engine::Log::Warning(path + ": the analytics queue cannot be used (" +
                         std::string(db ? sqlite3_errmsg(db) : "out of memory") +
                         "); this run keeps its analytics events in memory");
    Close();
    if (sqlite3_open(":memory:", &db) != SQLITE_OK || !Prepare()) Close();
    // False means the file is not in use, though the queue may well be working in memory; IsOpen
    // tells whether there is a database at all.
    return false;
}

bool AnalyticsQueue::Prepare() {
    // Waits up to 1000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db, 1000);
    // An in-memory database keeps its own journal mode without an error, so this step passes there
    // too.
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
        return false;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = 'install'", -1, &read, nullptr) != SQLITE_OK)
        return false;
    installId.clear();
    if (sqlite3_step(read) == SQLITE_ROW)
        installId = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    sqlite3_finalize(read);
    if (!installId.empty()) return true;
    installId = NewInstallId();
    // The id was just made from hex digits, so it can stand in the SQL text without escaping.
    const std::string insert = "INSERT INTO meta (key, value) VALUES ('install', '" + installId + "')";
    return Exec(db, insert.c_str());
}

int64_t AnalyticsQueue::Push(std::string_view body) {
    if (!db) return 0;
    sqlite3_stmt* stmt = nullptr;
    int64_t id = 0;
    // Each insert commits by itself. Row ids start at 1, which leaves 0 free to mean failure.
    if (sqlite3_prepare_v2(db, "INSERT INTO events (body) VALUES (?)", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_DONE)
        id = sqlite3_last_insert_rowid(db);
    else
        engine::Log::Warning((location.empty() ? std::string("analytics queue") : location) +
                             ": an analytics event could not be stored (" + sqlite3_errmsg(db) + ")");
    // Finalized only after the error text is read; a null statement is accepted.
    sqlite3_finalize(stmt);
    return id;
}

void AnalyticsQueue::Peek(size_t max, std::vector<Entry>& out) const {
    out.clear();
    if (!db) return;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, body FROM events ORDER BY id LIMIT ?", -1, &stmt, nullptr) != SQLITE_OK)
        return;
    sqlite3_bind_int64(stmt, 1, static_cast<sqlite3_int64>(max));
    // SQLite's text pointer lasts only until the next step, so each body is copied into its Entry
    // at once.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out.push_back({sqlite3_column_int64(stmt, 0), reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))});
    sqlite3_finalize(stmt);
}

void AnalyticsQueue::RemoveThrough(int64_t lastId) {
    if (!db) return;
    sqlite3_stmt* stmt = nullptr;
    // Rows pushed after the Peek have higher ids and stay: after a batch of 1 to 50, row 51
    // survives RemoveThrough(50).
    if (sqlite3_prepare_v2(db, "DELETE FROM events WHERE id <= ?", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(stmt, 1, lastId);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
}

int64_t AnalyticsQueue::Count() const {
    if (!db) return 0;
    sqlite3_stmt* stmt = nullptr;
    int64_t count = 0;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM events", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return count;
}

} // namespace game
