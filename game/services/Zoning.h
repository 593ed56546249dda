#pragma once
// Zoning: background and fog colours per scenery zone, and the zone the player is in, kept under
// "_zone_color" across sessions. Content tools call it; no game component does.
#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

#include <string_view>
#include <vector>

namespace game {

class Zoning final : public engine::DataAsset {
public:
    /// The stored key of the current zone index.
    static constexpr std::string_view ZoneColorKey = "_zone_color";
    static inline const engine::PrefKeys::Key zoneColorKeyListed{
        ZoneColorKey, engine::PrefType::Int, "0", "index of the scenery colour", "Zoning (scenery)"};

    /// The main camera's background colour, by zone index.
    std::vector<engine::Color> skyboxColors;
    /// The scene's fog colour, by zone index.
    std::vector<engine::Color> fogColors;

    BOOST_DESCRIBE_CLASS(Zoning, (engine::DataAsset), (skyboxColors, fogColors), (), ())

    /// The stored zone index (default 0).
    [[nodiscard]] int GetColorIndex() const;
    /// Stores the next zone index, back to 0 after the last of skyboxColors.
    void IncreaseColorIndex();
    /// Shows the current zone's colours: the main camera's background (when there is a main camera)
    /// and the scene's fog (when there are RenderSettings). A colour the lists lack is left as it is,
    /// said once per call.
    void ChangeSkin();
    /// Keeps the main camera's background and the scene's fog colour as zone `index`'s colours; the
    /// lists grow to reach it. A negative index is refused.
    void SaveColors(int index);
    /// Kept for the tools that call it; shows nothing.
    void ShowNextSkin() {}
};

} // namespace game
