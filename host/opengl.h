// The OpenGL 3.3 presenter. Least form until it is built: the table is filled with
// SDL's renderer (so output method 2 still shows the picture), the swap interval and
// viewport hook setters do nothing and a screenshot request says it is not built.
#pragma once

#include "host/desktop_game.h"

struct RendererFuncs;

void OpenGLRenderer_Create(RendererFuncs *funcs);
void halyard_opengl_set_vsync(int interval);
// The title's hook that may change the destination rectangle of the picture.
typedef void (*HalyardPresentRectFn)(int frame_w, int frame_h, int window_w, int window_h, DesktopRect *rect);
void halyard_opengl_set_viewport(HalyardPresentRectFn fn);
// Takes a screenshot of the next presented picture.
void OpenGLRenderer_RequestScreenshot();
