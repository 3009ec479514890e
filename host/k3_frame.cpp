// The game's frame function and its record of hooks. Per host frame: the widescreen
// glue (sprite-X observers, ROM patches), then the boot from the reset vector or the
// NMI, scheduler slices with IRQs between them until the deadline, a WAI or the slice
// cap, and an optional boot log. Snapshots are guarded with the program module's
// identity; the snapshot extras live in k3_snapshot.
#include "host/k3_frame.h"

#include <cstdio>

#include "base/env_switch.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_snapshot.h"
#include "host/k3_widescreen_plugin.h"
#include "host/k3_ws_patches.h"
#include "host/krv_replay.h"
#include "host/present.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/program_module.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot_guard.h"

enum : uint16_t { kVectorReset = 0xFFFC, kVectorNmi = 0xFFEA, kVectorIrq = 0xFFEE };
enum : uint64_t { kFrameBudget = 357368 };
enum : int { kSliceCap = 8192, kReportCap = 8 };

static K3Execution s_lle;
static uint32_t s_nmi_bail_reports = 0;
static uint32_t s_slice_cap_reports = 0;

RtlGameInfo kK3GameInfo = {
    "k3",                // id
    KrvReplayRomLoaded,  // on_rom_loaded
    RunOneFrameOfGame,   // run_frame
    K3DrawPpuFrame,      // draw_ppu_frame
    nullptr,             // reserved
    "save",              // save_prefix
    K3StateSaveExtra,    // snapshot extras: the execution chunk
    K3StateLoadExtra,
    K3OnStateLoaded,   // after_load: resume or cold boot
    nullptr,           // driver_reset
    K3ResetExecution,  // on_reset: a console reset restarts the game
    0,
    0,  // coverage_default, min_snapshot_version
    nullptr,
    nullptr,
    nullptr,             // rollback extras
    K3SnapshotIdentity,  // guard_identity: snapshots carry the guard and its checksum
    nullptr,
    nullptr,
    KrvReplayBegin,
    KrvReplayEnd,  // frame_begin, frame_end: the input replay
};

// Until the next boot the game has run no frame: a snapshot taken now (the input
// replay's checkpoint after a reset) must load as not yet booted.
void K3ResetExecution() {
  s_lle.did_reset = false;
  s_lle.host_frames = 0;
}

K3Execution *k3_execution() { return &s_lle; }

// "k3:" and the start of the program module's identity (the selected module's, else
// the built-in one's): a snapshot of another build of the game's code is refused.
const char *K3SnapshotIdentity() {
  static char s_identity[kSnapshotGuardIdentitySize];
  const ProgramModule *m = snes_program_module_active();
  if (!m || !m->identity || !*m->identity) m = &g_program_module;
  const char *digest = m->identity && *m->identity ? m->identity : "";
  std::snprintf(s_identity, sizeof s_identity, "k3:%.28s", digest);
  return s_identity;
}

static uint32_t read_vector(uint16_t addr) {
  uint8_t lo = cpu_read8(&g_cpu, 0, addr);
  uint8_t hi = cpu_read8(&g_cpu, 0, (uint16_t)(addr + 1));
  return (uint32_t)(hi << 8 | lo);
}

// Pushes the interrupt frame (PB only in native mode, then the return address $0000,
// then P) and runs the handler until its RTI. Returns the bridge's result.
static int deliver_interrupt(uint16_t vector, uint64_t deadline) {
  CpuState *cpu = &g_cpu;
  cpu->P = cpu_pack_p(cpu);
  if (!cpu->e) {
    cpu_write8(cpu, 0, cpu->S, cpu->PB);
    cpu->S = (uint16_t)(cpu->S - 1);
  }
  for (uint8_t byte : {(uint8_t)0x00, (uint8_t)0x00, cpu->P}) {
    cpu_write8(cpu, 0, cpu->S, byte);
    cpu->S = (uint16_t)(cpu->S - 1);
  }
  interp_bridge_set_master_deadline(deadline);
  int r = interp_bridge_run_interrupt(cpu, read_vector(vector));
  interp_bridge_set_master_deadline(0);
  return r;
}

static void boot() {
  // The console's clock never runs backwards across a restart.
  uint64_t master = g_cpu.master_cycles, cycles = g_cpu.cpu_cycles, block = g_cpu.block_entry_master;
  cpu_state_init(&g_cpu, g_cpu.wram ? g_cpu.wram : g_ram);
  g_cpu.master_cycles = master;
  g_cpu.cpu_cycles = cycles;
  g_cpu.block_entry_master = block;
  s_lle.resume_pc = read_vector(kVectorReset);
  fprintf(stderr, "[k3_rtl] LLE boot from RESET vector $%06X\n", s_lle.resume_pc);
  s_lle.did_reset = true;
  s_lle.host_frames = 0;
}

static void deliver_nmi(uint64_t deadline) {
  g_snes->nmi_flag = 1;
  uint16_t saved_s = g_cpu.S;
  if (deliver_interrupt(kVectorNmi, deadline) == 0) {
    if (s_nmi_bail_reports < kReportCap) {
      s_nmi_bail_reports++;
      fprintf(stderr, "[k3_rtl] NMI bail S=$%04X (restore $%04X)\n", g_cpu.S, saved_s);
    }
    g_cpu.S = saved_s;
  }
}

static void boot_log(int slices) {
  static EnvSwitch s_bootlog("HALYARD_K3_BOOTLOG", EnvRule::kValue);
  if (!s_bootlog.on()) return;
  if (s_lle.host_frames > 10 && s_lle.host_frames % 60 != 0) return;
  Snes *snes = g_snes;
  fprintf(stderr,
          "[k3_rtl] host_frame=%u resume=$%06X master=%llu slices=%d nmiEn=%d irqEn=%d/%d inidisp=$%02X "
          "hdmaen=$%02X\n",
          s_lle.host_frames, s_lle.resume_pc, (unsigned long long)g_cpu.master_cycles, slices,
          snes ? snes->nmi_enable : 0, snes ? snes->virq_enable : 0, snes ? snes->hirq_enable : 0,
          g_ppu ? g_ppu->inidisp : 0, g_halyard_last_hdmaen);
}

void RunOneFrameOfGame() {
  k3_install_oam_observers();
  K3WsRomPatchesFrame();
  if (!g_snes) return;
  uint64_t deadline = g_cpu.master_cycles + kFrameBudget;
  if (!s_lle.did_reset)
    boot();
  else if (s_lle.host_frames != 0 && g_snes->nmi_enable)
    deliver_nmi(deadline);
  int slices = 0;
  while (g_cpu.master_cycles < deadline) {
    slices++;
    interp_bridge_set_master_deadline(deadline);
    interp_bridge_run_until_quiescent(&g_cpu, s_lle.resume_pc);
    interp_bridge_set_master_deadline(0);
    s_lle.resume_pc = interp_bridge_lle_resume_pc();
    if (g_snes->irq_flag && !g_cpu.i) {
      interp_bridge_lle_took_wai();  // the IRQ answers the wait
      deliver_interrupt(kVectorIrq, deadline);
    } else if (interp_bridge_lle_took_wai()) {
      break;
    }
    if (g_cpu.master_cycles >= deadline || slices >= kSliceCap) break;
  }
  if (slices >= kSliceCap && s_slice_cap_reports < kReportCap) {
    s_slice_cap_reports++;
    fprintf(stderr,
            "[k3_rtl] slice cap hit (%d) at master=%llu \xE2\x80\x94 guest advanced %llu of %u cycles this frame\n",
            kSliceCap, (unsigned long long)g_cpu.master_cycles,
            (unsigned long long)(g_cpu.master_cycles - deadline + kFrameBudget), (unsigned)kFrameBudget);
  }
  s_lle.host_frames++;
  boot_log(slices);
}
