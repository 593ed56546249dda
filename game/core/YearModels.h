#pragma once
// YearModels: one era's weapon models, one per capacity level (the capacity bar keeps a list of these
// indexed by era index).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/YearType.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

struct YearModels {
    YearType yearType = YearType::Sling;
    /// Scene objects of the same template; destroyed ones are skipped.
    std::vector<engine::Handle<engine::GameObject>> models;

    /// Deactivates every model, then activates the one at `value` clamped to the list.
    void ActivateModel(int value);
    /// Deactivates every model.
    void DisableModels();
    [[nodiscard]] const std::vector<engine::Handle<engine::GameObject>>& Models() const { return models; }

    BOOST_DESCRIBE_CLASS(YearModels, (), (yearType, models), (), ())
};

} // namespace game
