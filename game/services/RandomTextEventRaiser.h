#pragma once
// RandomTextEventRaiser: after its channel has been raised `eventRepeatCount` times, shows one of
// its texts, drawn at random, in its labels.
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/services/EventRaiser.h"

#include <string>
#include <vector>

namespace engine {
class Text;
class Text3D;
} // namespace engine

namespace game {

class GameEventTest;

class RandomTextEventRaiser : public EventRaiser {
public:
    std::vector<std::string> randomTexts;
    engine::Handle<engine::Text3D> textMeshField;
    engine::Handle<engine::Text> textField;
    bool raiseOnce = false;
    GameEventTest* gameEvent = nullptr;
    int eventRepeatCount = 0;
    BOOST_DESCRIBE_CLASS(RandomTextEventRaiser, (EventRaiser),
                         (randomTexts, textMeshField, textField, raiseOnce, gameEvent, eventRepeatCount), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override { link.Dispose(); }

private:
    void OnRaised();
    engine::SignalConnection link;
};

} // namespace game
