/*
 * Turns the JSON text of a controller into an AnimatorController whose names are resolved to
 * indices, or into null when anything in it is wrong. Parsing goes on after most errors so that
 * one run reports as many as it can; a running count of them decides the outcome, which lets the
 * readers leave placeholder or partial data behind. Parameters and clips are read before layers,
 * because states and transitions look them up in the half-built result. Errors go to the caller's
 * problem list if there is one, otherwise to the log, each with the JSON path of the faulty value.
 */
#include "engine/anim/ControllerParser.h"

#include "engine/anim/AnimatorController.h"
#include "engine/content/JsonParse.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Controller = AnimatorController;

// A name's position here is also the channel's index in Clip::channels and its bit in channelMask,
// so the order has to match the PoseChannel values. ReadPose repeats these names in its list of
// known fields; a new channel must be added in both places.
constexpr const char* ChannelNames[PoseChannelCount] = {"bob", "recoil", "fall", "lean"};

// One-shot reader: it appends to the controller it is given and never clears it or the error
// count, so each parse needs a fresh Parser and an empty controller. The readers pass down a path
// such as "/layers/0/states/2", extended at each level, which Error prints.
class Parser {
public:
    Parser(std::string_view source, Controller& out, std::vector<content::Problem>* problems)
        : source(source), out(out), problems(problems) {}

    // Returns true only if no reader reported an error. Text that is not JSON, or a root that is
    // not an object, stops at once, as there is nothing further to check.
    bool Run(std::string_view text) {
        Json root;
        content::JsonParseFailure failure;
        if (!content::ParseJsonText(text, root, failure)) {
            Error(failure.pointer, failure.message);
            return false;
        }
        if (!root.is_object()) {
            Error("", "expected an object with \"parameters\", \"clips\" and \"layers\"");
            return false;
        }
        CheckFields(root, "", {"parameters", "clips", "layers"});

        // The silent clip comes first so that a state without a clip has one to play.
        Controller::Clip silent;
        // No state can ask for this clip by name, since String refuses empty strings; it is
        // reached through State::clip staying at its default 0. The clip's other defaults make it
        // the one-second loop without events or keys.
        silent.name = "";
        out.clips.push_back(std::move(silent));

        // This order matters: ReadState and ReadCondition search out.parameters and out.clips, so
        // reading layers earlier would report every name as unknown.
        ReadParameters(root, "/parameters");
        ReadClips(root, "/clips");
        ReadLayers(root, "/layers");
        return errors == 0;
    }

private:
    // Counts the error wherever it is sent, because Run judges success by the count alone. The
    // root's path is the empty string, shown as "/".
    void Error(const std::string& place, const std::string& what) {
        ++errors;
        if (problems)
            problems->push_back(
                {content::Severity::Error, std::string(source), place.empty() ? "/" : place, what});
        else
            Log::Error(std::string(source) + ": " + (place.empty() ? "/" : place) + ": " + what);
    }

    // Reports each field of the object that is not in the known list, so a misspelt optional field
    // such as "exitTme" is an error and not a silently used default. Each reader must therefore
    // list every field it reads, optional ones included.
    void CheckFields(const Json& object, const std::string& place, std::initializer_list<const char*> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool found =
                std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
            if (found) continue;
            std::string list;
            for (const char* k : known)
                list += std::string(list.empty() ? "" : ", ") + k;
            // The whole list of valid names goes into the message so that the content's author can
            // spot the right spelling.
            Error(place, "unknown field \"" + it.key() + "\" (the fields here are " + list + ")");
        }
    }

    // Returns the array inside the parsed document, not a copy, so the pointer lasts as long as
    // the root in Run. Null means absent or of the wrong type; the wrong type is an error even for
    // an optional field, so callers can simply skip on null.
    const Json* Array(const Json& object, const char* key, const std::string& place, bool required) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Error(place, std::string("missing array \"") + key + "\"");
            return nullptr;
        }
        if (!it->is_array()) {
            Error(place + "/" + key, "expected an array");
            return nullptr;
        }
        return &*it;
    }

    // Leaves value untouched when it returns false. An optional string may be absent without an
    // error, but one that is present and empty or not a string is reported, required or not.
    bool String(const Json& object, const char* key, const std::string& place, std::string& value,
                bool required) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Error(place, std::string("missing string \"") + key + "\"");
            return false;
        }
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            Error(place + "/" + key, "expected a non-empty string");
            return false;
        }
        value = it->get<std::string>();
        return true;
    }

    // False means either absent, which is not reported here, or unusable, which is. Callers that
    // require the number tell the two apart with contains, and in both cases value keeps its
    // default.
    bool Number(const Json& object, const char* key, const std::string& place, float& value) {
        auto it = object.find(key);
        if (it == object.end()) return false;
        return FloatValue(*it, place + "/" + key, value);
    }

    // Numbers are checked against what they go into: a cast of one that does not fit is undefined.
    bool FloatValue(const Json& v, const std::string& place, float& value) {
        if (!v.is_number()) {
            Error(place, "expected a number");
            return false;
        }
        // Compared as a double, before the cast: 1e39 fits a double but not a float, so it is
        // refused here.
        const double d = v.get<double>();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            Error(place, "number " + v.dump() + " is beyond the range of a float (about ±3.4e38)");
            return false;
        }
        value = static_cast<float>(d);
        return true;
    }

    // Fractions are cut towards zero, as an Int parameter's value always was.
    bool IntValue(const Json& v, const std::string& place, int32_t& value) {
        if (!v.is_number()) {
            Error(place, "expected a number");
            return false;
        }
        // The fraction goes before the range test, so 2147483647.9 becomes 2147483647 and passes
        // while 2147483648 is refused; -1.5 becomes -1. Both limits are exact in a double.
        const double d = std::trunc(v.get<double>());
        if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())) {
            Error(place, "number " + v.dump() + " out of range " +
                             std::to_string(std::numeric_limits<int32_t>::min()) + ".." +
                             std::to_string(std::numeric_limits<int32_t>::max()));
            return false;
        }
        value = static_cast<int32_t>(d);
        return true;
    }

    // An absent field keeps the value the caller set, which is how the defaults in
    // AnimatorController.h apply.
    void Bool(const Json& object, const char* key, const std::string& place, bool& value) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_boolean())
            Error(place + "/" + key, "expected true or false");
        else
            value = it->get<bool>();
    }

    bool IsObject(const Json& j, const std::string& place) {
        if (j.is_object()) return true;
        Error(place, "expected an object");
        return false;
    }

    // Ids are what the hot paths compare, so two names hashing alike would silently merge.
    void CheckUniqueId(std::unordered_map<uint32_t, std::string>& seen, const std::string& name,
                       const std::string& place, const char* what) {
        // When the hash is already taken, emplace inserts nothing and it points at the earlier
        // entry, whose name tells a plain duplicate from two different names with one hash. Each
        // map covers one scope: all parameters, or the states of a single layer, so two layers may
        // reuse a state name.
        auto [it, inserted] = seen.emplace(AnimId::Hash(name), name);
        if (inserted) return;
        if (it->second == name)
            Error(place, std::string("duplicate ") + what + " \"" + name + "\"");
        else
            Error(place,
                  std::string(what) + " \"" + name + "\" hashes like \"" + it->second + "\"; rename one");
    }

    void ReadParameters(const Json& root, const std::string& place) {
        const Json* list = Array(root, "parameters", "", false);
        if (!list) return;
        std::unordered_map<uint32_t, std::string> seen;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = place + "/" + std::to_string(i);
            const Json& p = (*list)[i];
            // Skipping an entry shifts the indices of those after it, which does no harm: each
            // skip in this loop follows a reported error, and that rejects the whole controller.
            if (!IsObject(p, at)) continue;
            CheckFields(p, at, {"name", "type", "default"});
            Controller::Parameter param;
            if (!String(p, "name", at, param.name, true)) continue;
            CheckUniqueId(seen, param.name, at + "/name", "parameter");
            param.id = AnimId(param.name);
            std::string type;
            if (!String(p, "type", at, type, true)) continue;
            if (type == "Float")
                param.type = Controller::ParameterType::Float;
            else if (type == "Int")
                param.type = Controller::ParameterType::Int;
            else if (type == "Bool")
                param.type = Controller::ParameterType::Bool;
            else if (type == "Trigger")
                param.type = Controller::ParameterType::Trigger;
            else {
                Error(at + "/type", "unknown type \"" + type + "\" (use Bool, Float, Int or Trigger)");
                continue;
            }
            if (auto d = p.find("default"); d != p.end()) {
                // Bool and Trigger share the boolean default; a Trigger with a default of true is
                // accepted.
                const bool isBool = param.type == Controller::ParameterType::Bool ||
                                    param.type == Controller::ParameterType::Trigger;
                if (isBool && d->is_boolean())
                    param.defaultBool = d->get<bool>();
                else if (!isBool && d->is_number()) {
                    // An Int default fills both fields with the cut value: 3.7 gives defaultInt 3
                    // and defaultFloat 3.0.
                    if (param.type == Controller::ParameterType::Int) {
                        if (IntValue(*d, at + "/default", param.defaultInt))
                            param.defaultFloat = static_cast<float>(param.defaultInt);
                    } else {
                        FloatValue(*d, at + "/default", param.defaultFloat);
                    }
                } else
                    Error(at + "/default",
                          std::string("expected ") + (isBool ? "true or false" : "a number"));
            }
            out.parameters.push_back(std::move(param));
        }
    }

    // The clips land after the silent one, so the first clip of the file has index 1.
    void ReadClips(const Json& root, const std::string& place) {
        const Json* list = Array(root, "clips", "", false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = place + "/" + std::to_string(i);
            const Json& c = (*list)[i];
            if (!IsObject(c, at)) continue;
            CheckFields(c, at, {"name", "length", "loop", "events", "pose"});
            Controller::Clip clip;
            if (!String(c, "name", at, clip.name, true)) continue;
            for (const auto& other : out.clips)
                if (other.name == clip.name) Error(at + "/name", "duplicate clip \"" + clip.name + "\"");
            // A wrong type or an oversized number has been reported by Number already, so the
            // message about a missing length is kept for the case where the field is absent.
            if (!Number(c, "length", at, clip.length)) {
                if (!c.contains("length")) Error(at, "missing number \"length\" (seconds at speed 1)");
            } else if (!(clip.length > 0.0f)) {
                Error(at + "/length", "length must be above 0 seconds");
                clip.length = 1.0f;
            } else if (clip.length < MinClipLength) {
                // Shorter clips loop many times a frame, and each loop fires every event of the clip.
                Error(at + "/length",
                      "length must be at least " + std::string(MinClipLengthText) + " seconds");
                // The error is already counted; the replacement only keeps a refused length out of
                // the data while the rest is checked. A length of 0.005 ends up here, 0.01 does
                // not.
                clip.length = 1.0f;
            }
            Bool(c, "loop", at, clip.loop);
            ReadEvents(c, at, clip);
            ReadPose(c, at, clip);
            out.clips.push_back(std::move(clip));
        }
    }

    // Keeps the events that pass the checks and sorts them once all are read, so the file may list
    // them in any order. Event names may repeat, in one clip or across clips, which is why no
    // uniqueness check is made.
    void ReadEvents(const Json& c, const std::string& at, Controller::Clip& clip) {
        const Json* events = Array(c, "events", at, false);
        if (!events) return;
        for (size_t e = 0; e < events->size(); ++e) {
            const std::string eat = at + "/events/" + std::to_string(e);
            const Json& ev = (*events)[e];
            if (!IsObject(ev, eat)) continue;
            CheckFields(ev, eat, {"time", "name"});
            Controller::Event event;
            if (!String(ev, "name", eat, event.name, true)) continue;
            event.id = AnimId(event.name);
            if (!Number(ev, "time", eat, event.time)) {
                if (!ev.contains("time")) Error(eat, "missing number \"time\" (normalised, 0..1)");
                continue;
            }
            // Both ends are allowed: 0 is the start of the clip and 1 its end.
            if (event.time < 0.0f || event.time > 1.0f) {
                Error(eat + "/time", "time is normalised: use 0..1");
                continue;
            }
            clip.events.push_back(std::move(event));
        }
        // Firing walks events in time order; equal times keep the file's order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    // Reads the keys of the channels the clip animates. A channel that is not mentioned keeps no
    // keys and its mask bit stays clear, which differs from a channel keyed to 0.
    void ReadPose(const Json& c, const std::string& at, Controller::Clip& clip) {
        auto pose = c.find("pose");
        if (pose == c.end()) return;
        const std::string pat = at + "/pose";
        if (!IsObject(*pose, pat)) return;
        CheckFields(*pose, pat, {"bob", "recoil", "fall", "lean"});
        for (size_t ch = 0; ch < PoseChannelCount; ++ch) {
            auto keys = pose->find(ChannelNames[ch]);
            if (keys == pose->end()) continue;
            const std::string kat = pat + "/" + ChannelNames[ch];
            if (!keys->is_array() || keys->empty()) {
                Error(kat, "expected an array of [time, value] keys");
                continue;
            }
            // In this loop out is the channel's key list and hides the member of the same name.
            auto& out = clip.channels[ch];
            bool good = true;
            for (size_t k = 0; k < keys->size(); ++k) {
                const Json& key = (*keys)[k];
                const std::string kpat = kat + "/" + std::to_string(k);
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                    Error(kpat, "expected [normalised time, value]");
                    good = false;
                    continue;
                }
                float t = 0.0f, v = 0.0f;
                if (!FloatValue(key[0], kpat, t) || !FloatValue(key[1], kpat, v)) {
                    good = false;
                    continue;
                }
                // Events are sorted after reading, but keys must already be in order. Equal times
                // pass, so [0.2, 0], [0.2, 1] is a valid pair for a sudden step.
                if (!out.empty() && t < out.back().time) {
                    Error(kpat, "keys must be in time order");
                    good = false;
                }
                // A key out of order is stored as well, so the next one is compared with it: times
                // 0.5, 0.2, 0.3 give one error, not two.
                out.push_back({t, v});
            }
            // One bit per channel: with the names above, a clip that keys bob and lean gets 1 + 8
            // = 9. The bit is set only if every key was good.
            if (good) clip.channelMask |= static_cast<uint8_t>(1u << ch);
        }
    }

    // Builds each layer in steps, since later ones search what earlier ones stored: state names,
    // then the bodies of the states, the any-state transitions and the default state. The layer is
    // appended at the end, so its states are looked up in the local object and not in out.
    void ReadLayers(const Json& root, const std::string& place) {
        const Json* list = Array(root, "layers", "", true);
        if (!list) return;
        if (list->empty()) Error(place, "a controller needs at least one layer");
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = place + "/" + std::to_string(i);
            const Json& l = (*list)[i];
            if (!IsObject(l, at)) continue;
            CheckFields(l, at, {"name", "weight", "defaultState", "states", "anyState"});
            Controller::Layer layer;
            String(l, "name", at, layer.name, true);
            // The range is tested only when a number was read; without the field the weight stays
            // 1.
            if (Number(l, "weight", at, layer.weight) && (layer.weight < 0.0f || layer.weight > 1.0f)) {
                Error(at + "/weight", "weight must be within 0..1");
                layer.weight = 1.0f;
            }
            const Json* states = Array(l, "states", at, true);
            if (!states) continue;
            if (states->empty()) Error(at + "/states", "a layer needs at least one state");
            // Names first, so transitions may point at states listed after them.
            std::unordered_map<uint32_t, std::string> seen;
            // Every entry of the array gets a State, even a malformed one, so that layer.states[s]
            // stays paired with the JSON entry s in the second loop.
            for (size_t s = 0; s < states->size(); ++s) {
                const std::string sat = at + "/states/" + std::to_string(s);
                Controller::State state;
                if (IsObject((*states)[s], sat)) String((*states)[s], "name", sat, state.name, true);
                if (!state.name.empty()) CheckUniqueId(seen, state.name, sat + "/name", "state");
                state.id = AnimId(state.name);
                layer.states.push_back(std::move(state));
            }
            // The second pass changes states in place and adds none, so the reference to
            // layer.states[s] stays valid while ReadState runs.
            for (size_t s = 0; s < states->size(); ++s)
                if ((*states)[s].is_object())
                    ReadState((*states)[s], at + "/states/" + std::to_string(s), layer, layer.states[s]);
            if (const Json* any = Array(l, "anyState", at, false))
                for (size_t t = 0; t < any->size(); ++t)
                    ReadTransition((*any)[t], at + "/anyState/" + std::to_string(t), layer, layer.anyState);
            std::string def;
            // Without the field the index stays 0, which makes the first listed state the default.
            if (String(l, "defaultState", at, def, false)) {
                const int index = StateIndex(layer, def);
                if (index < 0)
                    Error(at + "/defaultState", "unknown state \"" + def + "\"" + StateList(layer));
                else
                    layer.defaultState = static_cast<uint16_t>(index);
            }
            out.layers.push_back(std::move(layer));
        }
    }

    // Fills in everything but the name and id, which the first pass of ReadLayers has set. layer
    // is the object that holds state, passed so that transitions can find their targets among its
    // states.
    void ReadState(const Json& s, const std::string& at, const Controller::Layer& layer,
                   Controller::State& state) {
        CheckFields(s, at, {"name", "clip", "speed", "speedParameter", "ignoreAnyState", "transitions"});
        std::string clipName;
        if (String(s, "clip", at, clipName, false)) {
            bool found = false;
            // Starts at 1 to leave out the silent clip. A state without "clip" skips this block
            // and keeps index 0.
            for (size_t c = 1; c < out.clips.size(); ++c)
                if (out.clips[c].name == clipName) {
                    state.clip = static_cast<uint16_t>(c);
                    found = true;
                }
            if (!found) Error(at + "/clip", "unknown clip \"" + clipName + "\" (add it to \"clips\")");
        }
        // The result is not needed: an absent speed stays 1, and a bad one has been reported. Zero
        // is allowed.
        Number(s, "speed", at, state.speed);
        if (state.speed < 0.0f) {
            Error(at + "/speed", "speed must be 0 or more (clips do not play backwards)");
            state.speed = 1.0f;
        }
        std::string param;
        if (String(s, "speedParameter", at, param, false)) {
            // The parameter's index is stored, not its name or id, so its place in out.parameters
            // must not change after this. The type test lets through Float and Int, as the value
            // is used as a factor on speed; without the field the index stays -1.
            const int index = ParameterIndex(param);
            if (index < 0)
                Error(at + "/speedParameter",
                      "unknown parameter \"" + param + "\" (declare it in \"parameters\")");
            else if (out.parameters[index].type != Controller::ParameterType::Float &&
                     out.parameters[index].type != Controller::ParameterType::Int)
                Error(at + "/speedParameter", "parameter \"" + param + "\" must be a Float or an Int");
            else
                state.speedParameter = static_cast<int16_t>(index);
        }
        Bool(s, "ignoreAnyState", at, state.ignoreAnyState);
        if (const Json* list = Array(s, "transitions", at, false))
            for (size_t t = 0; t < list->size(); ++t)
                ReadTransition((*list)[t], at + "/transitions/" + std::to_string(t), layer,
                               state.transitions);
    }

    // Serves both a state's own transitions and a layer's any-state list; into tells which one
    // receives the result. Entries are appended in file order. Without a known target the
    // transition is dropped, as there would be no index to store.
    void ReadTransition(const Json& t, const std::string& at, const Controller::Layer& layer,
                        std::vector<Controller::Transition>& into) {
        if (!IsObject(t, at)) return;
        CheckFields(t, at, {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
        Controller::Transition tr;
        std::string to;
        if (!String(t, "to", at, to, true)) return;
        // Only the given layer is searched, so a transition cannot lead into another layer.
        const int target = StateIndex(layer, to);
        if (target < 0) {
            Error(at + "/to", "unknown state \"" + to + "\"" + StateList(layer));
            return;
        }
        tr.target = static_cast<uint16_t>(target);
        // The flag is kept apart from the value because 0 is a valid exit time and could not also
        // mean that none was given.
        tr.hasExitTime = Number(t, "exitTime", at, tr.exitTime);
        if (tr.hasExitTime && tr.exitTime < 0.0f) Error(at + "/exitTime", "exitTime must be 0 or more");
        // Absent duration and offset stay 0, which is a cut to the start of the target.
        if (Number(t, "duration", at, tr.duration) && tr.duration < 0.0f)
            Error(at + "/duration", "duration must be 0 or more seconds");
        Number(t, "offset", at, tr.offset);
        Bool(t, "canTransitionToSelf", at, tr.canTransitionToSelf);
        if (const Json* list = Array(t, "conditions", at, false))
            for (size_t c = 0; c < list->size(); ++c)
                ReadCondition((*list)[c], at + "/conditions/" + std::to_string(c), tr);
        if (tr.conditions.empty() && !tr.hasExitTime && !t.contains("conditions"))
            Error(at, "a transition needs \"conditions\", an \"exitTime\", or both");
        into.push_back(std::move(tr));
    }

    // Checks a condition against the declared type of its parameter, which decides the permitted
    // ops and the field that holds the operand: flag for Bool, integer for Int, number for Float.
    // The parameter must be known first, so an unknown name ends the check.
    void ReadCondition(const Json& c, const std::string& at, Controller::Transition& tr) {
        if (!IsObject(c, at)) return;
        CheckFields(c, at, {"parameter", "op", "value"});
        std::string name;
        if (!String(c, "parameter", at, name, true)) return;
        const int index = ParameterIndex(name);
        if (index < 0) {
            Error(at + "/parameter", "unknown parameter \"" + name + "\" (declare it in \"parameters\")");
            return;
        }
        Controller::Condition cond;
        cond.parameter = static_cast<uint16_t>(index);
        const auto type = out.parameters[index].type;
        std::string op;
        const bool hasOp = String(c, "op", at, op, false);
        auto value = c.find("value");
        using Op = Controller::ConditionOp;
        using Type = Controller::ParameterType;
        if (type == Type::Trigger) {
            // cond.flag keeps its default here; TriggerSet alone says what is tested.
            if (hasOp || value != c.end()) Error(at, "trigger \"" + name + "\" takes no \"op\" or \"value\"");
            cond.op = Op::TriggerSet;
        } else if (type == Type::Bool) {
            // Equals is the default of Condition, so it needs no branch. {"parameter": "RunShoot"}
            // alone therefore means RunShoot equals true, and adding "value": false turns it
            // round.
            if (hasOp && op == "NotEquals")
                cond.op = Op::NotEquals;
            else if (hasOp && op != "Equals")
                Error(at + "/op", "bool \"" + name + "\" compares with Equals or NotEquals only");
            if (value != c.end()) {
                if (value->is_boolean())
                    cond.flag = value->get<bool>();
                else
                    Error(at + "/value", "expected true or false");
            }
        } else {
            // Numbers have no default op or value, so both must be written out; each is checked on
            // its own, and a condition lacking both gives two errors.
            if (!hasOp)
                Error(at, "\"" + name + "\" needs an \"op\": Equals, NotEquals, Greater or Less");
            else if (op == "Equals")
                cond.op = Op::Equals;
            else if (op == "NotEquals")
                cond.op = Op::NotEquals;
            else if (op == "Greater")
                cond.op = Op::Greater;
            else if (op == "Less")
                cond.op = Op::Less;
            else
                Error(at + "/op", "unknown op \"" + op + "\" (use Equals, NotEquals, Greater or Less)");
            // An Int's operand is cut towards zero like its default, so "Greater" with 2.9 is
            // stored as greater than 2 and holds for 3.
            if (value == c.end() || !value->is_number())
                Error(at, "\"" + name + "\" needs a number \"value\"");
            else if (type == Type::Int)
                IntValue(*value, at + "/value", cond.integer);
            else
                FloatValue(*value, at + "/value", cond.number);
        }
        // Reached after a reported error too; the condition may then hold defaults, but the
        // controller it belongs to is rejected.
        tr.conditions.push_back(cond);
    }

    // Compares whole names, not ids, and returns the position in out.parameters or -1. Parameters
    // that were skipped for an error are not found, so one bad declaration can also cause errors
    // where it is used.
    int ParameterIndex(const std::string& name) const {
        for (size_t i = 0; i < out.parameters.size(); ++i)
            if (out.parameters[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Finds states the first pass of ReadLayers has stored, so it must not run before that pass is
    // over. A nameless, malformed state cannot match, because String hands over non-empty names
    // only.
    static int StateIndex(const Controller::Layer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Ends an unknown-state message with the names that would have worked, as in (the states of
    // layer "Body" are Idle, Shoot).
    static std::string StateList(const Controller::Layer& layer) {
        std::string list;
        for (const auto& s : layer.states)
            list += (list.empty() ? "" : ", ") + s.name;
        return " (the states of layer \"" + layer.name + "\" are " + list + ")";
    }

    // A view and a reference: the source text and the controller belong to the caller and must
    // outlive the parser.
    std::string_view source;
    Controller& out;
    // Null sends errors to the log.
    std::vector<content::Problem>* problems = nullptr;
    int errors = 0;
};

} // namespace

// The caller's choice of problems also decides who reports: with a list nothing is logged here,
// and without one each error is logged, followed by one line on what the failure means for the
// animators. The controller is handed out as const, so those who share it cannot change it.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text,
                                                                  std::string_view name,
                                                                  std::string_view source,
                                                                  std::vector<content::Problem>* problems) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    controller->source = source;
    // The parser writes straight into the new controller. On failure the half-filled object is
    // freed when the last local pointer goes, and the caller sees only null.
    Parser parser(source, *controller, problems);
    if (!parser.Run(text)) {
        if (problems) return nullptr;
        Log::Error(std::string(source) + ": animator controller \"" + std::string(name) +
                   "\" not loaded; animators that use it stay idle until the file is fixed");
        return nullptr;
    }
    return controller;
}

} // namespace engine
