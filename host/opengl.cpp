// The OpenGL presenter (least form, see opengl.h). Called by the desktop start-up and
// the main loop's commands.
#include "host/opengl.h"

#include <cstdio>

#include "host/sdl_renderer.h"

void OpenGLRenderer_Create(RendererFuncs *funcs) {
  std::fprintf(stderr, "[video] OpenGL output is not in this build; using SDL's renderer\n");
  SdlRenderer_FillFuncs(funcs);
}

void halyard_opengl_set_vsync(int) {}
void halyard_opengl_set_viewport(HalyardPresentRectFn) {}

void OpenGLRenderer_RequestScreenshot() { std::fprintf(stderr, "[video] OpenGL screenshots are not in this build\n"); }
