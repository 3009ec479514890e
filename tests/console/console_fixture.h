// Fixtures of the console tests: synthetic cartridge images with a well-formed
// internal header (a few KiB, no real ROM), and a console made over its own work
// RAM with such an image loaded and hard-reset.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/cart.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/snes_other.h"

namespace krvtest {

struct RomSpec {
  size_t size = 0x8000;
  int header = 0x7FC0;  // header position inside the image (before any copier header)
  uint8_t map = 0x20;   // map mode byte
  uint8_t type = 0x00;  // cartridge type byte (coprocessor << 4 | chips)
  uint8_t ram_exp = 0;  // RAM size exponent
  uint8_t maker = 0x01;
  uint8_t ex_coproc = 0;  // byte before the header
  const char *title = "TEST CARTRIDGE       ";
  bool copier = false;  // prepend a 512-byte copier header
};

// A cartridge image whose header scores 47 at `header`: map $20, region 1, valid
// checksum pair, reset vector $8000 pointing at SEI.
inline std::vector<uint8_t> make_rom(const RomSpec &spec) {
  std::vector<uint8_t> rom(spec.size, 0);
  uint8_t *h = rom.data() + spec.header;
  memcpy(h, spec.title, 21);
  h[21] = spec.map;
  h[22] = spec.type;
  h[23] = 5;
  h[24] = spec.ram_exp;
  h[25] = 1;
  h[26] = spec.maker;
  h[28] = 0xCB;  // complement $EDCB + checksum $1234 = $FFFF
  h[29] = 0xED;
  h[30] = 0x34;
  h[31] = 0x12;
  h[60] = 0x00;  // reset vector $8000
  h[61] = 0x80;
  h[-1] = spec.ex_coproc;
  rom[spec.header - 0x7FC0] = 0x78;  // SEI at the reset vector
  if (spec.copier) rom.insert(rom.begin(), 512, 0);
  return rom;
}

inline std::vector<uint8_t> cx4_rom(size_t size = 0x10000) {
  RomSpec spec;
  spec.size = size;
  spec.type = 0xF3;
  spec.ex_coproc = 0x10;
  spec.maker = 0x33;
  return make_rom(spec);
}

// A console over its own work RAM, with an image loaded and hard-reset.
struct Console {
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
  Snes *snes = nullptr;
  explicit Console(const std::vector<uint8_t> &rom = make_rom(RomSpec())) {
    snes = snes_init(wram.data());
    testing::internal::CaptureStderr();
    bool ok = snes_loadRom(snes, rom.data(), (int)rom.size());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ok);
    snes_reset(snes, true);
    g_ppu = snes->ppu;
  }
  ~Console() {
    if (g_ppu == snes->ppu) g_ppu = nullptr;
    snes_free(snes);
  }
  Console(const Console &) = delete;
  Console &operator=(const Console &) = delete;
};

}  // namespace krvtest
