// The beam frame driver in line mode on the frame-runner check program: a console left
// behind the CPU's clock (a sync stops at each IRQ point it crosses) is brought back,
// and the frame still ends.
#include "runtime/beam_frame_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge_fixture.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class BeamDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rom_ = krvtest::read_file(krvtest::asm_program("frame_program"));
    ASSERT_FALSE(rom_.empty());
    cpu_select_interpreted_program();
    info_ = RtlGameInfo{};
    info_.id = "beam";
    info_.run_frame = snes_beam_frame_driver_run_frame;
    info_.draw_ppu_frame = snes_beam_frame_driver_draw_ppu_frame;
    info_.on_reset = snes_beam_frame_driver_reset;
    snes_beam_frame_driver_set_line_render(true);
    RtlRegisterGame(&info_);
    snes_beam_frame_driver_reset();
    ASSERT_NE(SnesInit(rom_.data(), (uint32_t)rom_.size()), nullptr);
  }
  void TearDown() override {
    snes_beam_frame_driver_set_line_render(false);
    cpu_select_program(nullptr, 0, nullptr, 0);
    RtlRegisterGame(nullptr);
    release_console();
  }
  std::vector<uint8_t> rom_;
  RtlGameInfo info_;
};

TEST_F(BeamDriverTest, ConsoleBehindTheCpuIsBroughtBackAndTheFrameEnds) {
  for (int f = 0; f < 3; f++) RtlRunFrame(0);
  // H-IRQs on every line while the CPU masks them, and the CPU's clock 20 lines ahead
  // of the console's, as after a long DMA whose sync stopped at the first IRQ point.
  snes_writeReg(g_snes, 0x4207, 10);
  snes_writeReg(g_snes, 0x4208, 0);
  snes_writeReg(g_snes, 0x4200, (uint8_t)(g_snes->nmi_enable ? 0x90 : 0x10));
  g_cpu.i = 1;
  g_cpu.master_cycles += 20 * kSnesDotsPerLine;
  for (int f = 0; f < 3; f++) {
    RtlRunFrame(0);
    EXPECT_GE(g_snes->master_clock, g_cpu.master_cycles);
  }
}

}  // namespace
