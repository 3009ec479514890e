// Internals shared by the picture unit's renderers: window spans, tilemap and
// character fetches, the background, sprite and mode-7 drawers of the line
// renderer, and the per-pixel renderer. Only the picture unit's files include it;
// the line job (ppu_line.cpp) drives them.
#pragma once

#include <cstdint>
#include <cstring>

#include "console/ppu.h"

// ---------------------------------------------------------------------------
// Window spans of one layer slot on one line (slots 0-3 BG1-BG4, 4 sprites, 5 colour).

struct PpuWindows {
  int16_t edges[8];  // span k covers [edges[k], edges[k+1])
  uint8_t count;
  uint8_t mask;  // bit k: span k lies inside the slot's window combination
};

enum { kPpuSlotObj = 4, kPpuSlotColor = 5 };

PpuWindows *PpuWindows_Clear(PpuWindows *win, const Ppu *ppu, int slot, int line);
PpuWindows *PpuWindows_CalcWithExtra(PpuWindows *win, const Ppu *ppu, int slot, int line, uint16_t left,
                                     uint16_t right);
PpuWindows *PpuWindowsSplit(PpuWindows *win, int16_t *offsets, int x);
// A BG layer reaches into the side margins on this line.
bool ppu_layer_widened(const Ppu *ppu, int layer, int line);

// ---------------------------------------------------------------------------
// VRAM access and tilemap addressing.

inline const uint16_t *ppu_vram(const Ppu *ppu) { return ppu->vram_override ? ppu->vram_override : ppu->vram; }

// Tilemap word of `layer` at scrolled pixel position (sx, sy), with tiles of
// 1 << shift_x by 1 << shift_y pixels (shift 3 or 4); the word address goes to `addr` when given.
inline uint16_t ppu_map_word(const Ppu *ppu, int layer, int sx, int sy, int shift_x, int shift_y,
                             uint16_t *addr = nullptr) {
  uint8_t sc = ppu->bgsc[layer];
  unsigned a = (unsigned)(sc & 0xFC) << 8;
  a += (unsigned)((sy >> shift_y) & 31) * 32 + (unsigned)((sx >> shift_x) & 31);
  if ((sc & 1) && ((sx >> (shift_x + 5)) & 1)) a += 0x400;
  if ((sc & 2) && ((sy >> (shift_y + 5)) & 1)) a += (sc & 1) ? 0x800 : 0x400;
  a &= 0x7FFF;
  if (addr) *addr = (uint16_t)a;
  return ppu_vram(ppu)[a];
}

// Character base (word address) of a BG layer.
inline unsigned ppu_char_base(const Ppu *ppu, int layer) {
  uint8_t nba = layer < 2 ? ppu->bg12nba : ppu->bg34nba;
  return (unsigned)((nba >> ((layer & 1) * 4)) & 15) << 12;
}

// The row of plane words of an 8x8 character: up to 8 planes in one u64 (planes
// 2k and 2k+1 in bits 16k..16k+15, as VRAM stores them).
inline uint64_t ppu_char_row(const Ppu *ppu, unsigned char_base, unsigned tile, int row, int bpp) {
  const uint16_t *vram = ppu_vram(ppu);
  unsigned a = char_base + tile * (unsigned)(bpp * 4) + (unsigned)row;
  uint64_t r = vram[a & 0x7FFF];
  if (bpp >= 4) r |= (uint64_t)vram[(a + 8) & 0x7FFF] << 16;
  if (bpp == 8) r |= (uint64_t)vram[(a + 16) & 0x7FFF] << 32 | (uint64_t)vram[(a + 24) & 0x7FFF] << 48;
  return r;
}

// Pixel at bit b (7 = leftmost) of a row of planes.
inline unsigned ppu_row_pixel(uint64_t planes, int b, int bpp) {
  unsigned p = (unsigned)((planes >> b) & 1) | (unsigned)((planes >> (b + 7)) & 2);
  if (bpp >= 4) p |= (unsigned)((planes >> (b + 14)) & 4) | (unsigned)((planes >> (b + 21)) & 8);
  if (bpp == 8) {
    p |= (unsigned)((planes >> (b + 28)) & 16) | (unsigned)((planes >> (b + 35)) & 32);
    p |= (unsigned)((planes >> (b + 42)) & 64) | (unsigned)((planes >> (b + 49)) & 128);
  }
  return p;
}

// Planar-to-chunky spread: bit b of a plane byte becomes bit 0 of byte 7 - b
// (leftmost pixel first) in row 0, or of byte b (a horizontally flipped row) in row 1.
struct PpuSpreadTables {
  uint64_t by_flip[2][256];
};
constexpr PpuSpreadTables ppu_make_spread_tables() {
  PpuSpreadTables t{};
  for (int v = 0; v < 256; v++)
    for (int b = 0; b < 8; b++)
      if ((v >> b) & 1) {
        t.by_flip[0][v] |= 1ull << (8 * (7 - b));
        t.by_flip[1][v] |= 1ull << (8 * b);
      }
  return t;
}
inline constexpr PpuSpreadTables kPpuSpread = ppu_make_spread_tables();

// The eight pixels of a row of planes, left to right, one per byte (byte c = column c).
inline uint64_t ppu_decode_row(uint64_t planes, int bpp, bool hflip) {
  const uint64_t *t = kPpuSpread.by_flip[hflip];
  uint64_t r = t[planes & 0xFF] | t[(planes >> 8) & 0xFF] << 1;
  if (bpp >= 4) r |= t[(planes >> 16) & 0xFF] << 2 | t[(planes >> 24) & 0xFF] << 3;
  if (bpp == 8) {
    r |= t[(planes >> 32) & 0xFF] << 4 | t[(planes >> 40) & 0xFF] << 5;
    r |= t[(planes >> 48) & 0xFF] << 6 | t[(planes >> 56) & 0xFF] << 7;
  }
  return r;
}

// The eight bytes of a row of pixels (byte c = column c) as eight 16-bit lanes: one
// interleave with zeros.
typedef uint16_t PpuLanes16 __attribute__((vector_size(16)));
inline PpuLanes16 ppu_widen_bytes(uint64_t bytes) {
  typedef uint8_t V16u8 __attribute__((vector_size(16)));
  typedef uint64_t V2u64 __attribute__((vector_size(16)));
  V2u64 q = {bytes, 0};  // in a register, not through memory
  V16u8 v = (V16u8)q, zero = {};
  return (PpuLanes16)__builtin_shufflevector(v, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}

// The 8-pixel groups of a span [x0, x1) of a BG layer of 8x8 tiles with kBpp (2 or
// 4) bits per pixel, straight from the hardware tilemap `sc` (BGnSC) at scrolled
// line y with horizontal offset hofs: group(x, n, pixels, word) for each, with the
// group's first screen x, its width n (8 for a whole group), its pixels (byte c =
// column c, zero past n) and its tilemap word. Per span the map row's two screens
// and the character row are found once; whole groups walk the map row in runs.
template <int kBpp, typename Group>
inline void ppu_walk_tiles8(const uint16_t *vram, uint8_t sc, unsigned char_base, int y, int x0, int x1, int hofs,
                            Group group) {
  unsigned row_addr = ((unsigned)(sc & 0xFC) << 8) + (unsigned)((y >> 3) & 31) * 32;
  if ((sc & 2) && ((y >> 8) & 1)) row_addr += (sc & 1) ? 0x800 : 0x400;
  // row_addr is a multiple of 32: the column (0-31) never carries into the wrap.
  const uint16_t *map[2] = {vram + (row_addr & 0x7FFF), vram + ((row_addr + ((sc & 1) ? 0x400 : 0)) & 0x7FFF)};
  // A character row lies at base + tile x (kBpp x 4) + row, the row 7 - v of a
  // vertically flipped tile being v ^ 7 (the base and the tile step are multiples of 8);
  // the second plane pair lies 8 words on, inside the same tile, so one wrap covers both.
  // The flip bits (14 horizontal, 15 vertical) pick the spread table and the row's xor.
  const unsigned row_v = char_base + (unsigned)(y & 7);
  struct Flip {
    const uint64_t *spread;
    unsigned row_xor;
  };
  const Flip flips[4] = {
      {kPpuSpread.by_flip[0], 0}, {kPpuSpread.by_flip[1], 0}, {kPpuSpread.by_flip[0], 7}, {kPpuSpread.by_flip[1], 7}};
  auto pixels = [&](unsigned word) -> uint64_t {
    const Flip &f = flips[word >> 14];
    const uint16_t *c = vram + (((row_v + (word & 0x3FFu) * (kBpp * 4)) ^ f.row_xor) & 0x7FFF);
    const uint64_t *t = f.spread;
    const unsigned p01 = c[0];
    uint64_t r = t[p01 & 0xFF] | t[p01 >> 8] << 1;
    if (kBpp == 4) {
      const unsigned p23 = c[8];
      r |= t[p23 & 0xFF] << 2 | t[p23 >> 8] << 3;
    }
    return r;
  };
  int x = x0;
  unsigned col = (unsigned)((x0 + hofs) >> 3);
  if (const int fine = (x0 + hofs) & 7; fine && x < x1) {
    const int n = x1 - x < 8 - fine ? x1 - x : 8 - fine;
    const unsigned word = map[(col >> 5) & 1][col & 31];
    group(x, n, (pixels(word) >> (8 * fine)) & (~0ull >> (64 - 8 * n)), word);
    x += n;
    col++;
  }
  while (x + 8 <= x1) {  // a run of whole groups up to the end of the 32-column screen
    const uint16_t *m = map[(col >> 5) & 1] + (col & 31);
    int run = 32 - (int)(col & 31);
    if (run > (x1 - x) >> 3) run = (x1 - x) >> 3;
    col += (unsigned)run;
    for (const uint16_t *end = m + run; m < end; m++, x += 8) group(x, 8, pixels(*m), (unsigned)*m);
  }
  if (x < x1) {
    const unsigned word = map[(col >> 5) & 1][col & 31];
    group(x, x1 - x, pixels(word) & (~0ull >> (64 - 8 * (x1 - x))), word);
  }
}

// A BGR555 colour as three 5-bit components in bytes 0 (red), 1 (green) and 2 (blue),
// so that a sum or difference of two colours is one integer operation.
inline uint32_t ppu_component_word(uint16_t c) {
  return (uint32_t)(c & 31) | (uint32_t)((c >> 5) & 31) << 8 | (uint32_t)((c >> 10) & 31) << 16;
}

// Per-component saturating difference (negative components become 0) of two component words.
inline uint32_t ppu_component_sub(uint32_t a, uint32_t b) {
  uint32_t d = (a | 0x808080u) - b;
  uint32_t keep = ((d & 0x808080u) >> 7) * 0xFF;
  return d & keep & 0x7F7F7Fu;
}

// The output pixel (red in bits 16-23) of a component word through a table of
// levels by component value.
inline uint32_t ppu_component_out(const uint8_t *t, uint32_t c) {
  return (uint32_t)t[c & 0xFF] << 16 | (uint32_t)t[(c >> 8) & 0xFF] << 8 | t[c >> 16];
}

// Plane pixel of mode 7 at plane position (px, py) in pixels, 0..1023 each.
inline uint8_t ppu_m7_pixel(const uint16_t *vram, unsigned px, unsigned py) {
  unsigned tile = vram[((py >> 3) & 127) * 128 + ((px >> 3) & 127)] & 0xFF;
  return (uint8_t)(vram[tile * 64 + (py & 7) * 8 + (px & 7)] >> 8);
}

// 13-bit register values as signed numbers.
inline int ppu_sext13(unsigned v) { return (int)((v & 0x1FFF) ^ 0x1000) - 0x1000; }
// The 14-bit scroll-minus-centre difference of mode 7, sign-extended from bit 13.
inline int ppu_m7_clip(int v) { return (v & 0x2000) ? (v | ~0x3FF) : (v & 0x3FF); }

// Layer enabled on a screen (TM / TS and the debug mask); bit 4 is the sprites.
inline bool ppu_layer_enabled(const Ppu *ppu, int screen, int layer) {
  uint8_t t = screen ? ppu->ts : ppu->tm;
  return ((t & g_snes_ppu_dbg_layer_mask) >> layer) & 1;
}
inline bool ppu_layer_windowed(const Ppu *ppu, int screen, int layer) {
  return (((screen ? ppu->tsw : ppu->tmw) >> layer) & 1) != 0;
}

// ---------------------------------------------------------------------------
// Drawers of the line renderer.

// Background members, each drawing one layer's spans into dst (index x + 544).
void PpuDrawBackground_2bpp(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high, uint16_t z_low);
void PpuDrawBackground_2bpp_mosaic(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low);
void PpuDrawBackground_4bpp(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high, uint16_t z_low);
void PpuDrawBackground_4bpp_mosaic(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low);
void PpuDrawBackgroundBig(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high, uint16_t z_low,
                          int bpp, bool mosaic);
void PpuDrawBackground_4bpp_opt(Ppu *ppu, int line, int screen, int layer, uint16_t z_high, uint16_t z_low);
void PpuCaptureBackground_4bpp(Ppu *ppu, int line, int screen, int layer);

// Widescreen layer policies of modes 0 and 1: the layer drawn straight or through a
// scratch line merged by its band (mirror/repeat, stretch, world band, elastic).
void PpuDrawBackground_2bpp_policy(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low, bool mosaic);
void PpuDrawBackground_4bpp_policy(Ppu *ppu, uint16_t *dst, int line, int screen, int layer, uint16_t z_high,
                                   uint16_t z_low, bool mosaic);
void PpuMergePaddedBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch, bool repeat, bool render_extents);
void PpuMergeStretchedBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch);
void PpuMergeWorldBoundedBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch, int x0, int x1, int scroll,
                                    bool clip, int period);
void PpuMergeElasticBackground(const Ppu *ppu, uint16_t *dst, const uint16_t *scratch, const PpuElasticSegment *segs,
                               int count);

// World clip: the screen-x bounds [lo, hi) of a layer's (0-3) or the sprites' (4) world
// clip band on this line; PpuWindows_ClipWorld cuts a layer's spans to them when the
// clip applies to the layer.
bool PpuWorldClipBounds(const Ppu *ppu, int layer, int line, int *lo, int *hi);
bool ppu_world_clip_applies(const Ppu *ppu, int layer, int line);
PpuWindows *PpuWindows_ClipWorld(PpuWindows *win, const Ppu *ppu, int layer, int line);

// Span splits and offsets: the margin gap, the anchor split of a layer and the BG3
// HUD split (each true when it rewrote the spans), the line-enhancer limits.
void PpuApplyMarginGap(const Ppu *ppu, int layer, PpuWindows *win, int16_t *offsets);
bool ppu_anchor_split(const Ppu *ppu, int layer, int line, PpuWindows *win, int16_t *offsets);
bool ppu_bg3_hud_split(const Ppu *ppu, int layer, int line, PpuWindows *win, int16_t *offsets);
void ppu_enhancer_limits(const Ppu *ppu, int layer, PpuWindows *win, int16_t *offsets);

void PpuDrawBackgrounds(Ppu *ppu, int line, int screen);
// Mode 3 with direct colour: the tile palette (0-7) of BG1 at buffer index i of a screen's line.
const uint8_t *ppu_direct_palette(int screen);
// BGR555 colour of an 8bpp pixel p with tile palette pal under direct colour.
inline uint16_t ppu_direct_colour(unsigned p, unsigned pal) {
  unsigned r = (p & 7) << 2 | (pal & 1) << 1, g = ((p >> 3) & 7) << 2 | (pal & 2);
  unsigned b = ((p >> 6) & 3) << 3 | (pal & 4);
  return (uint16_t)(r | g << 5 | b << 10);
}
void PpuDrawMode7Line(Ppu *ppu, uint16_t *dst, int line, int screen);
void PpuDrawSprites(Ppu *ppu, int line, int screen, bool copy);

// Sprite pass of the line job for output row y (= line - 1); true when a tile was processed.
bool PpuEvaluateSprites(Ppu *ppu, int y);
void PpuUpdateOamXHistory(Ppu *ppu);
int PpuDecodeOamX(const Ppu *ppu, uint8_t word_index);
bool PpuComposeExtraObjects(const PpuExtraObject *list, int count, int y, int x_origin, int width, uint8_t first_rank,
                            uint16_t *sprite_line, int16_t *colours, uint64_t *keys);
// First sprite of the evaluation (priority rotation).
inline uint8_t ppu_first_sprite(const Ppu *ppu) { return (ppu->oamaddh & 0x80) ? (uint8_t)(ppu->oamaddl >> 1) : 0; }

// A line is a HUD split line / lies in a band of a layer.
inline bool ppu_in_band(uint8_t y0, uint8_t y1, int line) { return y0 <= line && line < y1; }

// The render range of a line buffer, in buffer indexes [begin, end).
inline void ppu_render_range(const Ppu *ppu, int *begin, int *end) {
  int l = ppu->render_extent_left < 544 ? ppu->render_extent_left : 544;
  int r = ppu->render_extent_right < 544 ? ppu->render_extent_right : 544;
  *begin = (544 - l) & ~3;
  *end = (r + 803) & ~3;
}
void ppu_clear_range(const Ppu *ppu, uint16_t *buf);

// ---------------------------------------------------------------------------
// Per-pixel renderer.

void ppu_draw_whole_line_legacy(Ppu *ppu, int line);
int ppu_resolve_pixel(Ppu *ppu, int x, int line, int screen, int *r, int *g, int *b);
bool ppu_window_contains(const Ppu *ppu, int slot, int x);
uint16_t ppu_read_offset(const Ppu *ppu, int column, int row);
