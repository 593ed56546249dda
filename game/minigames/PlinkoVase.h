#pragma once
// PlinkoVase: one vase of the row beside a reward box. The front vase shows the next reward's picture
// and name; the others show "?" and no picture.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace engine {
class MeshRenderer;
class Text3D;
} // namespace engine

namespace game {

class PlinkoVase final : public engine::Component {
public:
    engine::Handle<engine::Text3D> rewardNameText;
    /// The picture: a quad whose own material shows the sprite; hidden while it shows none.
    engine::Handle<engine::MeshRenderer> rewardImage;
    BOOST_DESCRIBE_CLASS(PlinkoVase, (engine::Component), (rewardNameText, rewardImage), (), ())

    [[nodiscard]] engine::Text3D* RewardNameText() const { return rewardNameText.Get(); }
    [[nodiscard]] engine::MeshRenderer* RewardImage() const { return rewardImage.Get(); }

    void SetRewardName(std::string_view newName);
    /// Shows the sprite (a PNG path under content); an empty name shows none.
    void SetRewardImage(std::string_view newImage);
    /// No picture.
    void RewardImageNull() { SetRewardImage({}); }
};

} // namespace game
