// Effects of routines of $03:A000-$A7FF built from their effects that have no test of
// their own: the X speed from the direction bits and the three stages of the hold
// counter, each entered directly.
#include <gtest/gtest.h>

#include "game/bank03_part04.h"
#include "tests/game/bank03_part03_04_fixture.h"

namespace {

class Bank03Part04XcheckTest : public krvtest::Bank03TypeZeroTest {};

TEST_F(Bank03Part04XcheckTest, XSpeedFromTheDirectionBits) {
  struct Case {
    const char *name;
    uint8_t dir;
    uint16_t speed_out;
    uint8_t x_out;
  } cases[] = {
      {"bit 0 alone: positive", 0x01, 0x0130, 0x01},      {"bit 1 alone: negative", 0x02, 0xFED0, 0x02},
      {"both bits: negative", 0x03, 0xFED0, 0x03},        {"neither: unchanged", 0x00, 0x1234, 0x77},
      {"other bits only: unchanged", 0xFC, 0x1234, 0x77},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x37) = c.dir;
    set_rec_word(0x34, 0x0130);
    set_rec_word(0x1A, 0x1234);
    g_cpu.X = 0x77;
    EXPECT_EQ(run(bank_03_A371_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1A), c.speed_out);
    EXPECT_EQ(g_cpu.X, c.x_out);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank03Part04XcheckTest, HoldCounterStages) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t variant, dir, stage, count;
    uint8_t stage_out, count_out;
  } cases[] = {
      {"idle, variant 1 and bit 6: counting", bank_03_A75E_M1X1, 1, 0x40, 0, 7, 2, 0x3C},
      {"idle, other variant", bank_03_A75E_M1X1, 2, 0x40, 0, 7, 0, 7},
      {"idle, variant 1 without bit 6", bank_03_A75E_M1X1, 1, 0xBF, 0, 7, 0, 7},
      {"counting, released", bank_03_A773_M1X1, 1, 0x00, 2, 7, 0, 7},
      {"counting, held", bank_03_A773_M1X1, 0, 0x40, 2, 7, 2, 6},
      {"counting, held to the end", bank_03_A773_M1X1, 3, 0x40, 2, 1, 4, 0},
      {"counting from 0 wraps", bank_03_A773_M1X1, 1, 0x40, 2, 0, 2, 0xFF},
      {"held, still held", bank_03_A785_M1X1, 0, 0x40, 4, 7, 4, 7},
      {"held, released", bank_03_A785_M1X1, 1, 0x80, 4, 7, 0, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x4B) = c.variant;
    rec(0x37) = c.dir;
    rec(0x49) = c.stage;
    rec(0x48) = c.count;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x49), c.stage_out);
    EXPECT_EQ(rec(0x48), c.count_out);
  }
}

}  // namespace
