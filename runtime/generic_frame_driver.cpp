// The generic frame driver: boot (reset vector and boot policy), the per-frame NMI,
// scheduler slices with IRQs between them until the frame's deadline or a WAI, and
// the picture drawn line by line with software HDMA and the V-IRQ taken at its line.
// Also the interrupt entry that the beam-timed driver shares.
#include "runtime/generic_frame_driver.h"

#include <cstdio>
#include <cstring>

#include "console/dma.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_game.h"
#include "runtime/widescreen.h"

enum : uint16_t { kVectorReset = 0xFFFC, kVectorNmi = 0xFFEA, kVectorIrq = 0xFFEE };
enum : uint64_t { kFrameClocks = 357368 };

static uint32_t s_resume_pc = 0;
static BootPolicy s_boot = {};
static RtlGameInfo s_game_info = {};
static char s_title[64] = "variant";

uint32_t frame_driver_vector(uint16_t addr) {
  if (!g_snes) return 0;
  return (uint32_t)(snes_read(g_snes, addr) | snes_read(g_snes, (uint16_t)(addr + 1)) << 8);
}

uint32_t frame_driver_take_interrupt(uint16_t vector_addr, uint32_t resume_pc) {
  CpuState *cpu = &g_cpu;
  cpu->P = cpu_pack_p(cpu);
  if (!cpu->e) {
    cpu_write8(cpu, 0, cpu->S, (uint8_t)(resume_pc >> 16));
    cpu->S = (uint16_t)(cpu->S - 1);
  }
  cpu_write8(cpu, 0, cpu->S, (uint8_t)(resume_pc >> 8));
  cpu->S = (uint16_t)(cpu->S - 1);
  cpu_write8(cpu, 0, cpu->S, (uint8_t)resume_pc);
  cpu->S = (uint16_t)(cpu->S - 1);
  cpu_write8(cpu, 0, cpu->S, cpu->P);
  cpu->S = (uint16_t)(cpu->S - 1);
  interp_bridge_run_interrupt(cpu, frame_driver_vector(vector_addr));
  uint32_t resume = interp_bridge_lle_resume_pc();
  return resume ? resume : resume_pc;
}

RtlGameInfo *snes_generic_frame_driver_game_info(const char *title) {
  s_game_info = RtlGameInfo{};
  if (title && *title) {
    strncpy(s_title, title, sizeof s_title - 1);
    s_title[sizeof s_title - 1] = '\0';
  }
  s_game_info.id = s_title;
  s_game_info.run_frame = snes_generic_frame_driver_run_frame;
  s_game_info.draw_ppu_frame = snes_generic_frame_driver_draw_ppu_frame;
  s_game_info.save_prefix = "save";
  s_game_info.driver_reset = snes_generic_frame_driver_reset;
  return &s_game_info;
}

void snes_generic_frame_driver_reset() { s_resume_pc = 0; }

void snes_generic_frame_driver_set_boot_policy(const BootPolicy *policy) {
  if (!policy) {
    s_boot = BootPolicy{};
    return;
  }
  s_boot = *policy;
  if (s_boot.count > 8) s_boot.count = 8;
}

BootPolicy snes_generic_frame_driver_boot_policy() { return s_boot; }

// An interrupt taken under the frame's deadline.
static void interrupt_with_deadline(uint16_t vector, uint64_t deadline) {
  interp_bridge_set_master_deadline(deadline);
  s_resume_pc = frame_driver_take_interrupt(vector, s_resume_pc);
  interp_bridge_set_master_deadline(0);
}

void snes_generic_frame_driver_run_frame() {
  Snes *snes = g_snes;
  if (!snes) return;
  uint64_t deadline = g_cpu.master_cycles + kFrameClocks;
  if (s_resume_pc == 0) {
    s_resume_pc = frame_driver_vector(kVectorReset);
    for (uint32_t i = 0; i < s_boot.count; i++)
      snes_write(snes, s_boot.pokes[i].addr24 & 0xFFFFFF, s_boot.pokes[i].value);
    if (s_boot.entry_pc) s_resume_pc = s_boot.entry_pc & 0xFFFFFF;
    if (s_boot.entry_pc || s_boot.count)
      fprintf(stderr, "[frame-driver] boot policy: %u poke(s), entry $%06X\n", s_boot.count, s_resume_pc);
  } else if (snes->nmi_enable) {
    snes->nmi_in_service = 1;
    interrupt_with_deadline(kVectorNmi, deadline);
    snes->nmi_in_service = 0;
  }
  int pass = 0;
  for (; pass < 64 && g_cpu.master_cycles < deadline; pass++) {
    interp_bridge_set_master_deadline(deadline);
    interp_bridge_run_until_quiescent(&g_cpu, s_resume_pc);
    interp_bridge_set_master_deadline(0);
    s_resume_pc = interp_bridge_lle_resume_pc();
    if (snes->irq_flag && !g_cpu.i) {
      interp_bridge_lle_took_wai();  // the IRQ answers the wait
      interrupt_with_deadline(kVectorIrq, deadline);
    } else if (interp_bridge_lle_took_wai()) {
      break;
    }
  }
  static bool s_reported = false;
  if (pass >= 64 && g_cpu.master_cycles < deadline && !s_reported) {
    s_reported = true;
    fprintf(stderr,
            "[frame-driver] the program did not reach the frame's end in 64 passes; the frame ends there "
            "(reported once)\n");
  }
}

// The V-IRQ line of the console, or -1.
static int virq_line() { return g_snes && g_snes->virq_enable ? g_snes->vtime : -1; }

void snes_generic_frame_driver_draw_ppu_frame() {
  if (!g_snes || !g_ppu) return;
  dma_startDma(g_dma, g_halyard_last_hdmaen, true);
  SimpleHdma hdma[8];
  for (int c = 0; c < 8; c++) SimpleHdma_Init(&hdma[c], &g_dma->channel[c]);
  int irq_line = virq_line();
  // Each line's HDMA transfer follows the line, so line 1 shows the table's first entry.
  for (int line = 0; line <= 224; line++) {
    if (line == irq_line) {
      g_snes->irq_flag = 1;
      s_resume_pc = frame_driver_take_interrupt(kVectorIrq, s_resume_pc);
      g_snes->irq_flag = 0;
      irq_line = virq_line();
    }
    ppu_runLine(g_ppu, line);
    for (SimpleHdma &h : hdma) SimpleHdma_DoLine(&h);
  }
}
