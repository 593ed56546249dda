#pragma once
// CallbackList: the calls a raiser makes at its moment, in content order. Content writes it as an
// array of CallbackCall entries (see CallbackCall.h); the names are checked while the content is
// read, so a misspelt type or operation is reported by --validate-content with its file and place.
#include "engine/content/Codec.h"
#include "game/services/CallbackCall.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class CallbackList {
public:
    std::vector<CallbackCall> calls;

    /// Finds every entry's target component; raisers bind when created. Binding again is harmless.
    void Bind();
    /// Calls the enabled entries in order; `moment` goes to operations that take a body.
    void Invoke(engine::Collider* moment = nullptr);
    [[nodiscard]] size_t Count() const { return calls.size(); }
    [[nodiscard]] bool Empty() const { return calls.empty(); }

private:
    bool bound = false;
};

} // namespace game

namespace engine::content {

/// The entry as read: the names resolved, the path waiting for the template's tree.
struct CallbackCallStored {
    PathRef target;
    DataAsset* asset = nullptr;
    const game::CallbackType* type = nullptr;
    const game::CallbackOperation* operation = nullptr;
    int intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    std::string stringValue;
    std::string where;
};

namespace detail {
bool ReadCallbackCall(const JsonIn& in, CallbackCallStored& out);
void ApplyCallbackCall(game::CallbackCall& dst, const CallbackCallStored& v, const InstanceContext& ctx);
void WriteCallbackCall(const game::CallbackCall& v, JsonOut& out);
} // namespace detail

template <> struct Codec<game::CallbackCall> {
    using Stored = CallbackCallStored;
    static bool Read(const JsonIn& in, Stored& out) { return detail::ReadCallbackCall(in, out); }
    static void Apply(game::CallbackCall& dst, const Stored& v, const InstanceContext& ctx) {
        detail::ApplyCallbackCall(dst, v, ctx);
    }
    static void Write(const game::CallbackCall& v, JsonOut& out) { detail::WriteCallbackCall(v, out); }
};

template <> struct Codec<game::CallbackList> {
    using Stored = std::vector<CallbackCallStored>;
    static bool Read(const JsonIn& in, Stored& out) { return Codec<std::vector<game::CallbackCall>>::Read(in, out); }
    static void Apply(game::CallbackList& dst, const Stored& v, const InstanceContext& ctx) {
        Codec<std::vector<game::CallbackCall>>::Apply(dst.calls, v, ctx);
    }
    static void Write(const game::CallbackList& v, JsonOut& out) {
        Codec<std::vector<game::CallbackCall>>::Write(v.calls, out);
    }
};

} // namespace engine::content
