#pragma once
// ListSource<E>: a SlotList that subscriptions attach to through a Link (the frame lists, the timer
// list and the owner watches of FlowSystem).
#include "engine/flow/SlotList.h"
#include "engine/flow/StreamLinks.h"

namespace engine::detail {

template <class E> class ListSource final : public Source {
public:
    explicit ListSource(size_t reserve = 64) { list.Reserve(reserve); }
    Link Attach(E entry) { return Link{this, list.Add(std::move(entry))}; }
    void Remove(uint64_t token) override { list.Remove(token); }

    SlotList<E> list;
};

} // namespace engine::detail
