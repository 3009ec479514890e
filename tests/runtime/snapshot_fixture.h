// Fixture of the snapshot, rollback and battery-RAM tests: a console made over its
// own work RAM with a synthetic cartridge image, installed as the runtime's console
// (g_snes, g_cpu, g_sram) with no game registered, and put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/serializer.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/console_fixture.h"
#include "console/cpu.h"
#include "console/dma.h"
#include "console/dsp.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"

namespace krvtest {

// A console installed as the runtime's own.
struct RuntimeConsole {
  Console console;
  explicit RuntimeConsole(const std::vector<uint8_t> &rom = cx4_rom()) : console(rom) {
    g_snes = console.snes;
    g_snes_cpu = console.snes->cpu;
    g_dma = console.snes->dma;
    g_ppu = console.snes->ppu;
    g_sram = console.snes->cart->ram;
    g_sram_size = console.snes->cart->ram_size;
    console.snes->cpu->flag_e = 0;  // start-up puts the console's CPU record in native mode
    cpu_state_init(&g_cpu, console.wram.data());
    g_rtl_game_info = nullptr;
    snes_saveload_set_version(10);
  }
  ~RuntimeConsole() {
    g_snes = nullptr;
    g_snes_cpu = nullptr;
    g_dma = nullptr;
    g_sram = nullptr;
    g_sram_size = 0;
    g_rtl_game_info = nullptr;
    snes_saveload_set_version(10);
  }
  RuntimeConsole(const RuntimeConsole &) = delete;
  RuntimeConsole &operator=(const RuntimeConsole &) = delete;
  Snes *snes() const { return console.snes; }
};

// Puts the console in a state far from reset: registers, beam, memories, sound.
inline void stir_console(Snes *s, uint8_t seed) {
  s->wram[0x0100] = seed;
  s->wram[0x1FFFF] = (uint8_t)(seed ^ 0x5A);
  snes_writeReg(s, 0x4200, 0x81);
  snes_writeReg(s, 0x4202, seed);
  snes_writeReg(s, 0x4203, 3);
  snes_writeBBus(s, 0x05, 0x09);  // BG mode
  snes_writeBBus(s, 0x21, 0x10);  // CGRAM address
  snes_writeBBus(s, 0x22, seed);  // CGRAM low byte
  snes_writeBBus(s, 0x22, 0x11);  // CGRAM high byte
  s->apu->sound_ram[0x200] = (uint8_t)(seed + 1);
  s->cpu->A = (uint16_t)(seed * 257);
  snes_sync_master_clock(s, (uint64_t)seed * 1364 * 3 + 101);
  g_cpu.A = (uint16_t)(0x1200 + seed);
  g_cpu.master_cycles = s->master_clock;
}

// The current snapshot bytes (the layout written now).
inline std::vector<uint8_t> snapshot_bytes() {
  size_t need = RtlSaveSnapshotToMemory(nullptr, 0);
  std::vector<uint8_t> out(need);
  EXPECT_EQ(RtlSaveSnapshotToMemory(out.data(), out.size()), need);
  return out;
}

inline uint32_t le32(const uint8_t *p) { return (uint32_t)p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
inline uint64_t le64(const uint8_t *p) { return (uint64_t)le32(p) | (uint64_t)le32(p + 4) << 32; }
inline void put_le32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = (uint8_t)(v >> (8 * i));
}

}  // namespace krvtest
