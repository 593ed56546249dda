#pragma once
// RecentNames: the last few names played (sounds, vibrations) with the real time of each, for the
// state dump. A fixed ring: recording never allocates.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

class RecentNames {
public:
    static constexpr size_t Capacity = 64;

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

private:
    struct Entry {
        std::string_view name;
        double realTime = 0.0;
    };
    std::array<Entry, Capacity> entries{};
    uint64_t total = 0;
};

} // namespace game
