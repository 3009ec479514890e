// The interpreter bridge's bus: the four callbacks through which the interpreter
// reaches the console (forwarded to the translated code's bus), the per-instruction
// bus timing, the epochs and value cache that tell a spinning loop from one that makes
// progress, the sound unit's pending time and its flush, and the idle-poll list.
// The run core installs the callbacks; the scheduler stops read the epochs.
#pragma once

#include <cstdint>

struct Cart;
struct CpuState;

// Interpreter callbacks (the user pointer is the CpuState).
uint8_t bridge_bus_read(CpuState *cpu, uint32_t addr24);
void bridge_bus_write(CpuState *cpu, uint32_t addr24, uint8_t value);
// 16-bit forms for the register window of the system banks; false hands the access
// back to the interpreter as two byte accesses.
bool bridge_bus_read_word(CpuState *cpu, uint32_t lo24, uint32_t hi24, uint16_t *out);
bool bridge_bus_write_word(CpuState *cpu, uint32_t lo24, uint32_t hi24, uint16_t value, bool reversed);
// The byte callbacks in the interpreter record's own form (user pointer first).
uint8_t bridge_bus_read_user(void *cpu, uint32_t addr24);
void bridge_bus_write_user(void *cpu, uint32_t addr24, uint8_t value);
// The opcode read of a run core step, as bridge_bus_read_user makes it. When the read is one
// the run core may repeat without the bus (ROM of a resolved bank half, plain work RAM of
// banks $7E-$7F, nothing having changed since), *repeat gets the cartridge it notes and
// the bus clocks it charges; otherwise its clocks are 0 and a repeat goes through the bus.
struct BridgeRepeatableRead {
  Cart *cart;
  uint32_t master;
};
uint8_t bridge_bus_read_opcode(CpuState *cpu, uint32_t addr24, BridgeRepeatableRead *repeat);
// Called at the start of every run: bridge_bus_read_user then trusts the ROM map it finds
// current here until the next run starts.
void bridge_bus_begin_run();

// Gives the pending master clocks to the sound unit and runs every cycle owed to it
// (or drops them under HALYARD_INTERP_NOAPU).
void bridge_apu_flush(CpuState *cpu);
// The same flush with the sound unit's cycles owed instead of run (g_apu_owed_cycles),
// where that gives the same sound; the run core's flush between port accesses.
void bridge_apu_account(CpuState *cpu);
// Adds clocks to the pending time and accounts them once the threshold is reached.
void bridge_apu_charge(CpuState *cpu, uint64_t clocks);

// Idle-poll addresses (bits 0-22 kept): true when listed or added, false when 8 are listed.
bool interp_bridge_set_idle_poll(uint32_t pc24);
void interp_bridge_clear_idle_polls();
// Clears the value cache and sets every epoch to 0.
void interp_bridge_reset_dynamic_cache();
