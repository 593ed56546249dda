#pragma once
// UIHudSpawner: rising screen texts that follow a world object ("+1" over a soldier, say). It keeps
// poolAmount copies of its text template under itself (its object sits under a Canvas, so positions
// are screen pixels); a text rises 200 pixels over 0.75 s above its target's screen point, then hides.
// When every copy is in use a request shows nothing.
#include "engine/content/TemplateRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Text;
class Transform;
} // namespace engine

namespace game {

class UIHudSpawner : public engine::Component {
public:
    /// The text template (an object with a Text).
    engine::content::TemplateRef textPrefab;
    /// Copies made on the first frame.
    int poolAmount = 100;
    BOOST_DESCRIBE_CLASS(UIHudSpawner, (engine::Component), (textPrefab, poolAmount), (), ())

public:
    /// The spawner made last (null once it is destroyed).
    [[nodiscard]] static UIHudSpawner* Instance() { return instance.Get(); }

    /// Shows `message` in `color` rising above target's position + offset; nothing when every copy is
    /// in use.
    void SpawnText(engine::Transform& target, const glm::vec3& offset, std::string_view message,
                   const engine::Color& color);
    /// Texts showing or about to show.
    [[nodiscard]] int BusyCount() const;
    [[nodiscard]] const std::vector<engine::Handle<engine::Text>>& ScoreTexts() const { return scoreTexts; }

protected:
    void Awake() override;
    void Start() override;

private:
    struct Slot {
        engine::Handle<engine::Transform> target;
        glm::vec3 offset{0.0f};
        std::string message;
        engine::Color color;
        float raise = 0.0f;
        bool busy = false; // taken at the request, not when the tween starts: two requests in a frame
                           // must not share a copy
        engine::TweenHandle tween;
    };
    void Place(size_t index);

    engine::Handle<engine::Camera> camera;
    std::vector<engine::Handle<engine::Text>> scoreTexts;
    std::vector<Slot> slots;

    static inline engine::Handle<UIHudSpawner> instance;
};

} // namespace game
