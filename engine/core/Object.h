#pragma once
// Base of everything a Handle can point at: game objects and components.
// Every live Object owns a slot in a process-wide table; a Handle names the slot and the slot's
// generation, so a handle to a destroyed object reads as null even after the slot is reused.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
/// One slot of the object table (see Object.cpp). Exposed only so that Resolve, which every handle
/// read goes through, is inlined: the frame resolves a handle per tween, stream and routine.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
/// The table's slots and their count; moved by Object.cpp whenever the table grows.
extern const ObjectSlot* objectSlots;
extern uint32_t objectSlotCount;
} // namespace detail

/// Names one object: slot index and generation. Generation 0 is never live, so {0, 0} is null.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return id; }
    [[nodiscard]] const std::string& GetName() const { return name; }
    void SetName(std::string_view newName) { name = newName; }

    /// The live object in this slot, or null when it has been destroyed.
    [[nodiscard]] static Object* Resolve(ObjectId id) {
        // Slot 0 holds no object, so the null id needs no test of its own.
        if (id.index >= detail::objectSlotCount) return nullptr;
        const detail::ObjectSlot& s = detail::objectSlots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

protected:
    std::string name;

private:
    ObjectId id;
};

/// Full C++ name of a type, namespace included ("game::GameConfig").
[[nodiscard]] std::string DemangledName(const char* mangled);

template <class T> [[nodiscard]] const std::string& FullTypeName() {
    static const std::string value = DemangledName(typeid(T).name());
    return value;
}

} // namespace engine
