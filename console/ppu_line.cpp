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
  const uint64_t four = 0x0001000100010001ull * kPpuLineEmpty;
  int i = begin;
  for (; i + 4 <= end; i += 4) memcpy(buf + i, &four, sizeof four);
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

  uint32_t *row = host_row(ppu, line) + ppu->render_extent_left;  // row[x] is screen x
  const int show_l = -ppu->extra_left, show_r = 256 + ppu->extra_right;
  const uint8_t r_bits = (ppu->cgwsel >> 4) & 3, k_bits = (ppu->cgwsel >> 6) & 3;
  const uint8_t math_layers = ppu->cgadsub & 0x3F;
  const bool half = (ppu->cgadsub & 0x40) != 0, subtract = (ppu->cgadsub & 0x80) != 0;
  const bool add_sub = (ppu->cgwsel & 2) != 0;
  const bool extra = ppu->extra_object_count != 0;
  const uint16_t *cgram = ppu->cgram;
  const uint16_t fixed = ppu->fixed_color;
  const int fr = fixed & 31, fg = (fixed >> 5) & 31, fb = (fixed >> 10) & 31;
  const uint8_t *bt = ppu->bright_table;
  // Mode 3 with direct colour: BG1 pixels (layer id 0) are colours, not CGRAM indexes.
  const bool direct = (ppu->bgmode & 7) == 3 && (ppu->cgwsel & 1);
  const uint8_t *dpal_main = ppu_direct_palette(0), *dpal_sub = ppu_direct_palette(1);

  for (int k = 0; k < cw.count; k++) {
    int x0 = cw.edges[k], x1 = cw.edges[k + 1];
    if (!cp.full_width) {
      if (x0 < show_l) x0 = show_l;
      if (x1 > show_r) x1 = show_r;
    }
    unsigned w = (cw.mask >> k) & 1;
    bool allowed = ((w & kCwBitsMod[r_bits]) ^ kCwBitsMod[r_bits + 4]) & 1;
    bool kept = ((w & kCwBitsMod[k_bits]) ^ kCwBitsMod[k_bits + 4]) & 1;
    const uint8_t *table = nullptr;
    if (allowed && math_layers && !(fixed == 0 && !half && !sub_drawn)) table = half ? ppu->bright_half_table : bt;
    const int m = kept ? 31 : 0;
    for (int x = x0; x < x1; x++) {
      uint16_t mw = ppu->main_line[x + kPpuLineOrigin];
      int id = (mw >> 8) & 15;
      if (x < show_l || x >= show_r) {
        bool shown = (id == 2 && cp.bg3_full) || id == cp.anchored || ((id & 13) == 4 && cp.sprites_full);
        if (!shown) {
          row[x] = 0;
          continue;
        }
      }
      uint16_t col = cgram[mw & 0xFF];
      if (direct && id == 0) col = ppu_direct_colour(mw & 0xFF, dpal_main[x + kPpuLineOrigin]);
      if (extra && (id & 13) == 4 && (ppu->extra_object_color[x + kPpuLineOrigin] & 0x8000))
        col = ppu->extra_object_color[x + kPpuLineOrigin] & 0x7FFF;
      int cr = col & m, cg = (col >> 5) & m, cb = (col >> 10) & m;
      if (table && ((math_layers >> id) & 1)) {
        const uint8_t *t = table;
        int sr = fr, sg = fg, sb = fb;
        if (add_sub) {
          uint16_t sw = ppu->sub_line[x + kPpuLineOrigin];
          if (sw & 0xFF) {
            uint16_t sc = cgram[sw & 0xFF];
            int sid = (sw >> 8) & 15;
            if (direct && sid == 0) sc = ppu_direct_colour(sw & 0xFF, dpal_sub[x + kPpuLineOrigin]);
            if (extra && (sid & 13) == 4 && (ppu->extra_object_color[x + kPpuLineOrigin] & 0x8000))
              sc = ppu->extra_object_color[x + kPpuLineOrigin] & 0x7FFF;
            sr = sc & 31, sg = (sc >> 5) & 31, sb = (sc >> 10) & 31;
          } else {
            t = bt;
          }
        }
        if (subtract) {
          cr = cr > sr ? cr - sr : 0;
          cg = cg > sg ? cg - sg : 0;
          cb = cb > sb ? cb - sb : 0;
        } else {
          cr += sr, cg += sg, cb += sb;
        }
        row[x] = (uint32_t)t[cr] << 16 | (uint32_t)t[cg] << 8 | t[cb];
      } else {
        row[x] = (uint32_t)bt[cr] << 16 | (uint32_t)bt[cg] << 8 | bt[cb];
      }
    }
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
