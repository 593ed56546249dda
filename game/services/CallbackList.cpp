/*
 * Takes callback entries from JSON to calls on live objects. ReadCallbackCall checks the written
 * names against the registered types and fills a stored entry, which ApplyCallbackCall copies into
 * a CallbackCall with the target handle of the instance at hand. Bind then looks up the component
 * or asset each operation runs on, and Invoke runs the entries in order. An entry that cannot be
 * bound stays in the list and is passed over, so one bad target does not stop the others.
 */
#include "game/services/CallbackList.h"

#include "engine/content/Compiler.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace game {

// Clears an entry's earlier result before searching again, so a target that has lost its component
// since the last Bind ends up unbound instead of keeping the old one.
void CallbackList::Bind() {
    bound = true;
    for (CallbackCall& call : calls) {
        if (!call.type || !call.operation) continue; // reported when the content was read
        call.bound.Reset();
        call.boundAsset = nullptr;
        if (call.type->isAsset) {
            call.boundAsset = call.asset ? call.type->asAsset(call.asset) : nullptr;
            if (!call.boundAsset)
                engine::Log::Warning("Callback " + call.type->name + "." + call.operation->name +
                                     ": no " + call.type->name + " asset \"" + call.where + "\"");
            continue;
        }
        engine::GameObject* object = call.target.Get();
        engine::Component* component = object ? call.type->findOn(*object) : nullptr;
        if (!component) {
            engine::Log::Warning("Callback " + call.type->name + "." + call.operation->name + ": object \"" +
                                     call.where + "\" " + (object ? "has no " + call.type->name : "is missing") +
                                     "; the entry does nothing",
                                 object);
            continue;
        }
        call.bound = engine::Handle<engine::Component>(component);
    }
}

void CallbackList::Invoke(engine::Collider* moment) {
    // Covers a raiser that did not bind beforehand. Later calls reuse the first search, so an
    // entry added or retargeted afterwards needs another Bind to take effect.
    if (!bound) Bind();
    // By index: an operation may destroy things, never this list's storage (it lives in the raiser).
    for (size_t i = 0; i < calls.size(); ++i) {
        const CallbackCall& call = calls[i];
        // An entry with an operation must have its type too, since the type is used below without
        // a test.
        if (!call.enabled || !call.operation) continue;
        // Stays null when Bind found nothing or the component's handle no longer resolves; the
        // entry is then skipped without a message.
        void* self = nullptr;
        if (call.type->isAsset)
            self = call.boundAsset;
        else if (engine::Component* c = call.bound.Get())
            self = call.type->asTarget(c);
        if (self) call.operation->call(self, call, moment);
    }
}

} // namespace game

namespace engine::content::detail {

namespace {
// The written kind helps choose between operations of the same name: 12 and 12.0 both count as Int
// because the value equals its whole part, 12.5 counts as Float, and null as None.
game::CallbackArgument ArgumentKindOf(const JsonIn& arg) {
    switch (arg.GetKind()) {
    case JsonIn::Kind::Bool:
        return game::CallbackArgument::Bool;
    case JsonIn::Kind::String:
        return game::CallbackArgument::String;
    case JsonIn::Kind::Number: {
        double d = 0;
        if (arg.ReadDouble(d) && d == static_cast<double>(static_cast<int64_t>(d))) return game::CallbackArgument::Int;
        return game::CallbackArgument::Float;
    }
    default:
        return game::CallbackArgument::None;
    }
}
} // namespace

bool ReadCallbackCall(const JsonIn& in, CallbackCallStored& out) {
    if (!in.IsObject()) {
        in.Expected("a call {\"target\": path, \"type\": name, \"operation\": name}");
        return false;
    }
    // An unknown field is reported but reading goes on, so other mistakes in the same call show up
    // in the same pass; `ok` still refuses the call at the end.
    bool ok = true;
    in.ForEachMember([&](std::string_view key, const JsonIn& value) {
        if (key != "target" && key != "asset" && key != "type" && key != "operation" && key != "argument") {
            value.Error("unknown field \"" + std::string(key) +
                        "\" of a callback call (fields: target, asset, type, operation, argument)");
            ok = false;
        }
    });
    std::string typeName;
    const JsonIn typeIn = in.Member("type");
    if (!typeIn.ReadString(typeName)) return false;
    out.type = game::FindCallbackType(typeName);
    if (!out.type) {
        typeIn.Error("no callback type \"" + typeName + "\" (types with operations: " + game::CallbackTypeList() +
                     ")");
        return false;
    }
    std::string opName;
    const JsonIn opIn = in.Member("operation");
    if (!opIn.ReadString(opName)) return false;
    const JsonIn arg = in.Member("argument");
    // The written kind is a preference, not a demand: with "argument": 12 an Int operation wins,
    // but if the name exists only with a Float argument, that one is taken and the 12 is read as a
    // float below.
    out.operation = out.type->Find(opName, ArgumentKindOf(arg));
    if (!out.operation) {
        opIn.Error(out.type->name + " has no operation \"" + opName + "\" (its operations: " +
                   out.type->OperationList() + ")");
        return false;
    }
    // From here the chosen operation's kind decides how the argument is read, whatever kind was
    // written; a failed read refuses the whole call.
    switch (out.operation->argument) {
    case game::CallbackArgument::None:
    case game::CallbackArgument::Moment:
        if (!arg.IsNull())
            arg.Warning(out.type->name + "." + opName + " takes no written argument; this one is ignored");
        break;
    case game::CallbackArgument::Int: {
        int64_t v = 0;
        // The bounds keep the value within 32 bits, so the cast below loses nothing.
        if (!arg.ReadInt(v, INT32_MIN, INT32_MAX)) return false;
        out.intValue = static_cast<int>(v);
        break;
    }
    case game::CallbackArgument::Float:
        if (!arg.ReadFloat(out.floatValue)) return false;
        break;
    case game::CallbackArgument::Bool:
        if (!arg.ReadBool(out.boolValue)) return false;
        break;
    case game::CallbackArgument::String:
        if (!arg.ReadString(out.stringValue)) return false;
        break;
    }
    const JsonIn assetIn = in.Member("asset");
    const JsonIn targetIn = in.Member("target");
    if (out.type->isAsset) {
        if (!targetIn.IsNull()) targetIn.Warning(out.type->name + " is a data asset: name it with \"asset\"");
        if (!assetIn.ReadString(out.where)) return false;
        // Any asset by name first, then the registered type's own test, so the message names both.
        out.asset = in.GetCompiler().FindAsset(
            out.where, [](const DataAsset*) { return true; }, out.type->name, assetIn);
        if (!out.asset) return false;
        if (!out.type->asAsset(out.asset)) {
            assetIn.Error("asset \"" + out.where + "\" is not a " + out.type->name);
            // Cleared so that a refused entry does not carry an asset its type cannot accept.
            out.asset = nullptr;
            return false;
        }
        return ok;
    }
    if (!assetIn.IsNull()) assetIn.Warning(out.type->name + " is a component: name its object with \"target\"");
    // Asset calls have returned by now and may stand outside a template; only a target path needs
    // a template's tree to be resolved in.
    if (!in.GetCompiler().AllowsPaths()) {
        in.Error("a callback call to a component means something only inside a template");
        return false;
    }
    // The target may be left out, which means the root; the call itself is then handed to AddPath
    // in place of the missing field.
    if (!targetIn.IsNull() && !targetIn.ReadString(out.where)) return false;
    in.GetCompiler().AddPath(out.target, out.where, targetIn.IsNull() ? in : targetIn, out.type->type);
    return ok;
}

// Leaves `bound` and `boundAsset` alone, so the entry can reach its target only after a Bind that
// follows. Entries start enabled because the content has no field for it.
void ApplyCallbackCall(game::CallbackCall& dst, const CallbackCallStored& v, const InstanceContext& ctx) {
    dst.target = Handle<GameObject>(ctx.At(v.target.object));
    dst.asset = v.asset;
    dst.type = v.type;
    dst.operation = v.operation;
    dst.intValue = v.intValue;
    dst.floatValue = v.floatValue;
    dst.boolValue = v.boolValue;
    dst.stringValue = v.stringValue;
    dst.where = v.where;
    dst.enabled = true;
}

// Writes the target's present path, not the text in `where`, so an object moved since loading is
// written where it now is. An entry without type or operation becomes an empty object.
void WriteCallbackCall(const game::CallbackCall& v, JsonOut& out) {
    out.Object();
    if (!v.type || !v.operation) return;
    if (v.type->isAsset) {
        out.Member("asset").String(v.where);
    } else if (GameObject* go = v.target.Get()) {
        out.Member("target").String(go->GetTransform().Path());
    }
    out.Member("type").String(v.type->name);
    out.Member("operation").String(v.operation->name);
    // Operations of kind None or Moment write no argument, as the reader would warn about one.
    switch (v.operation->argument) {
    case game::CallbackArgument::Int:
        out.Member("argument").Int(v.intValue);
        break;
    case game::CallbackArgument::Float:
        out.Member("argument").Double(v.floatValue);
        break;
    case game::CallbackArgument::Bool:
        out.Member("argument").Bool(v.boolValue);
        break;
    case game::CallbackArgument::String:
        out.Member("argument").String(v.stringValue);
        break;
    default:
        break;
    }
}

} // namespace engine::content::detail
