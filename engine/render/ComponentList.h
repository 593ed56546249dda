#pragma once
// ComponentList<T>: the enabled components of one kind, kept dense so that drawing and simulation
// walk only what is live. T keeps its own slot (`int listSlot = -1`), so removal is O(1).
#include <cassert>
#include <vector>

namespace engine {

template <class T> class ComponentList {
public:
    /// Adds an item that is not listed yet.
    void Add(T& item) {
        assert(item.listSlot < 0 && "ComponentList: item is already listed");
        item.listSlot = static_cast<int>(items.size());
        items.push_back(&item);
    }
    /// Removes a listed item; the last item takes its place. Unlisted items are ignored.
    void Remove(T& item) {
        if (item.listSlot < 0) return;
        const size_t slot = static_cast<size_t>(item.listSlot);
        assert(slot < items.size() && items[slot] == &item && "ComponentList: slot out of step");
        items[slot] = items.back();
        items[slot]->listSlot = static_cast<int>(slot);
        items.pop_back();
        item.listSlot = -1;
    }
    [[nodiscard]] const std::vector<T*>& Items() const { return items; }
    [[nodiscard]] size_t Size() const { return items.size(); }

private:
    std::vector<T*> items;
};

} // namespace engine
