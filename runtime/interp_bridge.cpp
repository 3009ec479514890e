// The interpreter bridge's frame scheduler: the master-clock deadline that translated
// code tests at every block, the yield unwind that carries control back to the
// interpreter level that bounced into native code, the return predicates of
// translated epilogues, and the run entry points that wrap the run core with the
// scheduler's nesting state and the recomp stack frame of each run. Called by the
// frame drivers, the game's frame hook, translated code and the tier entries.
#include "runtime/interp_bridge.h"

#include <cstdio>

#include "base/env_switch.h"
#include "base/ppudma_trace.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge_diag.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/rtl_audio.h"

InterpBridgeSched g_interp_sched = {
    0, 0, 0, 0, -1, 0, false, false, 0, false, false, false, 0, 0, false, false, false, 0, 0, 0,
};

// ---- Deadline and status ---------------------------------------------------------------

void interp_bridge_set_master_deadline(uint64_t deadline) { g_interp_sched.lle_master_deadline = deadline; }

bool interp_bridge_lle_master_deadline_reached(CpuState *cpu) {
  InterpBridgeSched &s = g_interp_sched;
  if (!cpu || s.lle_master_deadline == 0 || cpu->master_cycles < s.lle_master_deadline) return false;
  if (s.lle_sched_depth <= 0 || s.interp_bounce_owner_depth <= 0) {
    static EnvSwitch s_diag("HALYARD_DEADLINE_DIAG");
    static int s_reports = 0;
    if (s_diag.on() && s_reports < 8) {
      s_reports++;
      fprintf(stderr,
              "[deadline_diag] past deadline but suppressed: sched_depth=%d bounce_owner_depth=%d master=%llu "
              "deadline=%llu\n",
              s.lle_sched_depth, s.interp_bounce_owner_depth, (unsigned long long)cpu->master_cycles,
              (unsigned long long)s.lle_master_deadline);
    }
    return false;
  }
  static EnvSwitch s_diag_fired("HALYARD_DEADLINE_DIAG");
  static int s_fired = 0;
  if (s_diag_fired.on() && s_fired < 4) {
    s_fired++;
    fprintf(stderr,
            "[deadline_diag] FIRED master=%llu deadline=%llu sched=%d bounce=%d S=%04X X=%04X Y=%04X DB=%02X D=%04X "
            "PB=%02X m=%u x=%u\n",
            (unsigned long long)cpu->master_cycles, (unsigned long long)s.lle_master_deadline, s.lle_sched_depth,
            s.interp_bounce_owner_depth, cpu->S, cpu->X, cpu->Y, cpu->DB, cpu->D, cpu->PB, cpu->m, cpu->x);
  }
  s.lle_next_unwind_is_deadline = true;
  return true;
}

uint32_t interp_bridge_lle_yield_unwind(CpuState *cpu, uint32_t resume_pc24) {
  InterpBridgeSched &s = g_interp_sched;
  resume_pc24 &= 0xFFFFFF;
  static EnvSwitch s_trap("HALYARD_TRAP_YIELD");
  static unsigned long s_lo = 1, s_hi = 0;
  static bool s_read = false;
  if (!s_read) {
    s_read = true;
    if (!s_trap.value() || sscanf(s_trap.value(), "%lx-%lx", &s_lo, &s_hi) != 2) s_lo = 1, s_hi = 0;
  }
  if (s_lo <= resume_pc24 && resume_pc24 <= s_hi) {
    fprintf(stderr, "[trap-yield] f%d resume=$%06X S=$%04X func=%s deadline=%d depth=%d\n", (int)snes_frame_counter,
            resume_pc24, cpu ? cpu->S : 0, g_last_recomp_func ? g_last_recomp_func : "?",
            s.lle_next_unwind_is_deadline ? 1 : 0, s.interp_bounce_owner_depth);
    fflush(stderr);
  }
  cpu_take_tailcall_return_context(nullptr, nullptr);
  resume_ring_note(kResumeYieldPrimitive, kResumeKindUnwindArm, s.lle_unwind_active ? s.lle_unwind_pc24 : 0,
                   resume_pc24, cpu ? cpu->S : 0);
  s.lle_unwind_pc24 = resume_pc24;
  s.lle_unwind_active = true;
  s.lle_unwind_owner_depth = s.interp_bounce_owner_depth;
  s.lle_unwind_is_deadline = s.lle_next_unwind_is_deadline;
  s.lle_next_unwind_is_deadline = false;
  return kRecompYieldUnwind;
}

bool interp_bridge_in_lle_scheduler() { return g_interp_sched.lle_sched_depth > 0; }

uint32_t interp_bridge_lle_resume_pc() { return g_interp_sched.lle_resume_pc24; }

int interp_bridge_set_lle_resume_pc(uint32_t pc24) {
  resume_ring_note(kResumeExternal, kResumeKindSet, g_interp_sched.lle_resume_pc24, pc24 & 0xFFFFFF, 0);
  g_interp_sched.lle_resume_pc24 = pc24;
  return 0;
}

bool interp_bridge_lle_took_wai() {
  bool took = g_interp_sched.lle_wai_yield;
  g_interp_sched.lle_wai_yield = false;
  return took;
}

bool interp_bridge_lle_took_quiescent() {
  bool took = g_interp_sched.lle_quiescent_yield;
  g_interp_sched.lle_quiescent_yield = false;
  return took;
}

// ---- Return predicates ------------------------------------------------------------------

bool interp_bridge_has_direct_paired_bounce() {
  const InterpBridgeSched &s = g_interp_sched;
  if (s.interp_bounce_owner_depth <= 0) return false;
  int base = s.interp_bounce_recomp_base;
  if (base < 0 || base + 1 >= g_recomp_stack_top) return true;
  for (int k = base + 1; k < g_recomp_stack_top && k < kRecompStackCap; k++)
    if (g_cpu_entry_s[k] != g_cpu_entry_s[base]) return false;
  return true;
}

bool interp_bridge_return_targets_owner(uint16_t ret_s, uint16_t s) {
  const InterpBridgeSched &st = g_interp_sched;
  int base = st.interp_bounce_recomp_base;
  if (st.interp_bounce_owner_depth <= 0 || base < 0 || !st.interp_owner_exit_valid || base >= g_recomp_stack_top ||
      base >= kRecompStackCap)
    return false;
  if ((int16_t)(ret_s - g_cpu_entry_s[base]) <= 0) return false;
  return st.interp_owner_is_scheduler || (int16_t)(s - st.interp_owner_exit_s) <= 0;
}

// ---- Scope names ---------------------------------------------------------------------------

enum { kScopeSlots = 4096 };
struct ScopeSlot {
  bool used;
  uint32_t pc24;
  char name[20];
};
static ScopeSlot s_scope_names[kScopeSlots];

static const char *scope_name(uint32_t pc24) {
  uint32_t start = (uint32_t)(pc24 * 0x9E3779B1u) % kScopeSlots;
  for (uint32_t i = 0; i < kScopeSlots; i++) {
    ScopeSlot &slot = s_scope_names[(start + i) % kScopeSlots];
    if (!slot.used) {
      slot.used = true;
      slot.pc24 = pc24;
      snprintf(slot.name, sizeof slot.name, "interp@$%06X", pc24 & 0xFFFFFF);
      return slot.name;
    }
    if (slot.pc24 == pc24) return slot.name;
  }
  return "interp@(table full)";
}

// ---- Run wrapper ----------------------------------------------------------------------------

static int run_wrapped(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc, uint32_t *out_return_pc,
                       int yield_pc, uint16_t flag_addr, uint8_t flag_value, int step, const uint32_t *stop_pcs,
                       int stop_count, bool rti_mode) {
  InterpBridgeSched &s = g_interp_sched;
  pc24 &= 0xFFFFFF;
  int saved_driving = g_interp_apu_driving;
  g_interp_apu_driving = 1;
  bool saved_yield_set = s.sched_yield_set;
  uint32_t saved_yield_pc = s.sched_yield_pc;
  uint16_t saved_flag_addr = s.sched_yield_flag_addr;
  uint8_t saved_flag_value = s.sched_yield_flag_value;
  if (yield_pc != 0) {
    s.lle_sched_depth++;
    if (yield_pc != -2) {
      s.sched_yield_set = true;
      s.sched_yield_pc = (uint32_t)yield_pc & 0xFFFFFF;
      s.sched_yield_flag_addr = flag_addr;
      s.sched_yield_flag_value = flag_value;
    }
  }
  uint16_t saved_exit_s = s.interp_owner_exit_s;
  bool saved_exit_valid = s.interp_owner_exit_valid;
  bool saved_is_scheduler = s.interp_owner_is_scheduler;
  s.interp_owner_exit_s = entry_s;
  s.interp_owner_exit_valid = true;
  s.interp_owner_is_scheduler = yield_pc != 0;
  s.interp_bridge_depth++;
  const char *saved_func = g_last_recomp_func;
  const char *name = scope_name(pc24);
  g_last_recomp_func = name;
  RecompStackPushInterpreter(name);

  int result = _interp_run_core(cpu, pc24, entry_s, out_first_pc, out_return_pc, yield_pc, flag_addr, flag_value, step,
                                stop_pcs, stop_count, rti_mode);
  rtl_apu_settle();  // the exits that leave time pending still leave no cycle owed

  g_interp_wlog_pc24 = 0;
  RecompStackPop();
  s.interp_bridge_depth--;
  g_last_recomp_func = saved_func;
  s.interp_owner_exit_s = saved_exit_s;
  s.interp_owner_exit_valid = saved_exit_valid;
  s.interp_owner_is_scheduler = saved_is_scheduler;
  s.sched_yield_set = saved_yield_set;
  s.sched_yield_pc = saved_yield_pc;
  s.sched_yield_flag_addr = saved_flag_addr;
  s.sched_yield_flag_value = saved_flag_value;
  g_interp_apu_driving = saved_driving;
  if (yield_pc != 0) {
    s.lle_sched_depth--;
    if (s.lle_unwind_active) {
      s.lle_unwind_active = false;
      s.lle_unwind_owner_depth = 0;
      s.lle_unwind_is_deadline = false;
      s.lle_next_unwind_is_deadline = false;
      fprintf(stderr, "[interp_bridge] stale LLE yield unwind cleared at scheduler exit (pc=$%06X)\n",
              s.lle_unwind_pc24);
    }
  }
  return result;
}

int interp_bridge_run_ex2(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc,
                          uint32_t *out_return_pc, int yield_pc, uint16_t flag_addr, uint8_t flag_value, int step,
                          const uint32_t *stop_pcs, int stop_count, bool rti_mode) {
  return run_wrapped(cpu, pc24, entry_s, out_first_pc, out_return_pc, yield_pc, flag_addr, flag_value, step, stop_pcs,
                     stop_count, rti_mode);
}

int interp_bridge_run_nested(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc,
                             uint32_t *out_return_pc, int step, const uint32_t *stop_pcs, int stop_count,
                             bool rti_mode) {
  return run_wrapped(cpu, pc24, entry_s, out_first_pc, out_return_pc, 0, 0, 0, step, stop_pcs, stop_count, rti_mode);
}

int interp_bridge_run_until_quiescent(CpuState *cpu, uint32_t pc24) {
  return interp_bridge_run_ex2(cpu, pc24, cpu->S, nullptr, nullptr, -2, 0, 0, 0, nullptr, 0, false);
}

int interp_bridge_run_scheduler(CpuState *cpu, uint32_t pc24, uint32_t yield_pc, uint16_t flag_addr) {
  return interp_bridge_run_ex2(cpu, pc24, cpu->S, nullptr, nullptr, (int)yield_pc, flag_addr, 0, 0, nullptr, 0, false);
}

int interp_bridge_run_loop(CpuState *cpu, uint32_t pc24, uint32_t yield_pc, uint16_t flag_addr, uint8_t flag_value) {
  return interp_bridge_run_ex2(cpu, pc24, cpu->S, nullptr, nullptr, (int)yield_pc, flag_addr, flag_value, 0, nullptr, 0,
                               false);
}

int interp_bridge_run(CpuState *cpu, uint32_t pc24) {
  return interp_bridge_run_nested(cpu, pc24, cpu->S, nullptr, nullptr, 0, nullptr, 0, false);
}

int interp_bridge_resume_task(CpuState *cpu, uint32_t pc24, uint16_t entry_s, const uint32_t *stop_pcs,
                              int stop_count) {
  return interp_bridge_run_nested(cpu, pc24, entry_s, nullptr, nullptr, 1, stop_pcs, stop_count, false);
}

int interp_bridge_run_interrupt(CpuState *cpu, uint32_t vector_pc24) {
  ppudma_note_interrupt();
  // The processor masks IRQs and leaves decimal mode when it takes an interrupt; the
  // handler's RTI restores both from the pushed P.
  cpu->i = 1;
  cpu->d = 0;
  cpu->P = cpu_pack_p(cpu);
  return interp_bridge_run_nested(cpu, vector_pc24, cpu->S, nullptr, nullptr, 0, nullptr, 0, true);
}

void interp_bridge_reset_nesting() {
  InterpBridgeSched &s = g_interp_sched;
  s.lle_sched_depth = 0;
  s.interp_bridge_depth = 0;
  s.interp_bounce_owner_depth = 0;
  s.interp_bounce_recomp_base = -1;
  s.interp_owner_exit_s = 0;
  s.interp_owner_exit_valid = false;
  s.interp_owner_is_scheduler = false;
  s.lle_unwind_active = false;
  s.lle_unwind_pc24 = 0;
  s.lle_unwind_owner_depth = 0;
  s.lle_unwind_is_deadline = false;
  s.lle_next_unwind_is_deadline = false;
  s.sched_yield_set = false;
  s.sched_yield_pc = 0;
  s.sched_yield_flag_addr = 0;
  s.sched_yield_flag_value = 0;
  g_interp_apu_driving = 0;
  g_interp_wlog_pc24 = 0;
  g_interp_bus.timing_active = false;
  g_interp_bus.idle_poll_now = false;
}
