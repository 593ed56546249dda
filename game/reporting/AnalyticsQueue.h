#pragma once
// AnalyticsQueue: the analytics events not yet delivered, oldest first, in their own SQLite file
// ("analytics.sqlite" in the data folder) so that wiping the preferences never touches them. An event
// is on disk (WAL journal, synchronous NORMAL) when Push returns, so a crash or a quit loses none;
// an event leaves only when the server has taken it.
//
// Row ids only grow (never reused), so "install id - row id" names an event for good: a batch sent
// again after a crash between the server's answer and the removal carries the same names, and the
// server can drop the copies.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace game {

class AnalyticsQueue {
public:
    static constexpr const char* FileName = "analytics.sqlite";

    struct Entry {
        int64_t id = 0;
        std::string body; // one event, a JSON object
    };

    AnalyticsQueue() = default;
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    /// Opens (or creates) the file at `path`; an empty path keeps the queue in memory. A file that
    /// cannot be used is reported, and the queue runs in memory. Closes what was open before.
    bool Open(const std::string& path);
    [[nodiscard]] bool IsOpen() const { return db != nullptr; }
    /// The file, or empty in memory.
    [[nodiscard]] const std::string& Location() const { return location; }
    /// This install's name, made at random with the file and kept in it.
    [[nodiscard]] const std::string& InstallId() const { return installId; }

    /// Appends one event; its id, or 0 when it could not be stored (reported).
    int64_t Push(std::string_view body);
    /// Up to `max` of the oldest events, into `out` (cleared first).
    void Peek(size_t max, std::vector<Entry>& out) const;
    /// Removes every event with an id up to `lastId`.
    void RemoveThrough(int64_t lastId);
    [[nodiscard]] int64_t Count() const;

private:
    void Close();
    bool Prepare();

    sqlite3* db = nullptr;
    std::string location;
    std::string installId;
};

} // namespace game
