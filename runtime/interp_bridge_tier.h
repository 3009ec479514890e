// Tier entries: where translated code cannot reach a guest address natively (a
// table jump, a call without a variant for the current widths, a rewritten or popped
// return, a tail jump into untranslated code) it calls one of these. Each runs the
// missing guest code in a nested interpreter run, records the event for coverage and
// turns the outcome back into a skip count. Called by translated code and the dispatcher.
#pragma once

#include <cstdint>

struct CpuState;

uint32_t interp_tier_dispatch(CpuState *cpu, uint32_t target24);
uint32_t interp_tier_run_call_frame(CpuState *cpu, uint32_t target24, uint32_t site, uint8_t frame_bytes,
                                    uint32_t *out_return_pc);
uint32_t interp_tier_run_call(CpuState *cpu, uint32_t target24, uint32_t site);
uint32_t interp_tier_dispatch_popped_return(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t s_after);
uint32_t interp_tier_dispatch_rewritten_return(CpuState *cpu, uint32_t target24, uint32_t site);
uint32_t interp_tier_dispatch_bank_miss(CpuState *cpu, uint32_t site24, uint16_t entry_s, uint8_t hrv);
uint32_t interp_tier_dispatch_balanced(CpuState *cpu, uint32_t start24, uint32_t site, uint16_t entry_s, uint8_t hrv,
                                       uint8_t kind);
uint32_t interp_tier_dispatch_tail(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t hrv);
uint32_t interp_tier_dispatch_interrupt(CpuState *cpu, uint32_t target24);
uint32_t interp_tier_dispatch_tail_ex(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t hrv,
                                      uint8_t kind);
// Tier entries that ran the interpreter so far.
uint32_t interp_tier_hit_count();
// Forgets the count (each console start-up, with the coverage tables).
void interp_tier_hit_reset();
// Whether the interpreter target file lists pc24.
bool rtl_aot_node_denied(uint32_t pc24);
