// The console aggregate: the record that ties the console-side CPU record, sound
// unit, picture unit, DMA unit and cartridge together around the caller's work RAM,
// owns the master clock and the video beam, and decodes the console's memory map and
// its own CPU I/O registers ($4016/$4017, $4200-$421F). Start-up creates one instance
// (g_snes); the runtime's bus, the register shims and the frame drivers call into it.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;
struct SnesCpu;
struct Apu;
struct Ppu;
struct Dma;
struct Cart;

// One line of the beam lasts 1,364 master clocks; a frame is 262 lines.
enum : uint32_t {
  kSnesDotsPerLine = 1364,
  kSnesLinesPerFrame = 262,
  kSnesClocksPerFrame = kSnesDotsPerLine * kSnesLinesPerFrame,  // 357,368
  kSnesHdmaDot = 1024,
  kSnesFirstBlankLine = 225,
  kSnesAutoJoyBusyClocks = 4224,
};

struct Snes {
  SnesCpu *cpu;
  Apu *apu;
  Ppu *ppu;
  Dma *dma;
  Cart *cart;
  uint16_t pad_word[2];       // pads 1 and 2 as last handed in by the runtime (12 bits)
  uint8_t pad_strobe;         // last $4016 bit 0
  uint8_t pad_read_count[2];  // serial bits read on ports 1 and 2
  uint16_t pad_shift[2];      // pad words latched for serial reading
  uint8_t skip_present;       // host: frame run but not presented (never read here)
  uint32_t wram_port;         // WMADD, 17 bits
  uint8_t *wram;              // the caller's 128 KiB work RAM (not owned)
  uint8_t nmi_flag;           // set entering line 225; cleared at the wrap and by $4210
  uint64_t master_clock;      // master-clock time the beam stands at

  // Timing block: from hpos to the end, 96 bytes saved as one piece.
  uint16_t hpos;  // dot in master clocks, 0..1363
  uint16_t vpos;  // line, 0..261
  uint8_t reserved_t4[4];
  double apu_catchup;  // SPC700 cycles owed to the sound unit
  uint8_t hirq_enable;
  uint8_t virq_enable;
  uint8_t nmi_enable;
  uint8_t reserved_t19;
  uint16_t htime;  // 9 bits
  uint16_t vtime;  // 9 bits
  uint8_t nmi_in_service;
  uint8_t irq_flag;
  uint8_t reserved_t26[2];
  uint32_t irq_raised;
  uint32_t irq_silent_frames;
  uint16_t irq_silent_vtime;
  uint8_t irq_this_frame;
  uint8_t reserved_t39;
  uint32_t irq_late;
  uint32_t irq_late_key;
  uint16_t irq_late_line;
  uint16_t irq_late_dots;
  uint32_t vtime_behind;
  uint32_t vtime_behind_key;
  uint8_t reserved_t60[20];
  uint8_t in_vblank;
  uint8_t hdma_beam_off;
  uint8_t autojoy_enable;
  uint8_t reserved_t83;
  uint16_t autojoy_busy;  // master clocks left in the automatic joypad read
  uint8_t wrio_bit7;
  uint8_t wrmpya;
  uint16_t rdmpy;  // product, or remainder after a division
  uint16_t wrdiv;
  uint16_t rddiv;
  uint8_t reserved_t94[2];
};

enum : size_t { kSnesTimingBlockSize = 96 };
static_assert(sizeof(Snes) - offsetof(Snes, hpos) == kSnesTimingBlockSize, "timing block is 96 bytes");
static_assert(offsetof(Snes, rddiv) - offsetof(Snes, hpos) == 92, "timing block layout");

// The console and its units, as start-up sets them.
extern Snes *g_snes;
extern SnesCpu *g_snes_cpu;
extern Dma *g_dma;
extern uint8_t *g_rom;
extern uint8_t *g_sram;
extern uint32_t g_sram_size;
// Last value the CPU wrote to HDMAEN ($420C).
extern uint8_t g_halyard_last_hdmaen;
// Set by the runtime while the interpreter steps the sound unit itself; the beam then
// leaves the joypad-status poll step to it.
extern int g_interp_apu_driving;

typedef void (*SnesMasterClockChargeHook)(Snes *snes, uint64_t clocks);
// Called while a general DMA runs, each time the beam has reached the start of a line
// from 0 to 225 (its bytes before that point moved, those after not yet); `clocks_left`:
// the DMA's clocks still to come.
typedef void (*SnesDmaLineHook)(Snes *snes, uint64_t clocks_left);
typedef void (*SnesWramWriteLogHook)(uint32_t wram_offset, uint8_t value, const char *source);

// Aggregate lifecycle.
Snes *snes_init(uint8_t *wram);
void snes_free(Snes *snes);
void snes_reset(Snes *snes, bool hard);
void snes_saveload(Snes *snes, serializer *s);

// Beam control and timing.
void snes_set_hdma_beam_enabled(Snes *snes, bool enabled);
void snes_set_raster_irq_beam_enabled(bool enabled);
void snes_set_master_clock_charge_hook(SnesMasterClockChargeHook hook);
void snes_set_dma_line_hook(SnesDmaLineHook hook);
void snes_set_wram_write_log_hook(SnesWramWriteLogHook hook);
void snes_beam_hold(int hold);
uint32_t snes_advance_beam(Snes *snes, uint32_t clocks);
// Moves the beam to master clock `t` (a clock behind the beam only resets the clock);
// stops early at an IRQ point. The short advance within a line in line, the rest in
// snes_sync_master_clock_walk.
void snes_sync_master_clock_walk(Snes *snes, uint64_t t);
extern uint8_t g_snes_raster_irq_beam_off;  // snes_set_raster_irq_beam_enabled(false)
extern int g_snes_beam_hold;                // snes_beam_hold

// The timer-interrupt dot on the beam's current line, or -1.
inline int snes_irq_point_on_line(const Snes *snes, uint32_t vpos) {
  if (snes->hirq_enable) {
    uint32_t dot = snes->htime * 4u;
    if (dot > 1363) return -1;
    if (snes->virq_enable && vpos != snes->vtime) return -1;
    return (int)dot;
  }
  if (snes->virq_enable) return vpos == snes->vtime ? 0 : -1;
  return -1;
}

// The common short advance in line: the clocks end before the line's next beam event
// (HDMA point, line end, the autojoy start at the blank's first dot, a timer-interrupt
// dot or a late interrupt not yet noted), so only the dot and the autojoy count move.
// False when the full walk is needed.
inline bool snes_advance_beam_within_line(Snes *snes, uint32_t clocks) {
  uint32_t hpos = snes->hpos, vpos = snes->vpos;
  bool visible = vpos < kSnesFirstBlankLine;
  uint32_t limit = (visible && hpos < kSnesHdmaDot) ? kSnesHdmaDot : kSnesDotsPerLine;
  if (clocks >= limit - hpos || hpos == 0) return false;
  if (!g_snes_raster_irq_beam_off && (snes->hirq_enable || snes->virq_enable)) {
    int point = snes_irq_point_on_line(snes, vpos);
    if (point >= 0) {
      if ((uint32_t)point >= hpos) {
        if ((uint32_t)point < hpos + clocks) return false;
      } else if (!snes->irq_this_frame && (vpos << 16 | (uint32_t)point) != snes->irq_late_key) {
        return false;
      }
    }
  }
  snes->autojoy_busy = snes->autojoy_busy > clocks ? (uint16_t)(snes->autojoy_busy - clocks) : 0;
  snes->hpos = (uint16_t)(hpos + clocks);
  snes->in_vblank = !visible;
  return true;
}

inline void snes_sync_master_clock(Snes *snes, uint64_t t) {
  if (!snes || g_snes_beam_hold) return;
  uint64_t now = snes->master_clock;
  if (t > now && t - now < kSnesDotsPerLine && snes_advance_beam_within_line(snes, (uint32_t)(t - now))) {
    snes->master_clock = t;
    return;
  }
  snes_sync_master_clock_walk(snes, t);
}

// Moves whenever the timer-interrupt setup or the beam switches may have changed ($4200 and
// $4207-$420A writes, the raster-IRQ and hold switches, a reset, a load).
extern uint32_t g_snes_irq_setup_epoch;

// A stretch of the beam's line in which snes_sync_master_clock is the short advance alone
// (no beam event falls inside it): found after a sync, then trusted while the beam has not
// moved by other means and the IRQ setup epoch stands.
struct SnesQuietWindow {
  uint64_t clock = 0;        // master_clock the beam stood at
  uint64_t end = 0;          // a sync to a clock before this stays in it; 0: no window
  uint32_t pos = 0;          // hpos | vpos << 16 at `clock`
  uint32_t epoch = 0;        // g_snes_irq_setup_epoch when found
  uint8_t in_vblank = 0;     // as the short advance sets it on this line
  bool autojoy_idle = true;  // the autojoy count was 0 (only a beam event restarts it)
};

inline uint32_t snes_beam_pos(const Snes *snes) { return (uint32_t)snes->hpos | (uint32_t)snes->vpos << 16; }

// The window from the beam's position: every clock count snes_advance_beam_within_line
// takes from here ends before its end.
inline void snes_quiet_window_find(const Snes *snes, SnesQuietWindow *w) {
  w->clock = snes->master_clock;
  w->pos = snes_beam_pos(snes);
  w->epoch = g_snes_irq_setup_epoch;
  w->end = 0;
  w->in_vblank = snes->vpos >= kSnesFirstBlankLine;
  w->autojoy_idle = snes->autojoy_busy == 0;
  uint32_t hpos = snes->hpos, vpos = snes->vpos;
  if (g_snes_beam_hold || hpos == 0) return;
  uint32_t limit = (vpos < kSnesFirstBlankLine && hpos < kSnesHdmaDot) ? kSnesHdmaDot : kSnesDotsPerLine;
  if (hpos >= limit) return;
  uint32_t span = limit - hpos;
  if (!g_snes_raster_irq_beam_off && (snes->hirq_enable || snes->virq_enable)) {
    int point = snes_irq_point_on_line(snes, vpos);
    if (point >= 0) {
      if ((uint32_t)point >= hpos) {
        if ((uint32_t)point - hpos + 1 < span) span = (uint32_t)point - hpos + 1;
      } else if (!snes->irq_this_frame && (vpos << 16 | (uint32_t)point) != snes->irq_late_key) {
        return;
      }
    }
  }
  w->end = snes->master_clock + span;
}

// snes_sync_master_clock with the window: inside it only the dot, the autojoy count and
// the clock move; otherwise the full sync and a new window. Identical results.
inline void snes_sync_master_clock_windowed(Snes *snes, uint64_t t, SnesQuietWindow *w) {
  if (t > w->clock && t < w->end && snes->master_clock == w->clock && snes_beam_pos(snes) == w->pos &&
      g_snes_irq_setup_epoch == w->epoch) {
    uint32_t clocks = (uint32_t)(t - w->clock);
    if (!w->autojoy_idle)
      snes->autojoy_busy = snes->autojoy_busy > clocks ? (uint16_t)(snes->autojoy_busy - clocks) : 0;
    snes->hpos = (uint16_t)(snes->hpos + clocks);
    snes->in_vblank = w->in_vblank;
    snes->master_clock = t;
    w->clock = t;
    w->pos += clocks;
    return;
  }
  snes_sync_master_clock(snes, t);
  snes_quiet_window_find(snes, w);
}

// Brings the beam all the way to `t`, on past the IRQ points where a sync stops (the
// IRQ line stays raised). For callers whose CPU clock is already at `t`.
void snes_catch_up_master_clock(Snes *snes, uint64_t t);
uint32_t snes_advance_master_cycles(Snes *snes, uint32_t clocks);
uint32_t snes_master_clocks_until_line(Snes *snes, int line);
uint32_t snes_master_clocks_until_irq(Snes *snes);
bool snes_next_irq_master(Snes *snes, uint64_t now, uint64_t *out);

// Sound-unit catch-up (callers hold the audio lock).
void snes_catchupApu(Snes *snes);
// The whole cycles of apu_catchup (at most 10,000) taken off it and counted, as
// snes_catchupApu takes them, for a caller that runs them itself.
int snes_takeApuCatchup(Snes *snes);
void snes_catchup_stats(uint64_t *calls, uint64_t *cycles);

// The 16-bit bit reversal: a pad word with B in bit 0 into register order (B in bit 15).
uint16_t SwapInputBits(uint16_t word);

// Memory map, B bus and CPU I/O registers.
uint8_t snes_read(Snes *snes, uint32_t addr24);
void snes_write(Snes *snes, uint32_t addr24, uint8_t value);
uint8_t snes_readBBus(Snes *snes, uint8_t addr);
void snes_writeBBus(Snes *snes, uint8_t addr, uint8_t value);
uint8_t snes_readReg(Snes *snes, uint16_t addr);
void snes_writeReg(Snes *snes, uint16_t addr, uint8_t value);
