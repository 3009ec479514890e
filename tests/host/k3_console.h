// Test fixture of the host's game-level units: a console made from one of the test
// programs (tests/asm) with the game's record registered and the program run in the
// interpreter, and everything released afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_frame.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace k3test {

// Boots `program` as the game; false when it is missing or refused.
inline bool BootK3Console(const char *program, std::vector<uint8_t> *rom) {
  *rom = krvtest::read_file(krvtest::asm_program(program));
  if (rom->empty()) return false;
  cpu_select_interpreted_program();
  K3ResetExecution();
  RtlRegisterGame(&kK3GameInfo);
  return SnesInit(rom->data(), (uint32_t)rom->size()) != nullptr;
}

inline void FreeK3Console() {
  cpu_select_program(nullptr, 0, nullptr, 0);
  RtlRegisterGame(nullptr);
  if (g_snes) snes_free(g_snes);
  g_snes = nullptr;
  g_snes_cpu = nullptr;
  g_dma = nullptr;
  g_ppu = nullptr;
  g_rom = g_sram = nullptr;
  g_sram_size = 0;
}

// The fixture: the frame-runner check program unless a test boots another.
class K3ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(BootK3Console("frame_program", &rom_)); }
  void TearDown() override { FreeK3Console(); }
  std::vector<uint8_t> rom_;
};

}  // namespace k3test
