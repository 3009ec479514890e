// The save-state browser on the frame-runner check program, with its saves in a
// scratch folder: opening and navigation, saving with a thumbnail, the thumbnail
// file's exact form, and refusals that leave the running game and the old files alone.
#include "host/snes_savestate_menu.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/digest.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_console.h"
#include "host/k3_frame.h"
#include "host/snes_osd.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "runtime/sram_file.h"
#include "support/test_support.h"

namespace {

void WriteFile(const std::string &path, const std::vector<uint8_t> &bytes) {
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

constexpr uint32_t kA = 0x100, kB = 0x1, kX = 0x200, kUp = 0x10, kDown = 0x20, kChord = 0x804;

class StateMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(k3test::BootK3Console("frame_program", &rom_));
    RtlSetSaveRoot(dir_.path().c_str());
    snes_savestate_menu_reset_for_test();
    snes_osd_reset_for_test(nullptr, nullptr, 0);
    std::vector<uint32_t> frame(256 * 224, 0x00336699u);
    snes_savestate_menu_note_frame(frame.data(), 256, 224);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 12; i++) RtlRunFrame(0);
    testing::internal::GetCapturedStderr();
  }
  void TearDown() override {
    snes_savestate_menu_reset_for_test();
    RtlSetSaveRoot(nullptr);
    k3test::FreeK3Console();
  }
  static void Open() {
    snes_savestate_menu_poll_open(0);
    ASSERT_EQ(snes_savestate_menu_poll_open(kChord), 1);
  }
  // A press and its release.
  static void Press(uint32_t button, uint32_t now = 0) {
    snes_savestate_menu_poll_nav(button, now);
    snes_savestate_menu_poll_nav(0, now + 1);
  }
  std::string Slot(int slot) {
    char path[512];
    RtlSaveSlotPath(slot, path, sizeof path);
    return path;
  }
  static uint32_t Hash() { return crc32_compute(g_ram, sizeof g_ram) ^ g_cpu.A ^ g_cpu.S << 16; }
  krvtest::ScratchDir dir_;
  std::vector<uint8_t> rom_;
};

TEST_F(StateMenuTest, OpensOnTheChordAndWrapsTheSelection) {
  EXPECT_EQ(snes_savestate_menu_poll_open(kChord), 1);
  EXPECT_EQ(snes_savestate_menu_poll_open(kChord), 0);  // held: stays open, opens nothing
  snes_savestate_menu_poll_nav(kChord, 0);              // still held: not a new press
  EXPECT_EQ(snes_savestate_menu_is_open(), 1);
  Press(kUp, 100);
  EXPECT_EQ(snes_savestate_menu_selected(), 12);  // the quick slot
  Press(kDown, 200);
  EXPECT_EQ(snes_savestate_menu_selected(), 0);
  // Held Down: a step at the press, one 350 ms later, then every 90 ms.
  for (uint32_t t : {1000u, 1349u, 1350u, 1439u, 1440u}) snes_savestate_menu_poll_nav(kDown, t);
  EXPECT_EQ(snes_savestate_menu_selected(), 3);
  snes_savestate_menu_handle_key('=', 0);
  EXPECT_EQ(snes_savestate_menu_selected(), 11);
  snes_savestate_menu_handle_key('q', 1);  // a repeated key event
  EXPECT_EQ(snes_savestate_menu_selected(), 11);
  snes_savestate_menu_poll_nav(kB, 2000);
  EXPECT_EQ(snes_savestate_menu_is_open(), 0);
  // B that closed it reaches the game only after it was released once.
  EXPECT_EQ(snes_savestate_menu_filter_guest_input(kB | kA), kA);
  EXPECT_EQ(snes_savestate_menu_filter_guest_input(0), 0u);
  EXPECT_EQ(snes_savestate_menu_filter_guest_input(kB), kB);
  // The keyboard closes it too.
  snes_savestate_menu_poll_open(0);
  ASSERT_EQ(snes_savestate_menu_poll_open(kChord), 1);
  snes_savestate_menu_handle_key(27, 0);
  EXPECT_EQ(snes_savestate_menu_is_open(), 0);
  const uint32_t *panel = nullptr;
  int w = 1, h = 1;
  EXPECT_EQ(snes_savestate_menu_overlay_image(&panel, &w, &h), 0);
  EXPECT_EQ(panel, nullptr);
  EXPECT_EQ(w + h, 0);
}

TEST_F(StateMenuTest, SavingWritesTheSlotAndItsThumbnail) {
  Open();
  Press(kX);
  EXPECT_STREQ(snes_savestate_menu_status(), "SAVED SLOT 01");
  int w = 0;
  snes_osd_image(nullptr, &w, nullptr);
  EXPECT_EQ(w, 16 * 12 + 8);  // "Slot 1 saved": the number on the panel, not the index
  std::vector<uint8_t> thumb = krvtest::read_file(Slot(0) + ".thumb");
  ASSERT_EQ(thumb.size(), 57356u);
  EXPECT_EQ(std::string(thumb.begin(), thumb.begin() + 4), "STHB");
  uint32_t pixel = 0;
  std::memcpy(&pixel, &thumb[12], 4);
  EXPECT_EQ(pixel, 0xFF336699u);
  std::vector<uint32_t> read(128 * 112);
  EXPECT_TRUE(snes_savestate_menu_read_thumb(0, read.data()));

  // Damaged thumbnails count as none: one row short, a wrong height.
  thumb.pop_back();
  WriteFile(Slot(1) + ".thumb", thumb);
  thumb.push_back(0xFF);
  thumb[8] = 111;
  WriteFile(Slot(2) + ".thumb", thumb);
  EXPECT_FALSE(snes_savestate_menu_read_thumb(1, read.data()));
  EXPECT_FALSE(snes_savestate_menu_read_thumb(2, read.data()));
  const uint32_t *panel = nullptr;
  int pw = 0, ph = 0;
  EXPECT_EQ(snes_savestate_menu_overlay_image(&panel, &pw, &ph), 1);
  EXPECT_EQ(pw * 1000 + ph, 512448);
}

TEST_F(StateMenuTest, LoadingRestoresTheSlotAndClosesTheBrowser) {
  Open();
  Press(kX);
  uint32_t saved = Hash();
  testing::internal::CaptureStderr();
  for (int i = 0; i < 10; i++) RtlRunFrame(0);
  Press(kA);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Hash(), saved);
  EXPECT_EQ(snes_savestate_menu_is_open(), 0);
}

TEST_F(StateMenuTest, ADamagedSlotIsRefusedAndTheGameIsUntouched) {
  Open();
  snes_savestate_menu_handle_key('5', 0);
  Press(kA);
  EXPECT_STREQ(snes_savestate_menu_status(), "SLOT 05 IS EMPTY");
  std::vector<uint8_t> junk(4000, 0xA5);
  std::memcpy(junk.data(), "SLTR", 4);
  WriteFile(Slot(4), junk);
  uint32_t before = Hash();
  testing::internal::CaptureStderr();
  Press(kA);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[snapshot] refused"), std::string::npos) << err;
  EXPECT_STREQ(snes_savestate_menu_status(), "LOAD FAILED: SLOT 05");
  EXPECT_EQ(snes_savestate_menu_is_open(), 1);
  EXPECT_EQ(Hash(), before);
}

TEST_F(StateMenuTest, AFullDiskKeepsThePreviousSlotFileWhole) {
  Open();
  Press(kX);
  std::vector<uint8_t> slot = krvtest::read_file(Slot(0));
  std::vector<uint8_t> thumb = krvtest::read_file(Slot(0) + ".thumb");
  ASSERT_FALSE(slot.empty());
  testing::internal::CaptureStderr();
  for (int i = 0; i < 10; i++) RtlRunFrame(0);
  // Files may grow to 16 KiB only: the snapshot and the thumbnail cannot be written.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = {16384, old.rlim_max};
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Press(kX, 10);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(snes_savestate_menu_status(), "SAVE FAILED: SLOT 01");
  EXPECT_EQ(krvtest::read_file(Slot(0)), slot);
  EXPECT_EQ(krvtest::read_file(Slot(0) + ".thumb"), thumb);
}

}  // namespace
