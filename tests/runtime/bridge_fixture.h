// Fixture of the interpreter-bridge tests: a console without a cartridge, so guest code
// runs from the work-RAM mirror of bank $00 ($00:0000-$1FFF), a native-mode CPU with
// 8-bit registers and S at $1FFF, and a dispatch table the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/rtl_game.h"

// Frees the console that SnesInit made, so that later tests start without one.
inline void release_console() {
  if (g_snes) snes_free(g_snes);
  g_snes = nullptr;
  g_snes_cpu = nullptr;
  g_dma = nullptr;
  g_ppu = nullptr;
  g_rom = g_sram = nullptr;
  g_sram_size = 0;
}

class BridgeTest : public ::testing::Test {
 public:
  // Guest code in the work-RAM mirror.
  static void code(uint16_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) g_ram[at++] = b;
  }

 protected:
  void SetUp() override {
    cpu_select_program(nullptr, 0, nullptr, 0);
    ASSERT_NE(SnesInit(nullptr, 0), nullptr);
    std::memset(g_ram, 0, sizeof g_ram);
    g_cpu.e = 0;
    cpu_unpack_p(&g_cpu, 0x34);  // 8-bit A and X, IRQs masked
    g_cpu.S = 0x1FFF;
    snes_frame_counter = 0;
    WatchdogFrameStart();
    interp_bridge_set_master_deadline(0);
    interp_bridge_lle_took_wai();
    interp_bridge_lle_took_quiescent();
  }
  void TearDown() override {
    interp_bridge_set_master_deadline(0);
    cpu_select_program(nullptr, 0, nullptr, 0);
    release_console();
  }
  void select(const DispatchEntry *rows, uint32_t count) { cpu_select_program(rows, count, nullptr, 0); }
  // One scheduler slice from pc24 under a deadline `after` clocks from now (0: none).
  static int slice(uint32_t pc24, uint64_t after = 0) {
    interp_bridge_set_master_deadline(after ? g_cpu.master_cycles + after : 0);
    int r = interp_bridge_run_until_quiescent(&g_cpu, pc24);
    interp_bridge_set_master_deadline(0);
    return r;
  }
};
