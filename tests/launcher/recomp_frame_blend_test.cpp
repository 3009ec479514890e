// Frame blending: the first frame is remembered, the next is averaged per channel
// (rounding down, alpha too), a new size drops the memory, row padding is skipped and
// the holding variant never changes what is remembered.
#include "launcher/recomp_frame_blend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameBlend, AveragesWithTheRememberedFrame) {
  RecompFrameBlend *b = recomp_frame_blend_create();
  ASSERT_NE(b, nullptr);
  std::vector<uint32_t> first = {0xFF000030, 0x00FF0000};
  std::vector<uint32_t> second = {0x00000031, 0x00FF00FF};
  EXPECT_EQ(recomp_frame_blend_apply(b, first.data(), 2, 1, 8), 0);
  EXPECT_EQ(first[0], 0xFF000030u);  // the first frame is only remembered
  EXPECT_EQ(recomp_frame_blend_apply(b, second.data(), 2, 1, 8), 1);
  EXPECT_EQ(second[0], 0x7F000030u);  // alpha 255 with 0 gives 127; blue 48 with 49 gives 48
  EXPECT_EQ(second[1], 0x00FF007Fu);
  // Holding: the same unblended frame blended again gives the same result each time.
  std::vector<uint32_t> again = {0x00000031, 0x00FF00FF};
  for (int i = 0; i < 2; i++) {
    std::vector<uint32_t> f = again;
    EXPECT_EQ(recomp_frame_blend_apply_holding(b, f.data(), 2, 1, 8), 1);
    EXPECT_EQ(f[1], 0x00FF00FFu);  // remembered is now the second frame: same value
  }
  // A new size drops the memory.
  std::vector<uint32_t> wide(3, 0);
  EXPECT_EQ(recomp_frame_blend_apply(b, wide.data(), 3, 1, 12), 0);
  EXPECT_EQ(b->has_previous, 1);
  recomp_frame_blend_reset(b);
  EXPECT_EQ(recomp_frame_blend_apply_holding(b, wide.data(), 3, 1, 12), 0);
  recomp_frame_blend_destroy(b);
}

TEST(FrameBlend, PaddedRowsAndBadArguments) {
  RecompFrameBlend *b = recomp_frame_blend_create();
  // Two rows of two pixels with one padding pixel each; the padding is never touched.
  std::vector<uint32_t> a = {2, 4, 0xDEAD, 6, 8, 0xBEEF}, c = {4, 6, 0x1111, 8, 10, 0x2222};
  EXPECT_EQ(recomp_frame_blend_apply_holding(b, a.data(), 2, 2, 12), 0);  // never saw a frame
  EXPECT_EQ(a[0], 2u);
  EXPECT_EQ(recomp_frame_blend_apply(b, a.data(), 2, 2, 12), 0);
  EXPECT_EQ(recomp_frame_blend_apply(b, c.data(), 2, 2, 12), 1);
  EXPECT_EQ(c, (std::vector<uint32_t>{3, 5, 0x1111, 7, 9, 0x2222}));
  EXPECT_EQ(b->previous[2], 8u);                                 // the memory stays packed and unblended
  EXPECT_EQ(recomp_frame_blend_apply(b, c.data(), 2, 2, 7), 0);  // pitch below 4 x width
  EXPECT_EQ(recomp_frame_blend_apply(nullptr, c.data(), 2, 2, 12), 0);
  recomp_frame_blend_destroy(b);
  recomp_frame_blend_destroy(nullptr);
}

}  // namespace
