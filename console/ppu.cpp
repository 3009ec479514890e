// The picture unit's record, lifecycle, register ports ($2100-$213F on the B bus),
// snapshot body and run-back residue. The console's bus, DMA, HDMA, the runtime's
// register shims and the raster replay write here; the line job lives in ppu_line.cpp.
#include "console/ppu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "console/console_hooks.h"
#include "console/ppu_raster.h"
#include "console/ppu_wlog.h"
#include "console/snes.h"
#include "console/ws_shadow.h"

static_assert(offsetof(Ppu, hscroll) == 14 && offsetof(Ppu, vscroll) == 22 && offsetof(Ppu, m7matrix) == 30,
              "register block layout");
static_assert(offsetof(Ppu, m7_center_x) == 38 && offsetof(Ppu, m7_hofs) == 42 && offsetof(Ppu, fixed_color) == 46,
              "register block layout");
static_assert(offsetof(Ppu, w12sel) == 48 && offsetof(Ppu, window) == 52 && offsetof(Ppu, tm) == 58 &&
                  offsetof(Ppu, cgwsel) == 63 && offsetof(Ppu, vram_address) >= 64,
              "register block layout");
static_assert(offsetof(Ppu, oam) - offsetof(Ppu, cgram) == 512 &&
                  offsetof(Ppu, oam_high) - offsetof(Ppu, cgram) == 1024 &&
                  offsetof(Ppu, vram) - offsetof(Ppu, cgram) == 1056 &&
                  sizeof(Ppu) - offsetof(Ppu, cgram) == kPpuMemBlockSize,
              "memory block layout");
static_assert(sizeof(PpuExtraObject) == 32, "extra object record");

Ppu *g_ppu = nullptr;
uint8_t g_snes_ppu_dbg_layer_mask = 0xFF;

static PpuVramWriteLogHook s_vram_write_log_hook = nullptr;
static EnvSwitch s_layer_mask_env("HALYARD_LAYER_MASK");
static bool s_layer_mask_read = false;

// ---------------------------------------------------------------------------
// Lifecycle

Ppu *ppu_init() {
  Ppu *ppu = static_cast<Ppu *>(calloc(1, sizeof(Ppu)));
  if (!ppu) return nullptr;
  ppu_reset(ppu);
  return ppu;
}

void ppu_free(Ppu *ppu) {
  if (g_ppu == ppu) g_ppu = nullptr;
  free(ppu);
}

void ppu_reset(Ppu *ppu) {
  uint32_t *pixels = ppu->pixels;
  int32_t pitch = ppu->pitch;
  uint32_t render_flags = ppu->render_flags;
  uint32_t *m7hd_pixels = ppu->m7hd_pixels;
  uint64_t m7hd_pitch = ppu->m7hd_pitch;
  uint32_t m7hd_width = ppu->m7hd_width, m7hd_height = ppu->m7hd_height, m7hd_scale = ppu->m7hd_scale;
  uint32_t overlay_pitch[5];
  uint32_t *overlay_pixels[5];
  memcpy(overlay_pitch, ppu->overlay_pitch, sizeof(overlay_pitch));
  memcpy(overlay_pixels, ppu->overlay_pixels, sizeof(overlay_pixels));

  memset(static_cast<void *>(ppu), 0, sizeof(Ppu));

  ppu->pixels = pixels;
  ppu->pitch = pitch;
  ppu->render_flags = render_flags;
  ppu->m7hd_pixels = m7hd_pixels;
  ppu->m7hd_pitch = m7hd_pitch;
  ppu->m7hd_width = m7hd_width;
  ppu->m7hd_height = m7hd_height;
  ppu->m7hd_scale = m7hd_scale;
  memcpy(ppu->overlay_pitch, overlay_pitch, sizeof(overlay_pitch));
  memcpy(ppu->overlay_pixels, overlay_pixels, sizeof(overlay_pixels));

  ppu->vram_increment = 1;
  ppu->oam_motion_hints = 1;
  ppu->oam_x_history_line = -1;
}

// The port latches and status bytes, little-endian at fixed offsets, so that a
// snapshot loaded in a fresh process goes on with the same half-done port accesses.
static void latch_block_put(const Ppu *p, uint8_t *b) {
  memset(b, 0, kPpuLatchBlockSize);
  b[0] = (uint8_t)p->vram_address;
  b[1] = (uint8_t)(p->vram_address >> 8);
  b[2] = p->vram_increment_on_high;
  b[3] = p->vram_remap;
  b[4] = p->vram_increment;
  b[6] = (uint8_t)p->vram_read_buffer;
  b[7] = (uint8_t)(p->vram_read_buffer >> 8);
  const uint8_t bytes[16] = {p->cgram_address,  p->cgram_second, p->cgram_latch,      p->oam_address,
                             p->oam_high_table, p->oam_second,   p->oam_latch,        p->obj_time_over,
                             p->obj_range_over, p->bgofs_latch,  p->bghofs_latch,     p->m7_latch,
                             p->mosaic_start,   p->even_frame,   p->overscan_latched, p->interlace_latched};
  memcpy(b + 8, bytes, sizeof(bytes));
  b[24] = (uint8_t)p->h_counter_latch;
  b[25] = (uint8_t)(p->h_counter_latch >> 8);
  b[26] = (uint8_t)p->v_counter_latch;
  b[27] = (uint8_t)(p->v_counter_latch >> 8);
  b[28] = p->h_counter_second;
  b[29] = p->v_counter_second;
  b[30] = p->counters_latched;
}

// The same back, every field brought into its range (a damaged block cannot
// steer the increment, the remap or a byte phase elsewhere).
static void latch_block_get(Ppu *p, const uint8_t *b) {
  p->vram_address = (uint16_t)(b[0] | b[1] << 8);
  p->vram_increment_on_high = b[2] & 1;
  p->vram_remap = b[3] & 3;
  p->vram_increment = (b[4] == 32 || b[4] == 128) ? b[4] : 1;
  p->vram_read_buffer = (uint16_t)(b[6] | b[7] << 8);
  p->cgram_address = b[8];
  p->cgram_second = b[9] & 1;
  p->cgram_latch = b[10];
  p->oam_address = b[11];
  p->oam_high_table = b[12] & 1;
  p->oam_second = b[13] & 1;
  p->oam_latch = b[14];
  p->obj_time_over = b[15] & 1;
  p->obj_range_over = b[16] & 1;
  p->bgofs_latch = b[17];
  p->bghofs_latch = b[18];
  p->m7_latch = b[19];
  p->mosaic_start = b[20] & 1;
  p->even_frame = b[21] & 1;
  p->overscan_latched = b[22] & 1;
  p->interlace_latched = b[23] & 1;
  p->h_counter_latch = (uint16_t)((b[24] | b[25] << 8) & 0x1FF);
  p->v_counter_latch = (uint16_t)((b[26] | b[27] << 8) & 0x1FF);
  p->h_counter_second = b[28] & 1;
  p->v_counter_second = b[29] & 1;
  p->counters_latched = b[30] & 1;
}

// The block: "PPU0" and the size of what follows, the registers, the memories and
// the latch block. The size tells the layouts apart: 66,656 (no latch block: the
// latches keep their values) or 66,688.
void ppu_saveload(Ppu *ppu, serializer *s) {
  const uint32_t kOldSize = kPpuRegBlockSize + kPpuMemBlockSize;
  const uint32_t kSize = kOldSize + kPpuLatchBlockSize;
  uint8_t header[8] = {'P', 'P', 'U', '0', 0, 0, 0, 0};
  memcpy(header + 4, &kSize, 4);
  bool saving = serializer_saving(s);
  if (!saving && s->peek) s->peek(s, 0, header, sizeof(header));  // the check form copies nothing
  sl_bytes(s, header, sizeof(header));
  uint32_t size;
  memcpy(&size, header + 4, 4);
  if (!saving && size != kOldSize && size != kSize) {
    fprintf(stderr, "[ppu] snapshot block of %u bytes is not a layout this build reads\n", size);
    serializer_fail(s);
    return;
  }
  sl_bytes(s, ppu_reg_block(ppu), kPpuRegBlockSize);
  sl_bytes(s, ppu_mem_block(ppu), kPpuMemBlockSize);
  if (size == kOldSize) return;
  uint8_t latches[kPpuLatchBlockSize];
  if (saving) latch_block_put(ppu, latches);
  sl_bytes(s, latches, sizeof(latches));
  if (!saving && !serializer_failed(s) && s->copy != snapshot_check_func) latch_block_get(ppu, latches);
}

void ppu_set_vram_write_log_hook(PpuVramWriteLogHook hook) { s_vram_write_log_hook = hook; }

void PpuBeginDrawing(Ppu *ppu, uint32_t *pixels, int32_t pitch, uint32_t render_flags) {
  if (!s_layer_mask_read) {
    s_layer_mask_read = true;
    const char *v = s_layer_mask_env.value();
    if (v && *v) g_snes_ppu_dbg_layer_mask = (uint8_t)strtoul(v, nullptr, 0);
  }
  ppu->pixels = pixels;
  ppu->pitch = pitch;
  ppu->render_flags = render_flags;
}

void ppu_checkOverscan(Ppu *ppu) { ppu->overscan_latched = (ppu->setini >> 2) & 1; }

void ppu_handleVblank(Ppu *ppu) {
  if (!(ppu->inidisp & 0x80)) {
    ppu->oam_address = ppu->oamaddl;
    ppu->oam_second = 0;
    ppu->oam_high_table = ppu->oamaddh & 1;
  }
  ppu->interlace_latched = ppu->setini & 1;
}

// ---------------------------------------------------------------------------
// Sprite-X history and run-back residue

void PpuResetWidescreenOamHistory(Ppu *ppu) {
  if (!ppu) return;
  ppu->oam_motion_hints = 1;
  ppu->oam_x_history_line = -1;
  memset(ppu->oam_x_prev, 0, sizeof(ppu->oam_x_prev));
  memset(ppu->oam_sig_prev, 0, sizeof(ppu->oam_sig_prev));
  memset(ppu->oam_hist_valid, 0, sizeof(ppu->oam_hist_valid));
  memset(ppu->oam_motion, 0, sizeof(ppu->oam_motion));
}

void ppu_rb_residue_get(const Ppu *ppu, PpuResidue *out) {
  if (!ppu || !out) return;
  uint8_t *b = out->bytes;
  memset(b, 0, sizeof(out->bytes));
  b[0] = ppu->oam_address;
  b[1] = ppu->oam_high_table;
  b[2] = ppu->oam_second;
  b[3] = ppu->oam_latch;
  memcpy(b + 4, &ppu->oam_x_history_line, 2);
  memcpy(b + 6, ppu->oam_x_prev, 256);
  memcpy(b + 264, ppu->oam_sig_prev, 512);
  memcpy(b + 776, ppu->oam_hist_valid, 16);
  memcpy(b + 792, ppu->oam_motion, 128);
}

void ppu_rb_residue_set(Ppu *ppu, const PpuResidue *in) {
  if (!ppu || !in) return;
  const uint8_t *b = in->bytes;
  ppu->oam_address = b[0];
  ppu->oam_high_table = b[1] ? 1 : 0;
  ppu->oam_second = b[2] ? 1 : 0;
  ppu->oam_latch = b[3];
  memcpy(&ppu->oam_x_history_line, b + 4, 2);
  memcpy(ppu->oam_x_prev, b + 6, 256);
  memcpy(ppu->oam_sig_prev, b + 264, 512);
  memcpy(ppu->oam_hist_valid, b + 776, 16);
  memcpy(ppu->oam_motion, b + 792, 128);
}

// ---------------------------------------------------------------------------
// Console glue: the beam position and whether a record is the console's own.

static bool ppu_is_console_ppu(const Ppu *ppu) { return g_snes && g_snes->ppu == ppu; }

static void ppu_console_beam(uint16_t *hpos, uint16_t *vpos) {
  *hpos = g_snes ? g_snes->hpos : 0;
  *vpos = g_snes ? g_snes->vpos : 0;
}

// ---------------------------------------------------------------------------
// Register ports

static inline uint16_t vram_remap(uint16_t a, uint8_t mode) {
  switch (mode) {
    case 1: return (uint16_t)((a & 0xFF00) | ((a << 3) & 0xF8) | ((a >> 5) & 7));
    case 2: return (uint16_t)((a & 0xFE00) | ((a << 3) & 0x1F8) | ((a >> 6) & 7));
    case 3: return (uint16_t)((a & 0xFC00) | ((a << 3) & 0x3F8) | ((a >> 7) & 7));
    default: return a;
  }
}

static inline uint16_t vram_word_index(const Ppu *ppu) {
  return vram_remap(ppu->vram_address, ppu->vram_remap) & 0x7FFF;
}

static void vram_prefetch(Ppu *ppu) { ppu->vram_read_buffer = ppu->vram[vram_word_index(ppu)]; }

static void vram_data_write(Ppu *ppu, bool high, uint8_t v) {
  uint16_t w = vram_word_index(ppu);
  uint16_t &word = ppu->vram[w];
  word = high ? (uint16_t)((word & 0x00FF) | (v << 8)) : (uint16_t)((word & 0xFF00) | v);
  if (s_vram_write_log_hook) s_vram_write_log_hook(((uint32_t)w * 2 & 0xFFFE) + (high ? 1 : 0), v, v, ppu);
  if (g_console_hooks.vram_word_written) g_console_hooks.vram_word_written(w);
  WsShadowOnVramWrite(w, word);
  if ((ppu->vram_increment_on_high != 0) == high) ppu->vram_address += ppu->vram_increment;
}

static void oam_data_write(Ppu *ppu, uint8_t v) {
  if (ppu->oam_high_table) {
    ppu->oam_high[((ppu->oam_address & 15) * 2) | ppu->oam_second] = v;
    if (ppu->oam_second) {
      ppu->oam_address++;
      if (ppu->oam_address == 0) ppu->oam_high_table = 0;
    }
  } else if (!ppu->oam_second) {
    ppu->oam_latch = v;
  } else {
    if (!(ppu->oam_address & 1)) {
      unsigned n = ppu->oam_address >> 1;
      ppu->oam_full_x_valid[n >> 3] &= (uint8_t) ~(1u << (n & 7));
    }
    ppu->oam[ppu->oam_address] = (uint16_t)((v << 8) | ppu->oam_latch);
    ppu->oam_address++;
    if (ppu->oam_address == 0) ppu->oam_high_table = 1;
  }
  ppu->oam_second ^= 1;
}

static void bg_hofs_write(Ppu *ppu, int n, uint8_t v) {
  ppu->hscroll[n] = (uint16_t)(((v << 8) | (ppu->bgofs_latch & 0xF8) | (ppu->bghofs_latch & 7)) & 0x3FF);
  ppu->bgofs_latch = v;
  ppu->bghofs_latch = v;
}

static void bg_vofs_write(Ppu *ppu, int n, uint8_t v) {
  ppu->vscroll[n] = (uint16_t)(((v << 8) | ppu->bgofs_latch) & 0x3FF);
  ppu->bgofs_latch = v;
}

void ppu_write(Ppu *ppu, uint8_t port, uint8_t v) {
  if (port <= 0x33 && port != 0x04 && port != 0x18 && port != 0x19 && port != 0x22)
    ppu_wlog_note_reg((uint16_t)(0x2100 + port), v);
  if (ppu_is_console_ppu(ppu)) {
    uint16_t hpos, vpos;
    ppu_console_beam(&hpos, &vpos);
    ppu_rasterRecord((uint16_t)(0x2100 + port), vpos, v);
  }
  switch (port) {
    case 0x00: ppu->inidisp = v; break;
    case 0x01: ppu->obsel = v; break;
    case 0x02:
      ppu->oamaddl = v;
      ppu->oam_address = v;
      ppu->oam_high_table = ppu->oamaddh & 1;
      ppu->oam_second = 0;
      break;
    case 0x03:
      ppu->oamaddh = v;
      ppu->oam_high_table = v & 1;
      ppu->oam_address = ppu->oamaddl;
      ppu->oam_second = 0;
      break;
    case 0x04: oam_data_write(ppu, v); break;
    case 0x05: ppu->bgmode = v; break;
    case 0x06:
      ppu->mosaic = v;
      ppu->mosaic_start = 0;
      break;
    case 0x07:
    case 0x08:
    case 0x09:
    case 0x0A: ppu->bgsc[port - 0x07] = v; break;
    case 0x0B: ppu->bg12nba = v; break;
    case 0x0C: ppu->bg34nba = v; break;
    case 0x0D:
      ppu->m7_hofs = (uint16_t)(((v << 8) | ppu->m7_latch) & 0x1FFF);
      ppu->m7_latch = v;
      bg_hofs_write(ppu, 0, v);
      break;
    case 0x0E:
      ppu->m7_vofs = (uint16_t)(((v << 8) | ppu->m7_latch) & 0x1FFF);
      ppu->m7_latch = v;
      bg_vofs_write(ppu, 0, v);
      break;
    case 0x0F:
    case 0x11:
    case 0x13: bg_hofs_write(ppu, (port - 0x0D) >> 1, v); break;
    case 0x10:
    case 0x12:
    case 0x14: bg_vofs_write(ppu, (port - 0x0E) >> 1, v); break;
    case 0x15:
      ppu->vram_increment = (v & 3) == 0 ? 1 : (v & 3) == 1 ? 32 : 128;
      ppu->vram_remap = (v >> 2) & 3;
      ppu->vram_increment_on_high = v >> 7;
      break;
    case 0x16:
      ppu->vram_address = (uint16_t)((ppu->vram_address & 0xFF00) | v);
      vram_prefetch(ppu);
      break;
    case 0x17:
      ppu->vram_address = (uint16_t)((ppu->vram_address & 0x00FF) | (v << 8));
      vram_prefetch(ppu);
      break;
    case 0x18: vram_data_write(ppu, false, v); break;
    case 0x19: vram_data_write(ppu, true, v); break;
    case 0x1A: ppu->m7sel = v; break;
    case 0x1B:
    case 0x1C:
    case 0x1D:
    case 0x1E:
      ppu->m7matrix[port - 0x1B] = (int16_t)((v << 8) | ppu->m7_latch);
      ppu->m7_latch = v;
      break;
    case 0x1F:
      ppu->m7_center_x = (uint16_t)(((v << 8) | ppu->m7_latch) & 0x1FFF);
      ppu->m7_latch = v;
      break;
    case 0x20:
      ppu->m7_center_y = (uint16_t)(((v << 8) | ppu->m7_latch) & 0x1FFF);
      ppu->m7_latch = v;
      break;
    case 0x21:
      ppu->cgram_address = v;
      ppu->cgram_second = 0;
      break;
    case 0x22:
      if (!ppu->cgram_second) {
        ppu->cgram_latch = v;
      } else {
        ppu->cgram[ppu->cgram_address] = (uint16_t)((v << 8) | ppu->cgram_latch);
        ppu->cgram_address++;
      }
      ppu->cgram_second ^= 1;
      break;
    case 0x23: ppu->w12sel = v; break;
    case 0x24: ppu->w34sel = v; break;
    case 0x25: ppu->wobjsel = v; break;
    case 0x26:
    case 0x27:
    case 0x28:
    case 0x29: ppu->window[port - 0x26] = v; break;
    case 0x2A: ppu->wbglog = v; break;
    case 0x2B: ppu->wobjlog = v; break;
    case 0x2C: ppu->tm = v; break;
    case 0x2D: ppu->ts = v; break;
    case 0x2E: ppu->tmw = v; break;
    case 0x2F: ppu->tsw = v; break;
    case 0x30: ppu->cgwsel = v; break;
    case 0x31: ppu->cgadsub = v; break;
    case 0x32:
      if (v & 0x80) ppu->fixed_color = (uint16_t)((ppu->fixed_color & ~0x7C00) | ((v & 0x1F) << 10));
      if (v & 0x40) ppu->fixed_color = (uint16_t)((ppu->fixed_color & ~0x03E0) | ((v & 0x1F) << 5));
      if (v & 0x20) ppu->fixed_color = (uint16_t)((ppu->fixed_color & ~0x001F) | (v & 0x1F));
      break;
    case 0x33: ppu->setini = v; break;
    default: break;
  }
}

static uint8_t oam_data_read(Ppu *ppu) {
  uint8_t r;
  if (ppu->oam_high_table) {
    r = ppu->oam_high[((ppu->oam_address & 15) * 2) | ppu->oam_second];
    if (ppu->oam_second) {
      ppu->oam_address++;
      if (ppu->oam_address == 0) ppu->oam_high_table = 0;
    }
  } else {
    uint16_t w = ppu->oam[ppu->oam_address];
    r = ppu->oam_second ? (uint8_t)(w >> 8) : (uint8_t)w;
    if (ppu->oam_second) {
      ppu->oam_address++;
      if (ppu->oam_address == 0) ppu->oam_high_table = 1;
    }
  }
  ppu->oam_second ^= 1;
  return r;
}

uint8_t ppu_read(Ppu *ppu, uint8_t port) {
  switch (port) {
    case 0x34:
    case 0x35:
    case 0x36: {
      int32_t p = (int32_t)ppu->m7matrix[0] * (int8_t)(ppu->m7matrix[1] >> 8);
      return (uint8_t)(p >> (8 * (port - 0x34)));
    }
    case 0x37: {
      uint16_t hpos, vpos;
      ppu_console_beam(&hpos, &vpos);
      ppu->h_counter_latch = hpos / 4;
      ppu->v_counter_latch = vpos;
      ppu->h_counter_second = 0;
      ppu->v_counter_second = 0;
      ppu->counters_latched = 1;
      return 0;
    }
    case 0x38: return oam_data_read(ppu);
    case 0x39:
    case 0x3A: {
      bool high = port == 0x3A;
      uint8_t r = high ? (uint8_t)(ppu->vram_read_buffer >> 8) : (uint8_t)ppu->vram_read_buffer;
      if ((ppu->vram_increment_on_high != 0) == high) {
        vram_prefetch(ppu);
        ppu->vram_address += ppu->vram_increment;
      }
      return r;
    }
    case 0x3B: {
      uint16_t w = ppu->cgram[ppu->cgram_address];
      uint8_t r;
      if (!ppu->cgram_second) {
        r = (uint8_t)w;
      } else {
        r = (uint8_t)(w >> 8) & 0x7F;
        ppu->cgram_address++;
      }
      ppu->cgram_second ^= 1;
      return r;
    }
    case 0x3C: {
      uint8_t r = ppu->h_counter_second ? (uint8_t)((ppu->h_counter_latch >> 8) & 1) : (uint8_t)ppu->h_counter_latch;
      ppu->h_counter_second ^= 1;
      return r;
    }
    case 0x3D: {
      uint8_t r = ppu->v_counter_second ? (uint8_t)((ppu->v_counter_latch >> 8) & 1) : (uint8_t)ppu->v_counter_latch;
      ppu->v_counter_second ^= 1;
      return r;
    }
    case 0x3E: return (uint8_t)(0x01 | ppu->obj_range_over << 6 | ppu->obj_time_over << 7);
    case 0x3F: {
      uint8_t r = (uint8_t)(0x03 | ppu->counters_latched << 6 | ppu->even_frame << 7);
      ppu->counters_latched = 0;
      ppu->h_counter_second = 0;
      ppu->v_counter_second = 0;
      return r;
    }
    default: return 0;
  }
}
