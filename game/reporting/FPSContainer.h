#pragma once
// FPSContainer: holds the developer frame counter, off until the admin panel switches it on. The
// switch is stored ("FPSCounter" = 1), so the counter comes back in every later scene and after a
// restart, until the store is emptied.
//
// Content: root is the counter's object, inactive in the content. The container adds "visible" (and
// the counter's values while it is off) to the dump's "FPSDisplay".
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace game {

class FPSContainer final : public engine::SceneSingleton<FPSContainer> {
public:
    /// The stored switch: 1 once the counter was switched on.
    static constexpr std::string_view FPSCounterKey = "FPSCounter";
    static inline const engine::PrefKeys::Key fpsCounterKeyListed{
        FPSCounterKey, engine::PrefType::Int, "0", "developer frame counter on (1)",
        "AdminPanel (read by FPSContainer)"};

    engine::Handle<engine::GameObject> root;

    BOOST_DESCRIBE_CLASS(FPSContainer, (engine::SceneSingleton<FPSContainer>), (root), (), ())

    /// Shows the counter.
    void ActivateFPS();
    [[nodiscard]] bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::StatePublication published;
};

} // namespace game
