// Memory helpers shared by the SA-1's processor side (sa1.cpp) and its data units
// (sa1_units.cpp): the ROM mapping, BW-RAM indexing with its write protection and the
// bitmap view. Internal to the SA-1.
#pragma once

#include <cstdint>

#include "console/sa1.h"

// ROM byte through the SA-1 mapping (without the CPU vector replacement); -1 when the
// address is not ROM or there is no ROM.
inline int32_t sa1_rom_offset(const Sa1 *s, uint8_t bank, uint16_t addr) {
  if (!s->rom || !s->rom_size) return -1;
  uint32_t offset;
  if (bank >= 0xC0) {
    offset = (uint32_t)(bank - 0xC0) << 16 | addr;
    uint32_t block = offset >> 20;
    offset = (uint32_t)s->r.rom_block_bank[block] << 20 | (offset & 0xFFFFF);
  } else if (!(bank & 0x40) && addr >= 0x8000) {
    offset = (bank >= 0x80 ? 0x200000u : 0u) | (uint32_t)(bank & 0x3F) << 15 | (addr & 0x7FFF);
    uint32_t block = offset >> 20;
    if (s->r.rom_block_follows[block]) offset = (uint32_t)s->r.rom_block_bank[block] << 20 | (offset & 0xFFFFF);
  } else {
    return -1;
  }
  uint32_t size = s->rom_size;
  return (int32_t)((size & (size - 1)) == 0 ? offset & (size - 1) : offset % size);
}

inline uint8_t sa1_rom_read(const Sa1 *s, uint8_t bank, uint16_t addr, uint8_t open_bus) {
  int32_t off = sa1_rom_offset(s, bank, addr);
  return off < 0 ? open_bus : s->rom[off];
}

// The ROM mapping with the CPU vector replacement in front of it.
inline uint8_t sa1_mapped_rom_read(const Sa1 *s, uint8_t bank, uint16_t addr, uint8_t open_bus) {
  if (bank == 0x00 || bank == 0x80) {
    if ((addr == 0xFFEA || addr == 0xFFEB) && s->r.cpu_nmi_vector_on)
      return (uint8_t)(s->r.cpu_nmi_vector >> ((addr & 1) * 8));
    if ((addr == 0xFFEE || addr == 0xFFEF) && s->r.cpu_irq_vector_on)
      return (uint8_t)(s->r.cpu_irq_vector >> ((addr & 1) * 8));
  }
  return sa1_rom_read(s, bank, addr, open_bus);
}

inline bool sa1_is_rom_address(uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  return bank >= 0xC0 || (!(bank & 0x40) && (addr24 & 0xFFFF) >= 0x8000);
}

inline uint32_t sa1_bwram_index(const Sa1 *s, uint32_t offset) {
  uint32_t size = s->bwram_size;
  return (size & (size - 1)) == 0 ? offset & (size - 1) : offset % size;
}

inline uint8_t sa1_bwram_read(const Sa1 *s, uint32_t offset) {
  if (!s->bwram || !s->bwram_size) return s->open_bus;
  return s->bwram[sa1_bwram_index(s, offset)];
}

inline bool sa1_bwram_writable(const Sa1 *s, uint32_t offset) {
  return s->r.cpu_bwram_write || s->r.sa1_bwram_write || (offset & 0x3FFFF) >= (256u << s->r.bwram_protect);
}

inline void sa1_bwram_write(Sa1 *s, uint32_t offset, uint8_t value) {
  if (!s->bwram || !s->bwram_size || !sa1_bwram_writable(s, offset)) return;
  s->bwram[sa1_bwram_index(s, offset)] = value;
}

// Marks a source pending again; it is then delivered once more.
inline void sa1_raise(Sa1 *s, uint8_t *flag, uint8_t delivered_bit) {
  *flag = 1;
  s->r.delivered &= (uint8_t)~delivered_bit;
}

uint8_t sa1_bitmap_read(Sa1 *s, uint32_t pixel);
void sa1_bitmap_write(Sa1 *s, uint32_t pixel, uint8_t value);

// Data-unit register writes ($2230-$225B) from either side (sa1_side true for the SA-1).
void sa1_unit_write(Sa1 *s, uint16_t addr, uint8_t value, bool sa1_side);
// CPU read of BW-RAM offset o while character conversion type 1 runs.
uint8_t sa1_chconv1_read(Sa1 *s, uint32_t o);
// The variable-length data at the current address and bit offset, and its advance.
uint32_t sa1_vbr_data(Sa1 *s);
void sa1_vbr_advance(Sa1 *s);
