// Widescreen settings of the picture unit (see ppu_widescreen.h): stores with
// bounds, read by the line renderers. Called by the host's frame preparation and the
// game's widescreen set-up.
#include "console/ppu_widescreen.h"

#include <cstdlib>
#include <cstring>

namespace {

int clampi(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

void clear_bands(Ppu *ppu) {
  memset(ppu->clamp_band_y0, 0, sizeof ppu->clamp_band_y0);
  memset(ppu->clamp_band_y1, 0, sizeof ppu->clamp_band_y1);
  memset(ppu->repeat_band_y0, 0, sizeof ppu->repeat_band_y0);
  memset(ppu->repeat_band_y1, 0, sizeof ppu->repeat_band_y1);
  memset(ppu->stretch_band_y0, 0, sizeof ppu->stretch_band_y0);
  memset(ppu->stretch_band_y1, 0, sizeof ppu->stretch_band_y1);
  memset(ppu->anchor_band_y0, 0, sizeof ppu->anchor_band_y0);
  memset(ppu->anchor_band_y1, 0, sizeof ppu->anchor_band_y1);
  memset(ppu->anchor_band_x0, 0, sizeof ppu->anchor_band_x0);
  memset(ppu->anchor_band_x1, 0, sizeof ppu->anchor_band_x1);
  memset(ppu->margin_gap_left, 0, sizeof ppu->margin_gap_left);
  memset(ppu->margin_gap_right, 0, sizeof ppu->margin_gap_right);
  memset(ppu->viewport_inset_left, 0, sizeof ppu->viewport_inset_left);
  memset(ppu->viewport_inset_right, 0, sizeof ppu->viewport_inset_right);
  memset(ppu->world_band_y0, 0, sizeof ppu->world_band_y0);
  memset(ppu->world_band_y1, 0, sizeof ppu->world_band_y1);
  memset(ppu->world_band_x0, 0, sizeof ppu->world_band_x0);
  memset(ppu->world_band_x1, 0, sizeof ppu->world_band_x1);
  memset(ppu->world_band_period, 0, sizeof ppu->world_band_period);
  memset(ppu->world_band_clip_source, 0, sizeof ppu->world_band_clip_source);
  memset(ppu->world_band_clip_mask, 0, sizeof ppu->world_band_clip_mask);
  memset(ppu->elastic_y0, 0, sizeof ppu->elastic_y0);
  memset(ppu->elastic_y1, 0, sizeof ppu->elastic_y1);
  memset(ppu->elastic_count, 0, sizeof ppu->elastic_count);
  memset(ppu->elastic_segments, 0, sizeof ppu->elastic_segments);
  ppu->ws_layer_clamp = ppu->ws_layer_mirror = ppu->ws_layer_repeat = 0;
  ppu->window_expansion = ppu->window_expansion_mode = 0;
}

void set_extra(Ppu *ppu, uint16_t extra, bool centred) {
  uint16_t e = extra > kPpuMaxExtra ? (uint16_t)kPpuMaxExtra : extra;
  ppu->extra_space = e;
  ppu->extra_left = ppu->extra_right = centred ? 0 : e;
  ppu->render_extent_left = ppu->render_extent_right = e;
  ppu->view_anchor = 0;
  ppu->oam_full_x_on = 0;
  clear_bands(ppu);
}

// The four width fields from the wanted left and right margins (non-negative).
void split_sides(Ppu *ppu, int left, int right) {
  int es = ppu->extra_space;
  if (!ppu->view_anchor) {
    ppu->extra_left = (uint16_t)(left < es ? left : es);
    ppu->extra_right = (uint16_t)(right < es ? right : es);
    ppu->render_extent_left = ppu->render_extent_right = (uint16_t)es;
    return;
  }
  int e = 2 * es, l = e < 544 ? e : 544;
  int el = left < l ? left : l;
  int er = right < l ? right : l;
  if (er > e - el) er = e - el;
  int rl = el + (e - el - er) / 2;
  if (rl < e - 544) rl = e - 544;
  if (rl > 544) rl = 544;
  ppu->extra_left = (uint16_t)el;
  ppu->extra_right = (uint16_t)er;
  ppu->render_extent_left = (uint16_t)rl;
  ppu->render_extent_right = (uint16_t)(e - rl);
}

inline void set_bit128(uint8_t *set, int n) { set[n >> 3] |= (uint8_t)(1 << (n & 7)); }

void set_hud_range(uint8_t *first, uint8_t *count, uint8_t f, uint8_t c) {
  if (f >= 128 || c == 0) {
    *first = *count = 0;
    return;
  }
  *first = f;
  *count = (uint8_t)(c < 128 - f ? c : 128 - f);
}

// World bands: the common first step of the three setters.
void world_store(Ppu *ppu, int slot, int layer, uint8_t y0, uint8_t y1, uint16_t x0, uint16_t x1, bool clear) {
  if (clear || y0 >= y1 || x0 >= x1) y0 = y1 = 0, x0 = x1 = 0;
  ppu->world_band_y0[slot][layer] = y0;
  ppu->world_band_y1[slot][layer] = y1;
  ppu->world_band_x0[slot][layer] = x0;
  ppu->world_band_x1[slot][layer] = x1;
  ppu->world_band_clip_mask[slot] &= (uint8_t) ~(1 << layer);
  ppu->world_band_period[slot][layer] = 0;
  ppu->world_band_clip_source[slot][layer] = 0;
}

bool world_band_set(const Ppu *ppu, int slot, int layer) {
  return ppu->world_band_y0[slot][layer] < ppu->world_band_y1[slot][layer];
}

}  // namespace

int PpuFrameRowPixels(const Ppu *ppu) { return 256 + ppu->render_extent_left + ppu->render_extent_right; }

// ---------------------------------------------------------------------------
// Extra space

void PpuSetExtraSpace(Ppu *ppu, uint16_t extra) {
  if (ppu) set_extra(ppu, extra, false);
}

void PpuSetExtraSpaceCentered(Ppu *ppu, uint16_t extra) {
  if (ppu) set_extra(ppu, extra, true);
}

void PpuSetExtraSideSpace(Ppu *ppu, int left, int right, int margin) {
  if (!ppu) return;
  split_sides(ppu, left < 0 ? 0 : left, right < 0 ? 0 : right);
  ppu->extra_margin = (uint8_t)clampi(margin, 0, 16);
}

void PpuSetWidescreenViewAnchor(Ppu *ppu, uint8_t anchor) {
  if (!ppu) return;
  ppu->view_anchor = anchor;
  split_sides(ppu, ppu->extra_left, ppu->extra_right);
  if (ppu->extra_margin > 16) ppu->extra_margin = 16;
}

int PpuWsExtraOverride() {
  static int s_value = -2;
  if (s_value == -2) {
    const char *v = getenv("HALYARD_WS_EXTRA");
    if (!v || !*v) {
      s_value = -1;
    } else {
      long n = strtol(v, nullptr, 10);
      s_value = n > kPpuMaxExtra ? kPpuMaxExtra : (int)n;
    }
  }
  return s_value;
}

// ---------------------------------------------------------------------------
// HUD

void PpuSetWidescreenHudSplit(Ppu *ppu, uint8_t lines, uint8_t x0, uint8_t x1) {
  if (!ppu) return;
  uint8_t h = (x0 != 0 && x0 < x1) ? (uint8_t)(lines & 0x7F) : 0;
  ppu->hud_oam_lines = h;
  ppu->hud_x0 = x0;
  ppu->hud_x1 = x1;
  ppu->hud_flags = (uint8_t)((ppu->hud_flags & 0x80) | h);
}

void PpuSetWidescreenHudAlwaysVisible(Ppu *ppu, uint8_t on) {
  if (ppu) ppu->hud_flags = (uint8_t)((ppu->hud_flags & 0x7F) | (on ? 0x80 : 0));
}

void PpuSetWsHudOamBand(Ppu *ppu, uint8_t lines, uint8_t x0, uint8_t x1) {
  if (!ppu) return;
  ppu->hud_oam_lines = (x0 != 0 && x0 < x1) ? lines : 0;
  ppu->hud_x0 = x0;
  ppu->hud_x1 = x1;
}

void PpuSetWsHudOamShift(Ppu *ppu, uint8_t n) {
  if (!ppu) return;
  ppu->hud_oam_first = 0;
  ppu->hud_oam_count = n < 128 ? n : 128;
}

void PpuSetWsHudOamShiftRange(Ppu *ppu, uint8_t first, uint8_t count) {
  if (ppu) set_hud_range(&ppu->hud_oam_first, &ppu->hud_oam_count, first, count);
}

void PpuSetWsHudOamShiftRange2(Ppu *ppu, uint8_t first, uint8_t count) {
  if (ppu) set_hud_range(&ppu->hud_oam_first2, &ppu->hud_oam_count2, first, count);
}

// ---------------------------------------------------------------------------
// Layers

void PpuSetWidescreenBg3Widen(Ppu *ppu, uint8_t line) {
  if (ppu) ppu->bg3_widen = line;
}
void PpuSetWidescreenLayerMask(Ppu *ppu, uint8_t mask) {
  if (ppu) ppu->ws_layer_mask = mask & 0x0F;
}
void PpuSetWidescreenLayerClamp(Ppu *ppu, uint8_t mask) {
  if (ppu) ppu->ws_layer_clamp = mask;
}
void PpuSetWidescreenLayerMirror(Ppu *ppu, uint8_t mask) {
  if (ppu) ppu->ws_layer_mirror = mask;
}
void PpuSetWidescreenLayerRepeat(Ppu *ppu, uint8_t mask) {
  if (ppu) ppu->ws_layer_repeat = mask;
}

void PpuSetWidescreenWindowExpansion(Ppu *ppu, uint8_t expansion, uint8_t mode) {
  if (!ppu) return;
  ppu->window_expansion = expansion & 0x3F;
  ppu->window_expansion_mode = mode & 3;
}

void PpuSetMode2LayerCapture(Ppu *ppu, unsigned layer) {
  if (ppu) ppu->mode2_capture = layer <= 1 ? (uint8_t)(layer + 1) : 0;
}
const uint8_t *PpuGetMode2LayerCapture(const Ppu *ppu) {
  return ppu && ppu->mode2_capture ? ppu->mode2_capture_pixels : nullptr;
}
const uint8_t *PpuGetMode2Bg1Palette(const Ppu *ppu) { return ppu ? ppu->mode2_capture_palette : nullptr; }

// ---------------------------------------------------------------------------
// Sprites

void PpuWsSetOamLeftHints(Ppu *ppu, const uint8_t *hints16) {
  if (!ppu) return;
  if (hints16) {
    memcpy(ppu->oam_left_hints, hints16, 16);
  } else {
    memset(ppu->oam_left_hints, 0, 16);
  }
  ppu->oam_left_hints_on = hints16 ? 1 : 0;
}

void PpuWsSetOamRightHints(Ppu *ppu, const uint8_t *hints16) {
  if (!ppu) return;
  if (hints16) {
    memcpy(ppu->oam_right_hints, hints16, 16);
  } else {
    memset(ppu->oam_right_hints, 0, 16);
  }
  ppu->oam_right_hints_on = hints16 ? 1 : 0;
}

void PpuWsEnableOamFullX(Ppu *ppu, uint8_t on) {
  if (ppu) ppu->oam_full_x_on = on;
}

void PpuWsSetOamFullX(Ppu *ppu, uint8_t index, int16_t x) {
  if (!ppu || index > 127) return;
  ppu->oam_full_x[index] = x;
  set_bit128(ppu->oam_full_x_valid, index);
}

int PpuSetExtraObjects(Ppu *ppu, const PpuExtraObject *objects, int count) {
  if (!ppu) return 0;
  ppu->extra_objects = objects;
  ppu->extra_object_count = objects ? count : 0;
  return 0;
}

// ---------------------------------------------------------------------------
// Hooks and surfaces

int PpuSetWidescreenLineEnhancer(Ppu *ppu, PpuLineEnhancerFn fn, void *ctx) {
  if (!ppu) return 0;
  ppu->line_enhancer_fn = fn;
  ppu->line_enhancer_ctx = fn ? ctx : nullptr;
  return 0;
}

bool PpuBindMode7HdSurface(Ppu *ppu, uint32_t *pixels, uint64_t size, uint64_t pitch, uint32_t width, uint32_t height,
                           uint32_t scale) {
  if (!ppu) return false;
  if (!pixels) {
    ppu->m7hd_pixels = nullptr;
    ppu->m7hd_pitch = 0;
    ppu->m7hd_width = ppu->m7hd_height = ppu->m7hd_scale = 0;
    return true;
  }
  if (width < 256 || width > 1344 || (width & 1) || height < 1 || height > 240 || scale < 1 || scale > 4) return false;
  if (((uintptr_t)pixels & 3) || (pitch & 3) || pitch < (uint64_t)width * scale * 4) return false;
  uint64_t rows = (uint64_t)height * scale;
  if (pitch > UINT64_MAX / rows || size < pitch * rows) return false;
  ppu->m7hd_pixels = pixels;
  ppu->m7hd_pitch = pitch;
  ppu->m7hd_width = width;
  ppu->m7hd_height = height;
  ppu->m7hd_scale = scale;
  return true;
}

bool PpuBindOverlaySurface(Ppu *ppu, uint32_t index, uint32_t *pixels, uint32_t pitch) {
  if (!ppu || index > 4) return false;
  if (!pixels) {
    ppu->overlay_pixels[index] = nullptr;
    ppu->overlay_pitch[index] = 0;
    ppu->overlay_capture[index] = PpuOverlayCapture{};
    return true;
  }
  if (pitch < 1024 || pitch > 5376 || (pitch & 3)) return false;
  ppu->overlay_pixels[index] = pixels;
  ppu->overlay_pitch[index] = pitch;
  return true;
}

bool PpuSetOverlayCapture(Ppu *ppu, uint32_t index, int x, int y, int w, int h, uint32_t flag) {
  if (!ppu || w <= 0 || h <= 0 || index > 4) return false;
  int x0 = x > -544 ? x : -544, x1 = x + w < 800 ? x + w : 800;
  int y0 = y > 0 ? y : 0, y1 = y + h < 240 ? y + h : 240;
  if (x0 >= x1 || y0 >= y1) return false;
  PpuOverlayCapture &c = ppu->overlay_capture[index];
  c.x0 = (int16_t)x0;
  c.x1 = (int16_t)x1;
  c.y0 = (int16_t)y0;
  c.y1 = (int16_t)y1;
  c.flag = (uint8_t)(flag & 1);
  c.oam_first = 0;
  c.oam_count = index == 4 ? 128 : 0;
  c.spare = 0;
  return true;
}

bool PpuSetOverlayOamRange(Ppu *ppu, uint8_t first, uint8_t count) {
  if (!ppu) return false;
  PpuOverlayCapture &c = ppu->overlay_capture[4];
  if (first >= 128 || count == 0 || count > 128 - first || c.x0 >= c.x1 || c.y0 >= c.y1) return false;
  c.oam_first = first;
  c.oam_count = count;
  return true;
}

void PpuClearOverlayCaptures(Ppu *ppu) {
  if (ppu) memset(ppu->overlay_capture, 0, sizeof ppu->overlay_capture);
}

void PpuClearOverlayBindings(Ppu *ppu) {
  if (!ppu) return;
  PpuClearOverlayCaptures(ppu);
  memset(ppu->overlay_pixels, 0, sizeof ppu->overlay_pixels);
  memset(ppu->overlay_pitch, 0, sizeof ppu->overlay_pitch);
}

// ---------------------------------------------------------------------------
// Bands

void PpuSetWidescreenLayerClampBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1) {
  if (!ppu || layer > 3) return;
  ppu->clamp_band_y0[layer] = y0;
  ppu->clamp_band_y1[layer] = y1;
}

void PpuSetWidescreenLayerRepeatBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1) {
  if (!ppu || layer > 3) return;
  ppu->repeat_band_y0[layer] = y0;
  ppu->repeat_band_y1[layer] = y1;
}

void PpuSetWidescreenLayerStretchBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1) {
  if (!ppu || layer > 3) return;
  ppu->stretch_band_y0[layer] = y0;
  ppu->stretch_band_y1[layer] = y1;
}

void PpuSetWidescreenLayerMarginGap(Ppu *ppu, uint8_t layer, uint8_t left, uint8_t right) {
  if (!ppu || layer > 3) return;
  ppu->margin_gap_left[layer] = left;
  ppu->margin_gap_right[layer] = right;
}

void PpuSetWidescreenLayerViewportInset(Ppu *ppu, uint8_t layer, uint8_t left, uint8_t right) {
  if (!ppu || layer > 3) return;
  ppu->viewport_inset_left[layer] = left;
  ppu->viewport_inset_right[layer] = right;
}

void PpuSetWidescreenLayerAnchorBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1, uint8_t x0,
                                         uint8_t x1) {
  if (!ppu || slot > 1 || layer > 3) return;
  if (y0 >= y1 || x0 == 0 || x0 >= x1) y0 = y1 = x0 = x1 = 0;
  ppu->anchor_band_y0[slot][layer] = y0;
  ppu->anchor_band_y1[slot][layer] = y1;
  ppu->anchor_band_x0[slot][layer] = x0;
  ppu->anchor_band_x1[slot][layer] = x1;
}

void PpuSetWidescreenLayerAnchorBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint8_t x0, uint8_t x1) {
  PpuSetWidescreenLayerAnchorBandSlot(ppu, 0, layer, y0, y1, x0, x1);
}

void PpuSetWidescreenLayerWorldMirrorBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                              uint16_t x0, uint16_t x1) {
  if (!ppu || slot > 1 || layer > 3) return;
  world_store(ppu, slot, layer, y0, y1, x0, x1, false);
}

void PpuSetWidescreenLayerWorldMirrorBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint16_t x0, uint16_t x1) {
  PpuSetWidescreenLayerWorldMirrorBandSlot(ppu, 0, layer, y0, y1, x0, x1);
}

void PpuSetWidescreenLayerWorldClipBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                            uint8_t source, uint16_t x0, uint16_t x1) {
  if (!ppu || slot > 1 || layer > 4) return;
  world_store(ppu, slot, layer, y0, y1, x0, x1, source > 3);
  if (!world_band_set(ppu, slot, layer)) return;
  ppu->world_band_clip_mask[slot] |= (uint8_t)(1 << layer);
  ppu->world_band_clip_source[slot][layer] = (uint8_t)(source + 1);
}

void PpuSetWidescreenLayerWorldClipBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint8_t source, uint16_t x0,
                                        uint16_t x1) {
  PpuSetWidescreenLayerWorldClipBandSlot(ppu, 0, layer, y0, y1, source, x0, x1);
}

void PpuSetWidescreenLayerWorldRepeatBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                              uint16_t x0, uint16_t x1, uint16_t period) {
  if (!ppu || slot > 1 || layer > 3) return;
  world_store(ppu, slot, layer, y0, y1, x0, x1, period == 0);
  if (!world_band_set(ppu, slot, layer)) return;
  unsigned span = (unsigned)(x1 - x0);
  ppu->world_band_period[slot][layer] = (uint16_t)(period < span ? period : span);
}

void PpuSetWidescreenLayerWorldRepeatBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint16_t x0, uint16_t x1,
                                          uint16_t period) {
  PpuSetWidescreenLayerWorldRepeatBandSlot(ppu, 0, layer, y0, y1, x0, x1, period);
}

void PpuSetWidescreenLayerElasticBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                          const PpuElasticSegment *segments, uint8_t count) {
  if (!ppu || slot > 5 || layer > 3) return;
  bool ok = count >= 1 && count <= 8 && segments && y0 < y1;
  for (int i = 0; ok && i < count; i++) {
    const PpuElasticSegment &s = segments[i];
    ok = s.sx0 < s.sx1 && s.dx0 < s.dx1 && s.sx0 >= 0 && s.sx1 <= 256 && (i == 0 || s.dx0 >= segments[i - 1].dx1);
  }
  memset(ppu->elastic_segments[slot][layer], 0, sizeof ppu->elastic_segments[slot][layer]);
  if (!ok) {
    ppu->elastic_y0[slot][layer] = ppu->elastic_y1[slot][layer] = ppu->elastic_count[slot][layer] = 0;
    return;
  }
  ppu->elastic_count[slot][layer] = count;
  ppu->elastic_y0[slot][layer] = y0;
  ppu->elastic_y1[slot][layer] = y1;
  memcpy(ppu->elastic_segments[slot][layer], segments, sizeof(PpuElasticSegment) * count);
}

void PpuSetWidescreenLayerElasticBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1,
                                      const PpuElasticSegment *segments, uint8_t count) {
  PpuSetWidescreenLayerElasticBandSlot(ppu, 0, layer, y0, y1, segments, count);
}

bool PpuSetWidescreenLayerElasticSplitBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                               uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
  if (!ppu || slot > 5 || layer > 3) return false;
  const int L = ppu->extra_left, R = ppu->extra_right;
  PpuElasticSegment seg[5];
  int n = 0;
  auto add = [&](int sx0, int sx1, int dx0, int dx1) {
    seg[n++] = PpuElasticSegment{(int16_t)sx0, (int16_t)sx1, (int16_t)dx0, (int16_t)dx1};
  };
  if (a >= b && c >= d) {
    add(0, 256, 0, 256);
  } else if (a >= b || b > c || c >= d || d > 256) {
    PpuSetWidescreenLayerElasticBandSlot(ppu, slot, layer, 0, 0, nullptr, 0);
    return false;
  } else {
    if (a > 0) {
      add(0, a, -L, a - L);
      add(a, b, a - L, b);
    } else {
      add(0, b, -L, b);
    }
    if (b < c) add(b, c, b, c);
    add(c, d, c, d + R);
    if (d < 256) add(d, 256, d + R, 256 + R);
  }
  PpuSetWidescreenLayerElasticBandSlot(ppu, slot, layer, y0, y1, seg, (uint8_t)n);
  return y0 < y1 && ppu->elastic_count[slot][layer] == n;
}
