// Frame dumps: the frame range from the switches, the files of a frame, and the BMP
// header of a presented picture.
#include "host/framedump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

class FrameDumpTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override {
    Clear();
    FrameDump_Reset();
  }
  static void Clear() {
    for (const char *v :
         {"HALYARD_FRAMEDUMP_PIXELS", "HALYARD_FRAMEDUMP_START", "HALYARD_FRAMEDUMP_END", "HALYARD_FRAMEDUMP_VIDEO"})
      unsetenv(v);
  }
  void Init() {
    testing::internal::CaptureStderr();
    FrameDump_Init(dir_.file("dump").c_str());
    message_ = testing::internal::GetCapturedStderr();
  }
  std::string File(const char *name) { return dir_.file(std::string("dump/") + name); }
  krvtest::ScratchDir dir_;
  std::string message_;
};

uint32_t U32(const std::vector<uint8_t> &b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

TEST_F(FrameDumpTest, DumpsTheFramesInRange) {
  setenv("HALYARD_FRAMEDUMP_START", "0x10", 1);
  setenv("HALYARD_FRAMEDUMP_END", "20", 1);
  Init();
  EXPECT_NE(message_.find("frames 16..20"), std::string::npos) << message_;
  ASSERT_EQ(g_framedump_callback, framedump_callback);
  std::vector<uint8_t> wram(131072, 0);
  for (uint32_t f = 14; f <= 22; f++) g_framedump_callback(f, wram.data());
  for (uint32_t f = 14; f <= 22; f++) {
    SCOPED_TRACE(f);
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06u_wram.bin", f);
    EXPECT_EQ(krvtest::file_exists(File(name)), f >= 16 && f <= 20);
  }
  std::vector<uint8_t> bytes = krvtest::read_file(File("frame_000016.json"));
  std::string json(bytes.begin(), bytes.end());
  EXPECT_NE(json.find("\"crc32_wram\": \"0x"), std::string::npos) << json;
  // Without picture dumps a presented frame writes nothing.
  uint32_t pixel = 0;
  FrameDump_Present(16, &pixel, 4, 1, 1);
  EXPECT_FALSE(krvtest::file_exists(File("frame_000016.bmp")));
}

TEST_F(FrameDumpTest, APresentedPictureIsATopDownBmp) {
  setenv("HALYARD_FRAMEDUMP_PIXELS", "1", 1);
  Init();
  std::vector<uint32_t> pixels(512 * 448, 0x00112233u);
  FrameDump_Present(3, pixels.data(), 2048, 512, 448);
  std::vector<uint8_t> bmp = krvtest::read_file(File("frame_000003.bmp"));
  ASSERT_EQ(bmp.size(), 917558u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), 917558u);
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 18), 512u);
  EXPECT_EQ((int32_t)U32(bmp, 22), -448);
  EXPECT_EQ(bmp[28], 32);
  EXPECT_EQ(U32(bmp, 54), 0x00112233u);
}

}  // namespace
