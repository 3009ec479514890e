// Tests of the translated routines of $03:B000-$03:B7FF: the sub-state routines of the
// states 8, $0A, $0C, $0E, $10 and $12 of the type-1 object at $7E:0CC8.
#include "game/bank03_part06.h"

#include <gtest/gtest.h>

#include "game/bank03_part05.h"
#include "tests/game/bank03_part05_07_fixture.h"

namespace {

using Bank03Part06Test = krvtest::Bank03Part05Test;

// ---- States 8 and $0A ----------------------------------------------------------------------------

TEST_F(Bank03Part06Test, StateEightWaitsForTheSignal) {
  for (uint8_t signal : {0x7F, 0x80}) {
    SCOPED_TRACE(signal);
    install();
    rec(0x02) = 2;
    ram(0x1F3F) = signal;
    EXPECT_EQ(run(bank_03_B00E_M1X1), 0u);
    EXPECT_EQ(rec(0x02), signal == 0x80 ? 4 : 2);
    EXPECT_EQ(count(0x02D636), 1u);
  }
}

TEST_F(Bank03Part06Test, StateTenEntersBesideThePlayerOrEndsUnderTheFlag) {
  struct Case {
    const char *name;
    uint8_t flags, player;
    bool freed, enters;
  };
  const Case cases[] = {
      {"flag set", 0x40, 0x22, true, false},
      {"player elsewhere", 0x00, 0x21, false, false},
      {"player at $22", 0x00, 0x22, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x00) = 1;
    rec(0x01) = 0x0A;
    rec(0x02) = 0;
    rec(0x0E) = 0x33;
    ram(0x1FB2) = c.flags;
    ram(0x09DA) = c.player;
    set_ram_word(0x09DD, 0x0010);
    set_ram_word(0x09E0, 0x0456);
    EXPECT_EQ(run(bank_03_A822_M1X1), 0u);
    EXPECT_EQ(rec(0x00), c.freed ? 0 : 1);
    EXPECT_EQ(runs(0x03AF49), c.enters ? 1 : 0);
    if (c.enters) EXPECT_EQ(rec_word(0x05), 0xFFF0);  // player X - $20, wrapped
    if (c.enters) EXPECT_EQ(rec_word(0x08), 0x0456);
    EXPECT_EQ(rec(0x0E), 0x33);
    EXPECT_EQ(count(0x02D636), 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Test, MovingDownTestsTheTerrainOnlyBelowTheLine) {
  struct Case {
    const char *name;
    uint16_t y;
    uint8_t terrain;
    bool tested, lands;
  };
  const Case cases[] = {
      {"at the line", 0x0180, 0x04, false, false},
      {"one below, in the air", 0x0181, 0x00, true, false},
      {"one below, on ground", 0x0181, 0x04, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 2;
    set_ram_word(0x1E60, 0x0100);
    set_rec_word(0x08, c.y);
    rec(0x2B) = c.terrain;
    EXPECT_EQ(run(bank_03_B068_M1X1), 0u);
    EXPECT_EQ(count(0x04C0F7), c.tested ? 1u : 0u);
    EXPECT_EQ(rec(0x02), c.lands ? 4 : 2);
    EXPECT_EQ(runs(0x03BB11), c.lands ? 0 : 1);
    EXPECT_EQ(args(0x04B967), c.lands ? std::vector<uint8_t>{0x7E} : std::vector<uint8_t>{});
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Test, SignalRoundsAndTheLastWaitOfStateTen) {
  rec(0x02) = 6;
  ram(0x1F3F) = 0x00;
  EXPECT_EQ(run(bank_03_B0AD_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(runs(0x03BB11), 1);
  ram(0x1F3F) = 0x80;
  EXPECT_EQ(run(bank_03_B0AD_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 8);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x87});

  for (uint8_t player : {0x33, 0x34}) {
    SCOPED_TRACE(player);
    install();
    rec(0x02) = 0x16;
    ram(0x09DA) = player;
    EXPECT_EQ(run(bank_03_B0BE_M1X1), 0u);
    bool due = player == 0x34;
    EXPECT_EQ(rec(0x02), due ? 0x18 : 0x16);
    EXPECT_EQ(count(0x04B94A), due ? 0u : 1u);
    EXPECT_EQ(count(0x04BCA2), 0u);  // no frame graphics while it waits
    EXPECT_EQ(args(0x01802B), due ? std::vector<uint8_t>{0x11} : std::vector<uint8_t>{});
  }
}

// ---- State $0C -------------------------------------------------------------------------------------

TEST_F(Bank03Part06Test, StateTwelveEntersAtTheTopAndRaisesTheCountersAsWords) {
  rec(0x02) = 0;
  set_ram_word(0x1E5D, 0x0400);
  set_ram_word(0x1E60, 0x0080);
  ram(0x1F4F) = 0xFF;
  ram(0x1F50) = 0x00;
  EXPECT_EQ(run(bank_03_B0FB_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x04C0);
  EXPECT_EQ(rec_word(0x08), 0x0080);
  EXPECT_EQ(rec_word(0x3C), 0x0708);
  EXPECT_EQ(ram_word(0x1F4F), 0x0100);  // the 16-bit increment carries into $1F50
  EXPECT_EQ(ram(0x1F27), 1);
  EXPECT_EQ(rec(0x16), 0x4A);
  EXPECT_EQ(rec(0x11), 0x2C);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(runs(0x03AF51), 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Test, WalkStartsAndRunsInTheSameFrameThenLeavesWithSixteenBitA) {
  rec(0x02) = 8;
  rec(0x0E) = 1;
  EXPECT_EQ(run(bank_03_B144_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0A);
  EXPECT_EQ(rec_word(0x1A), 0x0178);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x5C});
  EXPECT_EQ(count(0x02D636), 1u);  // the long call of $03:BB04 returns here
  EXPECT_EQ(count(0x02D7F3), 1u);
  EXPECT_EQ(runs(0x03BB11), 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  install();
  rec(0x02) = 0x0A;
  rec(0x0E) = 0;
  rec(0x11) = 0x6C;
  ram(0x0A0B) = 2;
  ram(0x1F27) = 1;
  ram(0x1F45) = 3;
  EXPECT_EQ(run(bank_03_B15A_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0C);
  EXPECT_EQ(rec_word(0x05), 0x0BB8);
  EXPECT_EQ(rec(0x11), 0x2C);
  EXPECT_EQ(ram(0x1F27), 0);
  EXPECT_EQ(ram(0x1F45), 2);
  EXPECT_EQ(calls_to(0x00872F)[0].y, 0x40);  // through $03:BB88
  EXPECT_EQ(count(0x04D1EF), 1u);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Test, CountdownAndTheLinkedRecord) {
  struct Case {
    const char *name;
    uint16_t count;
    uint8_t linked;
    uint16_t want_count;
    uint8_t want_flag;
    bool goes_on;
  };
  const Case cases[] = {
      {"counting, linked alive", 0x0005, 1, 0x0004, 0x00, false},
      {"count ends, linked alive", 0x0001, 1, 0x0000, 0x02, false},
      {"count at 0 stays", 0x0000, 1, 0x0000, 0x00, false},
      {"linked free", 0x073C, 0, 0x073B, 0x02, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x0C;
    set_rec_word(0x3C, c.count);
    set_rec_word(0x0C, 0x0D58);
    ram(0x0D58) = c.linked;
    set_rec_word(0x05, 0x0BB8);
    EXPECT_EQ(run(bank_03_B185_M1X1), 0u);
    EXPECT_EQ(rec_word(0x3C), c.want_count);
    EXPECT_EQ(ram(0x1F5F), c.want_flag);
    EXPECT_EQ(rec(0x02), c.goes_on ? 0x0E : 0x0C);
    if (c.goes_on) {
      EXPECT_EQ(count(0x04D4BF), 1u);
      ASSERT_EQ(count(0x04D24B), 1u);
      EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x0B88);
      EXPECT_EQ(calls_to(0x04D24B)[0].m, 0);
      EXPECT_EQ(calls_to(0x04D24B)[0].x_flag, 0);
      EXPECT_EQ(g_cpu.x, 1);
    } else {
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 0);  // waits with 16-bit index registers
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Test, PlayerIsSentUntilReady) {
  struct Case {
    const char *name;
    uint8_t sub, step;
    bool sent, goes_on;
  };
  const Case cases[] = {
      {"not there", 0x65, 0x08, true, false},
      {"there, other step", 0x66, 0x07, false, false},
      {"ready", 0x66, 0x08, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x0E;
    set_rec_word(0x05, 0x0BB8);
    ram(0x09DA) = c.sub;
    ram(0x09DB) = c.step;
    EXPECT_EQ(run(bank_03_B1CC_M1X1), 0u);
    EXPECT_EQ(count(0x04D24B), c.sent ? 1u : 0u);
    if (c.sent) EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x0B88);
    EXPECT_EQ(rec(0x02), c.goes_on ? 0x10 : 0x0E);
    EXPECT_EQ(args(0x02FCB1), c.goes_on ? std::vector<uint8_t>{0x49} : std::vector<uint8_t>{});
    EXPECT_EQ(runs(0x03BB11), c.goes_on ? 0 : 1);
  }
}

// ---- State $0E -------------------------------------------------------------------------------------

TEST_F(Bank03Part06Test, StateFourteenHoldsTheCountersAndFindsItsCompanion) {
  for (uint16_t x : {0x1080, 0x1081}) {
    SCOPED_TRACE(x);
    install();
    effects[0x04D3B3] = [](CpuState *cpu) {
      cpu->wram[0x0000] = 0x58;
      cpu->wram[0x0001] = 0x0D;
    };
    rec(0x01) = 0x0E;
    rec(0x02) = 0;
    rec(0x0A) = 1;
    set_ram_word(0x09DD, x);
    set_ram_word(0x1E5D, 0x1000);
    EXPECT_EQ(run(bank_03_A822_M1X1), 0u);
    EXPECT_EQ(ram(0x1F4F), 7);
    EXPECT_EQ(ram(0x1F45), 7);
    EXPECT_EQ(rec_word(0x1E), 0x0D58);
    EXPECT_EQ(rec(0x0A), 1);
    EXPECT_EQ(calls_to(0x04D3B3)[0].a & 0xFF, 0x5B);  // the type byte stood at $5B during the search
    EXPECT_EQ(rec(0x11) & 0x40, x == 0x1080 ? 0x40 : 0);
    EXPECT_EQ(rec(0x3C), 0x78);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x0D});
    EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x1D});
  }
}

TEST_F(Bank03Part06Test, HandOverAfterTheCompanionsCount) {
  set_rec_word(0x1E, 0x0D58);
  rec(0x02) = 4;
  rec(0x3C) = 2;
  ram(0x0D58 + 0x34) = 0x00;
  EXPECT_EQ(run(bank_03_B2A7_M1X1), 0u);
  EXPECT_EQ(rec(0x3C), 2);  // bit 7 clear: no count
  ram(0x0D58 + 0x34) = 0x80;
  EXPECT_EQ(run(bank_03_B2A7_M1X1), 0u);
  EXPECT_EQ(rec(0x3C), 1);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(runs(0x03BB11), 2);

  set_ram_word(0x1E5D, 0x1000);
  set_ram_word(0x1E60, 0x0234);
  set_rec_word(0x05, 0x1090);
  ram(0x0A7D) = 0xFF;
  ram(0x09E6) = 0;
  EXPECT_EQ(run(bank_03_B2A7_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(calls_to(0x00E5CC)[0].d, 0x09D8);
  EXPECT_EQ(ram_word(0x09DD), 0x1060);  // object right of the mark: player $30 to its left
  EXPECT_EQ(ram_word(0x09E0), 0x0234);
  EXPECT_EQ(rec(0x33), 0x02);
  EXPECT_EQ(ram(0x0A7B), 0xA2);
  EXPECT_EQ(ram(0x0A7D), 0x7F);
  EXPECT_EQ(ram(0x09E6), 1);
  EXPECT_EQ(rec(0x43), 0x1C);
  EXPECT_EQ(g_cpu.D, 0x0CC8);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Test, StateFourteenEnds) {
  rec(0x00) = 1;
  ram(0x0A95) = 0x18;
  ram(0x1FAE) = 2;
  set_rom(0x03890D, {0x2C});
  ram(0x1F5F) = 0x03;
  ram(0x1F4F) = 7;
  g_cpu.DB = 0x03;  // the table $890B is read through the data bank
  EXPECT_EQ(run(bank_03_B33D_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(ram(0x09FF), 0x18);
  EXPECT_EQ(ram(0x1FB2), 0xC0);
  EXPECT_EQ(args(0x0084BC), std::vector<uint8_t>{0x2C});
  EXPECT_EQ(ram(0x1F5F), 0x02);
  EXPECT_EQ(ram(0x1F4F), 0);
  EXPECT_EQ(count(0x04D1EF), 1u);
}

// ---- State $10 -------------------------------------------------------------------------------------

TEST_F(Bank03Part06Test, WalkEndsAtItsTargetOrTurnsIntoAFall) {
  struct Case {
    const char *name;
    uint16_t target, x;
    uint8_t terrain, want_state;
    uint16_t want_x;
  };
  const Case cases[] = {
      {"short of the target, on ground", 0x0200, 0x0200, 0x04, 0x02, 0x0200},
      {"past the target", 0x0200, 0x0203, 0x04, 0x04, 0x0200},
      {"short of the target, in the air", 0x0200, 0x0100, 0x00, 0x14, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 2;
    set_rec_word(0x0C, c.target);
    set_rec_word(0x05, c.x);
    rec(0x2B) = c.terrain;
    EXPECT_EQ(run(bank_03_B3D0_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.want_state);
    EXPECT_EQ(rec_word(0x05), c.want_x);
    if (c.want_state == 0x14) EXPECT_EQ(rec(0x03), 2);
    EXPECT_EQ(count(0x02D78E), c.want_state == 4 ? 0u : 1u);
  }
}

TEST_F(Bank03Part06Test, SecondWalkSetUpJumpsWithSixteenBitA) {
  rec(0x02) = 8;
  set_ram_word(0x1E5D, 0x0300);
  EXPECT_EQ(run(bank_03_B41D_M1X1), 0u);
  EXPECT_EQ(rec_word(0x0C), 0x03C8);
  EXPECT_EQ(rec_word(0x3C), 0x003C);
  EXPECT_EQ(rec_word(0x1E), 0x0040);
  EXPECT_EQ(rec(0x02), 0x0A);
  EXPECT_EQ(runs(0x03BB04), 1);  // no 16-bit variant: the interpreter
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Test, FrameSixStampsOnceAndSpawnsEightEffects) {
  rec(0x02) = 0x0E;
  rec(0x0F) = 6;
  rec(0x3C) = 0;
  EXPECT_EQ(run(bank_03_B458_M1X1), 0u);
  EXPECT_EQ(args(0x02C400), std::vector<uint8_t>{0x00});
  EXPECT_EQ(count(0x04D6FB), 8u);
  EXPECT_EQ(calls_to(0x04D6FB)[0].m, 0);
  EXPECT_EQ(ram_word(0x0002), 0xFFE8);
  EXPECT_EQ(ram_word(0x0006), 0x003F);
  EXPECT_EQ(rec(0x3C), 1);
  EXPECT_EQ(runs(0x03BB11), 1);
  EXPECT_EQ(run(bank_03_B458_M1X1), 0u);
  EXPECT_EQ(count(0x02C400), 1u);
  EXPECT_EQ(count(0x04D6FB), 16u);
}

TEST_F(Bank03Part06Test, EndOfStateSixteen) {
  rec(0x00) = 1;
  ram(0x1F45) = 2;
  ram(0x1F4F) = 2;
  ram(0x1FE0) = 0x80;
  EXPECT_EQ(run(bank_03_B4C7_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(ram(0x1F45), 1);
  EXPECT_EQ(ram(0x1F4F), 1);
  EXPECT_EQ(ram(0x1FE0), 0x81);
  EXPECT_EQ(count(0x04D169), 1u);
  EXPECT_EQ(g_cpu.m, 1);
}

// ---- State $12 -------------------------------------------------------------------------------------

TEST_F(Bank03Part06Test, StateEighteenStartsWithTheSoundSetOfItsFlag) {
  for (uint8_t flags : {0x00, 0x40}) {
    SCOPED_TRACE(flags);
    install();
    rec(0x02) = 0;
    rec(0x03) = 5;
    ram(0x1FB2) = flags;
    ram(0x0A41) = 0x01;
    EXPECT_EQ(run(bank_03_B570_M1X1), 0u);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(rec(0x03), 0);
    EXPECT_EQ(rec(0x3C), 0x3C);
    EXPECT_EQ(ram(0x0A41), 0x31);
    EXPECT_EQ(args(0x0084BC), std::vector<uint8_t>{(uint8_t)(flags ? 0x22 : 0x31)});
  }
}

TEST_F(Bank03Part06Test, SixtiethCallPlacesAndBurstsWithSixteenBitA) {
  rec(0x02) = 2;
  rec(0x3C) = 2;
  EXPECT_EQ(run(bank_03_B590_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(count(0x04D6FB), 0u);
  set_ram_word(0x1E60, 0x0120);
  EXPECT_EQ(run(bank_03_B590_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(args(0x02C400), std::vector<uint8_t>{0x01});
  EXPECT_EQ(ram(0x1F5D) & 1, 1);
  EXPECT_EQ(rec_word(0x05), 0x0A70);
  EXPECT_EQ(rec_word(0x08), 0x0120);
  EXPECT_EQ(rec_word(0x1E), 0x0040);
  EXPECT_EQ(count(0x04D6FB), 16u);
  EXPECT_EQ(ram_word(0x0002), 0xFFF0);
  EXPECT_EQ(ram_word(0x0004), 0x001F);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Test, SecondBurstChoosesTheBranch) {
  for (uint8_t flags : {0x00, 0x40}) {
    SCOPED_TRACE(flags);
    install();
    rec(0x02) = 4;
    ram(0x1FB2) = flags;
    ram(0x182D9 - 0x0000) = 0x31;  // $7F:82D9
    ram(0x183D9) = 0x05;           // $7F:83D9
    EXPECT_EQ(run(bank_03_B5DB_M1X1), 0u);
    EXPECT_EQ(count(0x04D6FB), 16u);
    if (flags) {
      EXPECT_EQ(rec(0x02), 0x1A);
      EXPECT_EQ(rec(0x18), 0x31);
      EXPECT_EQ(rec(0x11), 0x45);
      EXPECT_EQ(rec_word(0x20), 0xB54D);
      EXPECT_EQ(rec(0x16), 0xBA);
      EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x00});
    } else {
      EXPECT_EQ(rec(0x02), 6);
      EXPECT_EQ(rec(0x11), 0x6C);
      EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x57});
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Test, WalkRightCallsThePlayerRequestOnceAndLeapsPastTheMark) {
  struct Case {
    const char *name;
    uint8_t timer;
    uint16_t x;
    bool request, leaps;
  };
  const Case cases[] = {
      {"counting", 2, 0x0A00, false, false},
      {"count ends", 1, 0x0A00, true, false},
      {"count over, at the mark", 0, 0x0A70, false, false},
      {"count over, past the mark", 0, 0x0A71, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x12;
    rec(0x3C) = c.timer;
    set_rec_word(0x05, c.x);
    ram(0x09E9) = 0x41;
    EXPECT_EQ(run(bank_03_B700_M1X1), 0u);
    EXPECT_EQ(ram(0x09E9), 0x01);
    EXPECT_EQ(count(0x04D24B), c.request ? 1u : 0u);
    if (c.request) EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x0A70);
    EXPECT_EQ(rec(0x02), c.leaps ? 0x14 : 0x12);
    EXPECT_EQ(rec_word(0x05), c.leaps ? 0x0A70 : c.x);
    if (c.leaps) EXPECT_EQ(rec_word(0x1C), 0x0AA6);
    EXPECT_EQ(runs(0x03BB11), c.leaps ? 0 : 1);
  }
}

TEST_F(Bank03Part06Test, PlayerHoldRequestsAtTheSubStatePair) {
  for (uint8_t step : {0x07, 0x08}) {
    SCOPED_TRACE(step);
    install();
    rec(0x02) = 0x16;
    rec(0x0E) = 1;
    ram(0x09DA) = 0x66;
    ram(0x09DB) = step;
    ram(0x0A41) = 0x40;
    EXPECT_EQ(run(bank_03_B741_M1X1), 0u);
    EXPECT_EQ(ram(0x0A41), 0);
    EXPECT_EQ(count(0x04D2D6), step == 8 ? 1u : 0u);
    EXPECT_EQ(ram(0x1F5F), step == 8 ? 0x20 : 0);
    EXPECT_EQ(count(0x02D812), 1u);  // then $03:A9EE
  }
  install();
  EXPECT_EQ(run(bank_03_B747_M1X1), 0u);
  EXPECT_EQ(runs(0x03B867), 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Test, SecondBranchLeapEndsOnContact) {
  for (bool contact : {false, true}) {
    SCOPED_TRACE(contact);
    install();
    effects[0x04CC5C] = [contact](CpuState *cpu) { cpu->c = contact; };
    rec(0x02) = 0x20;
    set_rec_word(0x0C, 0x0D98);
    set_rec_word(0x1A, 0x0178);
    ram(0x1F53) = 0x03;
    EXPECT_EQ(run(bank_03_B7BA_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x0D98);
    EXPECT_EQ(rec(0x02), contact ? 0x22 : 0x20);
    EXPECT_EQ(rec_word(0x1A), contact ? 0 : 0x0178);
    EXPECT_EQ(ram(0x1F53), contact ? 0x01 : 0x03);
    EXPECT_EQ(args(0x04B967), contact ? std::vector<uint8_t>{0x03} : std::vector<uint8_t>{});
    EXPECT_EQ(g_cpu.x, 1);
  }
}

}  // namespace
