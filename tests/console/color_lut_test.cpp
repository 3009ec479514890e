// Colour-response table: kind names, the black and white ends of each kind, the
// pixel index and alpha of the frame mapping, and the plain copy without a table.
#include "console/color_lut.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(ColorLut, KindNames) {
  int k = -1;
  EXPECT_TRUE(snes_color_lut_kind_from_name("crt", &k));
  EXPECT_EQ(k, 1);
  EXPECT_TRUE(snes_color_lut_kind_from_name("trinitron", &k));
  EXPECT_EQ(k, 3);
  EXPECT_FALSE(snes_color_lut_kind_from_name("CRT", &k));
  EXPECT_FALSE(snes_color_lut_kind_from_name(nullptr, &k));
  EXPECT_STREQ(snes_color_lut_kind_name(2), "Composite");
  EXPECT_STREQ(snes_color_lut_kind_name(9), "Raw");
}

TEST(ColorLut, BlackAndWhiteOfEachKind) {
  struct Case {
    int kind;
    uint8_t black, white;
  } cases[] = {{1, 13, 246}, {2, 29, 244}, {3, 7, 249}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(snes_color_lut_setup_kind(c.kind), 1);
    EXPECT_TRUE(snes_color_lut_active());
    uint32_t px[2] = {0xFF000000u, 0x00FFFFFFu}, out[2];
    snes_color_lut_map(px, out, 2);
    EXPECT_EQ(out[0], 0xFF000000u | c.black * 0x010101u);
    EXPECT_EQ(out[1], c.white * 0x010101u);
  }
  snes_color_lut_setup_kind(0);
}

TEST(ColorLut, MapUsesTheTopFiveBitsAndKeepsAlpha) {
  ASSERT_EQ(snes_color_lut_setup_kind(1), 1);
  // Same top five bits of each component -> the same entry; the alpha byte passes through.
  uint32_t px[3] = {0x12F81020u, 0x34FF1727u, 0x00F81020u}, out[3];
  snes_color_lut_map(px, out, 3);
  EXPECT_EQ(out[0] & 0xFFFFFF, out[1] & 0xFFFFFF);
  EXPECT_EQ(out[0] & 0xFFFFFF, out[2] & 0xFFFFFF);
  EXPECT_EQ(out[0] >> 24, 0x12u);
  EXPECT_EQ(out[1] >> 24, 0x34u);
  // Pure red is redder than its green and blue, and the mapping works in place.
  uint32_t red = 0x00FF0000;
  snes_color_lut_map(&red, &red, 1);
  EXPECT_GT((red >> 16) & 0xFF, (red >> 8) & 0xFF);
  EXPECT_GT((red >> 16) & 0xFF, red & 0xFF);
  snes_color_lut_setup_kind(0);
}

TEST(ColorLut, WithoutTableFramesPassUnchanged) {
  EXPECT_EQ(snes_color_lut_setup_kind(4), -1);
  EXPECT_FALSE(snes_color_lut_active());
  EXPECT_EQ(snes_color_lut_setup_kind(0), 0);
  std::vector<uint32_t> src = {0x12345678u, 0xFF00FF00u, 0x00000001u}, dst(3, 0);
  snes_color_lut_map(src.data(), dst.data(), src.size());
  EXPECT_EQ(dst, src);
}

TEST(ColorLutDeathTest, SetupFromEnvironment) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char *value;
    int result;
    bool active;
  } cases[] = {{"composite", 1, true}, {"raw", 0, false}, {"sepia", 0, false}, {"", 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EXIT(
        {
          setenv("HALYARD_SCREEN", c.value, 1);
          int r = snes_color_lut_setup();
          std::exit(r == c.result && snes_color_lut_active() == c.active ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
