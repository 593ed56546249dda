#pragma once
// Material: how a surface looks. A data asset shared by name between renderers, so changing a shared
// material changes every object that uses it; MeshRenderer::GetMaterial() gives an object its own copy.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class MaterialShader { Lit, Unlit, Sky };
BOOST_DESCRIBE_ENUM(MaterialShader, Lit, Unlit, Sky)

class Material : public DataAsset {
public:
    /// Lit: directional and ambient light and fog. Unlit: colour and texture only. Sky: a vertical
    /// gradient from skyGroundColor through skyHorizonColor to color (top), for RenderSettings.
    MaterialShader shader = MaterialShader::Lit;
    Color color = Color::White();
    /// PNG path relative to the content folder; empty for none.
    std::string mainTexture;
    /// Texture coordinates are uv * mainTextureScale + mainTextureOffset (scrolling belts, tracks).
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    /// Added to the lit colour, unaffected by light and fog darkening.
    Color emissionColor = Color::Black();
    /// Drawn after opaque objects, back to front, blended by color.a.
    bool transparent = false;
    Color skyHorizonColor{0.8f, 0.85f, 0.9f, 1.0f};
    Color skyGroundColor{0.35f, 0.35f, 0.35f, 1.0f};

    BOOST_DESCRIBE_CLASS(Material, (DataAsset),
                         (shader, color, mainTexture, mainTextureOffset, mainTextureScale, emissionColor,
                          transparent, skyHorizonColor, skyGroundColor),
                         (), ())

    /// Named colour properties: "_Color" (also "_BaseColor", "_TintColor"), "_EmissionColor",
    /// "_HorizonColor", "_GroundColor". An unknown name logs a warning and changes nothing.
    bool SetColor(std::string_view property, const Color& value);
    [[nodiscard]] Color GetColor(std::string_view property) const;
    /// Named texture properties: "_MainTex" (also "_BaseMap").
    bool SetTextureOffset(std::string_view property, const glm::vec2& offset);
    [[nodiscard]] glm::vec2 GetTextureOffset(std::string_view property) const;
    bool SetTextureScale(std::string_view property, const glm::vec2& scale);
    [[nodiscard]] bool HasProperty(std::string_view property) const;

    /// A copy with the same values; the copy's name ends in " (Instance)".
    [[nodiscard]] std::unique_ptr<Material> Clone() const;

private:
    Color* ColorSlot(std::string_view property);
    bool IsTextureProperty(std::string_view property) const;
};

} // namespace engine
