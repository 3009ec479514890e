// The flash guard: identical frames pass, one jump from black to white is eased over
// two frames, alternating black and white stays eased inside a flash window, opposite
// channel changes do not count, limits clamp.
#include "launcher/recomp_flash_guard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> frame(uint8_t grey, int w = 8, int h = 4) {
  std::vector<uint8_t> f((size_t)w * h * 4, grey);
  for (size_t i = 3; i < f.size(); i += 4) f[i] = 0xFF;
  return f;
}

TEST(FlashGuard, OneJumpIsEasedOverTwoFrames) {
  RecompFlashGuard *g = recomp_flash_guard_create();
  ASSERT_EQ(recomp_flash_guard_get_limit(g), 12);
  auto black = frame(0), white = frame(255);
  EXPECT_EQ(recomp_flash_guard_apply(g, black.data(), 8, 4, 32), 0);
  auto w1 = white;
  EXPECT_EQ(recomp_flash_guard_apply(g, w1.data(), 8, 4, 32), 1);
  EXPECT_EQ(w1[0], 11);
  EXPECT_EQ(w1[3], 0xFF);
  auto w2 = white;
  EXPECT_EQ(recomp_flash_guard_apply(g, w2.data(), 8, 4, 32), 1);
  EXPECT_EQ(w2[0], 22);
  auto w3 = white;
  EXPECT_EQ(recomp_flash_guard_apply(g, w3.data(), 8, 4, 32), 0);  // no flash window: passes
  EXPECT_EQ(w3[0], 255);
  RecompFlashGuardStats st;
  recomp_flash_guard_get_stats(g, &st);
  EXPECT_EQ(st.frames, 4u);
  EXPECT_EQ(st.softened, 2u);
  EXPECT_EQ(st.flashes, 0u);
  EXPECT_EQ(st.largest_change, 255u);
  recomp_flash_guard_destroy(g);
}

TEST(FlashGuard, FlashingStaysEased) {
  RecompFlashGuard *g = recomp_flash_guard_create();
  for (int i = 0; i < 12; i++) {
    auto f = frame(i % 2 ? 255 : 0);
    recomp_flash_guard_apply(g, f.data(), 8, 4, 32);
    if (i >= 2) {
      EXPECT_LE(f[0], 22) << i;  // never shown as a full white flash
    }
  }
  RecompFlashGuardStats st;
  recomp_flash_guard_get_stats(g, &st);
  EXPECT_EQ(st.flashes, 1u);
  EXPECT_EQ(st.flash_window_active, 1u);
  recomp_flash_guard_destroy(g);
}

TEST(FlashGuard, EdgeCases) {
  RecompFlashGuard *g = recomp_flash_guard_create();
  // One channel up by 30 and another down by 30: no large change, but the shown picture still jumps.
  std::vector<uint8_t> a = {100, 100, 100, 255}, b = {130, 70, 100, 255};
  recomp_flash_guard_apply(g, a.data(), 1, 1, 4);
  recomp_flash_guard_apply(g, b.data(), 1, 1, 4);
  RecompFlashGuardStats st;
  recomp_flash_guard_get_stats(g, &st);
  EXPECT_EQ(st.flashes, 0u);
  recomp_flash_guard_set_limit(g, 300);
  EXPECT_EQ(recomp_flash_guard_get_limit(g), 255);
  recomp_flash_guard_set_limit(g, -5);
  EXPECT_EQ(recomp_flash_guard_get_limit(g), 0);
  auto w = frame(255);
  EXPECT_EQ(recomp_flash_guard_apply(g, w.data(), 8, 4, 32), 0);  // limit 0: off
  recomp_flash_guard_get_stats(g, &st);
  EXPECT_EQ(st.frames, 2u);
  recomp_flash_guard_get_stats(nullptr, &st);
  EXPECT_EQ(st.frames, 0u);
  recomp_flash_guard_destroy(g);
}

}  // namespace
