// Calls from one translated unit to routines that live in other units: the callee is
// looked up in the active dispatch table when the call runs, so a routine that gains
// native entries later is entered natively without touching its callers, and until
// then (or in widths it has no entry for) the interpreter runs it. Included by the
// game's translated units.
#pragma once

#include <cstdint>

#include "runtime/common_rtl.h"
#include "runtime/recomp_frame.h"

// The routine at pc24 as a call site knows it: the entry for the current widths is
// the active dispatch table's (through the ROM mirror bank when the cartridge maps one).
inline RecompRoutine recomp_routine_at(CpuState *cpu, uint32_t pc24) {
  pc24 &= 0xFFFFFF;
  RecompRoutine r = {pc24, {nullptr, nullptr, nullptr, nullptr}};
  RecompEntryFn fn = _cpu_dispatch_lookup(cpu, pc24);
  if (!fn && dispatch_has_rom_mirror(pc24)) fn = _cpu_dispatch_lookup(cpu, pc24 ^ 0x800000);
  r.entries[recomp_mode(cpu)] = fn;
  return r;
}

// JSR abs, JSL long and JMP abs (a tail jump) to a routine of another unit.
#define JSR_AT(site, target16) \
  JSR(site, target16, recomp_routine_at(cpu, (uint32_t)cpu->PB << 16 | (uint16_t)(target16)))
#define JSL_AT(site, target24) JSL(site, target24, recomp_routine_at(cpu, (target24)))
#define JMP_AT(site, target16) \
  JMP(site, target16, recomp_routine_at(cpu, (uint32_t)cpu->PB << 16 | (uint16_t)(target16)))
// JML long to a routine of another unit (a tail jump into another bank).
#define JML_AT(site, target24) JML(site, target24, recomp_routine_at(cpu, (target24)))

// JMP (abs,X) through a table whose entries lie in other units: each known entry is
// looked up when the jump runs; an odd or out-of-range index reads the ROM word.
template <class Policy, size_t N>
inline uint32_t recomp_jmp_table_at(CpuState *cpu, const RecompFrame &f, uint32_t site, uint16_t table,
                                    const uint16_t (&targets)[N]) {
  cpu->hrv = f.kind;
  uint16_t x = cpu->X;
  if (recomp_table_index_known<Policy>(x, N)) {
    uint32_t target = (uint32_t)cpu->PB << 16 | targets[x >> 1];
    return recomp_tail(cpu, f, recomp_routine_at(cpu, target), target, site);
  }
  uint16_t word = cpu_read16(cpu, cpu->PB, (uint16_t)(table + x));
  RecompStackPop();
  return interp_tier_dispatch_tail(cpu, (uint32_t)cpu->PB << 16 | word, site, f.entry_s, f.kind);
}
#define JMP_TABLE_AT(site, table, targets) \
  return recomp_jmp_table_at<RecompPolicy>(cpu, rf_, (site), (uint16_t)(table), targets)

// JSR (abs,X) through a table whose entries lie in other units: each known entry is
// looked up when the call runs; an odd or out-of-range index reads the ROM word.
template <class Policy, size_t N>
inline uint32_t recomp_jsr_table_at(CpuState *cpu, uint32_t site, uint16_t table, const uint16_t (&targets)[N]) {
  recomp_push16(cpu, (uint16_t)(site + 2));
  cpu->hrv = 2;
  uint16_t x = cpu->X;
  if (recomp_table_index_known<Policy>(x, N)) {
    uint32_t target = (uint32_t)cpu->PB << 16 | targets[x >> 1];
    return recomp_call_routine(cpu, recomp_routine_at(cpu, target), target, site, 2);
  }
  uint16_t word = cpu_read16(cpu, cpu->PB, (uint16_t)(table + x));
  return interp_tier_run_call_frame(cpu, (uint32_t)cpu->PB << 16 | word, site, 2, nullptr);
}
#define JSR_TABLE_AT(site, table, targets) \
  RECOMP_AFTER_CALL(recomp_jsr_table_at<RecompPolicy>(cpu, (site), (uint16_t)(table), targets))
