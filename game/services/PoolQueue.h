#pragma once
// PoolQueue: the first-in, first-out queue of one pool variant's inactive instances, kept by their
// PoolObject (the instance's object is one step away, without a component search). A ring over
// one array: taking and giving back never allocate once the array has grown to the most instances
// the variant has held at once (a std::deque frees and allocates blocks as it cycles).
#include "engine/core/Handle.h"
#include "game/services/PoolObject.h"

#include <cstddef>
#include <vector>

namespace game {

class PoolQueue {
public:
    [[nodiscard]] size_t Count() const { return count; }
    [[nodiscard]] bool Empty() const { return count == 0; }

    void Push(engine::Handle<PoolObject> item) {
        if (count == slots.size()) Grow();
        slots[(head + count) % slots.size()] = item;
        ++count;
    }
    /// Takes the oldest entry. The queue must not be empty.
    engine::Handle<PoolObject> Pop() {
        engine::Handle<PoolObject> item = slots[head];
        slots[head].Reset();
        head = (head + 1) % slots.size();
        --count;
        return item;
    }
    /// Entries whose object still exists (for the state dump; walks the queue).
    [[nodiscard]] size_t LiveCount() const {
        size_t live = 0;
        for (size_t i = 0; i < count; ++i)
            if (slots[(head + i) % slots.size()].Get()) ++live;
        return live;
    }
    void Reserve(size_t capacity) {
        while (slots.size() < capacity)
            Grow();
    }

private:
    void Grow() {
        std::vector<engine::Handle<PoolObject>> bigger(slots.empty() ? 4 : slots.size() * 2);
        for (size_t i = 0; i < count; ++i)
            bigger[i] = slots[(head + i) % slots.size()];
        slots.swap(bigger);
        head = 0;
    }

    std::vector<engine::Handle<PoolObject>> slots;
    size_t head = 0;
    size_t count = 0;
};

} // namespace game
