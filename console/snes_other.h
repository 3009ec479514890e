// The ROM loader: finds the cartridge's internal header by scoring four candidate
// positions, drops a copier header, decides the cartridge type and battery-RAM size,
// mirrors the image up to a power of two and installs it in the cartridge.
// Start-up calls snes_loadRom once.
#pragma once

#include <cstdint>

struct Snes;

// One parsed header candidate, kept only while loading.
struct CartHeader {
  int header_version;  // 1 plain, 2 title byte 20 is 0, 3 extended (maker 0x33)
  char name[22];       // title, bytes outside 0x20..0x7E shown as '.'
  uint8_t speed;
  uint8_t map_type;
  uint8_t coproc;
  uint8_t chips;
  uint32_t rom_size;
  uint32_t ram_size;
  uint8_t region;
  uint8_t maker;
  uint8_t version;
  uint16_t checksum_complement;
  uint16_t checksum;
  char maker_code[3];
  char game_code[5];
  uint32_t flash_size;
  uint32_t ex_ram_size;
  uint8_t special_version;
  uint8_t ex_coprocessor;
  int16_t score;
  bool pal;
  uint8_t cart_type;  // provisional: 1 LoROM, 2 HiROM
};

// Largest battery RAM a cartridge header may ask for.
enum : uint32_t { kCartMaxSramSize = 512 * 1024 };

// Installs the image in the console's cartridge. False after one message.
bool snes_loadRom(Snes *snes, const uint8_t *rom, int size);
// Parses and scores the candidate at P (64 header bytes and the 16 before P inside).
void readHeader(const uint8_t *rom, int size, int P, CartHeader *out);
// Path of the cartridge image the host loads (set before SnesInit); firmware and data
// files are also looked for in its folder ("" when unknown).
void snes_set_rom_path(const char *path);
const char *snes_rom_path();
