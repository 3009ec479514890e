// The DMA unit: the console's eight DMA channels, their registers $43x0-$43xF,
// general DMA (run to completion inside a $420B write) and HDMA (one step per visible
// line, driven by the beam or by a frame driver). Owned by the console aggregate
// (g_dma); the memory map, the beam and the frame drivers call it.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;
struct Snes;

// One channel; snapshots store the eight records verbatim (26 bytes each).
struct DmaChannel {
  uint8_t bAdr;  // $43x1
  uint8_t reserved1;
  uint16_t aAdr;  // $43x2/3; HDMA table start
  uint8_t aBank;  // $43x4; HDMA table bank
  uint8_t reserved5;
  uint16_t size;    // $43x5/6 (0 = 65,536); HDMA indirect address
  uint8_t indBank;  // $43x7
  uint8_t reserved9;
  uint16_t table_adr;  // $43x8/9
  uint8_t rep_count;   // $43xA
  uint8_t spare_byte;  // $43xB and $43xF
  uint8_t dma_active;
  uint8_t hdmaActive;
  uint8_t mode;       // $43x0 bits 0-2
  uint8_t fixed;      // bit 3
  uint8_t decrement;  // bit 4
  uint8_t indirect;   // bit 6
  uint8_t fromB;      // bit 7
  uint8_t spare_bit;  // bit 5
  uint8_t do_transfer;
  uint8_t terminated;
  uint8_t off_index;  // byte position in the transfer unit of a general DMA
  uint8_t reserved25;
};
static_assert(sizeof(DmaChannel) == 26, "DMA channel record is 26 bytes");

struct Dma {
  Snes *snes;
  uint8_t hdma_pending_init;  // one bit per channel: table still needs its set-up
  DmaChannel channel[8];
  uint32_t dma_timer;
  uint8_t dma_busy;
};

typedef void (*DmaVramNotifyHook)(uint8_t bank, uint16_t address, uint16_t vram_address, uint16_t byte_count);
typedef void (*DmaOamXyNotifyHook)(uint8_t bank, uint16_t address, int sprite_index, uint8_t b_address, int channel);

extern DmaVramNotifyHook g_vram_notify_hook;
extern DmaOamXyNotifyHook g_oam_xy_notify_hook;

// Bytes per unit and B-address offsets of the eight transfer modes.
extern const uint8_t kDmaTransferLength[8];
extern const uint8_t kDmaBAdrOffsets[8][4];

Dma *dma_init(Snes *snes);
void dma_free(Dma *dma);
void dma_reset(Dma *dma);
void dma_saveload(Dma *dma, serializer *s);

uint8_t dma_read(Dma *dma, uint16_t address);
void dma_write(Dma *dma, uint16_t address, uint8_t value);

void dma_startDma(Dma *dma, uint8_t value, bool hdma);
bool dma_cycle(Dma *dma);
// Runs a general DMA until `bytes` more bytes have moved or it ends; the bytes moved.
uint32_t dma_move_bytes(Dma *dma, uint32_t bytes);
void dma_initHdma(Dma *dma);
void dma_doHdma(Dma *dma);
void dma_primeHdmaFirstLine(Dma *dma);

uint8_t dma_hdma_pending_init_get(Dma *dma);
void dma_hdma_pending_init_set(Dma *dma, uint8_t mask);

void dma_set_vram_notify_hook(DmaVramNotifyHook hook);
void dma_set_oam_xy_notify_hook(DmaOamXyNotifyHook hook);

// Loading: true when the 8 bytes `offset` ahead are the picture unit's block tag
// ("PPU0", 66,656), which tells an older 216-byte DMA block from the current one.
bool dma_stream_has_ppu_tag_at(serializer *s, size_t offset);

bool dma_source_is_offmap(uint8_t cart_type, bool fromB, uint8_t bank, uint16_t address);
