#include "tests/support/CallbackRecorder.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <utility>

namespace engine::test {

// Registered here, beside the journal's own code: a test program that uses the recorder links this
// file, so content can name the type wherever a test can.
ENGINE_REGISTER_COMPONENT(CallbackRecorder)

CallbackRecorder::Journal* CallbackRecorder::Journal::newest = nullptr;

CallbackRecorder::Journal::Journal(unsigned noted) : noted(noted), outer(newest) {
    newest = this;
}

CallbackRecorder::Journal::~Journal() {
    newest = outer;
}

Calls CallbackRecorder::Journal::Take() {
    return std::exchange(calls, {});
}

int CallbackRecorder::Journal::Count(std::string_view line) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

void CallbackRecorder::Note(unsigned kind, std::string_view callback, const Component* other) const {
    Journal* journal = Journal::newest;
    if (!journal || !(journal->noted & kind)) return;
    std::string line = GetGameObject().GetName() + "." + std::string(callback);
    if (other) line += "(" + other->GetGameObject().GetName() + ")";
    journal->calls.push_back(std::move(line));
}

} // namespace engine::test
