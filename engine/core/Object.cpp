/*
 * Keeps the process-wide slot table behind object ids. Constructing an Object takes a slot, a
 * freed one if possible; destroying it clears the slot and advances its generation, so Resolve
 * rejects older ids. Resolve reads through the published pointer and count, which must follow the
 * vector.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {

const detail::ObjectSlot* detail::objectSlots = nullptr;
uint32_t detail::objectSlotCount = 0;

namespace {

struct ObjectTable {
    std::vector<detail::ObjectSlot> slots;
    std::vector<uint32_t> freeSlots;

    ObjectTable() {
        slots.reserve(4096);
        slots.push_back({nullptr, 1}); // slot 0 holds no object, so index 0 is never handed out
        Publish();
    }
    void Publish() {
        detail::objectSlots = slots.data();
        detail::objectSlotCount = static_cast<uint32_t>(slots.size());
    }
};

ObjectTable& Table() {
    // Never destroyed: objects that outlive main's statics (a static world) still find their slots.
    static ObjectTable& table = *new ObjectTable;
    return table;
}

} // namespace

Object::Object() {
    ObjectTable& t = Table();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // Growing may move the storage and does change the count; reusing a freed slot does
        // neither, so only this branch publishes.
        t.Publish();
    }
    t.slots[index].object = this;
    id = {index, t.slots[index].generation};
}

Object::~Object() {
    ObjectTable& t = Table();
    detail::ObjectSlot& s = t.slots[id.index];
    s.object = nullptr;
    // If slot 5 was at generation 1, its next object gets {5, 2} and an old {5, 1} reads as null.
    // Wrapping skips 0, which is kept for the null id.
    if (++s.generation == 0) s.generation = 1;
    t.freeSlots.push_back(id.index);
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

} // namespace engine
