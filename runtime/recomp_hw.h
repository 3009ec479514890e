// Register and ROM access for translated code: the shims the runtime's bus hands
// every $2000-$5FFF access of a low bank to (picture unit, sound ports, work-RAM
// port, the console's CPU registers, DMA, coprocessor windows, MSU-1), the ROM
// pointer behind every ROM read, and pointer helpers for hand-written game glue.
#pragma once

#include <cstdint>

// Set at the first address that maps to nothing; never cleared.
extern uint8_t g_fail;

uint8_t ReadRegOpenBus(uint16_t addr, uint8_t open_bus);
uint8_t ReadReg(uint16_t addr);
uint16_t ReadRegWord(uint16_t addr);
void WriteReg(uint16_t addr, uint8_t value);
void WriteRegWord(uint16_t addr, uint16_t value);

uint8_t recomp_read_internal_reg(uint16_t addr);
void recomp_write_internal_reg(uint16_t addr, uint8_t value);

// Pointer to the byte the cartridge maps at the address; never null (an unmapped
// address gives the first ROM byte and is reported once).
const uint8_t *RomPtr(uint32_t addr24);
const uint8_t *SnesRomPtr(uint32_t addr24);
// Pointers through a 24-bit pointer plus an offset: work RAM for banks $7E/$7F and
// the low mirror, otherwise the ROM pointer.
const uint8_t *IndirPtrDB(uint8_t dp, uint16_t offset);
const uint8_t *IndirPtr_Slow(const uint8_t *long_pointer, uint16_t offset);
void MemCpy(void *dst, const void *src, int length);
int Unreachable();
