// The interpreter bridge as translated code sees it: the frame's master-clock
// deadline and the yield that unwinds native frames back to the scheduler, the two
// predicates that return epilogues ask, and the tier entries that run guest code
// without a native entry in the interpreter. Called by every translated routine and
// by the dispatcher. Least form until the interpreter bridge is built (see the .cpp).
#pragma once

#include <cstdint>

struct CpuState;

// Deadline and yield.
void interp_bridge_set_master_deadline(uint64_t deadline);
bool interp_bridge_lle_master_deadline_reached(CpuState *cpu);
uint32_t interp_bridge_lle_yield_unwind(CpuState *cpu, uint32_t resume_pc24);
bool interp_bridge_in_lle_scheduler();
uint32_t interp_bridge_lle_resume_pc();

// Return predicates.
bool interp_bridge_has_direct_paired_bounce();
bool interp_bridge_return_targets_owner(uint16_t ret_s, uint16_t s);

// Tier entries: each runs guest code in the interpreter and answers a skip count.
uint32_t interp_tier_dispatch(CpuState *cpu, uint32_t target24);
uint32_t interp_tier_run_call_frame(CpuState *cpu, uint32_t target24, uint32_t site, uint8_t frame_bytes,
                                    uint32_t *out_return_pc);
uint32_t interp_tier_run_call(CpuState *cpu, uint32_t target24, uint32_t site);
uint32_t interp_tier_dispatch_popped_return(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t s_after);
uint32_t interp_tier_dispatch_rewritten_return(CpuState *cpu, uint32_t target24, uint32_t site);
uint32_t interp_tier_dispatch_balanced(CpuState *cpu, uint32_t start24, uint32_t site, uint16_t entry_s, uint8_t hrv,
                                      uint8_t kind);
uint32_t interp_tier_dispatch_tail(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t hrv);
// Tier entries that ran the interpreter so far.
uint32_t interp_tier_hit_count();

// Rollback block: the bridge's cross-frame state in 584 bytes ("SRBI" first).
// Saving zeroes and fills the block; loading a block of another magic does nothing.
enum { kInterpBridgeRbStateSize = 584 };
uint32_t interp_bridge_rb_state_size();
void interp_bridge_rb_state_save(void *block);
void interp_bridge_rb_state_load(const void *block);
