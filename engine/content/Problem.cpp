/*
 * Joins a problem's file, pointer and message into one line, without the pointer when empty.
 */
#include "engine/content/Problem.h"

namespace engine::content {

std::string Problem::ToString() const {
    std::string s = file;
    s += ": ";
    if (!pointer.empty()) {
        s += pointer;
        s += ": ";
    }
    s += message;
    return s;
}

} // namespace engine::content
