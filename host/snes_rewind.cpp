// Rewind (see snes_rewind.h). Each slot's buffer is allocated once, sized from the
// first measured snapshot plus an eighth and 4 KiB, and reused for the ring's life.
#include "host/snes_rewind.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/snes_overlay_draw.h"
#include "runtime/snapshot.h"

namespace {

constexpr int kThumbW = 128, kThumbH = 112, kStripW = 512, kStripH = 176;
constexpr size_t kMeasureBytes = 2u * 1024 * 1024;

int s_host_enabled = 1, s_host_depth, s_host_interval;
int s_enabled = 1, s_configured, s_depth = 60, s_interval = 6;
RewindSlot *s_ring;
int s_head, s_count, s_frame_tick;
size_t s_blob_size;
int s_open, s_sel;
uint32_t s_live_thumb[kThumbW * kThumbH];
int s_have_live_thumb;
uint32_t s_strip[kStripW * kStripH];

int Wrap(int i) { return ((i % s_depth) + s_depth) % s_depth; }
RewindSlot &Selected() { return s_ring[Wrap(s_head - 1 - s_sel)]; }

// A decimal switch when set and not empty.
bool EnvInt(const char *name, int *out) {
  const char *v = std::getenv(name);
  if (!v || !*v) return false;
  *out = std::atoi(v);
  return true;
}
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool Measure() {
  void *probe = std::malloc(kMeasureBytes);
  size_t n = probe ? RtlSaveSnapshotToMemory(probe, kMeasureBytes) : 0;
  std::free(probe);
  if (!n) return false;
  s_blob_size = n;
  std::fprintf(stderr, "[snes_rewind] snapshot is %zu bytes; ring is %.1f MB\n", n,
               (double)s_depth * (double)n / 1048576.0);
  return true;
}

void DrawCell(int k, int h) {
  int x0 = 12 + 78 * k;
  RewindSlot &slot = s_ring[Wrap(s_head - 1 - h)];
  for (int y = 0; y < 63; y++) {
    uint32_t *row = s_strip + (size_t)(42 + y) * kStripW + x0;
    for (int x = 0; x < 72; x++) {
      row[x] =
          slot.has_thumb ? slot.thumbnail[(y * kThumbH / 63) * kThumbW + x * kThumbW / 72] | 0xFF000000u : 0xFF202028u;
    }
  }
  if (h == s_sel) {
    snes_ovl_stroke_rect(s_strip, kStripW, kStripH, x0 - 1, 41, 74, 65, 0xFFFFFFFFu);
    snes_ovl_stroke_rect(s_strip, kStripW, kStripH, x0, 42, 72, 63, 0xFFFFFFFFu);
  } else {
    snes_ovl_stroke_rect(s_strip, kStripW, kStripH, x0 - 1, 41, 74, 65, 0xFF404048u);
  }
}

void DrawStrip() {
  snes_ovl_fill_rect(s_strip, kStripW, kStripH, 0, 0, kStripW, kStripH, 0xE0101014u);
  snes_ovl_draw_text(s_strip, kStripW, kStripH, 12, 10, "REWIND", 0xFFFFD24Du, 2);
  float seconds = snes_rewind_selected_seconds();
  int whole = (int)seconds;
  int tenths = (int)((seconds - (float)whole) * 10.0f + 0.5f);
  if (tenths >= 10) {
    whole++;
    tenths = 0;
  }
  char age[24];
  int len = std::snprintf(age, sizeof age, "-%d.%dS", whole, tenths);
  snes_ovl_draw_text(s_strip, kStripW, kStripH, 500 - 16 * len, 10, age, 0xFFE2E5EBu, 2);
  snes_ovl_fill_rect(s_strip, kStripW, kStripH, 12, 30, 488, 4, 0xFF303030u);
  if (s_count > 1) {
    int d = s_sel * 488 / (s_count - 1);
    int right = 499 - d > 13 ? 499 - d : 13;
    snes_ovl_fill_rect(s_strip, kStripW, kStripH, 12, 30, right - 12 + 1, 4, 0xFFE0E0E0u);
  }
  snes_ovl_fill_rect(s_strip, kStripW, kStripH, 0, 132, 512, 44, 0xFF171B25u);
  snes_ovl_draw_button(s_strip, kStripW, kStripH, 12, 145, 'A', 0xFF6BE06Bu);
  snes_ovl_draw_text(s_strip, kStripW, kStripH, 36, 150, "SELECT", 0xFFE2E5EBu, 1);
  snes_ovl_draw_button(s_strip, kStripW, kStripH, 120, 145, 'B', 0xFFFF6B6Bu);
  snes_ovl_draw_text(s_strip, kStripW, kStripH, 144, 150, "BACK", 0xFFE2E5EBu, 1);
  int first = s_sel - 3 > 0 ? s_sel - 3 : 0;
  if (s_count < first + 6) first = s_count - 6 > 0 ? s_count - 6 : 0;
  for (int k = 0; k < 6; k++) {
    int h = first + 5 - k;
    if (h < s_count) DrawCell(k, h);
  }
}

}  // namespace

void snes_rewind_set_defaults(int enabled, int depth, int interval) {
  s_host_enabled = enabled != 0;
  if (depth > 0) s_host_depth = depth;
  if (interval > 0) s_host_interval = interval;
}

void snes_rewind_configure() {
  int depth = s_host_depth > 0 ? s_host_depth : 60;
  int interval = s_host_interval > 0 ? s_host_interval : 6;
  if (s_configured) return;
  s_configured = 1;
  const char *off = std::getenv("HALYARD_REWIND");
  if (!s_host_enabled || (off && off[0] == '0')) {
    s_enabled = 0;
    return;
  }
  int v = 0;
  s_depth = EnvInt("HALYARD_REWIND_DEPTH", &v) ? Clamp(v, 4, 240) : depth;
  s_interval = EnvInt("HALYARD_REWIND_INTERVAL", &v) ? Clamp(v, 1, 60) : interval;
  s_ring = static_cast<RewindSlot *>(std::calloc((size_t)s_depth, sizeof(RewindSlot)));
  if (!s_ring) {
    std::fprintf(stderr, "[snes_rewind] could not allocate %d slots; disabled\n", s_depth);
    s_enabled = 0;
    return;
  }
  std::fprintf(stderr, "[snes_rewind] %d snapshots every %d frames (%.1fs of history)\n", s_depth, s_interval,
               s_depth * s_interval / 60.0);
}

void snes_rewind_shutdown() {
  if (s_ring) {
    for (int i = 0; i < s_depth; i++) std::free(s_ring[i].buffer);
    std::free(s_ring);
  }
  s_ring = nullptr;
  s_head = s_count = s_sel = s_frame_tick = s_have_live_thumb = s_open = 0;
  s_blob_size = 0;
  s_enabled = 1;
  s_configured = 0;
}

int snes_rewind_enabled() { return s_enabled && s_ring; }

void snes_rewind_note_frame() {
  if (!s_enabled || !s_ring || s_open) return;
  if (++s_frame_tick < s_interval) return;
  s_frame_tick = 0;
  if (!s_blob_size && !Measure()) return;
  RewindSlot &slot = s_ring[s_head];
  if (!slot.buffer) {
    slot.capacity = s_blob_size + s_blob_size / 8 + 4096;
    slot.buffer = static_cast<uint8_t *>(std::malloc(slot.capacity));
    if (!slot.buffer) {
      slot.capacity = 0;
      return;
    }
  }
  size_t n = RtlSaveSnapshotToMemory(slot.buffer, slot.capacity);
  if (!n) {
    slot.valid = 0;
    return;
  }
  slot.used = n;
  slot.valid = 1;
  slot.has_thumb = s_have_live_thumb;
  if (s_have_live_thumb) std::memcpy(slot.thumbnail, s_live_thumb, sizeof s_live_thumb);
  s_head = (s_head + 1) % s_depth;
  if (s_count < s_depth) s_count++;
}

void snes_rewind_note_framebuffer(const uint32_t *pixels, int width, int height) {
  if (!s_enabled || !s_ring || !pixels || width <= 0 || height <= 0 || s_open) return;
  for (int y = 0; y < kThumbH; y++) {
    const uint32_t *src = pixels + (size_t)(y * height / kThumbH) * width;
    uint32_t *dst = s_live_thumb + y * kThumbW;
    for (int x = 0; x < kThumbW; x++) dst[x] = src[x * width / kThumbW] | 0xFF000000u;
  }
  s_have_live_thumb = 1;
}

int snes_rewind_open() {
  if (!s_enabled || !s_ring || s_count < 2) return 0;
  s_open = 1;
  s_sel = 0;
  return 1;
}

int snes_rewind_is_open() { return s_open; }

int snes_rewind_step(int direction) {
  if (!s_open) return 0;
  s_sel = Clamp(s_sel + (direction < 0 ? 1 : -1), 0, s_count - 1);
  return s_sel;
}

float snes_rewind_selected_seconds() { return (float)(s_sel * s_interval) / 60.0f; }

void snes_rewind_commit() {
  if (s_sel < 0 || s_sel >= s_count) {
    s_open = 0;
    return;
  }
  if (!s_open) return;
  s_open = 0;
  RewindSlot &slot = Selected();
  if (!slot.valid) return;
  if (!RtlLoadSnapshotFromMemory(slot.buffer, slot.used)) {
    std::fprintf(stderr, "[snes_rewind] snapshot %d refused; staying put\n", s_sel);
    return;
  }
  s_count -= s_sel;
  s_head = Wrap(s_head - s_sel);
  s_sel = 0;
  s_frame_tick = 0;
}

void snes_rewind_close() {
  s_open = 0;
  s_sel = 0;
}

int snes_rewind_overlay_image(const uint32_t **pixels, int *width, int *height) {
  bool open = s_open != 0;
  if (open) DrawStrip();
  if (pixels) *pixels = open ? s_strip : nullptr;
  if (width) *width = open ? kStripW : 0;
  if (height) *height = open ? kStripH : 0;
  return open ? 1 : 0;
}

int snes_rewind_count() { return s_count; }
int snes_rewind_depth() { return s_depth; }
int snes_rewind_interval() { return s_interval; }
