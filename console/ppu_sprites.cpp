// Sprites of the picture unit: the per-line sprite pass (range and tile limits,
// X decoding with the widescreen margin rules, HUD shift), the per-frame OAM X
// history, extra host objects and the merge of the sprite line into a screen line.
// The line job runs the pass; the background drawers and the per-pixel renderer
// read its result from obj_line.
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/env_switch.h"
#include "console/ppu_render.h"

static const uint8_t kSpriteSizes[8][2] = {{8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32}};

// Edge clip of static unhinted sprites at x < 0: on unless the switch starts with '0'.
static EnvSwitch s_edge_clip_env("HALYARD_WS_OBJ_EDGE_CLIP");

static bool ws_edge_clip_on() {
  static int cached = -1;
  if (cached < 0) {
    const char *v = s_edge_clip_env.value();
    cached = (!v || v[0] != '0') ? 1 : 0;
  }
  return cached != 0;
}

static inline bool bit128(const uint8_t *set, int n) { return (set[n >> 3] >> (n & 7)) & 1; }

static inline int sprite_size_bit(const Ppu *ppu, int n) { return (ppu->oam_high[n >> 2] >> ((2 * n & 7) + 1)) & 1; }

// X of sprite n (0-127) after the widescreen rules.
static inline int decode_oam_x(const Ppu *ppu, int n) {
  int x9 = (ppu->oam[2 * n] & 0xFF) | (((ppu->oam_high[n >> 2] >> (2 * n & 7)) & 1) << 8);
  if (ppu->oam_full_x_on && bit128(ppu->oam_full_x_valid, n) && (ppu->oam_full_x[n] & 0x1FF) == x9)
    return ppu->oam_full_x[n];
  if (x9 > ppu->extra_right + 255) return x9 - 512;
  if (!(x9 & 0x100) || !ppu->oam_right_hints_on) return x9;
  return bit128(ppu->oam_right_hints, n) ? x9 : x9 - 512;
}

int PpuDecodeOamX(const Ppu *ppu, uint8_t word_index) { return decode_oam_x(ppu, (word_index >> 1) & 127); }

void PpuUpdateOamXHistory(Ppu *ppu) {
  for (int n = 0; n < 128; n++) {
    int x = decode_oam_x(ppu, n);
    uint16_t w0 = ppu->oam[2 * n], w1 = ppu->oam[2 * n + 1];
    uint32_t sig = (uint32_t)(w0 >> 8) | (uint32_t)(w1 & 0xFF) << 8 | (uint32_t)(w1 >> 8) << 16 |
                   (uint32_t)sprite_size_bit(ppu, n) << 24;
    if (bit128(ppu->oam_hist_valid, n) && sig == ppu->oam_sig_prev[n]) {
      int dx = x - ppu->oam_x_prev[n];
      if ((dx >= 1 && dx <= 31) || (dx <= -1 && dx >= -31))
        ppu->oam_motion[n] = 4;
      else if (ppu->oam_motion[n])
        ppu->oam_motion[n]--;
    } else {
      ppu->oam_motion[n] = 0;
      ppu->oam_hist_valid[n >> 3] |= (uint8_t)(1 << (n & 7));
    }
    ppu->oam_x_prev[n] = (int16_t)x;
    ppu->oam_sig_prev[n] = sig;
  }
}

namespace {

struct SpriteHud {
  bool active;  // HUD sprites exist on this frame
  int la, ra;   // margin amounts of HUD sprites
};

inline bool in_hud_range(const Ppu *ppu, int n) {
  return (n >= ppu->hud_oam_first && n < ppu->hud_oam_first + ppu->hud_oam_count) ||
         (n >= ppu->hud_oam_first2 && n < ppu->hud_oam_first2 + ppu->hud_oam_count2);
}

inline bool is_hud_sprite(const Ppu *ppu, int n, int sprite_y) {
  return ppu->hud_oam_lines && (sprite_y >= 224 || sprite_y < ppu->hud_oam_lines) && in_hud_range(ppu, n);
}

// HUD shift of a sprite X >= 0.
inline int hud_shift(const Ppu *ppu, int x, int la, int ra) {
  if (x < ppu->hud_x0) return x - la;
  if (x < ppu->hud_x1) return x + ppu->extra_space - ppu->render_extent_left;
  if (x <= 255) return x + ra;
  return x;
}

inline bool sprite_moving(const Ppu *ppu, int n) { return ppu->oam_motion_hints && ppu->oam_motion[n]; }

}  // namespace

bool PpuEvaluateSprites(Ppu *ppu, int y) {
  y &= 0xFF;
  const bool no_limit = (ppu->render_flags & kPpuRenderNoSpriteLimit) != 0;
  const bool hud_all = (ppu->hud_flags & 0x80) != 0;
  const int la_norm = ppu->extra_left, ra_norm = ppu->extra_right;
  const int la_hud = hud_all ? ppu->render_extent_left : ppu->extra_left;
  const int ra_hud = hud_all ? ppu->render_extent_right : ppu->extra_right;
  const bool interlace = (ppu->setini & 2) != 0;
  const uint8_t first = ppu_first_sprite(ppu);

  // The larger of the two sizes (the second in every row) rules most sprites out first.
  const uint8_t *sizes = kSpriteSizes[ppu->obsel >> 5];
  const int tallest = interlace ? sizes[1] / 2 : sizes[1];

  // Bit n: sprite n's top line lies fewer than `tallest` lines above y (wrapping at 256).
  uint64_t near[2] = {0, 0};
#if defined(__SSE2__)
  // Sixteen sprites at a time: the top line is the high byte of the first word of each
  // OAM pair (bits 8-15 of its 32-bit lane), the line distances and the verdicts in
  // 16-bit lanes, packed to bytes and gathered as bits.
  const __m128i byte_mask = _mm_set1_epi32(0xFF), line = _mm_set1_epi16((short)y);
  const __m128i low_byte = _mm_set1_epi16(0xFF), limit = _mm_set1_epi16((short)tallest);
  for (int n = 0; n < 128; n += 16) {
    __m128i q[4];
    for (int i = 0; i < 4; i++) {
      q[i] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(ppu->oam + 2 * n + 8 * i));
      q[i] = _mm_and_si128(_mm_srli_epi32(q[i], 8), byte_mask);
    }
    const __m128i top0 = _mm_packs_epi32(q[0], q[1]), top1 = _mm_packs_epi32(q[2], q[3]);
    const __m128i d0 = _mm_and_si128(_mm_sub_epi16(line, top0), low_byte);
    const __m128i d1 = _mm_and_si128(_mm_sub_epi16(line, top1), low_byte);
    const __m128i hit = _mm_packs_epi16(_mm_cmplt_epi16(d0, limit), _mm_cmplt_epi16(d1, limit));
    near[n >> 6] |= (uint64_t)(uint32_t)_mm_movemask_epi8(hit) << (n & 63);
  }
#else
  // Eight sprites at a time: the first words of their OAM pairs, the line distance
  // from each top line and the eight verdicts packed as bits.
  typedef uint16_t V8u16x __attribute__((vector_size(16)));
  typedef uint8_t V8u8x __attribute__((vector_size(8)));
  for (int n = 0; n < 128; n += 8) {
    V8u16x a, b;
    memcpy(&a, ppu->oam + 2 * n, 16);
    memcpy(&b, ppu->oam + 2 * n + 8, 16);
    V8u16x w0 = __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14);
    V8u16x d = ((uint16_t)y - (w0 >> 8)) & 0xFF;
    V8u8x hit = __builtin_convertvector(d < (uint16_t)tallest, V8u8x) & 1;
    uint64_t bytes;
    memcpy(&bytes, &hit, 8);
    near[n >> 6] |= ((bytes * 0x0102040810204080ull) >> 56) << (n & 63);
  }
#endif
  // The same set rotated so that bit i is sprite first + i, the evaluation order.
  uint64_t order[2] = {near[0], near[1]};
  if (first & 64) std::swap(order[0], order[1]);
  if (int r = first & 63) {
    uint64_t lo = order[0] >> r | order[1] << (64 - r), hi = order[1] >> r | order[0] << (64 - r);
    order[0] = lo;
    order[1] = hi;
  }

  uint8_t list[128], list_size[128];
  int16_t list_x[128];
  bool list_hud[128];
  int listed = 0, counted = 0;
  for (int half = 0; half < 2; half++) {
    for (uint64_t bits = order[half]; bits; bits &= bits - 1) {
      int i = half * 64 + __builtin_ctzll(bits);
      int n = (first + i) & 127;
      uint16_t w0 = ppu->oam[2 * n];
      int sy = w0 >> 8;
      int size = sizes[sprite_size_bit(ppu, n)];
      int height = interlace ? size / 2 : size;
      if (((y - sy) & 0xFF) >= height) continue;
      int x = decode_oam_x(ppu, n);
      int right = x + size;
      bool hud = is_hud_sprite(ppu, n, sy);
      int la = hud ? la_hud : la_norm;
      if (ppu->oam_left_hints_on && right <= 0 && right > -la && !bit128(ppu->oam_left_hints, n) &&
          !sprite_moving(ppu, n))
        continue;
      int shifted_right = right;
      bool skip_drop_test = false;
      if (hud && x >= 0) {
        shifted_right = hud_shift(ppu, x, la_hud, ra_hud) + size;
        skip_drop_test = x >= ppu->hud_x1;
      }
      if (!skip_drop_test && shifted_right <= -la) continue;
      if (x < 256 && right > 0) {
        counted++;
        if (counted > 32 && !no_limit) {
          ppu->obj_range_over = 1;
          if (ppu->extra_space == 0) goto listed_all;
          continue;
        }
      }
      list_x[listed] = (int16_t)x;
      list_size[listed] = (uint8_t)size;
      list_hud[listed] = hud;
      list[listed++] = (uint8_t)n;
    }
  }
listed_all:

  const uint16_t *vram = ppu_vram(ppu);
  const bool keys = ppu->extra_object_count != 0;
  const PpuOverlayCapture &cap = ppu->overlay_capture[4];
  const bool cap_line = ppu->overlay_pixels[4] && ppu->overlay_pitch[4] && cap.x0 < cap.x1 && cap.y0 < cap.y1 &&
                        cap.y0 <= y && y < cap.y1 && cap.oam_count;
  const bool edge_clip = ppu->oam_left_hints_on && ws_edge_clip_on();
  int world_lo = 0, world_hi = 0;
  const bool world_clip = ((ppu->world_band_clip_mask[0] | ppu->world_band_clip_mask[1]) & 0x10) &&
                          PpuWorldClipBounds(ppu, 4, y, &world_lo, &world_hi);
  // Name bases of the two name tables (attribute bit 0).
  const unsigned name_bases[2] = {(unsigned)(ppu->obsel & 7) << 13,
                                  ((unsigned)(ppu->obsel & 7) << 13) + ((unsigned)(((ppu->obsel >> 3) & 3) + 1) << 12)};
  bool any_tile = false;
  int slivers = 0;
  bool stop = false;
  for (int li = listed - 1; li >= 0 && !stop; li--) {
    int n = list[li];
    uint16_t w0 = ppu->oam[2 * n], w1 = ppu->oam[2 * n + 1];
    int sy = w0 >> 8;
    int size = list_size[li];
    uint8_t attr = (uint8_t)(w1 >> 8);
    int row = (y - sy) & 0xFF;
    if (interlace) row = row * 2 + (1 - ppu->even_frame);
    if (attr & 0x80) row = size - 1 - row;
    const unsigned name_base = name_bases[attr & 1];
    int x = list_x[li];
    bool hud = list_hud[li];
    int la = hud ? la_hud : la_norm, ra = hud ? ra_hud : ra_norm;
    int xs = (hud && x >= 0) ? hud_shift(ppu, x, la_hud, ra_hud) : x;
    int pal = (attr >> 1) & 7, prio = (attr >> 4) & 3;
    int id = pal >= 4 ? 4 : 6;
    uint16_t word = (uint16_t)((((prio << 6) | 0x20 | id) << 8) | (0x80 + pal * 16));
    bool hflip = attr & 0x40;
    bool clip_left = edge_clip && !bit128(ppu->oam_left_hints, n) && !sprite_moving(ppu, n);
    bool captured = cap_line && n >= cap.oam_first && n < cap.oam_first + cap.oam_count;
    uint64_t key = (uint64_t)((n - first) & 0x7F) << 32;
    uint8_t tile = (uint8_t)w1;
    // Sliver positions that keep all eight pixels (the clips below cut none), and the
    // character row's parts.
    const bool world_cut = world_clip && !hud;
    int whole_lo = -544, whole_hi = 792;
    if (clip_left && whole_lo < 0) whole_lo = 0;
    if (world_cut && whole_lo < world_lo) whole_lo = world_lo;
    if (world_cut && whole_hi > world_hi - 8) whole_hi = world_hi - 8;
    if (captured || keys) whole_hi = whole_lo - 1;
    const unsigned row_tiles = (unsigned)(row >> 3) * 16 + (tile & 0xF0), row_name = name_base + (unsigned)(row & 7);
    const int last_k = (size >> 3) - 1;
    for (int dx = 0; dx < size; dx += 8) {
      int sxp = xs + dx;
      if (sxp <= -la - 8) continue;
      if (sxp > ra + 255) break;
      int unshifted = x + dx + 7;
      if (unshifted >= 0 && unshifted <= 262) {
        slivers++;
        if (slivers > 34 && !no_limit) {
          ppu->obj_time_over = 1;
          if (ppu->extra_space == 0) {
            stop = true;
            break;
          }
          continue;
        }
      }
      any_tile = true;
      int k = hflip ? last_k - (dx >> 3) : dx >> 3;
      unsigned tnum = (row_tiles | ((tile + k) & 0x0F)) & 0xFF;
      unsigned a = tnum * 16 + row_name;
      uint16_t p01 = vram[a & 0x7FFF], p23 = vram[(a + 8) & 0x7FFF];
      if (!(p01 | p23)) continue;
      uint64_t pixels = ppu_decode_row(p01 | (uint64_t)p23 << 16, 4, hflip);
      if (sxp >= whole_lo && sxp <= whole_hi) {
        // The whole sliver at once: opaque lanes take the sprite's word plus the pixel.
        typedef uint16_t V8u16 __attribute__((vector_size(16)));
        V8u16 cur;
        uint16_t *d = ppu->obj_line + sxp + kPpuLineOrigin;
        memcpy(&cur, d, 16);
        V8u16 p16 = ppu_widen_bytes(pixels);
        V8u16 zero = {};
        V8u16 take = p16 != zero;
        cur = ((p16 + word) & take) | (cur & ~take);
        memcpy(d, &cur, 16);
        continue;
      }
      int i0 = -sxp - 544 > 0 ? -sxp - 544 : 0;
      int i1 = 800 - sxp < 8 ? 800 - sxp : 8;
      if (clip_left && i0 < -sxp) i0 = -sxp;
      if (world_cut) {
        if (i0 < world_lo - sxp) i0 = world_lo - sxp;
        if (i1 > world_hi - sxp) i1 = world_hi - sxp;
      }
      for (int i = i0; i < i1; i++) {
        unsigned p = (unsigned)(pixels >> (8 * i)) & 0xFF;
        if (!p) continue;
        int px = sxp + i;
        uint16_t v = (uint16_t)(word + p);
        if (captured && px >= cap.x0 && px < cap.x1) {
          ppu->layer_capture_line[4][px + kPpuLineOrigin] = v;
          if (cap.flag & 1) continue;
        }
        ppu->obj_line[px + kPpuLineOrigin] = v;
        if (keys) ppu->obj_order_key[px + kPpuLineOrigin] = key;
      }
    }
    if (slivers > 34 && !no_limit && ppu->extra_space == 0) break;
  }
  return any_tile;
}

bool PpuComposeExtraObjects(const PpuExtraObject *list, int count, int y, int x_origin, int width, uint8_t first_rank,
                            uint16_t *sprite_line, int16_t *colours, uint64_t *keys) {
  bool any = false;
  for (int e = 0; e < count; e++) {
    const PpuExtraObject &o = list[e];
    if (o.stride < o.width || o.priority > 3 || o.order < 0 || o.depth == 0 || !o.pixels) continue;
    int row = y - o.y;
    if (row < 0 || row >= o.height) continue;
    int c0 = o.x - x_origin, c1 = o.x - x_origin + o.width;
    if (c0 < 0) c0 = 0;
    if (c1 > width) c1 = width;
    if (c0 >= c1) continue;
    uint64_t key = (uint64_t)((o.order - first_rank) & 0x7F) << 32 | o.depth;
    uint16_t word = o.color_math ? (uint16_t)(((o.priority << 6) | 0x24) << 8 | 0xC0)
                                 : (uint16_t)(((o.priority << 6) | 0x26) << 8 | 0x80);
    const int16_t *src = o.pixels + (size_t)row * o.stride;
    for (int c = c0; c < c1; c++) {
      int16_t px = src[c - (o.x - x_origin)];
      if (!(px & 0x8000) || key >= keys[c]) continue;
      sprite_line[c] = word;
      colours[c] = px;
      keys[c] = key;
      any = true;
    }
  }
  return any;
}

void PpuDrawSprites(Ppu *ppu, int line, int screen, bool copy) {
  PpuWindows win;
  if (ppu_layer_windowed(ppu, screen, 4))
    PpuWindows_CalcWithExtra(&win, ppu, kPpuSlotObj, line, ppu->extra_left, ppu->extra_right);
  else
    PpuWindows_Clear(&win, ppu, kPpuSlotObj, line);
  if ((ppu->hud_flags & 0x80) && ppu->hud_oam_lines && (line >= 224 || line < ppu->hud_oam_lines) &&
      (ppu->hud_oam_count || ppu->hud_oam_count2) && ppu->extra_space && win.count == 1) {
    win.edges[0] = (int16_t)-ppu->render_extent_left;
    win.edges[1] = (int16_t)(256 + ppu->render_extent_right);
  }
  uint16_t *dst = screen ? ppu->sub_line : ppu->main_line;
  for (int k = 0; k < win.count; k++) {
    if ((win.mask >> k) & 1) continue;
    int a = win.edges[k] + kPpuLineOrigin, b = win.edges[k + 1] + kPpuLineOrigin;
    if (copy) {
      memcpy(dst + a, ppu->obj_line + a, (size_t)(b - a) * sizeof(uint16_t));
    } else {
      for (int i = a; i < b; i++)
        if (ppu->obj_line[i] > dst[i]) dst[i] = ppu->obj_line[i];
    }
  }
}
