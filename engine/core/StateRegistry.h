#pragma once
// StateRegistry: where components publish named values for the state dump (`dump` in a script,
// --dump-state). A publisher is a callback that writes its values when a dump is taken; nothing runs
// between dumps, so publishing costs nothing per frame.
//
//   class GameManager : public engine::Component {
//       engine::StatePublication published;
//       void OnEnable() override {
//           published = engine::StateRegistry::Publish("GameManager", [this](engine::StateWriter& w) {
//               w.Int("level", level);
//               w.Bool("running", running);
//           });
//       }
//       void OnDisable() override { published.Reset(); }   // or let the destructor do it
//   };
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Receives one publisher's values. Keys are unique within one object; nested objects and arrays
/// open with Begin... and close with End.... Inside an array, keys are ignored (pass {}).
class StateWriter {
public:
    virtual ~StateWriter() = default;
    virtual void Int(std::string_view key, int64_t value) = 0;
    virtual void Float(std::string_view key, double value) = 0;
    virtual void Bool(std::string_view key, bool value) = 0;
    virtual void String(std::string_view key, std::string_view value) = 0;
    virtual void BeginObject(std::string_view key) = 0;
    virtual void EndObject() = 0;
    virtual void BeginArray(std::string_view key) = 0;
    virtual void EndArray() = 0;
};

/// Fills the publisher's object of the dump.
using StatePublisher = std::function<void(StateWriter&)>;

/// Keeps one publication alive; destroying or resetting it unpublishes. Move-only.
class StatePublication {
public:
    StatePublication() = default;
    StatePublication(StatePublication&& other) noexcept : id(other.id) { other.id = 0; }
    StatePublication& operator=(StatePublication&& other) noexcept;
    StatePublication(const StatePublication&) = delete;
    StatePublication& operator=(const StatePublication&) = delete;
    ~StatePublication() { Reset(); }

    /// Unpublishes now; does nothing when already reset.
    void Reset();
    [[nodiscard]] bool IsPublished() const { return id != 0; }

private:
    friend class StateRegistry;
    explicit StatePublication(uint64_t id) : id(id) {}
    uint64_t id = 0;
};

/// Process-wide list of publishers, main thread only.
class StateRegistry {
public:
    /// Publishes `publisher` under `name` (the key of its object in the dump's `state`). Two live
    /// publications of one name merge into one object, in publishing order (later keys win).
    [[nodiscard]] static StatePublication Publish(std::string_view name, StatePublisher publisher);
    /// Publishes a list under `name`: the publisher writes the items (keys are ignored). Lists of one
    /// name merge in publishing order. A name is either an object or a list, never both: the first
    /// publication of a name decides.
    [[nodiscard]] static StatePublication PublishList(std::string_view name, StatePublisher publisher);

    /// Calls every live publisher, in name order then publishing order: for each name,
    /// writer.BeginObject(name) (BeginArray for a list), the publishers, writer.EndObject() (EndArray).
    static void WriteAll(StateWriter& writer);

    /// Names of live publications, sorted, without duplicates.
    [[nodiscard]] static std::vector<std::string> Names();

private:
    friend class StatePublication;
    static void Unpublish(uint64_t id);
    static StatePublication Add(std::string_view name, StatePublisher publisher, bool list);
};

} // namespace engine
