#pragma once
// LiveReload: notices content files changed on disk while the game runs, so a level being tuned
// can be seen again without restarting. It only watches; the session decides what a change means.
//
// The folder is walked at most once per poll interval of real time (half a second): a stat of each
// file there, nothing between polls. The walk reuses its buffers, so a steady folder allocates only
// what the directory iterator itself needs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class LiveReload {
public:
    /// Seconds of real time between two walks of the folder.
    static constexpr double PollInterval = 0.5;

    /// Takes the files of `contentRoot` as they are now, so only later changes count.
    explicit LiveReload(std::string contentRoot);

    /// Walks the folder when PollInterval has passed since the last walk (`now`: seconds of real
    /// time); true when a file was added, removed or rewritten since the walk before.
    bool Poll(double now);
    /// Walks the folder now; true on a change, as Poll.
    bool Scan();
    /// The files (relative, '/'-separated) changed in the last walk that found changes.
    [[nodiscard]] const std::vector<std::string>& Changed() const { return changed; }

private:
    struct Entry {
        std::string path;
        std::filesystem::file_time_type time;
        uintmax_t size = 0;
    };
    void Walk(std::vector<Entry>& into) const;

    std::string root;
    double lastPoll = 0.0;
    std::vector<Entry> entries;
    std::vector<Entry> scratch;
    std::vector<std::string> changed;
};

} // namespace app
