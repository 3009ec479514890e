// The picture unit in its least form: the record with the VRAM, OAM and CGRAM data
// ports (enough for DMA and the register shims to move bytes), its save/load body
// ("PPU0", 66,656 bytes) and a line job that draws nothing.
#include "console/ppu.h"

#include <cstdlib>
#include <cstring>

Ppu *g_ppu;

Ppu *ppu_init() { return static_cast<Ppu *>(calloc(1, sizeof(Ppu))); }
void ppu_free(Ppu *ppu) { free(ppu); }

void ppu_reset(Ppu *ppu) {
  if (!ppu) return;
  memset(ppu->regs, 0, sizeof(ppu->regs));
  ppu->vram_address = 0;
  ppu->vram_increment = 1;
  ppu->vram_increment_on_high = 0;
  ppu->oam_address = ppu->oam_high_table = ppu->oam_second = 0;
}

void ppu_saveload(Ppu *ppu, serializer *s) {
  char tag[4] = {'P', 'P', 'U', '0'};
  uint32_t size = 66656;
  sl_bytes(s, tag, 4);
  sl(s, size);
  sl_bytes(s, ppu->regs, 64);
  sl_bytes(s, ppu->cgram, sizeof(ppu->cgram));
  sl_bytes(s, ppu->oam, sizeof(ppu->oam));
  sl_bytes(s, ppu->oam_high, sizeof(ppu->oam_high));
  sl_bytes(s, ppu->vram, sizeof(ppu->vram));
}

uint8_t ppu_read(Ppu *ppu, uint8_t port) { return port < 64 ? ppu->regs[port] : 0; }

void ppu_write(Ppu *ppu, uint8_t port, uint8_t value) {
  if (port >= 64) return;
  ppu->regs[port] = value;
  switch (port) {
    case 0x02:
      ppu->oam_address = value;
      ppu->oam_second = 0;
      ppu->oam_high_table = 0;
      break;
    case 0x04:
      if (!ppu->oam_second) {
        ppu->oam_latch = value;
      } else {
        ppu->oam[ppu->oam_address] = (uint16_t)(value << 8 | ppu->oam_latch);
        ppu->oam_address++;
      }
      ppu->oam_second ^= 1;
      break;
    case 0x15: ppu->vram_increment = (value & 3) == 0 ? 1 : (value & 3) == 1 ? 32 : 128;
      ppu->vram_increment_on_high = value >> 7;
      break;
    case 0x16: ppu->vram_address = (uint16_t)((ppu->vram_address & 0xFF00) | value); break;
    case 0x17: ppu->vram_address = (uint16_t)((ppu->vram_address & 0x00FF) | value << 8); break;
    case 0x18:
    case 0x19: {
      uint16_t &w = ppu->vram[ppu->vram_address & 0x7FFF];
      w = port == 0x18 ? (uint16_t)((w & 0xFF00) | value) : (uint16_t)((w & 0x00FF) | value << 8);
      if ((port == 0x19) == (ppu->vram_increment_on_high != 0)) ppu->vram_address += ppu->vram_increment;
      break;
    }
    default: break;
  }
}

void ppu_runLine(Ppu *, int) {}
