// State dumps of a running console: the family of files with and without a picture,
// the frame BMP's rows, and dump names that are not one file name.
#include "host/state_dump.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_console.h"
#include "host/k3_frame.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class StateDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(k3test::BootK3Console("frame_program", &rom_));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; i++) RtlRunFrame(0);
    testing::internal::GetCapturedStderr();
  }
  void TearDown() override { k3test::FreeK3Console(); }
  std::set<std::string> Files() {
    std::set<std::string> names;
    if (DIR *d = opendir(dir_.path().c_str())) {
      while (dirent *e = readdir(d))
        if (e->d_name[0] != '.') names.insert(e->d_name);
      closedir(d);
    }
    return names;
  }
  std::string Text(const std::string &name) {
    std::vector<uint8_t> b = krvtest::read_file(dir_.file(name));
    return std::string(b.begin(), b.end());
  }
  krvtest::ScratchDir dir_;
  std::vector<uint8_t> rom_;
};

TEST_F(StateDumpTest, TheFamilyOfFiles) {
  EXPECT_EQ(snes_state_dump(dir_.path().c_str(), "a", nullptr, 0, 0, 0, 7), 0);
  std::set<std::string> want = {"a.wram.bin", "a.vram.bin", "a.cgram.bin", "a.oam.bin",  "a.regs.json",
                                "a.ppuw.tsv", "a.dma.tsv",  "a.apu.tsv",   "a.info.json"};
  EXPECT_EQ(Files(), want);  // no battery RAM, no SuperFX, no picture
  EXPECT_EQ(krvtest::read_file(dir_.file("a.oam.bin")).size(), 544u);
  EXPECT_NE(Text("a.info.json").find("\"fb_height\": 0"), std::string::npos);
  EXPECT_NE(Text("a.regs.json").find("\"frame\": 7,"), std::string::npos);
  EXPECT_EQ(Text("a.dma.tsv").find('\n'), Text("a.dma.tsv").size() - 1);  // the header alone

  // With a picture (a 300-wide buffer, 22 pixels of margin on the left).
  std::vector<uint32_t> pixels(300 * 224, 0);
  pixels[22] = 0x00AABBCCu;              // top-left pixel of the frame
  pixels[223 * 300 + 22] = 0x00112233u;  // bottom-left
  EXPECT_EQ(snes_state_dump(dir_.path().c_str(), "b", pixels.data(), 1200, 22, 224, 7), 0);
  std::vector<uint8_t> raw = krvtest::read_file(dir_.file("b.fb.bgrx"));
  ASSERT_EQ(raw.size(), 224u * 1024);
  EXPECT_EQ(raw[0], 0xCC);
  std::vector<uint8_t> bmp = krvtest::read_file(dir_.file("b.fb.bmp"));
  ASSERT_EQ(bmp.size(), 54u + 224 * 768);
  EXPECT_EQ(bmp[28], 24);
  EXPECT_EQ(bmp[54], 0x33);  // bottom-up: the last row first
  EXPECT_EQ(bmp[54 + 223 * 768 + 2], 0xAA);
}

TEST_F(StateDumpTest, ANameThatIsNotOneFileNameIsRefused) {
  uint8_t before = g_ram[0x10];
  for (const char *name : {"../escape", "sub/x", "..", ".", "", "a\\b"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(snes_state_dump(dir_.path().c_str(), name, nullptr, 0, 0, 0, 1), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[state_dump] refused dump name"), std::string::npos);
  }
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(krvtest::file_exists(dir_.path() + "/../escape.wram.bin"));
  EXPECT_EQ(g_ram[0x10], before);
}

}  // namespace
