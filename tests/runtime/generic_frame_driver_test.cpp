// The generic frame driver on the frame-runner check program: its record, the boot
// policy, frames that end at a WAI, and the interrupt frame it pushes in either mode.
#include "runtime/generic_frame_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge_fixture.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "runtime/common_rtl.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class GenericDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rom_ = krvtest::read_file(krvtest::asm_program("frame_program"));
    ASSERT_FALSE(rom_.empty());
    cpu_select_interpreted_program();
    snes_generic_frame_driver_set_boot_policy(nullptr);
    RtlRegisterGame(snes_generic_frame_driver_game_info("check"));
    g_rtl_game_info->driver_reset();
    ASSERT_NE(SnesInit(rom_.data(), (uint32_t)rom_.size()), nullptr);
  }
  void TearDown() override {
    snes_generic_frame_driver_set_boot_policy(nullptr);
    cpu_select_program(nullptr, 0, nullptr, 0);
    RtlRegisterGame(nullptr);
    release_console();
  }
  std::vector<uint8_t> rom_;
};

TEST_F(GenericDriverTest, RecordCarriesTheDriversHooksAndTitle) {
  const RtlGameInfo *info = snes_generic_frame_driver_game_info(nullptr);  // keeps the last title
  EXPECT_STREQ(info->id, "check");
  EXPECT_STREQ(info->save_prefix, "save");
  EXPECT_EQ(info->run_frame, snes_generic_frame_driver_run_frame);
  EXPECT_EQ(info->draw_ppu_frame, snes_generic_frame_driver_draw_ppu_frame);
  EXPECT_EQ(info->frame_begin, nullptr);
}

TEST_F(GenericDriverTest, BootPolicyKeepsEightPokesAndItsEntry) {
  BootPolicy many = {};
  many.count = 12;
  snes_generic_frame_driver_set_boot_policy(&many);
  EXPECT_EQ(snes_generic_frame_driver_boot_policy().count, 8u);
  BootPolicy entry = {};
  entry.entry_pc = 0x008000;
  snes_generic_frame_driver_set_boot_policy(&entry);
  testing::internal::CaptureStderr();
  RtlRunFrame(0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[frame-driver] boot policy: 0 poke(s), entry $008000\n"), std::string::npos);
  EXPECT_GT(g_ram[0x0014], 0);  // the program started: it counts its calls down from 40
  EXPECT_LE(g_ram[0x0014], 40);
}

TEST_F(GenericDriverTest, FrameThatReachesWaiEndsBeforeItsDeadline) {
  for (int f = 0; f < 60; f++) RtlRunFrame(0);  // the work is done by now; the program waits
  ASSERT_EQ(g_ram[0x0018], 1);
  uint64_t before = g_cpu.master_cycles;
  RtlRunFrame(0);
  EXPECT_LT(g_cpu.master_cycles - before, 357368u);
  EXPECT_EQ(g_ram[0x0010], 60);  // one NMI on every frame after the boot frame
}

TEST_F(GenericDriverTest, InterruptFrameHasThreeBytesInEmulationModeAndFourInNative) {
  for (int e = 0; e <= 1; e++) {
    SCOPED_TRACE(e ? "emulation" : "native");
    g_cpu.e = (uint8_t)e;
    g_cpu.S = 0x01F0;
    frame_driver_take_interrupt(0xFFEA, 0x123456);
    std::vector<uint8_t> pushed(g_ram + 0x01F0 - (e ? 2 : 3), g_ram + 0x01F1);
    std::vector<uint8_t> frame =
        e ? std::vector<uint8_t>{0x00, 0x56, 0x34} : std::vector<uint8_t>{0x00, 0x56, 0x34, 0x12};
    pushed[0] = 0;  // P varies
    EXPECT_EQ(pushed, frame);
    EXPECT_EQ(g_cpu.S, 0x01F0);  // the handler's RTI took the frame back
  }
}

TEST_F(GenericDriverTest, LineOneShowsTheFirstHdmaEntry) {
  // Backdrop white; HDMA channel 0 writes INIDISP from $7E:1000 one line at a time:
  // full brightness, dark, full brightness.
  ppu_write(g_ppu, 0x21, 0x00);
  ppu_write(g_ppu, 0x22, 0xFF);
  ppu_write(g_ppu, 0x22, 0x7F);
  const uint8_t table[] = {0x01, 0x0F, 0x01, 0x00, 0x01, 0x0F, 0x00};
  std::copy(table, table + sizeof table, g_ram + 0x1000);
  for (auto [reg, value] : {std::pair{0x4300, 0x00}, {0x4301, 0x00}, {0x4302, 0x00}, {0x4303, 0x10}, {0x4304, 0x7E}})
    dma_write(g_dma, (uint16_t)reg, (uint8_t)value);
  g_halyard_last_hdmaen = 0x01;
  std::vector<uint32_t> pixels(256 * 240);
  PpuBeginDrawing(g_ppu, pixels.data(), 256 * 4, 0);
  snes_generic_frame_driver_draw_ppu_frame();
  EXPECT_EQ(pixels[0 * 256] & 0xFFFFFF, 0xFFFFFFu);  // line 1
  EXPECT_EQ(pixels[1 * 256] & 0xFFFFFF, 0x000000u);  // line 2
  EXPECT_EQ(pixels[2 * 256] & 0xFFFFFF, 0xFFFFFFu);  // line 3
  PpuBeginDrawing(g_ppu, nullptr, 0, 0);
}

TEST_F(GenericDriverTest, ConsoleResetBootsTheProgramAgain) {
  for (int f = 0; f < 60; f++) RtlRunFrame(0);
  ASSERT_EQ(g_ram[0x0018], 1);
  RtlReset(1);
  RtlRunFrame(0);
  EXPECT_EQ(g_ram[0x0018], 0);
  EXPECT_GT(g_ram[0x0014], 0);  // counting its calls down from 40 again
  EXPECT_EQ(g_ram[0x0010], 0);  // a boot frame: no NMI
}

}  // namespace
