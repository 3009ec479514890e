// The 65816 register state that every translated routine takes as its first
// argument, and the four bus functions through which translated code reaches the
// console (work RAM, I/O registers, cartridge registers, battery RAM, ROM).
// One global instance, g_cpu, shared with the interpreter bridge and the frame runner.
#pragma once

#include <cstdint>

#include "console/cart.h"
#include "console/snes.h"
#include "runtime/wlog.h"

struct CpuState {
  uint16_t A;  // in 8-bit accumulator mode the high byte is the hidden B
  uint16_t X;
  uint16_t Y;
  uint16_t S;
  uint16_t D;  // direct-page register
  uint8_t DB;
  uint8_t PB;
  uint8_t hrv;  // kind of the call being entered: 2 after JSR, 3 after JSL, 0 unknown (1: legacy boolean)
  uint8_t P;    // packed status, kept in step with the flag bytes below
  uint8_t m;    // 1 = 8-bit accumulator (P bit 5)
  uint8_t x;    // 1 = 8-bit index registers (P bit 4)
  uint8_t e;    // emulation flag, never packed into P
  uint8_t n;
  uint8_t v;
  uint8_t z;
  uint8_t c;
  uint8_t i;
  uint8_t d;      // decimal flag (not the direct-page register D)
  uint8_t mdr;    // open-bus byte: the last byte that crossed the data bus
  uint8_t *wram;  // 128 KiB work RAM: bank $7E at 0, bank $7F at $10000
  uint64_t cpu_cycles;
  uint64_t master_cycles;       // the console's master clock
  uint64_t block_entry_master;  // master_cycles at the entry of the current translated block
};

extern CpuState g_cpu;

// FastROM switch (bit 0 of MEMSEL $420D).
extern uint8_t g_memsel;
// Register-access estimates: +256 per I/O access in $2000-$5FFF (the second only for $2140-$217F).
extern uint64_t g_main_cpu_cycles_estimate;
extern uint64_t g_apu_pace_cycles_estimate;

typedef void (*CpuStageWindowStoreHook)(uint16_t address, uint32_t interp_pc);
extern CpuStageWindowStoreHook g_stage_window_store_hook;

void cpu_state_init(CpuState *cpu, uint8_t *wram);

// The bus. Work RAM (banks $7E/$7F and the low mirror $0000-$1FFF of the low banks) is
// decided inline; everything else goes to the out-of-line _bus forms.
uint8_t cpu_read8_bus(CpuState *cpu, uint8_t bank, uint16_t addr);
uint16_t cpu_read16_bus(CpuState *cpu, uint8_t bank, uint16_t addr);
void cpu_write8_bus(CpuState *cpu, uint8_t bank, uint16_t addr, uint8_t value);
void cpu_write16_bus(CpuState *cpu, uint8_t bank, uint16_t addr, uint16_t value);

// Work-RAM offset of (bank, addr), or -1 when the address is not work RAM.
inline int32_t cpu_wram_offset(uint8_t bank, uint16_t addr) {
  if ((bank & 0xFE) == 0x7E) return (int32_t)((uint32_t)(bank & 1) << 16 | addr);
  if (!(bank & 0x40) && addr < 0x2000) return addr;
  return -1;
}

// Every bus access notes its address as the cartridge's last CPU bus address.
inline void cpu_note_bus(uint8_t bank, uint16_t addr) {
  if (Snes *snes = g_snes) cart_note_cpu_bus(snes->cart, bank, addr);
}

inline uint8_t cpu_read8(CpuState *cpu, uint8_t bank, uint16_t addr) {
  int32_t off = cpu_wram_offset(bank, addr);
  if (off < 0) return cpu_read8_bus(cpu, bank, addr);
  cpu_note_bus(bank, addr);
  uint8_t v = cpu->wram[off];
  cpu->mdr = v;
  return v;
}

inline void cpu_write8(CpuState *cpu, uint8_t bank, uint16_t addr, uint8_t value) {
  // Writes that a log watches or a hook may see take the full path.
  if (addr >= 0x1E72 && addr <= 0x1E79) return cpu_write8_bus(cpu, bank, addr, value);
  int32_t off = cpu_wram_offset(bank, addr);
  if (off < 0 || wlog_cpu_write_watched()) return cpu_write8_bus(cpu, bank, addr, value);
  cpu_note_bus(bank, addr);
  cpu->mdr = value;
  cpu->wram[off] = value;
}

uint16_t cpu_read16(CpuState *cpu, uint8_t bank, uint16_t addr);
void cpu_write16(CpuState *cpu, uint8_t bank, uint16_t addr, uint16_t value);

uint8_t cpu_read8_paced(CpuState *cpu, uint8_t bank, uint16_t addr);
uint16_t cpu_read16_paced(CpuState *cpu, uint8_t bank, uint16_t addr);
void cpu_write8_paced(CpuState *cpu, uint8_t bank, uint16_t addr, uint8_t value);
void cpu_write16_paced(CpuState *cpu, uint8_t bank, uint16_t addr, uint16_t value);

// Master clocks of one bus access at the address (FastROM when MEMSEL is set).
inline uint32_t cpu_region_speed(uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t addr = (uint16_t)addr24;
  if (bank >= 0x40 && bank <= 0x7F) return 8;
  if (bank >= 0xC0) return g_memsel ? 6 : 8;
  if (addr >= 0x8000) return ((bank & 0x80) && g_memsel) ? 6 : 8;
  if (addr < 0x2000) return 8;
  if (addr < 0x4000) return 6;
  if (addr < 0x4200) return 12;
  if (addr < 0x6000) return 6;
  return 8;
}
int cpu_sram_offset(uint8_t bank, uint16_t addr);
void cpu_set_stage_window_store_hook(CpuStageWindowStoreHook hook);
void cpu_dbg_funcname(const char *routine_name);

// Packing and unpacking P from the flag bytes (x becoming 1 clears the high bytes of X and Y).
inline uint8_t cpu_pack_p(const CpuState *cpu) {
  return (uint8_t)(cpu->n << 7 | cpu->v << 6 | cpu->m << 5 | cpu->x << 4 | cpu->d << 3 | cpu->i << 2 | cpu->z << 1 |
                   cpu->c);
}
inline void cpu_unpack_p(CpuState *cpu, uint8_t p) {
  cpu->P = p;
  cpu->n = (p >> 7) & 1;
  cpu->v = (p >> 6) & 1;
  cpu->m = (p >> 5) & 1;
  cpu->x = (p >> 4) & 1;
  cpu->d = (p >> 3) & 1;
  cpu->i = (p >> 2) & 1;
  cpu->z = (p >> 1) & 1;
  cpu->c = p & 1;
  if (cpu->x) {
    cpu->X &= 0xFF;
    cpu->Y &= 0xFF;
  }
}
