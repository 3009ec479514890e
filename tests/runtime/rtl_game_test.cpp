// Start-up, reset and the frame runner: battery RAM across resets, the state
// generation, the input word and the pads, the frame hooks, and a frame cut by the
// watchdog that still completes its bookkeeping.
#include "runtime/rtl_game.h"

#include <gtest/gtest.h>

#include <csetjmp>

#include "bridge_fixture.h"
#include "console/joypad.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/k3_spc_player.h"
#include "runtime/rtl_audio.h"

namespace {

int s_frames_run = 0;
int s_frame_ends = 0;
bool s_begin_answer = true;
uint32_t s_begin_replacement = 0;

void counts_frame() { s_frames_run++; }
void counts_end() { s_frame_ends++; }
bool begin_hook(uint32_t *input) {
  if (s_begin_replacement) *input = s_begin_replacement;
  return s_begin_answer;
}
// A frame that the watchdog cuts inside nested runs.
void cut_by_watchdog() {
  g_interp_sched.interp_bridge_depth = 3;
  g_interp_sched.lle_sched_depth = 1;
  longjmp(g_watchdog_jmp, 1);
}

class RtlGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    info_ = RtlGameInfo{};
    info_.id = "test";
    info_.run_frame = counts_frame;
    info_.frame_begin = begin_hook;
    info_.frame_end = counts_end;
    s_frames_run = s_frame_ends = 0;
    s_begin_answer = true;
    s_begin_replacement = 0;
    RtlRegisterGame(&info_);
    ASSERT_NE(SnesInit(nullptr, 0), nullptr);  // no cartridge: 2 KiB of battery RAM
    snes_frame_counter = 0;
  }
  void TearDown() override {
    RtlRegisterGame(nullptr);
    release_console();
  }
  RtlGameInfo info_;
};

TEST_F(RtlGameTest, ResetKeepsOrErasesBatteryRam) {
  ASSERT_EQ(g_sram_size, 2048u);
  g_sram[7] = 0x5A;
  RtlReset(1);
  EXPECT_EQ(g_sram[7], 0x5A);
  RtlReset(0);
  EXPECT_EQ(g_sram[7], 0x00);
}

TEST_F(RtlGameTest, EveryResetIsANewStateGeneration) {
  uint64_t before = RtlStateGeneration();
  RtlReset(1);
  RtlReset(1);
  EXPECT_EQ(RtlStateGeneration(), before + 2);
  EXPECT_EQ(snes_frame_counter, 0u);
}

TEST_F(RtlGameTest, ResetInitialisesTheGamesSoundPlayer) {
  static int s_initialised = 0;
  SpcPlayer player{};
  player.initialize = [](SpcPlayer *) { s_initialised++; };
  g_spc_player = &player;
  RtlReset(1);
  g_spc_player = nullptr;
  RtlReset(1);  // no player: nothing to call
  EXPECT_EQ(s_initialised, 1);
}

TEST_F(RtlGameTest, OpposingDirectionsCancelInTheInputWord) {
  struct Case {
    uint32_t input;
    uint16_t pad1, pad2;
  } cases[] = {
      {0x000030, 0x000, 0x000},  // Up + Down
      {0x0000F0, 0x000, 0x000},  // all four
      {0x000070, 0x040, 0x000},  // Left only remains
      {0x0C0101, 0x101, 0x000},  // pad 2's Left + Right (bits 18, 19) cancel; pad 1 keeps B + A
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.input);
    RtlRunFrame(c.input);
    EXPECT_EQ(joypad_get_pad(0), c.pad1);
    EXPECT_EQ(joypad_get_pad(1), c.pad2);
    EXPECT_EQ(g_snes->pad_word[0], c.pad1);
  }
  RtlSetPadState(1, 0x0FFF);
  EXPECT_EQ(RtlGetPadState(1), 0x0F0F);
  EXPECT_EQ(g_snes->pad_word[1], 0x0F0F);
}

TEST_F(RtlGameTest, FrameBeginHookMayReplaceOrSkipTheFrame) {
  s_begin_replacement = 0x000100;  // A
  RtlRunFrame(0);
  EXPECT_EQ(joypad_get_pad(0), 0x100);
  EXPECT_EQ(snes_frame_counter, 1u);
  s_begin_answer = false;
  RtlRunFrame(0);
  EXPECT_EQ(snes_frame_counter, 1u);
  EXPECT_EQ(s_frames_run, 1);
  EXPECT_EQ(s_frame_ends, 1);
}

TEST_F(RtlGameTest, WatchdogCutFrameStillCompletesAndLeavesNoNesting) {
  info_.run_frame = cut_by_watchdog;
  RtlRunFrame(0);
  EXPECT_EQ(snes_frame_counter, 1u);
  EXPECT_EQ(s_frame_ends, 1);
  EXPECT_EQ(g_interp_sched.interp_bridge_depth, 0);
  EXPECT_EQ(g_interp_sched.lle_sched_depth, 0);
}

TEST_F(RtlGameTest, SpeculativeFrameStillCounts) {
  RtlSetSpeculativeFrame(true);
  RtlRunFrame(0);
  RtlSetSpeculativeFrame(false);
  EXPECT_EQ(snes_frame_counter, 1u);
  EXPECT_EQ(s_frames_run, 1);
}

TEST_F(RtlGameTest, StartUpRefusesAnImageItCannotLoad) {
  const uint8_t junk[16] = {};
  testing::internal::CaptureStderr();
  EXPECT_EQ(SnesInit(junk, sizeof junk), nullptr);
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(rtl_game_title(), "test");
  RtlRegisterGame(nullptr);
  EXPECT_STREQ(rtl_game_title(), "unknown");
}

}  // namespace
