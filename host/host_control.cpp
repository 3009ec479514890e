// The host control interface (see host_control.h).
#include "host/host_control.h"

#include <cstdio>
#include <cstring>

#include "base/host_report.h"
#include "host/config.h"
#include "host/config_writer.h"
#include "host/desktop_game.h"
#include "host/host_events.h"
#include "host/host_main.h"
#include "host/opengl.h"
#include "host/present.h"
#include "host/sdl_renderer.h"
#include "host/snes_runahead.h"
#include "launcher/recomp_frame_blend.h"
#include "runtime/rtl_audio.h"

int halyard_desktop_frame_width() { return g_snes_width > 0 ? g_snes_width : 256; }
int halyard_desktop_frame_height() { return g_snes_height > 0 ? g_snes_height : 224; }
void halyard_desktop_request_clock_reset() { g_reset_clock = true; }
bool halyard_host_frame_is_live() { return !RtlSpeculativeFrame(); }

void halyard_request_exit() {
  if (RtlSpeculativeFrame()) return;
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_EVENT_QUIT;
  if (!SDL_PushEvent(&e)) host_report_breadcrumb("host exit request could not be queued: %s", SDL_GetError());
}

void halyard_desktop_set_widescreen(int on) {
  g_config.widescreen = on != 0;
  WriteConfigFile(g_active_config_file);
}

void halyard_set_fullscreen(int n) {
  g_config_dirty = true;
  bool on = n > 0;
  g_config.fullscreen = on ? 1 : 0;
  HostShowFullscreen(on);
}

void HostShowFullscreen(bool on) {
  if (on) {
    g_win_flags |= SDL_WINDOW_FULLSCREEN;
  } else {
    g_win_flags &= ~(uint32_t)SDL_WINDOW_FULLSCREEN;
  }
  if (g_window) SDL_SetWindowFullscreen(g_window, on);
  g_cursor = !on;
  if (g_cursor) {
    SDL_ShowCursor();
  } else {
    SDL_HideCursor();
  }
}

int halyard_get_fullscreen() { return g_config.fullscreen; }

int HostSwapInterval() {
  bool own_rate = g_game && g_game->presentation_hz && g_game->presentation_hz(0.0) > 0;
  if (own_rate || g_config.disable_frame_delay || g_config.vsync == 0) return 0;
  return g_config.vsync == 2 ? -1 : 1;
}

void halyard_set_vsync(int n) {
  g_config_dirty = true;
  g_config.vsync = (uint8_t)(n < 0 ? 0 : n > 2 ? 2 : n);
  halyard_opengl_set_vsync(HostSwapInterval());
  if (g_renderer_funcs.Reconfigure) g_renderer_funcs.Reconfigure();
}

int halyard_get_vsync() { return g_config.vsync; }

void halyard_set_frame_blend(int on) {
  g_config_dirty = true;
  g_config.frame_blend = on != 0;
  if (g_config.frame_blend && !g_blend) {
    g_blend = recomp_frame_blend_create();
    if (!g_blend) {
      std::fprintf(stderr, "[video] frame blending unavailable (out of memory)\n");
      g_config.frame_blend = 0;
    }
  }
  bool reset = g_blend != nullptr;
  if (g_blend) recomp_frame_blend_reset(g_blend);
  g_blend_frame = 0;
  if (g_config.frame_blend && reset) host_report_breadcrumb("frame blending on ([Graphics] FrameBlend)");
}

int halyard_get_frame_blend() { return g_config.frame_blend; }

void halyard_set_run_ahead(int n) {
  g_config_dirty = true;
  g_config.run_ahead = n < 0 ? 0 : n;
  snes_runahead_set_frames(g_config.run_ahead);
}

int halyard_get_run_ahead() { return g_config.run_ahead; }

void halyard_set_window_scale(int n) {
  if (g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN)) return;
  if (!g_window && (g_win_flags & SDL_WINDOW_FULLSCREEN)) return;
  g_current_window_scale = (uint8_t)(n < 1 ? 1 : n > 10 ? 10 : n);
  ChangeWindowScale(0);
  g_config_dirty = true;
  g_config.window_scale = g_current_window_scale;
}

int halyard_get_window_scale() { return g_config.window_scale; }

int halyard_desktop_new_renderer() { return (int)(g_ppu_render_flags & 1u); }

void halyard_desktop_set_new_renderer(int on) {
  g_config.new_renderer = on != 0;
  if (on) {
    g_ppu_render_flags |= 1u;
  } else {
    g_ppu_render_flags &= ~1u;
  }
  g_new_ppu = on ? true : g_ws_active;
}
