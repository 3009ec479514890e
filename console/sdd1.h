// The S-DD1 of S-DD1 cartridges: its registers $4800-$4807, the memory controller that
// maps four 1 MiB ROM windows into banks $C0-$FF, the LoROM window of banks $00-$BF, and
// the decompressor that feeds an armed DMA channel or CPU reads of an armed address.
// The cartridge creates and saves it; the DMA unit and the memory map call into it.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;

struct Sdd1DmaChannel {
  uint8_t active;
  uint32_t src;
  uint32_t stream;  // input address reached
  uint32_t remaining;
  uint8_t decoded;
  uint8_t *out;  // owned
  uint32_t out_len, out_pos;
};

struct Sdd1CpuChannel {
  uint32_t addr;   // shadow of $43x2-$43x4
  uint16_t count;  // shadow of $43x5-$43x6
  uint8_t armed;
  uint8_t *out;  // owned
  uint32_t out_len, out_pos;
};

struct Sdd1 {
  uint8_t r4800, r4801;
  uint8_t r480x[4];  // $4804-$4807, stored & 0x8F
  const uint8_t *rom;
  uint32_t rom_size;
  Sdd1DmaChannel dma[8];
  Sdd1CpuChannel cpu[8];
};

enum : uint32_t { kSdd1SaveSize = 118, kSdd1NoOffset = 0xFFFFFFFFu };

Sdd1 *sdd1_create(const uint8_t *rom, uint32_t rom_size, uint8_t *ram, uint32_t ram_size);
void sdd1_destroy(Sdd1 *s);
void sdd1_reset(Sdd1 *s);
void sdd1_sync(Sdd1 *s, uint64_t master);
uint8_t sdd1_read(Sdd1 *s, uint16_t address);
void sdd1_write(Sdd1 *s, uint16_t address, uint8_t value);
void sdd1_dma_channel_write(Sdd1 *s, uint16_t address, uint8_t value);
void sdd1_dma_init(Sdd1 *s, int channel, uint32_t address, uint16_t count);
bool sdd1_dma_active(const Sdd1 *s, int channel);
uint8_t sdd1_dma_get_byte(Sdd1 *s, int channel);
uint32_t sdd1_dma_src_addr(const Sdd1 *s, int channel);
bool sdd1_cpu_read(Sdd1 *s, uint32_t address, uint8_t *out);
uint8_t sdd1_mmc_read(Sdd1 *s, uint32_t address);
// ROM offsets, or kSdd1NoOffset when the address maps to nothing.
uint32_t sdd1_mmc_offset(const Sdd1 *s, uint32_t address);
uint32_t sdd1_lorom_window_offset(const Sdd1 *s, uint8_t bank, uint16_t address);
void sdd1_saveload(Sdd1 *s, serializer *ser);

// Decompresses `out_len` bytes of the stream in a host buffer (bytes past its end read
// 0); returns the number of input bytes the decoder moved past.
size_t sdd1_decompress_to_buf(const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len);
