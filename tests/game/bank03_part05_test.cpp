// Tests of the translated routines of $03:A800-$03:AFFF: the type-1 root of the fixed
// record $0CC8 and the sub-state routines of its states 0, 2, 4, 6 and 8.
#include "game/bank03_part05.h"

#include <gtest/gtest.h>

#include "tests/game/bank03_part05_07_fixture.h"

namespace {

using Bank03Part05Test = krvtest::Bank03Part05Test;

// ---- Root and state 0 ---------------------------------------------------------------------------

TEST_F(Bank03Part05Test, RootRunsTheSetUpOfStateZeroAndTheArcNextFrame) {
  rec(0x01) = 0;
  rec(0x02) = 0;
  set_ram_word(0x1E5D, 0x0400);
  set_ram_word(0x1E60, 0x0100);
  EXPECT_EQ(run(bank_03_A822_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec(0x18), 0x30);
  EXPECT_EQ(rec(0x11), 0x3C);
  EXPECT_EQ(rec(0x16), 0x4A);  // through $03:BB37
  EXPECT_EQ(rec_word(0x05), 0x0500);
  EXPECT_EQ(rec_word(0x08), 0x01E0);
  EXPECT_EQ(rec_word(0x1A), 0xFF00);
  EXPECT_EQ(rec_word(0x1C), 0x0700);
  EXPECT_EQ(rec_word(0x1E), 0x0040);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x52});
  ASSERT_EQ(count(0x01804A), 2u);
  EXPECT_EQ(calls_to(0x01804A)[0].x, 0x0050);
  EXPECT_EQ(calls_to(0x01804A)[0].y, 0x00D0);
  EXPECT_EQ(calls_to(0x01804A)[1].x, 0x0070);
  EXPECT_EQ(calls_to(0x01804A)[1].y, 0x00D2);
  EXPECT_EQ(count(0x02D636), 0u);  // no on-screen test in the set-up frame
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  rec_word(0x1C);
  set_rec_word(0x08, 0x0100);
  EXPECT_EQ(run(bank_03_A822_M1X1), 0u);
  EXPECT_EQ(count(0x02D6F8), 1u);  // the arc of $03:A8B1
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part05Test, FirstArcAdvancesOnlyWhenFallingAtTheLine) {
  struct Case {
    const char *name;
    uint16_t speed, y;
    bool advances;
  };
  const Case cases[] = {
      {"rising below the line", 0x0100, 0x0200, false},
      {"falling above the line", 0xFF00, 0x0177, false},
      {"falling at the line", 0xFF00, 0x0178, true},
      {"falling far below", 0xFF00, 0x7000, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 2;
    set_rec_word(0x1C, c.speed);
    set_rec_word(0x08, c.y);
    EXPECT_EQ(run(bank_03_A8B1_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.advances ? 4 : 2);
    EXPECT_EQ(args(0x04B967), c.advances ? std::vector<uint8_t>{0x6F} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x02D636), 1u);
  }
}

TEST_F(Bank03Part05Test, FollowingTheRecordEndsWhenTheCameraReachesItsMark) {
  for (uint16_t camera : {0x09CF, 0x09D0}) {
    SCOPED_TRACE(camera);
    install();
    rec(0x02) = 4;
    set_ram_word(0x1F57, 0x0D58);
    set_ram_word(0x0D58 + 5, 0x1234);
    set_ram_word(0x0D58 + 8, 0x0345);
    set_ram_word(0x1E5D, camera);
    EXPECT_EQ(run(bank_03_A8D6_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), 0x124C);
    EXPECT_EQ(rec_word(0x08), 0x0345);
    bool go = camera == 0x09D0;
    EXPECT_EQ(rec(0x02), go ? 6 : 4);
    EXPECT_EQ(runs(0x03BB11), go ? 0 : 1);
    EXPECT_EQ(args(0x04B967), go ? std::vector<uint8_t>{0x72} : std::vector<uint8_t>{});
    if (go) EXPECT_EQ(rec_word(0x1A), 0x0600);
    if (go) EXPECT_EQ(rec_word(0x1C), 0x0380);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Test, FallingStartsOneChildOnEachMarkedFrame) {
  struct Case {
    const char *name;
    uint8_t frame;
    bool list_full, child, advances;
  };
  const Case cases[] = {
      {"no mark", 0x00, false, false, false},
      {"spawn mark", 0x40, false, true, false},
      {"spawn mark, list full", 0x40, true, false, false},
      {"end and spawn marks", 0xC0, false, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 8;
    rec(0x0F) = c.frame;
    rec(0x11) = 0xF1;
    set_rec_word(0x1C, 0x0000);
    if (c.list_full) fill_list(0x10D8, 9, 0x40);
    ram(0x10D8 + 0x0B) = 0x55;
    EXPECT_EQ(run(bank_03_A926_M1X1), 0u);
    EXPECT_EQ(ram(0x10D8), c.list_full ? 1 : (c.child ? 1 : 0));
    if (c.child) {
      EXPECT_EQ(ram(0x10D8 + 0x0A), 0x02);
      EXPECT_EQ(ram(0x10D8 + 0x0B), 0x82);
      EXPECT_EQ(ram(0x10D8 + 0x18), 0x28);
      EXPECT_EQ(ram(0x10D8 + 0x11), 0x7E);
      EXPECT_EQ(ram(0x10D8 + 0x3C), 0x07);
      EXPECT_EQ(ram(0x1F44), 0x07);
    } else {
      EXPECT_EQ(ram(0x10D8 + 0x0B), 0x55);
    }
    EXPECT_EQ(rec(0x02), c.advances ? 0x0A : 0x08);
    EXPECT_EQ(runs(0x03BB11), c.advances ? 0 : 1);
    EXPECT_EQ(args(0x04B967), c.advances ? std::vector<uint8_t>{0x55} : std::vector<uint8_t>{});
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Test, TimedSubStatesActOnTheFrameTheirCountReachesZero) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t timer, want_timer;
    bool acts;
    uint8_t animation;
  };
  const Case cases[] = {
      {"stand, last frame", bank_03_A991_M1X1, 1, 0x3C, true, 0x87},
      {"stand, counting", bank_03_A991_M1X1, 2, 1, false, 0},
      {"stand from 0 counts 256", bank_03_A991_M1X1, 0, 0xFF, false, 0},
      {"count down, last frame", bank_03_A9B4_M1X1, 1, 0, true, 0x7F},
      {"count down from 0", bank_03_A9B4_M1X1, 0, 0xFF, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x0C;
    rec(0x3C) = c.timer;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x3C), c.want_timer);
    EXPECT_EQ(rec(0x02), c.acts ? 0x0E : 0x0C);
    EXPECT_EQ(count(0x04B94A), c.acts ? 0u : 1u);
    EXPECT_EQ(args(0x04B967), c.acts ? std::vector<uint8_t>{c.animation} : std::vector<uint8_t>{});
  }
  // The stand also starts the type-$2A object with $30 and sets the animation of the wait.
  install();
  rec(0x3C) = 1;
  EXPECT_EQ(run(bank_03_A991_M1X1), 0u);
  EXPECT_EQ(args(0x02FCB1), std::vector<uint8_t>{0x30});
  EXPECT_EQ(rec(0x43), 0x50);
  install();
  rec(0x3C) = 1;
  EXPECT_EQ(run(bank_03_A9B4_M1X1), 0u);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x11});
}

TEST_F(Bank03Part05Test, CommonTakeOffRiseAndFree) {
  // $03:A9CF: without the end mark the animation steps through $03:BB11.
  rec(0x02) = 0x12;
  rec(0x0F) = 0x7F;
  EXPECT_EQ(run(bank_03_A9CF_M1X1), 0u);
  EXPECT_EQ(runs(0x03BB11), 1);
  EXPECT_EQ(rec(0x02), 0x12);
  install();
  rec(0x02) = 0x12;
  rec(0x0F) = 0x80;
  EXPECT_EQ(run(bank_03_A9CF_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x14);
  EXPECT_EQ(rec_word(0x1C), 0x0AA6);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x10});
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x7D});
  EXPECT_EQ(g_cpu.m, 1);
  // $03:A9EE: the on-screen byte of the last test decides; leaving runs no test.
  for (uint8_t on_screen : {1, 0}) {
    SCOPED_TRACE(on_screen);
    install();
    rec(0x02) = 0x14;
    rec(0x0E) = on_screen;
    EXPECT_EQ(run(bank_03_A9EE_M1X1), 0u);
    EXPECT_EQ(count(0x02D812), 1u);
    EXPECT_EQ(rec(0x02), on_screen ? 0x14 : 0x16);
    EXPECT_EQ(count(0x02D636), on_screen ? 1u : 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // $03:A9FF clears the in-use byte alone.
  install();
  rec(0x00) = 1;
  rec(0x01) = 0x0A;
  rec(0x02) = 0x1C;
  EXPECT_EQ(run(bank_03_A9FF_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(rec(0x01), 0x0A);
  EXPECT_EQ(rec(0x02), 0x1C);
}

// ---- State 2 ---------------------------------------------------------------------------------------

TEST_F(Bank03Part05Test, StateTwoSetUpRunsTheContactTestInTheSameFrame) {
  for (bool contact : {false, true}) {
    SCOPED_TRACE(contact);
    install();
    effects[0x04CC5C] = [contact](CpuState *cpu) { cpu->c = contact; };
    effects[0x048E81] = [](CpuState *cpu) { cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) | 0x30)); };
    rec(0x01) = 2;
    rec(0x02) = 0;
    set_rec_word(0x0C, 0x0D58);  // the linked record
    set_rec_word(0x1E, 0x0D98);  // the record whose attribute byte the first small record takes
    ram(0x0D98 + 0x11) = 0x21;
    set_ram_word(0x09DD, 0x0456);
    set_ram_word(0x09E0, 0x0123);
    set_ram_word(0x09F8, 0xB40E);
    ram(0x09E9) = 0x40;
    ram(0x0A4B) = 3;
    ram(0x09E6) = 1;
    EXPECT_EQ(run(bank_03_A822_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), 0x0456);
    EXPECT_EQ(rec_word(0x08), 0x0123);
    EXPECT_EQ(rec(0x11), 0x40);
    EXPECT_EQ(rec(0x12), 0x04);
    EXPECT_EQ(ram(0x09E6), 0);
    EXPECT_EQ(ram(0x1F45), 1);
    EXPECT_EQ(count(0x04CC5C), 1u);
    EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x0D58);
    if (!contact) {
      EXPECT_EQ(rec(0x02), 2);
      EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x53});
      EXPECT_EQ(runs(0x03BB11), 1);  // 8-bit A: through the interpreter
      continue;
    }
    EXPECT_EQ(rec(0x02), 4);
    EXPECT_EQ(ram(0x0D58 + 1), 4);  // the linked record's state
    EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x0D});
    EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{0x53, 0x1C}));
    EXPECT_EQ(rec(0x3C), 0x78);
    EXPECT_EQ(rec(0x3D), 1);
    EXPECT_EQ(ram(0x1818), 1);
    EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
    EXPECT_EQ(ram(0x1818 + 0x02), 0x1E);
    EXPECT_EQ(ram(0x1818 + 0x03), 0x01);
    EXPECT_EQ(ram(0x1818 + 0x0B), 0x1C);
    EXPECT_EQ(ram(0x1818 + 0x11), 0x23);
    EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0456);
    EXPECT_EQ(ram_word(0x1818 + 0x0C), 0x0D05);
    EXPECT_EQ(rec_word(0x3F), 0x1818);
    EXPECT_EQ(runs(0x03BB11), 0);  // 16-bit widths: the native finisher
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Test, FlickerFlipsTheFirstRecordEveryThirdCall) {
  set_rec_word(0x3F, 0x1838);
  ram(0x1838 + 3) = 0x1E;
  rec(0x43) = 3;
  for (int call = 1; call <= 6; call++) {
    EXPECT_EQ(run(bank_03_ACF8_M1X1, false), 0u);
    EXPECT_EQ(ram(0x1838 + 3), call < 3 ? 0x1E : (call < 6 ? 0x1F : 0x1E)) << call;
    EXPECT_EQ(g_cpu.x, 1);
  }
  rec(0x43) = 0;
  EXPECT_EQ(run(bank_03_ACF8_M1X1, false), 0u);
  EXPECT_EQ(rec(0x43), 0xFF);
}

TEST_F(Bank03Part05Test, SecondRecordMovesDownToItsLine) {
  struct Case {
    const char *name;
    uint16_t x, y;
    bool stops_x, arrives;
  };
  const Case cases[] = {
      {"left of this record, above the line", 0x0100, 0x0600, true, false},
      {"right of this record, above the line", 0x0300, 0x0600, false, false},
      {"at the line", 0x0300, 0x068F, false, true},
      {"past the line", 0x0300, 0x0700, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 8;
    rec(0x43) = 2;
    set_rec_word(0x41, 0x1858);
    set_rec_word(0x05, 0x0200);
    set_ram_word(0x1858 + 5, c.x);
    set_ram_word(0x1858 + 8, c.y);
    set_ram_word(0x1858 + 0x1A, 0xFC00);
    EXPECT_EQ(run(bank_03_AB59_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D78E)[0].d, 0x1858);
    EXPECT_EQ(g_cpu.D, 0x0CC8);
    EXPECT_EQ(ram_word(0x1858 + 0x1A), c.stops_x ? 0 : 0xFC00);
    EXPECT_EQ(ram_word(0x1858 + 8), c.arrives ? 0x068F : c.y);
    EXPECT_EQ(rec(0x02), c.arrives ? 0x0A : 8);
    if (c.arrives) EXPECT_EQ(rec(0x3C), 0x3C);
    EXPECT_EQ(runs(0x03BB11), 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Test, StateTwoTimersTasksAndEnd) {
  // $03:ABD1 counts and returns without anything else.
  for (uint8_t t : {1, 2, 0}) {
    SCOPED_TRACE(t);
    install();
    rec(0x02) = 0x12;
    rec(0x3C) = t;
    EXPECT_EQ(run(bank_03_ABD1_M1X1), 0u);
    EXPECT_EQ(rec(0x02), t == 1 ? 0x14 : 0x12);
    EXPECT_EQ(rec(0x3C), (uint8_t)(t - 1));
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // $03:ACB6 and $03:ACC9: task slot 1, then slot 2 once slot 1 is free.
  install();
  rec(0x02) = 0x1A;
  ram(0x1F18) = 0x33;
  EXPECT_EQ(run(bank_03_ACB6_M1X1), 0u);
  EXPECT_EQ(rec(0x43), 0x33);
  EXPECT_EQ(ram(0x1F18), 0x0F);
  EXPECT_EQ(count(0x00B1DC), 1u);
  EXPECT_EQ(rec(0x02), 0x1C);
  ram(0x0040) = 1;
  EXPECT_EQ(run(bank_03_ACC9_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x1C);
  EXPECT_EQ(count(0x00B5A5), 0u);
  ram(0x0040) = 0;
  EXPECT_EQ(run(bank_03_ACC9_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x1E);
  EXPECT_EQ(ram(0x1F19), 1);
  EXPECT_EQ(count(0x00B5A5), 1u);
  // $03:ACDC waits for the player's terrain bit, then restores and frees the record.
  rec(0x00) = 1;
  ram(0x1F45) = 2;
  ram(0x0A03) = 0x03;
  EXPECT_EQ(run(bank_03_ACDC_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 1);
  EXPECT_EQ(ram(0x1F18), 0x0F);
  ram(0x0A03) = 0x04;
  EXPECT_EQ(run(bank_03_ACDC_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(ram(0x1F18), 0x33);
  EXPECT_EQ(ram(0x1F19), 0);
  EXPECT_EQ(ram(0x1F45), 1);
  EXPECT_EQ(count(0x04D1EF), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part05Test, PlayerPlacementEndsInTheLongJumpToThePlayerRequest) {
  rec(0x02) = 0x18;
  ram(0x0A03) = 0x05;
  ram(0x0A54) = 2;
  ram(0x1FFF) = 0x80;
  EXPECT_EQ(run(bank_03_AC57_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x1A);
  EXPECT_EQ(calls_to(0x00872F)[0].y, 0x5C);
  EXPECT_EQ(calls_to(0x01805B)[0].y, 0xD0);
  EXPECT_EQ(ram_word(0x09DD), 0x1170);
  EXPECT_EQ(ram_word(0x09E0), 0x05E0);
  EXPECT_EQ(ram_word(0x09F8), 0xB40E);
  EXPECT_EQ(ram(0x0A03), 0x01);
  EXPECT_EQ(ram(0x0A54), 1);
  EXPECT_EQ(ram(0x1FFF), 0x82);
  EXPECT_EQ(ram(0x09DA), 0x04);
  EXPECT_EQ(ram(0x09FF), 0x1C);
  EXPECT_EQ(ram(0x1FD2), 0x1C);
  EXPECT_EQ(count(0x04D169), 1u);
  EXPECT_EQ(count(0x04D1CA), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- State 4 ---------------------------------------------------------------------------------------

TEST_F(Bank03Part05Test, PlayerCheckSetsCarryAndFacingOnlyWhenBothHold) {
  struct Case {
    const char *name;
    uint8_t terrain, sub_step;
    bool ready;
  };
  const Case cases[] = {
      {"in the air", 0x00, 0x08, false},
      {"standing, other step", 0x04, 0x07, false},
      {"standing at step 8", 0x04, 0x08, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    ram(0x0A03) = c.terrain;
    ram(0x09DB) = c.sub_step;
    ram(0x09E9) = 0x01;
    EXPECT_EQ(run(bank_03_AEE2_M1X1, false), 0u);
    EXPECT_EQ(g_cpu.c, c.ready ? 1 : 0);
    EXPECT_EQ(ram(0x09E9), c.ready ? 0x41 : 0x01);
    // $03:ADC6 advances on that carry.
    install();
    rec(0x02) = 8;
    ram(0x0A03) = c.terrain;
    ram(0x09DB) = c.sub_step;
    EXPECT_EQ(run(bank_03_ADC6_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.ready ? 0x0A : 8);
    EXPECT_EQ(count(0x02D636), 1u);
  }
}

TEST_F(Bank03Part05Test, TradingPlacesSwapsWordsAndGivesThePlayerTheLook) {
  rec(0x02) = 0x0A;
  set_rec_word(0x05, 0x1234);
  set_rec_word(0x08, 0x0345);
  set_ram_word(0x09DD, 0x2222);
  set_ram_word(0x09E0, 0x0111);
  rec(0x11) = 0x06;  // palette 3
  ram(0x09E9) = 0x45;
  ram(0x0A41) = 0xC0;
  ram(0x0A8E) = 2;
  EXPECT_EQ(run(bank_03_ADD3_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x2222);
  EXPECT_EQ(rec_word(0x08), 0x0111);
  EXPECT_EQ(ram_word(0x09DD), 0x1234);
  EXPECT_EQ(ram_word(0x09E0), 0x0345);
  EXPECT_EQ(ram(0x0A8E), 0);
  EXPECT_EQ(ram_word(0x09D8 + 0x20), 0xB404);
  EXPECT_EQ(ram(0x09E9), 0x05);
  EXPECT_EQ(ram(0x0A41), 0x80);
  EXPECT_EQ(ram(0x09D8 + 0x16), 0x00);  // $03:BB66 on the player's record
  EXPECT_EQ(ram(0x09D8 + 0x31), 0x45);
  ASSERT_EQ(count(0x04B967), 2u);
  EXPECT_EQ(calls_to(0x04B967)[0].d, 0x09D8);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x50);
  EXPECT_EQ(calls_to(0x04B967)[1].d, 0x0CC8);
  EXPECT_EQ(calls_to(0x04B967)[1].a & 0xFF, 0x87);
  EXPECT_EQ(calls_to(0x01805B)[0].y, 0x0100);
  EXPECT_EQ(calls_to(0x01804A)[0].x, 0x0020);  // (palette 3 - 1) x $10
  EXPECT_EQ(calls_to(0x01804A)[0].y, 0x00D0);
  EXPECT_EQ(rec(0x11), 0x46);
  EXPECT_EQ(args(0x02FCB1), std::vector<uint8_t>{0x3B});
  EXPECT_EQ(rec(0x43), 0x7F);
  EXPECT_EQ(rec(0x02), 0x0C);
  EXPECT_EQ(g_cpu.D, 0x0CC8);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part05Test, WaitWhileTheSignalIsUpStepsByTheStatusBytes) {
  struct Case {
    const char *name;
    uint8_t signal, f51, f50, frame;
    bool steps, advances;
  };
  const Case cases[] = {
      {"signal clear", 0x00, 0, 1, 0, false, true},
      {"status 0/1, frame 0", 0x80, 0, 1, 0, true, false},
      {"status 0/2, frame 0", 0x80, 0, 2, 0, false, false},
      {"status 1/1, frame 3", 0x80, 1, 1, 3, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x0C;
    rec(0x43) = 0x7F;
    ram(0x1F3F) = c.signal;
    ram(0x1F51) = c.f51;
    ram(0x1F50) = c.f50;
    rec(0x0F) = c.frame;
    EXPECT_EQ(run(bank_03_AE56_M1X1), 0u);
    EXPECT_EQ(count(0x04B94A), c.steps ? 1u : 0u);
    EXPECT_EQ(rec(0x02), c.advances ? 0x0E : 0x0C);
    EXPECT_EQ(args(0x04B967), c.advances ? std::vector<uint8_t>{0x7F} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x02D636), 1u);
  }
}

TEST_F(Bank03Part05Test, RiseAndEndOfStateFour) {
  rec(0x00) = 1;
  rec(0x0E) = 0;
  ram(0x1FD2) = 0x16;
  ram(0x0A54) = 1;
  EXPECT_EQ(run(bank_03_AEB6_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(ram(0x09FF), 0x16);
  EXPECT_EQ(ram(0x0A54), 0);
  EXPECT_EQ(calls_to(0x00872F)[0].y, 0x5A);
  EXPECT_EQ(args(0x0084BC), std::vector<uint8_t>{0x12});
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- States 6 and 8 --------------------------------------------------------------------------------

TEST_F(Bank03Part05Test, StateSixPlacesTheObjectTowardsTheMiddleOfTheView) {
  struct Case {
    const char *name;
    uint16_t player;
    bool left;
  };
  const Case cases[] = {
      {"view X $7F", 0x107F, false},
      {"view X $80", 0x1080, true},
      {"left of the view", 0x0F90, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0;
    rec(0x11) = 0x40;
    set_ram_word(0x1E5D, 0x1000);
    set_ram_word(0x1E60, 0x0200);
    set_ram_word(0x09DD, c.player);
    EXPECT_EQ(run(bank_03_AF0E_M1X1), 0u);
    EXPECT_EQ(rec(0x11) & 0x40, c.left ? 0x40 : 0);
    EXPECT_EQ(rec_word(0x05), (uint16_t)(c.player + (c.left ? -0x30 : 0x30)));
    EXPECT_EQ(rec_word(0x08), 0x01E0);
    EXPECT_EQ(rec_word(0x1C), 0xF55A);
    EXPECT_EQ(rec(0x3C), 7);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x10});
    EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x7D});
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Test, LandingSetsThePlayerByteToTheInverseFacing) {
  for (uint8_t facing : {0x00, 0x40}) {
    SCOPED_TRACE(facing);
    install();
    rec(0x02) = 4;
    rec(0x0F) = 0x80;
    rec(0x11) = facing;
    ram(0x0A41) = facing ? 0x7F : 0x81;
    EXPECT_EQ(run(bank_03_AF89_M1X1), 0u);
    EXPECT_EQ(ram(0x0A41), facing ? 0x3F : 0xC1);
    EXPECT_EQ(rec(0x43), 0x50);
    EXPECT_EQ(rec(0x3C), 0x3C);
    EXPECT_EQ(count(0x02FCC8), 1u);  // through $03:AFBA, the parameter in $0008
    EXPECT_EQ(ram(0x0008), 0x3C);
    EXPECT_EQ(ram(0x0000), 0x80);
    EXPECT_EQ(ram(0x0002), 0x30);
    EXPECT_EQ(ram(0x0004), 0x60);
    EXPECT_EQ(ram(0x0006), 0x20);
    EXPECT_EQ(rec(0x02), 6);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part05Test, FallOfStateSixTestsTheTerrainAfterSevenFrames) {
  struct Case {
    const char *name;
    uint8_t timer, terrain;
    bool tested, lands;
  };
  const Case cases[] = {
      {"counting", 3, 0x04, false, false},
      {"count done, air", 0, 0x00, true, false},
      {"count done, ground", 0, 0x04, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 2;
    rec(0x3C) = c.timer;
    rec(0x2B) = c.terrain;
    EXPECT_EQ(run(bank_03_AF67_M1X1), 0u);
    EXPECT_EQ(count(0x04C0F7), c.tested ? 1u : 0u);
    EXPECT_EQ(rec(0x3C), c.timer ? c.timer - 1 : 0);
    EXPECT_EQ(rec(0x02), c.lands ? 4 : 2);
    EXPECT_EQ(runs(0x03BB11), c.lands ? 0 : 1);
  }
}

TEST_F(Bank03Part05Test, StateEightPlacementAndEndOfStateSix) {
  rec(0x02) = 0;
  set_ram_word(0x1E5D, 0x0F80);
  set_ram_word(0x1E60, 0x0100);
  EXPECT_EQ(run(bank_03_AFE2_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x1010);
  EXPECT_EQ(rec_word(0x08), 0x01A7);
  EXPECT_EQ(rec_word(0x1C), 0x0AA6);
  EXPECT_EQ(rec(0x16), 0x4B);
  EXPECT_EQ(rec(0x43), 0x1C);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x1F});

  install();
  rec(0x00) = 1;
  rec(0x01) = 6;
  rec(0x02) = 0x0E;
  ram(0x1F36) = 4;
  EXPECT_EQ(run(bank_03_AFB3_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(rec(0x02), 0x0E);
  EXPECT_EQ(ram(0x1F36), 5);
  EXPECT_EQ(count(0x02D636), 0u);
}

TEST_F(Bank03Part05Test, OddStateGoesToTheInterpreterThroughTheRomWord) {
  // The ROM word at $03:A827 + 1 sends the root to the marker at $03:BB11.
  set_rom(0x03A828, {0x11, 0xBB});
  rec(0x01) = 1;
  EXPECT_EQ(run(bank_03_A822_M1X1), 0u);
  EXPECT_EQ(runs(0x03BB11), 1);
  EXPECT_EQ(count(0x04B967), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace
