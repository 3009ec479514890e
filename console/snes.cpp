// The console aggregate: creation, reset and save/load of the units around the work
// RAM; the beam (dot and line in master clocks) with its HDMA point, vertical blank,
// automatic joypad read, H/V timer interrupt and frame wrap; the memory map, the B
// bus and the CPU I/O registers with the multiplier, divider and general DMA.
// Start-up creates it; the runtime's register shims, frame drivers and DMA call it.
#include "console/snes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"
#include "base/audio_trace.h"
#include "base/env_switch.h"
#include "base/ppudma_trace.h"
#include "base/serializer.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/console_hooks.h"
#include "console/cpu.h"
#include "console/dma.h"
#include "console/joypad.h"
#include "console/ppu.h"
#include "console/ppu_raster.h"
#include "console/ppu_wlog.h"
#include "console/sdd1.h"

Snes *g_snes;
SnesCpu *g_snes_cpu;
Dma *g_dma;
uint8_t *g_rom;
uint8_t *g_sram;
uint32_t g_sram_size;
uint8_t g_halyard_last_hdmaen;
int g_interp_apu_driving;

static SnesMasterClockChargeHook s_master_clock_charge_hook;
static SnesDmaLineHook s_dma_line_hook;
static SnesWramWriteLogHook s_wram_write_log_hook;
uint8_t g_snes_raster_irq_beam_off;
int g_snes_beam_hold;
uint32_t g_snes_irq_setup_epoch;
static uint64_t s_catchup_calls, s_catchup_cycles_total;

static EnvSwitch s_reg_trace("HALYARD_REG_TRACE", EnvRule::kValue);
static int s_trace_4200_lines, s_trace_420b_writes;

// ---- Lifecycle ---------------------------------------------------------------------

Snes *snes_init(uint8_t *wram) {
  Snes *snes = static_cast<Snes *>(calloc(1, sizeof(Snes)));
  if (!snes) return nullptr;
  snes->wram = wram;
  snes->cpu = cpu_init();
  snes->apu = apu_init();
  snes->dma = dma_init(snes);
  snes->ppu = ppu_init();
  snes->cart = cart_init(snes);
  if (!snes->cpu || !snes->apu || !snes->dma || !snes->ppu || !snes->cart) {
    fprintf(stderr, "[snes] out of memory creating the console\n");
    snes_free(snes);
    return nullptr;
  }
  snes->pad_word[0] = snes->pad_word[1] = 0;
  return snes;
}

void snes_free(Snes *snes) {
  if (!snes) return;
  cpu_free(snes->cpu);
  apu_free(snes->apu);
  dma_free(snes->dma);
  ppu_free(snes->ppu);
  cart_free(snes->cart);
  free(snes);
}

void snes_reset(Snes *snes, bool hard) {
  cart_reset(snes->cart);
  cpu_reset(snes->cpu);
  apu_reset(snes->apu);
  dma_reset(snes->dma);
  ppu_reset(snes->ppu);
  ppu_rasterReset();
  if (hard && snes->wram) memset(snes->wram, 0, 0x20000);
  snes->hirq_enable = snes->virq_enable = snes->nmi_enable = 0;
  g_snes_irq_setup_epoch++;
  snes->wram_port = 0;
  snes->hpos = snes->vpos = 0;
  snes->apu_catchup = 0;
  snes->nmi_flag = snes->nmi_in_service = snes->irq_flag = snes->in_vblank = 0;
  snes->autojoy_enable = 0;
  snes->autojoy_busy = 0;
  snes->pad_strobe = 0;
  snes->pad_read_count[0] = snes->pad_read_count[1] = 0;
  snes->pad_shift[0] = snes->pad_shift[1] = 0;
  snes->htime = snes->vtime = 0x1FF;
  joypad_reset_state();
  snes->wrio_bit7 = 0;
  snes->wrmpya = 0xFF;
  snes->rdmpy = 0xFE01;
  snes->wrdiv = 0xFFFF;
  snes->rddiv = 0x0101;
}

void snes_set_hdma_beam_enabled(Snes *snes, bool enabled) {
  if (snes) snes->hdma_beam_off = !enabled;
}
void snes_set_raster_irq_beam_enabled(bool enabled) {
  g_snes_raster_irq_beam_off = !enabled;
  g_snes_irq_setup_epoch++;
}
void snes_set_master_clock_charge_hook(SnesMasterClockChargeHook hook) { s_master_clock_charge_hook = hook; }
void snes_set_dma_line_hook(SnesDmaLineHook hook) { s_dma_line_hook = hook; }
void snes_set_wram_write_log_hook(SnesWramWriteLogHook hook) { s_wram_write_log_hook = hook; }
void snes_beam_hold(int hold) {
  g_snes_beam_hold = hold;
  g_snes_irq_setup_epoch++;
}

// ---- Beam --------------------------------------------------------------------------

static void beam_start_autojoy(Snes *snes) {
  snes->autojoy_busy = kSnesAutoJoyBusyClocks;
  joypad_auto_read(snes);
}

uint32_t snes_advance_beam(Snes *snes, uint32_t clocks) {
  if (clocks && snes_advance_beam_within_line(snes, clocks)) return clocks;
  uint32_t hpos = snes->hpos, vpos = snes->vpos;
  uint32_t remaining = clocks, advanced = 0;
  while (remaining) {
    bool visible = vpos < kSnesFirstBlankLine;
    uint32_t step = (visible && hpos < kSnesHdmaDot) ? kSnesHdmaDot - hpos : kSnesDotsPerLine - hpos;
    if (step > remaining) step = remaining;
    if (!visible && snes->autojoy_enable && vpos == kSnesFirstBlankLine && hpos == 0) beam_start_autojoy(snes);
    snes->autojoy_busy = snes->autojoy_busy > step ? (uint16_t)(snes->autojoy_busy - step) : 0;
    if (!g_snes_raster_irq_beam_off) {
      int point = snes_irq_point_on_line(snes, vpos);
      if (point >= 0 && (uint32_t)point >= hpos && (uint32_t)point < hpos + step) {
        snes->irq_raised++;
        snes->irq_flag = 1;
        snes->irq_this_frame = 1;
        advanced += (uint32_t)point + 1 - hpos;
        snes->hpos = (uint16_t)(point + 1);
        snes->vpos = (uint16_t)vpos;
        snes->in_vblank = vpos >= kSnesFirstBlankLine;
        return advanced;
      }
      if (point >= 0 && (uint32_t)point < hpos && !snes->irq_this_frame) {
        uint32_t key = vpos << 16 | (uint32_t)point;
        if (key != snes->irq_late_key) {
          snes->irq_late_key = key;
          snes->irq_late++;
          snes->irq_late_line = (uint16_t)vpos;
          snes->irq_late_dots = (uint16_t)(hpos - (uint32_t)point);
        }
      }
    }
    hpos += step;
    remaining -= step;
    advanced += step;
    if (visible && hpos == kSnesHdmaDot && !snes->hdma_beam_off) dma_doHdma(snes->dma);
    if (hpos == kSnesDotsPerLine) {
      hpos = 0;
      vpos++;
      if (vpos == kSnesFirstBlankLine) {
        snes->nmi_flag = 1;
        ppu_rasterFieldBoundary();
      } else if (vpos == kSnesLinesPerFrame) {
        snes->nmi_flag = 0;
        if (!snes->hdma_beam_off) dma_initHdma(snes->dma);
        if ((snes->hirq_enable || snes->virq_enable) && !snes->irq_this_frame) {
          snes->irq_silent_frames++;
          snes->irq_silent_vtime = snes->vtime;
        }
        snes->irq_this_frame = 0;
        vpos = 0;
      }
    }
  }
  snes->hpos = (uint16_t)hpos;
  snes->vpos = (uint16_t)vpos;
  snes->in_vblank = vpos >= kSnesFirstBlankLine;
  return advanced;
}

void snes_sync_master_clock_walk(Snes *snes, uint64_t t) {
  if (!snes || g_snes_beam_hold) return;
  if (t < snes->master_clock) {
    snes->master_clock = t;
    return;
  }
  uint64_t diff = t - snes->master_clock;
  if (diff && diff < kSnesDotsPerLine && snes_advance_beam_within_line(snes, (uint32_t)diff)) {
    snes->master_clock = t;
    return;
  }
  if (!diff) snes_advance_beam(snes, 0);
  while (diff) {
    uint32_t chunk = diff > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)diff;
    uint32_t moved = snes_advance_beam(snes, chunk);
    snes->master_clock += moved;
    diff -= moved;
    if (moved < chunk) break;
  }
}

// Each sync that stops short stopped at an IRQ point, and a line holds at most one, so
// this ends after at most one call per line crossed.
void snes_catch_up_master_clock(Snes *snes, uint64_t t) {
  while (snes && snes->master_clock < t) {
    uint64_t before = snes->master_clock;
    snes_sync_master_clock(snes, t);
    if (snes->master_clock == before) return;  // the beam is held
  }
}

uint32_t snes_advance_master_cycles(Snes *snes, uint32_t clocks) {
  uint32_t moved = snes_advance_beam(snes, clocks);
  snes->master_clock += moved;
  return moved;
}

uint32_t snes_master_clocks_until_line(Snes *snes, int line) {
  if (!snes || line < 0 || line > 261) return 0;
  if (snes->vpos == line && snes->hpos == 0) return 0;
  uint32_t lines = snes->vpos < line ? (uint32_t)line - snes->vpos : (uint32_t)line + 262 - snes->vpos;
  return lines * kSnesDotsPerLine - snes->hpos;
}

uint32_t snes_master_clocks_until_irq(Snes *snes) {
  if (!snes || snes->irq_flag || (!snes->hirq_enable && !snes->virq_enable)) return 0;
  uint64_t p = snes->hirq_enable ? snes->htime * 4ull : 0;
  if (p > 1363) return 0;
  uint64_t hpos = snes->hpos, vpos = snes->vpos, result;
  if (!snes->virq_enable) {
    result = hpos < p ? p - hpos : p - hpos + kSnesDotsPerLine;
  } else {
    uint64_t vtime = snes->vtime;
    if (vtime > 261) return 0;
    if (vpos < vtime)
      result = (vtime - vpos) * kSnesDotsPerLine + p - hpos;
    else if (vpos > vtime)
      result = (vtime + 262 - vpos) * kSnesDotsPerLine + p - hpos;
    else if (snes->hirq_enable && hpos < p)
      result = p - hpos;
    else
      result = p + kSnesClocksPerFrame - hpos;
  }
  return result > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)result;
}

bool snes_next_irq_master(Snes *snes, uint64_t now, uint64_t *out) {
  if (!snes || !out || (!snes->hirq_enable && !snes->virq_enable)) return false;
  uint64_t p = snes->hirq_enable ? snes->htime * 4ull : 0;
  if (snes->hirq_enable && p > 1363) return false;
  uint64_t hpos = snes->hpos;
  if (!snes->virq_enable) {
    *out = p >= hpos ? now + p - hpos : now + (kSnesDotsPerLine - hpos) + p;
    return true;
  }
  if (snes->vpos == snes->vtime && p >= hpos) {
    *out = now + p - hpos;
    return true;
  }
  uint64_t walked = kSnesDotsPerLine - hpos;
  uint32_t line = (snes->vpos + 1u) % kSnesLinesPerFrame;
  for (int i = 0; i < 262; i++) {
    if (line == snes->vtime) {
      *out = now + walked + p;
      return true;
    }
    walked += kSnesDotsPerLine;
    line = (line + 1) % kSnesLinesPerFrame;
  }
  return false;
}

int snes_takeApuCatchup(Snes *snes) {
  int n;
  if (snes->apu_catchup > 10000.0) {
    snes->apu_catchup = 10000.0;
    n = 10000;
  } else {
    n = snes->apu_catchup > 0 ? (int)snes->apu_catchup : 0;
  }
  s_catchup_calls++;
  s_catchup_cycles_total += (uint64_t)n;
  snes->apu_catchup -= n;
  if (snes->apu_catchup < 0) snes->apu_catchup = 0;
  return n;
}

void snes_catchupApu(Snes *snes) {
  int n = snes_takeApuCatchup(snes);
  audio_trace_set_producer(1);
  apu_runCycles(snes->apu, n);
  audio_trace_set_producer(0);
}

void snes_catchup_stats(uint64_t *calls, uint64_t *cycles) {
  if (calls) *calls = s_catchup_calls;
  if (cycles) *cycles = s_catchup_cycles_total;
}

// ---- Memory map and B bus -----------------------------------------------------------

static inline void note_wram_write(uint32_t offset, uint8_t value, const char *source) {
  if (s_wram_write_log_hook) s_wram_write_log_hook(offset, value, source);
}

uint8_t snes_readBBus(Snes *snes, uint8_t addr) {
  if (addr < 0x40) return ppu_read(snes->ppu, addr);
  if (addr < 0x80) {
    RtlApuLock();
    if (g_console_hooks.apu_sync_locked) g_console_hooks.apu_sync_locked();
    uint8_t value = snes->apu->spc_to_cpu[addr & 3];
    if (g_console_hooks.apu_port_read) value = g_console_hooks.apu_port_read((uint16_t)(0x2100 + addr), value);
    audio_trace_on_cpu_port_read(addr & 3, value);
    RtlApuUnlock();
    return value;
  }
  if (addr == 0x80) {
    uint8_t value = snes->wram[snes->wram_port];
    snes->wram_port = (snes->wram_port + 1) & 0x1FFFF;
    return value;
  }
  return 0;
}

void snes_writeBBus(Snes *snes, uint8_t addr, uint8_t value) {
  if (addr < 0x40) {
    ppu_write(snes->ppu, addr, value);
  } else if (addr < 0x80) {
    if (g_console_hooks.apu_port_write)
      g_console_hooks.apu_port_write((uint16_t)(0x2100 + addr), value);
    else
      apu_writePortNow(snes->apu, addr & 3, value);
  } else if (addr == 0x80) {
    snes->wram[snes->wram_port] = value;
    note_wram_write(snes->wram_port, value, "wmdata");
    snes->wram_port = (snes->wram_port + 1) & 0x1FFFF;
  } else if (addr == 0x81) {
    snes->wram_port = (snes->wram_port & 0x1FF00) | value;
  } else if (addr == 0x82) {
    snes->wram_port = (snes->wram_port & 0x100FF) | (uint32_t)value << 8;
  } else if (addr == 0x83) {
    snes->wram_port = (snes->wram_port & 0x0FFFF) | (uint32_t)(value & 1) << 16;
  }
}

uint8_t snes_read(Snes *snes, uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  if (bank == 0x7E || bank == 0x7F) return snes->wram[addr24 & 0x1FFFF];
  if (bank & 0x40) return cart_read(snes->cart, bank, offset);
  if (offset < 0x2000) return snes->wram[offset];
  if (offset >= 0x2100 && offset < 0x2200) return snes_readBBus(snes, (uint8_t)offset);
  if (offset == 0x4016 || offset == 0x4017) return joypad_read_port(snes, offset & 1);
  if (offset >= 0x4200 && offset < 0x4220) return snes_readReg(snes, offset);
  if (offset >= 0x4300 && offset < 0x4380) return dma_read(snes->dma, offset);
  return cart_read(snes->cart, bank, offset);
}

void snes_write(Snes *snes, uint32_t addr24, uint8_t value) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  if (bank == 0x7E || bank == 0x7F) {
    snes->wram[addr24 & 0x1FFFF] = value;
    note_wram_write(addr24 & 0x1FFFF, value, "snes_write");
  } else if (!(bank & 0x40)) {
    if (offset < 0x2000) {
      snes->wram[offset] = value;
      note_wram_write(offset, value, "snes_write_mirror");
    } else if (offset >= 0x2100 && offset < 0x2200) {
      snes_writeBBus(snes, (uint8_t)offset, value);
    } else if (offset == 0x4016 || (offset >= 0x4200 && offset < 0x4220)) {
      snes_writeReg(snes, offset, value);
    } else if (offset >= 0x4300 && offset < 0x4380) {
      dma_write(snes->dma, offset, value);
      if (snes->cart && snes->cart->type == kCartSdd1 && snes->cart->sdd1)
        sdd1_dma_channel_write(snes->cart->sdd1, offset, value);
    }
  }
  cart_write(snes->cart, bank, offset, value);
}

// ---- CPU I/O registers --------------------------------------------------------------

// $4212 polling: moves the beam 64 clocks on without HDMA, interrupts or clock time.
static void hvbjoy_poll_step(Snes *snes) {
  uint32_t hpos = snes->hpos, vpos = snes->vpos, remaining = 64;
  while (remaining) {
    if (vpos == kSnesFirstBlankLine && hpos == 0 && snes->autojoy_enable) beam_start_autojoy(snes);
    uint32_t step = kSnesDotsPerLine - hpos;
    if (step > remaining) step = remaining;
    snes->autojoy_busy = snes->autojoy_busy > step ? (uint16_t)(snes->autojoy_busy - step) : 0;
    hpos += step;
    remaining -= step;
    if (hpos == kSnesDotsPerLine) {
      hpos = 0;
      vpos++;
      if (vpos == kSnesFirstBlankLine) {
        snes->nmi_flag = 1;
        ppu_rasterFieldBoundary();
      } else if (vpos == kSnesLinesPerFrame) {
        vpos = 0;
        snes->nmi_flag = 0;
        snes->irq_this_frame = 0;
      }
    }
  }
  snes->hpos = (uint16_t)hpos;
  snes->vpos = (uint16_t)vpos;
  snes->in_vblank = vpos >= kSnesFirstBlankLine;
}

uint8_t snes_readReg(Snes *snes, uint16_t addr) {
  switch (addr) {
    case 0x4016:
    case 0x4017: return joypad_read_port(snes, addr & 1);
    case 0x4210: {
      uint8_t v = snes->nmi_flag ? 0x82 : (uint8_t)(snes->nmi_in_service << 7 | 0x02);
      snes->nmi_flag = snes->nmi_in_service = 0;
      return v;
    }
    case 0x4211: {
      uint8_t v = (uint8_t)(snes->irq_flag << 7);
      snes->irq_flag = 0;
      return v;
    }
    case 0x4212:
      if (!g_interp_apu_driving) hvbjoy_poll_step(snes);
      return (uint8_t)(((snes->in_vblank || snes->vpos > 224) ? 0x80 : 0) | (snes->hpos > 1023 ? 0x40 : 0) |
                       (snes->autojoy_busy ? 0x01 : 0));
    case 0x4213: return joypad_read_iobit();
    case 0x4214: return (uint8_t)snes->rddiv;
    case 0x4215: return (uint8_t)(snes->rddiv >> 8);
    case 0x4216: return (uint8_t)snes->rdmpy;
    case 0x4217: return (uint8_t)(snes->rdmpy >> 8);
    default:
      if (addr >= 0x4218 && addr <= 0x421F) return joypad_auto_read_reg_addr(snes, addr);
      return 0;
  }
}

static uint32_t dma_byte_count(const DmaChannel &ch) { return ch.size ? ch.size : 65536u; }

// Master clocks from `offset` clocks past the beam's position until HDMA next runs on
// a channel: the HDMA step (dot 1024) of a visible line while its table is live, else
// the next frame's table set-up.
static uint64_t clocks_to_hdma_point(const Snes *snes, const DmaChannel &ch, uint64_t offset) {
  uint64_t pos = (uint64_t)snes->vpos * kSnesDotsPerLine + snes->hpos + offset;
  if (pos >= kSnesClocksPerFrame) return 0;  // the next frame's set-up comes first
  uint64_t best = kSnesClocksPerFrame - pos;
  // At the top of line 0 the table is set up afresh whatever its state last frame.
  bool live = !ch.terminated || (snes->vpos == 0 && snes->hpos < 1024);
  if (live) {
    uint64_t line = pos / kSnesDotsPerLine, dot = pos % kSnesDotsPerLine;
    uint64_t next = dot < 1024 ? line : line + 1;
    if (next < kSnesFirstBlankLine) {
      uint64_t d = next * kSnesDotsPerLine + 1024 - pos;
      if (d < best) best = d;
    }
  }
  return best;
}

// The CPU pays for a general DMA's time through the charge hook; without one the beam
// moves on by itself.
static void charge_dma_clocks(Snes *snes, uint64_t clocks) {
  if (s_master_clock_charge_hook) {
    s_master_clock_charge_hook(snes, clocks);
    return;
  }
  while (clocks) {
    uint32_t chunk = clocks > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)clocks;
    uint32_t moved = snes_advance_beam(snes, chunk);
    snes->master_clock += moved;
    clocks -= moved;
  }
}

// Bytes of a general DMA that start before `at` clocks into it: 12 clocks to begin,
// then per channel 8 clocks and 8 per byte.
static uint64_t dma_bytes_before(uint8_t value, const uint32_t bytes[8], uint64_t at) {
  uint64_t t = 12, n = 0;
  for (int c = 0; c < 8 && t < at; c++) {
    if (!((value >> c) & 1)) continue;
    t += 8;
    if (t >= at) break;
    uint64_t fit = (at - t + 7) / 8;
    n += fit < bytes[c] ? fit : bytes[c];
    t += 8ull * bytes[c];
  }
  return n;
}

// A general DMA with a line hook: its time is charged line by line, and at each start
// of a line from 0 to 225 the hook sees the console with the bytes moved so far (the
// picture unit draws the lines the beam passes during the transfer as they come).
static void general_dma_by_lines(Snes *snes, uint8_t value, const uint32_t bytes[8], uint64_t clocks) {
  Dma *dma = snes->dma;
  dma_startDma(dma, value, false);
  uint64_t charged = 0, moved = 0;
  for (;;) {
    int next_line = snes->vpos >= kSnesFirstBlankLine ? 0 : snes->vpos + 1;
    uint64_t line_start = charged + snes_master_clocks_until_line(snes, next_line);
    if (line_start <= charged || line_start > clocks) break;
    uint64_t due = dma_bytes_before(value, bytes, line_start);
    if (due > moved) moved += dma_move_bytes(dma, (uint32_t)(due - moved));
    charge_dma_clocks(snes, line_start - charged);
    charged = line_start;
    s_dma_line_hook(snes, clocks - charged);
  }
  charge_dma_clocks(snes, clocks - charged);
}

// $420B: the whole transfer of every selected channel. Its time is charged before any
// byte moves, or, with a line hook installed, line by line as the bytes move.
// HDMA running on a channel ends a general DMA on it, so while the beam runs HDMA a
// channel whose HDMA is enabled moves only the bytes that fit before its next HDMA
// point; the rest of its count stays in its size register.
static void snes_general_dma(Snes *snes, uint8_t value) {
  Dma *dma = snes->dma;
  bool trace = value && s_reg_trace.on() && s_trace_420b_writes < 30;
  for (int c = 0; c < 8; c++) {
    if (!((value >> c) & 1)) continue;
    const DmaChannel &ch = dma->channel[c];
    if (trace)
      fprintf(stderr, "[DMA_TRIG] ch%d bAdr=$%02X src=%02X:%04X size=$%04X\n", c, ch.bAdr, ch.aBank, ch.aAdr, ch.size);
    ppudma_record_dma((uint8_t)c, ch.bAdr, ch.aBank, ch.aAdr, dma_byte_count(ch));
  }
  if (trace) s_trace_420b_writes++;
  uint64_t clocks = 12;
  uint32_t left[8] = {}, bytes[8] = {};
  for (int c = 0; c < 8; c++) {
    if (!((value >> c) & 1)) continue;
    DmaChannel &ch = dma->channel[c];
    uint32_t count = dma_byte_count(ch);
    clocks += 8;
    if (ch.hdmaActive && !snes->hdma_beam_off) {
      uint64_t fit = clocks_to_hdma_point(snes, ch, clocks) / 8;
      if (fit < count) {
        left[c] = count - (uint32_t)fit;
        if (fit == 0) value &= (uint8_t) ~(1u << c);
        ch.size = (uint16_t)fit;
        count = (uint32_t)fit;
      }
    }
    clocks += 8ull * count;
    bytes[c] = count;
  }
  if (s_dma_line_hook && value) {
    general_dma_by_lines(snes, value, bytes, clocks);
  } else {
    charge_dma_clocks(snes, clocks);
    dma_startDma(dma, value, false);
  }
  while (dma_cycle(dma)) {
  }
  for (int c = 0; c < 8; c++)
    if (left[c]) dma->channel[c].size = (uint16_t)left[c];
}

void snes_writeReg(Snes *snes, uint16_t addr, uint8_t value) {
  if (addr == 0x4200 || (addr >= 0x4207 && addr <= 0x420A)) g_snes_irq_setup_epoch++;
  switch (addr) {
    case 0x4016: joypad_write_strobe(snes, value); break;
    case 0x4200:
      snes->autojoy_enable = value & 1;
      if (!snes->autojoy_enable) snes->autojoy_busy = 0;
      snes->hirq_enable = (value >> 4) & 1;
      snes->virq_enable = (value >> 5) & 1;
      if (s_reg_trace.on() && s_trace_4200_lines < 20) {
        s_trace_4200_lines++;
        fprintf(stderr, "[CPU_W] $4200=$%02X (NMI=%d IRQ_h=%d IRQ_v=%d AJR=%d)\n", value, value >> 7, (value >> 4) & 1,
                (value >> 5) & 1, value & 1);
      }
      snes->nmi_enable = value >> 7;
      if (!snes->hirq_enable && !snes->virq_enable) snes->irq_flag = 0;
      break;
    case 0x4201:
      if (!(value & 0x80) && snes->wrio_bit7) ppu_read(snes->ppu, 0x37);
      snes->wrio_bit7 = value >> 7;
      joypad_write_iobit(snes, value);
      break;
    case 0x4202: snes->wrmpya = value; break;
    case 0x4203: snes->rdmpy = (uint16_t)(snes->wrmpya * value); break;
    case 0x4204: snes->wrdiv = (uint16_t)((snes->wrdiv & 0xFF00) | value); break;
    case 0x4205: snes->wrdiv = (uint16_t)((snes->wrdiv & 0x00FF) | value << 8); break;
    case 0x4206:
      if (value) {
        snes->rddiv = (uint16_t)(snes->wrdiv / value);
        snes->rdmpy = (uint16_t)(snes->wrdiv % value);
      } else {
        snes->rddiv = 0xFFFF;
        snes->rdmpy = snes->wrdiv;
      }
      break;
    case 0x4207: snes->htime = (uint16_t)((snes->htime & 0x100) | value); break;
    case 0x4208: snes->htime = (uint16_t)((snes->htime & 0x0FF) | (value & 1) << 8); break;
    case 0x4209:
      snes->vtime = (uint16_t)((snes->vtime & 0x100) | value);
      if (snes->virq_enable && snes->vpos <= 224 && snes->vtime < snes->vpos) {
        snes->vtime_behind++;
        snes->vtime_behind_key = (uint32_t)snes->vpos << 16 | snes->vtime;
      }
      break;
    case 0x420A: snes->vtime = (uint16_t)((snes->vtime & 0x0FF) | (value & 1) << 8); break;
    case 0x420B: snes_general_dma(snes, value); break;
    case 0x420C:
      g_halyard_last_hdmaen = value;
      ppu_wlog_note_reg(0x420C, value);
      ppu_rasterRecord(0x420C, snes->vpos, value);
      dma_startDma(snes->dma, value, true);
      break;
    default: break;
  }
}

// ---- Save/load ---------------------------------------------------------------------

// The 40-byte timing block of the oldest layouts, converted into the current fields.
static void load_old_timing_block(Snes *snes, serializer *s) {
  uint8_t old[40] = {0};
  sl_bytes(s, old, sizeof(old));
  uint8_t *block = reinterpret_cast<uint8_t *>(&snes->hpos);
  memcpy(block, old, 26);
  memset(block + 26, 0, 88 - 26);
  snes->in_vblank = old[26] != 0;
  snes->autojoy_enable = old[27] != 0;
  snes->autojoy_busy = (uint16_t)(old[28] | old[29] << 8);
  memcpy(block + 88, old + 32, 8);
}

void snes_saveload(Snes *snes, serializer *s) {
  if (!snes || !s) return;
  g_snes_irq_setup_epoch++;
  int v = snes_saveload_get_version();
  cpu_saveload(snes->cpu, s);
  apu_saveload(snes->apu, s);
  bool old_layout = v <= 7 && !serializer_saving(s) && dma_stream_has_ppu_tag_at(s, 216);
  dma_saveload(snes->dma, s);
  if (old_layout) snes->dma->hdma_pending_init = 0;
  ppu_saveload(snes->ppu, s);
  cart_saveload(snes->cart, s);
  if (v > 5) {
    if (old_layout)
      load_old_timing_block(snes, s);
    else
      sl_bytes(s, &snes->hpos, kSnesTimingBlockSize);
  }
  sl_bytes(s, snes->wram, 0x20000);
  sl(s, snes->wram_port);
  if (v >= 7) {
    sl(s, snes->pad_strobe);
    sl(s, snes->pad_read_count[0]);
    sl(s, snes->pad_read_count[1]);
    sl(s, snes->pad_shift[0]);
    sl(s, snes->pad_shift[1]);
  }
  if (v >= 8) joypad_saveload(s);
  if (v >= 10) sl(s, snes->nmi_flag);
  if (v < 7) {
    snes->pad_strobe = 0;
    snes->pad_read_count[0] = snes->pad_read_count[1] = 0;
    snes->pad_shift[0] = snes->pad_shift[1] = 0;
  }
  if (v < 10) snes->nmi_flag = 0;
  // A damaged snapshot must not leave the beam or the port outside their ranges.
  snes->wram_port &= 0x1FFFF;
  snes->hpos = (uint16_t)(snes->hpos % kSnesDotsPerLine);
  snes->vpos = (uint16_t)(snes->vpos % kSnesLinesPerFrame);
  snes->htime &= 0x1FF;
  snes->vtime &= 0x1FF;
  snes->cpu->flag_e = 0;
}
