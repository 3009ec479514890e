// Rewind on the frame-runner check program: the start-up message and the clamps of
// the switches, the filmstrip's opening rule and selection, and a commit that loads
// the selected snapshot and forgets the newer ones.
#include "host/snes_rewind.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/digest.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_console.h"
#include "host/k3_frame.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class RewindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *v : {"HALYARD_REWIND", "HALYARD_REWIND_DEPTH", "HALYARD_REWIND_INTERVAL"}) unsetenv(v);
    ASSERT_TRUE(k3test::BootK3Console("frame_program", &rom_));
    snes_rewind_set_defaults(1, 0, 0);
  }
  void TearDown() override {
    snes_rewind_shutdown();
    for (const char *v : {"HALYARD_REWIND", "HALYARD_REWIND_DEPTH", "HALYARD_REWIND_INTERVAL"}) unsetenv(v);
    k3test::FreeK3Console();
  }
  static std::string Configure() {
    snes_rewind_shutdown();
    testing::internal::CaptureStderr();
    snes_rewind_configure();
    return testing::internal::GetCapturedStderr();
  }
  static uint32_t Hash() { return crc32_compute(g_ram, sizeof g_ram); }
  std::vector<uint8_t> rom_;
};

TEST_F(RewindTest, StartUpMessageAndClamps) {
  EXPECT_EQ(Configure(), "[snes_rewind] 60 snapshots every 6 frames (6.0s of history)\n");
  struct Case {
    const char *depth, *interval;
    int want_depth, want_interval;
  } cases[] = {{"1000", "0", 240, 1}, {"2", "90", 4, 60}, {"", "", 60, 6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.depth);
    setenv("HALYARD_REWIND_DEPTH", c.depth, 1);
    setenv("HALYARD_REWIND_INTERVAL", c.interval, 1);
    Configure();
    EXPECT_EQ(snes_rewind_depth(), c.want_depth);
    EXPECT_EQ(snes_rewind_interval(), c.want_interval);
  }
  setenv("HALYARD_REWIND", "0", 1);
  EXPECT_EQ(Configure(), "");
  EXPECT_EQ(snes_rewind_enabled(), 0);
  setenv("HALYARD_REWIND", "1", 1);  // does not enable what the configuration turned off
  snes_rewind_set_defaults(0, 0, 0);
  Configure();
  EXPECT_EQ(snes_rewind_enabled(), 0);
}

TEST_F(RewindTest, CommitLoadsTheSelectionAndForgetsTheNewerOnes) {
  setenv("HALYARD_REWIND_INTERVAL", "1", 1);
  Configure();
  testing::internal::CaptureStderr();
  RtlRunFrame(0);
  snes_rewind_note_frame();
  EXPECT_EQ(snes_rewind_open(), 0);  // one snapshot: nothing to scrub
  std::vector<uint32_t> hashes = {Hash()};
  for (int i = 0; i < 9; i++) {
    RtlRunFrame(0);
    snes_rewind_note_frame();
    hashes.push_back(Hash());
  }
  ASSERT_EQ(snes_rewind_count(), 10);
  ASSERT_EQ(snes_rewind_open(), 1);
  EXPECT_EQ(snes_rewind_step(+1), 0);  // newer than the newest: unchanged
  for (int i = 0; i < 3; i++) snes_rewind_step(-1);
  EXPECT_FLOAT_EQ(snes_rewind_selected_seconds(), 3.0f / 60.0f);
  const uint32_t *strip = nullptr;
  int w = 0, h = 0;
  EXPECT_EQ(snes_rewind_overlay_image(&strip, &w, &h), 1);
  EXPECT_EQ(w * 1000 + h, 512176);
  RtlRunFrame(0);  // the game moved on since the newest capture
  snes_rewind_commit();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(snes_rewind_is_open(), 0);
  EXPECT_EQ(snes_rewind_count(), 7);
  EXPECT_EQ(Hash(), hashes[6]);
  EXPECT_EQ(snes_rewind_overlay_image(&strip, &w, &h), 0);
  EXPECT_EQ(strip, nullptr);
  for (int i = 0; i < 12; i++) snes_rewind_step(-1);  // closed: nothing moves
  EXPECT_EQ(snes_rewind_step(-1), 0);
}

TEST_F(RewindTest, AFullRingOverwritesItsOldestSlot) {
  setenv("HALYARD_REWIND_DEPTH", "4", 1);
  setenv("HALYARD_REWIND_INTERVAL", "1", 1);
  Configure();
  testing::internal::CaptureStderr();
  std::vector<uint32_t> hashes;
  for (int i = 0; i < 9; i++) {
    RtlRunFrame(0);
    snes_rewind_note_frame();
    hashes.push_back(Hash());
  }
  EXPECT_EQ(snes_rewind_count(), 4);
  ASSERT_EQ(snes_rewind_open(), 1);
  for (int i = 0; i < 10; i++) snes_rewind_step(-1);  // stops at the oldest kept
  snes_rewind_commit();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Hash(), hashes[5]);
  EXPECT_EQ(snes_rewind_count(), 1);
}

}  // namespace
