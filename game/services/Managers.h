#pragma once
// Managers: a data asset that lists other data assets, so content can keep them loaded together.
#include "engine/content/Reflect.h"
#include "engine/core/DataAsset.h"

#include <vector>

namespace game {

class Managers : public engine::DataAsset {
public:
    std::vector<engine::DataAsset*> managers;
    BOOST_DESCRIBE_CLASS(Managers, (engine::DataAsset), (managers), (), ())
    [[nodiscard]] const std::vector<engine::DataAsset*>& GetManagers() const { return managers; }
};

} // namespace game
