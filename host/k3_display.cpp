// Display geometry of this game (see k3_display.h). Called by the game descriptor's
// frame-size and window hooks, the widescreen set-up and the presentation path.
#include "host/k3_display.h"

#include <algorithm>
#include <cmath>

#include "console/snes.h"
#include "host/config.h"
#include "host/host_main.h"
#include "host/present.h"
#include "mods/mod_runtime.h"

void K3Display_SetWidescreenEnabled(bool on) { halyard_desktop_set_widescreen(on ? 1 : 0); }

// The widescreen feature of a mod package: every activation first switches the wide
// picture off, then the plugin "korvane-3.widescreen" switches it on when an enabled
// feature lists it. Registered before main.
static void k3_widescreen_reset() { K3Display_SetWidescreenEnabled(false); }
static void k3_widescreen_activate() { K3Display_SetWidescreenEnabled(true); }
static void k3_register_widescreen_plugin() {
  snes_mod_register_reset_callback(k3_widescreen_reset);
  snes_mod_register_activation_plugin("korvane-3.widescreen", k3_widescreen_activate);
}
static const bool s_widescreen_plugin_registered = (k3_register_widescreen_plugin(), true);
bool K3Display_IsWidescreenEnabled() { return g_config.widescreen != 0; }
bool K3Display_IsWidescreenActive() { return g_ws_active; }
int K3Display_GetCurrentFrameWidth() { return halyard_desktop_frame_width(); }

int K3Display_ComputeFrameWidth(int drawable_w, int drawable_h, bool wide) {
  if (drawable_w <= 0 || drawable_h <= 0 || !wide) return 256;
  // 192 = 224 x 6/7: as wide as a 224-line picture of 7:6 pixels filling the shape.
  int64_t q = (192 * (int64_t)drawable_w) / drawable_h;
  int64_t r = (192 * (int64_t)drawable_w) % drawable_h;
  int64_t n = 2 * r > drawable_h ? q + 1 : q;
  n = (n + 1) & ~(int64_t)1;
  return (int)std::clamp<int64_t>(n, 256, 800);
}

void K3Display_ComputePresentationSize(int frame_w, int frame_h, int *out_w, int *out_h) {
  if (!out_w || !out_h) return;
  *out_w = frame_w > 0 ? (7 * frame_w + 3) / 6 : 299;
  *out_h = frame_h > 0 ? frame_h : 224;
}

K3Viewport *K3Display_ComputeViewport(int frame_w, int frame_h, int drawable_w, int drawable_h, bool fill,
                                      bool integer_scale, K3Viewport *out) {
  if (!out) return nullptr;
  *out = K3Viewport{0, 0, std::max(drawable_w, 1), std::max(drawable_h, 1)};
  if (frame_w <= 0 || frame_h <= 0 || drawable_w <= 0 || drawable_h <= 0 || fill) return out;
  double shown_w = frame_w * 7.0 / 6.0;
  double s = std::min(drawable_w / shown_w, drawable_h / (double)frame_h);
  if (integer_scale) {
    if (s >= 1.0) s = std::trunc(s);
    out->width = (int32_t)std::trunc(shown_w * s + 0.5);
    out->height = (int32_t)std::trunc(frame_h * s + 0.5);
    out->x = (drawable_w - out->width) / 2;
    out->y = (drawable_h - out->height) / 2;
    return out;
  }
  out->height = (int32_t)std::trunc(frame_h * s + 0.5);
  out->width = (int32_t)std::trunc(shown_w * s + 0.5);
  // A gap of less than one source pixel is stretched over rather than left as a bar.
  int gx = drawable_w - out->width;
  int gy = drawable_h - out->height;
  if (gx > 0 && gx <= (drawable_w + 255) >> 8) {
    out->x = 0;
    out->width = drawable_w;
  } else {
    out->x = gx / 2;
  }
  if (gy > 0 && gy <= (drawable_h + 223) / 224) {
    out->y = 0;
    out->height = drawable_h;
  } else {
    out->y = (drawable_h - out->height) / 2;
  }
  return out;
}

int K3Display_GetWindowBaseWidth(int frame_w) { return frame_w > 0 ? (5 * frame_w + 2) >> 2 : 320; }
int K3Display_GetWindowBaseHeight() { return 240; }

uint16_t K3Display_ExpandStageScroll(uint16_t prev, uint8_t low) {
  int c = (prev & 0xFF00) | low;
  int d = c - prev;
  if (d > 128) return (uint16_t)(c - 256);
  if (d < -128) return (uint16_t)(c + 256);
  return (uint16_t)c;
}

bool K3UseNativeFrame() {
  const uint8_t *ram = g_snes ? g_snes->wram : nullptr;
  if (!ram) return false;
  uint8_t mode = ram[0x00D1];
  if (mode == 6) return ram[0x00D2] == 0;
  if (mode == 4 && ram[0x1FAE] == 12) return ram[0x1FB5] >= 3 && ram[0x1FB5] <= 8;
  return false;
}
