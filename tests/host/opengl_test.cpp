// The OpenGL presenter's screenshot file, written without a context: a 32-bit
// bottom-up BMP whose header names its size, and the message for a file that cannot
// be opened.
#include "host/opengl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

uint32_t Le32(const std::vector<uint8_t> &b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

TEST(OpenGLScreenshot, BmpHeaderAndPixelsAsRead) {
  krvtest::ScratchDir dir;
  // 3 x 2 pixels in blue, green, red, alpha order, bottom row first.
  std::vector<uint8_t> px(3 * 2 * 4);
  for (size_t i = 0; i < px.size(); i++) px[i] = (uint8_t)(i * 7);
  std::string path = dir.file("shot.bmp");
  ASSERT_TRUE(OpenGLRenderer_WriteBmp(path.c_str(), px.data(), 3, 2));
  std::vector<uint8_t> b = krvtest::read_file(path);
  ASSERT_EQ(b.size(), 54u + 24u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  struct Field {
    size_t at;
    uint32_t value;
  } fields[] = {{2, 78}, {6, 0},   {10, 54}, {14, 40}, {18, 3}, {22, 2},
                {30, 0}, {34, 24}, {38, 0},  {42, 0},  {46, 0}, {50, 0}};
  for (const Field &f : fields) {
    SCOPED_TRACE(f.at);
    EXPECT_EQ(Le32(b, f.at), f.value);
  }
  EXPECT_EQ(b[26] | b[27] << 8, 1);   // planes
  EXPECT_EQ(b[28] | b[29] << 8, 32);  // bits per pixel
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.end()), px);
}

TEST(OpenGLScreenshot, AFileThatCannotBeOpenedIsReported) {
  krvtest::ScratchDir dir;
  uint8_t px[4] = {};
  std::string path = dir.file("missing/shot.bmp");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OpenGLRenderer_WriteBmp(path.c_str(), px, 1, 1));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Screenshot: couldn't open '" + path + "' for writing\n");
}

}  // namespace
