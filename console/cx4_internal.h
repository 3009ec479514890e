// Shared between the Cx4's files (core, instruction set, data ROM) and nothing else:
// cycle charging, halting, the bus-area tests and the steps the catch-up loop runs.
#pragma once

#include <cstdint>

#include "console/cx4.h"

// Bus areas of the chip's own view of the cartridge.
inline bool cx4_in_rom_area(uint32_t a) { return (a & 0x408000) == 0x008000 || (a & 0xC00000) == 0xC00000; }
inline bool cx4_in_sram_area(uint32_t a) { return (a & 0xF88000) == 0x700000; }
// Cycles of one bus access by area (ROM and SRAM add their wait states).
inline uint32_t cx4_access_cost(const Cx4 *c, uint32_t a) {
  if (cx4_in_rom_area(a)) return c->io.rom_wait + 1u;
  if (cx4_in_sram_area(a)) return c->io.ram_wait + 1u;
  return 1;
}

// Moves a pending register-driven bus access on by n cycles.
void cx4_bus_advance(Cx4 *c, uint32_t n);
// Charges n cycles: the budget shrinks and the pending bus access advances.
inline void cx4_charge(Cx4 *c, uint32_t n) {
  c->cycle_budget -= n;
  cx4_bus_advance(c, n);
}
// Halts the chip, raising the interrupt line unless interrupts are disabled.
void cx4_halt(Cx4 *c);

// One step each of the catch-up loop.
bool cx4_cache(Cx4 *c);
void cx4_step(Cx4 *c);
void cx4_run_dma(Cx4 *c);
void insn_rdrom(Cx4 *c, uint32_t index);
