#pragma once
// The renderer's shaders. Written once for GLSL 3.30 core and GLSL ES 3.00: only the first lines
// (the version and the default precision) differ, and ShaderHeader gives them.
#include "app/gl/GlApi.h"

#include <string>

namespace app::gl {

/// The version line (and precision for ES) put before every shader body.
[[nodiscard]] const char* ShaderHeader(bool es);

extern const char* const LitVertexSource;
extern const char* const LitFragmentSource;
extern const char* const SkyVertexSource;
extern const char* const SkyFragmentSource;
extern const char* const SpriteVertexSource;
extern const char* const SpriteFragmentSource;

/// Compiles and links; returns 0 and fills error on failure.
[[nodiscard]] GLuint BuildProgram(const char* vertexBody, const char* fragmentBody, bool es,
                                  std::string& error);

} // namespace app::gl
