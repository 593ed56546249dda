#pragma once
// HitText: a floating number (a pooled DamageText object). It rises one unit over `duration` seconds
// and then puts itself back in its pool.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace engine {
class Text3D;
class Transform;
} // namespace engine

namespace game {

class HitText : public engine::Component {
public:
    /// The child that rises (from local 0 to local y 1); without one the object rises by 1 itself.
    engine::Handle<engine::Transform> root;
    engine::Handle<engine::Text3D> text;
    /// Seconds the text rises before it goes.
    float duration = 0.4f;
    BOOST_DESCRIBE_CLASS(HitText, (engine::Component), (root, text, duration), (), ())

public:
    void SetText(std::string_view msg);
    void SetDuration(float value) { duration = value; }
    /// Rises to local y 1 over `duration`, then deactivates the object.
    void StartTextAnim();
    [[nodiscard]] std::string_view GetText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Transform& Root() const;
    engine::TweenHandle riseTween;
};

} // namespace game
