// OpenGL entry points looked up through SDL (see gl_api.h).
#include "host/gl_api.h"

#include <cstdio>

#include "base/sdl3_compat.h"

namespace krvgl {

#define KRV_GL_DEFINE(ret, name, params) PFN_##name name;
KRV_GL_FUNCTIONS(KRV_GL_DEFINE)
#undef KRV_GL_DEFINE

bool LoadFunctions() {
  bool ok = true;
#define KRV_GL_LOAD(ret, name, params)                                            \
  name = reinterpret_cast<PFN_##name>(SDL_GL_GetProcAddress(#name));              \
  if (!name && ok) {                                                              \
    std::fprintf(stderr, "[opengl] the driver has no entry point '%s'\n", #name); \
    ok = false;                                                                   \
  }
  KRV_GL_FUNCTIONS(KRV_GL_LOAD)
#undef KRV_GL_LOAD
  return ok;
}

int ContextVersion() {
  if (!glGetIntegerv || !glGetError) return 0;
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  if (glGetError() != GL_NO_ERROR) return 0;  // below 3.0 these queries do not exist
  return major * 10 + minor;
}

}  // namespace krvgl
