// The per-pixel line renderer: each output pixel walks the BG mode's priority list
// front to back until a layer supplies an opaque pixel, for the main and, when
// needed, the sub screen, then colour math, clip to black and brightness apply.
// The line job uses it whenever the span renderer is off and for BG modes 4-6.
#include <cstdint>
#include <cstring>

#include "console/ppu_render.h"

namespace {

struct Entry {
  uint8_t layer;  // 0-3 BG1-BG4, 4 sprites
  uint8_t prio;
};

const Entry kRowMode0[] = {{4, 3}, {0, 1}, {1, 1}, {4, 2}, {0, 0}, {1, 0},
                           {4, 1}, {2, 1}, {3, 1}, {4, 0}, {2, 0}, {3, 0}};
const Entry kRowMode1[] = {{4, 3}, {0, 1}, {1, 1}, {4, 2}, {0, 0}, {1, 0}, {4, 1}, {2, 1}, {4, 0}, {2, 0}};
const Entry kRowMode2to5[] = {{4, 3}, {0, 1}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}};
const Entry kRowMode6[] = {{4, 3}, {0, 1}, {4, 2}, {4, 1}, {0, 0}, {4, 0}};
const Entry kRowMode7[] = {{4, 3}, {4, 2}, {4, 1}, {0, 0}, {4, 0}};
const Entry kRowMode1Bg3[] = {{2, 1}, {4, 3}, {0, 1}, {1, 1}, {4, 2}, {0, 0}, {1, 0}, {4, 1}, {4, 0}, {2, 0}};
const Entry kRowMode7Ext[] = {{4, 3}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}};

struct Row {
  const Entry *entries;
  int count;
};
const Row kLayersPerMode[10] = {{kRowMode0, 12},    {kRowMode1, 10},   {kRowMode2to5, 8}, {kRowMode2to5, 8},
                                {kRowMode2to5, 8},  {kRowMode2to5, 8}, {kRowMode6, 6},    {kRowMode7, 5},
                                {kRowMode1Bg3, 10}, {kRowMode7Ext, 7}};
const uint8_t kBitDepthsPerMode[10][4] = {{2, 2, 2, 2}, {4, 4, 2, 0}, {4, 4, 0, 0}, {8, 4, 0, 0}, {8, 2, 0, 0},
                                          {4, 2, 0, 0}, {4, 0, 0, 0}, {8, 0, 0, 0}, {4, 4, 2, 0}, {8, 7, 0, 0}};

// Per-line view of the registers that every pixel of the line needs.
// The last 8-pixel group fetched per screen and layer: most pixels reuse it.
struct GroupCache {
  int gx = INT32_MIN, gy = INT32_MIN;
  uint16_t word = 0;
  uint64_t pixels = 0;  // byte c = column c
};

// A BG layer's pixel at one x of the line: valid (bit 15), tile priority (bit 14),
// palette (bits 8-10) and pixel value (bits 0-7); 0 = transparent or windowed out.
enum : uint16_t { kPixValid = 0x8000, kPixPrio = 0x4000 };

struct LineCtx {
  Ppu *ppu;
  int line;
  int mode;  // BG mode 0-7
  int row;   // 0-9
  int mosaic_size;
  bool hires;
  bool extra;  // extra width present
  GroupCache cache[2][4];
  bool prepared[2];
  // Rank of each (layer, priority) entry in the mode's list: larger is nearer the front, 0 absent.
  uint8_t rank[5][4];
  // Per screen: the layers whose window holds x, and (modes 0-6) the front pixel at x
  // with its rank: valid (bit 15), layer (bits 11-13), palette (8-10), pixel (0-7).
  uint8_t blocked[2][kPpuLineWords];
  // Mode 7: the plane's pixel of BG1 / BG2 at every x, filled on first use.
  bool m7_filled[2];
  uint8_t m7_pixels[2][kPpuLineWords];
  uint16_t best[2][kPpuLineWords];
  uint16_t front[2][kPpuLineWords];
};

// One context per process: the renderer runs on the main thread only and the
// context is too large for the stack of every caller.
LineCtx s_ctx;

LineCtx &make_ctx(Ppu *ppu, int line) {
  LineCtx &c = s_ctx;
  c.ppu = ppu;
  c.line = line;
  c.mode = ppu->bgmode & 7;
  c.row = c.mode;
  if (c.mode == 1 && (ppu->bgmode & 8)) c.row = 8;
  if (c.mode == 7 && (ppu->setini & 0x40)) c.row = 9;
  c.mosaic_size = (ppu->mosaic >> 4) + 1;
  c.hires = c.mode == 5 || c.mode == 6;
  c.extra = ppu->extra_left || ppu->extra_right;
  memset(c.rank, 0, sizeof(c.rank));
  const Row &row = kLayersPerMode[c.row];
  for (int i = 0; i < row.count; i++) c.rank[row.entries[i].layer][row.entries[i].prio] = (uint8_t)(row.count - i);
  c.m7_filled[0] = c.m7_filled[1] = false;
  for (int screen = 0; screen < 2; screen++) {
    c.prepared[screen] = false;
    for (int layer = 0; layer < 4; layer++) c.cache[screen][layer] = GroupCache();
  }
  return c;
}

inline int floor_mod(int a, int m) {
  int r = a % m;
  return r < 0 ? r + m : r;
}

// Colour of a pixel as 5-bit components.
struct Rgb {
  int r, g, b;
};
inline Rgb rgb_of(uint16_t c) { return Rgb{c & 31, (c >> 5) & 31, (c >> 10) & 31}; }

// Pixel of a mode-7 layer (BG1, or BG2 of the extended mode) at screen x; 0 transparent.
unsigned m7_entry_pixel(const LineCtx &c, int layer, int x) {
  const Ppu *ppu = c.ppu;
  int xs = x;
  if (((ppu->mosaic >> layer) & 1) && c.mosaic_size > 1) xs -= floor_mod(xs, c.mosaic_size);
  if (ppu->m7sel & 1) xs = 255 - xs;
  int32_t X = ppu->m7_line_x + ppu->m7matrix[0] * xs;
  int32_t Y = ppu->m7_line_y + ppu->m7matrix[2] * xs;
  const uint16_t *vram = ppu_vram(ppu);
  if ((uint32_t)(X >> 8) > 1023 || (uint32_t)(Y >> 8) > 1023) {
    if (ppu->m7sel & 0x80) {
      if (!(ppu->m7sel & 0x40)) return 0;
      return vram[((Y >> 8) & 7) * 8 + ((X >> 8) & 7)] >> 8;
    }
  }
  return ppu_m7_pixel(vram, (unsigned)(X >> 8) & 1023, (unsigned)(Y >> 8) & 1023);
}

// The line's mode-7 pixels of `layer` (indexed by x + kPpuLineOrigin).
const uint8_t *m7_line(LineCtx &c, int layer) {
  uint8_t *out = c.m7_pixels[layer];
  if (c.m7_filled[layer]) return out;
  c.m7_filled[layer] = true;
  const Ppu *ppu = c.ppu;
  const int x_begin = -ppu->extra_left, x_end = 256 + ppu->extra_right;
  if (((ppu->mosaic >> layer) & 1) && c.mosaic_size > 1) {
    for (int x = x_begin; x < x_end; x++) out[x + kPpuLineOrigin] = (uint8_t)m7_entry_pixel(c, layer, x);
    return out;
  }
  // Without mosaic the plane position moves by a constant step per pixel: the same
  // sums as m7_entry_pixel's, added up (wrapping as its int32 products do).
  const bool flip = ppu->m7sel & 1;
  const int xs0 = flip ? 255 - x_begin : x_begin;
  uint32_t X = (uint32_t)ppu->m7_line_x + (uint32_t)(ppu->m7matrix[0] * xs0);
  uint32_t Y = (uint32_t)ppu->m7_line_y + (uint32_t)(ppu->m7matrix[2] * xs0);
  const uint32_t dx = (uint32_t)(flip ? -ppu->m7matrix[0] : ppu->m7matrix[0]);
  const uint32_t dy = (uint32_t)(flip ? -ppu->m7matrix[2] : ppu->m7matrix[2]);
  const bool outside_fill = ppu->m7sel & 0x80, outside_tile0 = ppu->m7sel & 0x40;
  const uint16_t *vram = ppu_vram(ppu);
  if (!outside_fill) {  // the plane repeats outside its 1024 x 1024 pixels
    for (int x = x_begin; x < x_end; x++, X += dx, Y += dy)
      out[x + kPpuLineOrigin] =
          ppu_m7_pixel(vram, (unsigned)((int32_t)X >> 8) & 1023, (unsigned)((int32_t)Y >> 8) & 1023);
    return out;
  }
  for (int x = x_begin; x < x_end; x++, X += dx, Y += dy) {
    int32_t px = (int32_t)X >> 8, py = (int32_t)Y >> 8;
    uint8_t p;
    if ((uint32_t)px > 1023 || (uint32_t)py > 1023)
      p = outside_tile0 ? (uint8_t)(vram[(py & 7) * 8 + (px & 7)] >> 8) : 0;
    else
      p = ppu_m7_pixel(vram, (unsigned)px & 1023, (unsigned)py & 1023);
    out[x + kPpuLineOrigin] = p;
  }
  return out;
}

// Opaque pixel of a BG layer at priority `prio`, or false; index and palette through the pointers.
uint16_t bg_layer_pixel(LineCtx &c, int layer, int x, int screen) {
  const Ppu *ppu = c.ppu;
  int line = c.line;
  if (c.extra) {
    for (int s = 0; s < 2; s++) {
      uint8_t x0 = ppu->anchor_band_x0[s][layer], x1 = ppu->anchor_band_x1[s][layer];
      if (!ppu_in_band(ppu->anchor_band_y0[s][layer], ppu->anchor_band_y1[s][layer], line) || !x0 || x0 >= x1) continue;
      int el = ppu->extra_left, er = ppu->extra_right;
      if (x < x0 - el)
        x += el;
      else if (x < x0)
        return 0;
      else if (x < x1)
        ;
      else if (x < x1 + er)
        return 0;
      else
        x -= er;
      break;
    }
  }
  bool mos = ((ppu->mosaic >> layer) & 1) && c.mosaic_size > 1;
  if (mos) {
    x -= floor_mod(x, c.mosaic_size);
    line -= (line - ppu->mosaic_start) % c.mosaic_size;
  }
  int hofs = ppu->hscroll[layer];
  int sx = x + hofs;
  if (c.hires && (ppu->setini & 1) && !mos) line = 2 * line + (1 - ppu->even_frame);
  int sy = (line + ppu->vscroll[layer]) & 0x3FF;

  if (c.mode == 2 || c.mode == 4 || c.mode == 6) {
    int k = ((sx & ~7) - (hofs & ~7)) >> 3;
    if (k > 0) {
      uint16_t enable = layer == 0 ? 0x2000 : 0x4000;
      uint16_t h = ppu_read_offset(ppu, k - 1, 0);
      uint16_t hv = 0, vv = 0;
      bool has_h = false, has_v = false;
      if (c.mode == 4) {
        if (h & enable) {
          if (h & 0x8000)
            has_v = true, vv = h;
          else
            has_h = true, hv = h;
        }
      } else {
        uint16_t v = ppu_read_offset(ppu, k - 1, 1);
        if (h & enable) has_h = true, hv = h;
        if (v & enable) has_v = true, vv = v;
      }
      if (has_h) sx = (8 * k + (hv & 0x3F8)) | (sx & 7);
      if (has_v) sy = (vv + line) & 0x3FF;
    }
  }
  if (c.hires) sx = 2 * sx + ((screen == 0 && !mos) ? 1 : 0);

  GroupCache &g = c.cache[screen][layer];
  if (g.gx != (sx >> 3) || g.gy != sy) {
    bool big = (ppu->bgmode >> (4 + layer)) & 1;
    int shift_x = (big || c.hires) ? 4 : 3, shift_y = big ? 4 : 3;
    uint16_t word = ppu_map_word(ppu, layer, sx, sy, shift_x, shift_y);
    int wmask = (1 << shift_x) - 1, hmask = (1 << shift_y) - 1;
    int u = sx & wmask, v = sy & hmask;
    if (word & 0x4000) u = wmask - u;
    if (word & 0x8000) v = hmask - v;
    unsigned tile = ((word & 0x3FF) + (unsigned)(u >> 3) + (unsigned)(v >> 3) * 16) & 0x3FF;
    int bpp = kBitDepthsPerMode[c.row][layer];
    uint64_t planes = ppu_char_row(ppu, ppu_char_base(ppu, layer), tile, v & 7, bpp);
    g.gx = sx >> 3;
    g.gy = sy;
    g.word = word;
    g.pixels = planes ? ppu_decode_row(planes, bpp, (word & 0x4000) != 0) : 0;
  }
  unsigned p = (unsigned)(g.pixels >> (8 * (sx & 7))) & 0xFF;
  if (!p) return 0;
  return (uint16_t)(kPixValid | ((g.word >> 13) & 1) << 14 | ((g.word >> 10) & 7) << 8 | p);
}

// Offers a candidate for the front pixel at x; the larger rank wins (branch-free).
inline void offer(uint16_t *best, uint16_t *front, int x, unsigned rank, uint16_t code) {
  unsigned take = 0u - (unsigned)(rank > best[x]);  // all ones when the candidate wins
  best[x] = (uint16_t)((rank & take) | (best[x] & ~take));
  front[x] = (uint16_t)((code & take) | (front[x] & ~take));
}

typedef uint16_t V8u16 __attribute__((vector_size(16)));

// The same offer for the 8 pixels of one tile row at x: bytes of `pixels` are the pixel
// values (0 transparent), `layer_bit` the layer's bit in the window masks (0 when the
// layer has no window on this screen), rank and attr eight equal lanes. The winner is
// the larger rank, so the new rank is the larger of the two; ranks are small, so the
// signed lane compare serves.
inline void offer_lanes(uint16_t *best, uint16_t *front, const uint8_t *blocked, int x, uint64_t pixels,
                        uint8_t layer_bit, V8u16 rank, V8u16 attr) {
  typedef int16_t V8s16 __attribute__((vector_size(16)));
  V8u16 cur, f;
  memcpy(&cur, best + x, 16);
  memcpy(&f, front + x, 16);
  const V8u16 zero = {};
  const V8u16 p = ppu_widen_bytes(pixels);
  V8u16 r = (V8u16)(p != zero) & rank;  // lanes all ones or zero, then the rank
  if (layer_bit) {
    uint64_t b8;
    memcpy(&b8, blocked + x, 8);
    r &= (V8u16)((ppu_widen_bytes(b8) & layer_bit) == zero);
  }
  const V8u16 take = (V8u16)((V8s16)r > (V8s16)cur);
  cur = (r & take) | (cur & ~take);
  f = ((p | attr) & take) | (f & ~take);
  memcpy(best + x, &cur, 16);
  memcpy(front + x, &f, 16);
}

inline void offer_group(uint16_t *best, uint16_t *front, const uint8_t *blocked, int x, uint64_t pixels,
                        uint8_t layer_bit, uint16_t rank, uint16_t attr) {
  offer_lanes(best, front, blocked, x, pixels, layer_bit, V8u16{} + rank, V8u16{} + attr);
}

// A plain layer of 8x8 tiles with kBpp bits per pixel: the map row walked in runs,
// with the rank and attribute lanes of the 16 palette and priority choices found once.
// A partial group goes through the eight-lane offer too (its cleared pixels offer
// nothing) unless it lies at the end of the buffers. kWindowed: the layer has a window
// on this screen.
template <int kBpp, bool kWindowed>
void offer_tiles8(const LineCtx &c, uint16_t *best, uint16_t *front, const uint8_t *blocked, int layer, int x_begin,
                  int x_end) {
  const Ppu *ppu = c.ppu;
  V8u16 ranks[16], attrs[16];
  const V8u16 rank_lo = V8u16{} + (uint16_t)c.rank[layer][0], rank_hi = V8u16{} + (uint16_t)c.rank[layer][1];
  V8u16 attr = V8u16{} + (uint16_t)(kPixValid | layer << 11);
  for (int i = 0; i < 8; i++, attr += 0x100) {
    ranks[i] = rank_lo;
    ranks[i + 8] = rank_hi;
    attrs[i] = attrs[i + 8] = attr;
  }
  const uint8_t bit = kWindowed ? (uint8_t)(1 << layer) : 0;
  const int sy = (c.line + ppu->vscroll[layer]) & 0x3FF;
  ppu_walk_tiles8<kBpp>(ppu_vram(ppu), ppu->bgsc[layer], ppu_char_base(ppu, layer), sy, x_begin, x_end,
                        ppu->hscroll[layer], [&](int x, int n, uint64_t pix, unsigned word) {
                          const unsigned k = (word >> 10) & 15;
                          if (n == 8 || (pix && kPpuLineOrigin + x + 8 <= kPpuLineWords)) {
                            offer_lanes(best, front, blocked, x, pix, bit, ranks[k], attrs[k]);
                            return;
                          }
                          for (int i = 0; i < n; i++, pix >>= 8) {
                            unsigned p = (unsigned)pix & 0xFF;
                            unsigned r = (p && !((blocked[x + i] >> layer) & 1)) ? ranks[k][0] : 0;
                            offer(best, front, x + i, r, (uint16_t)(attrs[k][0] | p));
                          }
                        });
}

// The sprite pixels' offer for 8 pixels at x: a sprite pixel (bits 12-13 = 2) outside
// the sprite window offers its colour with the rank of its priority (bits 14-15).
inline void offer_obj_group(const LineCtx &c, uint16_t *best, uint16_t *front, const uint8_t *blocked,
                            const uint16_t *obj, int x) {
  V8u16 w, cur;
  uint64_t b;
  memcpy(&w, obj + x, 16);
  memcpy(&b, blocked + x, 8);
  memcpy(&cur, best + x, 16);
  V8u16 zero = {};
  V8u16 open = (ppu_widen_bytes(b) & 0x10) == zero;
  V8u16 shown = open & (((w >> 12) & 3) == 2);
  V8u16 prio = w >> 14;
  V8u16 rank = ((prio == 0) & c.rank[4][0]) | ((prio == 1) & c.rank[4][1]) | ((prio == 2) & c.rank[4][2]) |
               ((prio == 3) & c.rank[4][3]);
  V8u16 r = shown & rank;
  V8u16 take = r > cur;
  cur = (r & take) | (cur & ~take);
  memcpy(best + x, &cur, 16);
  V8u16 f, code = (w & 0xFF) | (uint16_t)(kPixValid | 4 << 11);
  memcpy(&f, front + x, 16);
  f = (code & take) | (f & ~take);
  memcpy(front + x, &f, 16);
}

// Window masks of one screen for the content extents and, in modes 0-6, the front
// pixel of every x: each layer offers its pixels with the rank of its priority.
void prepare_screen(LineCtx &c, int screen) {
  if (c.prepared[screen]) return;
  c.prepared[screen] = true;
  Ppu *ppu = c.ppu;
  const int x_begin = -ppu->extra_left, x_end = 256 + ppu->extra_right;
  uint8_t enabled = (uint8_t)((screen ? ppu->ts : ppu->tm) & g_snes_ppu_dbg_layer_mask);
  uint8_t windowed = (uint8_t)((screen ? ppu->tsw : ppu->tmw) & enabled & 0x1F);
  uint8_t *blocked = c.blocked[screen] + kPpuLineOrigin;
  if (!windowed) memset(blocked + x_begin, 0, (size_t)(x_end - x_begin));
  for (int x = x_begin; windowed && x < x_end; x++) {
    uint8_t b = 0;
    for (int layer = 0; windowed >> layer; layer++)
      if ((windowed >> layer) & 1 && ppu_window_contains(ppu, layer, x)) b |= (uint8_t)(1 << layer);
    blocked[x] = b;
  }
  if (c.mode == 7) return;
  uint16_t *best = c.best[screen] + kPpuLineOrigin;
  uint16_t *front = c.front[screen] + kPpuLineOrigin;
  memset(best + x_begin, 0, (size_t)(x_end - x_begin) * sizeof(uint16_t));
  memset(front + x_begin, 0, (size_t)(x_end - x_begin) * sizeof(uint16_t));
  for (int layer = 0; layer < 4; layer++) {
    int bpp = kBitDepthsPerMode[c.row][layer];
    if (!bpp || !((enabled >> layer) & 1)) continue;
    const uint8_t rank_lo = c.rank[layer][0], rank_hi = c.rank[layer][1];
    const uint16_t tag = (uint16_t)(layer << 11);
    bool mos = ((ppu->mosaic >> layer) & 1) && c.mosaic_size > 1;
    if (c.extra || mos || c.hires || c.mode == 2 || c.mode == 4) {
      for (int x = x_begin; x < x_end; x++) {
        if ((blocked[x] >> layer) & 1) continue;
        uint16_t v = bg_layer_pixel(c, layer, x, screen);
        if (v) offer(best, front, x, (v & kPixPrio) ? rank_hi : rank_lo, (uint16_t)((v & ~kPixPrio) | tag));
      }
      continue;
    }
    // Plain layer: one fetch per 8-pixel group.
    bool big = (ppu->bgmode >> (4 + layer)) & 1;
    if (!big && bpp <= 4) {
      const bool layer_windowed = (windowed >> layer) & 1;
      auto walk = bpp == 2 ? (layer_windowed ? offer_tiles8<2, true> : offer_tiles8<2, false>)
                           : (layer_windowed ? offer_tiles8<4, true> : offer_tiles8<4, false>);
      walk(c, best, front, blocked, layer, x_begin, x_end);
      continue;
    }
    int shift = big ? 4 : 3, mask = (1 << shift) - 1;
    int sy = (c.line + ppu->vscroll[layer]) & 0x3FF;
    unsigned char_base = ppu_char_base(ppu, layer);
    // ppu_map_word's address with the line's part found once: the map row, and the
    // right-hand map of a 64-wide screen added per column.
    const uint16_t *vram = ppu_vram(ppu);
    const uint8_t sc = ppu->bgsc[layer];
    unsigned row_addr = ((unsigned)(sc & 0xFC) << 8) + (unsigned)((sy >> shift) & 31) * 32;
    if ((sc & 2) && ((sy >> (shift + 5)) & 1)) row_addr += (sc & 1) ? 0x800 : 0x400;
    const unsigned right_map = (sc & 1) ? 0x400 : 0;
    const int hscroll = ppu->hscroll[layer], v_plain = sy & mask;
    int x = x_begin;
    while (x < x_end) {
      int sx = x + hscroll;
      int n = 8 - (sx & 7);
      if (n > x_end - x) n = x_end - x;
      unsigned col = (unsigned)(sx >> shift);
      uint16_t word = vram[(row_addr + (col & 31) + (((col >> 5) & 1) ? right_map : 0)) & 0x7FFF];
      int u = sx & mask, v = v_plain;
      if (word & 0x4000) u = mask - u;
      if (word & 0x8000) v = mask - v;
      unsigned tile = ((word & 0x3FF) + (unsigned)(u >> 3) + (unsigned)(v >> 3) * 16) & 0x3FF;
      uint64_t planes = ppu_char_row(ppu, char_base, tile, v & 7, bpp);
      if (planes) {
        uint64_t pix = ppu_decode_row(planes, bpp, (word & 0x4000) != 0) >> (8 * (sx & 7));
        unsigned rank = (word & 0x2000) ? rank_hi : rank_lo;
        uint16_t attr = (uint16_t)(kPixValid | tag | ((word >> 10) & 7) << 8);
        if (n == 8) {
          offer_group(best, front, blocked, x, pix, (uint8_t)(1 << layer), (uint16_t)rank, attr);
          x += n;
          continue;
        }
        for (int i = 0; i < n; i++, pix >>= 8) {
          unsigned p = (unsigned)pix & 0xFF;
          unsigned r = (p && !((blocked[x + i] >> layer) & 1)) ? rank : 0;
          offer(best, front, x + i, r, (uint16_t)(attr | p));
        }
      }
      x += n;
    }
  }
  if ((enabled >> 4) & 1) {
    const uint16_t *obj = ppu->obj_line + kPpuLineOrigin;
    int x = x_begin;
    for (; x + 8 <= x_end; x += 8) offer_obj_group(c, best, front, blocked, obj, x);
    for (; x < x_end; x++) {
      uint16_t w = obj[x];
      unsigned r = (((w >> 12) & 3) == 2 && !((blocked[x] >> 4) & 1)) ? c.rank[4][w >> 14] : 0;
      offer(best, front, x, r, (uint16_t)(kPixValid | 4 << 11 | (w & 0xFF)));
    }
  }
}

// Colour and layer code of a front pixel (modes 0-6).
int front_colour(LineCtx &c, int x, uint16_t v, Rgb *out) {
  Ppu *ppu = c.ppu;
  if (!v) {
    *out = rgb_of(ppu->cgram[0]);
    return 5;
  }
  int layer = (v >> 11) & 7;
  unsigned p = v & 0xFF, pal = (v >> 8) & 7;
  if (layer == 4) {
    uint16_t col = ppu->cgram[p];
    if (ppu->extra_object_count && (ppu->extra_object_color[x + kPpuLineOrigin] & 0x8000))
      col = ppu->extra_object_color[x + kPpuLineOrigin] & 0x7FFF;
    *out = rgb_of(col);
    return p < 192 ? 6 : 4;
  }
  int bpp = kBitDepthsPerMode[c.row][layer];
  if (bpp == 8 && (ppu->cgwsel & 1)) {
    out->r = (int)((p & 7) << 2 | (pal & 1) << 1);
    out->g = (int)(((p >> 3) & 7) << 2 | ((pal >> 1) & 1) << 1);
    out->b = (int)(((p >> 6) & 3) << 3 | ((pal >> 2) & 1) << 2);
    return layer;
  }
  unsigned index = p + (bpp == 2 ? pal * 4 : bpp == 4 ? pal * 16 : 0);
  if (c.mode == 0) index += (unsigned)layer * 32;
  *out = rgb_of(ppu->cgram[index & 0xFF]);
  return layer;
}

// Colours (as 15-bit values) and layer codes of a prepared screen's front pixels over
// [x_begin, x_end), for modes 0-6: front_colour for a whole line. Bits 6-15 of a front
// pixel (valid bit, layer, palette, the top bits of the pixel value) pick its colour's
// offset in CGRAM and its layer code from a table made for the mode; direct colour,
// pixels without the valid bit and the extra objects' colours are worked apart.
enum : uint32_t { kFrontApart = 0x80000000u };
struct FrontTables {
  bool valid;
  int row, mode;
  bool direct;
  uint32_t entry[1024];  // the palette's base (bits 0-7), the layer code (16-23), kFrontApart
};
FrontTables s_front_tables;

const FrontTables &front_tables(const LineCtx &c, bool direct_colour) {
  FrontTables &t = s_front_tables;
  if (t.valid && t.row == c.row && t.mode == c.mode && t.direct == direct_colour) return t;
  t.valid = true;
  t.row = c.row;
  t.mode = c.mode;
  t.direct = direct_colour;
  for (unsigned k = 0; k < 1024; k++) {
    unsigned layer = (k >> 5) & 7, pal = (k >> 2) & 7, top = k & 3;
    int bpp = layer < 4 ? kBitDepthsPerMode[c.row][layer] : 0;
    unsigned stride = bpp == 2 ? 4 : bpp == 4 ? 16 : 0;
    unsigned base = c.mode == 0 && layer < 4 ? layer * 32 : 0;
    bool worked_apart = !(k & 0x200) || (layer < 4 && bpp == 8 && direct_colour);
    unsigned code = layer == 4 && top != 3 ? 6 : layer;
    t.entry[k] = worked_apart ? kFrontApart | code << 16 : (layer < 4 ? pal * stride + base : 0) | code << 16;
  }
  t.entry[0] = 5u << 16;  // the backdrop (front pixel 0; 1-63 are worked apart)
  return t;
}

void front_colours(LineCtx &c, int screen, int x_begin, int x_end, uint16_t *colour, uint8_t *code) {
  const uint16_t *front = c.front[screen] + kPpuLineOrigin;
  const Ppu *ppu = c.ppu;
  const FrontTables &t = front_tables(c, (ppu->cgwsel & 1) != 0);
  const uint16_t *cgram = ppu->cgram;
  uint32_t apart_bits = 0;
  const uint16_t backdrop = cgram[0] & 0x7FFF;
  typedef uint64_t V2u64 __attribute__((vector_size(16)));
  const V8u16 zero = {};
  for (int x = x_begin; x < x_end;) {
    const int group_end = x + 8 < x_end ? x + 8 : x_end;
    if (group_end - x == 8) {
      V8u16 v8;
      memcpy(&v8, front + x, 16);
      const V2u64 any = (V2u64)v8;
      if (!(any[0] | any[1])) {  // eight backdrop pixels at once
        for (int i = 0; i < 8; i++) colour[x + i] = backdrop;
        memset(code + x, 5, 8);
        x += 8;
        continue;
      }
      // The impossible values 1-63 (neither the backdrop nor valid) are worked apart.
      const V2u64 odd = (V2u64)((V8u16)((v8 & 0xFFC0) == zero) & ~(V8u16)(v8 == zero));
      if (odd[0] | odd[1]) apart_bits |= kFrontApart;
    } else {
      for (int i = x; i < group_end; i++)
        if ((unsigned)(front[i] - 1) < 63) apart_bits |= kFrontApart;
    }
    // Branch-free: a pixel worked apart gets a colour here too, replaced below.
    for (; x < group_end; x++) {
      const unsigned v = front[x];
      const uint32_t e = t.entry[v >> 6];
      colour[x] = cgram[(v + e) & 0xFF] & 0x7FFF;  // the backdrop (v = 0) too
      code[x] = (uint8_t)(e >> 16);
      apart_bits |= e;
    }
  }
  const bool apart = (apart_bits & kFrontApart) != 0;
  for (int x = x_begin; apart && x < x_end; x++) {
    uint16_t v = front[x];
    if (!(t.entry[v >> 6] & kFrontApart) && (unsigned)(v - 1) >= 63) continue;
    Rgb rgb;
    code[x] = (uint8_t)front_colour(c, x, v, &rgb);
    colour[x] = (uint16_t)(rgb.r | rgb.g << 5 | rgb.b << 10);
  }
  if (!ppu->extra_object_count) return;
  for (int x = x_begin; x < x_end; x++) {
    uint16_t v = front[x], extra = ppu->extra_object_color[x + kPpuLineOrigin];
    if (v && ((v >> 11) & 7) == 4 && (extra & 0x8000) && !(t.entry[v >> 6] & kFrontApart) && (unsigned)(v - 1) >= 63)
      colour[x] = extra & 0x7FFF;
  }
}

// Front pixel of a mode-7 line at x among the `enabled` layers (window masks applied):
// its colour as a 15-bit value and its layer code. The plane is sampled once per line.
inline int m7_front(LineCtx &c, uint8_t enabled, int x, uint16_t *colour) {
  const Ppu *ppu = c.ppu;
  const Row &row = kLayersPerMode[c.row];
  for (int i = 0; i < row.count; i++) {
    int layer = row.entries[i].layer, prio = row.entries[i].prio;
    if (!((enabled >> layer) & 1)) continue;
    if (layer == 4) {
      uint16_t w = ppu->obj_line[x + kPpuLineOrigin];
      if ((w >> 12) != (unsigned)(prio * 4 + 2)) continue;
      unsigned index = w & 0xFF;
      uint16_t col = ppu->cgram[index];
      if (ppu->extra_object_count && (ppu->extra_object_color[x + kPpuLineOrigin] & 0x8000))
        col = ppu->extra_object_color[x + kPpuLineOrigin];
      *colour = col & 0x7FFF;
      return index < 192 ? 6 : 4;
    }
    unsigned p = m7_line(c, layer)[x + kPpuLineOrigin];
    if (layer == 1) {
      if (((p >> 7) & 1) != (unsigned)prio || !(p & 0x7F)) continue;
      *colour = ppu->cgram[p & 0x7F] & 0x7FFF;
      return layer;
    }
    if (!p) continue;
    if (ppu->cgwsel & 1) {  // direct colour
      *colour = (uint16_t)((p & 7) << 2 | ((p >> 3) & 7) << 7 | ((p >> 6) & 3) << 13);
      return layer;
    }
    *colour = ppu->cgram[p & 0xFF] & 0x7FFF;
    return layer;
  }
  *colour = ppu->cgram[0] & 0x7FFF;
  return 5;
}

// The enabled layers of a screen at x: the screen's designation less the windowed ones.
inline uint8_t enabled_at(const LineCtx &c, int screen, int x) {
  const Ppu *ppu = c.ppu;
  uint8_t enabled = (uint8_t)((screen ? ppu->ts : ppu->tm) & g_snes_ppu_dbg_layer_mask);
  return (uint8_t)(enabled & ~c.blocked[screen][x + kPpuLineOrigin]);
}

// Colours and layer codes of a mode-7 screen over [x_begin, x_end).
void m7_colours(LineCtx &c, int screen, int x_begin, int x_end, uint16_t *colour, uint8_t *code) {
  prepare_screen(c, screen);
  if (c.row != 7) {
    for (int x = x_begin; x < x_end; x++) code[x] = (uint8_t)m7_front(c, enabled_at(c, screen, x), x, &colour[x]);
    return;
  }
  // Plain mode 7, the list walked in closed form: sprites of priority 3 to 1, the
  // plane, sprites of priority 0, the backdrop.
  const Ppu *ppu = c.ppu;
  const uint8_t *plane = m7_line(c, 0) + kPpuLineOrigin;
  const uint16_t *obj = ppu->obj_line + kPpuLineOrigin;
  const bool direct = (ppu->cgwsel & 1) != 0, extra_objects = ppu->extra_object_count != 0;
  const uint8_t designated = (uint8_t)((screen ? ppu->ts : ppu->tm) & g_snes_ppu_dbg_layer_mask);
  const uint8_t *blocked = c.blocked[screen] + kPpuLineOrigin;
  for (int x = x_begin; x < x_end; x++) {
    uint8_t enabled = (uint8_t)(designated & ~blocked[x]);  // enabled_at
    uint16_t w = obj[x];
    bool sprite = (enabled & 0x10) && ((w >> 12) & 3) == 2;
    unsigned p = plane[x];
    if (sprite && ((w >> 14) != 0 || !(enabled & 1) || !p)) {
      unsigned index = w & 0xFF;
      uint16_t col = ppu->cgram[index];
      if (extra_objects && (ppu->extra_object_color[x + kPpuLineOrigin] & 0x8000))
        col = ppu->extra_object_color[x + kPpuLineOrigin];
      colour[x] = col & 0x7FFF;
      code[x] = index < 192 ? 6 : 4;
    } else if ((enabled & 1) && p) {
      colour[x] = direct ? (uint16_t)((p & 7) << 2 | ((p >> 3) & 7) << 7 | ((p >> 6) & 3) << 13)
                         : (uint16_t)(ppu->cgram[p] & 0x7FFF);
      code[x] = 0;
    } else {
      colour[x] = ppu->cgram[0] & 0x7FFF;
      code[x] = 5;
    }
  }
}

int resolve(LineCtx &c, int x, int screen, Rgb *out) {
  prepare_screen(c, screen);
  if (c.mode != 7) return front_colour(c, x, c.front[screen][x + kPpuLineOrigin], out);
  uint16_t colour;
  int code = m7_front(c, enabled_at(c, screen, x), x, &colour);
  *out = rgb_of(colour);
  return code;
}

// A colour's output pixel as two lookups, red-green and blue, built from the first 32
// entries of the brightness table and rebuilt whenever they change.
struct PixelTables {
  bool valid;
  uint8_t bright[32];
  uint32_t rg[1024];
  uint32_t b[32];
};
PixelTables s_pixel_tables;

const PixelTables &pixel_tables(const uint8_t *bt) {
  PixelTables &t = s_pixel_tables;
  if (t.valid && memcmp(t.bright, bt, sizeof t.bright) == 0) return t;
  t.valid = true;
  memcpy(t.bright, bt, sizeof t.bright);
  for (unsigned c = 0; c < 1024; c++) t.rg[c] = (uint32_t)bt[c & 31] << 16 | (uint32_t)bt[(c >> 5) & 31] << 8;
  for (unsigned c = 0; c < 32; c++) t.b[c] = bt[c];
  return t;
}

// bt[r] << 16 | bt[g] << 8 | bt[b] of the colour's components.
inline uint32_t pixel_of(const PixelTables &t, uint16_t colour) {
  return t.rg[colour & 0x3FF] | t.b[(colour >> 10) & 31];
}

// One run of x with one colour-window verdict: clip (colour mask 0) and the layer codes
// (0-5) that take colour math; the sub screen's use and the operation are fixed per
// instance.
struct MathRun {
  uint32_t *row;
  const uint16_t *colour;
  const uint8_t *codes;
  const uint16_t *sub_colour;
  const uint8_t *sub_codes;
  const PixelTables &pixels;
  const uint8_t *bt;
  uint32_t fixed;  // the fixed colour as a component word
  uint16_t colour_mask;
  bool half;
  uint8_t math_codes;
};

template <bool add_sub, bool subtract>
void compose_run(const MathRun &r, int x, int run_end) {
  // In locals: the stores to the row cannot change them.
  uint32_t *__restrict row = r.row;
  const uint16_t *colour = r.colour, *sub_colour = r.sub_colour, colour_mask = r.colour_mask;
  const uint8_t *codes = r.codes, *sub_codes = r.sub_codes, *bt = r.bt, math_codes = r.math_codes;
  const PixelTables &pixels = r.pixels;
  const uint32_t keep = colour_mask ? 0xFFFFFFFFu : 0, fixed = r.fixed;
  const bool half = r.half;
  for (; x < run_end; x++) {
    if (!((math_codes >> codes[x]) & 1)) {
      row[x] = pixel_of(pixels, colour[x] & colour_mask);
      continue;
    }
    // Components in bytes: a sum stays below 63 and a difference is cut at 0 before
    // the halving; the brightness table holds 31 for the sums above 31.
    const uint32_t m = ppu_component_word(colour[x]) & keep;
    uint32_t s = fixed;
    bool halve = half;
    if (add_sub) {  // the sub screen's colour, or the fixed colour unhalved over its backdrop
      if (sub_codes[x] == 5)
        halve = false;
      else
        s = ppu_component_word(sub_colour[x]);
    }
    uint32_t v = subtract ? ppu_component_sub(m, s) : m + s;
    if (halve) v = (v >> 1) & 0x7F7F7Fu;
    row[x] = ppu_component_out(bt, v);
  }
}

}  // namespace

static void compute_m7_bases(Ppu *ppu, int line) {
  int s = (ppu->mosaic >> 4) + 1;
  int y = ((ppu->mosaic & 1) && s > 1) ? line - (line - ppu->mosaic_start) % s : line;
  if (ppu->m7sel & 2) y = 255 - y;
  int a = ppu->m7matrix[0], b = ppu->m7matrix[1], c = ppu->m7matrix[2], d = ppu->m7matrix[3];
  int x0 = ppu_sext13(ppu->m7_center_x), y0 = ppu_sext13(ppu->m7_center_y);
  int cx = ppu_m7_clip(ppu_sext13(ppu->m7_hofs) - x0);
  int cy = ppu_m7_clip(ppu_sext13(ppu->m7_vofs) - y0);
  ppu->m7_line_x = ((cx * a) & ~63) + ((b * y) & ~63) + ((cy * b) & ~63) + x0 * 256;
  ppu->m7_line_y = ((y * d) & ~63) + ((cx * c) & ~63) + ((cy * d) & ~63) + y0 * 256;
}

bool ppu_window_contains(const Ppu *ppu, int slot, int x) {
  uint32_t sel = ppu->w12sel | (uint32_t)ppu->w34sel << 8 | (uint32_t)ppu->wobjsel << 16;
  unsigned nib = (sel >> (4 * slot)) & 15;
  bool en1 = nib & 2, en2 = nib & 8;
  if (!en1 && !en2) return false;
  bool in1 = ppu->window[0] <= x && x <= ppu->window[1];
  bool in2 = ppu->window[2] <= x && x <= ppu->window[3];
  if (nib & 1) in1 = !in1;
  if (nib & 4) in2 = !in2;
  if (en1 && !en2) return in1;
  if (en2 && !en1) return in2;
  unsigned logic = ((ppu->wbglog | ppu->wobjlog << 8) >> (2 * slot)) & 3;
  switch (logic) {
    case 0: return in1 || in2;
    case 1: return in1 && in2;
    case 2: return in1 != in2;
    default: return in1 == in2;
  }
}

uint16_t ppu_read_offset(const Ppu *ppu, int column, int row) {
  int shift = (ppu->bgmode & 0x40) ? 4 : 3;
  return ppu_map_word(ppu, 2, ppu->hscroll[2] + 8 * column, ppu->vscroll[2] + 8 * row, shift, shift);
}

int ppu_resolve_pixel(Ppu *ppu, int x, int line, int screen, int *r, int *g, int *b) {
  if (x < -ppu->extra_left || x >= 256 + ppu->extra_right) {  // outside the content extents: backdrop
    uint16_t col = ppu->cgram[0];
    *r = col & 31, *g = (col >> 5) & 31, *b = (col >> 10) & 31;
    return 5;
  }
  LineCtx &c = make_ctx(ppu, line);
  if (c.mode == 7) compute_m7_bases(ppu, line);
  Rgb out;
  int code = resolve(c, x, screen, &out);
  *r = out.r;
  *g = out.g;
  *b = out.b;
  return code;
}

void ppu_draw_whole_line_legacy(Ppu *ppu, int line) {
  LineCtx &c = make_ctx(ppu, line);
  if (c.mode == 7) compute_m7_bases(ppu, line);
  uint32_t *row =
      reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(ppu->pixels) + (int64_t)(line - 1) * ppu->pitch) +
      ppu->render_extent_left;
  const int x_begin = -ppu->extra_left, x_end = 256 + ppu->extra_right;
  if (ppu->inidisp & 0x80) {
    for (int x = x_begin; x < x_end; x++) row[x] = 0;
    return;
  }
  const uint8_t *bt = ppu->bright_table;  // built by the line job for this brightness
  const unsigned clip_mode = ppu->cgwsel >> 6, region = (ppu->cgwsel >> 4) & 3;
  const uint8_t math_layers = ppu->cgadsub & 0x3F;
  const bool add_sub = (ppu->cgwsel & 2) != 0, subtract = (ppu->cgadsub & 0x80) != 0, half = (ppu->cgadsub & 0x40);
  const bool sub_always = (ppu->setini & 8) || c.hires;
  const uint32_t fixed = ppu_component_word(ppu->fixed_color);
  // The colour window of the line as spans over the raw window positions.
  PpuWindows cw;
  PpuWindows_CalcWithExtra(&cw, ppu, kPpuSlotColor, line, 0, 0);
  int span = 0;
  // The main screen's colours for the whole line first, the sub screen's too when
  // colour math may ask for them.
  static uint16_t s_colour[2][kPpuLineWords];
  static uint8_t s_code[2][kPpuLineWords];
  uint16_t *colour = s_colour[0] + kPpuLineOrigin, *sub_colour = s_colour[1] + kPpuLineOrigin;
  uint8_t *codes = s_code[0] + kPpuLineOrigin, *sub_codes = s_code[1] + kPpuLineOrigin;
  const bool sub_lined = math_layers && region != 3 && (add_sub || sub_always);
  for (int screen = 0; screen < (sub_lined ? 2 : 1); screen++) {
    uint16_t *col = screen ? sub_colour : colour;
    uint8_t *code = screen ? sub_codes : codes;
    if (c.mode == 7) {
      m7_colours(c, screen, x_begin, x_end, col, code);
    } else {
      prepare_screen(c, screen);
      front_colours(c, screen, x_begin, x_end, col, code);
    }
  }
  const PixelTables &pixels = pixel_tables(bt);
  if (clip_mode == 0 && (math_layers == 0 || region == 3)) {  // no clipping and no colour math on this line
    for (int x = x_begin; x < x_end; x++) row[x] = pixel_of(pixels, colour[x]);
    return;
  }
  // Runs of x with one colour-window verdict: a span of the window inside the picture,
  // single pixels in the side margins.
  for (int x = x_begin; x < x_end;) {
    bool inside;
    int run_end;
    if (x >= 0 && x < 256) {
      while (span + 1 < cw.count && x >= cw.edges[span + 1]) span++;
      inside = ((cw.mask >> span) & 1) != 0;
      run_end = span + 1 < cw.count ? cw.edges[span + 1] : 256;
      if (run_end > 256) run_end = 256;
      if (run_end > x_end) run_end = x_end;
      if (run_end <= x) run_end = x + 1;
    } else {
      inside = ppu_window_contains(ppu, kPpuSlotColor, x);
      run_end = x + 1;
    }
    const bool clip = clip_mode == 3 || (clip_mode == 1 && !inside) || (clip_mode == 2 && inside);
    const bool math_here = region != 3 && (region == 0 || (region == 1 && inside) || (region == 2 && !inside));
    MathRun run = {row, colour, codes, sub_colour, sub_codes, pixels, bt, fixed, 0xFFFF, half, math_layers};
    if (clip) run.colour_mask = 0;
    if (!math_here) run.math_codes = 0;
    if (add_sub)
      (subtract ? compose_run<true, true> : compose_run<true, false>)(run, x, run_end);
    else
      (subtract ? compose_run<false, true> : compose_run<false, false>)(run, x, run_end);
    x = run_end;
  }
}
