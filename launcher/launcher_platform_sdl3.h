// The launcher's own window: an SDL window with an OpenGL 3.3 core context, sized in
// logical UI units and placed on the usable desktop, with the metrics that turn
// logical units into window coordinates and pixels. The launcher entry opens and
// closes it; the frame layer (launcher_frame.h) draws into it every frame.
#pragma once

struct SDL_Window;

struct LauncherPlatform {
  SDL_Window *window;
  void *gl_context;
  int logical_width, logical_height;  // logical UI units
  int pixel_width, pixel_height;      // drawable pixels
  float ui_scale;                     // the display scale in use
  float coord_ratio;                  // window coordinates per logical unit
};

// Opens the window for a logical size; false (and no window) on failure.
bool launcher_platform_open(LauncherPlatform *p, const char *title, int width, int height);
void launcher_platform_refresh_metrics(LauncherPlatform *p);
void launcher_platform_present(LauncherPlatform *p);
// Destroys the context and the window; shuts SDL down unless it is to be kept.
void launcher_platform_close(LauncherPlatform *p);
// Whether closing the window (or failing to open it) shuts SDL down; initially true.
void launcher_platform_set_quit_sdl(bool quit);
// Sets the window icon from an image file; silent when the file does not load.
void launcher_platform_set_icon(LauncherPlatform *p, const char *path);
// Resizes the window to w x h window coordinates and refreshes the metrics.
void launcher_platform_resize(LauncherPlatform *p, int w, int h);

// Hands every pending window event to on_native (SDL2's own event, for Dear ImGui's
// backend); refreshes the metrics after a resize. False once the window was asked to
// close or the program to quit.
bool launcher_platform_pump(LauncherPlatform *p, void (*on_native)(const void *native, void *ctx), void *ctx);

// The creation size for a requested logical size on a usable area (the area less the
// 64-unit margin already taken off): unchanged when it fits, else scaled down to fit
// but not below 820 x 600 while the area allows.
void launcher_platform_fit_size(int width, int height, int area_w, int area_h, int *out_w, int *out_h);

// The metrics of a window of w x h coordinates and pw x ph pixels at a display scale;
// force is ZAV_FORCE_SCALE's text (null when unset).
void launcher_platform_compute_metrics(LauncherPlatform *p, int w, int h, int pw, int ph, float display_scale,
                                       const char *force);
