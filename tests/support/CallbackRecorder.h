#pragma once
// CallbackRecorder: a component that writes every callback it receives into the newest live journal
// as "Object.Callback" ("Player.Awake", "Ball.Update"), so a test reads what ran and in what order.
// Content knows it as "CallbackRecorder", so scenes written as JSON can carry one too.
//
//   test::CallbackRecorder::Journal journal;      // the one-off callbacks unless told otherwise
//   tw.Create("A").AddComponent<test::CallbackRecorder>();
//   EXPECT_EQ(journal.Take(), (test::Calls{"A.Awake", "A.OnEnable"}));
//
// The journal is found through a static rather than handed to each recorder: Awake and OnEnable run
// inside AddComponent, before a test could hand anything over.
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

using Calls = std::vector<std::string>;

/// Which callbacks a journal writes down; combine with |.
namespace Noted {
inline constexpr unsigned Awake = 1u << 0;
inline constexpr unsigned OnEnable = 1u << 1;
inline constexpr unsigned Start = 1u << 2;
inline constexpr unsigned Update = 1u << 3;
inline constexpr unsigned LateUpdate = 1u << 4;
inline constexpr unsigned FixedUpdate = 1u << 5;
inline constexpr unsigned OnDisable = 1u << 6;
inline constexpr unsigned OnDestroy = 1u << 7;
inline constexpr unsigned Contacts = 1u << 8; // for recorders that hear them (tests/engine/physics)
/// Each runs once per activation or lifetime, so a journal of them stays short.
inline constexpr unsigned OneOffs = Awake | OnEnable | Start | OnDisable | OnDestroy;
inline constexpr unsigned Loops = Update | LateUpdate | FixedUpdate;
} // namespace Noted

class CallbackRecorder : public Component {
public:
    /// Collects what recorders note while it lives. Journals nest: recorders write to the newest.
    class Journal {
    public:
        explicit Journal(unsigned noted = Noted::OneOffs);
        ~Journal();
        Journal(const Journal&) = delete;
        Journal& operator=(const Journal&) = delete;

        /// What was noted since the last Take, which it forgets.
        Calls Take();
        /// How many lines read exactly `line`.
        [[nodiscard]] int Count(std::string_view line) const;

        /// Every line in order; tests may also write their own lines between the recorders' ones.
        Calls calls;

    private:
        friend class CallbackRecorder;
        unsigned noted;
        Journal* outer;
        static Journal* newest;
    };

protected:
    /// Writes "Object.callback", or "Object.callback(Other)" with `other`, when the journal notes `kind`.
    void Note(unsigned kind, std::string_view callback, const Component* other = nullptr) const;

    void Awake() override { Note(Noted::Awake, "Awake"); }
    void OnEnable() override { Note(Noted::OnEnable, "OnEnable"); }
    void Start() override { Note(Noted::Start, "Start"); }
    void Update() override { Note(Noted::Update, "Update"); }
    void LateUpdate() override { Note(Noted::LateUpdate, "LateUpdate"); }
    void FixedUpdate() override { Note(Noted::FixedUpdate, "FixedUpdate"); }
    void OnDisable() override { Note(Noted::OnDisable, "OnDisable"); }
    void OnDestroy() override { Note(Noted::OnDestroy, "OnDestroy"); }
};

} // namespace engine::test
