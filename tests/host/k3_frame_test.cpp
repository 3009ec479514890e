// The game's frame function on the frame-runner check program: the boot frame, the
// NMI on every later frame, and a console reset that restarts the program.
#include "host/k3_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class K3FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rom_ = krvtest::read_file(krvtest::asm_program("frame_program"));
    ASSERT_FALSE(rom_.empty());
    cpu_select_interpreted_program();
    K3ResetExecution();
    RtlRegisterGame(&kK3GameInfo);
    ASSERT_NE(SnesInit(rom_.data(), (uint32_t)rom_.size()), nullptr);
  }
  void TearDown() override {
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
  static int boot_lines(const std::string &err) {
    int n = 0;
    for (size_t at = 0; (at = err.find("[k3_rtl] LLE boot from RESET vector $008000", at)) != std::string::npos; at++)
      n++;
    return n;
  }
  std::vector<uint8_t> rom_;
};

TEST_F(K3FrameTest, BootFrameTakesNoNmiAndEveryLaterFrameOne) {
  testing::internal::CaptureStderr();
  RtlRunFrame(0);
  EXPECT_EQ(g_ram[0x0010], 0);  // the program turned the NMI on, but the boot frame delivers none
  RtlRunFrame(0);
  RtlRunFrame(0);
  EXPECT_EQ(boot_lines(testing::internal::GetCapturedStderr()), 1);
  EXPECT_EQ(g_ram[0x0010], 2);
}

TEST_F(K3FrameTest, ConsoleResetRestartsTheProgram) {
  for (int f = 0; f < 60; f++) RtlRunFrame(0);
  ASSERT_EQ(g_ram[0x0018], 1);  // done
  testing::internal::CaptureStderr();
  RtlReset(1);
  EXPECT_EQ(g_ram[0x0018], 0);  // work RAM was cleared
  RtlRunFrame(0);
  EXPECT_EQ(boot_lines(testing::internal::GetCapturedStderr()), 1);
  EXPECT_GT(g_ram[0x0014], 0);  // the program counts its calls down from 40 again
  EXPECT_EQ(g_ram[0x0010], 0);
  RtlRunFrame(0);
  EXPECT_EQ(g_ram[0x0010], 1);
}

}  // namespace
