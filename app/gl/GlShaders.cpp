/*
 * Holds the GLSL for three programs (lit meshes, a gradient sky and batched sprites) and turns a
 * vertex and fragment pair into a linked GL program. The sources carry no version line, so
 * BuildProgram passes each one through Compile, which puts the ShaderHeader text in front and lets
 * the same body serve desktop GL and GLES. Failure at any stage comes back as program 0 with the
 * driver's log in error. A GL context must be current before building.
 */
#include "app/gl/GlShaders.h"

namespace app::gl {

// GLSL wants the version directive before any other code, so this text must come first. The ES
// variant also sets a float precision, because ES fragment shaders have no default one.
const char* ShaderHeader(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
              : "#version 330 core\n";
}

// The model matrix arrives as four column vectors in locations 3 to 6, since a mat4 attribute
// takes four slots; vertex array setup must match these numbers.
const char* const LitVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform; // scale in xy, offset in zw
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

// uLit blends from plain albedo at 0 to shaded at 1, and emission is added in both cases. Fog
// keeps less colour with distance: with a range of 10 to 50, a point 30 away keeps (50 - 30) / 40
// = 0.5. The 0.001 floor avoids dividing by zero when both ends are equal.
const char* const LitFragmentSource = R"(
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uLit;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor; // w: 1 when fog is on
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor;
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = mix(albedo.rgb, albedo.rgb * (uAmbient + uLightColor * diffuse), uLit) + uEmission;
    if (uFogColor.w > 0.5) {
        float distance = length(vWorld - uCameraPosition);
        float keep = clamp((uFogRange.y - distance) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        lit = mix(uFogColor.rgb, lit, keep);
    }
    fragColor = vec4(lit, albedo.a);
}
)";

// Needs no vertex buffer: vertex IDs 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), a triangle that
// covers the screen after clipping.
const char* const SkyVertexSource = R"(
out vec2 vNdc;
void main() {
    // One triangle over the whole screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Both branches give uHorizon at y = 0, so the halves meet without a seam. The lower one negates y
// because pow is undefined for a negative base.
const char* const SkyFragmentSource = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float y = dir.y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uGround, pow(-y, 0.6));
    fragColor = vec4(c, 1.0);
}
)";

// aMode is interpolated like any float, so all corners of a triangle must carry the same mode for
// the fragment shader's 0.5 and 1.5 thresholds to select one branch.
const char* const SpriteVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Modes: 0 an RGBA texture (white for plain colour), 1 a glyph from the font atlas, 2 a soft disc.
const char* const SpriteFragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTexture;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
    vec4 c;
    if (vMode < 0.5) {
        c = texture(uTexture, vUv) * vColor;
    } else if (vMode < 1.5) {
        c = vec4(vColor.rgb, vColor.a * texture(uFont, vUv).r);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        c = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, r)));
    }
    if (c.a <= 0.004) discard;
    fragColor = c;
}
)";

namespace {

GLuint Compile(GLenum kind, const char* body, bool es, std::string& error) {
    const GLuint s = glCreateShader(kind);
    const char* parts[2] = {ShaderHeader(es), body};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

GLuint BuildProgram(const char* vertexBody, const char* fragmentBody, bool es, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, es, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, es, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // A shader still attached is only marked for deletion, so the program keeps it until
    // glDeleteProgram releases both.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace app::gl
