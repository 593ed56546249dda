#pragma once
// SlotList<E>: an ordered list that entries can leave at any time, even while it is walked, through
// the token Add returned. Entries stay contiguous and in the order they were added; removal marks an
// entry dead and the list closes the gaps after the outermost walk. Tokens carry a generation, so a
// stale token removes nothing. Grows to its peak size and then allocates no more.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

template <class E> class SlotList {
public:
    struct Item {
        E value;
        uint32_t slot;
        bool alive;
    };

    uint64_t Add(E value) {
        if (walking == 0 && dead > 0 && dead * 2 >= items.size()) Compact();
        uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<uint32_t>(dense.size());
            dense.push_back(0);
            generation.push_back(1);
        }
        dense[slot] = static_cast<uint32_t>(items.size());
        items.push_back({std::move(value), slot, true});
        return (static_cast<uint64_t>(generation[slot]) << 32) | slot;
    }

    /// Removes the entry of `token`; returns false when it had already gone.
    bool Remove(uint64_t token) {
        Item* item = Find(token);
        if (!item) return false;
        item->alive = false;
        ++dead;
        ++generation[item->slot];
        freeSlots.push_back(item->slot);
        return true;
    }

    [[nodiscard]] Item* Find(uint64_t token) {
        const auto slot = static_cast<uint32_t>(token);
        const auto gen = static_cast<uint32_t>(token >> 32);
        if (slot >= dense.size() || generation[slot] != gen) return nullptr;
        Item& item = items[dense[slot]];
        return item.alive ? &item : nullptr;
    }

    [[nodiscard]] uint64_t TokenAt(size_t index) const {
        const uint32_t slot = items[index].slot;
        return (static_cast<uint64_t>(generation[slot]) << 32) | slot;
    }

    /// Calls f(index) for each entry alive when the walk began that is still alive when reached.
    /// Entries added during the walk are not visited. f must reach the entry through At(index):
    /// an Add inside f may move the storage.
    template <class F> void Walk(F&& f) {
        ++walking;
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i)
            if (items[i].alive) f(i);
        if (--walking == 0 && dead > 0) Compact();
    }

    [[nodiscard]] Item& At(size_t index) { return items[index]; }
    [[nodiscard]] size_t Count() const { return items.size() - dead; }
    [[nodiscard]] bool Walking() const { return walking > 0; }

    void Reserve(size_t n) {
        items.reserve(n);
        dense.reserve(n);
        generation.reserve(n);
        freeSlots.reserve(n);
    }

    /// Moves every live value out, in order, and empties the list.
    void TakeAll(std::vector<E>& out) {
        for (Item& item : items)
            if (item.alive) {
                out.push_back(std::move(item.value));
                item.alive = false;
                ++dead;
                ++generation[item.slot];
                freeSlots.push_back(item.slot);
            }
        if (walking == 0) Compact();
    }

private:
    void Compact() {
        assert(walking == 0 && "a SlotList closes its gaps only between walks");
        size_t out = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].alive) continue;
            if (out != i) items[out] = std::move(items[i]);
            dense[items[out].slot] = static_cast<uint32_t>(out);
            ++out;
        }
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(out), items.end());
        dead = 0;
    }

    std::vector<Item> items;
    std::vector<uint32_t> dense;      // slot -> index in items
    std::vector<uint32_t> generation; // slot -> generation of its current token
    std::vector<uint32_t> freeSlots;
    size_t dead = 0;
    int walking = 0;
};

} // namespace engine::detail
