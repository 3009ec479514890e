// The beam-timed frame driver: frames from line 225 to line 225 of the console's
// beam, the NMI at the frame's start, IRQs at the beam's IRQ points, WAI waits that let
// the beam (and nothing else) move on. The picture is either replayed after the frame
// from the raster capture with HDMA run per line, or, in line mode, drawn line by line
// as the beam reaches each line. Registered by tools that run cartridges without
// translated code.
#include "runtime/beam_frame_driver.h"

#include <cstdio>

#include "base/serializer.h"
#include "console/cart.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/ppu_raster.h"
#include "console/snes.h"
#include "console/superfx.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/generic_frame_driver.h"
#include "runtime/interp_bridge.h"

enum : uint16_t { kVectorReset = 0xFFFC, kVectorNmi = 0xFFEA, kVectorIrq = 0xFFEE };
enum : uint64_t { kFrameClocks = 357368 };
enum : int { kFramePasses = 1024, kLinePasses = 64, kLastVisibleLine = 224, kLineRounds = 2 * kSnesLinesPerFrame };

static uint32_t s_resume_pc = 0;
static bool s_wai_halted = false;
static bool s_line_render = false;
static bool s_frame_drawn = false;  // line mode drew the last frame as it ran

void snes_beam_frame_driver_reset() {
  s_wai_halted = false;
  s_resume_pc = 0;
}

void snes_beam_frame_driver_set_line_render(bool on) { s_line_render = on; }

static bool irq_pending() {
  Snes *snes = g_snes;
  if (snes->irq_flag) return true;
  return cart_irq_pending(snes->cart);
}

static void interrupt_with_deadline(uint16_t vector, uint64_t deadline) {
  interp_bridge_set_master_deadline(deadline);
  s_resume_pc = frame_driver_take_interrupt(vector, s_resume_pc);
  interp_bridge_set_master_deadline(0);
}

static void take_irq(uint64_t deadline) {
  s_wai_halted = false;
  interp_bridge_lle_took_wai();  // the IRQ answers the wait
  interrupt_with_deadline(kVectorIrq, deadline);
}

// While the program waits, the beam moves to the next IRQ point (at most a line) and
// never past the deadline; the skipped time owes no DRAM refresh.
static void skip_to_next_irq_point(uint64_t deadline) {
  uint32_t until = snes_master_clocks_until_irq(g_snes);
  uint64_t step = until == 0 ? 1364 : (until < 1363 ? until : 1363) + 1;
  uint64_t target = g_cpu.master_cycles + step;
  if (target > deadline) target = deadline;
  if (target > g_cpu.master_cycles) g_cpu.master_cycles = target;
  snes_refresh_exempt();
}

// The console follows the CPU's clock all the way: a sync stops at an IRQ point, and
// a console left behind would make the line runner wait for a line already passed.
static void sync_console() {
  snes_catch_up_master_clock(g_snes, g_cpu.master_cycles);
  cart_sync_coprocessors(g_snes->cart, g_cpu.master_cycles);
}

// A wait that ran out of its bound moves the CPU's clock to the time it waited for
// (the first time in a run with one line on standard error).
static void skip_to_bound(uint64_t until, const char *what) {
  static bool s_reported = false;
  if (!s_reported) {
    s_reported = true;
    fprintf(stderr,
            "[beam_frame_driver] %s ran out of passes at line %u; time moves on to the frame's next point "
            "(reported once)\n",
            what, (unsigned)g_snes->vpos);
  }
  if (g_cpu.master_cycles < until) {
    g_cpu.master_cycles = until;
    snes_refresh_exempt();
  }
  sync_console();
}

// Runs the program until the master clock reaches `until` (at most `passes` passes):
// slices of the scheduler, IRQs when they are due, waits that let the beam move on.
static void run_until(uint64_t until, int passes) {
  int pass = 0;
  for (; pass < passes && g_cpu.master_cycles < until; pass++) {
    bool waited = false;
    if (s_wai_halted && irq_pending()) s_wai_halted = false;
    if (s_wai_halted) {
      waited = true;
    } else if (!g_cpu.i && irq_pending()) {
      take_irq(until);
      continue;
    } else {
      interp_bridge_set_master_deadline(until);
      interp_bridge_run_until_quiescent(&g_cpu, s_resume_pc);
      interp_bridge_set_master_deadline(0);
      s_resume_pc = interp_bridge_lle_resume_pc();
      s_wai_halted = interp_bridge_lle_took_wai();
      bool quiescent = interp_bridge_lle_took_quiescent();
      if (!g_cpu.i && irq_pending()) {
        take_irq(until);
        continue;
      }
      waited = s_wai_halted || quiescent;
    }
    // Time moves on by itself only while the program waits: a WAI or a loop that
    // changes nothing. After an IRQ handler the program goes on where it was.
    if (waited) skip_to_next_irq_point(until);
    sync_console();
  }
  if (pass >= passes && g_cpu.master_cycles < until) skip_to_bound(until, "the program");
  sync_console();
}

// Line mode: draws every visible line the beam has entered since the last call
// (*next_line is -1 until the beam is in the visible area).
static void draw_lines_reached(int *next_line) {
  int line = g_snes->vpos;
  if (*next_line < 0) {
    if (line > kLastVisibleLine) return;
    *next_line = 0;
  }
  if (line > kLastVisibleLine) line = kLastVisibleLine;
  for (; *next_line <= line; (*next_line)++) ppu_runLine(g_ppu, *next_line);
}

// Line mode: the frame's lines, each drawn when the beam reaches it.
// Each round ends a line at least, so a frame takes at most a frame's lines of them.
static void run_lines(uint64_t deadline) {
  int next_line = -1;
  sync_console();
  draw_lines_reached(&next_line);
  int rounds = 0;
  for (; rounds < kLineRounds && g_cpu.master_cycles < deadline; rounds++) {
    uint64_t line_end = g_snes->master_clock + (kSnesDotsPerLine - g_snes->hpos);
    run_until(line_end < deadline ? line_end : deadline, kLinePasses);
    draw_lines_reached(&next_line);
  }
  if (rounds >= kLineRounds && g_cpu.master_cycles < deadline) {
    skip_to_bound(deadline, "the line runner");
    draw_lines_reached(&next_line);
  }
}

void snes_beam_frame_driver_run_frame() {
  Snes *snes = g_snes;
  if (!snes) return;
  uint32_t until = snes_master_clocks_until_line(snes, 225);
  uint64_t deadline = snes->master_clock + (until ? (uint64_t)until : (uint64_t)kFrameClocks);
  bool boot = s_resume_pc == 0;
  if (boot) {
    s_resume_pc = frame_driver_vector(kVectorReset);
  } else {
    ppu_checkOverscan(g_ppu);
    ppu_handleVblank(g_ppu);
  }
  snes_set_hdma_beam_enabled(snes, s_line_render);
  snes_set_raster_irq_beam_enabled(true);
  if (!s_line_render) ppu_rasterBegin(g_ppu);
  if (!boot && snes->nmi_enable) {
    snes->nmi_in_service = 1;
    s_wai_halted = false;
    interrupt_with_deadline(kVectorNmi, deadline);
    snes->nmi_in_service = 0;
  }
  s_frame_drawn = s_line_render;
  if (s_line_render)
    run_lines(deadline);
  else
    run_until(deadline, kFramePasses);
  for (int i = 0; i < 1200 && snes->master_clock < deadline; i++) {
    uint64_t left = deadline - snes->master_clock;
    uint64_t before = snes->master_clock;
    snes_advance_master_cycles(snes, left > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)left);
    if (snes->master_clock == before) break;
  }
  cart_sync_coprocessors(snes->cart, g_cpu.master_cycles);
}

void snes_beam_frame_driver_draw_ppu_frame_observed(void (*line_callback)(Ppu *ppu, int line, void *user), void *user) {
  if (!g_snes || !g_ppu || s_frame_drawn) return;
  Dma *dma = g_snes->dma;
  snes_set_hdma_beam_enabled(g_snes, false);
  ppu_rasterRenderBegin(g_ppu);
  // Line 0's HDMA transfer sets up line 1; each later line's transfer follows the line.
  dma_initHdma(dma);
  dma_doHdma(dma);
  for (int line = 1; line <= kLastVisibleLine; line++) {
    ppu_rasterApplyLine(g_ppu, line - 1);
    uint8_t hdmaen;
    if (ppu_rasterTakeHdmaen(&hdmaen)) dma_startDma(dma, hdmaen, true);
    ppu_runLine(g_ppu, line);
    if (line_callback) line_callback(g_ppu, line, user);
    dma_doHdma(dma);
  }
  ppu_rasterRenderEnd(g_ppu);
}

void snes_beam_frame_driver_draw_ppu_frame() { snes_beam_frame_driver_draw_ppu_frame_observed(nullptr, nullptr); }

void snes_beam_frame_driver_saveload(serializer *s) {
  if (!s) return;
  uint8_t wai = s_wai_halted ? 1 : 0;
  sl(s, s_resume_pc);
  sl(s, wai);
  if (!serializer_saving(s)) {
    s_resume_pc &= 0xFFFFFF;
    s_wai_halted = wai != 0;
  }
}
