#pragma once
// RecentNames: the last few names played (sounds, vibrations) with the real time of each, for the
// state dump. A fixed ring: recording never allocates.
#include "engine/core/StateRegistry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

class RecentNames {
public:
    static constexpr size_t Capacity = 64;
    /// The dump lists what was recorded in this many real seconds.
    static constexpr double DumpWindowSeconds = 1.0;

    /// `name` must outlive the ring (enumerator names do).
    void Record(std::string_view name, double realTime) {
        entries[total % Capacity] = {name, realTime};
        ++total;
    }
    /// Calls fn(name) for every entry recorded at or after `since`, oldest first.
    template <class F> void ForEachSince(double since, F&& fn) const {
        const uint64_t kept = total < Capacity ? total : Capacity;
        for (uint64_t i = total - kept; i < total; ++i) {
            const Entry& e = entries[i % Capacity];
            if (e.realTime >= since) fn(e.name);
        }
    }

    /// Writes the names of the last DumpWindowSeconds before `now` as items of the open array.
    void WriteItems(engine::StateWriter& w, double now) const {
        ForEachSince(now - DumpWindowSeconds, [&](std::string_view name) { w.String({}, name); });
    }

private:
    struct Entry {
        std::string_view name;
        double realTime = 0.0;
    };
    std::array<Entry, Capacity> entries{};
    uint64_t total = 0;
};

} // namespace game
