// Video output through SDL's 2D renderer, the renderer choice list, window scaling and
// the window hit test (see sdl_renderer.h). Main thread only.
#include "host/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/host_report.h"
#include "host/config.h"
#include "host/desktop_game.h"
#include "host/host_main.h"
#include "host/present.h"

RendererFuncs g_renderer_funcs;
SDL_Renderer *g_renderer;
SDL_Texture *g_texture;
SDL_Rect g_sdl_renderer_rect;
SDL_Rect g_sdl_present_rect;

int g_renderer_count;
char g_renderer_id[kRendererMax][kRendererNameSize];
char g_renderer_label[kRendererMax][kRendererNameSize];
const char *g_renderer_label_ptr[kRendererMax];

uint8_t g_current_window_scale;

namespace {

// Shown width against height per display_aspect: 4:3, 8:7 (square pixels), 1:1.
const int kNumerators[3] = {7, 1, 7};
const int kDenominators[3] = {6, 1, 8};

int s_texture_w, s_texture_h;  // size of g_texture

void CopyName(char *dst, const char *src) { std::snprintf(dst, kRendererNameSize, "%s", src); }

void AddRenderer(const char *id, const char *label) {
  CopyName(g_renderer_id[g_renderer_count], id);
  CopyName(g_renderer_label[g_renderer_count], label);
  g_renderer_count++;
}

const char *DriverLabel(const char *name) {
  static const struct {
    const char *name, *label;
  } kLabels[] = {
      {"direct3d", "Direct3D 9"}, {"direct3d11", "Direct3D 11"}, {"direct3d12", "Direct3D 12"}, {"vulkan", "Vulkan"},
      {"metal", "Metal"},         {"gpu", "SDL3_GPU"},           {"software", "Software"}};
  for (const auto &l : kLabels) {
    if (std::strcmp(name, l.name) == 0) return l.label;
  }
  return name;
}

// Swap interval for the settings: 0 unpaced, -1 adaptive, 1 every refresh.
int WantedVsync() {
  bool own_rate = g_game && g_game->presentation_hz && g_game->presentation_hz(0.0) > 0;
  if (own_rate || g_config.disable_frame_delay || g_config.vsync == 0) return 0;
  return g_config.vsync == 2 ? -1 : 1;
}

void ApplyVsync() {
  int interval = WantedVsync();
  if (!SDL_SetRenderVSync(g_renderer, interval) && interval == -1) SDL_SetRenderVSync(g_renderer, 1);
}

SDL_ScaleMode FilterMode() { return g_config.linear_filtering ? SDL_SCALEMODE_LINEAR : SDL_SCALEMODE_NEAREST; }

bool CreateTexture(int w, int h) {
  g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!g_texture) return false;
  s_texture_w = w;
  s_texture_h = h;
  return true;
}

}  // namespace

void RendererEnumerate() {
  if (g_renderer_count != 0) return;
  AddRenderer("auto", "Auto");
  AddRenderer("opengl", "OpenGL");  // OpenGL has its own presenter
  int n = SDL_GetNumRenderDrivers();
  for (int i = 0; i < n && g_renderer_count < kRendererMax; i++) {
    const char *name = SDL_GetRenderDriver(i);
    if (!name || !*name || !std::strcmp(name, "opengl") || !std::strcmp(name, "opengles2") ||
        !std::strcmp(name, "opengles")) {
      continue;
    }
    AddRenderer(name, DriverLabel(name));
  }
  for (int i = 0; i < g_renderer_count; i++) g_renderer_label_ptr[i] = g_renderer_label[i];
}

int RendererChoice() {
  RendererEnumerate();
  const char *want = g_config.renderer;
  if (!want[0]) want = g_config.output_method == 2 ? "opengl" : g_config.output_method == 1 ? "software" : "auto";
  for (int i = 0; i < g_renderer_count; i++) {
    if (std::strcmp(g_renderer_id[i], want) == 0) return i;
  }
  if (std::strcmp(want, "auto") != 0) {
    std::fprintf(stderr, "[video] Renderer '%s' is not available in this build; using Auto\n", want);
  }
  return 0;
}

void RendererApply(int index) {
  RendererEnumerate();
  if (index < 0 || index >= g_renderer_count) index = 0;
  const char *id = g_renderer_id[index];
  size_t n = strnlen(id, sizeof(g_config.renderer) - 1);
  std::memcpy(g_config.renderer, id, n);
  g_config.renderer[n] = '\0';
  if (!std::strcmp(id, "opengl")) {
    g_config.output_method = 2;
  } else if (!std::strcmp(id, "software")) {
    g_config.output_method = 1;
  } else {
    g_config.output_method = 0;
    if (std::strcmp(id, "auto") != 0) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, id);
      host_report_breadcrumb("renderer request: %s ([Graphics] Renderer)", id);
    }
  }
}

bool SdlRenderer_Init(SDL_Window *window) {
  if (g_config.shader) std::fprintf(stderr, "Warning: Shaders are supported only with the OpenGL backend\n");
  if (g_config.output_method == 1) {
    g_renderer = SDL_CreateRenderer(window, "software");
  } else {
    g_renderer = SDL_CreateRenderer(window, nullptr);  // SDL honours the driver hint
    if (g_renderer) ApplyVsync();
  }
  if (!g_renderer) {
    std::printf("Failed to create renderer: %s\n", SDL_GetError());
    return false;
  }
  if (HostGetenv("HOST_PROFILE") || HostGetenv("FRAME_TIMING")) {
    const char *name = SDL_GetRendererName(g_renderer);
    int vsync = -2;
    if (!SDL_GetRenderVSync(g_renderer, &vsync)) vsync = -2;
    const SDL_DisplayMode *mode = SDL_GetCurrentDisplayMode(SDL_GetDisplayForWindow(window));
    double display_hz = mode && mode->refresh_rate > 0 ? mode->refresh_rate : 60.0;
    std::printf("Renderer: %s (vsync=%d display_hz=%.3f simulation_hz=%.6f)\n", name ? name : "(unknown)", vsync,
                display_hz, g_simulation_hz);
  }
  int w = g_snes_width > 0 ? g_snes_width : 256;
  int h = g_snes_height > 0 ? g_snes_height : 224;
  if (!CreateTexture(w, h)) {
    std::printf("Failed to create texture: %s\n", SDL_GetError());
    SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
    return false;
  }
  SDL_SetTextureBlendMode(g_texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(g_texture, FilterMode());
  return true;
}

void SdlRenderer_Destroy() {
  if (g_texture) SDL_DestroyTexture(g_texture);
  g_texture = nullptr;
  s_texture_w = s_texture_h = 0;
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  g_renderer = nullptr;
}

bool SdlRenderer_GetOutputSize(int *width, int *height) {
  int w = 0, h = 0;
  bool ok = g_renderer && SDL_GetRenderOutputSize(g_renderer, &w, &h);
  if (!ok) w = h = 0;
  if (width) *width = w;
  if (height) *height = h;
  return ok;
}

SDL_Rect SdlRenderer_FitRect(int w, int h, int out_w, int out_h, int display_aspect, bool ignore_aspect) {
  SDL_Rect r = {0, 0, std::max(out_w, 1), std::max(out_h, 1)};
  if (w < 1 || h < 1 || out_w < 1 || out_h < 1 || ignore_aspect) return r;
  int a = display_aspect >= 0 && display_aspect < 3 ? display_aspect : 0;
  double shown_w = (double)w * kNumerators[a] / kDenominators[a];
  double s = std::min(out_w / shown_w, out_h / (double)h);
  int fw = (int)std::floor(shown_w * s + 0.5);
  int fh = (int)std::floor(h * s + 0.5);
  // Slack of up to one source pixel's worth is stretched over; more gives bars.
  int sx = out_w - fw;
  if (sx > 0 && sx <= (out_w + w - 1) / w) {
    r.x = 0;
    r.w = out_w;
  } else {
    r.x = sx / 2;
    r.w = fw;
  }
  int sy = out_h - fh;
  if (sy > 0 && sy <= (out_h + h - 1) / h) {
    r.y = 0;
    r.h = out_h;
  } else {
    r.y = sy / 2;
    r.h = fh;
  }
  return r;
}

void SdlRenderer_BeginDraw(int width, int height, void **pixels, int *pitch) {
  *pixels = nullptr;
  if (!g_renderer) return;
  if (!g_texture || s_texture_w != width || s_texture_h != height) {
    if (g_texture) SDL_DestroyTexture(g_texture);
    g_texture = nullptr;
    if (!CreateTexture(width, height)) Die("SDL texture allocation failed");
    SDL_SetTextureScaleMode(g_texture, FilterMode());
  }
  SDL_SetTextureBlendMode(g_texture, SDL_BLENDMODE_NONE);
  int out_w = 0, out_h = 0;
  if (!SDL_GetRenderOutputSize(g_renderer, &out_w, &out_h)) out_w = out_h = 0;
  SDL_Rect dst =
      SdlRenderer_FitRect(width, height, out_w, out_h, g_config.display_aspect, g_config.ignore_aspect_ratio != 0);
  if (g_game && g_game->present_rect) {
    DesktopRect r = {dst.x, dst.y, dst.w, dst.h};
    g_game->present_rect(width, height, out_w, out_h, &r);
    dst = SDL_Rect{r.x, r.y, r.w, r.h};
  }
  g_sdl_renderer_rect = SDL_Rect{0, 0, width, height};
  g_sdl_present_rect = dst;
  if (!SDL_LockTexture(g_texture, &g_sdl_renderer_rect, pixels, pitch)) {
    std::printf("Failed to lock texture: %s\n", SDL_GetError());
    *pixels = nullptr;
  }
}

void SdlRenderer_EndDraw() {
  if (!g_renderer || !g_texture) return;
  SDL_UnlockTexture(g_texture);
  SDL_RenderClear(g_renderer);
  const SDL_Rect &s = g_sdl_renderer_rect;
  const SDL_Rect &d = g_sdl_present_rect;
  SDL_FRect src = {(float)s.x, (float)s.y, (float)s.w, (float)s.h};
  SDL_FRect dst = {(float)d.x, (float)d.y, (float)d.w, (float)d.h};
  SDL_RenderTexture(g_renderer, g_texture, &src, &dst);
  SDL_RenderPresent(g_renderer);
}

void SdlRenderer_Reconfigure() {
  if (!g_renderer) return;
  if (g_config.output_method != 1) ApplyVsync();
  if (g_texture) SDL_SetTextureScaleMode(g_texture, FilterMode());
}

void SdlRenderer_FillFuncs(RendererFuncs *funcs) {
  *funcs = RendererFuncs{SdlRenderer_Init,      SdlRenderer_Destroy, SdlRenderer_GetOutputSize,
                         SdlRenderer_BeginDraw, SdlRenderer_EndDraw, SdlRenderer_Reconfigure};
}

void ChangeWindowScale(int delta) {
  if (!g_window) return;
  SDL_WindowFlags flags = SDL_GetWindowFlags(g_window);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;

  int frame_w = g_snes_width > 0 ? g_snes_width : 256;
  int base_w = g_game && g_game->window_base_width ? g_game->window_base_width(frame_w) : (frame_w * 5 + 2) / 4;
  int base_h = g_game && g_game->window_base_height ? g_game->window_base_height() : 240;
  if (base_w < 1) base_w = 1;
  if (base_h < 1) base_h = 1;

  SDL_Rect bounds;
  SDL_DisplayID display = SDL_GetDisplayForWindow(g_window);
  bool have_bounds = display != 0 && SDL_GetDisplayUsableBounds(display, &bounds);
  int top = 31, left = 1, bottom = 1, right = 1;
  int max_scale = 10;
  if (have_bounds) {
    if (!SDL_GetWindowBordersSize(g_window, &top, &left, &bottom, &right)) {
      top = 31, left = 1, bottom = 1, right = 1;
    }
    max_scale =
        std::min((bounds.w - left - right + base_w / 4) / base_w, (bounds.h - top - bottom + base_h / 4) / base_h);
  }
  int scale = std::max(std::min(g_current_window_scale + delta, max_scale), 1);
  g_current_window_scale = (uint8_t)scale;
  int ww = base_w * scale, wh = base_h * scale;
  SDL_SetWindowSize(g_window, ww, wh);

  if (!have_bounds) {
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  float mx = 0, my = 0;
  SDL_GetGlobalMouseState(&mx, &my);
  int x = std::max(bounds.x + left, std::min(bounds.x + bounds.w - left - right - ww, (int)mx - ww / 2));
  int y = std::max(bounds.y + top, std::min(bounds.y + bounds.h - top - bottom - wh, (int)my - wh / 2));
  SDL_SetWindowPosition(g_window, x, y);
}

SDL_HitTestResult HitTestCallback(SDL_Window *window, const SDL_Point *point, void *data) {
  (void)data;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return SDL_HITTEST_NORMAL;
  if (SDL_GetModState() & SDL_KMOD_CTRL) return SDL_HITTEST_DRAGGABLE;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  constexpr int kBand = 20;
  int x = point->x, y = point->y;
  if (y < kBand) {
    return x < kBand       ? SDL_HITTEST_RESIZE_TOPLEFT
           : x < w - kBand ? SDL_HITTEST_RESIZE_TOP
                           : SDL_HITTEST_RESIZE_TOPRIGHT;
  }
  if (y >= h - kBand) {
    return x < kBand       ? SDL_HITTEST_RESIZE_BOTTOMLEFT
           : x < w - kBand ? SDL_HITTEST_RESIZE_BOTTOM
                           : SDL_HITTEST_RESIZE_BOTTOMRIGHT;
  }
  if (x < kBand) return SDL_HITTEST_RESIZE_LEFT;
  if (x >= w - kBand) return SDL_HITTEST_RESIZE_RIGHT;
  return SDL_HITTEST_NORMAL;
}
