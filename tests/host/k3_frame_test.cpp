// The game's frame function on the frame-runner check program: the boot frame, the
// NMI on every later frame, a console reset that restarts the program, and guarded
// snapshots.
#include "host/k3_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_console.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"
#include "support/test_support.h"

namespace {

class K3FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(k3test::BootK3Console("frame_program", &rom_)); }
  void TearDown() override { k3test::FreeK3Console(); }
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

// The game's snapshots carry the guard with the program module's identity and a
// checksum: a damaged one is refused before anything changes.
TEST_F(K3FrameTest, DamagedSnapshotIsRefusedUntouched) {
  EXPECT_EQ(std::string(K3SnapshotIdentity()).substr(0, 3), "k3:");
  EXPECT_GT(std::strlen(K3SnapshotIdentity()), 3u);
  for (int f = 0; f < 5; f++) RtlRunFrame(0);
  krvtest::ScratchDir dir;
  std::string path = dir.file("slot.sav");
  ASSERT_TRUE(RtlSaveSnapshot(path.c_str()));
  std::vector<uint8_t> good = krvtest::read_file(path);
  ASSERT_GT(good.size(), 100u);
  EXPECT_EQ(std::string(good.begin(), good.begin() + 7), "RSGUARD");
  for (int f = 0; f < 5; f++) RtlRunFrame(0);
  std::vector<uint8_t> ram(g_ram, g_ram + 0x20000);
  struct Case {
    const char *name;
    size_t at;  // byte flipped (beyond the end: the file is cut there instead)
  } cases[] = {{"header", 20}, {"payload", good.size() / 2}, {"checksum", good.size() - 1}, {"cut", good.size() + 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bad = good;
    if (c.at < bad.size())
      bad[c.at] ^= 0x5A;
    else
      bad.resize(bad.size() - 16);
    FILE *f = std::fopen(path.c_str(), "wb");
    std::fwrite(bad.data(), 1, bad.size(), f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RtlLoadSnapshot(path.c_str()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[snapshot] refused"), std::string::npos);
    EXPECT_TRUE(std::equal(ram.begin(), ram.end(), g_ram));
  }
}

}  // namespace
