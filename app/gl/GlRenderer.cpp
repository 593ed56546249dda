/*
 * Draws a world with OpenGL: the sky, batched meshes, world-space canvases, particles, trails and
 * 3D texts, then the screen interface on top. Init must succeed first, since Render does nothing
 * until ready is set. Meshes and images are uploaded the first time they are met and kept until
 * the destructor. Two paths share the work: DrawMeshes draws runs of equal items from one instance
 * buffer, and the sprite path collects vertices between BeginSprites and FlushSprites. The GL
 * state that one pass leaves behind, such as depth writes, blending and the active texture unit,
 * is relied on by the next.
 */
#include "app/gl/GlRenderer.h"

#include "app/gl/GlShaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace app::gl {

namespace {

constexpr const char* RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

glm::vec4 ToVec4(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
glm::vec3 ToVec3(const engine::Color& c) {
    return {c.r, c.g, c.b};
}

// Creates a texture without mipmaps, which is why the minifying filter has to be a plain one: with
// GL's default filter the texture would be incomplete and could not be sampled. GL_RED data is
// stored with one channel, everything else as RGBA. The new texture stays bound to unit 0.
GLuint MakeTexture(int width, int height, GLenum format, const uint8_t* pixels, bool smooth) {
    // Unit 1 holds the font atlas while sprites are drawn; a texture first met there must not
    // replace it (every label of that frame would show blocks).
    glActiveTexture(GL_TEXTURE0);
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row of 5 pixels
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // Repeating lets a material tile its texture with a scale above 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

} // namespace

// Needs the GL context still current, so the renderer must go before the window. GL ignores the
// name 0 in texture, buffer and vertex array deletes, so a font texture that was not made needs no
// test.
GlRenderer::~GlRenderer() {
    for (const GpuMesh& m : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [image, texture] : textures)
        glDeleteTextures(1, &texture);
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &fontTexture);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &spriteBuffer);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteProgram(litProgram);
    glDeleteProgram(skyProgram);
    glDeleteProgram(spriteProgram);
}

// Compiles the programs, looks up their uniforms, creates the shared buffers and loads the font. A
// program that fails to build ends the set-up with ready unset, and Render and ReadPixels then
// refuse to work.
bool GlRenderer::Init(std::string& error) {
    litProgram = BuildProgram(LitVertexSource, LitFragmentSource, EsShaders, error);
    if (!litProgram) return false;
    skyProgram = BuildProgram(SkyVertexSource, SkyFragmentSource, EsShaders, error);
    if (!skyProgram) return false;
    spriteProgram = BuildProgram(SpriteVertexSource, SpriteFragmentSource, EsShaders, error);
    if (!spriteProgram) return false;

    auto u = [&](const char* name) { return glGetUniformLocation(litProgram, name); };
    // Filled by position, so this order must match the order of the members of lit.
    lit = {u("uViewProjection"), u("uUvTransform"), u("uTexture"),
           u("uColor"),          u("uEmission"),    u("uLit"),
           u("uLightDirection"), u("uLightColor"),  u("uAmbient"),
           u("uCameraPosition"), u("uFogColor"),    u("uFogRange")};
    skyInverse = glGetUniformLocation(skyProgram, "uInverseViewProjection");
    skyCamera = glGetUniformLocation(skyProgram, "uCameraPosition");
    skyTop = glGetUniformLocation(skyProgram, "uTop");
    skyHorizon = glGetUniformLocation(skyProgram, "uHorizon");
    skyGround = glGetUniformLocation(skyProgram, "uGround");
    spriteMatrix = glGetUniformLocation(spriteProgram, "uMatrix");
    spriteTexture = glGetUniformLocation(spriteProgram, "uTexture");
    spriteFont = glGetUniformLocation(spriteProgram, "uFont");

    // The core profile refuses to draw without a vertex array bound, even when no attribute is
    // read; the sky uses this empty one.
    glGenVertexArrays(1, &emptyVao);
    // Has to exist before the first MeshIndex call, which binds it while setting up the mesh's
    // instance attributes.
    glGenBuffers(1, &instanceBuffer);

    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteBuffer);
    glBindVertexArray(spriteVao);
    // An attribute pointer remembers the buffer bound at the time of the call, so spriteBuffer is
    // bound before the four pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(3);
    // The mode is 0 for images and trails, 1 for glyphs and 2 for particle discs, so all of them
    // can share one program and one batch.
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, mode)));
    glBindVertexArray(0);

    // Bound wherever a material or sprite names no texture, so drawing needs no separate
    // untextured path.
    const uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture = MakeTexture(1, 1, GL_RGBA, white, false);
    std::string fontError;
    // A missing font is not fatal: it is logged once here, and EmitText then returns at once.
    hasFont = font.Build(RegularFont, BoldFont, fontError);
    if (hasFont)
        fontTexture = MakeTexture(FontAtlas::Width, FontAtlas::Height, GL_RED, font.Pixels().data(), true);
    else
        engine::Log::Error("renderer: " + fontError + "; text is not drawn");

    // Room for an ordinary frame, so these lists seldom allocate while drawing. They grow beyond
    // this if needed.
    opaque.reserve(4096);
    transparent.reserve(256);
    instances.reserve(4096);
    sprites.reserve(16384);
    imageScratch.reserve(64);
    lines.reserve(32);
    worldCanvasOrder.reserve(64);
    // GL keeps an error until it is asked for, so this one check covers the calls above, and also
    // any error left from before Init.
    ready = glGetError() == GL_NO_ERROR;
    if (!ready) error = "OpenGL reported an error while the renderer was set up";
    return ready;
}

// Counts the call and picks the GL function. An indexType of 0 means vertices without an index
// buffer, and instanceCount is then ignored.
void GlRenderer::Draw(GLenum mode, GLsizei count, GLenum indexType, GLsizei instanceCount) {
    ++drawCalls;
    if (indexType == 0)
        glDrawArrays(mode, 0, count);
    else if (instanceCount > 1)
        glDrawElementsInstanced(mode, count, indexType, nullptr, instanceCount);
    else
        glDrawElements(mode, count, indexType, nullptr);
}

// Returns the position of the mesh in meshes, uploading it on first use. The key is the address of
// the data, so later edits to the same MeshData are not uploaded again. An index is handed out and
// not a pointer, because meshes may move its contents when it grows.
int GlRenderer::MeshIndex(const engine::MeshData& mesh) {
    if (auto it = meshIndex.find(&mesh); it != meshIndex.end()) return it->second;
    GpuMesh g;
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * 8);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Positions set the vertex count. A vertex without a normal gets one pointing up, and one
        // without a uv gets (0, 0).
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        interleaved.insert(interleaved.end(), {mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z,
                                               n.x, n.y, n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertexBuffer);
    glGenBuffers(1, &g.indexBuffer);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // 32 bytes a vertex: the position at byte 0, the normal at 12 and the uv at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // The index buffer binding is part of the vertex array, so this must happen while g.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Instance matrices: four columns, pointed at each batch's slice of the instance buffer when drawn.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A mat4 attribute takes four slots, here 3 to 6. The divisor of 1 moves them on once per
    // instance instead of once per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(3 + c);
        glVertexAttribDivisor(3 + c, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    meshes.push_back(g);
    const int index = static_cast<int>(meshes.size()) - 1;
    meshIndex.emplace(&mesh, index);
    return index;
}

// Keyed by the image's address and uploaded once, like meshes; later changes to the pixels are not
// picked up. A first use binds the new texture to unit 0, so callers bind the one they want
// afterwards.
GLuint GlRenderer::TextureFor(const engine::TextureImage& image) {
    if (auto it = textures.find(&image); it != textures.end()) return it->second;
    const GLuint t = MakeTexture(image.width, image.height, GL_RGBA, image.rgba.data(), true);
    textures.emplace(&image, t);
    return t;
}

// Draws one frame into the window's framebuffer; swapping is left to the caller. The draw count
// restarts here even when the renderer is not ready.
void GlRenderer::Render(engine::World& world, int width, int height) {
    drawCalls = 0;
    if (!ready) return;
    // A window of no height would otherwise divide by zero in the aspect ratio.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Looked up anew each frame; DrawMeshes and EmitElement fetch their images through it.
    textureLibrary = &world.Service<engine::TextureLibrary>();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so with writes off the depth buffer would keep the last
    // frame's values.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawScene(world, width, height);
    DrawInterface(world, width, height);
    glBindVertexArray(0);
}

// Draws everything seen through the main camera. The order matters: sky, opaque meshes,
// transparent meshes, then canvases and sprites, all tested against the depth the opaque meshes
// wrote.
void GlRenderer::DrawScene(engine::World& world, int width, int height) {
    using namespace engine;
    Camera* camera = Camera::Main(world);
    // With no camera the frame is black, and the interface is still drawn over it.
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 view = camera->ViewMatrix();
    const glm::mat4 viewProjection = camera->ProjectionMatrix(aspect) * view;
    const glm::vec3 eye = camera->GetTransform().Position();
    RenderSettings* settings = RenderSettings::Instance();
    // Without settings in the world a default environment supplies the colours and the fog.
    const RenderEnvironment env = settings ? settings->Environment() : RenderEnvironment{};

    const Color& bg = camera->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal also passes fragments at exactly the cleared depth of 1, the far plane.
    glDepthFunc(GL_LEQUAL);

    if (camera->clearFlags == CameraClearFlags::Skybox) {
        // The sky leaves no depth behind, so meshes at any distance draw over it.
        glDepthMask(GL_FALSE);
        glUseProgram(skyProgram);
        const glm::mat4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(skyInverse, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(skyCamera, 1, glm::value_ptr(eye));
        glUniform3fv(skyTop, 1, glm::value_ptr(ToVec3(env.skyTopColor)));
        glUniform3fv(skyHorizon, 1, glm::value_ptr(ToVec3(env.skyHorizonColor)));
        glUniform3fv(skyGround, 1, glm::value_ptr(ToVec3(env.skyGroundColor)));
        glBindVertexArray(emptyVao);
        // Three vertices and no buffers: a single triangle.
        Draw(GL_TRIANGLES, 3, 0, 1);
        glDepthMask(GL_TRUE);
    }

    // Gather: opaque sorted by (mesh, material) to batch, transparent far to near.
    opaque.clear();
    transparent.clear();
    // One shared object, so renderers without a material compare equal and can be batched
    // together.
    static const Material defaultMaterial;
    const glm::vec3 forward = camera->GetTransform().Forward();
    if (RenderRegistry* registry = world.FindService<RenderRegistry>()) {
        for (MeshRenderer* r : registry->meshRenderers.Items()) {
            const MeshData* data = r->GetMeshData();
            if (!data || data->indices.empty()) continue;
            const Material* m = r->SharedMaterial();
            if (!m) m = &defaultMaterial;
            const glm::mat4& model = r->GetTransform().LocalToWorld();
            // The depth is measured along the view direction and not as a straight distance: with
            // the eye at the origin looking along +z, an object at (3, 0, 4) has depth 4. Either
            // the material's flag or an alpha below 1 makes the item transparent.
            DrawItem item{MeshIndex(*data), m, glm::dot(glm::vec3(model[3]) - eye, forward), model};
            (m->transparent || m->color.a < 1.0f ? transparent : opaque).push_back(item);
        }
    }
    // Equal mesh and material end up next to each other, which is what DrawMeshes needs to join
    // them. std::less gives unrelated pointers a defined order, which a bare < does not promise.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : std::less<const Material*>()(a.material, b.material);
    });
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    // Filled only after both sorts, because DrawMeshes finds a matrix by the item's position. The
    // opaque ones come first, so the transparent ones start at opaque.size().
    instances.clear();
    for (const DrawItem& i : opaque)
        instances.push_back(i.model);
    for (const DrawItem& i : transparent)
        instances.push_back(i.model);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    if (instances.size() > instanceCapacity) {
        // At least doubles, so a slowly growing scene rarely reallocates: from 100, a need for 101
        // gives 200 and a need for 300 gives 300.
        instanceCapacity = std::max(instances.size(), instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(glm::mat4)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    if (!instances.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(glm::mat4)),
                        instances.data());

    glUseProgram(litProgram);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lit.cameraPosition, 1, glm::value_ptr(eye));
    glUniform1i(lit.texture, 0);
    // Used when the world has no light: the direction is still valid to normalize, and the black
    // colour adds nothing, which leaves the ambient light.
    glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};
    glm::vec3 lightColor{0.0f};
    if (RenderRegistry* registry = world.FindService<RenderRegistry>())
        if (!registry->lights.Items().empty()) {
            // Only the first registered light counts.
            const Light* l = registry->lights.Items().front();
            lightDirection = l->GetTransform().Forward();
            lightColor = ToVec3(l->color) * l->intensity;
        }
    glUniform3fv(lit.lightDirection, 1, glm::value_ptr(glm::normalize(lightDirection)));
    glUniform3fv(lit.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(lit.ambient, 1, glm::value_ptr(ToVec3(env.ambientColor)));
    // The fourth component carries the fog switch, 1 for on and 0 for off.
    glUniform4f(lit.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b, env.fog ? 1.0f : 0.0f);
    glUniform2f(lit.fogRange, env.fogStartDistance, env.fogEndDistance);
    glActiveTexture(GL_TEXTURE0);

    DrawMeshes(opaque, 0, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still hidden by opaque ones, but do not hide each other, so the
    // layers behind stay visible through them.
    glDepthMask(GL_FALSE);
    DrawMeshes(transparent, 0, opaque.size());
    // Before particles, so hit sparks and smoke show over a health bar.
    DrawWorldInterface(world, viewProjection, eye);
    DrawWorldSprites(world, viewProjection, view);
    // Writes go back on for whatever is drawn next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws each run of neighbours with the same mesh and material in one instanced call: items A A B
// A make three calls. Transparent items are sorted by depth, so only equal ones that happen to be
// adjacent join. instanceBase is where this list's matrices begin in the instance buffer. The lit
// program must be in use.
void GlRenderer::DrawMeshes(const std::vector<DrawItem>& items, size_t first, size_t instanceBase) {
    for (size_t i = first; i < items.size();) {
        size_t end = i + 1;
        while (end < items.size() && items[end].mesh == items[i].mesh &&
               items[end].material == items[i].material)
            ++end;
        const GpuMesh& mesh = meshes[static_cast<size_t>(items[i].mesh)];
        const engine::Material& m = *items[i].material;
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Base 10 and item 2 give byte 12 * 64 = 768. The attributes are pointed there again for
        // each run, as GL 3.3 has no draw call that takes a first instance.
        const size_t offset = (instanceBase + i) * sizeof(glm::mat4);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<void*>(offset + c * sizeof(glm::vec4)));
        glUniform4fv(lit.color, 1, glm::value_ptr(ToVec4(m.color)));
        glUniform3fv(lit.emission, 1, glm::value_ptr(ToVec3(m.emissionColor)));
        glUniform1f(lit.lit, m.shader == engine::MaterialShader::Lit ? 1.0f : 0.0f);
        glUniform4f(lit.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                    m.mainTextureOffset.y);
        // An empty name selects the white texture. The bind goes to unit 0, which DrawScene made
        // active.
        glBindTexture(GL_TEXTURE_2D,
                      m.mainTexture.empty() ? whiteTexture : TextureFor(textureLibrary->Get(m.mainTexture)));
        // Counted here because this call does not go through Draw.
        ++drawCalls;
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - i));
        i = end;
    }
}

// Vertices already collected belong to the old texture, so they are drawn before it changes.
// Asking for the same texture again costs nothing and keeps the batch going.
void GlRenderer::SetSpriteTexture(GLuint texture) {
    if (texture == currentSpriteTexture) return;
    FlushSprites();
    currentSpriteTexture = texture;
}

// Uploads and draws the collected vertices as plain triangles, then empties the list. It uses the
// program and matrix that BeginSprites set, and must be called at the end of a pass, since the
// next BeginSprites discards what is left.
void GlRenderer::FlushSprites() {
    if (sprites.empty()) return;
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    if (sprites.size() > spriteCapacity) {
        spriteCapacity = std::max(sprites.size(), spriteCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity * sizeof(SpriteVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)),
                    sprites.data());
    // BeginSprites leaves unit 1 active, so binding without this line would replace the font
    // atlas.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentSpriteTexture ? currentSpriteTexture : whiteTexture);
    Draw(GL_TRIANGLES, static_cast<GLsizei>(sprites.size()), 0, 1);
    sprites.clear();
}

void GlRenderer::PushQuad(const glm::vec3 c[4], const glm::vec2 uv[4], const glm::vec4& color, float mode) {
    // Two triangles sharing the diagonal from corner 0 to corner 2. The corners must therefore go
    // round the edge of the quad.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k : order)
        sprites.push_back({c[k], uv[k], color, mode});
}

// Lays out a text and adds one quad per visible glyph. It first breaks the text into spans with
// their widths, then places the block in the box by the anchor and walks the glyphs. Coordinates
// are in the box's space with y up, and toTarget carries them to the space of the current sprite
// matrix.
void GlRenderer::EmitText(const engine::FormattedText& text, float lineHeight, bool bold,
                          engine::TextAnchor anchor, const engine::UiRect& box, bool wrap,
                          const glm::mat4& toTarget) {
    if (!hasFont || text.Plain().empty() || lineHeight <= 0.0f) return;
    const std::string& s = text.Plain();
    // Baked pixels to target units: a line height of 20 against a baked one of 40 halves every
    // glyph.
    const float scale = lineHeight / font.LineHeight();
    auto advanceOf = [&](size_t begin, size_t end) {
        float w = 0;
        for (size_t i = begin; i < end;)
            w += font.Find(FontAtlas::NextCodePoint(s, i), bold).advance * scale;
        return w;
    };
    // Break into lines: at '\n', and at spaces when a line would pass the box's width.
    lines.clear();
    // 0 turns wrapping off, also for a box without width.
    const float maxWidth = wrap && box.size.x > 0 ? box.size.x : 0.0f;
    size_t lineBegin = 0;
    // The <= gives a text that ends in a newline its last, empty line: "a\n" makes two lines,
    // which counts in the block's height.
    while (lineBegin <= s.size()) {
        size_t lineEnd = s.find('\n', lineBegin);
        if (lineEnd == std::string::npos) lineEnd = s.size();
        size_t begin = lineBegin;
        while (true) {
            size_t end = lineEnd;
            // Measures all that is left of the paragraph and breaks at the last space whose text
            // still fits. With glyphs of width 1 and a box of 7, "aaa bbb ccc" becomes "aaa bbb"
            // and "ccc".
            if (maxWidth > 0 && advanceOf(begin, lineEnd) > maxWidth) {
                size_t lastFit = std::string::npos;
                for (size_t sp = s.find(' ', begin); sp != std::string::npos && sp < lineEnd;
                     sp = s.find(' ', sp + 1)) {
                    if (advanceOf(begin, sp) > maxWidth) break;
                    lastFit = sp;
                }
                if (lastFit != std::string::npos) end = lastFit;
            }
            lines.push_back({begin, end, advanceOf(begin, end)});
            if (end >= lineEnd) break;
            begin = end + 1; // skip the space the line broke at
        }
        lineBegin = lineEnd + 1;
    }
    const int h = engine::HorizontalOf(anchor), v = engine::VerticalOf(anchor);
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // top is the upper edge of the first line. For a box from 0 to 100, a middle anchor and two
    // lines of 20, it is 50 + 20 = 70, so the lines cover 70 to 30.
    float top = v == 1 ? box.Max().y : v == 0 ? box.Center().y + blockHeight * 0.5f : box.min.y + blockHeight;
    const std::vector<engine::TextRun>& runs = text.Runs();
    size_t run = 0;
    for (const LineSpan& line : lines) {
        const float baseline = top - font.Ascent() * scale;
        // Each line is aligned on its own by the width measured above.
        float x = h < 0 ? box.min.x : h == 0 ? box.Center().x - line.width * 0.5f : box.Max().x - line.width;
        for (size_t i = line.begin; i < line.end;) {
            const size_t at = i;
            const Glyph& g = font.Find(FontAtlas::NextCodePoint(s, i), bold);
            // Runs end at byte offsets, exclusive. Offsets only grow from line to line, so the
            // cursor never goes back, and the last run covers whatever follows.
            while (run + 1 < runs.size() && runs[run].end <= at)
                ++run;
            const glm::vec4 color = runs.empty() ? glm::vec4(1) : ToVec4(runs[run].color);
            // A space has no picture, but still moves the pen below.
            if (g.size.x > 0 && g.size.y > 0) {
                const float x0 = x + g.offset.x * scale, x1 = x0 + g.size.x * scale;
                // Baked offsets count downwards and the target's y upwards, hence the minus signs:
                // y0 is the top of the glyph, y1 its bottom.
                const float y0 = baseline - g.offset.y * scale, y1 = y0 - g.size.y * scale;
                const glm::vec3 corners[4] = {glm::vec3(toTarget * glm::vec4(x0, y1, 0, 1)),
                                              glm::vec3(toTarget * glm::vec4(x0, y0, 0, 1)),
                                              glm::vec3(toTarget * glm::vec4(x1, y0, 0, 1)),
                                              glm::vec3(toTarget * glm::vec4(x1, y1, 0, 1))};
                // Same order as the corners: bottom left, top left, top right, bottom right. The
                // atlas has its top row at the smaller v.
                const glm::vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax};
                PushQuad(corners, uvs, color, 1.0f);
            }
            x += g.advance * scale;
        }
        top -= lineHeight;
    }
}

// Draws particles, then trails, then 3D texts in one sprite pass. None of them switches the sprite
// texture, so they normally leave in a single draw call. They are not sorted by distance; the
// order of the registry decides what blends over what.
void GlRenderer::DrawWorldSprites(engine::World& world, const glm::mat4& viewProjection,
                                  const glm::mat4& view) {
    using namespace engine;
    RenderRegistry* registry = world.FindService<RenderRegistry>();
    if (!registry) return;
    BeginSprites(viewProjection);

    // Camera-facing axes from the view matrix rows.
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);
    const glm::vec2 discUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

    for (ParticleEmitter* e : registry->particleEmitters.Items()) {
        const glm::mat4& toWorld = e->GetTransform().LocalToWorld();
        for (const Particle& p : e->Particles()) {
            const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            const glm::vec4 color = ToVec4(Color::Lerp(e->startColor, e->endColor, t));
            // The size moves linearly to size times the multiplier. Size 2, multiplier 0 and t 0.5
            // give a half extent of 0.5.
            const float half = 0.5f * p.size * (1.0f + (e->endSizeMultiplier - 1.0f) * t);
            // Particles that are not in world space follow the emitter's transform.
            const glm::vec3 at = e->worldSpace ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1));
            const glm::vec3 corners[4] = {at - (right + up) * half, at + (up - right) * half,
                                          at + (right + up) * half, at + (right - up) * half};
            PushQuad(corners, discUv, color, 2.0f);
        }
    }

    for (TrailRenderer* trail : registry->trails.Items()) {
        // The n stored points plus the object's present position as point n make n segments, so a
        // single point already gives a ribbon.
        const int n = trail->PointCount();
        if (n < 1) continue;
        const double now = world.Clock().time;
        const glm::vec3 head = trail->GetTransform().Position();
        auto pointAt = [&](int i) { return i < n ? trail->PointAt(i).position : head; };
        // Age as a fraction of the trail's time, 0 at the head. The floor of 1e-3 avoids a
        // division by zero when the time is 0.
        auto ageAt = [&](int i) {
            return i < n ? static_cast<float>(std::clamp(
                               (now - trail->PointAt(i).time) / std::max(trail->time, 1e-3f), 0.0, 1.0))
                         : 0.0f;
        };
        for (int i = 0; i < n; ++i) {
            const glm::vec3 a = pointAt(i), b = pointAt(i + 1);
            const glm::vec3 along = b - a;
            // Two points at the same place have no direction, and normalizing a zero vector would
            // give NaN corners.
            if (glm::length(along) < 1e-5f) continue;
            // At right angles to both the segment and the line to the eye, so the ribbon shows its
            // flat side to the camera. A segment pointing straight at the eye has no such
            // direction and is skipped.
            glm::vec3 side = glm::cross(along, eye - a);
            if (glm::length(side) < 1e-6f) continue;
            side = glm::normalize(side);
            const float ta = ageAt(i), tb = ageAt(i + 1);
            // Start width and colour belong to age 0 at the head, the end ones to the oldest part.
            // Half the width goes to each side.
            const float wa = 0.5f * (trail->startWidth + (trail->endWidth - trail->startWidth) * ta);
            const float wb = 0.5f * (trail->startWidth + (trail->endWidth - trail->startWidth) * tb);
            const glm::vec4 ca = ToVec4(Color::Lerp(trail->startColor, trail->endColor, ta));
            const glm::vec4 cb = ToVec4(Color::Lerp(trail->startColor, trail->endColor, tb));
            const glm::vec2 uv{0.5f, 0.5f};
            sprites.push_back({a - side * wa, uv, ca, 0});
            sprites.push_back({a + side * wa, uv, ca, 0});
            sprites.push_back({b + side * wb, uv, cb, 0});
            sprites.push_back({a - side * wa, uv, ca, 0});
            sprites.push_back({b + side * wb, uv, cb, 0});
            sprites.push_back({b - side * wb, uv, cb, 0});
        }
    }

    // No wrapping here: only newlines break these texts, and fontSize is the line height in the
    // object's own units.
    for (Text3D* text : registry->texts.Items())
        EmitText(text->Formatted(), text->fontSize, text->bold, text->alignment, UiRect{}, false,
                 text->GetTransform().LocalToWorld());
    FlushSprites();
}

// Opens a sprite pass: sets the program and matrix, puts the font atlas on unit 1 and starts with
// the white texture. Anything still collected is dropped, not drawn, so the pass before must have
// been flushed.
void GlRenderer::BeginSprites(const glm::mat4& matrix) {
    glUseProgram(spriteProgram);
    glUniformMatrix4fv(spriteMatrix, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(spriteTexture, 0);
    glUniform1i(spriteFont, 1);
    glActiveTexture(GL_TEXTURE1);
    // Without a font the unit still gets a valid texture to sample.
    glBindTexture(GL_TEXTURE_2D, fontTexture ? fontTexture : whiteTexture);
    currentSpriteTexture = whiteTexture;
    sprites.clear();
}

// Adds one interface element to the batch, for the screen and for world canvases alike. Elements
// whose graphic is neither an image nor a text add nothing.
void GlRenderer::EmitElement(const engine::UiElement& e) {
    using namespace engine;
    if (auto* image = dynamic_cast<Image*>(e.graphic)) {
        const Color c = image->DrawColor();
        if (c.a <= 0.0f) return;
        // Must come before any vertex of this image is pushed, since a change of texture flushes
        // the list.
        SetSpriteTexture(image->sprite.empty() ? whiteTexture
                                               : TextureFor(textureLibrary->Get(image->sprite)));
        imageScratch.clear();
        BuildImageGeometry(*image, e.rect, imageScratch);
        const glm::vec4 color = ToVec4(c);
        for (const UiVertex& v : imageScratch)
            // Images are stored top row first; flip v so the picture stands upright.
            sprites.push_back(
                {glm::vec3(e.toScreen * glm::vec4(v.position, 0, 1)), {v.uv.x, 1.0f - v.uv.y}, color, 0.0f});
    } else if (auto* text = dynamic_cast<Text*>(e.graphic)) {
        // Glyphs sample the atlas on unit 1, so a text leaves the sprite texture alone and can
        // share a batch with the images around it.
        EmitText(text->Formatted(), text->fontSize, text->bold, text->alignment, e.rect, text->wrap,
                 e.toScreen);
    }
}

// Draws the canvases that live in the scene. The depth test is still on from DrawScene, so opaque
// meshes in front hide them.
void GlRenderer::DrawWorldInterface(engine::World& world, const glm::mat4& viewProjection,
                                    const glm::vec3& eye) {
    using namespace engine;
    UiService* ui = world.FindService<UiService>();
    if (!ui || ui->WorldCanvases().empty()) return;
    // Blended without depth writes, so canvases are drawn far to near to overlap the right way.
    const auto& spans = ui->WorldCanvases();
    worldCanvasOrder.clear();
    for (size_t i = 0; i < spans.size(); ++i) {
        const glm::vec3 d = spans[i].canvas->GetTransform().Position() - eye;
        // The squared distance sorts the same way and saves a square root.
        const float distanceSquared = glm::dot(d, d);
        // A canvas flung to infinity shows nothing, and a NaN would break the sort's ordering.
        if (!std::isfinite(distanceSquared)) continue;
        worldCanvasOrder.push_back({distanceSquared, spans[i].canvas->sortingOrder, i});
    }
    std::sort(worldCanvasOrder.begin(), worldCanvasOrder.end(),
              [](const WorldCanvasOrder& a, const WorldCanvasOrder& b) {
                  // At equal distance the lower sortingOrder is drawn first, then the earlier
                  // span. std::sort does not keep equal entries in order, so without the last rule
                  // two such canvases could swap places.
                  if (a.distanceSquared != b.distanceSquared) return a.distanceSquared > b.distanceSquared;
                  return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.span < b.span;
              });
    BeginSprites(viewProjection);
    const std::vector<UiElement>& elements = ui->WorldElements();
    for (const WorldCanvasOrder& o : worldCanvasOrder)
        for (size_t i = spans[o.span].begin; i < spans[o.span].end; ++i)
            EmitElement(elements[i]);
    FlushSprites();
}

// Draws the screen interface over the finished scene, in the order of the element list, so later
// elements cover earlier ones. The depth test is off meanwhile, and both states are put back at
// the end.
void GlRenderer::DrawInterface(engine::World& world, int width, int height) {
    using namespace engine;
    UiService* ui = world.FindService<UiService>();
    if (!ui || ui->Elements().empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one framebuffer pixel, with the origin at the bottom left and y up.
    BeginSprites(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    for (const UiElement& e : ui->Elements())
        EmitElement(e);
    FlushSprites();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Copies the window's framebuffer into rgba, 4 bytes a pixel. It has to run after Render and
// before the swap, because the back buffer's content is undefined once swapped. False when not
// ready, for an empty size or on a GL error.
bool GlRenderer::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
    if (!ready || width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // An error left by an earlier GL call also ends up here and fails the read.
    if (glGetError() != GL_NO_ERROR) return false;
    // GL reads bottom row first; callers want the top row first.
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in: with height 5, rows 0 and 4, then 1 and 3. The middle row
    // stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return true;
}

} // namespace app::gl
