/*
 * Resolves the material and mesh a renderer draws with, caching each lookup by the name it was
 * made for. A material comes from the object's own copy first, then from one set in code, then
 * from the name field.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NamedAssets.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::OnEnable() {
    GetWorld().Service<RenderRegistry>().meshRenderers.Add(*this);
}
void MeshRenderer::OnDisable() {
    GetWorld().Service<RenderRegistry>().meshRenderers.Remove(*this);
}

Material* MeshRenderer::SharedMaterial() {
    if (instance) return instance.get();
    // Once SetSharedMaterial has been called, the name field is no longer consulted, even if null
    // was set.
    if (explicitShared) return resolved;
    // The name is a public field content may rewrite; look it up again only when it changed.
    if (!hasResolved || resolvedName != material) {
        hasResolved = true;
        resolvedName = material;
        // A null result is cached too, until the name changes.
        resolved = GetWorld().Service<NamedAssets<Material>>().Find(material, GetTransform().Path());
    }
    return resolved;
}

void MeshRenderer::SetSharedMaterial(Material* shared) {
    // Destroys the own copy, so references from GetMaterial end here.
    instance.reset();
    resolved = shared;
    explicitShared = true;
}

Material& MeshRenderer::GetMaterial() {
    if (!instance) {
        Material* shared = SharedMaterial();
        // Without a shared material, the copy starts from Material's defaults.
        instance = shared ? shared->Clone() : std::make_unique<Material>();
    }
    return *instance;
}

const MeshData* MeshRenderer::GetMeshData() {
    // A primitive takes precedence over the mesh name.
    if (primitive != PrimitiveType::None) return GetPrimitiveMesh(primitive);
    if (!hasMesh || meshName != mesh) {
        hasMesh = true;
        meshName = mesh;
        Mesh* asset = GetWorld().Service<NamedAssets<Mesh>>().Find(mesh, GetTransform().Path());
        meshResolved = asset ? &asset->Data() : nullptr;
    }
    return meshResolved;
}

} // namespace engine
