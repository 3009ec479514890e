// Entry form and block start of translated routines whose block addresses are not
// all known: while such a routine is on the native call stack the frame deadline is
// deferred, so native code never yields at an address the interpreter cannot resume
// from; the yield then happens at the next known block. Owns the deferral depth.
// Used by the game units of bank 00 in place of RECOMP_ENTRY and BLOCK.
#pragma once

#include <cstdint>

#include "runtime/recomp_frame.h"

// Native frames of deferring routines now on the call stack.
extern int g_recomp_deadline_defer;

// The frame deadline as a deferring routine sees it: never due while one is running.
inline bool recomp_deadline_due(CpuState *cpu) {
  return g_recomp_deadline_defer == 0 && interp_bridge_lle_master_deadline_reached(cpu);
}

// Entry steps of a deferring routine, then its body with the deadline deferred. The
// routine's own entry is a known address, so it may still yield there before it runs.
template <RecompEntryFn Body, bool SchedulerYield>
inline uint32_t recomp_enter_deferring(CpuState *cpu, const char *name, uint16_t addr) {
  g_last_recomp_func = name;
  RecompStackPush(name);
  cpu_dbg_funcname(name);
  // Outermost native frame: a depth left raised by a frame the watchdog abandoned is stale.
  if (g_recomp_stack_top <= 1) g_recomp_deadline_defer = 0;
  if (recomp_deadline_due(cpu) || (SchedulerYield && g_recomp_deadline_defer == 0 && interp_bridge_in_lle_scheduler()))
    return recomp_yield(cpu, addr);
  g_recomp_deadline_defer++;
  uint32_t res = Body(cpu);
  g_recomp_deadline_defer--;
  return res;
}

// Start of a block inside a deferring routine: watchdog and charge, and the deadline
// only while no deferring routine runs.
inline uint32_t recomp_block_deferring(CpuState *cpu, uint16_t addr, uint32_t cycles) {
  WatchdogCheck();
  if (recomp_deadline_due(cpu)) return recomp_yield(cpu, addr);
  recomp_charge_block(cpu, cycles);
  return 0;
}

// Entry function `name` of the routine at addr whose blocks are not all known.
#define RECOMP_ENTRY_NODEADLINE(name, addr, body) \
  uint32_t name(CpuState *cpu) { return recomp_enter_deferring<body, false>(cpu, #name, (uint16_t)(addr)); }
// The same for a routine that also yields at its entry while the interpreter's scheduler runs.
#define RECOMP_ENTRY_NODEADLINE_SCHEDULER_YIELD(name, addr, body) \
  uint32_t name(CpuState *cpu) { return recomp_enter_deferring<body, true>(cpu, #name, (uint16_t)(addr)); }
// Block start inside a deferring routine.
#define DBLOCK(addr, cycles) RECOMP_PASS(recomp_block_deferring(cpu, (uint16_t)(addr), (cycles)))
