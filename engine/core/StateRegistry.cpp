/*
 * Keeps one process-wide list of named callbacks, sorted so that entries sharing a name sit side
 * by side. Publishing inserts an entry and returns a handle with its id; resetting or destroying
 * that handle removes the entry. A dump walks the list and turns each run of equal names into one
 * object or array.
 */
#include "engine/core/StateRegistry.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    // Starts at 1, because a StatePublication holding 0 has nothing to unpublish.
    uint64_t id;
    std::string name;
    StatePublisher publisher;
    bool list;
};

struct Registry {
    std::vector<Entry> entries; // kept sorted by name, then by id (publishing order)
    uint64_t nextId = 0;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

} // namespace

StatePublication& StatePublication::operator=(StatePublication&& other) noexcept {
    if (this != &other) {
        // Drops the entry held so far, which no handle could remove once its id is overwritten.
        Reset();
        id = other.id;
        other.id = 0;
    }
    return *this;
}

void StatePublication::Reset() {
    if (id == 0) return;
    StateRegistry::Unpublish(id);
    id = 0;
}

StatePublication StateRegistry::Publish(std::string_view name, StatePublisher publisher) {
    return Add(name, std::move(publisher), false);
}

StatePublication StateRegistry::PublishList(std::string_view name, StatePublisher publisher) {
    return Add(name, std::move(publisher), true);
}

StatePublication StateRegistry::Add(std::string_view name, StatePublisher publisher, bool list) {
    Registry& r = Get();
    const uint64_t id = ++r.nextId;
    // Insert after every entry of the same name: ids grow, so the order stays name then id.
    auto at = std::upper_bound(r.entries.begin(), r.entries.end(), name,
                               [](std::string_view n, const Entry& e) { return n < e.name; });
    r.entries.insert(at, Entry{id, std::string(name), std::move(publisher), list});
    return StatePublication(id);
}

void StateRegistry::Unpublish(uint64_t id) {
    std::erase_if(Get().entries, [id](const Entry& e) { return e.id == id; });
}

void StateRegistry::WriteAll(StateWriter& writer) {
    // Copy first: a publisher may publish or unpublish while the dump walks the list.
    const std::vector<Entry> entries = Get().entries;
    for (size_t i = 0; i < entries.size();) {
        const std::string& name = entries[i].name;
        const bool list = entries[i].list;
        if (list)
            writer.BeginArray(name);
        else
            writer.BeginObject(name);
        // Moves i past the whole run: names A, A, B give one block for A (i goes from 0 to 2),
        // then one for B.
        for (; i < entries.size() && entries[i].name == name; ++i)
            if (entries[i].publisher) entries[i].publisher(writer);
        if (list)
            writer.EndArray();
        else
            writer.EndObject();
    }
}

std::vector<std::string> StateRegistry::Names() {
    std::vector<std::string> names;
    // Equal names are adjacent, so comparing with the last name added is enough to skip
    // duplicates.
    for (const Entry& e : Get().entries)
        if (names.empty() || names.back() != e.name) names.push_back(e.name);
    return names;
}

} // namespace engine
