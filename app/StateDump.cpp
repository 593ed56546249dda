/*
 * Builds a one-line JSON snapshot of a running world and prints it. DumpJson reads the clock, the
 * active scene, the preferences and the published component state, then adds the recent sounds and
 * vibrations inside that state. PrintDump writes the result and reports a failed write.
 */
#include "app/StateDump.h"

#include "app/JsonStateWriter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/core/StateRegistry.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

// Starts from an explicit object, so a store without preferences prints as {} and not as null.
nlohmann::json PrefsJson(engine::World& world) {
    nlohmann::json prefs = nlohmann::json::object();
    world.Service<engine::PreferenceStore>().ForEach([&](const std::string& key, const engine::PrefValue& v) {
        // The type tag says which of the value's members holds the data.
        switch (v.type) {
        case engine::PrefType::Int:
            prefs[key] = v.intValue;
            break;
        case engine::PrefType::Float:
            prefs[key] = v.floatValue;
            break;
        case engine::PrefType::String:
            prefs[key] = v.stringValue;
            break;
        }
    });
    return prefs;
}

nlohmann::json SoundsJson(engine::World& world) {
    nlohmann::json list = nlohmann::json::array();
    std::vector<engine::PlayedSound> sounds;
    // Without an audio system the list stays empty and prints as [].
    if (auto* audio = world.FindService<engine::AudioSystem>()) audio->Recent(DumpHistorySeconds, sounds);
    for (const engine::PlayedSound& s : sounds)
        list.push_back({{"clip", s.clip.data()},
                        {"realTime", s.realTime},
                        {"volume", s.volume},
                        {"pitch", s.pitch},
                        {"muted", s.muted}});
    return list;
}

nlohmann::json HapticsJson(engine::World& world) {
    nlohmann::json list = nlohmann::json::array();
    std::vector<engine::PlayedHaptic> haptics;
    // As with sounds, a missing haptic system gives an empty array.
    if (auto* h = world.FindService<engine::HapticSystem>()) h->Recent(DumpHistorySeconds, haptics);
    for (const engine::PlayedHaptic& p : haptics)
        list.push_back(
            {{"pattern", engine::HapticPatternName(p.pattern)}, {"realTime", p.realTime}, {"felt", p.felt}});
    return list;
}

} // namespace

std::string DumpJson(engine::World& world) {
    const engine::FrameClock& clock = world.Clock();
    nlohmann::json dump = nlohmann::json::object();
    dump["frame"] = clock.frameCount;
    dump["gameTime"] = clock.time;
    dump["realTime"] = clock.unscaledTime;
    dump["timeScale"] = clock.timeScale;
    // The key is present even with no active scene; its value is then an empty string.
    dump["scene"] = world.ActiveScene() ? world.ActiveScene()->GetName() : std::string();
    dump["prefs"] = PrefsJson(world);
    nlohmann::json state = nlohmann::json::object();
    JsonStateWriter writer(state);
    // Must run before the engine's entries are added and before state is moved into the dump,
    // since the writer fills this very object.
    engine::StateRegistry::WriteAll(writer);
    // The engine's own entries sit beside the managers' ones, under the services' names, so the
    // dump's top level stays the documented seven keys.
    state["AudioSystem"]["recent"] = SoundsJson(world);
    // Indexing creates a missing entry, and adds "recent" beside the existing keys when a
    // component has already published an object under that name.
    state["HapticSystem"]["recent"] = HapticsJson(world);
    dump["state"] = std::move(state);
    // Replace rather than throw on bad UTF-8 from a published string: a dump must always print.
    return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PrintDump(engine::World& world, std::string& error) {
    // The text is complete before the first byte goes out, so an exception while building it
    // leaves no half line.
    const std::string line = DumpJson(world);
    // Cleared so that an old error is not blamed for this write. If the write fails without
    // setting errno, the generic text below is used.
    errno = 0;
    // The line is whole only once the flush has gone through: a full disk shows there, not in printf.
    if (std::fprintf(stdout, "DUMP %s\n", line.c_str()) < 0 || std::fflush(stdout) != 0) {
        error = std::string("cannot write the dump to standard output: ") +
                (errno != 0 ? std::strerror(errno) : "write error");
        return false;
    }
    return true;
}

} // namespace app
