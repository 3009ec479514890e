// Tests of the translated routines of $03:C800-$03:CFFF: the window test and spawn of
// the T3b slot 1 object and the handlers of the large 64-byte object (entrance, step
// trees, closing) with their shared spawn pacer, removal and window set-up.
#include "game/bank03_part09.h"

#include <gtest/gtest.h>

#include "tests/game/bank03_part08_0f_fixture.h"

namespace {

class Bank03Part09Test : public krvtest::Bank03HighTest {
 public:
  // 04:D8CF: A = $1FAE and the flags of its comparison with $0C.
  void compare_1fae() {
    effects[0x04D8CF] = [](CpuState *cpu) {
      uint8_t v = cpu->wram[0x1FAE];
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
      cpu->z = v == 0x0C;
    };
  }
};

// ---- Shared routines ------------------------------------------------------------------------------

TEST_F(Bank03Part09Test, SpawnPacerSpawnsOnEveryFifthCall) {
  for (int call = 1; call <= 10; call++) {
    EXPECT_EQ(enter(bank_03_CDE0_M1X1, 2), 0u);
    EXPECT_EQ(count(0x02DF8A), call >= 10 ? 2u : call >= 5 ? 1u : 0u) << call;
  }
  EXPECT_EQ(rec(0x35), 0);
  EXPECT_EQ(ram_word(0x0000), 0x0028);
  EXPECT_EQ(ram_word(0x0002), 0x0020);
  EXPECT_EQ(ram_word(0x0004), 0x0000);
  EXPECT_EQ(ram_word(0x0006), 0x00C0);
  EXPECT_EQ(calls_to(0x02DF8A)[0].m, 0);
  EXPECT_EQ(calls_to(0x02DF8A)[0].x_flag, 1);
  // A counter above 5 counts on through $FF.
  rec(0x35) = 6;
  EXPECT_EQ(enter(bank_03_CDE0_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x35), 7);
  EXPECT_EQ(count(0x02DF8A), 2u);
}

TEST_F(Bank03Part09Test, RemovalStepByTheTableIndex) {
  for (uint8_t index : {0x0C, 0x03}) {
    SCOPED_TRACE((int)index);
    fresh();
    compare_1fae();
    ram(0x1FAE) = index;
    ram(0x1F3F) = 0x81;
    ram(0x1F36) = 4;
    EXPECT_EQ(enter(bank_03_CD8F_M1X1), 0u);
    EXPECT_EQ(ram(0x1F3F), 0x01);
    EXPECT_EQ(count(0x04D8E1), index == 0x0C ? 1u : 0u);
    EXPECT_EQ(ram(0x1FDA), index == 0x0C ? 0x02 : 0x00);
    EXPECT_EQ(ram(0x1FC8), index == 0x0C ? 0x00 : 0xFF);
    EXPECT_EQ(ram(0x1F36), index == 0x0C ? 4 : 5);
    EXPECT_EQ(count(0x02D928), 1u);
  }
}

TEST_F(Bank03Part09Test, WindowSetUpFillsTheTables) {
  g_cpu.DB = 0x00;
  for (int i = 0; i < 28; i++) rom_at(0x06EAAB + i) = (uint8_t)(0x40 + i);
  EXPECT_EQ(enter(bank_03_CFD9_M1X1, 2), 0u);
  EXPECT_EQ(ram(0x08ED), 0);
  EXPECT_EQ(ram(0x08EE), 0x41);
  EXPECT_EQ(ram(0x08F4), 0);
  EXPECT_EQ(ram(0x08FA), 0x4D);
  EXPECT_EQ(ram(0x1E000), 0x4E);
  EXPECT_EQ(ram(0x1E00D), 0x5B);
  EXPECT_EQ(ram_word(0x1E100), 0xFFFF);
  EXPECT_EQ(ram_word(0x1E1F0), 0xFFFF);
  EXPECT_EQ(ram_word(0x1E1F2), 0x0000);
  EXPECT_EQ(ram_word(0x0300), 0x7FF7);
  EXPECT_EQ(ram(0x1F3F), 0x80);
  EXPECT_EQ(ram(0x00C5), 0x22);
  EXPECT_EQ(ram(0x1FA9), 0x03);
  EXPECT_EQ(g_cpu.DB, 0x00);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Entrance ---------------------------------------------------------------------------------------

TEST_F(Bank03Part09Test, EntranceSetUpWaitsOrRemoves) {
  struct Case {
    uint8_t index, fc8, player_sub;
    bool removed, waits;
  };
  const Case cases[] = {{0x03, 0x40, 0, true, false},
                        {0x0C, 0x40, 1, false, true},
                        {0x0C, 0x00, 0, false, false},
                        {0x03, 0x00, 5, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.index << " " << (int)c.fc8 << " " << (int)c.player_sub);
    fresh();
    compare_1fae();
    ram(0x1FAE) = c.index;
    ram(0x1FC8) = c.fc8;
    ram(0x09DA) = c.player_sub;
    EXPECT_EQ(enter(bank_03_C896_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), c.removed ? 1u : 0u);
    bool set_up = !c.removed && !c.waits;
    EXPECT_EQ(rec(0x02), set_up ? 2 : 0);
    EXPECT_EQ(count(0x00850F), set_up ? 1u : 0u);
    EXPECT_EQ(count(0x00B1DC), (set_up && c.index == 0x0C) ? 1u : 0u);
    EXPECT_EQ(ram(0x1F18), (set_up && c.index == 0x0C) ? 5 : 0);
  }
}

TEST_F(Bank03Part09Test, EntrancePlacesTheObjectBeyondTheView) {
  rec(0x02) = 2;
  rec(0x28) = 0x0B;
  rec(0x11) = 0x21;
  rec(0x27) = 9;
  ram(0x0040) = 1;
  EXPECT_EQ(enter(bank_03_C896_M1X1), 0u);
  EXPECT_EQ(count(0x02E15C), 0u);
  ram(0x0040) = 0;
  set_ram_word(0x1E5D, 0x0F00);
  set_ram_word(0x1E60, 0x0310);
  ram(0x1FAE) = 0x0C;
  EXPECT_EQ(enter(bank_03_C896_M1X1), 0u);
  EXPECT_EQ(ram(0x1F57), 0x0B);
  EXPECT_EQ(rec(0x27), 0);
  EXPECT_EQ(rec(0x12), 6);
  EXPECT_EQ(rec(0x38), 0x21);
  EXPECT_EQ(rec_word(0x08), 0x039F);
  EXPECT_EQ(rec_word(0x05), 0x1040);
  EXPECT_EQ(rec_word(0x1A), 0xFE00);
  EXPECT_EQ(rec_word(0x31), 0xF0DD);
  EXPECT_EQ(rec_word(0x20), 0xEA8D);
  EXPECT_EQ(ram_word(0x1F1F), kRec);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(ram(0x1F55), 4);
  EXPECT_EQ(rec(0x01), 0);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 5);
}

// The walk-in stops once X <= camera X + $C0 (signed difference), in the frame that has
// already moved.
TEST_F(Bank03Part09Test, WalkInStopsAtTheWindow) {
  struct Case {
    uint16_t x;
    bool stops;
  };
  for (Case c : {Case{0x01C0, true}, Case{0x01C1, false}, Case{0x0100, true}}) {
    SCOPED_TRACE(c.x);
    fresh();
    rec(0x02) = 4;
    rec(0x03) = 2;
    set_ram_word(0x1E5D, 0x0100);
    set_rec_word(0x05, c.x);
    EXPECT_EQ(enter(bank_03_C896_M1X1), 0u);
    EXPECT_EQ(count(0x02D78E), 1u);
    EXPECT_EQ(rec(0x35), 1);
    EXPECT_EQ(rec(0x03), c.stops ? 4 : 2);
    EXPECT_EQ(count(0x04B967), c.stops ? 1u : 0u);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(count(0x04BCA2), 1u);
  }
}

TEST_F(Bank03Part09Test, HitPointFillTakesSixtySixFrames) {
  rec(0x02) = 4;
  rec(0x03) = 8;
  rec(0x39) = 2;
  ram(0x1F39) = 1;
  int frames = 0;
  while (rec(0x01) != 2 && frames < 100) {
    EXPECT_EQ(enter(bank_03_C896_M1X1), 0u);
    frames++;
    if (frames == 2) {
      EXPECT_EQ(rec(0x27), 0x81);
    }
  }
  EXPECT_EQ(frames, 66);
  EXPECT_EQ(rec(0x27), 0xA0);
  EXPECT_EQ(count(0x01802B), 32u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec(0x39), 0x1E);
  EXPECT_EQ(count(0x04D1EF), 1u);
  ASSERT_EQ(count(0x0084BC), 1u);
  EXPECT_EQ(calls_to(0x0084BC)[0].a & 0xFF, 0x1A);
}

TEST_F(Bank03Part09Test, CompanionIsLinkedToTheCreator) {
  effects[0x02D859] = [](CpuState *cpu) { found(cpu, 0x1858); };
  rec(0x02) = 4;
  rec(0x16) = 0x30;
  rec(0x18) = 0x07;
  EXPECT_EQ(enter(bank_03_C896_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(rec(0x3D), 2);
  EXPECT_EQ(ram(0x1858), 1);
  EXPECT_EQ(ram(0x1862), 0x1C);
  EXPECT_EQ(ram(0x186E), 0x31);
  EXPECT_EQ(ram(0x1870), 0x07);
  EXPECT_EQ(ram(0x186A), 4);
  EXPECT_EQ(ram_word(0x1872), kRec);
  EXPECT_EQ(count(0x04BCA2), 1u);
}

// ---- Closing ------------------------------------------------------------------------------------------

TEST_F(Bank03Part09Test, ClosingStartsAndCountsInTheFirstFrame) {
  rec(0x0B) = 5;
  EXPECT_EQ(enter(bank_03_CD7A_M1X1), 0u);
  EXPECT_EQ(rec(0x0B), 0);
  EXPECT_EQ(count(0x02E0BA), 1u);
  EXPECT_EQ(count(0x02E0E6), 1u);
  rec(0x3A) = 3;
  EXPECT_EQ(enter(bank_03_CD7A_M1X1), 0u);
  EXPECT_EQ(count(0x02E0BA), 1u);
  EXPECT_EQ(count(0x02E0E6), 2u);
  rec(0x3A) = 4;
  EXPECT_EQ(enter(bank_03_CD7A_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
}

// ---- Step trees ---------------------------------------------------------------------------------------

TEST_F(Bank03Part09Test, MovingPhaseEndsByContactOrTimeOut) {
  struct Case {
    uint8_t contact, sub, timer;
    uint8_t step, timer_after;
  };
  const Case cases[] = {{0x01, 4, 1, 4, 0x3C}, {0x04, 4, 1, 4, 2}, {0x04, 2, 1, 3, 1}, {0x00, 4, 5, 3, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.contact << " " << (int)c.sub);
    fresh();
    effects[0x04C0F7] = [this, c](CpuState *) { rec(0x2B) = c.contact; };
    rec(0x03) = 3;
    rec(0x02) = c.sub;
    rec(0x39) = c.timer;
    EXPECT_EQ(enter(bank_03_CB2E_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x03), c.step);
    EXPECT_EQ(rec(0x39), c.timer_after);
    EXPECT_EQ(count(0x04D580), (c.contact & 3) ? 1u : 0u);
    EXPECT_EQ(count(0x018000), (c.contact & 3) ? 1u : 0u);
  }
}

TEST_F(Bank03Part09Test, ExitSequenceHandsBackToSubStateTwo) {
  for (RecompEntryFn root : {bank_03_CB2E_M1X1, bank_03_CCEE_M1X1, bank_03_CBBB_M1X1}) {
    fresh();
    rec(0x0F) = 0x80;
    rec(0x03) = root == bank_03_CB2E_M1X1 ? 6 : 4;
    if (root == bank_03_CBBB_M1X1) rec(0x03) = 6;
    rec(0x3B) = 3;
    EXPECT_EQ(enter(root, 2), 0u);
    EXPECT_EQ(rec(0x39), 0x1E);
    EXPECT_EQ(rec(0x26), 3);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(rec(0x03), 0);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0);
  }
}

TEST_F(Bank03Part09Test, ChildBesideTheObjectWraps) {
  struct Case {
    uint8_t attr;
    uint16_t x, want;
  };
  for (Case c : {Case{0x40, 0x0100, 0x011A}, Case{0x00, 0x0010, 0xFFF6}}) {
    SCOPED_TRACE(c.x);
    fresh();
    effects[0x02D8DE] = [](CpuState *cpu) { found(cpu, 0x1358); };
    rec(0x0F) = 0x80;
    rec(0x11) = c.attr;
    rec(0x38) = 0x01;
    rec(0x16) = 0x20;
    set_rec_word(0x05, c.x);
    set_rec_word(0x08, 0x0088);
    EXPECT_EQ(enter(bank_03_CCEE_M1X1, 2), 0u);
    EXPECT_EQ(ram_word(0x135D), c.want);
    EXPECT_EQ(ram_word(0x1360), 0x0088);
    EXPECT_EQ(ram(0x1358), 1);
    EXPECT_EQ(ram(0x1362), 0x20);
    EXPECT_EQ(ram(0x1369), (uint8_t)((c.attr | 1) + 2));
    EXPECT_EQ(ram(0x136E), 0x21);
    EXPECT_EQ(ram(0x138E), 2);
    EXPECT_EQ(ram_word(0x1390), kRec);
    EXPECT_EQ(rec(0x39), 0xB4);
    EXPECT_EQ(rec(0x28), 0x0D);
    EXPECT_EQ(ram(0x1F57), 0x0D);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank03Part09Test, LaunchesTakeTheirSpeedFromTheTable) {
  effects[0x02D8DE] = [](CpuState *cpu) { found(cpu, 0x1358); };
  for (int i = 0; i < 4; i++) set_rom_word(0x00EA97 + 2 * i, (uint16_t)(0x0100 * (i + 1)));
  rec(0x03) = 2;
  rec(0x3A) = 3;
  rec(0x0F) = 0x40;
  rec(0x11) = 0x40;
  set_rec_word(0x05, 0x0100);
  set_rec_word(0x08, 0x0080);
  EXPECT_EQ(enter(bank_03_CBBB_M1X1, 2), 0u);
  EXPECT_EQ(ram_word(0x1372), 0x0300);
  EXPECT_EQ(ram_word(0x135D), 0x0120);
  EXPECT_EQ(ram_word(0x1360), 0x006C);
  EXPECT_EQ(rec(0x3A), 2);
  EXPECT_EQ(rec(0x3B), 1);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x70);
}

// Contact takes hold of the player; the turn follows the side of the boundary.
TEST_F(Bank03Part09Test, ContactTurnsAtTheBoundary) {
  struct Case {
    uint8_t attr;
    uint16_t x;
    bool turns;
  };
  for (Case c :
       {Case{0x40, 0x0200, true}, Case{0x40, 0x01FF, false}, Case{0x00, 0x01FF, true}, Case{0x00, 0x0200, false}}) {
    SCOPED_TRACE(testing::Message() << (int)c.attr << " " << c.x);
    fresh();
    effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
    set_rom_word(0x00EAA1, 0x0200);
    set_rom_word(0x00EA9D, 0xFFF0);
    set_rom_word(0x00EA9F, 0x0010);
    rec(0x03) = 2;
    rec(0x11) = c.attr;
    rec(0x39) = 7;
    ram(0x09FF) = 3;
    ram(0x09E9) = 0x40;
    set_rec_word(0x05, c.x);
    set_rec_word(0x08, 0x0100);
    set_rec_word(0x1A, 0x0180);
    EXPECT_EQ(enter(bank_03_CC1E_M1X1, 2), 0u);
    EXPECT_EQ(count(0x04D034), 1u);
    EXPECT_EQ(count(0x04C0F7), 0u);
    EXPECT_EQ(rec(0x3B), 0x80);
    EXPECT_EQ(rec(0x03), 4);
    EXPECT_EQ(rec_word(0x1A), c.turns ? 0xFE80 : 0x0180);
    uint8_t attr = (uint8_t)(c.turns ? c.attr ^ 0x40 : c.attr);
    EXPECT_EQ(rec(0x11), attr);
    EXPECT_EQ(ram(0x09E9), c.turns ? 0x00 : 0x40);
    EXPECT_EQ(rec(0x39), c.turns ? 0 : 7);
    EXPECT_EQ(ram_word(0x09DD), (uint16_t)(c.x + ((attr & 0x40) ? 0x0010 : 0xFFF0)));
    EXPECT_EQ(ram_word(0x09E0), 0x00FA);
  }
}

TEST_F(Bank03Part09Test, ReleaseWindowNeedsFiveFlaggedFrames) {
  for (int flagged : {4, 5}) {
    SCOPED_TRACE(flagged);
    fresh();
    rec(0x03) = 4;
    for (int f = 0; f < 30; f++) {
      ram(0x0A13) = f < flagged ? 0x80 : 0x00;
      EXPECT_EQ(enter(bank_03_CFB4_M1X1, 2), 0u);
    }
    EXPECT_EQ(rec(0x03), flagged >= 5 ? 6 : 4);
    EXPECT_EQ(rec(0x39), flagged >= 5 ? 30 : 0);
    EXPECT_EQ(rec(0x3A), flagged >= 5 ? 5 : 0);
    EXPECT_EQ(count(0x04D0C0), flagged >= 5 ? 1u : 0u);
  }
}

TEST_F(Bank03Part09Test, PauseAndHandBack) {
  rec(0x03) = 8;
  rec(0x39) = 2;
  rec(0x3D) = 0x07;
  EXPECT_EQ(enter(bank_03_CC1E_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 8);
  EXPECT_EQ(enter(bank_03_CC1E_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 0x0A);
  EXPECT_EQ(rec(0x3D), 0x04);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 9);
  EXPECT_EQ(enter(bank_03_CC1E_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 0x0A);
  rec(0x0F) = 0x80;
  EXPECT_EQ(enter(bank_03_CC1E_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(rec(0x39), 0x1E);
}

// ---- Single-routine sub-states ---------------------------------------------------------------------

TEST_F(Bank03Part09Test, ShiftEveryEighthCountThenHandOver) {
  for (uint8_t attr : {0x40, 0x00}) {
    SCOPED_TRACE((int)attr);
    fresh();
    rec(0x11) = attr;
    rec(0x39) = 30;
    set_rec_word(0x05, 0x0100);
    for (int call = 0; call < 29; call++) EXPECT_EQ(enter(bank_03_CD3A_M1X1, 2), 0u);
    EXPECT_EQ(rec_word(0x05), attr ? 0x00F4 : 0x010C);
    EXPECT_EQ(count(0x04C0F7), 3u);
    EXPECT_EQ(enter(bank_03_CD3A_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x39), 0x1E);
    EXPECT_EQ(rec(0x37), 0x5A);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(count(0x04C0F7), 3u);
  }
}

TEST_F(Bank03Part09Test, PlayerSubStateSeventyFourStepsOrCountdown) {
  ram(0x09DA) = 0x74;
  rec(0x39) = 2;
  rec(0x26) = 5;
  EXPECT_EQ(enter(bank_03_CAF9_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(rec(0x26), 0);
  EXPECT_EQ(enter(bank_03_CAF9_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(enter(bank_03_CAF9_M1X1, 2), 0u);
  EXPECT_EQ(count(0x04B967), 2u);
  EXPECT_EQ(rec(0x39), 2);
  ram(0x09DA) = 0x00;
  rec(0x02) = 6;
  EXPECT_EQ(enter(bank_03_CAF9_M1X1, 2), 0u);
  EXPECT_EQ(enter(bank_03_CAF9_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x26), 3);
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(count(0x02E13F), 5u);
}

// ---- T3b slot 1 object ---------------------------------------------------------------------------

TEST_F(Bank03Part09Test, SpawnWithoutAFreeRecordWritesNothing) {
  effects[0x02D8A7] = [](CpuState *cpu) { not_found(cpu); };
  rec(0x0E) = 3;
  EXPECT_EQ(enter(bank_03_C837_M1X1, 2), 0u);
  EXPECT_EQ(ram(0x0D58), 0);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.m, 1);
}

}  // namespace
