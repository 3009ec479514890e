// The launcher window over SDL (see launcher_platform_sdl3.h): SDL start-up, the
// OpenGL 3.3 core context, creation size and placement on the usable desktop, the
// logical-unit metrics, the icon and the event pump.
#include "launcher/launcher_platform_sdl3.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/sdl3_compat.h"
#include "launcher/launcher_boot_timing.h"
#include "launcher/launcher_gl.h"

namespace {

bool s_quit_sdl = true;

void QuitSdlIfOwned() {
  if (s_quit_sdl) SDL_Quit();
}

// ZAV_FORCE_USABLE_BOUNDS ("WxH", both positive) in place of the display's usable area.
bool ForcedBounds(int *w, int *h) {
  const char *v = std::getenv("ZAV_FORCE_USABLE_BOUNDS");
  int a = 0, b = 0;
  if (!v || std::sscanf(v, "%dx%d", &a, &b) != 2 || a <= 0 || b <= 0) return false;
  *w = a;
  *h = b;
  return true;
}

int FitDimension(int scaled, int area, int requested, int floor_size) {
  if (scaled < floor_size && area >= floor_size) return floor_size;
  int fitted = scaled < area ? scaled : area;
  return fitted > 0 ? fitted : requested;
}

// Centres the window in the usable area at the target size, clipped (and maximised)
// when it does not fit.
void Place(LauncherPlatform *p, int width, int height) {
  float e = p->coord_ratio > 0.0f ? p->coord_ratio : 1.0f;
  int tw = (int)(width * e), th = (int)(height * e);
  SDL_Rect area{0, 0, 0, 0};
  bool have_area =
      ForcedBounds(&area.w, &area.h) || SDL_GetDisplayUsableBounds(SDL_GetDisplayForWindow(p->window), &area);
  if (!have_area) {
    if (e != 1.0f) {
      SDL_SetWindowSize(p->window, tw, th);
      SDL_SetWindowPosition(p->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return;
  }
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(p->window, &top, &left, &bottom, &right);
  int margin = 2 * (int)(16 * e);
  int room_w = area.w - left - right - margin, room_h = area.h - top - bottom - margin;
  int w = tw, h = th;
  bool clipped = false;
  if (room_w > 0 && room_h > 0 && (tw > room_w || th > room_h)) {
    w = tw < room_w ? tw : room_w;
    h = th < room_h ? th : room_h;
    clipped = true;
  }
  SDL_SetWindowSize(p->window, w, h);
  int x = area.x + (area.w - w) / 2, y = area.y + (area.h - h) / 2;
  if (x < area.x + left) x = area.x + left;
  if (y < area.y + top) y = area.y + top;
  SDL_SetWindowPosition(p->window, x, y);
  if (clipped) SDL_MaximizeWindow(p->window);
}

}  // namespace

void launcher_platform_set_quit_sdl(bool quit) { s_quit_sdl = quit; }

void launcher_platform_fit_size(int width, int height, int area_w, int area_h, int *out_w, int *out_h) {
  *out_w = width;
  *out_h = height;
  if (width <= 0 || height <= 0 || area_w <= 0 || area_h <= 0) return;
  if (width <= area_w && height <= area_h) return;
  // s = num / den, the smaller of the two ratios, kept exact.
  long long num = area_w, den = width;
  if ((long long)area_h * width < (long long)area_w * height) num = area_h, den = height;
  if (num <= 0 || num >= den) return;
  *out_w = FitDimension((int)(width * num / den), area_w, width, 820);
  *out_h = FitDimension((int)(height * num / den), area_h, height, 600);
}

void launcher_platform_compute_metrics(LauncherPlatform *p, int w, int h, int pw, int ph, float display_scale,
                                       const char *force) {
  float scale = display_scale > 0.0f ? display_scale : 1.0f;
  if (force && *force) {
    float f = std::strtof(force, nullptr);
    if (f > 1.0f && f <= 4.0f) scale = f;
  }
  p->pixel_width = pw;
  p->pixel_height = ph;
  p->ui_scale = scale;
  p->logical_width = w;
  p->logical_height = h;
  p->coord_ratio = 1.0f;
  if (scale > 1.0f && w == pw) {
    p->logical_width = (int)(pw / scale);
    p->logical_height = (int)(ph / scale);
    if (p->logical_width > 0) p->coord_ratio = (float)w / (float)p->logical_width;
  }
}

void launcher_platform_refresh_metrics(LauncherPlatform *p) {
  if (!p || !p->window) return;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(p->window, &w, &h);
  SDL_GetWindowSizeInPixels(p->window, &pw, &ph);
  launcher_platform_compute_metrics(p, w, h, pw, ph, SDL_GetWindowDisplayScale(p->window),
                                    std::getenv("ZAV_FORCE_SCALE"));
}

bool launcher_platform_open(LauncherPlatform *p, const char *title, int width, int height) {
  if (!p) return false;
  std::memset(p, 0, sizeof(*p));
  launcher_boot_timing_mark("vui:platform_open:begin");
  SDL_SetMainReady();
  SDL_SetHint("SDL_JOYSTICK_HIDAPI_PS5", "1");
  if (!SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMEPAD | SDL_INIT_SENSOR)) {
    std::fprintf(stderr, "[launcher] SDL_Init failed: %s\n", SDL_GetError());
    return false;
  }
  int v = SDL_GetVersion();
  std::fprintf(stderr, "[launcher] SDL runtime %d.%d.%d (%s)\n", v / 1000000, v / 1000 % 1000, v % 1000,
               SDL_GetRevision());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_WindowFlags flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIGH_PIXEL_DENSITY;
  const char *script = std::getenv("ZAV_SCRIPT"), *hidden = std::getenv("ZAV_TEST_HIDDEN");
  if (script && hidden) flags |= SDL_WINDOW_HIDDEN;

  int cw = width, ch = height;
  SDL_Rect usable{0, 0, 0, 0};
  if (ForcedBounds(&usable.w, &usable.h) || SDL_GetDisplayUsableBounds(SDL_GetPrimaryDisplay(), &usable))
    launcher_platform_fit_size(width, height, usable.w - 64, usable.h - 64, &cw, &ch);

  p->window = SDL_CreateWindow(title ? title : "Launcher", cw, ch, flags);
  if (!p->window) {
    std::fprintf(stderr, "[launcher] SDL_CreateWindow failed: %s\n", SDL_GetError());
    QuitSdlIfOwned();
    return false;
  }
  SDL_GLContext ctx = SDL_GL_CreateContext(p->window);
  if (!ctx) {
    std::fprintf(stderr, "[launcher] SDL_GL_CreateContext failed: %s\n", SDL_GetError());
    SDL_DestroyWindow(p->window);
    p->window = nullptr;
    QuitSdlIfOwned();
    return false;
  }
  p->gl_context = ctx;
  SDL_GL_MakeCurrent(p->window, ctx);
  SDL_GL_SetSwapInterval(1);
  launcher_platform_refresh_metrics(p);
  if (width > 0 && height > 0) Place(p, width, height);
  launcher_platform_refresh_metrics(p);
  launcher_boot_timing_mark("vui:platform_open:window+gl_ready");
  return true;
}

void launcher_platform_present(LauncherPlatform *p) {
  if (p && p->window) SDL_GL_SwapWindow(p->window);
}

void launcher_platform_close(LauncherPlatform *p) {
  if (!p) return;
  if (p->gl_context) SDL_GL_DestroyContext(static_cast<SDL_GLContext>(p->gl_context));
  if (p->window) SDL_DestroyWindow(p->window);
  p->gl_context = nullptr;
  p->window = nullptr;
  QuitSdlIfOwned();
}

void launcher_platform_set_icon(LauncherPlatform *p, const char *path) {
  if (!p || !p->window || !path || !*path) return;
  int w = 0, h = 0;
  uint8_t *pixels = launcher_image_load_rgba(path, &w, &h);
  if (!pixels) return;
  SDL_Surface *surface = SDL_CreateSurfaceFrom(w, h, SDL_PIXELFORMAT_RGBA32, pixels, w * 4);
  if (surface) {
    SDL_SetWindowIcon(p->window, surface);
    SDL_DestroySurface(surface);
  }
  launcher_image_free(pixels);
}

void launcher_platform_resize(LauncherPlatform *p, int w, int h) {
  if (!p || !p->window || w <= 0 || h <= 0) return;
  SDL_SetWindowSize(p->window, w, h);
  launcher_platform_refresh_metrics(p);
}

bool launcher_platform_pump(LauncherPlatform *p, void (*on_native)(const void *native, void *ctx), void *ctx) {
  bool open = true;
  SDL_Event e;
  const void *native = nullptr;
  while (PollEventWithNative(&e, &native)) {
    if (on_native) on_native(native, ctx);
    switch (e.type) {
      case SDL_EVENT_QUIT: open = false; break;
      case SDL_EVENT_WINDOW_CLOSE_REQUESTED:
        if (p && p->window && e.window.windowID == SDL_GetWindowID(p->window)) open = false;
        break;
      case SDL_EVENT_WINDOW_RESIZED:
      case SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED: launcher_platform_refresh_metrics(p); break;
      default: break;
    }
  }
  return open;
}
