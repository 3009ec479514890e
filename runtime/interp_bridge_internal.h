// State shared by the units of the interpreter bridge (run core, scheduler, bus
// shims, tier entries, hooks, diagnostics): the scheduler record and the bus epochs.
// Only the bridge's own .cpp files include it; everyone else goes through
// runtime/interp_bridge.h.
#pragma once

#include <cstdint>

struct CpuState;
struct Interp816;

// The frame scheduler's state: one instance, process-wide, strictly nested by runs.
struct InterpBridgeSched {
  uint64_t lle_master_deadline;   // master-clock deadline of the current slice; 0 = none
  int lle_sched_depth;            // active scheduler-mode runs
  int interp_bridge_depth;        // nested interpreter runs of any mode
  int interp_bounce_owner_depth;  // bridge depth of the run whose bounce runs native code; 0 = none
  int interp_bounce_recomp_base;  // recomp stack top at that bounce; -1 = none
  uint16_t interp_owner_exit_s;   // entry S of the innermost run
  bool interp_owner_exit_valid;
  bool interp_owner_is_scheduler;
  uint32_t lle_resume_pc24;  // where the next scheduler run continues
  bool lle_wai_yield;
  bool lle_quiescent_yield;
  bool lle_unwind_active;
  uint32_t lle_unwind_pc24;
  int lle_unwind_owner_depth;
  bool lle_unwind_is_deadline;
  bool lle_next_unwind_is_deadline;
  // Yield-flag loop of a scheduler run started with an explicit yield address.
  bool sched_yield_set;
  uint32_t sched_yield_pc;
  uint16_t sched_yield_flag_addr;
  uint8_t sched_yield_flag_value;
};
extern InterpBridgeSched g_interp_sched;

// Bus timing window, epochs, value cache and APU pending time of the bus shims.
struct InterpBridgeCacheEntry {
  uint32_t address24;
  uint8_t value;
  uint8_t valid;
};

struct InterpBridgeBus {
  bool timing_active;   // open only while the interpreter executes one instruction
  uint32_t bus_cycles;  // byte accesses in the window
  uint64_t bus_master;  // master clocks of those accesses
  uint64_t volatile_read_epoch;
  uint64_t continuous_read_epoch;
  uint64_t idle_live_epoch;
  uint64_t dynamic_progress_epoch;
  InterpBridgeCacheEntry cache[64];
  uint64_t apu_pending_master;  // master clocks not yet given to the sound unit
  uint32_t idle_poll_pcs[8];    // bits 0-22
  int idle_poll_count;
  bool idle_poll_now;  // the current instruction sits at an idle-poll address
};
extern InterpBridgeBus g_interp_bus;
extern uint64_t g_interp_bridge_write_epoch;

// Resume-ring sites and kinds (names in interp_bridge_diag.cpp).
enum : uint8_t {
  kResumeIrqPending = 0,
  kResumeDeadline = 1,
  kResumeD9Irq = 2,
  kResumeD9Deadline = 3,
  kResumeQuiescent = 4,
  kResumeStablePoll = 5,
  kResumeJoypadWait = 6,
  kResumeNestedHandoff = 7,
  kResumeYieldFlag = 8,
  kResumeWai = 9,
  kResumeDeadlineUnwind = 10,
  kResumeYieldUnwind = 11,
  kResumeYieldPrimitive = 12,
  kResumeStepCap = 13,
  kResumeExternal = 14,
  kResumeRollback = 15,
};
enum : uint8_t { kResumeKindSet = 0, kResumeKindUnwindArm = 1, kResumeKindUnwindConsume = 2, kResumeKindRestore = 3 };

// Edge kinds of the edge ring.
enum : uint8_t {
  kEdgeBranch = 1,
  kEdgeJump = 2,
  kEdgeCall = 3,
  kEdgeReturn = 4,
  kEdgeVector = 5,
  kEdgeExternal = 6,
  kEdgeAotCall = 7,
  kEdgeEntry = 8,
};

// APU pending time: flush threshold (master clocks) and the drop switch.
uint64_t bridge_apu_flush_threshold();
bool bridge_apu_dropped();

// The nested run used by every entry that is not a scheduler run.
int interp_bridge_run_nested(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc,
                             uint32_t *out_return_pc, int step, const uint32_t *stop_pcs, int stop_count,
                             bool rti_mode);

// Bounce policy and pre-opcode hooks as the run core asks them (interp_bridge_hooks.cpp).
bool interp_bridge_bounce_interprets(uint32_t target24, bool scheduler_run);
// One bit per low 12 bits of a hooked address: most steps skip the hook table at once.
extern uint64_t g_interp_hook_filter[64];
// True when a hook may sit at this address (the filter, asked before every step).
inline bool interp_bridge_hooks_may_fire(uint32_t pc24) {
  uint32_t low = pc24 & 0xFFF;
  return (g_interp_hook_filter[low >> 6] >> (low & 63)) & 1;
}
// Runs the hooks of pc24 on the interpreter; true when one redirected the run.
bool interp_bridge_run_pre_opcode_hooks(Interp816 *ip, CpuState *cpu, uint32_t pc24);
