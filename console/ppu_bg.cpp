// Background drawers of the line renderer: each layer of the BG mode is drawn span
// by span into the main or sub line buffer with its z-value, eight pixels per
// character fetch (2, 4 or 8 bits per pixel, 8x8 or 16x16 tiles, mosaic,
// offset-per-tile), then the sprite line is merged. The line job calls
// PpuDrawBackgrounds once per screen and line.
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console/ppu_render.h"
#include "console/ws_shadow.h"

// Z-values (high byte of the line word; low nibble = layer id) by BG mode. Sprites
// rank at 0xE4, 0xA4, 0x64 and 0x24 (priority 3 to 0), the backdrop at 0x05.
static const uint16_t kMode0Hi[4] = {0xC000, 0xB100, 0x5200, 0x4300};
static const uint16_t kMode0Lo[4] = {0x8000, 0x7100, 0x2200, 0x1300};
// Modes 2 and 3: sprite 3, BG1 high, sprite 2, BG2 high, sprite 1, BG1 low, sprite 0, BG2 low.
static const uint16_t kMode23Hi[2] = {0xC000, 0x8100};
static const uint16_t kMode23Lo[2] = {0x4000, 0x1100};

enum BgMosaic { kMosaicNone, kMosaicBlocks, kMosaicBig };

namespace {

// What one drawer needs to know about its layer on this line.
struct BgLayer {
  int layer;
  int bpp;
  int tile_shift;  // 3 for 8x8, 4 for 16x16 tiles
  unsigned char_base;
  uint16_t z_high, z_low;
  uint16_t pal_mul;     // colour-index step per palette: 4, 16 or 0 (8bpp)
  uint8_t *direct_pal;  // 8bpp with direct colour: the tile palette of every drawn x, else null
  uint8_t features;     // kFeat* of the drawer
  bool shadow;          // margin tiles come from the shadow tilemap on this line
  bool straddle_right;  // a tile that straddles x = 256 asks the shadow tilemap as x = 256
  int shadow_dy;        // added to the layer line given to the shadow tilemap (mode 2)
};

// Widescreen features of a drawer: world clip, anchor split, margin gap, BG3 HUD
// split, shadow tilemap, line-enhancer limits.
enum : uint8_t {
  kFeatClip = 1,
  kFeatAnchor = 2,
  kFeatGap = 4,
  kFeatHud = 8,
  kFeatShadow = 16,
  kFeatEnhancer = 32,
};

// One 8-pixel group of a layer: its tilemap word and its pixels (byte c = column c).
struct BgGroup {
  uint16_t word;
  uint64_t pixels;
};

// The group's pixels from its tilemap word and its position (u, v) inside the tile.
inline BgGroup decode_group(const Ppu *ppu, const BgLayer &L, uint16_t word, int u, int v, int size_mask) {
  BgGroup g;
  g.word = word;
  if (word & 0x4000) u = size_mask - u;
  if (word & 0x8000) v = size_mask - v;
  unsigned tile = ((word & 0x3FF) + (unsigned)(u >> 3) + (unsigned)(v >> 3) * 16) & 0x3FF;
  uint64_t planes = ppu_char_row(ppu, L.char_base, tile, v & 7, L.bpp);
  g.pixels = planes ? ppu_decode_row(planes, L.bpp, (word & 0x4000) != 0) : 0;
  return g;
}

inline BgGroup fetch_group(const Ppu *ppu, const BgLayer &L, int sx, int sy) {
  const uint16_t word = ppu_map_word(ppu, L.layer, sx, sy, L.tile_shift, L.tile_shift);
  const int size_mask = (1 << L.tile_shift) - 1;
  return decode_group(ppu, L, word, sx & size_mask, sy & size_mask, size_mask);
}

// The same through the shadow tilemap: the tile whose first drawn pixel is at screen x.
// 16x16 tiles in the margins take their position inside the tile from the world.
BgGroup fetch_group_shadow(const Ppu *ppu, const BgLayer &L, int x, int sx, int sy, int hofs) {
  uint16_t addr = 0;
  uint16_t word = ppu_map_word(ppu, L.layer, sx, sy, L.tile_shift, L.tile_shift, &addr);
  int size = 1 << L.tile_shift, size_mask = size - 1;
  int ask_x = x;
  if (L.straddle_right && x < 256 && x - (sx & size_mask) + size > 256) ask_x = 256;
  const uint16_t shadow = WsShadowTile(L.layer, ask_x, (uint32_t)(sy + L.shadow_dy), (uint32_t)hofs, addr, word);
  int u = sx & size_mask, v = sy & size_mask;
  if (L.tile_shift == 4 && (x < 0 || x > 255)) {
    int wu = x + WsShadowWorldX(L.layer);
    int wv = WsShadowPresentWorldY(L.layer) + (int)(((uint32_t)sy - (uint32_t)WsShadowScrollY(L.layer)) & 0x3FF);
    if (wu >= 0) u = (wu & 15 & ~7) | (u & 7);
    if (wv >= 0) v = wv & 15;
  }
  return decode_group(ppu, L, shadow, u, v, size_mask);
}

inline BgGroup fetch(const Ppu *ppu, const BgLayer &L, int x, int sx, int sy, int hofs) {
  return L.shadow ? fetch_group_shadow(ppu, L, x, sx, sy, hofs) : fetch_group(ppu, L, sx, sy);
}

// Pixel of column c (0..7, left to right) of a fetched group.
inline unsigned group_pixel(const BgGroup &g, int c) { return (unsigned)(g.pixels >> (8 * c)) & 0xFF; }

inline uint16_t group_base(const BgLayer &L, uint16_t word) {
  return (uint16_t)(((word & 0x2000) ? L.z_high : L.z_low) + ((word >> 10) & 7) * L.pal_mul);
}

BgLayer make_layer(const Ppu *ppu, int layer, int bpp, bool big, uint16_t z_high, uint16_t z_low) {
  BgLayer L;
  L.layer = layer;
  L.bpp = bpp;
  L.tile_shift = big ? 4 : 3;
  L.char_base = ppu_char_base(ppu, layer);
  L.z_high = z_high;
  L.z_low = z_low;
  L.pal_mul = bpp == 2 ? 4 : bpp == 4 ? 16 : 0;
  L.direct_pal = nullptr;
  L.features = 0;
  L.shadow = false;
  L.straddle_right = false;
  L.shadow_dy = 0;
  return L;
}

// Spans of a layer on this line: its window when TMW/TSW enables it, else one span.
void layer_spans(const Ppu *ppu, PpuWindows *win, int screen, int layer, int line) {
  if (ppu_layer_windowed(ppu, screen, layer))
    PpuWindows_CalcWithExtra(win, ppu, layer, line, ppu->extra_left, ppu->extra_right);
  else
    PpuWindows_Clear(win, ppu, layer, line);
}

// Eight lanes of a group written over the lanes of `cur` below `base`: an opaque
// pixel (non-zero lane of p) takes base + p, every other lane keeps its word.
inline PpuLanes16 blend_lanes(PpuLanes16 cur, PpuLanes16 p, PpuLanes16 base) {
  const PpuLanes16 zero = {};
#if defined(__SSE2__)
  // Unsigned "cur < base" as a saturating difference that is not zero.
  const PpuLanes16 room = (PpuLanes16)_mm_subs_epu16((__m128i)base, (__m128i)cur);
#else
  const PpuLanes16 room = (PpuLanes16)(cur < base);
#endif
  const PpuLanes16 keep = (PpuLanes16)((p == zero) | (room == zero));
  return (cur & keep) | ((p + base) & ~keep);
}

// Writes the pixels of one group (byte c = column c, first n columns) where the
// buffer word is below the group's base.
inline void blend_group(uint16_t *d, uint64_t pix, int n, uint16_t base) {
  if (n == 8) {
    PpuLanes16 cur;
    memcpy(&cur, d, 16);
    cur = blend_lanes(cur, ppu_widen_bytes(pix), PpuLanes16{} + base);
    memcpy(d, &cur, 16);
    return;
  }
  // Branch-free per pixel: real pictures mix transparent and opaque pixels freely.
  for (int i = 0; i < n; i++, pix >>= 8) {
    unsigned p = (unsigned)pix & 0xFF;
    uint16_t cur = d[i];
    d[i] = (p != 0) & (cur < base) ? (uint16_t)(base + p) : cur;
  }
}

// 8x8 tiles of 2 or 4 bits per pixel straight from the hardware tilemap, with the
// eight-lane bases of the 16 palette and priority choices found once per span. A
// partial group goes through the eight-lane blend too (its cleared pixels keep their
// words) unless it lies at the end of the buffer.
template <int kBpp>
void draw_span_tiles8(const Ppu *ppu, const BgLayer &L, uint16_t *dst, int x0, int x1, int hofs, int y) {
  PpuLanes16 bases[16];
  const PpuLanes16 step = PpuLanes16{} + L.pal_mul;
  bases[0] = PpuLanes16{} + L.z_low;
  bases[8] = PpuLanes16{} + L.z_high;
  for (int i = 1; i < 8; i++) {
    bases[i] = bases[i - 1] + step;
    bases[i + 8] = bases[i + 7] + step;
  }
  uint16_t *line = dst + kPpuLineOrigin;
  ppu_walk_tiles8<kBpp>(ppu_vram(ppu), ppu->bgsc[L.layer], L.char_base, y, x0, x1, hofs,
                        [&](int x, int n, uint64_t pix, unsigned word) {
                          if (n < 8 && (!pix || kPpuLineOrigin + x + 8 > kPpuLineWords)) {
                            if (pix) blend_group(line + x, pix, n, bases[(word >> 10) & 15][0]);
                            return;
                          }
                          PpuLanes16 cur;
                          memcpy(&cur, line + x, 16);
                          cur = blend_lanes(cur, ppu_widen_bytes(pix), bases[(word >> 10) & 15]);
                          memcpy(line + x, &cur, 16);
                        });
}

// Plain span walk: one fetch per 8-pixel group, written where the buffer word is below the base.
void draw_span_plain(const Ppu *ppu, const BgLayer &L, uint16_t *dst, int x0, int x1, int hofs, int y) {
  if (L.tile_shift == 3 && L.bpp <= 4 && !L.shadow && !L.direct_pal) {
    if (L.bpp == 2)
      draw_span_tiles8<2>(ppu, L, dst, x0, x1, hofs, y);
    else
      draw_span_tiles8<4>(ppu, L, dst, x0, x1, hofs, y);
    return;
  }
  int x = x0;
  while (x < x1) {
    int sx = x + hofs;
    int fine = sx & 7;
    int n = 8 - fine;
    if (n > x1 - x) n = x1 - x;
    BgGroup g = fetch(ppu, L, x, sx, y, hofs);
    if (L.direct_pal) memset(L.direct_pal + kPpuLineOrigin + x, (g.word >> 10) & 7, (size_t)n);
    uint64_t pix = g.pixels >> (8 * fine);
    if (pix) blend_group(dst + kPpuLineOrigin + x, pix, n, group_base(L, g.word));
    x += n;
  }
}

// Horizontal mosaic blocks in screen x: each block shows the pixel at its first x.
void draw_span_mosaic(const Ppu *ppu, const BgLayer &L, uint16_t *dst, int x0, int x1, int hofs, int y, int size) {
  int x = x0;
  while (x < x1) {
    int end = x < 0 ? size : (x / size + 1) * size;
    if (end > x1) end = x1;
    int sx = x + hofs;
    BgGroup g = fetch(ppu, L, x, sx, y, hofs);
    unsigned p = group_pixel(g, sx & 7);
    if (p) {
      uint16_t z = (g.word & 0x2000) ? L.z_high : L.z_low;
      uint16_t v = (uint16_t)(group_base(L, g.word) + p);
      for (int i = x; i < end; i++)
        if (dst[kPpuLineOrigin + i] < z) dst[kPpuLineOrigin + i] = v;
    }
    x = end;
  }
}

// 16x16 tiles with mosaic: each pixel samples the start of its mosaic block on screen.
void draw_span_big_mosaic(const Ppu *ppu, const BgLayer &L, uint16_t *dst, int x0, int x1, int hofs, int y) {
  for (int x = x0; x < x1; x++) {
    int xm = x < 0 ? 0 : x > 255 ? ppu->mosaic_offset[255] : ppu->mosaic_offset[x];
    int sx = xm + hofs;
    BgGroup g = fetch(ppu, L, x, sx, y, hofs);
    unsigned p = group_pixel(g, sx & 7);
    uint16_t base = group_base(L, g.word);
    if (p && dst[kPpuLineOrigin + x] < base) dst[kPpuLineOrigin + x] = (uint16_t)(base + p);
  }
}

// A layer's spans and per-span horizontal offsets on this line, after the widescreen
// features of its drawer.
void drawer_spans(Ppu *ppu, BgLayer &L, int line, int screen, PpuWindows *win, int16_t *off) {
  layer_spans(ppu, win, screen, L.layer, line);
  for (int k = 0; k < 8; k++) off[k] = 0;
  // The world clip and the splits act only on a picture with extra space.
  if (ppu->extra_space || ppu->extra_left || ppu->extra_right) {
    if (L.features & kFeatClip) PpuWindows_ClipWorld(win, ppu, L.layer, line);
    if ((L.features & kFeatHud) && ppu_bg3_hud_split(ppu, L.layer, line, win, off)) {
    } else if ((L.features & kFeatAnchor) && ppu_anchor_split(ppu, L.layer, line, win, off)) {
    } else if (L.features & kFeatGap) {
      PpuApplyMarginGap(ppu, L.layer, win, off);
    }
  }
  if ((L.features & kFeatEnhancer) && ppu->line_enhancer_fn) ppu_enhancer_limits(ppu, L.layer, win, off);
  L.shadow = (L.features & kFeatShadow) && WsShadowLayerActive(L.layer);
}

void draw_layer(Ppu *ppu, uint16_t *dst, int line, int screen, BgLayer L, BgMosaic mosaic) {
  if (!ppu_layer_enabled(ppu, screen, L.layer)) return;
  PpuWindows win;
  int16_t off[8];
  drawer_spans(ppu, L, line, screen, &win, off);
  int size = (ppu->mosaic >> 4) + 1;
  int y = (mosaic != kMosaicNone ? ppu->mosaic_offset[line & 255] : line) + ppu->vscroll[L.layer];
  for (int k = 0; k < win.count; k++) {
    if ((win.mask >> k) & 1) continue;
    int x0 = win.edges[k], x1 = win.edges[k + 1];
    int hofs = ppu->hscroll[L.layer] + off[k];
    switch (mosaic) {
      case kMosaicNone: draw_span_plain(ppu, L, dst, x0, x1, hofs, y); break;
      case kMosaicBlocks: draw_span_mosaic(ppu, L, dst, x0, x1, hofs, y, size); break;
      case kMosaicBig: draw_span_big_mosaic(ppu, L, dst, x0, x1, hofs, y); break;
    }
  }
}

bool layer_mosaic(const Ppu *ppu, int layer) { return (ppu->mosaic >> 4) && ((ppu->mosaic >> layer) & 1); }
bool layer_big(const Ppu *ppu, int layer) { return (ppu->bgmode >> (4 + layer)) & 1; }

}  // namespace

// ---------------------------------------------------------------------------
// The named drawers.

static BgLayer with_features(BgLayer L, uint8_t features) {
  L.features = features;
  return L;
}

void PpuDrawBackground_2bpp(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high, uint16_t z_low) {
  draw_layer(ppu, dst, line, screen,
             with_features(make_layer(ppu, layer, 2, false, z_high, z_low), kFeatClip | kFeatHud | kFeatGap),
             kMosaicNone);
}

void PpuDrawBackground_2bpp_mosaic(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low) {
  draw_layer(ppu, dst, line, screen, make_layer(ppu, layer, 2, false, z_high, z_low), kMosaicBlocks);
}

void PpuDrawBackground_4bpp(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high, uint16_t z_low) {
  const uint8_t f = kFeatClip | kFeatAnchor | kFeatGap | kFeatShadow | kFeatEnhancer;
  draw_layer(ppu, dst, line, screen, with_features(make_layer(ppu, layer, 4, false, z_high, z_low), f), kMosaicNone);
}

void PpuDrawBackground_4bpp_mosaic(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low) {
  draw_layer(ppu, dst, line, screen,
             with_features(make_layer(ppu, layer, 4, false, z_high, z_low), kFeatShadow | kFeatEnhancer),
             kMosaicBlocks);
}

void PpuDrawBackgroundBig(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high, uint16_t z_low,
                          int bpp, bool mosaic) {
  draw_layer(ppu, dst, line, screen,
             with_features(make_layer(ppu, layer, bpp, true, z_high, z_low), kFeatClip | kFeatShadow),
             mosaic ? kMosaicBig : kMosaicNone);
}

// Mode-2 / host capture of one span of a 4bpp layer, clipped to x 0..255: palette x 16
// + pixel of opaque pixels into the pixel row when `pixels` is given, palette x 16 of
// every pixel into the palette row when `palettes` is given.
static void capture_span(const Ppu *ppu, const BgLayer &L, int x0, int x1, int hofs, int y, uint8_t *pixels,
                         uint8_t *palettes) {
  if (x0 < 0) x0 = 0;
  if (x1 > 256) x1 = 256;
  for (int x = x0; x < x1;) {
    int sx = x + hofs;
    int fine = sx & 7, n = 8 - fine;
    if (n > x1 - x) n = x1 - x;
    BgGroup g = fetch(ppu, L, x, sx, y, hofs);
    uint8_t pal16 = (uint8_t)(((g.word >> 10) & 7) * 16);
    for (int i = 0; i < n; i++) {
      unsigned p = group_pixel(g, fine + i);
      if (pixels && p) pixels[x + i] = (uint8_t)(pal16 + p);
      if (palettes) palettes[x + i] = pal16;
    }
    x += n;
  }
}

// Capture rows of line (1-224) for a layer: the pixel row when it is the captured
// layer, the palette row for BG1; the rows are zeroed first.
static void capture_rows(Ppu *ppu, int layer, int line, uint8_t **pixels, uint8_t **palettes) {
  *pixels = *palettes = nullptr;
  if (!ppu->mode2_capture || line < 1 || line > kPpuCaptureRows) return;
  if (ppu->mode2_capture == layer + 1) {
    *pixels = ppu->mode2_capture_pixels + (size_t)(line - 1) * 256;
    memset(*pixels, 0, 256);
  }
  if (layer == 0) {
    *palettes = ppu->mode2_capture_palette + (size_t)(line - 1) * 256;
    memset(*palettes, 0, 256);
  }
}

// Mode 2: BG1/BG2 in 4bpp whose scroll per tile column may come from BG3's tilemap.
void PpuDrawBackground_4bpp_opt(Ppu *ppu, int line, int screen, int layer, uint16_t z_high, uint16_t z_low) {
  if (!ppu_layer_enabled(ppu, screen, layer)) return;
  uint16_t *dst = screen ? ppu->sub_line : ppu->main_line;
  BgLayer L = with_features(make_layer(ppu, layer, 4, layer_big(ppu, layer), z_high, z_low),
                            kFeatAnchor | kFeatShadow | kFeatEnhancer);
  L.straddle_right = true;
  PpuWindows win;
  int16_t off[8];
  drawer_spans(ppu, L, line, screen, &win, off);
  uint8_t *cap_pixels = nullptr, *cap_palettes = nullptr;
  if (screen == 0) capture_rows(ppu, layer, line, &cap_pixels, &cap_palettes);
  int own_v = ppu->vscroll[layer];
  int bg3_shift = (ppu->bgmode & 0x40) ? 4 : 3;
  int bg3_h = ppu->hscroll[2], bg3_v = ppu->vscroll[2];
  uint16_t enable = layer == 0 ? 0x2000 : 0x4000;
  int tile_px = 1 << L.tile_shift;
  for (int k = 0; k < win.count; k++) {
    if ((win.mask >> k) & 1) continue;
    int x = win.edges[k], x1 = win.edges[k + 1];
    int own_h = ppu->hscroll[layer] + off[k];
    while (x < x1) {
      // The stretch up to the layer's next tile boundary.
      int end = x + tile_px - ((x + own_h) & (tile_px - 1));
      if (end > x1) end = x1;
      int hofs = own_h, vofs = own_v;
      if (x >= 8 - (own_h & 7)) {
        int bx = x + bg3_h - 1;
        uint16_t he = ppu_map_word(ppu, 2, bx, bg3_v - 1, bg3_shift, bg3_shift);
        uint16_t ve = ppu_map_word(ppu, 2, bx, bg3_v + 7, bg3_shift, bg3_shift);
        if (he & enable) hofs = (he & 0xFFF8) | (own_h & 7);
        if (ve & enable) vofs = (uint16_t)(ve + 1);
      }
      // The shadow tilemap sees the vertical change folded into half a map height either way.
      const int map_h = ((ppu->bgsc[layer] & 2) ? 64 : 32) << L.tile_shift;
      const int dv = vofs - own_v, folded = ((dv + map_h / 2) & (map_h - 1)) - map_h / 2;
      L.shadow_dy = folded - dv;
      draw_span_plain(ppu, L, dst, x, end, hofs, line + vofs);
      if (cap_pixels || cap_palettes) capture_span(ppu, L, x, end, hofs, line + vofs, cap_pixels, cap_palettes);
      x = end;
    }
  }
}

// The host capture of BG1 / BG2 in mode 1 (main screen, lines 1-224): the capture
// rows only, nothing drawn.
void PpuCaptureBackground_4bpp(Ppu *ppu, int line, int screen, int layer) {
  if (screen != 0) return;
  uint8_t *pixels, *palettes;
  capture_rows(ppu, layer, line, &pixels, &palettes);
  if (!pixels && !palettes) return;
  BgLayer L = make_layer(ppu, layer, 4, layer_big(ppu, layer), 0, 0);
  PpuWindows win;
  layer_spans(ppu, &win, screen, layer, line);
  int y = line + ppu->vscroll[layer];
  for (int k = 0; k < win.count; k++)
    if (!((win.mask >> k) & 1))
      capture_span(ppu, L, win.edges[k], win.edges[k + 1], ppu->hscroll[layer], y, pixels, palettes);
}

// Tile palettes of mode-3 BG1 per screen, read by the composition when direct colour is on.
static uint8_t s_direct_palette[2][kPpuLineWords];
const uint8_t *ppu_direct_palette(int screen) { return s_direct_palette[screen & 1]; }

// Mode 3 BG1: 256 colours; the pixel is the CGRAM index, or with direct colour
// (CGWSEL bit 0) the colour itself together with the tile's palette.
static void draw_mode3_bg1(Ppu *ppu, uint16_t *dst, int line, int screen) {
  BgLayer L = make_layer(ppu, 0, 8, layer_big(ppu, 0), kMode23Hi[0], kMode23Lo[0]);
  if (ppu->cgwsel & 1) L.direct_pal = s_direct_palette[screen & 1];
  draw_layer(ppu, dst, line, screen, L, kMosaicNone);
}

// Overlay capture of a BG layer: when its overlay slot is bound and its rectangle
// holds this line, the layer is drawn into its capture line instead.
static uint16_t *capture_target(Ppu *ppu, int layer, int line, uint16_t *dst) {
  const PpuOverlayCapture &c = ppu->overlay_capture[layer];
  if (!ppu->overlay_pixels[layer] || !ppu->overlay_pitch[layer]) return dst;
  if (!(c.x0 < c.x1 && c.y0 < c.y1 && c.y0 <= line - 1 && line - 1 < c.y1)) return dst;
  memset(ppu->layer_capture_line[layer], 0, sizeof(ppu->layer_capture_line[layer]));
  return ppu->layer_capture_line[layer];
}

static void capture_merge(Ppu *ppu, int layer, int line, int screen, uint16_t *dst, uint16_t *target) {
  if (target == dst) return;
  if (screen == 0 && line >= 1) PpuWriteOverlayRenderLine(ppu, layer, line);
  const PpuOverlayCapture &c = ppu->overlay_capture[layer];
  int begin, end;
  ppu_render_range(ppu, &begin, &end);
  for (int i = begin; i < end; i++) {
    int x = i - kPpuLineOrigin;
    if ((c.flag & 1) && x >= c.x0 && x < c.x1) continue;
    if (target[i] > dst[i]) dst[i] = target[i];
  }
}

void PpuDrawBackgrounds(Ppu *ppu, int line, int screen) {
  uint16_t *dst = screen ? ppu->sub_line : ppu->main_line;
  bool sprites = ppu->obj_on_line && ppu_layer_enabled(ppu, screen, 4);
  switch (ppu->bgmode & 7) {
    case 0:
      if (sprites) PpuDrawSprites(ppu, line, screen, true);
      for (int n = 0; n < 4; n++) {
        uint16_t *t = capture_target(ppu, n, line, dst);
        PpuDrawBackground_2bpp_policy(ppu, t, line, screen, n, (uint16_t)(kMode0Hi[n] + 32 * n),
                                      (uint16_t)(kMode0Lo[n] + 32 * n), layer_mosaic(ppu, n));
        capture_merge(ppu, n, line, screen, dst, t);
      }
      break;
    case 1: {
      if (sprites) PpuDrawSprites(ppu, line, screen, true);
      if (ppu->mode2_capture) {
        PpuCaptureBackground_4bpp(ppu, line, screen, 0);
        PpuCaptureBackground_4bpp(ppu, line, screen, 1);
      }
      static const uint16_t hi[3] = {0xC000, 0xB100, 0x3200}, lo[3] = {0x8000, 0x7100, 0x1200};
      for (int n = 0; n < 3; n++) {
        uint16_t *t = capture_target(ppu, n, line, dst);
        if (n < 2) {
          PpuDrawBackground_4bpp_policy(ppu, t, line, screen, n, hi[n], lo[n], layer_mosaic(ppu, n));
        } else {
          uint16_t z = (ppu->bgmode & 8) ? 0xF200 : hi[2];
          PpuDrawBackground_2bpp_policy(ppu, t, line, screen, n, z, lo[2], layer_mosaic(ppu, n));
        }
        capture_merge(ppu, n, line, screen, dst, t);
      }
      break;
    }
    case 2:
      if (sprites) PpuDrawSprites(ppu, line, screen, true);
      PpuDrawBackground_4bpp_opt(ppu, line, screen, 0, kMode23Hi[0], kMode23Lo[0]);
      PpuDrawBackground_4bpp_opt(ppu, line, screen, 1, kMode23Hi[1], kMode23Lo[1]);
      break;
    case 3:
      if (sprites) PpuDrawSprites(ppu, line, screen, true);
      draw_mode3_bg1(ppu, dst, line, screen);
      if (ppu->bgmode & 0x20)
        PpuDrawBackgroundBig(ppu, dst, line, screen, 1, kMode23Hi[1], kMode23Lo[1], 4, false);
      else
        PpuDrawBackground_4bpp(ppu, dst, line, screen, 1, kMode23Hi[1], kMode23Lo[1]);
      break;
    case 7: {
      uint16_t *t = capture_target(ppu, 0, line, dst);
      PpuDrawMode7Line(ppu, t, line, screen);
      capture_merge(ppu, 0, line, screen, dst, t);
      if (sprites) PpuDrawSprites(ppu, line, screen, false);
      break;
    }
    default: break;  // modes 4-6 are drawn by the per-pixel renderer
  }
}
