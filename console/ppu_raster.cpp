// Raster capture of the picture unit: per-field register recording and line-by-line
// replay. ppu_write and the HDMAEN write offer every write; the beam marks the field
// boundary at line 225; the beam-timed frame driver arms it, replays a field while
// drawing it and then brings the registers back to the live state.
#include "console/ppu_raster.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/ppu.h"
#include "console/ppu_wlog.h"
#include "console/snes.h"

static PpuRasterField s_field[2];
static bool s_raster_armed = false;
static int s_raster_cur = 0;
static bool s_raster_have_completed = false;
static bool s_raster_rendering = false;
static int s_raster_render = -1;  // field being replayed, -1 none
static int s_raster_next = 0;
static uint8_t s_raster_hdmaen = 0;
static bool s_raster_hdmaen_pending = false;
static uint8_t s_raster_port[4];  // oam_address, oam_high_table, oam_second, oam_latch

// Lines counted from the field boundary at line 225 (262 lines per field).
static inline uint16_t rebase_line(int line) { return (uint16_t)(line >= 225 ? line - 225 : line + 37); }
static inline unsigned scanline_of(uint16_t rebased) { return rebased < 37 ? rebased + 225u : rebased - 37u; }

static bool recorded_register(uint16_t reg) {
  if (reg == 0x420C) return true;
  if (reg < 0x2100 || reg > 0x2133) return false;
  return !(reg == 0x2104 || (reg >= 0x2115 && reg <= 0x2119) || reg == 0x2121 || reg == 0x2122);
}

static uint32_t latch_word(const Ppu *ppu) {
  return ppu->bgofs_latch | (uint32_t)ppu->bghofs_latch << 8 | (uint32_t)ppu->m7_latch << 16 |
         (uint32_t)g_halyard_last_hdmaen << 24;
}

static void start_field(PpuRasterField *f, Ppu *ppu) {
  memcpy(f->regs, ppu_reg_block(ppu), sizeof(f->regs));
  f->latch = latch_word(ppu);
  f->count = 0;
  f->dropped = 0;
}

void ppu_rasterBegin(Ppu *ppu) {
  s_raster_rendering = false;
  if (s_raster_armed || !ppu) return;
  s_raster_armed = true;
  s_raster_cur = 0;
  s_raster_have_completed = false;
  start_field(&s_field[0], ppu);
}

uint32_t ppu_rasterFieldBoundary() {
  if (!g_snes || !s_raster_armed) return 0;
  if (!g_snes->ppu) return 1;
  s_raster_rendering = false;
  s_raster_have_completed = true;
  s_raster_cur ^= 1;
  start_field(&s_field[s_raster_cur], g_snes->ppu);
  return s_field[s_raster_cur].latch;
}

void ppu_rasterReset() {
  s_raster_armed = false;
  s_raster_have_completed = false;
  s_raster_rendering = false;
  s_raster_render = -1;
  s_raster_next = 0;
  s_raster_hdmaen_pending = false;
}

void ppu_rasterRecord(uint16_t reg, uint16_t line, uint8_t value) {
  if (!s_raster_armed || s_raster_rendering || !recorded_register(reg) || g_ppu_wlog_src == 3) return;
  PpuRasterField &f = s_field[s_raster_cur];
  if (f.count < kPpuRasterMaxEntries)
    f.entries[f.count++] = PpuRasterEntry{rebase_line(line), reg, value};
  else
    f.dropped++;
}

// One recorded write replayed into the picture unit, kept out of the recorder.
static void replay_write(Ppu *ppu, const PpuRasterEntry &e) {
  uint8_t saved = g_ppu_wlog_src;
  g_ppu_wlog_src = 3;
  ppu_write(ppu, (uint8_t)(e.reg - 0x2100), e.value);
  g_ppu_wlog_src = saved;
}

void ppu_rasterRenderBegin(Ppu *ppu) {
  if (!s_raster_armed || !ppu) return;
  s_raster_render = s_raster_have_completed ? s_raster_cur ^ 1 : s_raster_cur;
  const PpuRasterField &f = s_field[s_raster_render];
  memcpy(ppu_reg_block(ppu), f.regs, sizeof(f.regs));
  ppu->bgofs_latch = (uint8_t)f.latch;
  ppu->bghofs_latch = (uint8_t)(f.latch >> 8);
  ppu->m7_latch = (uint8_t)(f.latch >> 16);
  s_raster_port[0] = ppu->oam_address;
  s_raster_port[1] = ppu->oam_high_table;
  s_raster_port[2] = ppu->oam_second;
  s_raster_port[3] = ppu->oam_latch;
  s_raster_next = 0;
  s_raster_hdmaen_pending = false;
  s_raster_rendering = true;
}

int ppu_rasterApplyLine(Ppu *ppu, int line) {
  if (!s_raster_armed || s_raster_render < 0 || line < 0 || !ppu) return s_raster_next;
  const PpuRasterField &f = s_field[s_raster_render];
  uint16_t upto = rebase_line(line);
  while (s_raster_next < f.count && f.entries[s_raster_next].line <= upto) {
    const PpuRasterEntry &e = f.entries[s_raster_next++];
    if (e.reg == 0x420C) {
      s_raster_hdmaen = e.value;
      s_raster_hdmaen_pending = true;
    } else {
      replay_write(ppu, e);
    }
  }
  return s_raster_next;
}

int ppu_rasterTakeHdmaen(uint8_t *out) {
  if (!s_raster_hdmaen_pending) return 0;
  if (out) *out = s_raster_hdmaen;
  s_raster_hdmaen_pending = false;
  return 1;
}

void ppu_rasterRenderEnd(Ppu *ppu) {
  if (!s_raster_armed || !s_raster_rendering || !ppu) return;
  s_raster_rendering = false;
  if (s_raster_have_completed) {
    const PpuRasterField &f = s_field[s_raster_cur];
    for (int i = 0; i < f.count; i++)
      if (f.entries[i].reg != 0x420C) replay_write(ppu, f.entries[i]);
  }
  ppu->oam_address = s_raster_port[0];
  ppu->oam_high_table = s_raster_port[1] ? 1 : 0;
  ppu->oam_second = s_raster_port[2] ? 1 : 0;
  ppu->oam_latch = s_raster_port[3];
}

// ---------------------------------------------------------------------------
// JSON dump

namespace {

// Bounded writer: never writes past size - 1 and keeps the text terminated.
struct Out {
  char *buf;
  int size;
  int len;
  int remaining() const { return size - len; }
  void put(const char *fmt, ...) __attribute__((format(printf, 2, 3))) {
    if (len >= size - 1) return;
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf + len, (size_t)(size - len), fmt, ap);
    va_end(ap);
    if (n < 0) return;
    len += n < size - len ? n : size - len - 1;
  }
};

}  // namespace

int raster_dump_field(char *buf, int size, const char *name, const PpuRasterField *f) {
  if (!buf || size <= 0 || !f) return 0;
  Out o{buf, size, 0};
  buf[0] = '\0';
  uint16_t bg1h, bg1v;
  memcpy(&bg1h, f->regs + 14, 2);
  memcpy(&bg1v, f->regs + 22, 2);
  o.put(
      "\"%s\":{\"count\":%d,\"dropped\":%u,\"base\":{\"inidisp\":\"0x%02X\",\"tm\":\"0x%02X\",\"tmw\":\"0x%02X\","
      "\"cgadsub\":\"0x%02X\",\"bg1h\":%u,\"bg1v\":%u},\"entries\":[",
      name ? name : "", f->count, f->dropped, f->regs[0], f->regs[58], f->regs[60], f->regs[62], bg1h, bg1v);
  for (int i = 0; i < f->count && o.remaining() >= 64; i++) {
    const PpuRasterEntry &e = f->entries[i];
    o.put("%s{\"l\":%u,\"r\":\"0x%04X\",\"v\":\"0x%02X\"}", i ? "," : "", scanline_of(e.line), e.reg, e.value);
  }
  o.put("]}");
  return o.len;
}

int ppu_rasterDebugDump(char *buf, int size) {
  if (!buf || size <= 0) return 0;
  Out o{buf, size, 0};
  buf[0] = '\0';
  o.put("{\"armed\":%d,\"have_completed\":%d", s_raster_armed ? 1 : 0, s_raster_have_completed ? 1 : 0);
  if (o.remaining() >= 264) {
    o.put(",");
    int half = o.remaining() / 2 - 8;
    o.len += raster_dump_field(buf + o.len, half, "completed", &s_field[s_raster_cur ^ 1]);
    o.put(",");
    o.len += raster_dump_field(buf + o.len, o.remaining(), "recording", &s_field[s_raster_cur]);
  }
  o.put("}");
  return o.len;
}
