// Effects of the sub-states of state 4 of the type-1 object that set it up, animate it,
// send the player, let it fall and make it jump, case by case as their descriptions
// give them.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part05.h"
#include "tests/game/bank03_part05_07_fixture.h"

namespace {

using Bank03Part05Xcheck = krvtest::Bank03Part05Test;

// The animations started, in order.
std::vector<uint8_t> started(const Bank03Part05Xcheck &t) {
  std::vector<uint8_t> out;
  for (const krvtest::StubCall &c : t.calls_to(0x04B967)) out.push_back((uint8_t)c.a);
  return out;
}

TEST_F(Bank03Part05Xcheck, StateFourSetUpTakesThePlayersLookAndFalls) {
  for (uint8_t look : {0x00, 0x30, 0xFF, 0x10}) {
    SCOPED_TRACE(look);
    install();
    rec(0x02) = 0;
    rec(0x11) = 0x44;
    ram(0x09E9) = look;
    set_rec_word(0x1A, 0x1234);
    set_rec_word(0x1C, 0x5678);
    set_rec_word(0x1E, 0x9ABC);
    EXPECT_EQ(run(bank_03_AD26_M1X1), 0u);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(rec(0x18), 0x20);
    EXPECT_EQ(rec(0x11), (uint8_t)((look & 0x30) | 0x01 | 0x44));
    EXPECT_EQ(rec(0x16), 0x00);  // animation set of $03:BB66
    EXPECT_EQ(rec_word(0x31), 0xCE45);
    EXPECT_EQ(rec_word(0x1A), 0);
    EXPECT_EQ(rec_word(0x1C), 0);
    EXPECT_EQ(rec(0x1E), 0x40);
    EXPECT_EQ(rec(0x1F), 0);
    EXPECT_EQ(rec_word(0x20), 0xB404);
    EXPECT_EQ(started(*this), std::vector<uint8_t>{0x7B});
    EXPECT_EQ(count(0x04BC95), 1u);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Xcheck, AnimateAndJumpWaitForTheMarkedEntry) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub, frame;
    uint8_t next;
    size_t steps;
    bool jumps;
  };
  const Case cases[] = {
      {"$02 steps while bit 7 is clear", bank_03_AD60_M1X1, 0x02, 0x7F, 0x02, 1, false},
      {"$02 stands at the marked entry", bank_03_AD60_M1X1, 0x02, 0x80, 0x02, 0, false},
      {"$0E steps while bit 7 is clear", bank_03_AE85_M1X1, 0x0E, 0x00, 0x0E, 1, false},
      {"$0E jumps at the marked entry", bank_03_AE85_M1X1, 0x0E, 0xC0, 0x10, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = c.sub;
    rec(0x0F) = c.frame;
    set_rec_word(0x1C, 0x1111);
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.next);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(count(0x04BC95), c.steps + (c.jumps ? 1 : 0));
    EXPECT_EQ(rec_word(0x1C), c.jumps ? 0x0AA6 : 0x1111);
    EXPECT_EQ(count(0x01802B), c.jumps ? 1u : 0u);
    if (c.jumps) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x10);
      EXPECT_EQ(started(*this), std::vector<uint8_t>{0x7D});
    }
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Xcheck, SendingThePlayerAimsAtTheCameraPlusEighty) {
  install();
  rec(0x02) = 4;
  set_ram_word(0x1E5D, 0x0FD0);
  ram(0x0A54) = 0x07;
  EXPECT_EQ(run(bank_03_AD70_M1X1), 0u);
  ASSERT_EQ(count(0x04D24B), 1u);
  EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x1020);
  EXPECT_EQ(calls_to(0x04D24B)[0].m, 0);
  EXPECT_EQ(calls_to(0x04D24B)[0].x_flag, 1);
  EXPECT_EQ(count(0x048E81), 1u);
  EXPECT_EQ(count(0x04B6D0), 1u);
  EXPECT_EQ(ram(0x0A54), 0x08);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(started(*this), std::vector<uint8_t>{0x57});
  EXPECT_EQ(count(0x04BC95), 1u);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part05Xcheck, FallEndsOnTerrainBitTwo) {
  for (uint8_t terrain : {0x00, 0x04, 0xFB, 0x0C}) {
    SCOPED_TRACE(terrain);
    install();
    rec(0x02) = 6;
    effects[0x04C0F7] = [terrain](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = terrain; };
    ram(0x0A03) = 0;  // the player check fails
    EXPECT_EQ(run(bank_03_AD9C_M1X1), 0u);
    const bool lands = terrain & 0x04;
    EXPECT_EQ(count(0x02D6F8), 1u);
    EXPECT_EQ(count(0x04C0F7), 1u);
    EXPECT_EQ(rec(0x02), lands ? 8 : 6);
    EXPECT_EQ(started(*this), lands ? std::vector<uint8_t>{0x50} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04BC95), lands ? 1u : 0u);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// State 0: the jump until the end mark and the fall until standing.
TEST_F(Bank03Part05Xcheck, StateZeroJumpAndFallUntilStanding) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub, frame, terrain;
    uint8_t next;
    int anim;
  };
  const Case cases[] = {
      {"$06 rising", bank_03_A90B_M1X1, 0x06, 0x7F, 0x00, 0x06, -1},
      {"$06 at the end mark", bank_03_A90B_M1X1, 0x06, 0x80, 0x00, 0x08, 0x0E},
      {"$0A in the air", bank_03_A970_M1X1, 0x0A, 0x80, 0xFB, 0x0A, -1},
      {"$0A standing", bank_03_A970_M1X1, 0x0A, 0x00, 0x04, 0x0C, 0x50},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = c.sub;
    rec(0x0F) = c.frame;
    rec(0x3C) = 0x99;
    set_rec_word(0x1A, 0x0123);
    const uint8_t terrain = c.terrain;
    effects[0x04C0F7] = [terrain](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = terrain; };
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.next);
    EXPECT_EQ(count(0x02D6F8), 1u);
    EXPECT_EQ(count(0x04C0F7), c.sub == 0x0A ? 1u : 0u);
    if (c.anim < 0) {
      EXPECT_EQ(runs(0x03BB11), 1);
      EXPECT_EQ(rec_word(0x1A), 0x0123);
      EXPECT_EQ(rec(0x3C), 0x99);
      continue;
    }
    EXPECT_EQ(started(*this), std::vector<uint8_t>{(uint8_t)c.anim});
    if (c.sub == 0x06) {
      EXPECT_EQ(rec_word(0x1A), 0);
      EXPECT_EQ(rec(0x16), 0x4B);
      EXPECT_EQ(rec_word(0x31), 0xDB47);
    } else {
      EXPECT_EQ(rec(0x3C), 0x3C);
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
