/*
 * Keeps the process-wide registry of callback types, each with its operations, that content names
 * are looked up in. Registration gets or makes a type with CallbackTypeFor and adds to it with
 * AddCallbackOperation; readers go through FindCallbackType and then the type's Find. Searches run
 * in registration order, so the first match counts.
 */
#include "game/services/CallbackOperation.h"

#include "engine/log/Log.h"
#include "game/services/CallbackCall.h"

#include <memory>

namespace game {

namespace {
// The list is built on the first call, so registrations work in whatever order the static
// initialisers of different source files run.
std::vector<CallbackType*>& Types() {
    // Leaked on purpose: registrations run at static initialisation and are read until exit.
    static auto* types = new std::vector<CallbackType*>();
    return *types;
}
} // namespace

// An operation with the preferred argument kind wins; otherwise the first registered under that
// name is returned, and null if the name is unknown. The result points into `operations`, so
// adding to the type later can invalidate it.
const CallbackOperation* CallbackType::Find(std::string_view operation, CallbackArgument preferred) const {
    const CallbackOperation* found = nullptr;
    for (const CallbackOperation& op : operations) {
        if (op.name != operation) continue;
        if (op.argument == preferred) return &op;
        if (!found) found = &op;
    }
    return found;
}

std::string CallbackType::OperationList() const {
    std::string s;
    for (const CallbackOperation& op : operations)
        if (s.find(op.name) == std::string::npos) s += (s.empty() ? "" : ", ") + op.name;
    return s.empty() ? "none" : s;
}

const std::vector<CallbackType*>& CallbackTypes() { return Types(); }

const CallbackType* FindCallbackType(std::string_view name) {
    for (const CallbackType* t : Types())
        if (t->name == name) return t;
    return nullptr;
}

std::string CallbackTypeList() {
    std::string s;
    for (const CallbackType* t : Types())
        s += (s.empty() ? "" : ", ") + t->name;
    return s.empty() ? "none" : s;
}

namespace detail {

// The first registration of a name fixes its `type` and `isAsset`; later ones get the same entry
// and their values are ignored.
CallbackType& CallbackTypeFor(std::string_view name, const std::type_info& type, bool isAsset) {
    for (CallbackType* t : Types())
        if (t->name == name) return *t;
    auto* made = new CallbackType();
    made->name = std::string(name);
    made->type = &type;
    made->isAsset = isAsset;
    Types().push_back(made);
    return *made;
}

void AddCallbackOperation(CallbackType& type, CallbackOperation op) {
    // The same name with another argument kind is kept as an overload; a repeat of both is
    // dropped, so registering twice does no harm.
    for (const CallbackOperation& existing : type.operations)
        if (existing.name == op.name && existing.argument == op.argument) return;
    type.operations.push_back(std::move(op));
}

void WarnMissingMoment(const CallbackCall& call) {
    engine::Log::Warning("Callback " + (call.type ? call.type->name : std::string("?")) + "." +
                         (call.operation ? call.operation->name : std::string("?")) + " on \"" + call.where +
                         "\" takes the body of a trigger or contact, and this raiser has none; not called");
}

int IntOf(const CallbackCall& call) { return call.intValue; }
float FloatOf(const CallbackCall& call) { return call.floatValue; }
bool BoolOf(const CallbackCall& call) { return call.boolValue; }
const std::string& StringOf(const CallbackCall& call) { return call.stringValue; }

} // namespace detail

} // namespace game
