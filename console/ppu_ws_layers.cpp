// Widescreen layer rules of the line renderer: the policies that draw a layer of
// modes 0 and 1 straight or through a scratch line merged by its band (mirror or
// repeat at the picture's edges, stretch, world band, elastic segments), the world
// clip of layers and sprites, and the span splits (anchor, BG3 HUD, margin gap,
// line-enhancer limits). The background drawers and the sprite pass call them.
#include <cstring>

#include "console/ppu_render.h"

namespace {

inline bool bit(unsigned mask, int n) { return (mask >> n) & 1; }
inline bool has_extra(const Ppu *ppu) { return ppu->extra_left || ppu->extra_right; }
inline bool layer_big(const Ppu *ppu, int layer) { return bit(ppu->bgmode, 4 + layer); }

// Extra width present, the layer not excluded by the mask nor in the clamp, mirror
// or repeat masks, the line outside its clamp band.
bool policy_widened(const Ppu *ppu, int l, int line) {
  if (!has_extra(ppu)) return false;
  if (ppu->ws_layer_mask && !bit(ppu->ws_layer_mask, l)) return false;
  if (bit(ppu->ws_layer_clamp | ppu->ws_layer_mirror | ppu->ws_layer_repeat, l)) return false;
  return !ppu_in_band(ppu->clamp_band_y0[l], ppu->clamp_band_y1[l], line);
}

bool in_repeat_band(const Ppu *ppu, int l, int line) {
  return ppu_in_band(ppu->repeat_band_y0[l], ppu->repeat_band_y1[l], line);
}
bool in_stretch_band(const Ppu *ppu, int l, int line) {
  return ppu_in_band(ppu->stretch_band_y0[l], ppu->stretch_band_y1[l], line);
}

// The world band slot of a layer that holds the line, -1 none.
int world_slot(const Ppu *ppu, int l, int line) {
  for (int s = 0; s < 2; s++)
    if (ppu_in_band(ppu->world_band_y0[s][l], ppu->world_band_y1[s][l], line) &&
        ppu->world_band_x0[s][l] < ppu->world_band_x1[s][l])
      return s;
  return -1;
}

// The first elastic slot of a layer that holds the line, -1 none.
int elastic_slot(const Ppu *ppu, int l, int line) {
  for (int s = 0; s < 6; s++)
    if (ppu->elastic_count[s][l] && ppu_in_band(ppu->elastic_y0[s][l], ppu->elastic_y1[s][l], line)) return s;
  return -1;
}

bool anchor_band(const Ppu *ppu, int l, int line, int *x0, int *x1) {
  for (int s = 0; s < 2; s++) {
    int a = ppu->anchor_band_x0[s][l], b = ppu->anchor_band_x1[s][l];
    if (ppu_in_band(ppu->anchor_band_y0[s][l], ppu->anchor_band_y1[s][l], line) && a && a < b) {
      *x0 = a;
      *x1 = b;
      return true;
    }
  }
  return false;
}

// Cuts the (contiguous) spans to [lo, hi), dropping empty ones with their mask bits
// and offsets; nothing left gives one empty, masked span.
void cut_spans(PpuWindows *win, int16_t *offsets, int lo, int hi) {
  PpuWindows out{};
  int16_t off[8] = {};
  int n = 0;
  for (int k = 0; k < win->count; k++) {
    int a = win->edges[k] > lo ? win->edges[k] : lo;
    int b = win->edges[k + 1] < hi ? win->edges[k + 1] : hi;
    if (a >= b) continue;
    if (n == 0) out.edges[0] = (int16_t)a;
    out.edges[n + 1] = (int16_t)b;
    out.mask |= (uint8_t)(((win->mask >> k) & 1) << n);
    off[n] = offsets ? offsets[k] : 0;
    n++;
  }
  if (n == 0) {
    out.edges[0] = out.edges[1] = (int16_t)lo;
    out.mask = 1;
    n = 1;
  }
  out.count = (uint8_t)n;
  *win = out;
  if (offsets) memcpy(offsets, off, sizeof off);
}

// Five spans with the given edges; spans 1 and 3 are empty.
void five_spans(PpuWindows *win, int16_t *offsets, const int e[6], const int off[5]) {
  uint8_t masked = win->mask & 1;
  for (int i = 0; i < 6; i++) win->edges[i] = (int16_t)e[i];
  for (int i = 0; i < 5; i++) offsets[i] = (int16_t)off[i];
  win->count = 5;
  win->mask = masked ? 0x1F : 0x0A;
}

void draw_member(Ppu *ppu, uint16_t *dst, int line, int screen, int l, uint16_t zh, uint16_t zl, bool mosaic, int bpp) {
  if (layer_big(ppu, l))
    PpuDrawBackgroundBig(ppu, dst, line, screen, l, zh, zl, bpp, mosaic);
  else if (bpp == 2)
    (mosaic ? PpuDrawBackground_2bpp_mosaic : PpuDrawBackground_2bpp)(ppu, dst, line, screen, l, zh, zl);
  else
    (mosaic ? PpuDrawBackground_4bpp_mosaic : PpuDrawBackground_4bpp)(ppu, dst, line, screen, l, zh, zl);
}

inline void keep_larger(uint16_t *dst, int x, uint16_t w) {
  if (w > dst[x + kPpuLineOrigin]) dst[x + kPpuLineOrigin] = w;
}

enum Merge { kDirect, kPadded, kStretch, kWorld, kElastic };

void draw_policy(Ppu *ppu, uint16_t *dst, int line, int screen, int l, uint16_t zh, uint16_t zl, bool mosaic, int bpp) {
  const bool widened = policy_widened(ppu, l, line);
  const bool repeat_band = in_repeat_band(ppu, l, line), stretch_band = in_stretch_band(ppu, l, line);
  const bool direct = !bit(ppu->ws_layer_mirror | ppu->ws_layer_repeat, l) && !repeat_band && !stretch_band;
  Merge how = kDirect;
  int ws = -1, es = -1;
  if (!widened) {
    how = direct ? kDirect : stretch_band ? kStretch : kPadded;
  } else if (repeat_band) {
    how = kPadded;
  } else if (stretch_band) {
    how = kStretch;
  } else if (l == 2 && (ppu->bg3_widen == 0 || line < ppu->bg3_widen)) {
    how = kDirect;
  } else {
    ws = world_slot(ppu, l, line);
    es = elastic_slot(ppu, l, line);
    if ((ws < 0 && es < 0) || ppu_world_clip_applies(ppu, l, line))
      how = kDirect;
    else
      how = es >= 0 ? kElastic : kWorld;
  }
  if (how == kDirect) {
    draw_member(ppu, dst, line, screen, l, zh, zl, mosaic, bpp);
    return;
  }
  static uint16_t s_scratch[kPpuLineWords];
  ppu_clear_range(ppu, s_scratch);
  draw_member(ppu, s_scratch, line, screen, l, zh, zl, mosaic, bpp);
  switch (how) {
    case kPadded:
      PpuMergePaddedBackground(ppu, dst, s_scratch, repeat_band || bit(ppu->ws_layer_repeat, l), repeat_band);
      break;
    case kStretch: PpuMergeStretchedBackground(ppu, dst, s_scratch); break;
    case kElastic:
      PpuMergeElasticBackground(ppu, dst, s_scratch, ppu->elastic_segments[es][l], ppu->elastic_count[es][l]);
      break;
    case kWorld: {
      int src = ppu->world_band_clip_source[ws][l];
      int scroll = ppu->hscroll[src >= 1 && src <= 4 ? src - 1 : l];
      PpuMergeWorldBoundedBackground(ppu, dst, s_scratch, ppu->world_band_x0[ws][l], ppu->world_band_x1[ws][l], scroll,
                                     bit(ppu->world_band_clip_mask[ws], l), ppu->world_band_period[ws][l]);
      break;
    }
    default: break;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Policies and merges

void PpuDrawBackground_2bpp_policy(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low, bool mosaic) {
  draw_policy(ppu, dst, line, screen, layer, z_high, z_low, mosaic, 2);
}

void PpuDrawBackground_4bpp_policy(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low, bool mosaic) {
  draw_policy(ppu, dst, line, screen, layer, z_high, z_low, mosaic, 4);
}

void PpuMergePaddedBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch, bool repeat,
                              bool render_extents) {
  const int n = render_extents ? ppu->render_extent_left : ppu->extra_left;
  const int m = render_extents ? ppu->render_extent_right : ppu->extra_right;
  const uint16_t *s = scratch + kPpuLineOrigin;
  for (int x = 0; x < 256; x++) keep_larger(dst, x, s[x]);
  for (int x = -n; x < 0; x++) keep_larger(dst, x, repeat ? s[x + 256] : s[-x]);
  for (int x = 256; x < 256 + m; x++) keep_larger(dst, x, repeat ? s[x - 256] : s[510 - x]);
}

void PpuMergeStretchedBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch) {
  const int l = ppu->render_extent_left, r = ppu->render_extent_right, w = l + r + 256;
  const uint16_t *s = scratch + kPpuLineOrigin;
  for (int x = -l; x < 256 + r; x++) {
    int src = (x + l) * 256 / w;
    keep_larger(dst, x, s[src > 255 ? 255 : src]);
  }
}

void PpuMergeWorldBoundedBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch, int x0, int x1, int scroll,
                                    bool clip, int period) {
  const int a = x0 - scroll, b = x1 - scroll;
  const int lo = -ppu->extra_left, hi = 256 + ppu->extra_right;
  const uint16_t *s = scratch + kPpuLineOrigin;
  for (int x = lo; x < hi; x++) {
    const bool own = (x >= 0 && x < 256) || (x >= a && x < b);
    int src;
    if (clip) {
      if (!own) continue;
      src = x;
    } else if (period > 0) {
      if (own)
        src = x;
      else if (x < a)
        src = a + period - 1 - ((a - x - 1) % period);
      else
        src = b - period + ((x - b) % period);
    } else {
      src = (x >= a && x < b) ? x : x < a ? 2 * a - 1 - x : 2 * b - 1 - x;
      if (src < a || src >= b) continue;
    }
    if (src < lo || src >= hi) continue;
    keep_larger(dst, x, s[src]);
  }
}

void PpuMergeElasticBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch, const PpuElasticSegment *segs,
                               int count) {
  const uint16_t *s = scratch + kPpuLineOrigin;
  for (int i = 0; i < count; i++) {
    const PpuElasticSegment &g = segs[i];
    if (g.sx0 >= g.sx1 || g.dx0 >= g.dx1) continue;
    int from = g.dx0 > -ppu->extra_left ? g.dx0 : -ppu->extra_left;
    int to = g.dx1 < 256 + ppu->extra_right ? g.dx1 : 256 + ppu->extra_right;
    for (int x = from; x < to; x++) {
      int src = g.sx0 + ((x - g.dx0) * 2 + 1) * (g.sx1 - g.sx0) / ((g.dx1 - g.dx0) * 2);
      if (src < 0 || src > 255) continue;
      keep_larger(dst, x, s[src]);
    }
  }
}

// ---------------------------------------------------------------------------
// World clip

bool PpuWorldClipBounds(const Ppu *ppu, int layer, int line, int *lo, int *hi) {
  if (layer < 0 || layer > 4 || !has_extra(ppu)) return false;
  const bool bg = layer < 4;
  if (bg) {
    if (!policy_widened(ppu, layer, line) || in_repeat_band(ppu, layer, line) || in_stretch_band(ppu, layer, line))
      return false;
    if (layer == 2 && (ppu->bg3_widen == 0 || line < ppu->bg3_widen)) return false;
  }
  int s = world_slot(ppu, layer, line);
  if (s < 0 || !bit(ppu->world_band_clip_mask[s], layer)) return false;
  int ax0, ax1;
  if (bg && (elastic_slot(ppu, layer, line) >= 0 || anchor_band(ppu, layer, line, &ax0, &ax1))) return false;
  int src = ppu->world_band_clip_source[s][layer];
  int sc = src >= 1 && src <= 4 ? ppu->hscroll[src - 1] : bg ? ppu->hscroll[layer] : 0;
  int x0 = ppu->world_band_x0[s][layer], x1 = ppu->world_band_x1[s][layer];
  if (x0 - sc > 256 || x1 - sc < 0) return false;
  *lo = sc < x0 ? 0 : x0 - sc;
  *hi = x1 - sc > 256 ? x1 - sc : 256;
  return true;
}

bool ppu_world_clip_applies(const Ppu *ppu, int layer, int line) {
  if (!bit(ppu->world_band_clip_mask[0] | ppu->world_band_clip_mask[1], layer)) return false;
  if ((ppu->bgmode & 7) != 1) return false;
  if (bit(ppu->mosaic, layer) && (ppu->mosaic >> 4) != 0) return false;
  int lo, hi;
  return PpuWorldClipBounds(ppu, layer, line, &lo, &hi);
}

PpuWindows *PpuWindows_ClipWorld(PpuWindows *win, const Ppu *ppu, int layer, int line) {
  int lo, hi;
  if (ppu_world_clip_applies(ppu, layer, line) && PpuWorldClipBounds(ppu, layer, line, &lo, &hi))
    cut_spans(win, nullptr, lo, hi);
  return win;
}

// ---------------------------------------------------------------------------
// Span splits

void PpuApplyMarginGap(const Ppu *ppu, int layer, PpuWindows *win, int16_t *offsets) {
  const int gl = ppu->margin_gap_left[layer], gr = ppu->margin_gap_right[layer];
  if ((!gl && !gr) || !has_extra(ppu)) return;
  PpuWindowsSplit(win, offsets, 0);
  PpuWindowsSplit(win, offsets, 256);
  for (int k = 0; k < win->count; k++) {
    if (win->edges[k + 1] <= 0) offsets[k] = (int16_t)(offsets[k] - gl);
    if (win->edges[k] >= 256) offsets[k] = (int16_t)(offsets[k] + gr);
  }
}

bool ppu_anchor_split(const Ppu *ppu, int layer, int line, PpuWindows *win, int16_t *offsets) {
  if (win->count != 1) return false;
  if (ppu_layer_widened(ppu, layer, line) && elastic_slot(ppu, layer, line) >= 0) return false;
  int x0, x1;
  if (!anchor_band(ppu, layer, line, &x0, &x1)) return false;
  const bool full = (ppu->hud_flags & 0x80) && ppu->extra_space;
  const int L = full ? ppu->render_extent_left : ppu->extra_left;
  const int R = full ? ppu->render_extent_right : ppu->extra_right;
  if (!L && !R) return false;
  const int e[6] = {-L, x0 - L, x0, x1, x1 + R, 256 + R};
  const int off[5] = {L, 0, 0, 0, -R};
  five_spans(win, offsets, e, off);
  return true;
}

bool ppu_bg3_hud_split(const Ppu *ppu, int layer, int line, PpuWindows *win, int16_t *offsets) {
  if (layer != 2 || line >= (ppu->hud_flags & 0x7F) || !ppu->extra_space) return false;
  if (!(ppu->hud_flags & 0x80) && win->count != 1) return false;
  const int e0 = ppu->render_extent_left, f = ppu->render_extent_right, d = ppu->extra_space;
  const int x0 = ppu->hud_x0, x1 = ppu->hud_x1;
  const int e[6] = {-e0, x0 - e0, d + x0 - e0, d + x1 - e0, x1 + f, 256 + f};
  const int off[5] = {e0, 0, e0 - d, 0, -f};
  five_spans(win, offsets, e, off);
  return true;
}

void ppu_enhancer_limits(const Ppu *ppu, int layer, PpuWindows *win, int16_t *offsets) {
  const int il = ppu->viewport_inset_left[layer], ir = ppu->viewport_inset_right[layer];
  if (il || ir)
    cut_spans(win, offsets, il, 256 - ir);
  else if (layer == 0 || layer == 2)
    cut_spans(win, offsets, 0, 256);
}
