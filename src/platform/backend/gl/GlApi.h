#pragma once
// The GL functions the renderer draws with, for either dialect it runs on: OpenGL 3.3 core on the desktop
// (through libepoxy) or OpenGL ES 3.0, which is WebGL 2 in a browser. The renderer's sources are the same
// for both; the shaders begin with the dialect's header and the contexts are made by the backends.
#if defined(__EMSCRIPTEN__) || defined(SOULRUN_GLES)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform {

// The first lines of every shader: the language version, and the precision that ES asks for.
#if defined(__EMSCRIPTEN__) || defined(SOULRUN_GLES)
inline constexpr const char* kGlslHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

}  // namespace platform
