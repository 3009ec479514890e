// The frame that every translated routine stands on: entry functions and aliases,
// the body prologue, block starts (watchdog, deadline yield, cycle charge), calls with
// the variant chosen at run time, tail and table jumps, the return ladder and block
// moves. Translated units include it, with the instruction helpers of recomp_insn.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/program_module.h"
#include "runtime/recomp_policy.h"

// A translated unit picks its policy (runtime/recomp_policy.h) and writes each routine
// as its 65816 code, one line per instruction:
//
//   static uint32_t body_00_9000_M1X1(CpuState *cpu) {
//     RECOMP_PROLOGUE();
//     // 00:9000
//     BLOCK(0x9000, 8);
//     LDA8(DP, 0x12);
//     JSR(0x009002, 0xA000, kRoutine00A000);
//     // 00:9005
//     BLOCK(0x9005, 6);
//     RTS(0x009005);
//   }
//   RECOMP_ENTRY(bank_00_9000_M1X1, 0x9000, body_00_9000_M1X1)
//
// The macros use the names `cpu` (the routine's CpuState argument), `rf_` (its frame
// values) and `RecompPolicy` (the unit's policy); branch targets are labels.

// A routine as call sites know it: its 24-bit address and its entry functions by
// (m << 1) | x (null where the routine was not translated for that mode).
struct RecompRoutine {
  uint32_t pc24;
  RecompEntryFn entries[4];
};

// Values a body keeps for its whole run.
struct RecompFrame {
  uint16_t entry_s;   // S at entry, or the tail-caller's
  uint8_t kind;       // call kind at entry: 2 JSR, 3 JSL, 0 none
  uint32_t expected;  // 24-bit return target the caller's call resumes at, or kRecompNoReturn
};
constexpr uint32_t kRecompNoReturn = 0xFFFFFFFFu;

inline uint32_t recomp_mode(const CpuState *cpu) { return (uint32_t)((cpu->m & 1) << 1 | (cpu->x & 1)); }

// ---- Cycle charge -----------------------------------------------------------------

// Master clocks per CPU cycle: 6 for FastROM code (MEMSEL set, program bank $80 and up), else 8.
inline uint32_t recomp_cycle_rate(const CpuState *cpu) { return (g_memsel && (cpu->PB & 0x80)) ? 6u : 8u; }

inline void recomp_charge_block(CpuState *cpu, uint32_t cycles) {
  cpu->block_entry_master = cpu->master_cycles;
  cpu->cpu_cycles += cycles;
  cpu->master_cycles += (uint64_t)cycles * recomp_cycle_rate(cpu);
}

// One cycle decided while the block runs (direct page off a page boundary, a taken
// branch, a page crossing); the block's entry clock stays.
inline void recomp_charge_extra(CpuState *cpu) {
  cpu->cpu_cycles += 1;
  cpu->master_cycles += recomp_cycle_rate(cpu);
}

// ---- Entry, prologue, blocks ---------------------------------------------------------

inline uint32_t recomp_yield(CpuState *cpu, uint16_t addr) {
  RecompStackPopYield();
  return interp_bridge_lle_yield_unwind(cpu, (uint32_t)cpu->PB << 16 | addr);
}

// Routines whose block addresses are not known must never resume in the interpreter
// in the middle of their body: while one of them is on the native call stack the
// deadline is not tested, and the yield happens at the next known point after it
// returns (a block of its caller). The count is cleared at every frame start, so a
// frame left by the watchdog's long jump does not keep it raised.
extern int g_recomp_deadline_defer;

inline bool recomp_deadline_reached(CpuState *cpu) {
  return g_recomp_deadline_defer == 0 && interp_bridge_lle_master_deadline_reached(cpu);
}

// The entry steps of a variant, then its body. With SchedulerYield the routine also
// yields at its own address while the interpreter's scheduler runs (not while a
// deferring routine is below it). With Defer the routine's body runs without deadline
// tests (its entry is still a known point).
template <RecompEntryFn Body, bool SchedulerYield = false, bool Defer = false>
inline uint32_t recomp_enter(CpuState *cpu, const char *name, uint16_t addr) {
  g_last_recomp_func = name;
  RecompStackPush(name);
  cpu_dbg_funcname(name);
  if (recomp_deadline_reached(cpu) ||
      (SchedulerYield && g_recomp_deadline_defer == 0 && interp_bridge_in_lle_scheduler()))
    return recomp_yield(cpu, addr);
  if (!Defer) return Body(cpu);
  g_recomp_deadline_defer++;
  uint32_t r = Body(cpu);
  g_recomp_deadline_defer--;
  return r;
}

inline RecompFrame recomp_prologue(CpuState *cpu) {
  RecompFrame f;
  f.entry_s = cpu->S;
  f.kind = cpu->hrv;
  if (cpu_take_tailcall_return_context(&f.entry_s, &f.kind)) cpu->hrv = f.kind;
  f.expected = kRecompNoReturn;
  if (f.kind == 2 || f.kind == 3) {
    uint8_t lo = cpu_read8(cpu, 0, (uint16_t)(f.entry_s + 1));
    uint8_t hi = cpu_read8(cpu, 0, (uint16_t)(f.entry_s + 2));
    uint8_t bank = f.kind == 3 ? cpu_read8(cpu, 0, (uint16_t)(f.entry_s + 3)) : cpu->PB;
    f.expected = (uint32_t)bank << 16 | (uint16_t)((hi << 8 | lo) + 1);
  }
  int own = recomp_stack_own_record();
  if (own >= 0) g_cpu_entry_s[own] = f.entry_s;
  return f;
}

// Start of a block: 0 to run it, or the yield's skip count (nothing of the block has run).
inline uint32_t recomp_block(CpuState *cpu, uint16_t addr, uint32_t cycles) {
  WatchdogCheck();
  if (recomp_deadline_reached(cpu)) return recomp_yield(cpu, addr);
  recomp_charge_block(cpu, cycles);
  return 0;
}

// ---- Calls ------------------------------------------------------------------------------

inline void recomp_push8(CpuState *cpu, uint8_t v) {
  cpu_write8(cpu, 0, cpu->S, v);
  cpu->S = (uint16_t)(cpu->S - 1);
}
inline uint8_t recomp_pull8(CpuState *cpu) {
  cpu->S = (uint16_t)(cpu->S + 1);
  return cpu_read8(cpu, 0, cpu->S);
}
inline void recomp_push16(CpuState *cpu, uint16_t v) {
  recomp_push8(cpu, (uint8_t)(v >> 8));
  recomp_push8(cpu, (uint8_t)v);
}
inline uint16_t recomp_pull16(CpuState *cpu) {
  uint8_t lo = recomp_pull8(cpu);
  return (uint16_t)(recomp_pull8(cpu) << 8 | lo);
}

// Enters the routine's variant for the current widths, or runs it in the interpreter.
inline uint32_t recomp_call_routine(CpuState *cpu, const RecompRoutine &r, uint32_t target24, uint32_t site,
                                    uint8_t kind) {
  RecompEntryFn fn = r.entries[recomp_mode(cpu)];
  if (fn) return fn(cpu);
  return interp_tier_run_call_frame(cpu, target24, site, kind, nullptr);
}

// JSR abs at `site`: returns the callee's skip count.
inline uint32_t recomp_jsr(CpuState *cpu, uint32_t site, uint16_t target, const RecompRoutine &r) {
  recomp_push16(cpu, (uint16_t)(site + 2));
  cpu->hrv = 2;
  return recomp_call_routine(cpu, r, (uint32_t)cpu->PB << 16 | target, site, 2);
}

// JSL long at `site`.
inline uint32_t recomp_jsl(CpuState *cpu, uint32_t site, uint32_t target24, const RecompRoutine &r) {
  recomp_push8(cpu, cpu->PB);
  recomp_push16(cpu, (uint16_t)(site + 3));
  uint8_t saved_pb = cpu->PB;
  cpu->PB = (uint8_t)(target24 >> 16);
  cpu->hrv = 3;
  uint32_t res = recomp_call_routine(cpu, r, target24 & 0xFFFFFF, site, 3);
  cpu->PB = saved_pb;
  return res;
}

// Whether X selects a known entry of an n-entry table under the unit's policy.
template <class Policy>
inline bool recomp_table_index_known(uint16_t x, size_t n) {
  if (Policy::kOddIndexInterprets && (x & 1)) return false;
  return (size_t)(x >> 1) < n;
}

// JSR (abs,X) through a table of known entries.
template <class Policy, size_t N>
inline uint32_t recomp_jsr_table(CpuState *cpu, uint32_t site, uint16_t table,
                                 const RecompRoutine *const (&entries)[N]) {
  recomp_push16(cpu, (uint16_t)(site + 2));
  cpu->hrv = 2;
  uint16_t x = cpu->X;
  if (recomp_table_index_known<Policy>(x, N)) {
    const RecompRoutine &r = *entries[x >> 1];
    return recomp_call_routine(cpu, r, (uint32_t)cpu->PB << 16 | (uint16_t)r.pc24, site, 2);
  }
  uint16_t word = cpu_read16(cpu, cpu->PB, (uint16_t)(table + x));
  return interp_tier_run_call_frame(cpu, (uint32_t)cpu->PB << 16 | word, site, 2, nullptr);
}

// ---- Jumps that leave the routine ----------------------------------------------------

// Tail jump (JMP/JML, or a branch into another routine's entry): the target returns on
// this routine's behalf with its entry S and call kind; its count passes up unchanged.
inline uint32_t recomp_tail(CpuState *cpu, const RecompFrame &f, const RecompRoutine &r, uint32_t target24,
                            uint32_t site) {
  cpu->hrv = f.kind;
  RecompEntryFn fn = r.entries[recomp_mode(cpu)];
  uint32_t res;
  if (fn) {
    cpu_tailcall_inherit_return_context(f.entry_s, f.kind);
    res = fn(cpu);
  } else {
    res = interp_tier_dispatch_tail(cpu, target24, site, f.entry_s, f.kind);
  }
  RecompStackPop();
  return res;
}

// JMP (abs,X) through a table of known entries.
template <class Policy, size_t N>
inline uint32_t recomp_jmp_table(CpuState *cpu, const RecompFrame &f, uint32_t site, uint16_t table,
                                 const RecompRoutine *const (&entries)[N]) {
  cpu->hrv = f.kind;
  uint16_t x = cpu->X;
  if (recomp_table_index_known<Policy>(x, N)) {
    const RecompRoutine &r = *entries[x >> 1];
    return recomp_tail(cpu, f, r, (uint32_t)cpu->PB << 16 | (uint16_t)r.pc24, site);
  }
  uint16_t word = cpu_read16(cpu, cpu->PB, (uint16_t)(table + x));
  RecompStackPop();
  return interp_tier_dispatch_tail(cpu, (uint32_t)cpu->PB << 16 | word, site, f.entry_s, f.kind);
}

// A jump whose target is only known at run time and has no table: the interpreter
// executes the jumping instruction at `addr` itself and continues from where it leads.
inline uint32_t recomp_jmp_dynamic(CpuState *cpu, const RecompFrame &f, uint16_t addr) {
  RecompStackPop();
  return interp_tier_dispatch_balanced(cpu, (uint32_t)cpu->PB << 16 | addr, addr, f.entry_s, f.kind, 1);
}

// ---- Return ----------------------------------------------------------------------------

// The return ladder for every return that does not leave at the routine's own entry S.
uint32_t recomp_return_unbalanced(CpuState *cpu, const RecompFrame &f, uint16_t s_ret, uint32_t target, int size,
                                  uint32_t site);

// RTS (Size 2) or RTL (Size 3) at `site`: pulls the return address and continues
// where it leads; the ordinary return (own frame, expected address) answers 0.
template <int Size>
inline uint32_t recomp_return(CpuState *cpu, const RecompFrame &f, uint32_t site) {
  uint16_t s_ret = cpu->S;
  uint8_t lo = cpu_read8(cpu, 0, (uint16_t)(s_ret + 1));
  uint8_t hi = cpu_read8(cpu, 0, (uint16_t)(s_ret + 2));
  uint8_t bank = Size == 3 ? cpu_read8(cpu, 0, (uint16_t)(s_ret + 3)) : cpu->PB;
  cpu->S = (uint16_t)(s_ret + Size);
  uint32_t target = (uint32_t)bank << 16 | (uint16_t)((hi << 8 | lo) + 1);
  if (s_ret != f.entry_s) return recomp_return_unbalanced(cpu, f, s_ret, target, Size, site);
  uint16_t s_on_fail = (uint16_t)(f.entry_s + Size);
  if (f.kind == Size) {
    if (target == f.expected) {
      RecompStackPop();
      return 0;
    }
    if (!cpu_dispatch_has_entry(cpu, target)) {
      RecompStackPop();
      return interp_tier_dispatch_rewritten_return(cpu, target, site);
    }
  }
  RecompStackPop();
  return cpu_dispatch_pc_from(cpu, target, s_on_fail, site);
}

// ---- Block moves -------------------------------------------------------------------------

// MVN (Step +1) or MVP (Step -1) at `addr`: moves A + 1 bytes from src_bank:X to
// dst_bank:Y. The block's charge covers the first byte; each further byte costs 7
// cycles and, under the policy, first tests the deadline: a yield leaves the registers
// with the bytes moved so far, and the interpreter finishes the move.
template <class Policy, int Step>
inline uint32_t recomp_block_move(CpuState *cpu, uint16_t addr, uint8_t src_bank, uint8_t dst_bank) {
  cpu->DB = dst_bank;
  uint16_t index_mask = cpu->x ? 0x00FF : 0xFFFF;
  for (bool first = true;; first = false) {
    if (!first) {
      if (Policy::kBlockMoveYields && recomp_deadline_reached(cpu)) return recomp_yield(cpu, addr);
      cpu->cpu_cycles += 7;
      cpu->master_cycles += 7u * recomp_cycle_rate(cpu);
    }
    uint8_t b = cpu_read8(cpu, src_bank, cpu->X);
    cpu_write8(cpu, dst_bank, cpu->Y, b);
    cpu->X = (uint16_t)((cpu->X + Step) & index_mask);
    cpu->Y = (uint16_t)((cpu->Y + Step) & index_mask);
    cpu->A = (uint16_t)(cpu->A - 1);
    if (cpu->A == 0xFFFF) return 0;
  }
}

// ---- Alias ------------------------------------------------------------------------------------

// Reports a skip count that reached an alias (nothing above it can take it) and aborts.
[[noreturn]] void recomp_alias_leak(uint32_t count, const char *alias_name);

// Runs the routine in whatever widths the CPU holds: its variant, or the interpreter.
inline void recomp_run_alias(CpuState *cpu, const char *alias_name, const RecompRoutine &r) {
  RecompEntryFn fn = r.entries[recomp_mode(cpu)];
  uint32_t res = fn ? fn(cpu) : interp_tier_dispatch(cpu, r.pc24);
  if (res != 0) recomp_alias_leak(res, alias_name);
}

// ---- Macros of translated code -------------------------------------------------------------

// Entry function `name` (also the name recorded on the call stack) of the routine at
// addr, running `body`.
#define RECOMP_ENTRY(name, addr, body) \
  uint32_t name(CpuState *cpu) { return recomp_enter<body>(cpu, #name, (uint16_t)(addr)); }
// The same for a routine that also yields at its own address while the scheduler runs.
#define RECOMP_ENTRY_SCHEDULER_YIELD(name, addr, body) \
  uint32_t name(CpuState *cpu) { return recomp_enter<body, true>(cpu, #name, (uint16_t)(addr)); }
// The same for a routine whose block addresses are not known: no yield inside its body.
#define RECOMP_ENTRY_DEFERRED(name, addr, body) \
  uint32_t name(CpuState *cpu) { return recomp_enter<body, false, true>(cpu, #name, (uint16_t)(addr)); }
#define RECOMP_ENTRY_DEFERRED_SCHEDULER_YIELD(name, addr, body) \
  uint32_t name(CpuState *cpu) { return recomp_enter<body, true, true>(cpu, #name, (uint16_t)(addr)); }
// Alias `name` of the routine described by `routine`.
#define RECOMP_ALIAS(name, routine)        \
  uint32_t name(CpuState *cpu) {           \
    recomp_run_alias(cpu, #name, routine); \
    return 0;                              \
  }

#define RECOMP_PROLOGUE() const RecompFrame rf_ = recomp_prologue(cpu)
#define RECOMP_MODE() recomp_mode(cpu)

// Return the skip count when a step asks for it.
#define RECOMP_PASS(expr)                \
  do {                                   \
    if (uint32_t r_ = (expr)) return r_; \
  } while (0)
// After a call: a non-zero count ends this routine with one level less.
#define RECOMP_AFTER_CALL(expr) \
  do {                          \
    if (uint32_t r_ = (expr)) { \
      RecompStackPop();         \
      return r_ - 1;            \
    }                           \
  } while (0)

#define BLOCK(addr, cycles) RECOMP_PASS(recomp_block(cpu, (uint16_t)(addr), (cycles)))

#define JSR(site, target16, routine) RECOMP_AFTER_CALL(recomp_jsr(cpu, (site), (uint16_t)(target16), routine))
#define JSL(site, target24, routine) RECOMP_AFTER_CALL(recomp_jsl(cpu, (site), (target24), routine))
#define JSR_TABLE(site, table, entries) \
  RECOMP_AFTER_CALL(recomp_jsr_table<RecompPolicy>(cpu, (site), (uint16_t)(table), entries))

#define JMP(site, target16, routine) \
  return recomp_tail(cpu, rf_, routine, (uint32_t)cpu->PB << 16 | (uint16_t)(target16), (site))
#define JML(site, target24, routine)                                    \
  do {                                                                  \
    cpu->PB = (uint8_t)((target24) >> 16);                              \
    return recomp_tail(cpu, rf_, routine, (target24)&0xFFFFFF, (site)); \
  } while (0)
#define JMP_TABLE(site, table, entries) \
  return recomp_jmp_table<RecompPolicy>(cpu, rf_, (site), (uint16_t)(table), entries)
#define JMP_DYNAMIC(addr) return recomp_jmp_dynamic(cpu, rf_, (uint16_t)(addr))

#define RTS(site) return recomp_return<2>(cpu, rf_, (site))
#define RTL(site) return recomp_return<3>(cpu, rf_, (site))

#define MVN(addr, src_bank, dst_bank) \
  RECOMP_PASS((recomp_block_move<RecompPolicy, 1>(cpu, (uint16_t)(addr), (src_bank), (dst_bank))))
#define MVP(addr, src_bank, dst_bank) \
  RECOMP_PASS((recomp_block_move<RecompPolicy, -1>(cpu, (uint16_t)(addr), (src_bank), (dst_bank))))

// Branches inside the routine go to the label of the target block; a taken conditional
// branch costs one cycle more. The _TAIL forms branch into another routine's entry.
#define RECOMP_BRANCH(cond, label) \
  do {                             \
    if (cond) {                    \
      recomp_charge_extra(cpu);    \
      goto label;                  \
    }                              \
  } while (0)
#define RECOMP_BRANCH_TAIL(cond, site, target16, routine)                                            \
  do {                                                                                               \
    if (cond) {                                                                                      \
      recomp_charge_extra(cpu);                                                                      \
      return recomp_tail(cpu, rf_, routine, (uint32_t)cpu->PB << 16 | (uint16_t)(target16), (site)); \
    }                                                                                                \
  } while (0)

#define BCC(label) RECOMP_BRANCH(!cpu->c, label)
#define BCS(label) RECOMP_BRANCH(cpu->c, label)
#define BNE(label) RECOMP_BRANCH(!cpu->z, label)
#define BEQ(label) RECOMP_BRANCH(cpu->z, label)
#define BPL(label) RECOMP_BRANCH(!cpu->n, label)
#define BMI(label) RECOMP_BRANCH(cpu->n, label)
#define BVC(label) RECOMP_BRANCH(!cpu->v, label)
#define BVS(label) RECOMP_BRANCH(cpu->v, label)
#define BRA(label) goto label
#define BRL(label) goto label
#define JMP_LOCAL(label) goto label

#define BCC_TAIL(site, t, r) RECOMP_BRANCH_TAIL(!cpu->c, site, t, r)
#define BCS_TAIL(site, t, r) RECOMP_BRANCH_TAIL(cpu->c, site, t, r)
#define BNE_TAIL(site, t, r) RECOMP_BRANCH_TAIL(!cpu->z, site, t, r)
#define BEQ_TAIL(site, t, r) RECOMP_BRANCH_TAIL(cpu->z, site, t, r)
#define BPL_TAIL(site, t, r) RECOMP_BRANCH_TAIL(!cpu->n, site, t, r)
#define BMI_TAIL(site, t, r) RECOMP_BRANCH_TAIL(cpu->n, site, t, r)
#define BVC_TAIL(site, t, r) RECOMP_BRANCH_TAIL(!cpu->v, site, t, r)
#define BVS_TAIL(site, t, r) RECOMP_BRANCH_TAIL(cpu->v, site, t, r)
#define BRA_TAIL(site, t, r) JMP(site, t, r)

#include "runtime/recomp_insn.h"
