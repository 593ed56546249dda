#pragma once
// MeshRenderer: draws a primitive or a mesh asset with a material shared by name.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/render/PrimitiveType.h"

#include <memory>
#include <string>

namespace engine {

class Material;
struct MeshData;

class MeshRenderer : public Component {
public:
    /// The primitive drawn; None draws the Mesh asset named by `mesh`.
    PrimitiveType primitive = PrimitiveType::Cube;
    std::string mesh;
    /// Name of a shared Material asset; empty or unknown draws the renderer's default (white, lit).
    std::string material;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Component), (primitive, mesh, material), (), ())

    /// The shared material (may be null). Owned by content or NamedAssets<Material>; outlives this.
    [[nodiscard]] Material* SharedMaterial();
    /// Uses this shared material (not owned; must outlive the renderer). Drops an own copy.
    void SetSharedMaterial(Material* shared);
    /// This object's own material, copied from the shared one on first call, so changes stay local.
    [[nodiscard]] Material& GetMaterial();
    /// The triangles drawn, or null when the mesh asset is missing.
    [[nodiscard]] const MeshData* GetMeshData();

    int listSlot = -1; // RenderRegistry's

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Material* resolved = nullptr;
    std::string resolvedName;
    bool hasResolved = false;
    bool explicitShared = false;
    std::unique_ptr<Material> instance;
    const MeshData* meshResolved = nullptr;
    std::string meshName;
    bool hasMesh = false;
};

} // namespace engine
