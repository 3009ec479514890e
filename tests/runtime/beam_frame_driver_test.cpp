// The beam frame driver in line mode: on the frame-runner check program a console left
// behind the CPU's clock (a sync stops at each IRQ point it crosses) is brought back,
// and the frame still ends; lines the beam passes during a long general DMA are drawn
// with the registers the transfer has written by then.
#include "runtime/beam_frame_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge_fixture.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class BeamDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { Start("frame_program"); }
  void Start(const char *program) {
    if (g_snes) release_console();
    rom_ = krvtest::read_file(krvtest::asm_program(program));
    ASSERT_FALSE(rom_.empty()) << program;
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
    PpuBeginDrawing(g_ppu, pixels_.data(), 256 * 4, 0);
  }
  // The red level of the white backdrop on a line, which follows the brightness.
  int level(int line) const { return (int)((pixels_[(size_t)line * 256 + 128] >> 16) & 0xFF); }
  void TearDown() override {
    snes_beam_frame_driver_set_line_render(false);
    cpu_select_program(nullptr, 0, nullptr, 0);
    RtlRegisterGame(nullptr);
    release_console();
  }
  std::vector<uint8_t> rom_;
  std::vector<uint32_t> pixels_ = std::vector<uint32_t>(256 * 240);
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

// The program's NMI starts 46 KiB into INIDISP from brightness bands of 4 KiB: the
// frame the stall runs through shows them rising down the picture, one band about
// every 24 lines; the next frame is at full brightness again.
TEST_F(BeamDriverTest, LinesPassedDuringALongDmaShowTheBrightnessOfTheirTime) {
  Start("dma_stall");
  int frames = 0;
  while (g_ram[0x11] == 0 && frames < 20) {
    RtlRunFrame(0);
    frames++;
  }
  ASSERT_EQ(g_ram[0x11], 1) << "the stall never ran";
  EXPECT_GE(g_snes->vpos, kSnesFirstBlankLine) << "the transfer ends in the next vertical blank";
  int changes = 0;
  for (int line = 1; line < 224; line++) {
    SCOPED_TRACE(line);
    ASSERT_GE(level(line), level(line - 1));
    if (level(line) != level(line - 1)) changes++;
  }
  EXPECT_GT(level(0), 0);  // band 1 by line 0
  EXPECT_GE(changes, 8);
  int last = level(223);
  EXPECT_LT(last, 255);

  RtlRunFrame(0);
  for (int line : {0, 100, 223}) EXPECT_EQ(level(line), 255) << line;
}

}  // namespace
