// The OpenGL 3.3 core presenter behind the renderer function table: it uploads each
// finished picture into one texture and draws it letterboxed into the window, plainly
// or through a GLSL shader preset, and saves screenshots of the window as BMP files
// with a short white flash. Without OpenGL 3.3 it says so once and hands the table to
// SDL's renderer. Called by the desktop start-up, commands and presentation.
#pragma once

#include <cstdint>

#include "host/desktop_game.h"

struct RendererFuncs;
struct SDL_Window;

// Asks SDL for a 3.3 core context on the window to come and fills the table.
void OpenGLRenderer_Create(RendererFuncs *funcs);
// The swap interval to use from now on (0 unpaced, 1 every refresh, -1 adaptive).
void halyard_opengl_set_vsync(int interval);
// The title's hook that may change the destination rectangle of the picture.
typedef void (*HalyardPresentRectFn)(int frame_w, int frame_h, int window_w, int window_h, DesktopRect *rect);
void halyard_opengl_set_viewport(HalyardPresentRectFn fn);
// Takes a screenshot of the next presented picture.
void OpenGLRenderer_RequestScreenshot();

bool OpenGLRenderer_Init(SDL_Window *window);
void OpenGLRenderer_Destroy();
bool OpenGLRenderer_GetOutputSize(int *width, int *height);
void OpenGLRenderer_BeginDraw(int width, int height, void **pixels, int *pitch);
void OpenGLRenderer_EndDraw();
void OpenGLRenderer_Reconfigure();

// Writes a 32-bit bottom-up BMP of w x h pixels (blue, green, red, alpha; bottom row
// first) to path. False when the file cannot be written.
bool OpenGLRenderer_WriteBmp(const char *path, const uint8_t *bgra, int w, int h);
