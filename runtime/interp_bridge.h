// The interpreter bridge: runs guest 65816 code without a native routine in the
// interpreter, bouncing into translated routines wherever the dispatch table has them,
// under the frame scheduler's master-clock deadline. This header is what translated
// code, the dispatcher, the frame drivers and the game's frame hook call: the
// deadline test and the yield, the return predicates, the run entry points, the
// scheduler's results and the tier entries (runtime/interp_bridge_tier.h).
#pragma once

#include <cstdint>

#include "runtime/interp_bridge_tier.h"

struct CpuState;
struct Interp816;

// ---- Deadline, yield and status ------------------------------------------------------

// Stores the master-clock deadline of the next slices; 0 clears it.
void interp_bridge_set_master_deadline(uint64_t deadline);
// True inside a scheduler run's bounce once master_cycles has reached the deadline
// (and marks the next unwind as a deadline unwind). Every translated block asks it.
bool interp_bridge_lle_master_deadline_reached(CpuState *cpu);
// Starts a yield unwind that resumes at resume_pc24; returns kRecompYieldUnwind.
uint32_t interp_bridge_lle_yield_unwind(CpuState *cpu, uint32_t resume_pc24);
bool interp_bridge_in_lle_scheduler();
uint32_t interp_bridge_lle_resume_pc();
int interp_bridge_set_lle_resume_pc(uint32_t pc24);
// The WAI and quiescence latches of the last scheduler run (each cleared when read).
bool interp_bridge_lle_took_wai();
bool interp_bridge_lle_took_quiescent();

// ---- Return predicates -----------------------------------------------------------------

bool interp_bridge_has_direct_paired_bounce();
bool interp_bridge_return_targets_owner(uint16_t ret_s, uint16_t s);

// ---- Run entry points --------------------------------------------------------------------
// Results: 1 = stopped at a defined point, 0 = step cap or a contained non-local
// return, n + 2 = a native callee returned skip count n (nested runs only).

int interp_bridge_run_until_quiescent(CpuState *cpu, uint32_t pc24);
int interp_bridge_run_scheduler(CpuState *cpu, uint32_t pc24, uint32_t yield_pc, uint16_t flag_addr);
int interp_bridge_run_loop(CpuState *cpu, uint32_t pc24, uint32_t yield_pc, uint16_t flag_addr, uint8_t flag_value);
int interp_bridge_run(CpuState *cpu, uint32_t pc24);
int interp_bridge_resume_task(CpuState *cpu, uint32_t pc24, uint16_t entry_s, const uint32_t *stop_pcs, int stop_count);
// Runs an interrupt handler until its RTI: the caller has pushed the return frame
// (PB in native mode, PC, P); the processor's I flag is set and D cleared on entry.
int interp_bridge_run_interrupt(CpuState *cpu, uint32_t vector_pc24);
// The full form behind the scheduler entries; yield_pc 0 = nested, -2 = quiescence form.
int interp_bridge_run_ex2(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc,
                          uint32_t *out_return_pc, int yield_pc, uint16_t flag_addr, uint8_t flag_value, int step,
                          const uint32_t *stop_pcs, int stop_count, bool rti_mode);

// After the watchdog's long jump abandoned a frame: every run, bounce and unwind that
// was active is forgotten so the next frame starts with no nesting.
void interp_bridge_reset_nesting();

// ---- Run core ------------------------------------------------------------------------------

int _interp_run_core(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc, uint32_t *out_return_pc,
                     int yield_pc, uint16_t flag_addr, uint8_t flag_value, int step, const uint32_t *stop_pcs,
                     int stop_count, bool rti_mode);
// Interpreter registers into the CpuState (P rebuilt from the flags), and back.
void sync_interp_to_cpu(const Interp816 *ip, CpuState *cpu);
void interp_bridge_reload_regs(Interp816 *ip, const CpuState *cpu);

// Optional observers of every interpreted instruction and every bounce (unset here).
typedef void (*InterpBridgePcHook)(uint32_t pc24, bool m, bool x);
extern InterpBridgePcHook g_interp_bridge_pc_hook;
extern InterpBridgePcHook g_interp_bridge_bounce_hook;
// The bus write log's interpreter address: the instruction being executed, 0 outside.
extern uint32_t g_interp_wlog_pc24;
