#pragma once
// How a scene load treats the scenes already loaded.

namespace engine {

enum class LoadSceneMode {
    Single,  ///< replaces every loaded scene
    Additive ///< joins them
};

} // namespace engine
