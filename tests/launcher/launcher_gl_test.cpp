// Launcher pictures without a GL context: decoding image files and colour keying.
#include "launcher/launcher_gl.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <vector>

#include "launcher_test_dir.h"

namespace {

TEST(LauncherGl, ImageLoadGivesRgbaOrNothing) {
  LauncherTestDir dir;
  const uint8_t rgb[2 * 3] = {10, 20, 30, 40, 50, 60};
  ASSERT_TRUE(stbi_write_png(dir.file("two.png").c_str(), 2, 1, 3, rgb, 6));
  dir.write("junk.png", "not a picture");
  int w = -1, h = -1;
  uint8_t *px = launcher_image_load_rgba(dir.file("two.png").c_str(), &w, &h);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(std::vector<uint8_t>(px, px + 8), (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
  launcher_image_free(px);
  for (const std::string &path : {std::string(), dir.file("missing.png"), dir.file("junk.png")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(launcher_image_load_rgba(path.c_str(), &w, &h), nullptr);
    EXPECT_EQ(w, 0);
  }
  EXPECT_EQ(launcher_image_load_rgba(nullptr, &w, &h), nullptr);
}

TEST(LauncherGl, ColorKeyClearsAlphaNearTheFirstPixel) {
  struct Case {
    int tolerance;
    std::vector<uint8_t> alpha;  // of the four pixels below
  } cases[] = {{0, {0, 0, 255, 255}}, {-3, {0, 0, 255, 255}}, {2, {0, 0, 0, 255}}, {255, {0, 0, 0, 0}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tolerance);
    std::vector<uint8_t> px = {
        200, 0, 200, 255,  // the key
        200, 0, 200, 255,  // exactly the key
        202, 1, 198, 255,  // within 2
        100, 0, 200, 255,  // red far off
    };
    launcher_image_colorkey(px.data(), 4, 1, c.tolerance);
    EXPECT_EQ((std::vector<uint8_t>{px[3], px[7], px[11], px[15]}), c.alpha);
  }
}

}  // namespace
