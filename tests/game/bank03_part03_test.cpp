// Tests of the translated routines of $03:9800-$03:9FFF: the type-0 object's state
// handlers of its jumps, landings, horizontal and standing states, airborne motion,
// grounded sequence and the first steps of its move to a target.
#include "game/bank03_part03.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part04.h"
#include "tests/game/bank03_part03_04_fixture.h"

namespace {

class Bank03Part03Test : public krvtest::Bank03TypeZeroTest {
 public:
  void SetUp() override {
    Bank03TypeZeroTest::SetUp();
    set_rom(0x03B547, {0x30, 0x50});
  }
  void ground(bool on) {
    rec(0x2B) = on ? 0x04 : 0x00;
    rec(0x2C) = 0;
  }
};

// ---- State $24 ----------------------------------------------------------------------------------

TEST_F(Bank03Part03Test, StateTwentyFourWithoutBitZeroRunsStateTwentyTwo) {
  rec(0x02) = 0x0E;
  rec(0x03) = 0;
  rec(0x4C) = 0x00;
  rec(0x33) = 0x40;
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x22);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(rec_word(0x1A), 0x0130);
  EXPECT_EQ(rec_word(0x1C), 0x0553);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x31});
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x03});
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part03Test, StateTwentyFourLaunchAndRenewal) {
  rec(0x03) = 0;
  rec(0x4C) = 0x01;
  rec(0x33) = 0x00;
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x24);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(rec(0x48), 5);
  EXPECT_EQ(rec(0x4A), 0x10);
  EXPECT_EQ(rec_word(0x1A), 0xFE88);
  EXPECT_EQ(rec_word(0x1C), 0x0340);
  EXPECT_EQ(rec(0x1E), 0x50);
  // A falling frame with bit 7 of +$3A renews the launch, facing the other way now.
  krvtest::g_stub_calls.clear();
  set_rec_word(0x1C, 0xFF00);
  rec(0x33) = 0x40;
  rec(0x3A) = 0x80;
  ground(false);
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x48), 4);
  EXPECT_EQ(rec(0x4A), 0x10);
  EXPECT_EQ(rec_word(0x1A), 0x0178);
  EXPECT_EQ(rec_word(0x1C), 0x0340);
  EXPECT_EQ(count(0x02D6F8), 0u);
  EXPECT_EQ(count(0x04B94A), 0u);
  // A falling frame with no renewal left ends in state $18.
  set_rec_word(0x1C, 0xFF00);
  rec(0x48) = 0;
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x18);
  EXPECT_EQ(rec(0x03), 0);
}

TEST_F(Bank03Part03Test, StateTwentyFourSpawnRequest) {
  set_rom(0x03B545, {0x31, 0x32});
  rec(0x02) = 0x24;
  rec(0x03) = 2;
  rec(0x4B) = 2;
  rec(0x3B) = 0x40;
  rec(0x4D) = 5;
  set_rec_word(0x1C, 0x0100);
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x4D), 7);
  EXPECT_EQ(count(0x04B94A), 1u);
  EXPECT_EQ(count(0x02D6F8), 1u);
  // While the spawn animation runs the request spawns nothing and the animation steps twice.
  krvtest::g_stub_calls.clear();
  rec(0x4D) = 0;
  rec(0x4C) = 0x40;
  frame_byte_after_step(0x80);
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x4D), 0);
  EXPECT_EQ(count(0x04B94A), 2u);
  EXPECT_EQ(rec(0x4C), 0x40);  // $9B4B saw the frame byte of the previous step
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x4C), 0x00);
}

TEST_F(Bank03Part03Test, StateTwentyFourExits) {
  struct Case {
    const char *name;
    uint8_t contact, flags, state;
    uint16_t speed_y;
  } cases[] = {
      {"floor", 0x04, 0x00, 0x0A, 0x0100},
      {"ceiling zeroes the speed", 0x0C, 0x00, 0x24, 0x0000},
      {"bit 1 of +$0B: no contact test", 0x04, 0x02, 0x24, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x02) = 0x24;
    rec(0x03) = 2;
    rec(0x2B) = c.contact;
    rec(0x0B) = c.flags;
    set_rec_word(0x1C, 0x0100);
    EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.state);
    EXPECT_EQ(rec_word(0x1C), c.speed_y);
  }
  rec(0x02) = 0x24;
  rec(0x03) = 2;
  rec(0x37) = 0x08;
  rec(0x3B) = 0x80;
  EXPECT_EQ(run(bank_03_9815_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x16);
}

// ---- States $20 and $22 --------------------------------------------------------------------------

TEST_F(Bank03Part03Test, LaunchSpeedsOfStatesTwentyAndTwentyTwo) {
  struct Case {
    RecompEntryFn fn;
    uint8_t bit0, facing;
    uint16_t x, y;
  } cases[] = {{bank_03_98CF_M1X1, 0, 0x00, 0xFE88, 0x0340},
               {bank_03_98CF_M1X1, 1, 0x00, 0x0178, 0x0340},
               {bank_03_9908_M1X1, 0, 0x40, 0x0130, 0x0553},
               {bank_03_9908_M1X1, 0, 0x00, 0xFED0, 0x0553}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    rec(0x03) = 0;
    rec(0x4C) = (uint8_t)(0x80 | c.bit0);
    rec(0x33) = c.facing;
    rec(0x2F) = 4;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x03), 2);
    EXPECT_EQ(rec_word(0x1A), c.x);
    EXPECT_EQ(rec_word(0x34), c.x);
    EXPECT_EQ(rec_word(0x1C), c.y);
    EXPECT_EQ(rec(0x4C), c.bit0);
    EXPECT_EQ(rec(0x2F), 5);
  }
}

TEST_F(Bank03Part03Test, WindUpPassesToTheAirborneStepInTheSameFrame) {
  rec(0x03) = 2;
  rec(0x2B) = 0x04;
  rec(0x2C) = 0x04;
  set_rec_word(0x1C, 0xF800);
  frame_byte_after_step(0x00);
  EXPECT_EQ(run(bank_03_98CF_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(count(0x02D6F8), 0u);
  frame_byte_after_step(0x01);
  EXPECT_EQ(run(bank_03_98CF_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(rec(0x2B), 0);
  EXPECT_EQ(rec(0x2C), 0);
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(rec_word(0x1C), 0xFA80);
  EXPECT_EQ(count(0x02D6F8), 1u);
}

TEST_F(Bank03Part03Test, AirborneSpeedLimit) {
  struct Case {
    uint16_t in, out;
  } cases[] = {{0xF800, 0xFA80}, {0xFB00, 0xFB00}, {0x0340, 0x0340}, {0x7A81, 0xFA80}, {0x7A80, 0x7A80}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in);
    rec(0x03) = 4;
    set_rec_word(0x1C, c.in);
    EXPECT_EQ(run(bank_03_9908_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1C), c.out);
  }
}

TEST_F(Bank03Part03Test, SpawnExitOfTheAirborneStep) {
  set_rom(0x03B545, {0x31, 0x32});
  rec(0x03) = 4;
  rec(0x3B) = 0x40;
  rec(0x4B) = 0;
  EXPECT_EQ(run(bank_03_9956_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0C);
  rec(0x02) = 0x20;
  rec(0x4B) = 2;
  rec(0x4D) = 0;
  EXPECT_EQ(run(bank_03_9956_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x20);
  EXPECT_EQ(rec(0x4C), 0x40);
  EXPECT_EQ(rec(0x4D), 2);
  EXPECT_EQ(ram(0x0A53), 0x11);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x11});
  rec(0x4C) = 0;
  rec(0x4D) = 6;
  krvtest::g_stub_calls.clear();
  EXPECT_EQ(run(bank_03_9956_M1X1), 0u);
  EXPECT_EQ(rec(0x4C), 0);
  EXPECT_EQ(count(0x02D6F8), 0u);
}

// ---- State $08 -------------------------------------------------------------------------------------

TEST_F(Bank03Part03Test, JumpSetUpKeepsTheXSpeedOnlyWithBitSeven) {
  for (uint8_t flags : {0x00, 0x80}) {
    SCOPED_TRACE(flags);
    rec(0x03) = 0;
    rec(0x4C) = flags;
    set_rec_word(0x1A, 0x0123);
    EXPECT_EQ(run(bank_03_99B0_M1X1), 0u);
    EXPECT_EQ(rec(0x03), 2);
    EXPECT_EQ(rec_word(0x1A), flags ? 0x0123 : 0x0000);
    EXPECT_EQ(rec_word(0x1C), 0x0553);
    EXPECT_EQ(rec(0x4C), 0);
  }
}

TEST_F(Bank03Part03Test, FlightFallChange) {
  struct Case {
    const char *name;
    uint8_t contact, variant, dir;
    uint16_t speed_y;
    bool falls;
  } cases[] = {
      {"rising", 0x00, 0, 0x00, 0x0100, false},
      {"contact above", 0x08, 0, 0x00, 0x0100, true},
      {"moving down", 0x00, 0, 0x00, 0xFF00, true},
      {"speed 0 does not fall", 0x00, 0, 0x00, 0x0000, false},
      {"variant 2 without bit 7", 0x00, 2, 0x00, 0x0100, true},
      {"variant 2 with bit 7", 0x00, 2, 0x80, 0x0100, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    krvtest::g_stub_calls.clear();
    rec(0x02) = 0x08;
    rec(0x03) = 4;
    rec(0x4C) = 0;
    rec(0x2B) = c.contact;
    rec(0x4B) = c.variant;
    rec(0x37) = c.dir;
    set_rec_word(0x1C, c.speed_y);
    EXPECT_EQ(run(bank_03_99B0_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.falls ? 0x18 : 0x08);
    EXPECT_EQ(rec(0x4C), c.falls ? 0x02 : 0x00);
    EXPECT_EQ(count(0x02D6F8), c.falls ? 0u : 1u);
  }
}

TEST_F(Bank03Part03Test, TakeOffMovesOnlyAcrossUntilTheFrameNumberChanges) {
  rec(0x02) = 0x08;
  rec(0x03) = 2;
  frame_byte_after_step(0x80);
  EXPECT_EQ(run(bank_03_99B0_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(count(0x02D7F3), 1u);
  EXPECT_EQ(count(0x02D6F8), 0u);
  frame_byte_after_step(0x01);
  EXPECT_EQ(run(bank_03_99B0_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(count(0x02D7F3), 2u);
  EXPECT_EQ(count(0x02D6F8), 1u);
}

// ---- States $0A and $0C --------------------------------------------------------------------------

TEST_F(Bank03Part03Test, LandingSetUpAndGroundCheck) {
  rec(0x02) = 0x0A;
  rec(0x03) = 0;
  rec(0x4C) = 0x00;
  ground(false);
  rec(0x2F) = 3;
  EXPECT_EQ(run(bank_03_9A5E_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(rec(0x2F), 0);
  EXPECT_EQ(rec_word(0x34), 0x0130);
  EXPECT_EQ(rec(0x02), 0x0A);
  EXPECT_EQ(rec(0x2B), 0x04);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x32});
  EXPECT_EQ(count(0x02D859), 4u);
  EXPECT_EQ(count(0x04B94A), 1u);
  ground(false);
  EXPECT_EQ(run(bank_03_9A5E_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x18);
}

TEST_F(Bank03Part03Test, AirborneSpawnYSpeedRules) {
  struct Case {
    const char *name;
    uint8_t contact, dir;
    uint16_t in, out;
  } cases[] = {
      {"rising without bit 7 stops", 0x00, 0x00, 0x0200, 0x0000},
      {"rising with bit 7 keeps", 0x00, 0x80, 0x0200, 0x0200},
      {"falling keeps, limited", 0x00, 0x00, 0xF000, 0xFA80},
      {"contact above clears", 0x08, 0x80, 0xF000, 0x0000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x02) = 0x0C;
    rec(0x03) = 1;
    rec(0x2B) = c.contact;
    rec(0x37) = c.dir;
    set_rec_word(0x1C, c.in);
    EXPECT_EQ(run(bank_03_9ADA_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1C), c.out);
  }
  rec(0x03) = 0;
  for (int i = 0; i < 9; i++) ram(0x10D8 + 0x40 * i) = 1;
  frame_byte_after_start(0x80);
  EXPECT_EQ(run(bank_03_9ADA_M1X1), 0u);
  EXPECT_EQ(ram(0x1F1E), 0x02);
  EXPECT_EQ(rec(0x02), 0x18);
  EXPECT_EQ(rec(0x4C) & 0x10, 0x10);
}

// ---- States $0E and $10 -----------------------------------------------------------------------------

TEST_F(Bank03Part03Test, StateZeroEMovesUntilTheCountdownEnds) {
  set_rom(0x03B53F, {0x40, 0x01, 0x00, 0x02, 0x01, 0x05});
  rec(0x02) = 0x0E;
  rec(0x03) = 0;
  rec(0x33) = 0x40;
  rec(0x37) = 0x01;
  ground(true);
  EXPECT_EQ(run(bank_03_9B56_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(rec_word(0x1A), 0x0140);
  EXPECT_EQ(rec(0x4F), 0x00);  // loaded 1, counted once
  EXPECT_EQ(rec(0x02), 0x0E);
  EXPECT_EQ(run(bank_03_9B56_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x10);
  EXPECT_EQ(count(0x02D7F3), 2u);
}

TEST_F(Bank03Part03Test, StateTenExits) {
  struct Case {
    const char *name;
    uint8_t frame, req, dir, variant, state;
  } cases[] = {
      {"end of the animation", 0x80, 0x00, 0x00, 0, 0x02},
      {"bit 7 of +$3B", 0x00, 0x80, 0x00, 0, 0x08},
      {"bit 7 of +$3B, variant 3", 0x00, 0x80, 0x00, 3, 0x22},
      {"bit 6 of +$3B", 0x00, 0x40, 0x00, 0, 0x06},
      {"a direction", 0x00, 0x00, 0x01, 0, 0x04},
      {"a direction, variant 3", 0x00, 0x00, 0x02, 3, 0x1E},
      {"nothing", 0x00, 0x00, 0x00, 0, 0x10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x02) = 0x10;
    rec(0x03) = 1;
    rec(0x0F) = c.frame;
    rec(0x3B) = c.req;
    rec(0x37) = c.dir;
    rec(0x4B) = c.variant;
    EXPECT_EQ(run(bank_03_9BD4_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.state);
  }
}

// ---- States $12, $14 and $16 --------------------------------------------------------------------------

TEST_F(Bank03Part03Test, StateTwelveEndsByTheSignOfTheCountdown) {
  for (uint8_t count4f : {0x01, 0x00, 0x81}) {
    SCOPED_TRACE(count4f);
    rec(0x02) = 0x12;
    rec(0x03) = 1;
    rec(0x4F) = count4f;
    rec(0x2B) = 0x05;
    EXPECT_EQ(run(bank_03_9C28_M1X1), 0u);
    EXPECT_EQ(rec(0x02), (uint8_t)(count4f - 1) & 0x80 ? 0x10 : 0x0E);
    EXPECT_EQ(rec(0x03), 1);
  }
  rec(0x02) = 0x12;
  rec(0x2B) = 0x00;
  EXPECT_EQ(run(bank_03_9C28_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x18);
  EXPECT_EQ(rec(0x03), 0);
}

TEST_F(Bank03Part03Test, StateFourteenEndsInStateTwo) {
  rec(0x03) = 0;
  rec(0x26) = 0;
  rec(0x30) = 7;
  frame_byte_after_start(0x80);
  EXPECT_EQ(run(bank_03_9CD8_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x02);
  EXPECT_EQ(rec(0x30), 0);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x09});
}

TEST_F(Bank03Part03Test, StateSixteenFirstFrame) {
  rec(0x03) = 0;
  rec(0x0B) = 0x40;
  ground(true);
  set_rec_word(0x41, 0x1111);
  EXPECT_EQ(run(bank_03_9D03_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(rec_word(0x41), 0);
  EXPECT_EQ(rec_word(0x45), 0x0040);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(rec_word(0x1E), 0);
  EXPECT_EQ(ram(0x0A7B), 0x86);
  EXPECT_EQ(rec(0x0B), 0x00);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x0A});
  EXPECT_EQ(count(0x02D6F8), 1u);
  // Off the ground the first frame changes to state $18 and keeps the rise.
  rec(0x02) = 0x16;
  rec(0x03) = 0;
  rec(0x0B) = 0;
  ground(false);
  EXPECT_EQ(run(bank_03_9D03_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x18);
  EXPECT_EQ(rec_word(0x1C), 0x01DC);
}

// ---- State $18 ------------------------------------------------------------------------------------------

TEST_F(Bank03Part03Test, StateEighteenFirstFrame) {
  rec(0x03) = 0;
  rec(0x4C) = 0x10;
  rec(0x0B) = 0x00;
  set_rec_word(0x1A, 0x0100);
  rec(0x2F) = 0xFF;
  EXPECT_EQ(run(bank_03_9D79_M1X1), 0u);
  EXPECT_EQ(rec(0x4C), 0x00);
  EXPECT_EQ(rec_word(0x1A), 0x0100);
  EXPECT_EQ(rec(0x4A), 0x28);
  EXPECT_EQ(rec(0x2F), 0x00);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x1A});
  ASSERT_EQ(count(0x02D6F8), 1u);
  EXPECT_EQ(calls_to(0x02D6F8)[0].m, 0);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank03Part03Test, StateEighteenRiseAndLanding) {
  rec(0x02) = 0x18;
  rec(0x03) = 1;
  rec(0x0B) = 0x40;
  rec(0x4B) = 2;
  rec(0x37) = 0x80;
  rec(0x4A) = 0x28;
  set_rec_word(0x1C, 0xFE00);
  EXPECT_EQ(run(bank_03_9D79_M1X1), 0u);
  EXPECT_EQ(rec(0x4A), 0x27);
  EXPECT_EQ(rec_word(0x1C), 0x0100);
  EXPECT_EQ(ram(0x1818 + 0x0A), 0x2C);
  ground(true);
  EXPECT_EQ(run(bank_03_9D79_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0A);
  rec(0x02) = 0x18;
  rec(0x0B) = 0x00;
  rec(0x2F) = 5;
  EXPECT_EQ(run(bank_03_9D79_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x16);
  EXPECT_EQ(rec(0x2F), 0);
  EXPECT_EQ(count(0x04D5A2), 1u);
}

// ---- State $1A ------------------------------------------------------------------------------------------

TEST_F(Bank03Part03Test, StateOneAStepsAndCountdowns) {
  set_rom(0x03B53F, {0x40, 0x01, 0x00, 0x02, 0x02, 0x02});
  rec(0x02) = 0x1A;
  rec(0x03) = 0;
  rec(0x49) = 1;
  ram(0x09CC) = 0x10;
  ground(true);
  EXPECT_EQ(run(bank_03_9E48_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(ram(0x1F1E), 0x1A);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x35});
  rec(0x0B) = 0x10;
  EXPECT_EQ(run(bank_03_9E48_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 8);
  EXPECT_EQ(rec(0x0B), 0x00);
  EXPECT_EQ(rec(0x4F), 0x02);
  // Step 8 with the hold stage 0: the countdown and the switch to step $0A in one frame.
  rec(0x49) = 0;
  rec(0x37) = 0x01;
  rec(0x33) = 0x40;
  rec(0x4F) = 1;
  krvtest::g_stub_calls.clear();
  EXPECT_EQ(run(bank_03_9E48_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 0x0A);
  EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{0x0B, 0x0D}));
  // Step $0A counts down to step 6, which ends in state $02.
  rec(0x4F) = 1;
  rec(0x0F) = 0x40;
  EXPECT_EQ(run(bank_03_9E48_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 6);
  rec(0x0F) = 0x80;
  EXPECT_EQ(run(bank_03_9E48_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x02);
}

// ---- State $26 ------------------------------------------------------------------------------------------

TEST_F(Bank03Part03Test, MoveToTargetStartChoosesTheManner) {
  struct Case {
    const char *name;
    uint8_t variant;
    bool on_ground;
    uint8_t step;
  } cases[] = {
      {"jumps, airborne", 3, false, 0x0A},
      {"jumps, on the ground", 3, true, 0x10},
      {"walks", 0, true, 0x08},
      {"falls first", 0, false, 0x02},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    krvtest::g_stub_calls.clear();
    rec(0x02) = 0x26;
    rec(0x03) = 0;
    rec(0x4B) = c.variant;
    rec(0x40) = 4;
    ground(c.on_ground);
    set_rec_word(0x05, 0x0100);
    set_rec_word(0x3C, 0x0080);
    set_rec_word(0x1C, 0x0300);
    EXPECT_EQ(run(bank_03_9F6E_M1X1), 0u);
    EXPECT_EQ(rec(0x03), c.step);
    EXPECT_EQ(rec(0x33), 0x00);
    EXPECT_EQ(rec(0x40), 0);
    EXPECT_EQ(count(0x02D6F8), c.step == 0x02 ? 1u : 0u);
    if (c.step == 0x02) {
      EXPECT_EQ(rec_word(0x1C), 0);
      EXPECT_EQ(calls_to(0x02D6F8)[0].m, 0);
    }
  }
}

TEST_F(Bank03Part03Test, AirborneJumpStopsAcrossNearTheTarget) {
  rec(0x02) = 0x26;
  rec(0x03) = 0x0A;
  set_rec_word(0x05, 0x0101);
  set_rec_word(0x3C, 0x0100);
  set_rec_word(0x1A, 0x0130);
  ground(false);
  EXPECT_EQ(run(bank_03_9F6E_M1X1), 0u);
  EXPECT_EQ(rec_word(0x1A), 0);
  EXPECT_EQ(rec(0x03), 0x0A);
  ground(true);
  EXPECT_EQ(run(bank_03_9F6E_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 0x0C);
}

}  // namespace
