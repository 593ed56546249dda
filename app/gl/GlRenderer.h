#pragma once
// GlRenderer: the OpenGL 3.3 core renderer. Per frame: the sky (or a clear), opaque meshes in
// instanced batches by (mesh, material), transparent meshes back to front, world-space canvases far to
// near, then particles, trails and 3D text in one blended batch, then the screen interface on top. Buffers
// grow to the largest frame seen and are reused, so a steady frame allocates nothing.
#include "app/gl/FontAtlas.h"
#include "app/gl/Renderer.h"
#include "engine/ui/ImageGeometry.h"

#include "app/gl/GlApi.h"
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Material;
class FormattedText;
class TextureLibrary;
struct MeshData;
struct TextureImage;
struct UiElement;
enum class TextAnchor;
} // namespace engine

namespace app::gl {

class GlRenderer final : public Renderer {
public:
    GlRenderer() = default;
    ~GlRenderer() override;

    /// Compiles the shaders and bakes the font; false with the reason in error.
    bool Init(std::string& error);

    void Render(engine::World& world, int framebufferWidth, int framebufferHeight) override;
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) override;
    [[nodiscard]] int LastDrawCalls() const override { return drawCalls; }

private:
    struct GpuMesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
    };
    struct DrawItem {
        int mesh;
        const engine::Material* material;
        float depth; // distance from the camera, for transparent sorting
        glm::mat4 model;
    };
    struct SpriteVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
        float mode;
    };
    struct Uniforms {
        GLint viewProjection, uvTransform, texture, color, emission, lit, lightDirection, lightColor, ambient,
            cameraPosition, fogColor, fogRange;
    };

    int MeshIndex(const engine::MeshData& mesh);
    GLuint TextureFor(const engine::TextureImage& image);
    void DrawScene(engine::World& world, int width, int height);
    void DrawMeshes(const std::vector<DrawItem>& items, size_t first, size_t instanceBase);
    void DrawWorldSprites(engine::World& world, const glm::mat4& viewProjection, const glm::mat4& view);
    /// World-space canvases, in the scene's blended pass (depth test on, depth writes off).
    void DrawWorldInterface(engine::World& world, const glm::mat4& viewProjection, const glm::vec3& eye);
    void DrawInterface(engine::World& world, int width, int height);
    /// The sprite program with this matrix, the font on unit 1 and an empty batch.
    void BeginSprites(const glm::mat4& matrix);
    /// Adds an interface graphic's quads (mapped through its toScreen) to the batch.
    void EmitElement(const engine::UiElement& element);
    void FlushSprites();
    void SetSpriteTexture(GLuint texture);
    void PushQuad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color, float mode);
    /// Lays out text in a box (local units, y up) and adds its glyphs, mapped through `toTarget`.
    void EmitText(const engine::FormattedText& text, float lineHeight, bool bold, engine::TextAnchor anchor,
                  const engine::UiRect& box, bool wrap, const glm::mat4& toTarget);
    void Draw(GLenum mode, GLsizei count, GLenum indexType, GLsizei instances);

    bool ready = false;
    int drawCalls = 0;
    GLuint litProgram = 0, skyProgram = 0, spriteProgram = 0;
    Uniforms lit{};
    GLint skyInverse = -1, skyCamera = -1, skyTop = -1, skyHorizon = -1, skyGround = -1;
    GLint spriteMatrix = -1, spriteTexture = -1, spriteFont = -1;
    GLuint emptyVao = 0;
    GLuint instanceBuffer = 0;
    size_t instanceCapacity = 0;
    GLuint spriteVao = 0, spriteBuffer = 0;
    size_t spriteCapacity = 0;
    GLuint whiteTexture = 0, fontTexture = 0;
    GLuint currentSpriteTexture = 0;
    bool hasFont = false;
    FontAtlas font;

    std::vector<GpuMesh> meshes;
    std::unordered_map<const engine::MeshData*, int> meshIndex;
    std::unordered_map<const engine::TextureImage*, GLuint> textures;
    engine::TextureLibrary* textureLibrary = nullptr;

    // Reused every frame.
    std::vector<DrawItem> opaque, transparent;
    std::vector<glm::mat4> instances;
    std::vector<SpriteVertex> sprites;
    std::vector<engine::UiVertex> imageScratch;
    struct LineSpan {
        size_t begin, end;
        float width;
    };
    std::vector<LineSpan> lines;
    struct WorldCanvasOrder {
        float distanceSquared;
        int sortingOrder;
        size_t span;
    };
    std::vector<WorldCanvasOrder> worldCanvasOrder;
};

} // namespace app::gl
