// Window spans of the line renderer: a line cut at the edges of the console's two
// windows into at most five spans, each marked inside or outside a layer's window
// combination, reaching into the widescreen margins where the layer is widened.
// The background, sprite and colour-math steps of the line job call it.
#include <cstring>

#include "console/ppu_render.h"

static inline uint8_t window_nibble(const Ppu *ppu, int slot) {
  uint32_t sel = ppu->w12sel | (uint32_t)ppu->w34sel << 8 | (uint32_t)ppu->wobjsel << 16;
  return (uint8_t)((sel >> (4 * slot)) & 15);
}

static inline uint8_t window_logic(const Ppu *ppu, int slot) {
  uint16_t log = (uint16_t)(ppu->wbglog | ppu->wobjlog << 8);
  return (uint8_t)((log >> (2 * slot)) & 3);
}

bool ppu_layer_widened(const Ppu *ppu, int layer, int line) {
  if (!ppu->extra_left && !ppu->extra_right) return false;
  if (ppu->ws_layer_mask && !((ppu->ws_layer_mask >> layer) & 1)) return false;
  if (((ppu->ws_layer_clamp | ppu->ws_layer_mirror | ppu->ws_layer_repeat) >> layer) & 1) return false;
  if (ppu_in_band(ppu->clamp_band_y0[layer], ppu->clamp_band_y1[layer], line) ||
      ppu_in_band(ppu->repeat_band_y0[layer], ppu->repeat_band_y1[layer], line) ||
      ppu_in_band(ppu->stretch_band_y0[layer], ppu->stretch_band_y1[layer], line))
    return false;
  if (layer == 2 && (ppu->bg3_widen == 0 || line < ppu->bg3_widen)) return false;
  return true;
}

PpuWindows *PpuWindows_Clear(PpuWindows *win, const Ppu *ppu, int slot, int line) {
  int lo = 0, hi = 256;
  if (slot == kPpuSlotObj || slot == kPpuSlotColor || ppu_layer_widened(ppu, slot, line)) {
    lo = -ppu->extra_left;
    hi = 256 + ppu->extra_right;
  }
  win->edges[0] = (int16_t)lo;
  win->edges[1] = (int16_t)hi;
  win->count = 1;
  win->mask = 0;
  return win;
}

static void insert_edge(int16_t *edges, int *n, int e) {
  int i = 0;
  while (i < *n && edges[i] < e) i++;
  if (i < *n && edges[i] == e) return;
  memmove(edges + i + 1, edges + i, (size_t)(*n - i) * sizeof(int16_t));
  edges[i] = (int16_t)e;
  (*n)++;
}

PpuWindows *PpuWindows_CalcWithExtra(PpuWindows *win, const Ppu *ppu, int slot, int line, uint16_t left,
                                     uint16_t right) {
  bool bg = slot < 4;
  bool widened = !bg || ppu_layer_widened(ppu, slot, line);
  int lo = widened ? -(int)left : 0;
  int hi = widened ? 256 + right : 256;
  bool edges_fixed = !widened || (left == 0 && right == 0);

  int w1l = ppu->window[0], w1r = ppu->window[1], w2l = ppu->window[2], w2r = ppu->window[3];
  if (!edges_fixed) {
    if (w1l == 0) w1l = lo;
    if (w2l == 0) w2l = lo;
    if (w1r == 255) w1r = hi - 1;
    if (w2r == 255) w2r = hi - 1;
  }
  if ((ppu->window_expansion >> slot) & 1) {
    if ((ppu->window_expansion_mode & 1) && ppu->window[1] >= ppu->window[0]) {
      w1l = w1l - left < lo ? lo : w1l - left;
      w1r = w1r + right > hi - 1 ? hi - 1 : w1r + right;
    }
    if ((ppu->window_expansion_mode & 2) && ppu->window[3] >= ppu->window[2]) {
      w2l = w2l - left < lo ? lo : w2l - left;
      w2r = w2r + right > hi - 1 ? hi - 1 : w2r + right;
    }
  }

  uint8_t nib = window_nibble(ppu, slot);
  bool en1 = nib & 2, en2 = nib & 8;
  int n = 2;
  win->edges[0] = (int16_t)lo;
  win->edges[1] = (int16_t)hi;
  if (en1 && w1l <= w1r) {
    if (w1l > lo) insert_edge(win->edges, &n, w1l);
    if (w1r + 1 < hi) insert_edge(win->edges, &n, w1r + 1);
  }
  if (en2 && w2l <= w2r) {
    if (w2l > lo) insert_edge(win->edges, &n, w2l);
    if (w2r + 1 < hi) insert_edge(win->edges, &n, w2r + 1);
  }
  int count = n - 1;

  uint8_t bits1 = 0, bits2 = 0;
  for (int k = 0; k < count; k++) {
    int s = win->edges[k];
    if (w1l <= w1r && s >= w1l && s <= w1r) bits1 |= (uint8_t)(1 << k);
    if (w2l <= w2r && s >= w2l && s <= w2r) bits2 |= (uint8_t)(1 << k);
  }
  uint8_t all = (uint8_t)((1 << count) - 1);
  if (nib & 1) bits1 = (uint8_t)(~bits1 & all);
  if (nib & 4) bits2 = (uint8_t)(~bits2 & all);

  uint8_t mask = 0;
  if (en1 && en2) {
    switch (window_logic(ppu, slot)) {
      case 0: mask = bits1 | bits2; break;
      case 1: mask = bits1 & bits2; break;
      case 2: mask = bits1 ^ bits2; break;
      default: mask = (uint8_t)(~(bits1 ^ bits2) & all); break;
    }
  } else if (en1) {
    mask = bits1;
  } else if (en2) {
    mask = bits2;
  }
  win->count = (uint8_t)count;
  win->mask = mask;
  return win;
}

PpuWindows *PpuWindowsSplit(PpuWindows *win, int16_t *offsets, int x) {
  for (int k = 0; k < win->count; k++) {
    if (win->edges[k] < x && x < win->edges[k + 1]) {
      if (win->count >= 7) return win;
      memmove(win->edges + k + 2, win->edges + k + 1, (size_t)(win->count - k) * sizeof(int16_t));
      win->edges[k + 1] = (int16_t)x;
      if (offsets) {
        memmove(offsets + k + 2, offsets + k + 1, (size_t)(win->count - k - 1) * sizeof(int16_t));
        offsets[k + 1] = offsets[k];
      }
      uint8_t low = (uint8_t)(win->mask & ((1u << (k + 1)) - 1));
      uint8_t high = (uint8_t)((win->mask >> (k + 1)) << (k + 2));
      uint8_t bit = (uint8_t)(((win->mask >> k) & 1) << (k + 1));
      win->mask = low | bit | high;
      win->count++;
      return win;
    }
  }
  return win;
}
