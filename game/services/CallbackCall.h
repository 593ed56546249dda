#pragma once
// CallbackCall: one entry of a callback list. Content writes
//   {"target": "Body", "type": "Player", "operation": "OnTakeMoney"}
//   {"asset": "TutorialGameStart", "type": "EventChannel", "operation": "Raise"}
//   {"target": "Label", "type": "TextLabel", "operation": "SetText", "argument": 12}
// `target` is a path from the template's root ("" the root); `asset` names a data asset instead.
// An operation that takes the moment's body gets it from the raiser; `argument` is for operations
// that take a fixed value.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/services/CallbackOperation.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace game {

struct CallbackCall {
    engine::Handle<engine::GameObject> target;
    engine::DataAsset* asset = nullptr;
    const CallbackType* type = nullptr;
    const CallbackOperation* operation = nullptr;
    int intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    std::string stringValue;
    /// Off entries are skipped (the random proxy runs one entry of its list).
    bool enabled = true;
    /// The target component, found once by CallbackList::Bind.
    engine::Handle<engine::Component> bound;
    void* boundAsset = nullptr;
    /// The path or asset as written, for messages.
    std::string where;
};

} // namespace game
