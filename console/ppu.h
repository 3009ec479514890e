// The picture unit as the console model reaches it: the PPU record with the port
// latches that DMA and the register shims read, its lifecycle, register ports and
// save/load. (Least form until the picture unit lands: registers are stored, nothing
// is drawn.)
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/serializer.h"

struct Ppu {
  uint8_t regs[64];
  uint16_t vram_address;
  uint8_t vram_increment_on_high;
  uint8_t vram_remap;
  uint8_t vram_increment;
  uint8_t oam_address;
  uint8_t oam_high_table;
  uint8_t oam_second;
  uint8_t oam_latch;
  uint16_t oam[256];
  uint8_t oam_high[32];
  uint16_t cgram[256];
  uint16_t vram[0x8000];
};

enum { kPpuMemBlockSize = 66592 };

extern Ppu *g_ppu;

Ppu *ppu_init();
void ppu_free(Ppu *ppu);
void ppu_reset(Ppu *ppu);
void ppu_saveload(Ppu *ppu, serializer *s);
uint8_t ppu_read(Ppu *ppu, uint8_t port);
void ppu_write(Ppu *ppu, uint8_t port, uint8_t value);
void ppu_runLine(Ppu *ppu, int line);
