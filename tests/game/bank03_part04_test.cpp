// Tests of the translated routines of $03:A000-$03:A7FF: the later steps of the type-0
// object's move to a target, state $28, its per-frame services (window test, triggers,
// hold counter, knock-back, Y-limit damage, end sequence, player take-over and release)
// and the subroutines its state handlers share.
#include "game/bank03_part04.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part03_04_fixture.h"

namespace {

class Bank03Part04Test : public krvtest::Bank03TypeZeroTest {};

// ---- State-step subroutines ------------------------------------------------------------------

TEST_F(Bank03Part04Test, SpawnLimitTestByTheSignOfTheDifference) {
  struct Case {
    uint8_t count;
    bool carry, zero;
  } cases[] = {{0, false, false}, {5, false, false}, {6, true, true}, {0x85, true, false}, {0x86, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.count));
    rec(0x4D) = c.count;
    EXPECT_EQ(run(bank_03_A2F7_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.carry);
    EXPECT_EQ(g_cpu.z, c.zero);
  }
}

TEST_F(Bank03Part04Test, FacingAndSpeedFromTheDirectionBits) {
  struct Case {
    const char *name;
    uint8_t dir, facing_in, facing_out;
    uint16_t speed_out;
  } cases[] = {
      {"bit 1 turns left, negative speed", 0x02, 0x40, 0x00, 0xFEC0},
      {"both bits: bit 1 wins", 0x03, 0x40, 0x00, 0xFEC0},
      {"bit 0 already facing right", 0x01, 0x40, 0x40, 0x0140},
      {"bit 0 turning right keeps the speed", 0x01, 0x00, 0x40, 0x1234},
      {"no bit", 0x00, 0x00, 0x00, 0x1234},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x37) = c.dir;
    rec(0x33) = c.facing_in;
    set_rec_word(0x34, 0x0140);
    set_rec_word(0x1A, 0x1234);
    EXPECT_EQ(run(bank_03_A35B_M1X1), 0u);
    EXPECT_EQ(rec(0x33), c.facing_out);
    EXPECT_EQ(rec_word(0x1A), c.speed_out);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank03Part04Test, AnimationHandedToThePlayerOnlyWithoutEndSequence) {
  ram(0x09DB) = 0x55;
  rec(0x3E) = 0;
  g_cpu.A = 0x0C;
  EXPECT_EQ(run(bank_03_A267_M1X1), 0u);
  EXPECT_EQ(ram(0x0A53), 0x0C);
  EXPECT_EQ(ram(0x09DB), 0);
  ram(0x0A53) = 0x77;
  rec(0x3E) = 2;
  g_cpu.A = 0x0D;
  EXPECT_EQ(run(bank_03_A267_M1X1), 0u);
  EXPECT_EQ(ram(0x0A53), 0x77);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x0D);
}

TEST_F(Bank03Part04Test, GravityEntryWithWideAccumulatorLeavesNarrowRegisters) {
  set_rom(0x03B547, {0x20, 0x38});
  rec(0x4C) = 0x01;
  widths(0, 1);
  EXPECT_EQ(jsr(bank_03_A7B2_M0X1), 0u);
  EXPECT_EQ(rec(0x1E), 0x38);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.X, 1);
  rec(0x4C) = 0x00;
  EXPECT_EQ(run(bank_03_A7B2_M1X1), 0u);
  EXPECT_EQ(rec(0x1E), 0x20);
}

// ---- Spawn and motion subroutines --------------------------------------------------------------

TEST_F(Bank03Part04Test, TwoRecordsOfTheVariantsType) {
  set_rom(0x03B545, {0x31, 0x32});
  rec(0x4B) = 3;
  rec(0x11) = 0x40;
  rec(0x4D) = 0;
  ram(0x10D8) = 1;  // first record in use
  EXPECT_EQ(run(bank_03_A301_M1X1), 0u);
  EXPECT_EQ(rec(0x4D), 2);
  const uint16_t first = 0x1118, second = 0x1158;
  EXPECT_EQ(ram(first), 1);
  EXPECT_EQ(ram(first + 0x0A), 0x32);
  EXPECT_EQ(ram(first + 0x0B), 1);
  EXPECT_EQ(ram(first + 0x11), 0x69);
  EXPECT_EQ(ram(second + 0x0A), 0x32);
  EXPECT_EQ(ram(second + 0x0B), 0);
  EXPECT_FALSE(g_cpu.c);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part04Test, FullListPartMakesNoRecord) {
  for (int i = 0; i < 9; i++) ram(0x10D8 + 0x40 * i) = 1;
  rec(0x4B) = 2;
  rec(0x4D) = 3;
  EXPECT_EQ(run(bank_03_A301_M1X1), 0u);
  EXPECT_EQ(rec(0x4D), 3);
  EXPECT_FALSE(g_cpu.c);
  g_cpu.A = 0x19;
  EXPECT_EQ(run(bank_03_A5D4_M1X1), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 1);
}

TEST_F(Bank03Part04Test, WalkingSpeedByVariantAndFacing) {
  struct Case {
    uint8_t variant, facing;
    uint16_t speed;
  } cases[] = {{3, 0x00, 0xFFC0}, {3, 0x40, 0x0040}, {0, 0x40, 0x0130}, {2, 0x00, 0xFED0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.variant) * 0x100 + c.facing);
    rec(0x4B) = c.variant;
    rec(0x33) = c.facing;
    rec(0x1F) = 9;
    EXPECT_EQ(run(bank_03_A338_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1A), c.speed);
    EXPECT_EQ(rec(0x1F), 0);
  }
}

TEST_F(Bank03Part04Test, DirectionAgainstFacing) {
  struct Case {
    const char *name;
    uint8_t flags, facing, dir, high;
    bool zero;
  } cases[] = {
      {"forward toward right", 0x00, 0x40, 0x01, 0x00, false},
      {"backward toward right", 0x00, 0x40, 0x02, 0x00, true},
      {"forward toward left", 0x00, 0x00, 0x02, 0x00, false},
      {"bit 3: both bits set", 0x08, 0x40, 0x03, 0x80, true},
      {"bit 3: no opposite bit, bit 7 of +$36", 0x08, 0x40, 0x01, 0x80, false},
      {"bit 3: no opposite bit, no bit 7", 0x08, 0x40, 0x01, 0x00, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x0B) = c.flags;
    rec(0x33) = c.facing;
    rec(0x37) = c.dir;
    rec(0x36) = c.high;
    EXPECT_EQ(run(bank_03_A60D_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, c.zero);
  }
}

TEST_F(Bank03Part04Test, LinkedEffectRecordOnlyForVariantTwo) {
  rec(0x4B) = 1;
  g_cpu.X = 0x33;
  EXPECT_EQ(run(bank_03_A67C_M1X1), 0u);
  EXPECT_EQ(g_cpu.X, 0x33);
  EXPECT_EQ(ram(0x1818), 0);
  rec(0x4B) = 2;
  rec(0x12) = 4;
  rec(0x11) = 0x29;
  rec(0x33) = 0x40;
  EXPECT_EQ(run(bank_03_A67C_M1X1), 0u);
  EXPECT_EQ(ram(0x1818), 1);
  EXPECT_EQ(ram(0x1818 + 0x0A), 0x2C);
  EXPECT_EQ(ram(0x1818 + 0x0B), 4);
  EXPECT_EQ(ram(0x1818 + 0x12), 4);
  EXPECT_EQ(ram(0x1818 + 0x11), 0x69);
  EXPECT_EQ(ram_word(0x1818 + 0x0C), kRecord);
  EXPECT_EQ(run(bank_03_A678_M1X1), 0u);
  EXPECT_EQ(ram(0x1838 + 0x0B), 0);
  EXPECT_EQ(ram_word(0x1838 + 0x0C), kRecord);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank03Part04Test, FallingRecordsEveryFourthFrameUpToFour) {
  set_rec_word(0x05, 0x0200);
  set_rec_word(0x08, 0x0100);
  rec(0x31) = 0;
  int made = 0;
  for (int frame = 0; frame < 24; frame++) {
    ram(0x09CC) = (uint8_t)frame;
    EXPECT_EQ(run(bank_03_A71B_M1X1), 0u);
    if (frame % 4 == 0 && made < 4) made++;
    EXPECT_EQ(rec(0x31), made);
  }
  EXPECT_EQ(ram(0x1818 + 0x0A), 0x09);
  EXPECT_EQ(ram_word(0x1818 + 0x08), 0x011C);
  EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0200);
  EXPECT_EQ(ram(0x1818 + 0x20 * 4), 0);
}

TEST_F(Bank03Part04Test, FourDebrisRecordsAroundTheObject) {
  set_rec_word(0x05, 0x0300);
  set_rec_word(0x08, 0x0100);
  randoms = {0x0000, 0x0007, 0x0003, 0x00FF};
  ram(0x1818 + 0x20 * 2) = 1;
  EXPECT_EQ(run(bank_03_A6D9_M1X1), 0u);
  const uint16_t slots[] = {0x1818, 0x1838, 0x1878, 0x1898};
  const uint16_t xs[] = {0x0300 - 8, 0x0300 - 15, 0x0300 + 11, 0x0300 - 15};
  for (int i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ram(slots[i]), 1);
    EXPECT_EQ(ram(slots[i] + 0x0A), 0x09);
    EXPECT_EQ(ram_word(slots[i] + 0x08), 0x011C);
    EXPECT_EQ(ram_word(slots[i] + 0x05), xs[i]);
  }
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank03Part04Test, SpeedAndCountdownFromTheTables) {
  set_rom(0x03B53F, {0x00, 0x02, 0x80, 0x01, 0x20, 0x30});
  rec(0x33) = 0x00;
  rec(0x31) = 3;
  widths(1, 1);
  g_cpu.Y = 2;
  EXPECT_EQ(jsr(bank_03_A78E_M1X1), 0u);
  EXPECT_EQ(rec_word(0x34), 0x0180);
  EXPECT_EQ(rec_word(0x1A), 0xFE80);
  EXPECT_EQ(rec(0x4F), 0x30);
  EXPECT_EQ(rec(0x31), 0);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x30});
}

// ---- Triggers, blink and flash -------------------------------------------------------------------

TEST_F(Bank03Part04Test, RepeatTriggerOpensCountsAndFires) {
  rec(0x02) = 0x04;
  rec(0x3B) = 0x01;
  EXPECT_EQ(run(bank_03_A3B2_M1X1), 0u);
  EXPECT_EQ(rec(0x10), 1);
  EXPECT_EQ(rec(0x0C), 0x0C);
  EXPECT_EQ(rec(0x0D), 0x01);
  rec(0x3B) = 0x02;  // not the latched bit: counts
  EXPECT_EQ(run(bank_03_A3B2_M1X1), 0u);
  EXPECT_EQ(rec(0x0C), 0x0B);
  EXPECT_EQ(rec(0x02), 0x04);
  rec(0x3B) = 0x01;
  rec(0x0B) = 0x08;
  EXPECT_EQ(run(bank_03_A3B2_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0E);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(rec(0x0B), 0x00);
  EXPECT_EQ(rec(0x0C), 0x0B);
  rec(0x3B) = 0;
  rec(0x0C) = 1;
  EXPECT_EQ(run(bank_03_A3B2_M1X1), 0u);
  EXPECT_EQ(rec(0x10), 0);
}

TEST_F(Bank03Part04Test, TriggersDoNothingWhileGated) {
  struct Case {
    uint8_t end, flags, events;
  } cases[] = {{2, 0, 0}, {0, 0x02, 0}, {0, 0, 0x04}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.end) << 16 | c.flags << 8 | c.events);
    rec(0x02) = 0x02;
    rec(0x3E) = c.end;
    rec(0x0B) = c.flags;
    rec(0x4C) = c.events;
    rec(0x3A) = 0x80;
    rec(0x3B) = 0x03;
    rec(0x10) = 0;
    EXPECT_EQ(run(bank_03_A3B2_M1X1), 0u);
    EXPECT_EQ(run(bank_03_A419_M1X1), 0u);
    EXPECT_EQ(rec(0x02), 0x02);
    EXPECT_EQ(rec(0x10), 0);
  }
}

TEST_F(Bank03Part04Test, BitSevenTriggerInStateOneAMarksOnlyInStepTwo) {
  rec(0x02) = 0x1A;
  rec(0x3A) = 0x80;
  rec(0x03) = 1;
  EXPECT_EQ(run(bank_03_A419_M1X1), 0u);
  EXPECT_EQ(rec(0x0B), 0);
  rec(0x03) = 2;
  EXPECT_EQ(run(bank_03_A419_M1X1), 0u);
  EXPECT_EQ(rec(0x0B), 0x18);
  EXPECT_EQ(rec(0x02), 0x1A);
  rec(0x02) = 0x0A;
  rec(0x0B) = 0;
  EXPECT_EQ(run(bank_03_A419_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0E);
  EXPECT_EQ(rec(0x0B), 0x08);
}

TEST_F(Bank03Part04Test, StateTestFlags) {
  struct Case {
    uint8_t state;
    bool zero, overflow;
  } cases[] = {{0x02, true, false}, {0x04, true, false}, {0x0A, true, false}, {0x1A, true, true}, {0x0E, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.state));
    rec(0x02) = c.state;
    EXPECT_EQ(run(bank_03_A401_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, c.zero);
    EXPECT_EQ(g_cpu.v, c.overflow);
  }
}

TEST_F(Bank03Part04Test, PlayerBlinkByParity) {
  struct Case {
    uint8_t flags, timer, out;
  } cases[] = {{0x40, 1, 0}, {0x40, 2, 1}, {0x40, 0, 0x55}, {0x00, 2, 0x55}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags << 8 | c.timer);
    ram(0x09E6) = 0x55;
    rec(0x0B) = c.flags;
    rec(0x26) = c.timer;
    EXPECT_EQ(run(bank_03_A4A3_M1X1), 0u);
    EXPECT_EQ(ram(0x09E6), c.out);
  }
}

TEST_F(Bank03Part04Test, FlashCountdownEndsInTheEndSequence) {
  rec(0x0B) = 0x80;
  rec(0x32) = 0x1E;
  rec(0x47) = 0x1E;
  int calls = 0;
  while (rec(0x3E) == 0 && calls < 1000) {
    rec(0x11) = 0x0E;
    EXPECT_EQ(run(bank_03_A4B7_M1X1), 0u);
    calls++;
  }
  EXPECT_EQ(calls, 494);
  EXPECT_EQ(rec(0x3E), 2);
  EXPECT_EQ(rec(0x11), 0);
}

// ---- End sequence and release ------------------------------------------------------------------------

TEST_F(Bank03Part04Test, EndSequenceStartReleasesACarriedPlayer) {
  struct Case {
    uint8_t flags, state;
    bool release, through_d23a;
  } cases[] = {
      {0x00, 0x10, false, false}, {0x40, 0x10, true, false}, {0x40, 0x26, true, true}, {0x40, 0x28, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags << 8 | c.state);
    krvtest::g_stub_calls.clear();
    rec(0x3E) = 2;
    rec(0x0B) = c.flags;
    rec(0x02) = c.state;
    rec(0x33) = 0x40;
    rec(0x0E) = 1;
    set_rec_word(0x34, 0x0130);
    ram(0x0A7B) = 0;
    EXPECT_EQ(run(bank_03_A4D0_M1X1), 0u);
    EXPECT_EQ(rec(0x3E), 4);
    EXPECT_EQ(rec(0x11), 0x69);
    EXPECT_EQ(rec(0x26), 0xFF);
    EXPECT_EQ(rec(0x10), c.release ? 0 : 0x0D);
    EXPECT_EQ(rec(0x0B) & 0x44, 0x04);
    EXPECT_EQ(rec(0x0E), 0);
    EXPECT_EQ(rec(0x4F), 0x1E);
    EXPECT_EQ(args(0x018000), std::vector<uint8_t>{0x29});
    EXPECT_EQ(args(0x02D9C0), (std::vector<uint8_t>{0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19}));
    EXPECT_EQ(count(0x04D23A), c.through_d23a ? 1u : 0u);
    EXPECT_EQ(ram(0x0A7B), c.release && !c.through_d23a ? 0x86 : 0);
    if (c.release) {
      EXPECT_EQ(ram_word(0x0A34), 0x0178);
      EXPECT_EQ(ram_word(0x09F4), 0x0553);
      EXPECT_EQ(ram(0x09F6), 0x40);
      EXPECT_EQ(args(0x00872F).size(), 1u);
      EXPECT_EQ(calls_to(0x00872F)[0].y, 0x5A);
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part04Test, CountdownEffectBox) {
  struct Case {
    uint8_t offset, facing;
    uint16_t x;
  } cases[] = {{0x0D, 0x00, 0x0000}, {0x0D, 0x40, 0xFFE6}, {0x00, 0x00, 0xFFF3}, {0x00, 0x40, 0xFFF3}};
  effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 0; };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.offset << 8 | c.facing);
    krvtest::g_stub_calls.clear();
    rec(0x4F) = 5;
    rec(0x10) = c.offset;
    rec(0x33) = c.facing;
    EXPECT_EQ(run(bank_03_A513_M1X1), 0u);
    EXPECT_EQ(rec(0x4F), 4);
    EXPECT_EQ(ram_word(0x0000), c.x);
    EXPECT_EQ(ram_word(0x0002), 0);
    EXPECT_EQ(ram_word(0x0004), 0x001F);
    EXPECT_EQ(ram_word(0x0006), 0x001F);
    EXPECT_EQ(ram(0x0008), 0x07);
    EXPECT_EQ(count(0x04D6FB), 1u);
  }
  effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 1; };
  krvtest::g_stub_calls.clear();
  EXPECT_EQ(run(bank_03_A513_M1X1), 0u);
  EXPECT_EQ(count(0x04D6FB), 0u);
  rec(0x4F) = 1;
  EXPECT_EQ(run(bank_03_A513_M1X1), 0u);
  EXPECT_EQ(count(0x04D6E0), 1u);
  EXPECT_EQ(rec(0x01), 4);
}

TEST_F(Bank03Part04Test, TakeOverMarksTheObjectAndMovesThePlayer) {
  ram(0x1FD1) = 1;
  ram(0x0A56) = 0xFF;
  set_rec_word(0x05, 0x0456);
  set_rec_word(0x08, 0x0123);
  rec(0x33) = 0x40;
  EXPECT_EQ(run(bank_03_A149_M1X1), 0u);
  EXPECT_EQ(ram(0x0A7B), 0xAC);
  EXPECT_EQ(ram(0x0A56), 0xFE);
  EXPECT_EQ(ram(0x0A08), 0x80);
  EXPECT_EQ(ram(0x09EE), 0x6B);
  EXPECT_EQ(ram(0x0AF8), 0x6C);
  EXPECT_EQ(ram_word(0x0A09), 0xD568);
  EXPECT_EQ(ram_word(0x09F8), 0xB51B);
  EXPECT_EQ(ram(0x1F22), 0x0A);
  EXPECT_EQ(rec(0x0B), 0x40);
  EXPECT_EQ(ram_word(0x09DD), 0x0456);
  EXPECT_EQ(ram_word(0x09E0), 0x0123);
  EXPECT_EQ(ram(0x0A41), 0x40);
  ASSERT_EQ(count(0x04B6D0), 1u);
  EXPECT_EQ(calls_to(0x04B6D0)[0].m, 0);
  EXPECT_EQ(calls_to(0x00872F)[0].y, 0x5E);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x03});
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Window test, hold counter, knock-back and damage --------------------------------------------

TEST_F(Bank03Part04Test, WindowTestEdges) {
  struct Case {
    int dx, dy;
    bool outside;
  } cases[] = {{0x17F, 0, false}, {0x180, 0, true}, {-0x80, 0, false}, {-0x81, 0, true},
               {0, 0x13F, false}, {0, 0x140, true}, {0, -0x60, false}, {0, -0x61, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.dx * 0x10000 + c.dy);
    set_ram_word(0x1E5D, 0x1000);
    set_ram_word(0x1E60, 0x0800);
    set_rec_word(0x05, (uint16_t)(0x1000 + c.dx));
    set_rec_word(0x08, (uint16_t)(0x0800 + c.dy));
    EXPECT_EQ(run(bank_03_A5EC_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.outside);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank03Part04Test, HoldStagesFollowBitSix) {
  rec(0x4B) = 1;
  rec(0x37) = 0x40;
  EXPECT_EQ(run(bank_03_A74D_M1X1), 0u);
  EXPECT_EQ(rec(0x49), 2);
  EXPECT_EQ(rec(0x48), 0x3C);
  for (int i = 0; i < 59; i++) EXPECT_EQ(run(bank_03_A74D_M1X1), 0u);
  EXPECT_EQ(rec(0x49), 2);
  EXPECT_EQ(run(bank_03_A74D_M1X1), 0u);
  EXPECT_EQ(rec(0x49), 4);
  rec(0x0B) = 0x02;
  rec(0x37) = 0;
  EXPECT_EQ(run(bank_03_A74D_M1X1), 0u);
  EXPECT_EQ(rec(0x49), 4);
  rec(0x0B) = 0;
  EXPECT_EQ(run(bank_03_A74D_M1X1), 0u);
  EXPECT_EQ(rec(0x49), 0);
}

TEST_F(Bank03Part04Test, KnockBackStartAndEnd) {
  set_rom(0x03B547, {0x30, 0x50});
  rec(0x02) = 0x10;
  rec(0x40) = 2;
  set_rec_word(0x1A, 0x0120);
  set_rec_word(0x1C, 0x0340);
  set_rec_word(0x1E, 0x0710);
  set_rec_word(0x3E, 0xFD77);
  rec(0x31) = 3;
  EXPECT_EQ(run(bank_03_A554_M1X1), 0u);
  EXPECT_EQ(rec(0x40), 4);
  EXPECT_EQ(rec_word(0x41), 0x0120);
  EXPECT_EQ(rec_word(0x43), 0x0340);
  EXPECT_EQ(rec_word(0x45), 0x0710);
  EXPECT_EQ(rec_word(0x1A), 0xFD00);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(rec(0x1E), 0x30);
  EXPECT_EQ(rec(0x1F), 0x40);
  EXPECT_EQ(rec(0x31), 0);
  struct Case {
    uint16_t speed;
    bool ends;
  } cases[] = {{0x0000, true}, {0xFFC0, false}, {0xFFC1, true}, {0x8000, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    rec(0x40) = 4;
    rec(0x0B) = 0x02;
    rec(0x33) = 0x40;
    effects[0x02D719] = [&c](CpuState *cpu) {
      cpu->wram[kRecord + 0x1A] = (uint8_t)c.speed;
      cpu->wram[kRecord + 0x1B] = (uint8_t)(c.speed >> 8);
    };
    EXPECT_EQ(run(bank_03_A554_M1X1), 0u);
    EXPECT_EQ(rec(0x40), c.ends ? 0 : 4);
    EXPECT_EQ(rec(0x0B), c.ends ? 0 : 2);
    if (c.ends) {
      EXPECT_EQ(rec_word(0x1A), 0x0120);
    }
  }
  EXPECT_EQ(count(0x02D6F8), 0u);
  rec(0x02) = 0x26;
  rec(0x40) = 4;
  rec(0x0B) = 0x02;
  EXPECT_EQ(run(bank_03_A554_M1X1), 0u);
  EXPECT_EQ(rec(0x40), 0);
  EXPECT_EQ(rec(0x0B), 0);
}

TEST_F(Bank03Part04Test, YLimitDamage) {
  struct Case {
    const char *name;
    uint8_t variant, hp, hp_out;
    bool finished;
  } cases[] = {
      {"8 hit points run out", 0, 8, 0, true},
      {"$90 leaves bit 7", 0, 0x90, 0, true},
      {"9 leaves 1", 0, 9, 1, false},
      {"variant 3 takes nothing", 3, 9, 9, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rec(0x4B) = c.variant;
    rec(0x27) = c.hp;
    rec(0x0B) = 0;
    rec(0x4C) = 0;
    ram(0x1FE1) = 0;
    EXPECT_EQ(run(bank_03_A7D9_M1X1), 0u);
    EXPECT_EQ(rec(0x27), c.hp_out);
    EXPECT_EQ(rec(0x0B) == 0x80, c.finished);
    EXPECT_EQ(ram(0x1FE1) == 0x04, c.finished);
    if (c.variant != 3) {
      EXPECT_EQ(rec(0x4C), 0x24);
      EXPECT_EQ(rec(0x4E), 0xFF);
    }
  }
  // The later hits come when the countdown reaches a multiple of $40.
  rec(0x4B) = 0;
  rec(0x27) = 0x40;
  rec(0x0B) = 0;
  rec(0x4C) = 0;
  int hits = 0;
  for (int frame = 0; frame < 300; frame++) {
    uint8_t before = rec(0x27);
    EXPECT_EQ(run(bank_03_A7D9_M1X1), 0u);
    if (rec(0x27) != before) hits++;
  }
  EXPECT_EQ(hits, 5);
  EXPECT_EQ(rec(0x27), 0x18);
}

TEST_F(Bank03Part04Test, YLimitTestKeepsTheCarryInBitZero) {
  set_rec_word(0x08, 0x0300);
  rec(0x4C) = 0x01;
  effects[0x02DF16] = [](CpuState *cpu) { cpu->c = cpu->A == 0x02F0; };
  EXPECT_EQ(run(bank_03_A7BF_M1X1), 0u);
  EXPECT_TRUE(g_cpu.c);
  EXPECT_EQ(rec(0x4C), 0x01);
  ASSERT_EQ(count(0x02DF16), 1u);
  EXPECT_EQ(calls_to(0x02DF16)[0].m, 0);
  set_rec_word(0x08, 0x0200);
  EXPECT_EQ(run(bank_03_A7BF_M1X1), 0u);
  EXPECT_FALSE(g_cpu.c);
  EXPECT_EQ(rec(0x4C), 0x00);
}

// ---- State $26 and state $28 -----------------------------------------------------------------------

TEST_F(Bank03Part04Test, DistanceAndFacingToTheTarget) {
  struct Case {
    uint16_t x, target;
    bool far;
    uint8_t facing;
  } cases[] = {{0x100, 0x100, false, 0x40},
               {0x101, 0x100, false, 0x00},
               {0x102, 0x100, true, 0x00},
               {0x100, 0x102, true, 0x40},
               {0x0000, 0x8000, true, 0x00}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x * 0x10000 + c.target);
    set_rec_word(0x05, c.x);
    set_rec_word(0x3C, c.target);
    EXPECT_EQ(run(bank_03_A121_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.far);
    rec(0x33) = 0x40 ^ c.facing;
    EXPECT_EQ(run(bank_03_A10C_M1X1), 0u);
    EXPECT_EQ(rec(0x33), c.facing);
  }
}

TEST_F(Bank03Part04Test, WalkingArrivesInStateTwentyEight) {
  rec(0x02) = 0x26;
  rec(0x03) = 0x08;
  set_rec_word(0x05, 0x0201);
  set_rec_word(0x3C, 0x0200);
  EXPECT_EQ(run(bank_03_A080_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x28);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x00});
  EXPECT_EQ(count(0x02D7F3), 0u);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(g_cpu.PB, 0x03);
}

TEST_F(Bank03Part04Test, WalkingFrameAsksForTheStepSound) {
  rec(0x02) = 0x26;
  rec(0x03) = 0x08;
  rec(0x4B) = 0;
  rec(0x33) = 0x40;
  set_rec_word(0x05, 0x0100);
  set_rec_word(0x3C, 0x0200);
  frame_byte_after_step(0x02);
  EXPECT_EQ(run(bank_03_A080_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 0x08);
  EXPECT_EQ(rec_word(0x1A), 0x0130);
  EXPECT_EQ(count(0x02D7F3), 1u);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x33});
  frame_byte_after_step(0x04);
  EXPECT_EQ(run(bank_03_A080_M1X1), 0u);
  EXPECT_EQ(count(0x01802B), 1u);
}

TEST_F(Bank03Part04Test, TakeOffJumpsTowardTheTarget) {
  rec(0x03) = 0x10;
  rec(0x0F) = 0x80;
  rec(0x33) = 0x40;
  set_rec_word(0x05, 0x0300);
  set_rec_word(0x3C, 0x0200);
  EXPECT_EQ(run(bank_03_A0C6_M1X1), 0u);
  EXPECT_EQ(rec(0x33), 0x00);
  EXPECT_EQ(rec_word(0x1A), 0xFED0);
  EXPECT_EQ(rec_word(0x1C), 0x0340);
  EXPECT_EQ(rec(0x1E), 0x40);
  EXPECT_EQ(rec(0x1F), 0x00);
  EXPECT_EQ(rec(0x03), 0x0A);
  EXPECT_EQ(count(0x02D6F8), 1u);
  EXPECT_EQ(count(0x04B94A), 1u);
}

TEST_F(Bank03Part04Test, LandingNearTheTargetWaitsThenStateTwentyEight) {
  rec(0x02) = 0x26;
  rec(0x03) = 0x0C;
  rec(0x4C) = 0x01;
  set_rec_word(0x05, 0x0200);
  set_rec_word(0x3C, 0x0200);
  frame_byte_after_start(0x00);
  EXPECT_EQ(run(bank_03_A02D_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 0x12);
  EXPECT_EQ(rec(0x2B) & 0x04, 0x04);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x32});
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x04});
  EXPECT_EQ(calls_to(0x04D5A2)[0].x, 0x02);
  rec(0x0F) = 0x80;
  EXPECT_EQ(run(bank_03_A0F5_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x28);
  // Far from the target the landing of step $04 runs and the step becomes $0E.
  rec(0x02) = 0x26;
  rec(0x03) = 0x0C;
  set_rec_word(0x3C, 0x0210);
  EXPECT_EQ(run(bank_03_A02D_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 0x0E);
}

TEST_F(Bank03Part04Test, WaitsEndAtTheJumpEntryOfTheSequence) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t step, frame, step_out;
    std::vector<uint8_t> sequences;
  } cases[] = {
      {"step $06 waits", bank_03_A064_M1X1, 0x06, 0x00, 0x06, {}},
      {"step $06 starts walking", bank_03_A064_M1X1, 0x06, 0x80, 0x08, {0x01}},
      {"step $0E waits", bank_03_A0AD_M1X1, 0x0E, 0x7F, 0x0E, {}},
      {"step $0E starts the take-off", bank_03_A0AD_M1X1, 0x0E, 0x80, 0x10, {0x03}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    krvtest::g_stub_calls.clear();
    rec(0x03) = c.step;
    rec(0x0F) = c.frame;
    rec(0x33) = 0x00;
    rec(0x4B) = 0;
    set_rec_word(0x1A, 0);
    set_rec_word(0x05, 0x0100);
    set_rec_word(0x3C, 0x0180);
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x03), c.step_out);
    EXPECT_EQ(args(0x04B967), c.sequences);
    EXPECT_EQ(rec(0x33), c.step_out == c.step ? 0x00 : 0x40);
    EXPECT_EQ(rec_word(0x1A), c.step_out == 0x08 ? 0x0130 : 0x0000);
    EXPECT_EQ(count(0x04B94A), 1u);
  }
}

TEST_F(Bank03Part04Test, StateTwentyEightSetsUpOnce) {
  rec(0x03) = 0;
  EXPECT_EQ(run(bank_03_A134_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x00});
  EXPECT_EQ(run(bank_03_A134_M1X1), 0u);
  EXPECT_EQ(count(0x04B967), 1u);
}

}  // namespace
