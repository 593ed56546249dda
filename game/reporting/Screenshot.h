#pragma once
// Screenshot: the content tools' screenshot settings, a singleton data asset. The game only carries
// it; the helper it holds is made with the asset.
#include "engine/core/SingletonAsset.h"
#include "game/reporting/ScreenshotsEditor.h"

#include <boost/describe/class.hpp>

namespace game {

class Screenshot final : public engine::SingletonAsset<Screenshot> {
public:
    [[nodiscard]] const ScreenshotsEditor& Editor() const { return editor; }

    BOOST_DESCRIBE_CLASS(Screenshot, (engine::SingletonAsset<Screenshot>), (), (), ())

private:
    ScreenshotsEditor editor;
};

} // namespace game
