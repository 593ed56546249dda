#pragma once
// CameraDirector: moves the main camera to the live virtual camera, blending on a change. Runs in
// FramePhase::LateUpdate, after every component's LateUpdate, so it sees where targets ended up.
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/CameraPose.h"

namespace engine {

class VirtualCamera;
class Camera;

class CameraDirector final : public WorldService {
public:
    explicit CameraDirector(World& world);
    ~CameraDirector() override;

    /// The virtual camera now driving the main camera (the blend's target while blending).
    [[nodiscard]] VirtualCamera* Live() const { return live.Get(); }
    [[nodiscard]] bool IsBlending() const { return blending; }
    /// 0..1 of the running blend (1 when none).
    [[nodiscard]] float BlendProgress() const;

    /// Runs the pick and the blend once for `deltaTime` game seconds (the frame hook calls this).
    void Apply(float deltaTime);

private:
    [[nodiscard]] VirtualCamera* PickLive() const;

    World& world;
    World::HookId hook;
    Handle<VirtualCamera> live;
    Handle<VirtualCamera> from; // the outgoing camera, followed live while it exists
    CameraPose fromSnapshot;    // what the screen showed when the blend began, if `from` cannot serve
    bool fromIsLive = false;
    bool blending = false;
    float blendElapsed = 0.0f;
    float blendDuration = 0.0f;
};

} // namespace engine
