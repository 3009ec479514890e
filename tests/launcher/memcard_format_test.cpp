// The blank memory card image: size, header, directory and broken-sector frames with
// their check bytes, the header copy in frame 63 and the erased blocks.
#include "launcher/memcard_format.h"

#include <gtest/gtest.h>

#include "launcher_test_dir.h"

namespace {

TEST(MemcardFormat, BlankCardImage) {
  LauncherTestDir dir;
  ASSERT_EQ(vesperui_memcard_format_file(dir.file("card.mcd").c_str()), 0);
  std::string card = dir.read("card.mcd");
  ASSERT_EQ(card.size(), 131072u);
  auto at = [&](size_t i) { return (uint8_t)card[i]; };
  EXPECT_EQ(card.substr(0, 2), "MC");
  EXPECT_EQ(at(127), 0x0E);
  EXPECT_EQ(at(128), 0xA0);
  EXPECT_EQ(at(128 + 8), 0xFF);
  EXPECT_EQ(at(255), 0xA0);
  for (size_t i = 2048; i < 2052; i++) EXPECT_EQ(at(i), 0xFF);
  EXPECT_EQ(at(2175), 0x00);
  EXPECT_EQ(at(0x11FF + 1), 0x00);
  EXPECT_EQ(card.substr(0x1F80, 128), card.substr(0, 128));
  EXPECT_EQ(card.find_first_not_of('\xFF', 0x2000), std::string::npos);
  EXPECT_EQ(vesperui_memcard_format_file(""), -1);
  EXPECT_EQ(vesperui_memcard_format_file(dir.file("no/such/folder/card.mcd").c_str()), -1);
}

}  // namespace
