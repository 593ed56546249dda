#pragma once
#include <string>

namespace engine {

/// What a failed stream reports to its subscribers (a network request that could not be made).
struct StreamError {
    std::string message;
};

} // namespace engine
