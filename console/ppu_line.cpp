// The picture unit's line job: per-frame state at line 0, the brightness and mosaic
// tables, the sprite pass, the choice of renderer, and the composition of the main
// and sub screens (colour window, colour math, clip to black, brightness) into one
// row of the host frame. Called by the frame drivers and the game's frame drawer
// through ppu_runLine.
#include <cstdio>
#include <cstring>

#include "console/ppu_render.h"
#include "console/ppu_widescreen.h"
#include "console/ppu_wlog.h"

static const uint8_t kCwBitsMod[8] = {0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};

void ppu_clear_range(const Ppu *ppu, uint16_t *buf) {
  int begin, end;
  ppu_render_range(ppu, &begin, &end);
  typedef uint16_t V8u16 __attribute__((vector_size(16)));
  const V8u16 eight = {kPpuLineEmpty, kPpuLineEmpty, kPpuLineEmpty, kPpuLineEmpty,
                       kPpuLineEmpty, kPpuLineEmpty, kPpuLineEmpty, kPpuLineEmpty};
  int i = begin;
  for (; i + 8 <= end; i += 8) memcpy(buf + i, &eight, sizeof eight);
  for (; i < end; i++) buf[i] = kPpuLineEmpty;
}

static inline uint8_t level(int v, int b) { return (uint8_t)((((v << 3) | (v >> 2)) * b) / 15); }

static void build_brightness(Ppu *ppu, int b) {
  for (int i = 0; i < 63; i++) ppu->bright_table[i] = level(i < 31 ? i : 31, b);
  for (int i = 0; i < 64; i++) ppu->bright_half_table[i] = level(i >> 1, b);
}

static void build_mosaic(Ppu *ppu, int size) {
  for (int x = 0; x < 256; x++) ppu->mosaic_offset[x] = (uint8_t)(x - x % size);
}

// Host row of output line `line` (1-based); its first pixel is screen x = -render_extent_left.
static uint32_t *host_row(Ppu *ppu, int line) {
  return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(ppu->pixels) + (int64_t)(line - 1) * ppu->pitch);
}

// The host row must hold 256 pixels plus both render extents; a binding that
// cannot is refused (nothing drawn) with one message per process.
static bool check_host_row(const Ppu *ppu, int line) {
  if (!ppu->pixels || line < 1 || line > 239) return false;
  int need = PpuFrameRowPixels(ppu) * 4;
  if (ppu->pitch >= need) return true;
  static bool s_told = false;
  if (!s_told) {
    s_told = true;
    fprintf(stderr, "[ppu] frame buffer rows of %d bytes cannot hold %d bytes of picture; nothing is drawn\n",
            (int)ppu->pitch, need);
  }
  return false;
}

// ---------------------------------------------------------------------------
// Composition of one line (main and sub screens drawn, then colour math per span).

namespace {

struct Compose {
  bool bg3_full = false, sprites_full = false;
  int anchored = -1;
  bool full_width = false;
};

bool hud_split_line(const Ppu *ppu, int line) { return line < (ppu->hud_flags & 0x7F); }

int anchored_layer(const Ppu *ppu, int line) {
  for (int n = 0; n < 4; n++)
    for (int s = 0; s < 2; s++)
      if (ppu_in_band(ppu->anchor_band_y0[s][n], ppu->anchor_band_y1[s][n], line) && ppu->anchor_band_x0[s][n] &&
          ppu->anchor_band_x0[s][n] < ppu->anchor_band_x1[s][n])
        return n;
  return -1;
}

// Colours of the CGRAM entries for the composition: component words and the output
// pixel without colour math, refreshed entry by entry when CGRAM or the brightness
// changed since the last line.
struct ColourTables {
  bool valid;
  uint8_t brightness;
  uint16_t cgram[256];
  uint32_t comp[256];
  uint32_t plain[256];
};
ColourTables s_colours;

void refresh_colour_tables(const Ppu *ppu) {
  ColourTables &t = s_colours;
  const bool all = !t.valid || t.brightness != ppu->brightness_cache;
  if (!all && memcmp(t.cgram, ppu->cgram, sizeof t.cgram) == 0) return;
  t.valid = true;
  t.brightness = ppu->brightness_cache;
  for (int i = 0; i < 256; i++) {
    if (!all && t.cgram[i] == ppu->cgram[i]) continue;
    t.cgram[i] = ppu->cgram[i];
    t.comp[i] = ppu_component_word(ppu->cgram[i]);
    t.plain[i] = ppu_component_out(ppu->bright_table, t.comp[i]);
  }
}

// What the composition of one line needs, span by span.
struct LineColours {
  uint32_t *row;
  const uint16_t *main, *sub;  // index = screen x
  int show_l, show_r;
  Compose cp;
  uint8_t math_layers;
  bool subtract, add_sub, kept;
  const uint8_t *bt, *table;  // table: the span's colour-math table, null without math
  uint32_t fixed_comp;
};

// A pixel outside the content extents shows only the layers the overrides allow.
inline bool shown_outside(const Compose &cp, int id) {
  return (id == 2 && cp.bg3_full) || id == cp.anchored || ((id & 13) == 4 && cp.sprites_full);
}

// A span with colour math (or outside the content extents), the sub screen's use and
// the operation fixed per instance; a pixel that is not clipped to black keeps all
// its components (keep = all ones).
template <bool outside, bool add_sub, bool subtract>
void compose_math_span(const LineColours &lc, int x0, int x1) {
  const uint32_t *plain = s_colours.plain, *comp = s_colours.comp;
  uint32_t *__restrict row = lc.row;
  const uint16_t *main = lc.main, *sub = lc.sub;
  const uint32_t keep = lc.kept ? 0xFFFFFFFFu : 0, fixed = lc.fixed_comp;
  // Layer ids (0-15) that take part in colour math on this span.
  const unsigned math = lc.table ? lc.math_layers : 0;
  const uint8_t *table = lc.table, *bt = lc.bt;
  const Compose cp = lc.cp;
  for (int x = x0; x < x1; x++) {
    const uint16_t mw = main[x];
    const int id = (mw >> 8) & 15;
    if (outside && !shown_outside(cp, id)) {
      row[x] = 0;
      continue;
    }
    if (!((math >> id) & 1)) {
      row[x] = plain[mw & 0xFF] & keep;  // clipped to black: level 0 at every brightness
      continue;
    }
    const uint32_t cm = comp[mw & 0xFF] & keep;
    uint32_t cs = fixed;
    const uint8_t *t = table;
    if (add_sub) {
      const uint16_t sw = sub[x];
      if (sw & 0xFF)
        cs = comp[sw & 0xFF];
      else
        t = bt;
    }
    row[x] = ppu_component_out(t, subtract ? ppu_component_sub(cm, cs) : cm + cs);
  }
}

// One span through the colour tables; `outside` spans lie outside the content extents.
template <bool outside>
void compose_span_fast(const LineColours &lc, int x0, int x1) {
  if (!lc.table && !outside) {
    const uint32_t *plain = s_colours.plain;
    const uint16_t *main = lc.main;
    uint32_t *__restrict row = lc.row;
    if (lc.kept) {
      for (int x = x0; x < x1; x++) row[x] = plain[main[x] & 0xFF];
    } else {
      for (int x = x0; x < x1; x++) row[x] = 0;  // clipped to black: level 0 at every brightness
    }
    return;
  }
  if (lc.add_sub)
    (lc.subtract ? compose_math_span<outside, true, true> : compose_math_span<outside, true, false>)(lc, x0, x1);
  else
    (lc.subtract ? compose_math_span<outside, false, true> : compose_math_span<outside, false, false>)(lc, x0, x1);
}

// One span pixel by pixel, with extra-object colours and mode-3 direct colour.
void compose_span_general(const Ppu *ppu, const LineColours &lc, int x0, int x1) {
  const bool extra = ppu->extra_object_count != 0;
  const bool direct = (ppu->bgmode & 7) == 3 && (ppu->cgwsel & 1);
  const uint8_t *dpal_main = ppu_direct_palette(0) + kPpuLineOrigin, *dpal_sub = ppu_direct_palette(1) + kPpuLineOrigin;
  const int16_t *eoc = ppu->extra_object_color + kPpuLineOrigin;
  const uint16_t *cgram = ppu->cgram;
  auto colour = [&](uint16_t w, int x, const uint8_t *dpal) {
    int id = (w >> 8) & 15;
    uint16_t col = cgram[w & 0xFF];
    if (direct && id == 0) col = ppu_direct_colour(w & 0xFF, dpal[x]);
    if (extra && (id & 13) == 4 && (eoc[x] & 0x8000)) col = eoc[x] & 0x7FFF;
    return col;
  };
  const uint32_t keep = lc.kept ? 0xFFFFFFFFu : 0;
  for (int x = x0; x < x1; x++) {
    uint16_t mw = lc.main[x];
    int id = (mw >> 8) & 15;
    if ((x < lc.show_l || x >= lc.show_r) && !shown_outside(lc.cp, id)) {
      lc.row[x] = 0;
      continue;
    }
    uint32_t cm = ppu_component_word(colour(mw, x, dpal_main)) & keep;
    if (!lc.table || !((lc.math_layers >> id) & 1)) {
      lc.row[x] = ppu_component_out(lc.bt, cm);
      continue;
    }
    uint32_t cs = lc.fixed_comp;
    const uint8_t *t = lc.table;
    if (lc.add_sub) {
      uint16_t sw = lc.sub[x];
      if (sw & 0xFF)
        cs = ppu_component_word(colour(sw, x, dpal_sub));
      else
        t = lc.bt;
    }
    lc.row[x] = ppu_component_out(t, lc.subtract ? ppu_component_sub(cm, cs) : cm + cs);
  }
}

void compose_line(Ppu *ppu, int line) {
  ppu_clear_range(ppu, ppu->main_line);
  PpuDrawBackgrounds(ppu, line, 0);
  bool margins = ppu->extra_left || ppu->extra_right;
  if (ppu->line_enhancer_fn && margins) ppu->line_enhancer_fn(ppu, line, 0, ppu->line_enhancer_ctx);

  bool sub_drawn = false;
  if ((ppu->cgwsel & 0x30) != 0x30 && (ppu->cgwsel & 2) && (ppu->cgadsub & 0x3F)) {
    ppu_clear_range(ppu, ppu->sub_line);
    if (ppu->ts) {
      PpuDrawBackgrounds(ppu, line, 1);
      if (ppu->line_enhancer_fn && margins) ppu->line_enhancer_fn(ppu, line, 1, ppu->line_enhancer_ctx);
      sub_drawn = true;
    }
  }

  // Colour window and what may show outside the content extents.
  Compose cp;
  PpuWindows cw;
  PpuWindows_CalcWithExtra(&cw, ppu, kPpuSlotColor, line, ppu->extra_left, ppu->extra_right);
  if ((ppu->hud_flags & 0x80) && ppu->extra_space) {
    cp.bg3_full = hud_split_line(ppu, line);
    cp.sprites_full =
        ppu->hud_oam_lines && (line >= 224 || line < ppu->hud_oam_lines) && (ppu->hud_oam_count || ppu->hud_oam_count2);
    cp.anchored = anchored_layer(ppu, line);
    if (cp.bg3_full || cp.sprites_full || cp.anchored >= 0) {
      PpuWindows_CalcWithExtra(&cw, ppu, kPpuSlotColor, line, ppu->render_extent_left, ppu->render_extent_right);
      cp.full_width = true;
    }
  } else if (ppu->extra_space && cw.count == 1) {
    bool band = hud_split_line(ppu, line);
    for (int n = 0; n < 4 && !band; n++)
      band = ppu_in_band(ppu->repeat_band_y0[n], ppu->repeat_band_y1[n], line) ||
             ppu_in_band(ppu->stretch_band_y0[n], ppu->stretch_band_y1[n], line);
    if (band) {
      cw.edges[0] = (int16_t)-ppu->render_extent_left;
      cw.edges[1] = (int16_t)(256 + ppu->render_extent_right);
      cp.full_width = true;
    }
  }

  LineColours lc;
  lc.row = host_row(ppu, line) + ppu->render_extent_left;  // row[x] is screen x
  lc.main = ppu->main_line + kPpuLineOrigin;
  lc.sub = ppu->sub_line + kPpuLineOrigin;
  lc.show_l = -ppu->extra_left;
  lc.show_r = 256 + ppu->extra_right;
  lc.cp = cp;
  lc.math_layers = ppu->cgadsub & 0x3F;
  lc.subtract = (ppu->cgadsub & 0x80) != 0;
  lc.add_sub = (ppu->cgwsel & 2) != 0;
  lc.bt = ppu->bright_table;
  const uint16_t fixed = ppu->fixed_color;
  lc.fixed_comp = ppu_component_word(fixed);
  const bool half = (ppu->cgadsub & 0x40) != 0;
  const uint8_t r_bits = (ppu->cgwsel >> 4) & 3, k_bits = (ppu->cgwsel >> 6) & 3;
  // Extra objects and mode-3 direct colour take colours from outside CGRAM: the
  // general per-pixel path; every other line goes through the colour tables.
  const bool general = ppu->extra_object_count != 0 || ((ppu->bgmode & 7) == 3 && (ppu->cgwsel & 1));
  if (!general) refresh_colour_tables(ppu);

  for (int k = 0; k < cw.count; k++) {
    int x0 = cw.edges[k], x1 = cw.edges[k + 1];
    if (!cp.full_width) {
      if (x0 < lc.show_l) x0 = lc.show_l;
      if (x1 > lc.show_r) x1 = lc.show_r;
    }
    unsigned w = (cw.mask >> k) & 1;
    bool allowed = ((w & kCwBitsMod[r_bits]) ^ kCwBitsMod[r_bits + 4]) & 1;
    lc.kept = ((w & kCwBitsMod[k_bits]) ^ kCwBitsMod[k_bits + 4]) & 1;
    lc.table = nullptr;
    if (allowed && lc.math_layers && !(fixed == 0 && !half && !sub_drawn))
      lc.table = half ? ppu->bright_half_table : lc.bt;
    if (general) {
      compose_span_general(ppu, lc, x0, x1);
      continue;
    }
    // The margins outside the content extents (full-width rows only), then the rest.
    int in0 = x0 > lc.show_l ? x0 : lc.show_l, in1 = x1 < lc.show_r ? x1 : lc.show_r;
    if (in0 > in1) in0 = in1 = x1;
    compose_span_fast<true>(lc, x0, in0 < x1 ? in0 : x1);
    compose_span_fast<false>(lc, in0, in1);
    compose_span_fast<true>(lc, in1 > x0 ? in1 : x0, x1);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The job

void ppu_runLine(Ppu *ppu, int line) { PpuRunLineJob(ppu, line, true, true); }
void ppu_runLineState(Ppu *ppu, int line) { PpuRunLineJob(ppu, line, false, true); }
void ppu_drawCapturedLine(Ppu *ppu, int line, bool draw) { PpuRunLineJob(ppu, line, draw, false); }

bool PpuRunLineJob(Ppu *ppu, int line, bool draw, bool stamp) {
  if (stamp) ppu_wlog_stamp_line((uint16_t)(line + 1));

  if (ppu->oam_x_history_line < 0 || line < ppu->oam_x_history_line || (line == 0 && ppu->oam_x_history_line != 0))
    PpuUpdateOamXHistory(ppu);
  ppu->oam_x_history_line = (int16_t)line;

  if (line == 0) {
    int size = (ppu->mosaic >> 4) + 1;
    if (size != ppu->mosaic_cache) {
      ppu->mosaic_cache = (uint8_t)size;
      build_mosaic(ppu, size);
    }
    ppu->even_frame ^= 1;
    ppu->mosaic_start = 1;
    ppu->obj_time_over = 0;
    ppu->obj_range_over = 0;
    return true;
  }

  int b = ppu->inidisp & 15;
  if (b != ppu->brightness_cache) {
    ppu->brightness_cache = (uint8_t)b;
    build_brightness(ppu, b);
  }

  ppu_clear_range(ppu, ppu->obj_line);
  if (ppu->overlay_pixels[4]) memset(ppu->layer_capture_line[4], 0, sizeof(ppu->layer_capture_line[4]));

  const bool blank = (ppu->inidisp & 0x80) != 0;
  ppu->obj_on_line = 0;
  if (!blank) {
    uint8_t first = ppu_first_sprite(ppu);
    if (ppu->extra_object_count) {
      memset(ppu->extra_object_color, 0, sizeof(ppu->extra_object_color));
      memset(ppu->obj_order_key, 0xFF, sizeof(ppu->obj_order_key));
    }
    bool any = PpuEvaluateSprites(ppu, line - 1);
    if (ppu->extra_object_count && ppu->extra_objects)
      any |= PpuComposeExtraObjects(ppu->extra_objects, ppu->extra_object_count, line - 1, -kPpuLineOrigin,
                                    kPpuLineWords, first, ppu->obj_line, ppu->extra_object_color, ppu->obj_order_key);
    ppu->obj_on_line = any ? 1 : 0;
  }
  if (!draw) return true;

  if (!(ppu->render_flags & kPpuRenderNew) || ((ppu->bgmode & 7) >= 4 && (ppu->bgmode & 7) <= 6)) {
    if (check_host_row(ppu, line)) ppu_draw_whole_line_legacy(ppu, line);
  } else {
    for (int s = 0; s < 5; s++) {
      if (ppu->overlay_pixels[s] && ppu->overlay_pitch[s])
        memset(reinterpret_cast<uint8_t *>(ppu->overlay_pixels[s]) + (size_t)(line - 1) * ppu->overlay_pitch[s], 0,
               ppu->overlay_pitch[s]);
    }
    if (check_host_row(ppu, line)) {
      if (blank) {
        memset(host_row(ppu, line), 0, (size_t)(2 * ppu->extra_space + 256) * 4);
      } else {
        compose_line(ppu, line);
        PpuWriteOverlayRenderLine(ppu, 4, line);
      }
    }
  }
  if (ppu->m7hd_pixels) PpuDrawMode7HdLine(ppu, line);
  return true;
}

void PpuWriteOverlayRenderLine(Ppu *ppu, int slot, int line) {
  if (slot < 0 || slot > 4 || !ppu->overlay_pixels[slot] || !ppu->overlay_pitch[slot]) return;
  const PpuOverlayCapture &c = ppu->overlay_capture[slot];
  int y = line - 1;
  if (!(c.x0 < c.x1 && c.y0 < c.y1 && c.y0 <= y && y < c.y1)) return;
  int width = (int)(ppu->overlay_pitch[slot] / 4);
  int left = (width - 256) / 2;
  if (left < 0) left = 0;
  int x0 = c.x0 > -left ? c.x0 : -left;
  int x1 = c.x1 < width - left ? c.x1 : width - left;
  if (x0 >= x1 || x0 < -544 || x1 > 800) return;
  uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(ppu->overlay_pixels[slot]) +
                                               (size_t)y * ppu->overlay_pitch[slot]);
  const uint8_t *bt = ppu->bright_table;
  for (int x = x0; x < x1; x++) {
    uint8_t k = (uint8_t)ppu->layer_capture_line[slot][x + kPpuLineOrigin];
    if (!k) {
      row[x + left] = 0;
      continue;
    }
    uint16_t col = ppu->cgram[k];
    row[x + left] =
        0xFF000000u | (uint32_t)bt[col & 31] << 16 | (uint32_t)bt[(col >> 5) & 31] << 8 | bt[(col >> 10) & 31];
  }
}
