// The OpenGL 3.3 presenter. Least form until it is built: the table is filled with
// SDL's renderer (so output method 2 still shows the picture) and the swap interval
// setter does nothing.
#pragma once

struct RendererFuncs;

void OpenGLRenderer_Create(RendererFuncs *funcs);
void halyard_opengl_set_vsync(int interval);
