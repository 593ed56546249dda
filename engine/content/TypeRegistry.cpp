/*
 * Keeps one process-wide list of described types and finds them by bare name or by C++ type. Add
 * searches the list before appending, so a bare name stays unique. Lookups scan in registration
 * order and return null on a miss.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/log/Log.h"

namespace engine::content {

// CollectFields appends base fields before a type's own, hence the backward scan.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Last match wins: a derived type's field hides a base's of the same name.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (fieldName == it->name) return &*it;
    return nullptr;
}

std::string TypeInfo::FieldList() const {
    std::string s;
    for (const FieldInfo& f : fields) {
        if (!s.empty()) s += ", ";
        s += f.name;
    }
    return s.empty() ? "no fields" : s;
}

TypeRegistry& TypeRegistry::Get() {
    // Built on the first call, so static registrars in different source files can run in whatever
    // order.
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Add(TypeInfo info) {
    if (const TypeInfo* existing = Find(info.name)) {
        if (existing->type == info.type) return true; // the same registration seen twice
        Log::Error("Two content types are named \"" + info.name + "\": " + existing->qualifiedName + " and " +
                   info.qualifiedName + ". Rename one; content finds types by their bare name.");
        return false;
    }
    // The entry gets its own heap allocation, so pointers from Find survive growth of the vector.
    types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto& t : types)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (const auto& t : types)
        if (t->type == type) return t.get();
    return nullptr;
}

std::string TypeRegistry::NameList(TypeKind kind) const {
    std::string s;
    for (const auto& t : types)
        if (t->kind == kind) {
            if (!s.empty()) s += ", ";
            s += t->name;
        }
    return s.empty() ? "none registered" : s;
}

namespace detail {

// "game::ui::Label" gives "Label"; the result views the caller's characters and must not outlive
// them.
std::string_view BareName(std::string_view qualified) {
    const size_t at = qualified.rfind("::");
    std::string_view bare = at == std::string_view::npos ? qualified : qualified.substr(at + 2);
    while (!bare.empty() && bare.front() == ' ')
        bare.remove_prefix(1);
    return bare;
}

} // namespace detail

} // namespace engine::content
