// Video output through SDL's 2D renderer: the renderer function table g_renderer_funcs
// that presentation draws through (filled here for SDL's renderer, or by the OpenGL
// presenter), the list of renderer choices offered to the user and the mapping of
// the "Renderer" setting onto it, integer window scaling under the mouse, and the
// hit test that gives the borderless window draggable, resizable edges. Called by the
// desktop start-up, the main loop's commands, presentation and shut-down.
#pragma once

#include <cstdint>

#include "base/sdl3_compat.h"

// The six operations of a video presenter, in this order.
struct RendererFuncs {
  bool (*Initialize)(SDL_Window *window);
  void (*Destroy)();
  bool (*GetOutputSize)(int *width, int *height);  // both 0 on failure
  // A 32-bit pixel buffer of the frame size, or *pixels = null on failure.
  void (*BeginDraw)(int width, int height, void **pixels, int *pitch);
  void (*EndDraw)();      // presents
  void (*Reconfigure)();  // re-applies vsync and filtering
};
extern RendererFuncs g_renderer_funcs;

// SDL renderer state.
extern SDL_Renderer *g_renderer;
extern SDL_Texture *g_texture;
extern SDL_Rect g_sdl_renderer_rect;  // source: 0, 0, frame size
extern SDL_Rect g_sdl_present_rect;   // destination in output pixels

// Renderer choices: 0 "auto", 1 "opengl", then SDL's own drivers.
constexpr int kRendererMax = 12;
constexpr int kRendererNameSize = 32;
extern int g_renderer_count;
extern char g_renderer_id[kRendererMax][kRendererNameSize];
extern char g_renderer_label[kRendererMax][kRendererNameSize];
extern const char *g_renderer_label_ptr[kRendererMax];

// The window's current integer multiple of its base size.
extern uint8_t g_current_window_scale;

void RendererEnumerate();
// Index of the configured renderer in the list (0 when it is not available).
int RendererChoice();
// Makes a list entry the configured renderer and sets the output method and SDL's hint.
void RendererApply(int index);

bool SdlRenderer_Init(SDL_Window *window);
void SdlRenderer_Destroy();
bool SdlRenderer_GetOutputSize(int *width, int *height);
void SdlRenderer_BeginDraw(int width, int height, void **pixels, int *pitch);
void SdlRenderer_EndDraw();
void SdlRenderer_Reconfigure();
// Fills a table with the six SDL renderer functions.
void SdlRenderer_FillFuncs(RendererFuncs *funcs);

// Where a w x h frame goes in a W x H output: fitted with the display aspect (unless
// ignore_aspect is set), slack of up to one source pixel stretched over, else centred.
SDL_Rect SdlRenderer_FitRect(int w, int h, int out_w, int out_h, int display_aspect, bool ignore_aspect);

// Steps the window scale (nothing while fullscreen, minimised or maximised) and
// places the resized window under the mouse.
void ChangeWindowScale(int delta);
SDL_HitTestResult HitTestCallback(SDL_Window *window, const SDL_Point *point, void *data);
