#pragma once
// RecentNames: the last few names played (sounds, vibrations) with the real time of each, for the
// state dump. A fixed ring: recording never allocates.
#include "engine/core/RecentRing.h"
#include "engine/core/StateRegistry.h"

#include <cstddef>
#include <string_view>

namespace game {

class RecentNames {
public:
    static constexpr size_t Capacity = 64;
    /// The dump lists what was recorded in this many real seconds.
    static constexpr double DumpWindowSeconds = 1.0;

    /// `name` must outlive the ring (enumerator names do).
    void Record(std::string_view name, double realTime) { ring.Record() = {name, realTime}; }

    /// Writes the names of the last DumpWindowSeconds before `now` as items of the open array.
    void WriteItems(engine::StateWriter& w, double now) const {
        ring.ForEachSince(now - DumpWindowSeconds, [&](const Entry& e) { w.String({}, e.name); });
    }

private:
    struct Entry {
        std::string_view name;
        double realTime = 0.0;
    };
    engine::RecentRing<Entry, Capacity> ring;
};

} // namespace game
