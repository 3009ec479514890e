// The run-time core under every translated routine: the recomp call stack that ties
// native frames to the game's own stack, the one-shot tail-call return context, the
// interrupt-context depth, unresolved-return recovery, the dispatch table and its
// lookups, and the watchdog with DRAM refresh and the master-clock charge hook.
// Called by every translated routine (through runtime/recomp_frame.h), the bridge and the host.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "runtime/cpu_state.h"
#include "runtime/program_module.h"
#include "runtime/wlog.h"

struct Snes;

// ---- Skip counts and the recomp call stack -------------------------------------

// The skip count of a yield: large enough that the decrement at every native level
// never brings it to 0 before the interpreter takes over.
constexpr uint32_t kRecompYieldUnwind = 0x40000000u;
constexpr int kRecompStackCap = 64;

extern const char *g_recomp_stack[kRecompStackCap];
extern int g_recomp_stack_top;
extern uint16_t g_cpu_entry_s[kRecompStackCap];
extern uint8_t g_cpu_entry_s_valid[kRecompStackCap];
extern uint8_t g_cpu_entry_tailcall[kRecompStackCap];
extern uint8_t g_cpu_entry_return_frame[kRecompStackCap];
// Native frames entered while the stack was full: they have no record, and their
// pops leave the recorded frames alone, so the stack stays balanced at its cap.
extern int g_recomp_stack_overflow;
extern const char *g_last_recomp_func;

// One-shot tail-call return context.
extern uint8_t g_tailcall_context_valid;
extern uint16_t g_tailcall_entry_s;
extern uint8_t g_tailcall_hrv;

struct RecompTailcallContext {
  uint8_t valid;
  uint16_t entry_s;
  uint8_t kind;
};

extern uint32_t g_interrupt_context_depth;

// Frames since reset; the watchdog, traces and reports read it.
extern uint32_t snes_frame_counter;

// Out-of-line parts of push and pop (the cap, the write-log scope).
void recomp_stack_push_capped(const char *name);
void recomp_stack_wlog_after_push(const char *name);
void recomp_stack_wlog_before_pop();

inline void recomp_stack_record(const char *name, uint8_t s_valid) {
  int top = g_recomp_stack_top;
  if (top >= kRecompStackCap) {
    recomp_stack_push_capped(name);
    return;
  }
  uint8_t hrv = g_cpu.hrv;
  g_recomp_stack[top] = name;
  g_cpu_entry_s[top] = g_cpu.S;
  g_cpu_entry_s_valid[top] = s_valid;
  g_cpu_entry_tailcall[top] = 0;
  g_cpu_entry_return_frame[top] = (hrv == 2 || hrv == 3) ? hrv : 0;
  g_recomp_stack_top = top + 1;
  if (g_wlog_configured != 0) recomp_stack_wlog_after_push(name);
  g_last_recomp_func = name;
}

// Opens a native frame for a translated routine.
inline void RecompStackPush(const char *name) { recomp_stack_record(name, 1); }
// Opens a frame for an interpreter run (its entry S is not a routine's entry S).
inline void RecompStackPushInterpreter(const char *name) { recomp_stack_record(name, 0); }

// Closes the innermost frame; returns the name now on top, or "(none)".
inline const char *RecompStackPop() {
  int top = g_recomp_stack_top;
  if (g_recomp_stack_overflow > 0) {
    g_recomp_stack_overflow--;
  } else if (top > 0) {
    if (g_wlog_aot_slot >= 0) recomp_stack_wlog_before_pop();
    g_recomp_stack_top = --top;
  }
  const char *name = top > 0 ? g_recomp_stack[top - 1] : "(none)";
  g_last_recomp_func = name;
  return name;
}
// The same pop, on the yield path.
inline const char *RecompStackPopYield() { return RecompStackPop(); }

// Index of the innermost frame's record, or -1 when it has none (empty stack, or a
// frame entered past the cap).
inline int recomp_stack_own_record() { return g_recomp_stack_overflow > 0 ? -1 : g_recomp_stack_top - 1; }

void RecompStackDump();
void RecompStackBalDumpStderr();
void RecompStackBalDumpJson(FILE *out);

inline void cpu_tailcall_inherit_return_context(uint16_t entry_s, uint8_t kind) {
  g_tailcall_context_valid = 1;
  g_tailcall_entry_s = entry_s;
  g_tailcall_hrv = kind;
}

// Takes the armed context (1) or reports none (0). A null entry_s only drops it and
// clears the innermost frame's S-valid flag.
inline int cpu_take_tailcall_return_context(uint16_t *entry_s, uint8_t *kind) {
  int own = recomp_stack_own_record();
  if (!entry_s) {
    if (own >= 0) g_cpu_entry_s_valid[own] = 0;
    if (!g_tailcall_context_valid) return 0;
    if (kind) *kind = g_tailcall_hrv;
    g_tailcall_context_valid = 0;
    return 1;
  }
  if (!g_tailcall_context_valid) return 0;
  *entry_s = g_tailcall_entry_s;
  if (kind) *kind = g_tailcall_hrv;
  g_tailcall_context_valid = 0;
  if (own >= 0) g_cpu_entry_tailcall[own] = 1;
  return 1;
}

void cpu_tailcall_context_save(RecompTailcallContext *out);
void cpu_tailcall_context_restore(const RecompTailcallContext *in);

void cpu_interrupt_context_enter();
uint32_t cpu_interrupt_context_leave();
int cpu_interrupt_context_active();

// ---- Unresolved-return recovery ------------------------------------------------

struct CpuUnresolvedAbandon {
  uint32_t site;
  uint64_t hits;
  uint32_t first_frame;
  uint32_t last_frame;
  uint8_t last_kind;
};
constexpr int kUnresolvedAbandonCap = 256;
extern CpuUnresolvedAbandon g_unresolved_abandons[kUnresolvedAbandonCap];
extern int g_unresolved_abandon_count;
extern uint64_t g_unresolved_abandon_total;
extern uint64_t g_unresolved_abandon_overflow;

int cpu_resolve_ancestor_skip(uint16_t ret_s);
int cpu_resolve_post_return_skip(uint16_t s_after);
uint32_t cpu_unresolved_abandon_balanced(CpuState *cpu, uint32_t site, uint16_t entry_s, uint8_t kind);
void CpuUnresolvedAbandonDumpJson(FILE *out);
void recomp_dump_frame_array(FILE *out, uint16_t match_s);
int recomp_snap_lookup();

// ---- Dispatch table -------------------------------------------------------------

extern uint64_t g_dispatch_found1;
extern uint64_t g_dispatch_found0;

void cpu_select_program(const DispatchEntry *table, uint32_t rows, const RamRoutineGuard *guards, uint32_t guard_count);
// The built-in program that serves while none is selected: the game library installs
// its generated table during static initialisation. Empty (no rows) until then.
void cpu_set_builtin_program(const DispatchEntry *table, uint32_t rows, const RamRoutineGuard *guards,
                             uint32_t guard_count);
const DispatchEntry *cpu_select_interpreted_program();
RecompEntryFn _cpu_dispatch_lookup(CpuState *cpu, uint32_t pc24);
int cpu_dispatch_has_entry(CpuState *cpu, uint32_t pc24);
uint32_t cpu_dispatch_pc_from(CpuState *cpu, uint32_t pc24, uint16_t s_on_fail, uint32_t site);
uint32_t cpu_dispatch_pc(CpuState *cpu, uint32_t pc24, uint16_t s_on_fail);
uint32_t cpu_dispatch_pc_paired(CpuState *cpu, uint32_t pc24, uint8_t kind);
uint32_t cpu_dispatch_call_pc_pushed(CpuState *cpu, uint32_t target, uint32_t site, uint8_t kind, void *context);
uint32_t cpu_dispatch_call_pc(CpuState *cpu, uint32_t target, uint32_t site);
uint8_t cpu_dispatch_inline_arg_bytes(uint32_t pc24);
const char *cpu_dispatch_entry_reason(uint32_t pc24, uint32_t mode_index);
int cpu_aot_rom_mapping_matches(uint32_t pc24, uint32_t rom_offset, uint32_t length);
void cpu_dispatch_found_totals(uint64_t *found, uint64_t *not_found);
int cpu_dispatch_log_count();
int cpu_dispatch_log_at();
void CpuDispatchLogDumpJson(FILE *out);
int dispatch_has_rom_mirror(uint32_t pc24);
int dispatch_has_full_hirom_mirror(uint32_t pc24);
// FNV-1a 32 of bytes, as the RAM guards hash them.
uint32_t recomp_fnv1a32(const uint8_t *data, uint32_t length);

// ---- Watchdog, DRAM refresh and the master-clock charge -------------------------

constexpr uint64_t kMasterClocksPerLine = 1364;
constexpr uint64_t kRefreshClocksPerLine = 40;
constexpr uint64_t kRefreshJumpLimit = 5588307;  // 4,097 lines less one clock
constexpr int kWatchdogCallsPerClockRead = 10000;
constexpr double kWatchdogLimitSeconds = 5.0;

extern uint64_t g_refresh_charged_upto;
extern int g_watchdog_enabled;
extern int g_watchdog_counter;
extern int64_t g_frame_start_clock;  // monotonic milliseconds at frame start
extern int g_watchdog_tripped;
extern jmp_buf g_watchdog_jmp;

int64_t WatchdogFrameStart();
extern uint64_t g_refresh_phase;  // clocks into the current refresh line
void snes_refresh_charge_slow();
// DRAM refresh up to the master clock. The common case, less than a line since the
// last charge, runs in line; a line crossed, the first charge and a jump go the long way.
inline void snes_refresh_charge() {
  uint64_t m = g_cpu.master_cycles, u = g_refresh_charged_upto;
  if (u != 0 && u <= m) {
    uint64_t elapsed = g_refresh_phase + (m - u);
    if (elapsed < kMasterClocksPerLine) {
      g_refresh_phase = elapsed;
      g_refresh_charged_upto = m;
      return;
    }
  }
  snes_refresh_charge_slow();
}
void watchdog_check_slow();

inline void WatchdogCheck() {
  snes_refresh_charge();
  if (snes_frame_counter == 0 || !g_watchdog_enabled) return;
  if (++g_watchdog_counter < kWatchdogCallsPerClockRead) return;
  watchdog_check_slow();
}

void snes_refresh_exempt();
void snes_refresh_state_get(uint64_t *phase, uint64_t *charged_upto);
void snes_refresh_state_set(uint64_t phase, uint64_t charged_upto);
void rtl_snes_charge_master_cycles(Snes *snes, uint64_t clocks);
uint16_t snes_beam_probe_for_audio_trace(int16_t *line, uint16_t *dot);

// ---- The title's record of hooks, start-up and the frame runner ----
#include "runtime/rtl_game.h"
