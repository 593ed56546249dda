#pragma once
// The GL entry points: libepoxy over desktop OpenGL 3.3 core, or the browser's WebGL 2 (OpenGL ES
// 3.0) in the web build. The shaders are written for both; only their first lines differ.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace app::gl {

/// Whether the shaders are compiled as GLSL ES 3.00 (WebGL 2) rather than GLSL 3.30 core.
#ifdef __EMSCRIPTEN__
inline constexpr bool EsShaders = true;
#else
inline constexpr bool EsShaders = false;
#endif

} // namespace app::gl
