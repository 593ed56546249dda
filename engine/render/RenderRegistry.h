#pragma once
// RenderRegistry: everything the renderer draws, listed while enabled and active. Drawing walks these
// dense lists, so inactive pooled objects cost nothing per frame.
#include "engine/core/World.h"
#include "engine/render/ComponentList.h"

namespace engine {

class MeshRenderer;
class Camera;
class VirtualCamera;
class Light;
class ParticleEmitter;
class TrailRenderer;
class Text3D;

class RenderRegistry final : public WorldService {
public:
    explicit RenderRegistry(World&) {}

    ComponentList<MeshRenderer> meshRenderers;
    ComponentList<Camera> cameras;
    ComponentList<VirtualCamera> virtualCameras;
    ComponentList<Light> lights;
    ComponentList<ParticleEmitter> particleEmitters;
    ComponentList<TrailRenderer> trails;
    ComponentList<Text3D> texts;
};

} // namespace engine
