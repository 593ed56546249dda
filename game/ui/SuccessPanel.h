#pragma once
// SuccessPanel: the panel of a won run. Each time it comes on, its header slides in from the left
// and pops, the banner announcing the completed level grows in, and the money earned in the run is
// shown. Continue asks for an interstitial advert, then fades out and loads the next level.
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/PanelBase.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace game {

class TweenAnimation;

class SuccessPanel final : public PanelBase {
public:
    SuccessPanel() : PanelBase(PanelType::Success) {}

    /// World x the header starts its slide from, off the screen to the left.
    static constexpr float HeaderStartX = -2000.0f;
    static constexpr float HeaderSlideDuration = 0.35f;
    /// The header's pop once it has landed, and the banner growing in meanwhile.
    static constexpr float HeaderPunch = 0.1f;
    static constexpr float HeaderPunchDuration = 0.25f;
    static constexpr int HeaderPunchVibrato = 10;
    static constexpr float BannerDuration = 0.25f;

    /// The fade-out before the next level.
    engine::Handle<TweenAnimation> fadeAnimation;
    /// The banner announcing the completed level.
    engine::Handle<engine::Transform> levelCompletedText;
    /// The header that slides in.
    engine::Handle<engine::Transform> headerContainer;
    /// The money earned in the run.
    engine::Handle<engine::Text> moneyText;
    /// Continues to the next level when clicked.
    engine::Handle<engine::Button> continueButton;

    BOOST_DESCRIBE_CLASS(SuccessPanel, (PanelBase),
                         (fadeAnimation, levelCompletedText, headerContainer, moneyText, continueButton), (),
                         ())

    /// The header's resting world position, read each time the panel comes on.
    glm::vec3 headerContainerDefaultPos{0.0f};

    /// An interstitial advert, then the fade. Taps while the fade runs are ignored.
    void ContinueButtonClicked();
    /// The end of the fade: the next level.
    void OnFadeComplete();

    /// The money as a float in general format: "150", "12.5".
    [[nodiscard]] static std::string MoneyText(float money);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HeaderLanded();

    engine::TweenHandle slideTween;
    engine::TweenHandle punchTween;
    engine::TweenHandle bannerTween;
    engine::SignalConnection continueClick;
    engine::SignalConnection fadeDone;
    bool shownOnce = false;
};

} // namespace game
