// The OpenGL presenter (least form, see opengl.h). Called by the desktop start-up.
#include "host/opengl.h"

#include <cstdio>

#include "host/sdl_renderer.h"

void OpenGLRenderer_Create(RendererFuncs *funcs) {
  std::fprintf(stderr, "[video] OpenGL output is not in this build; using SDL's renderer\n");
  SdlRenderer_FillFuncs(funcs);
}

void halyard_opengl_set_vsync(int) {}
