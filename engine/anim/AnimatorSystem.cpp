/*
 * Turns controller names into parsed, shared state machines and steps the enabled animators from
 * one frame hook. A lookup tries the cache first; on a miss it reads the text, parses it and
 * stores the result, null included. Each listed animator carries its own index in the list, which
 * makes removal constant time, so the index and the list must change together. During a walk
 * removals leave nulls that are squeezed out at the end, since an event handler may disable
 * animators halfway through.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/AnimId.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ControllerParser.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The one place a controller's text is read: from the content library installed on the world (which
// also sees files added in memory), else from the folder set with SetContentRoot.
bool ReadControllerText(World& world, const std::string& root, std::string_view name, std::string& text,
                        std::string& path) {
    const std::string relative = "animations/" + std::string(name) + ".json";
    if (auto* library = dynamic_cast<content::ContentLibrary*>(world.GetAssetSource())) {
        // Filled in before the read can fail, because the caller puts path in its error message.
        path = library->DisplayPath(relative);
        return content::ContentLibrary::IsSafeName(name) && library->ReadText(relative, text);
    }
    path = root + "/" + relative;
    std::string resolved, why;
    // Only the resolved path is opened below; when resolving fails nothing is read and the reason
    // is logged.
    if (!content::ResolveInContent(root, relative, resolved, &why)) {
        Log::Error(path + ": animator controller \"" + std::string(name) + "\" refused: " + why);
        return false;
    }
    std::ifstream in(resolved, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

} // namespace

AnimatorSystem::AnimatorSystem(World& world) : world(world) {
    active.reserve(256);
    hook =
        world.AddFrameHook(FramePhase::Update, HookOrder, [this] { Advance(this->world.Clock().deltaTime); });
}

AnimatorSystem::~AnimatorSystem() {
    // The hook's lambda captures this, so it has to go before the object does.
    world.RemoveFrameHook(hook);
    // -1 marks an animator as unlisted, so none keeps an index into a list that is about to
    // vanish.
    for (Animator* a : active)
        if (a) a->systemSlot = -1;
}

std::shared_ptr<const AnimatorController> AnimatorSystem::GetController(std::string_view name) {
    if (auto it = controllers.find(std::string(name)); it != controllers.end()) return it->second;
    std::string text;
    std::string path;
    std::shared_ptr<const AnimatorController> parsed;
    if (!ReadControllerText(world, contentRoot, name, text, path))
        Log::Error(path + ": animator controller \"" + std::string(name) +
                   "\" not found; add the file or fix the Animator's \"controller\" field");
    else
        parsed = ParseAnimatorController(text, name, path);
    // A failure is kept too, so it is reported once rather than by every animator that asks.
    controllers[std::string(name)] = parsed;
    return parsed;
}

std::shared_ptr<const AnimatorController> AnimatorSystem::AddController(std::string_view name,
                                                                        std::string_view json) {
    auto parsed = ParseAnimatorController(json, name, std::string("<controller ") + std::string(name) + ">");
    // Overwrites the entry even when parsing failed, so bad content makes later lookups of this
    // name return null.
    controllers[std::string(name)] = parsed;
    return parsed;
}

void AnimatorSystem::Add(Animator& animator) {
    assert(animator.systemSlot < 0 && "Animator added to the AnimatorSystem twice");
    animator.systemSlot = static_cast<int32_t>(active.size());
    active.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    const int32_t slot = animator.systemSlot;
    if (slot < 0) return;
    assert(static_cast<size_t>(slot) < active.size() && active[slot] == &animator &&
           "AnimatorSystem slot out of date");
    animator.systemSlot = -1;
    if (walking) {
        // The walk indexes this list: leave a hole and close it when the walk ends.
        active[slot] = nullptr;
        ++holes;
        return;
    }
    // Fills the gap with the last entry: removing slot 1 of [A, B, C, D] gives [A, D, C], and D's
    // slot changes from 3 to 1.
    Animator* last = active.back();
    active.pop_back();
    if (last == &animator) return;
    active[slot] = last;
    last->systemSlot = slot;
}

void AnimatorSystem::Advance(float dt) {
    walking = true;
    // Animators enabled by an event handler during the walk start advancing next frame.
    const size_t count = active.size();
    // Walks by index because an animator enabled on the way is appended, which may reallocate the
    // list.
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = active[i]) a->Advance(dt);
    walking = false;
    if (holes == 0) return;
    // Closes the holes in place and in order: [A, null, C] becomes [A, C], with C's slot going
    // from 2 to 1. out never passes the read position, so no unread entry is overwritten.
    size_t out = 0;
    for (Animator* a : active) {
        if (!a) continue;
        a->systemSlot = static_cast<int32_t>(out);
        active[out++] = a;
    }
    active.resize(out);
    holes = 0;
}

namespace {

// Adds the pair to `said` and returns true the first time it is seen.
template <class List> bool FirstTime(List& said, const AnimatorController* controller, AnimId id) {
    // The controller's address is part of the key, so two controllers lacking the same id are
    // reported separately.
    const typename List::value_type key{controller, id.value};
    if (std::find(said.begin(), said.end(), key) != said.end()) return false;
    said.push_back(key);
    return true;
}

} // namespace

void AnimatorSystem::WarnOnce(const AnimatorController* controller, AnimId id, std::string_view message) {
    if (FirstTime(warned, controller, id)) Log::Warning(message);
}

void AnimatorSystem::ErrorOnce(const AnimatorController* controller, AnimId id, std::string_view message) {
    // Kept in a list of its own, so a pair already warned about can still be reported as an error.
    if (FirstTime(erred, controller, id)) Log::Error(message);
}

// Only looks and does not mark the pair, so a following ErrorOnce still logs.
bool AnimatorSystem::HasErred(const AnimatorController* controller, AnimId id) const {
    const std::pair<const AnimatorController*, uint32_t> key{controller, id.value};
    return std::find(erred.begin(), erred.end(), key) != erred.end();
}

} // namespace engine
