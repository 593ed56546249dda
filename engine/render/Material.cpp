/*
 * Maps property names to the material's fields. Colour access goes through ColorSlot and texture
 * access through IsTextureProperty, so a new name added there reaches the setters, getters and
 * HasProperty together. Setters warn and return false on an unknown name; getters return a
 * fallback silently.
 */
#include "engine/render/Material.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"

namespace engine {

ENGINE_REGISTER_ASSET(Material)
ENGINE_CONTENT_FILE_FIELD(Material, mainTexture, "", "")

Color* Material::ColorSlot(std::string_view property) {
    // Aliases share one field: a colour set as "_BaseColor" is read back as "_Color". Matching is
    // case-sensitive.
    if (property == "_Color" || property == "_BaseColor" || property == "_TintColor") return &color;
    if (property == "_EmissionColor") return &emissionColor;
    if (property == "_HorizonColor") return &skyHorizonColor;
    if (property == "_GroundColor") return &skyGroundColor;
    return nullptr;
}

bool Material::IsTextureProperty(std::string_view property) const {
    return property == "_MainTex" || property == "_BaseMap";
}

bool Material::HasProperty(std::string_view property) const {
    // ColorSlot is non-const because it hands out a writable pointer; here the pointer is only
    // compared with null.
    return const_cast<Material*>(this)->ColorSlot(property) != nullptr || IsTextureProperty(property);
}

bool Material::SetColor(std::string_view property, const Color& value) {
    Color* slot = ColorSlot(property);
    if (!slot) {
        Log::Warning("Material \"" + GetName() + "\": no colour property \"" + std::string(property) +
                     "\"; use _Color or _EmissionColor");
        return false;
    }
    *slot = value;
    return true;
}

Color Material::GetColor(std::string_view property) const {
    const Color* slot = const_cast<Material*>(this)->ColorSlot(property);
    // Black can also be a stored value; HasProperty tells the two apart.
    return slot ? *slot : Color::Black();
}

bool Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    if (!IsTextureProperty(property)) {
        Log::Warning("Material \"" + GetName() + "\": no texture property \"" + std::string(property) +
                     "\"; use _MainTex");
        return false;
    }
    // Both texture names lead to this one offset, as they do to the one scale.
    mainTextureOffset = offset;
    return true;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    return IsTextureProperty(property) ? mainTextureOffset : glm::vec2(0.0f);
}

bool Material::SetTextureScale(std::string_view property, const glm::vec2& scale) {
    if (!IsTextureProperty(property)) {
        Log::Warning("Material \"" + GetName() + "\": no texture property \"" + std::string(property) +
                     "\"; use _MainTex");
        return false;
    }
    mainTextureScale = scale;
    return true;
}

std::unique_ptr<Material> Material::Clone() const {
    // The copy holds its own values, so later edits to either material don't reach the other.
    // Cloning a clone adds the suffix again.
    auto copy = std::make_unique<Material>(*this);
    copy->SetName(GetName() + " (Instance)");
    return copy;
}

} // namespace engine
