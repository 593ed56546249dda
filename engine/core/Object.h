#pragma once
// Base of everything a Handle can point at: game objects and components.
// Every live Object owns a slot in a process-wide table; a Handle names the slot and the slot's
// generation, so a handle to a destroyed object reads as null even after the slot is reused.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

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
    [[nodiscard]] static Object* Resolve(ObjectId id);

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
