// Steering the interpreted game without translated code: pre-opcode hooks (callbacks
// run just before the interpreter executes the instruction at an address; they may
// change registers or send the run elsewhere) and the bounce policy (whether a JSR/JSL
// whose target has a native entry calls it or keeps interpreting). The game binding
// registers hooks at start-up; the run core asks both before every step and call.
#pragma once

#include <cstddef>
#include <cstdint>

struct CpuState;

typedef void (*InterpPreOpcodeHook)(CpuState *cpu, uint32_t pc24);

// Adds a hook at pc (bits 0-22 compared, so $00:xxxx also fires at $80:xxxx). False
// for a null hook or a full table (256); true (unchanged) when the pair exists.
bool interp_bridge_add_pre_opcode_hook(uint32_t pc, InterpPreOpcodeHook hook);
// Null removes every hook; otherwise replaces the first hook at pc or adds one.
void interp_bridge_set_pre_opcode_hook(uint32_t pc, InterpPreOpcodeHook hook);
// From inside a hook: continue at pc24 instead of executing the hooked instruction.
void interp_bridge_pre_opcode_redirect(uint32_t pc24);
int interp816_opcode_hook();

// Scheduler runs' bounce policy: negative = from HALYARD_LLE_BOUNCE, 0 never, 1 bounce.
int interp_bridge_set_scheduler_aot_policy(int policy);
// Addresses that are always interpreted (at most 16 kept).
void interp_bridge_set_lle_bounce_exclusions(const uint32_t *pcs, size_t count);
// Loads HALYARD_LLE_INTERP_TARGET_FILE once.
void ensure_interp_file_targets_loaded();
