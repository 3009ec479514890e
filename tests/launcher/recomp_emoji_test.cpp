// Colour emoji: the scanner's grammar (keycaps, flags, modifiers, tags, joiners), the
// flag sheet (loading rules, presence, scaling a 100x75 cell to 21x16) and the
// colour-font renderer when the system's emoji font is installed.
#include "launcher/recomp_emoji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

std::string cp(uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += (char)c;
  } else if (c < 0x800) {
    s += (char)(0xC0 | c >> 6), s += (char)(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += (char)(0xE0 | c >> 12), s += (char)(0x80 | (c >> 6 & 0x3F)), s += (char)(0x80 | (c & 0x3F));
  } else {
    s += (char)(0xF0 | c >> 18), s += (char)(0x80 | (c >> 12 & 0x3F)), s += (char)(0x80 | (c >> 6 & 0x3F));
    s += (char)(0x80 | (c & 0x3F));
  }
  return s;
}

TEST(Emoji, ScannerGrammar) {
  std::string tags = cp(0x1F3F4);
  for (char c : std::string("gbsct")) tags += cp(0xE0000 + (uint32_t)c);
  struct Case {
    const char *name;
    std::string text;
    int found;
    size_t at, len;
  } cases[] = {
      {"grinning", cp(0x1F600), 1, 0, 4},
      {"with selector", cp(0x1F600) + cp(0xFE0F), 1, 0, 7},
      {"thumbs with tone", cp(0x1F44D) + cp(0x1F3FD), 1, 0, 8},
      {"tone on tone", cp(0x1F3FD) + cp(0x1F3FD), 1, 0, 4},
      {"tag sequence", tags + cp(0xE007F), 1, 0, 28},
      {"unclosed tags", tags, 1, 0, 4},
      {"digit alone", "1", 0, 0, 0},
      {"keycap", "1" + cp(0xFE0F) + cp(0x20E3), 1, 0, 7},
      {"short keycap", "1" + cp(0x20E3), 1, 0, 4},
      {"hash selector only", "#" + cp(0xFE0F), 0, 0, 0},
      {"flag", cp(0x1F1FA) + cp(0x1F1F8), 1, 0, 8},
      {"lone indicator", cp(0x1F1FA) + "x", 1, 0, 4},
      {"copyright", cp(0xA9), 0, 0, 0},
      {"copyright emoji", cp(0xA9) + cp(0xFE0F), 1, 0, 5},
      {"heart with tone", cp(0x2764) + cp(0xFE0F) + cp(0x1F3FD), 1, 0, 10},
      {"heart tone only", cp(0x2764) + cp(0x1F3FD), 1, 3, 4},
      {"family", cp(0x1F468) + cp(0x200D) + cp(0x1F469) + cp(0x200D) + cp(0x1F467), 1, 0, 18},
      {"trailing joiner", cp(0x1F468) + cp(0x200D), 1, 0, 4},
      {"inside text", "a" + cp(0x1F600) + "b", 1, 1, 4},
      {"broken lead byte", "\xF0\x9F" + cp(0x1F600), 1, 2, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    size_t at = 99, len = 99;
    EXPECT_EQ(recomp_emoji_scan(c.text.data(), c.text.size(), 0, &at, &len), c.found);
    if (c.found) {
      EXPECT_EQ(at, c.at);
      EXPECT_EQ(len, c.len);
    }
  }
}

TEST(Emoji, FlagSheet) {
  krvtest::ScratchDir dir;
  // A 2,600 x 1,950 sheet: cells of 100 x 75; the US cell red on the left half, the rest empty.
  const int w = 2600, h = 1950;
  std::vector<uint8_t> rgba((size_t)w * h * 4, 0);
  const int row = 'U' - 'A', col = 'S' - 'A';
  for (int y = 0; y < 75; y++)
    for (int x = 0; x < 50; x++) {
      uint8_t *p = &rgba[4 * ((size_t)(row * 75 + y) * w + (size_t)(col * 100 + x))];
      p[0] = 200, p[3] = 255;
    }
  ASSERT_TRUE(stbi_write_png(dir.file("flags.png").c_str(), w, h, 4, rgba.data(), w * 4));
  std::vector<uint8_t> bad((size_t)2600 * 1900 * 4, 0);
  ASSERT_TRUE(stbi_write_png(dir.file("bad.png").c_str(), 2600, 1900, 4, bad.data(), 2600 * 4));
  EXPECT_EQ(recomp_emoji_flags_load(dir.file("bad.png").c_str()), 0);
  ASSERT_EQ(recomp_emoji_flags_load(dir.file("flags.png").c_str()), 1);
  EXPECT_EQ(recomp_emoji_flags_has('u', 's'), 1);
  EXPECT_EQ(recomp_emoji_flags_has('U', 'A'), 0);  // transparent cell: absent
  EXPECT_EQ(recomp_emoji_flags_has('1', 'S'), 0);
  char a = 0, b = 0;
  const std::string us = cp(0x1F1FA) + cp(0x1F1F8);
  ASSERT_EQ(recomp_emoji_flags_code(us.data(), us.size(), &a, &b), 1);
  EXPECT_EQ(a, 'U');
  EXPECT_EQ(b, 'S');
  RecompEmojiImage img;
  ASSERT_EQ(recomp_emoji_render(us.data(), us.size(), 16, &img), 1);  // flags come from the sheet
  EXPECT_EQ(img.width, 21);
  EXPECT_EQ(img.height, 16);
  EXPECT_EQ(img.pixels[0], 200);  // left: the red half
  EXPECT_EQ(img.pixels[3], 255);
  EXPECT_EQ(img.pixels[4 * 20 + 3], 0);  // right: transparent
  recomp_emoji_free(&img);
  EXPECT_EQ(img.pixels, nullptr);
  ASSERT_EQ(recomp_emoji_flags_render('U', 'S', 150, &img), 1);  // enlarging: one source pixel each
  EXPECT_EQ(img.width, 200);
  recomp_emoji_free(&img);
  recomp_emoji_flags_unload();
}

TEST(Emoji, ColourFontRenderer) {
  RecompEmojiImage img;
  const std::string smile = cp(0x1F600);
  if (!recomp_emoji_backend_available()) {
    EXPECT_STREQ(recomp_emoji_backend_name(), "none");
    EXPECT_EQ(recomp_emoji_render(smile.data(), smile.size(), 16, &img), 0);
    GTEST_SKIP() << "no colour emoji font on this machine";
  }
  EXPECT_STREQ(recomp_emoji_backend_name(), "freetype");
  ASSERT_EQ(recomp_emoji_render(smile.data(), smile.size(), 32, &img), 1);
  EXPECT_EQ(img.height, 32);
  EXPECT_GT(img.width, 20);
  int opaque = 0;
  for (int i = 0; i < img.width * img.height; i++) opaque += img.pixels[4 * i + 3] > 200;
  EXPECT_GT(opaque, 200);  // a filled face, not an empty box
  recomp_emoji_free(&img);
  EXPECT_EQ(recomp_emoji_render("", 0, 16, &img), 0);
}

}  // namespace
