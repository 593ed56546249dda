#pragma once
// AnimatorSystem: the world's animation service. It parses each controller once and shares it, and it
// advances every enabled Animator once a frame.
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Animator;
struct AnimatorController;
struct AnimId;

class AnimatorSystem final : public WorldService {
public:
    /// Animators advance in the Update hooks at this order: after every component's Update and after
    /// the streams, timers and routines that run at lower orders, so parameters set by game code this
    /// frame are seen this frame. Events fire from here, on the main thread, in animator enable order.
    static constexpr int HookOrder = 1000;

    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    /// The controller `name` ("Soldier" reads <content root>/animations/Soldier.json), parsed on first
    /// use and shared afterwards. Null when the file is missing or bad; that is logged once, not per call.
    [[nodiscard]] std::shared_ptr<const AnimatorController> GetController(std::string_view name);
    /// Parses `json` as the controller `name` and keeps it in place of any loaded one (tests, tools).
    /// Animators already playing the old one keep it until SetController. Returns null on bad content.
    std::shared_ptr<const AnimatorController> AddController(std::string_view name, std::string_view json);

    /// Folder holding animations/ when the world has no content library installed; default "content"
    /// (relative to the working directory). With a library, controllers come from it.
    void SetContentRoot(std::string root) { contentRoot = std::move(root); }
    [[nodiscard]] const std::string& ContentRoot() const { return contentRoot; }

    /// Advances every enabled animator by `dt` game seconds. The frame calls it.
    void Advance(float dt);
    /// Enabled animators (the ones a frame advances).
    [[nodiscard]] size_t ActiveCount() const { return active.size() - holes; }

    /// Logs `message` as a warning the first time this (controller, id) pair asks, so a wrong
    /// parameter name used every frame by hundreds of animators reads as one line.
    void WarnOnce(const AnimatorController* controller, AnimId id, std::string_view message);
    /// As WarnOnce, logged as an error (bad content the animator had to cut short).
    void ErrorOnce(const AnimatorController* controller, AnimId id, std::string_view message);
    /// Whether ErrorOnce has already reported this pair (so a caller can skip building the message).
    [[nodiscard]] bool HasErred(const AnimatorController* controller, AnimId id) const;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    World& world;
    World::HookId hook = 0;
    std::vector<Animator*> active; // nulls are holes left by removals during a walk
    size_t holes = 0;
    bool walking = false;
    std::string contentRoot = "content";
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    std::vector<std::pair<const AnimatorController*, uint32_t>> warned;
    std::vector<std::pair<const AnimatorController*, uint32_t>> erred;
};

} // namespace engine
