// The variant selector: when the band shows, how the pad word is filtered while
// browsing, the profile choice, confirming a switch, and the band's drawing.
#include "host/variant_chooser.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/variant_registry.h"

namespace {

enum : uint32_t {
  B = 1u << 0,
  Y = 1u << 1,
  Select = 1u << 2,
  Start = 1u << 3,
  Up = 1u << 4,
  Down = 1u << 5,
  Left = 1u << 6,
  Right = 1u << 7,
  A = 1u << 8,
  X = 1u << 9,
  L = 1u << 10,
  R = 1u << 11,
};

class SelectorTest : public testing::Test {
 protected:
  void SetUp() override {
    snes_variant_reset_for_test();
    wram_.assign(0x20000, 0);
    wram_[0x1234] = 0x42;  // the title screen the active variant marks
  }
  void TearDown() override { snes_variant_reset_for_test(); }
  // us (active, order 5), jp (order 1), hard (declared, order 5, not available).
  void ThreeVariants() {
    snes_variant_register_builtin("us", "Korvane", nullptr, "g", 5, 1, 0x1234, 0x42);
    snes_variant_register_builtin("jp", nullptr, nullptr, "g", 1, 1, 0x1234, 0x42);
    SnesVariant d = {};
    std::snprintf(d.id, sizeof d.id, "hard");
    std::snprintf(d.selector_group, sizeof d.selector_group, "g");
    d.selector_order = 5;
    snes_variant_register_declared(&d);
    snes_variant_selector_sync();
  }
  // One frame with the buttons held (pressed when they were not held before).
  uint32_t Frame(uint32_t pad) { return snes_variant_selector_filter_input(pad, wram_.data()); }

  std::vector<uint8_t> wram_;
};

TEST_F(SelectorTest, BandShowsOnlyForAGroupOnTheMarkedScreen) {
  snes_variant_register_builtin("us", nullptr, nullptr, "g", 0, 1, 0x1234, 0x42);
  snes_variant_selector_sync();
  EXPECT_EQ(Frame(Right | A), Right | A) << "a single variant: the pad passes";
  EXPECT_FALSE(snes_variant_selector_visible());
  ThreeVariants();  // adds jp and hard to the group ("us" is refused as a duplicate)
  wram_[0x1234] = 0;
  EXPECT_EQ(Frame(0), 0u);
  EXPECT_FALSE(snes_variant_selector_visible());
  wram_[0x1234] = 0x42;
  EXPECT_EQ(Frame(A), A) << "on the active variant the game plays as usual";
  EXPECT_TRUE(snes_variant_selector_visible());
}

TEST_F(SelectorTest, BrowsingKeepsButtonsFromTheGame) {
  ThreeVariants();
  // Group order: jp (1), us (5), hard (5, registered after us).
  EXPECT_EQ(snes_variant_selector_highlight_index(), 1);
  EXPECT_EQ(Frame(Right), 0u);
  EXPECT_EQ(snes_variant_selector_highlight_index(), 2);
  EXPECT_EQ(Frame(Right | Select | L | R | B | A), Select | L | R) << "only Select, L and R reach the game";
  EXPECT_EQ(Frame(0), 0u);
  EXPECT_EQ(Frame(Right), 0u);
  EXPECT_EQ(snes_variant_selector_highlight_index(), 0) << "Right on the last wraps to the first";
  EXPECT_EQ(snes_variant_selector_highlight_profile(), 1);
  EXPECT_EQ(Frame(Up), 0u);
  EXPECT_EQ(snes_variant_selector_highlight_profile(), 3) << "Up on profile 1 gives 3";
  EXPECT_EQ(Frame(0), 0u);
  EXPECT_EQ(Frame(Down), 0u);
  EXPECT_EQ(snes_variant_selector_highlight_profile(), 1);
  EXPECT_EQ(Frame(0), 0u);
  EXPECT_EQ(Frame(B), 0u) << "the cancelling B is kept from the game";
  EXPECT_EQ(snes_variant_selector_highlight_index(), 1);
  EXPECT_EQ(Frame(B), 0u) << "and stays kept while held";
  EXPECT_EQ(Frame(0), 0u);
  EXPECT_EQ(Frame(B), B) << "back home, a new press reaches the game";

  // Left moves away from the active variant; its bit stays hidden until released,
  // even after Right came back home.
  EXPECT_EQ(Frame(Left), 0u);
  EXPECT_EQ(Frame(Left | Right), 0u);
  EXPECT_EQ(snes_variant_selector_highlight_index(), 1);
  EXPECT_EQ(Frame(Left | Right | A), A);
  EXPECT_EQ(Frame(A), A);
}

TEST_F(SelectorTest, ConfirmingASwitch) {
  ThreeVariants();
  Frame(Right);  // hard: not available
  Frame(0);
  Frame(A);
  EXPECT_EQ(snes_variant_selector_take_switch(nullptr, nullptr), 0) << "nothing playable was chosen";
  Frame(0);
  Frame(Right);  // jp
  Frame(0);
  Frame(Down);  // profile 2
  Frame(0);
  EXPECT_EQ(Frame(Start), 0u);
  SnesVariant *v = nullptr;
  int profile = 0;
  ASSERT_EQ(snes_variant_selector_take_switch(&v, &profile), 1);
  EXPECT_STREQ(v->id, "jp");
  EXPECT_EQ(profile, 2);
  EXPECT_EQ(snes_variant_selector_take_switch(&v, &profile), 0) << "taken once";
}

TEST_F(SelectorTest, Drawing) {
  ThreeVariants();
  const int w = 256, h = 64;
  std::vector<uint32_t> frame(w * h, 0);
  snes_variant_selector_sync();
  wram_[0x1234] = 0;
  Frame(0);
  snes_variant_selector_draw(frame.data(), w * 4, w, h);
  EXPECT_EQ(frame[4 * w], 0u) << "nothing while hidden";
  wram_[0x1234] = 0x42;
  Frame(Right);
  snes_variant_selector_draw(frame.data(), w * 4, w, h);
  EXPECT_EQ(frame[4 * w], 0xC0101018u) << "the band's first row";
  EXPECT_EQ(frame[3 * w], 0u);
  EXPECT_EQ(frame[30 * w], 0u) << "the band is 26 rows high";
  // Three marks centred on row 27: the highlighted (third) one in yellow.
  int first = (w - 18) / 2;
  EXPECT_EQ(frame[27 * w + first], 0xFF8A8A96u);
  EXPECT_EQ(frame[27 * w + first + 12], 0xFFFFD24Du);
  int red = 0;
  for (uint32_t p : frame) red += p == 0xFFFF8A6Bu;
  EXPECT_GT(red, 0) << "an unavailable variant shows its status in red";
}

}  // namespace
