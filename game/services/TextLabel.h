#pragma once
// TextLabel: lets content write a number or a text into an interface label. (The engine's own label
// already owns the content name "Text".)
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class TextLabel : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    BOOST_DESCRIBE_CLASS(TextLabel, (engine::Component), (text), (), ())
    /// Shows the number in decimal.
    void SetText(int number);
    void SetText(const std::string& value);
};

} // namespace game
