#pragma once
// RecentRing: the last Capacity records of something that happens (a sound played, a vibration),
// each stamped with the real time it happened, for checks from outside such as the state dump.
// A fixed ring: recording never allocates; the oldest record gives way.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

/// T needs a `double realTime` field.
template <class T, size_t Capacity> class RecentRing {
public:
    /// The slot for a new record, to be filled by the caller (it replaces the oldest one).
    T& Record() {
        T& slot = items[total % Capacity];
        ++total;
        return slot;
    }
    /// Calls fn(record) for every kept record stamped at or after `since`, oldest first.
    template <class F> void ForEachSince(double since, F&& fn) const {
        const uint64_t kept = total < Capacity ? total : Capacity;
        for (uint64_t i = total - kept; i < total; ++i) {
            const T& item = items[i % Capacity];
            if (item.realTime >= since) fn(item);
        }
    }
    /// Records made since the ring was created, kept or not.
    [[nodiscard]] uint64_t Total() const { return total; }

private:
    std::array<T, Capacity> items{};
    uint64_t total = 0;
};

} // namespace engine
