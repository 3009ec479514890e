// The on-screen display (see snes_osd.h). Images live in static buffers and are
// redrawn only when their text or value changed, so composing allocates nothing.
#include "host/snes_osd.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/sdl3_compat.h"
#include "host/snes_overlay_draw.h"

namespace {

constexpr int kImgMaxW = 1032, kImgMaxH = 42, kVolW = 60, kVolH = 160, kRing = 64, kMaxChars = 64;
constexpr uint32_t kPanel = 0xFF202020u, kWhite = 0xFFFFFFFFu;

uint32_t SdlTicks() { return (uint32_t)SDL_GetTicks(); }
uint64_t SdlCounter() { return SDL_GetPerformanceCounter(); }

struct Osd {
  int fps_visible, turbo;
  char status[64];
  int status_active;
  char msg[64];
  int msg_active;
  uint32_t expire_ms;
  int img_dirty = 1, needs_clear;
  float fps_history[kRing];
  int fps_pos, fps_filled;
  float fps_average;
  uint64_t fps_last_tick;
  uint32_t img[kImgMaxW * kImgMaxH];
  int img_w, img_h;
  int vol_percent = -1, vol_active, vol_dirty;
  uint32_t vol_expire_ms;
  uint32_t vol_img[kVolW * kVolH];
  SDL_Renderer *ren;
  SDL_Texture *tex;
  int tw, th;
  uint32_t (*ticks)() = SdlTicks;
  uint64_t (*counter)() = SdlCounter;
  uint64_t frequency;  // 0: SDL's
};
Osd s;

bool Passed(uint32_t now, uint32_t deadline) { return (int32_t)(now - deadline) >= 0; }

uint64_t Frequency() { return s.frequency ? s.frequency : SDL_GetPerformanceFrequency(); }

void RefreshStatus() {
  char text[64];
  int fps = (int)(snes_osd_fps() + 0.5f);
  if (s.fps_visible) {
    std::snprintf(text, sizeof text, s.turbo ? "%d FPS  TURBO" : "%d FPS", fps);
  } else {
    std::snprintf(text, sizeof text, "%s", s.turbo ? "TURBO" : "");
  }
  if (std::strcmp(text, s.status) == 0) return;
  bool was_active = s.status_active;
  std::snprintf(s.status, sizeof s.status, "%s", text);
  s.status_active = text[0] != 0;
  if (!s.status_active && was_active) s.needs_clear = 1;
  s.img_dirty = 1;
}

void ExpireToast() {
  if (!s.msg_active || !Passed(s.ticks(), s.expire_ms)) return;
  s.msg_active = 0;
  s.msg[0] = 0;
  s.needs_clear = 1;
  s.img_dirty = 1;
}

void ClearFpsHistory() {
  std::memset(s.fps_history, 0, sizeof s.fps_history);
  s.fps_pos = s.fps_filled = 0;
  s.fps_average = 0;
  s.fps_last_tick = 0;
}

// One line of double-size text; any byte outside 32..126 draws as '?'.
void DrawLine(int x, int y, const char *text) {
  for (int i = 0; text[i] && i < kMaxChars; i++) {
    unsigned c = (unsigned char)text[i];
    const uint8_t *glyph = FONT8X8[(c < 32 || c > 126 ? '?' : c) - 32];
    for (int r = 0; r < 8; r++) {
      for (int b = 0; b < 8; b++) {
        if (glyph[r] >> b & 1) snes_ovl_fill_rect(s.img, s.img_w, s.img_h, x + 16 * i + 2 * b, y + 2 * r, 2, 2, kWhite);
      }
    }
  }
}

void DrawTextImage() {
  const char *lines[2];
  int n = 0;
  if (s.status_active) lines[n++] = s.status;
  if (s.msg_active) lines[n++] = s.msg;
  size_t longest = 0;
  for (int i = 0; i < n; i++) longest = std::strlen(lines[i]) > longest ? std::strlen(lines[i]) : longest;
  if (longest > kMaxChars) longest = kMaxChars;
  s.img_w = 16 * (int)longest + 8;
  s.img_h = n == 1 ? 24 : 42;
  snes_ovl_fill_rect(s.img, s.img_w, s.img_h, 0, 0, s.img_w, s.img_h, kPanel);
  for (int i = 0; i < n; i++) DrawLine(4, 4 + 18 * i, lines[i]);
  s.img_dirty = 0;
}

bool BuildTextImage() {
  ExpireToast();
  if (!s.status_active && !s.msg_active) return false;
  if (s.img_dirty) DrawTextImage();
  return true;
}

void DrawVolumeImage() {
  snes_ovl_fill_rect(s.vol_img, kVolW, kVolH, 0, 0, kVolW, kVolH, 0xC0202020u);
  snes_ovl_fill_rect(s.vol_img, kVolW, kVolH, 22, 4, 16, 128, 0xFF505050u);
  int q = (64 * s.vol_percent + 50) / 100;
  snes_ovl_fill_rect(s.vol_img, kVolW, kVolH, 22, 132 - 2 * q, 16, 2 * q, kWhite);
  for (int y : {36, 68, 100}) {
    snes_ovl_fill_rect(s.vol_img, kVolW, kVolH, 20, y, 2, 2, 0xFFC0C0C0u);
    snes_ovl_fill_rect(s.vol_img, kVolW, kVolH, 38, y, 2, 2, 0xFFC0C0C0u);
  }
  char text[8];
  int len = std::snprintf(text, sizeof text, "%d%%", s.vol_percent);
  int x = 30 - 8 * len;
  for (int i = 0; i < len; i++) {
    const uint8_t *glyph = FONT8X8[(unsigned char)text[i] - 32];
    for (int r = 0; r < 8; r++) {
      for (int b = 0; b < 8; b++) {
        if (glyph[r] >> b & 1)
          snes_ovl_fill_rect(s.vol_img, kVolW, kVolH, x + 16 * i + 2 * b, 138 + 2 * r, 2, 2, kWhite);
      }
    }
  }
  s.vol_dirty = 0;
}

int Nothing(const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

int Image(const uint32_t *img, int w, int h, const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = img;
  if (width) *width = w;
  if (height) *height = h;
  return 1;
}

void ShowSlotToast(const char *format, int slot) {
  char text[64];
  std::snprintf(text, sizeof text, format, slot + 1);
  snes_osd_push(text, 2000);
}

}  // namespace

int snes_osd_image(const uint32_t **pixels, int *width, int *height) {
  if (!BuildTextImage()) return Nothing(pixels, width, height);
  return Image(s.img, s.img_w, s.img_h, pixels, width, height);
}

int snes_osd_volume_image(const uint32_t **pixels, int *width, int *height) {
  if (!s.vol_active) return Nothing(pixels, width, height);
  if (Passed(s.ticks(), s.vol_expire_ms)) {
    s.vol_active = 0;
    s.needs_clear = 1;
    return Nothing(pixels, width, height);
  }
  if (s.vol_dirty) DrawVolumeImage();
  return Image(s.vol_img, kVolW, kVolH, pixels, width, height);
}

int snes_osd_needs_present() {
  ExpireToast();
  if (s.msg_active || s.status_active) return 1;
  if (s.vol_active) {
    if (Passed(s.ticks(), s.vol_expire_ms)) {
      s.vol_active = 0;
      s.needs_clear = 1;
    }
    return 1;
  }
  return s.needs_clear;
}

void snes_osd_present_done() { s.needs_clear = 0; }

void snes_osd_draw_sdl(SDL_Renderer *renderer) {
  if (!renderer) return;
  if (!BuildTextImage()) {
    s.needs_clear = 0;
    return;
  }
  if (!s.tex || s.ren != renderer || s.tw != s.img_w || s.th != s.img_h) {
    if (s.tex && s.ren == renderer) SDL_DestroyTexture(s.tex);
    s.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.img_w, s.img_h);
    s.ren = renderer;
    s.tw = s.img_w;
    s.th = s.img_h;
    if (!s.tex) return;
    SDL_SetTextureBlendMode(s.tex, SDL_BLENDMODE_BLEND);
  }
  void *dst = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(s.tex, nullptr, &dst, &pitch)) {
    for (int y = 0; y < s.img_h; y++) {
      std::memcpy(static_cast<uint8_t *>(dst) + (size_t)y * pitch, s.img + (size_t)y * s.img_w, (size_t)s.img_w * 4);
    }
    SDL_UnlockTexture(s.tex);
  }
  SDL_FRect rect = {8.0f, 8.0f, (float)s.img_w, (float)s.img_h};
  SDL_RenderTexture(renderer, s.tex, nullptr, &rect);
  s.needs_clear = 0;
}

void snes_osd_toggle_fps() { snes_osd_set_fps_visible(!s.fps_visible); }

void snes_osd_set_fps_visible(int on) {
  on = on != 0;
  if (on == s.fps_visible) return;
  s.fps_visible = on;
  if (on) ClearFpsHistory();
  RefreshStatus();
}

int snes_osd_fps_visible() { return s.fps_visible; }

float snes_osd_fps() {
  if (s.fps_filled) return s.fps_average;
  return s.fps_pos ? kRing * s.fps_average / s.fps_pos : 0.0f;
}

void snes_osd_note_frame() {
  uint64_t t = s.counter();
  uint64_t f = Frequency();
  if (f == 0 || s.fps_last_tick == 0 || t == s.fps_last_tick) {
    s.fps_last_tick = t;
    return;
  }
  float r = (float)((double)f / (double)(t - s.fps_last_tick));
  s.fps_average += (r - s.fps_history[s.fps_pos]) / kRing;
  s.fps_history[s.fps_pos] = r;
  s.fps_pos = (s.fps_pos + 1) % kRing;
  if (s.fps_pos == 0) s.fps_filled = 1;
  if (s.fps_visible) RefreshStatus();
  s.fps_last_tick = t;
}

void snes_osd_set_turbo(int on) {
  on = on != 0;
  if (on == s.turbo) return;
  s.turbo = on;
  RefreshStatus();
}

int snes_osd_turbo() { return s.turbo; }

void snes_osd_push(const char *message, int duration_ms) {
  if (!message || !*message) return;
  std::snprintf(s.msg, sizeof s.msg, "%s", message);
  s.msg_active = 1;
  s.expire_ms = s.ticks() + (uint32_t)(duration_ms > 0 ? duration_ms : 2000);
  s.img_dirty = 1;
}

void snes_osd_push_slot_saved(int slot) { ShowSlotToast("Slot %d saved", slot); }
void snes_osd_push_slot_loaded(int slot) { ShowSlotToast("Slot %d loaded", slot); }
void snes_osd_push_slot_empty(int slot) { ShowSlotToast("Slot %d empty", slot); }

void snes_osd_note_volume(int percent) {
  percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  if (percent != s.vol_percent) {
    s.vol_percent = percent;
    s.vol_dirty = 1;
  }
  s.vol_active = 1;
  s.vol_expire_ms = s.ticks() + 1500;
}

int snes_osd_volume() { return s.vol_percent; }

void snes_osd_reset_for_test(uint32_t (*ticks_ms)(), uint64_t (*counter)(), uint64_t frequency) {
  if (s.tex) SDL_DestroyTexture(s.tex);
  s = Osd{};
  if (ticks_ms) s.ticks = ticks_ms;
  if (counter) s.counter = counter;
  s.frequency = frequency;
}
