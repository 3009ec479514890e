// Tests of the translated routines of $03:B800-$03:BFFF: the end of state $12, the
// window-mask effect and the window table writer, the shared routines and states $14/$16
// of the type-1 object, and the objects of handler table T6 slots 13 and 14.
#include "game/bank03_part07.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part05_07_fixture.h"

namespace {

class Bank03Part07Test : public krvtest::Bank03Part05Test {
 public:
  // The window rectangle at $0D05 as the effect keeps it.
  void rect(uint16_t left, uint16_t right, uint16_t top, uint16_t bottom) {
    set_ram_word(0x0D05, left);
    set_ram_word(0x0D07, right);
    set_ram_word(0x0D09, top);
    set_ram_word(0x0D0B, bottom);
  }
  std::vector<uint8_t> table(size_t n) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < n; i++) out.push_back(ram((uint32_t)(0x0952 + i)));
    return out;
  }
};

// ---- State $12, second branch -----------------------------------------------------------------------

TEST_F(Bank03Part07Test, SecondBranchWaitsStepTheAnimationByTheirOwnRule) {
  struct Case {
    const char *name;
    uint8_t signal, f51, f50, frame;
    bool steps, leaves;
  };
  const Case cases[] = {
      {"signal clear", 0x00, 0, 3, 5, false, true},
      {"status 0/3, frame 0", 0x80, 0, 3, 0, true, false},
      {"status 0/1, frame 0", 0x80, 0, 1, 0, false, false},
      {"status 1/3, frame 2", 0x80, 1, 3, 2, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x26;
    ram(0x1F3F) = c.signal;
    ram(0x1F51) = c.f51;
    ram(0x1F50) = c.f50;
    rec(0x0F) = c.frame;
    EXPECT_EQ(run(bank_03_B816_M1X1), 0u);
    EXPECT_EQ(count(0x04B94A), c.steps ? 1u : 0u);
    EXPECT_EQ(rec(0x02), c.leaves ? 0x28 : 0x26);
    EXPECT_EQ(count(0x04B967), 0u);
    EXPECT_EQ(count(0x02D636), 1u);
  }
  install();
  rec(0x02) = 0x2A;
  rec(0x3C) = 1;
  EXPECT_EQ(run(bank_03_B84E_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x2C);
  EXPECT_EQ(ram(0x1F5F), 0x20);
  EXPECT_EQ(count(0x04D2D6), 1u);
}

// ---- Window table writer ----------------------------------------------------------------------------

TEST_F(Bank03Part07Test, WindowTableWriterClampsAndBuildsTheTable) {
  struct Case {
    const char *name;
    uint16_t left, right, top, bottom;
    uint8_t edges;
    std::vector<uint8_t> want;
  };
  const Case cases[] = {
      {"inside", 0x0010, 0x0020, 0x0030, 0x0040, 4, {0x30, 0xFF, 0x00, 0x10, 0x10, 0x20, 0x01, 0xFF, 0x00, 0x00}},
      {"top 0 and left negative", 0xFFF0, 0x0020, 0x0000, 0x0008, 2, {0x08, 0x00, 0x20, 0x01, 0xFF, 0x00, 0x00}},
      {"top $FFFF, bottom 0", 0x0010, 0x0011, 0xFFFF, 0x0000, 3, {0x00, 0x10, 0x11, 0x01, 0xFF, 0x00, 0x00}},
      {"right $0100", 0x0010, 0x0100, 0x0010, 0x0011, 3, {0x10, 0xFF, 0x00, 0x01, 0x10, 0xFF, 0x01, 0xFF, 0x00, 0x00}},
      {"top $7E, full width",
       0x0000,
       0x00FF,
       0x007E,
       0x007F,
       2,
       {0x7E, 0xFF, 0x00, 0x01, 0x00, 0xFF, 0x01, 0xFF, 0x00, 0x00}},
      {"top $7F", 0x0010, 0x0020, 0x007F, 0x0080, 4, {0x7F, 0xFF, 0x00, 0x00, 0xFF, 0x00}},
      {"top $80", 0x0010, 0x0020, 0x0080, 0x0081, 4, {0x7F, 0xFF, 0x00, 0x01, 0xFF, 0x00, 0x01, 0x10, 0x20}},
      {"tall window",
       0x0010,
       0x0020,
       0x0001,
       0x00F0,
       4,
       {0x01, 0xFF, 0x00, 0x7F, 0x10, 0x20, 0x70, 0x10, 0x20, 0x01, 0xFF, 0x00, 0x00}},
      {"bottom $FF", 0x0010, 0x0020, 0x0001, 0x0105, 3, {0x01, 0xFF, 0x00, 0x7F, 0x10, 0x20, 0x7F, 0x10, 0x20, 0x00}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    for (int i = 0; i < 20; i++) ram(0x0952 + i) = 0xEE;
    rect(c.left, c.right, c.top, c.bottom);
    object(0x0D05);
    widths(0, 1);
    EXPECT_EQ(jsr(bank_03_B984_M0X1), 0u);
    EXPECT_EQ(table(c.want.size()), c.want);
    EXPECT_EQ(g_cpu.X, c.edges);
    EXPECT_EQ(g_cpu.A & 0xFF, c.edges);
    EXPECT_EQ(g_cpu.z, c.edges == 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.D, 0x0D05);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part07Test, LongEntryGivesTheCallerItsWidthsAndFlagsBack) {
  rect(0x0000, 0x0000, 0x0000, 0x0000);
  object(0x0D05);
  widths(0, 1);
  g_cpu.c = 1;
  cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(jsl(bank_03_B97C_M0X1), 0u);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(g_cpu.A & 0xFF, 2);  // left and top clamped (0), right and bottom kept
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Window-mask effect ---------------------------------------------------------------------------

TEST_F(Bank03Part07Test, SetUpStepCopiesTheDescriptorAndStartsTheWindow) {
  set_rom(0x06B557, {1, 2, 3, 4, 5, 6, 7});
  rec(0x03) = 0;
  set_rec_word(0x0C, 0x0D58);
  set_ram_word(0x0D58 + 5, 0x1234);
  set_ram_word(0x0D58 + 8, 0x0200);  // Y low byte 0: top $FFFF, bottom 0
  ram(0x0D58 + 0x11) = 0xFF;
  g_cpu.DB = 0x7E;
  EXPECT_EQ(run(bank_03_B863_M1X1), 0u);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(ram(0x1F36), 0);
  for (int i = 0; i < 7; i++) EXPECT_EQ(ram(0x08D1 + i), i + 1);
  EXPECT_EQ(g_cpu.DB, 0x7E);
  EXPECT_EQ(count(0x048C86), 1u);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(ram(0x00C1), 0x13);
  EXPECT_EQ(ram(0x00C9), 0x10);
  EXPECT_EQ(ram(0x00CD), 0x0F);
  EXPECT_EQ(ram_word(0x0D05), 0x0034);
  EXPECT_EQ(ram_word(0x0D07), 0x0035);
  EXPECT_EQ(ram_word(0x0D09), 0x0000);  // clamped by the writer
  EXPECT_EQ(ram_word(0x0D0B), 0x0000);
  EXPECT_EQ(ram(0x0952), 0x00);  // empty table this frame
  EXPECT_EQ(ram(0x0D18), 1);
  EXPECT_EQ(ram(0x0D18 + 0x0A), 0x64);
  EXPECT_EQ(ram(0x0D18 + 0x11), 0x31);
  EXPECT_EQ(ram_word(0x0D18 + 0x05), 0x1234);
  EXPECT_EQ(ram_word(0x0D18 + 0x0C), 0x0D58);
  EXPECT_EQ(g_cpu.D, 0x0CC8);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part07Test, WidenHeightenAndCountdownSteps) {
  rect(0x0004, 0x00FB, 0x0000, 0x0001);  // top clamped already: one horizontal edge is enough
  rec(0x03) = 2;
  EXPECT_EQ(run(bank_03_B916_M1X1), 0u);
  EXPECT_EQ(ram_word(0x0D05), 0x0000);
  EXPECT_EQ(ram_word(0x0D07), 0x00FF);
  EXPECT_EQ(rec(0x03), 4);
  rect(0x0000, 0x00FF, 0x0002, 0x00FB);
  EXPECT_EQ(run(bank_03_B93C_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 6);
  EXPECT_EQ(rec(0x3C), 0xF0);
  for (uint8_t t : {2, 1}) {
    rec(0x3C) = t;
    EXPECT_EQ(run(bank_03_B965_M1X1), 0u);
    EXPECT_EQ(ram(0x1F36), t == 1 ? 1 : 0);
    EXPECT_EQ(ram(0x1FAF), t == 1 ? 5 : 0);
    EXPECT_EQ(ram(0x1F5F), 0x80);
  }
  EXPECT_EQ(count(0x04B4BC), 2u);
}

// ---- Shared routines ---------------------------------------------------------------------------------

TEST_F(Bank03Part07Test, YSpeedLimit) {
  struct Case {
    uint16_t speed, want;
  };
  const Case cases[] = {{0xFA81, 0xFA81}, {0xFFFF, 0xFFFF}, {0x0000, 0x0000}, {0x7A80, 0x7A80},
                        {0x7A81, 0xFA80}, {0x8000, 0xFA80}, {0xF900, 0xFA80}, {0xFA80, 0xFA80}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    install();
    set_rec_word(0x1C, c.speed);
    EXPECT_EQ(run(bank_03_BAF6_M1X1, false), 0u);
    EXPECT_EQ(rec_word(0x1C), c.want);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank03Part07Test, AnimationSetsAndColourReset) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t set, lo, hi;
    bool graphic;
  };
  const Case cases[] = {
      {"$4A", bank_03_BB37_M1X1, 0x4A, 0xA8, 0xD6, true},
      {"$4A from 16-bit A", bank_03_BB37_M0X1, 0x4A, 0xA8, 0xD6, true},
      {"$4B", bank_03_BB49_M1X1, 0x4B, 0x47, 0xDB, true},
      {"0", bank_03_BB66_M1X1, 0x00, 0x45, 0xCE, false},
      {"0 from 16-bit X", bank_03_BB66_M1X0, 0x00, 0x45, 0xCE, false},
      {"$33", bank_03_BB75_M1X1, 0x33, 0x34, 0xD3, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x44) = 0x99;
    if (c.fn == bank_03_BB37_M0X1) widths(0, 1);
    if (c.fn == bank_03_BB66_M1X0) widths(1, 0);
    EXPECT_EQ(c.fn == bank_03_BB37_M0X1 || c.fn == bank_03_BB66_M1X0 ? jsr(c.fn) : run(c.fn, false), 0u);
    EXPECT_EQ(rec(0x16), c.set);
    EXPECT_EQ(rec(0x31), c.lo);
    EXPECT_EQ(rec(0x32), c.hi);
    EXPECT_EQ(rec(0x44), c.graphic ? c.lo : 0x99);
    if (c.graphic) EXPECT_EQ(rec(0x10), 0xFF);
    if (c.graphic) EXPECT_EQ(rec_word(0x20), 0xB40E);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  install();
  rec(0x02) = 0;
  EXPECT_EQ(run(bank_03_BA9D_M1X1, false), 0u);
  ASSERT_EQ(count(0x01804A), 2u);
  EXPECT_EQ(calls_to(0x01804A)[0].x, 0x0070);
  EXPECT_EQ(calls_to(0x01804A)[1].x, 0x0050);
  EXPECT_EQ(rec(0x45), 0xFF);
  EXPECT_EQ(rec(0x44), 0x00);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec(0x18), 0x30);
  EXPECT_EQ(rec(0x11), 0x2C);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank03Part07Test, GraphicsRefreshQueuesOnlyOnAChange) {
  struct Case {
    const char *name;
    uint8_t frame, last, table, last_table;
    bool queues;
  };
  const Case cases[] = {
      {"nothing changed", 0x85, 0x05, 0xA8, 0xA8, false},
      {"frame changed", 0x86, 0x05, 0xA8, 0xA8, true},
      {"table changed", 0x05, 0x05, 0x47, 0xA8, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x17) = c.frame;
    rec(0x45) = c.last;
    rec(0x31) = c.table;
    rec(0x44) = c.last_table;
    EXPECT_EQ(run(bank_03_BB1E_M1X1, false), 0u);
    EXPECT_EQ(count(0x04BCA2), c.queues ? 1u : 0u);
    EXPECT_EQ(rec(0x45), c.frame & 0x7F);
    EXPECT_EQ(rec(0x44), c.table);
  }
}

TEST_F(Bank03Part07Test, FinishersAndTheWaitingSubState) {
  // $03:BB11 in its only variant: 8-bit widths set, animation step, on-screen test.
  widths(0, 0);
  EXPECT_EQ(jsl(bank_03_BB11_M0X0), 0u);
  EXPECT_EQ(count(0x04B94A), 1u);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  // $03:BAD1 leaves at once when the signal is clear, with animation +$43.
  install();
  rec(0x02) = 0x0E;
  rec(0x43) = 0x50;
  rec(0x45) = 0xFF;
  ram(0x1F3F) = 0x01;
  EXPECT_EQ(run(bank_03_BAD1_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x10);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x50});
  EXPECT_EQ(count(0x04BCA2), 1u);  // the refresh of $03:BB04 (+$45 differs from +$17)
  EXPECT_EQ(g_cpu.S, 0x01F0);
  // Waiting with $1F51 = 0 and $1F50 = 1 steps even a frame byte of 0; no refresh.
  install();
  rec(0x02) = 0x0E;
  ram(0x1F3F) = 0x80;
  ram(0x1F50) = 1;
  rec(0x0F) = 0;
  EXPECT_EQ(run(bank_03_BAD1_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0E);
  EXPECT_EQ(count(0x04B94A), 1u);
  EXPECT_EQ(count(0x04BCA2), 0u);
}

TEST_F(Bank03Part07Test, TransferListEntryOfThePlayerByte) {
  for (uint8_t v : {0, 2}) {
    SCOPED_TRACE(v);
    install();
    ram(0x0A0B) = v;
    EXPECT_EQ(run(bank_03_BB84_M1X1), 0u);
    EXPECT_EQ(count(0x00872F), v ? 1u : 0u);
    if (v) EXPECT_EQ(calls_to(0x00872F)[0].y, 0x40);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- States $14 and $16 ----------------------------------------------------------------------------

TEST_F(Bank03Part07Test, StandingStatesSetUpOnceAndStepWhileThePieceCounterIsZero) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t flags, state, pieces;
    bool set_up, steps;
    uint8_t want_state, attribute;
  };
  const Case cases[] = {
      {"$14 held by the flag", bank_03_BA33_M1X1, 0x40, 0, 0, false, false, 0, 0x00},
      {"$14 first frame", bank_03_BA33_M1X1, 0x00, 0, 0, true, true, 3, 0x2C},
      {"$14 first frame, pieces", bank_03_BA33_M1X1, 0x00, 0, 1, true, false, 3, 0x2C},
      {"$14 later, pieces", bank_03_BA33_M1X1, 0x00, 3, 1, false, false, 3, 0x00},
      {"$16 first frame, pieces", bank_03_BA5E_M1X1, 0x00, 0, 1, true, true, 3, 0x26},
      {"$16 later", bank_03_BA5E_M1X1, 0x00, 3, 0, false, true, 3, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = c.state;
    rec(0x11) = 0;
    ram(0x1FB2) = c.flags;
    ram(0x1F38) = c.pieces;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.want_state);
    EXPECT_EQ(rec(0x11), c.attribute);
    EXPECT_EQ(count(0x04B967), c.set_up ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.steps ? 1u : 0u);
    EXPECT_EQ(count(0x02D636), c.flags ? 0u : 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Handler table T6 slot 14 ----------------------------------------------------------------------

TEST_F(Bank03Part07Test, SlotFourteenTriggerWaitsForThePlayerInTheArea) {
  struct Case {
    const char *name;
    uint16_t x, y;
    uint8_t flag;
    bool goes_on;
  };
  const Case cases[] = {
      {"left of the area", 0x17DD, 0x0100, 1, false},
      {"in the area", 0x17DE, 0x02BF, 1, true},
      {"below the area", 0x17DE, 0x02C0, 1, false},
      {"in the area, flag clear", 0x1800, 0x0100, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    object(0x1518);
    rec(0x01) = 2;
    rec(0x02) = 0;
    set_ram_word(0x09DD, c.x);
    set_ram_word(0x09E0, c.y);
    ram(0x1F28) = c.flag;
    EXPECT_EQ(run(bank_03_BB98_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.goes_on ? 2 : 0);
    ASSERT_EQ(count(0x02E17F), 1u);
    EXPECT_EQ(calls_to(0x02E17F)[0].x, 0x0177);
    EXPECT_EQ(ram_word(0x0000), 0x004B);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part07Test, SlotFourteenStartsTheTypeOneObjectInStateFour) {
  object(0x1518);
  rec(0x02) = 2;
  set_rec_word(0x05, 0x1880);
  set_rec_word(0x08, 0x0230);
  rec(0x11) = 0x06;  // palette 3
  ram(0x09E9) = 0xF7;
  ram(0x0CC8) = 0;
  ram(0x0CCA) = 9;
  EXPECT_EQ(run(bank_03_BC06_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(ram(0x0CC8), 0xFF);
  EXPECT_EQ(ram(0x0CC9), 4);
  EXPECT_EQ(ram(0x0CCA), 0);
  EXPECT_EQ(ram_word(0x0CCD), 0x1880);
  EXPECT_EQ(ram_word(0x0CD0), 0x0250);
  EXPECT_EQ(ram(0x0CD9), 0x39);  // ($F7 AND $31) OR (6 + 2)
  EXPECT_EQ(calls_to(0x01804A)[0].x, 0x0030);
  EXPECT_EQ(calls_to(0x01804A)[0].y, 0x0100);
  EXPECT_EQ(calls_to(0x02D636)[0].m, 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part07Test, SlotFourteenCreatesTwoObjectsAndCloses) {
  object(0x1518);
  rec(0x02) = 0x0C;
  rec(0x2B) = 1;
  set_rec_word(0x05, 0x1880);
  set_rec_word(0x08, 0x0230);
  set_ram_word(0x1E5D, 0x1800);
  set_ram_word(0x1E60, 0x0200);
  EXPECT_EQ(run(bank_03_BCB2_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0E);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(ram(0x0D18 + 0x0A), 0x62);
  EXPECT_EQ(ram_word(0x0D18 + 0x05), 0x18B0);
  EXPECT_EQ(ram_word(0x0D18 + 0x08), 0x0250);
  EXPECT_EQ(ram(0x0D58 + 0x0A), 0x4C);
  EXPECT_EQ(ram_word(0x0D58 + 0x05), 0x1880);
  EXPECT_EQ(ram_word(0x0D58 + 0x0C), 0x0D18);
  EXPECT_EQ(rec_word(0x27), 0x0D18);
  EXPECT_EQ(rec_word(0x29), 0x0D58);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  EXPECT_EQ(run(bank_03_BCC9_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x0E);
  ram(0x0D58) = 0;
  ram(0x0CCA) = 2;
  EXPECT_EQ(run(bank_03_BCC9_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x10);
  EXPECT_EQ(ram(0x0CCA), 4);
  EXPECT_EQ(g_cpu.x, 0);

  ram(0x0CC8) = 0;
  rec(0x26) = 0x21;
  ram(0x1F5F) = 0x03;
  EXPECT_EQ(run(bank_03_BCE3_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(ram(0x1F18), 0x21);
  EXPECT_EQ(count(0x00B1DC), 1u);
  EXPECT_EQ(count(0x04D169), 1u);
  EXPECT_EQ(ram(0x1F5F), 0x02);
}

// ---- Handler table T6 slot 13 ----------------------------------------------------------------------

TEST_F(Bank03Part07Test, SlotThirteenSetUpAddsTheAttributeBaseAndDispatches) {
  set_rom(0x03BD89, {0xF0, 0x11, 0x22, 0x33});
  ram(0x182D5) = 0x5A;  // $7F:82D5
  ram(0x183D5) = 0x20;  // $7F:83D5
  object(0x1518);
  rec(0x01) = 0;
  rec(0x0B) = 0;
  set_ram_word(0x1E5D, 0x0F80);
  set_ram_word(0x1E60, 0x0100);
  g_cpu.DB = 0x7E;
  EXPECT_EQ(run(bank_03_BD80_M1X1), 0u);
  EXPECT_EQ(rec(0x18), 0x5A);
  EXPECT_EQ(rec(0x11), 0x10 & 0xBF);  // $F0 + $20, carry dropped; step 0 clears bit 6
  EXPECT_EQ(rec(0x12), 4);
  EXPECT_EQ(rec(0x16), 0xAC);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(rec(0x03), 2);  // step 0 ran in the same frame
  EXPECT_EQ(rec(0x2D), 0xB4);
  EXPECT_EQ(rec_word(0x05), 0x1040);
  EXPECT_EQ(rec_word(0x08), 0x01A0);
  EXPECT_EQ(runs(0x03C0D4), 1);  // 16-bit A: the interpreter
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part07Test, SequencerStepsCreateTheSliders) {
  object(0x1518);
  rec(0x00) = 1;
  rec(0x0A) = 0x2E;
  rec(0x03) = 4;
  ram(0x1F3F) = 0x00;
  EXPECT_EQ(run(bank_03_BDCC_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 6);
  EXPECT_EQ(rec(0x2D), 0xB4);
  EXPECT_EQ(ram(0x1548), 1);  // the second record of list 1518
  EXPECT_EQ(ram(0x1548 + 0x0A), 0x2E);
  EXPECT_EQ(ram(0x1548 + 0x0B), 1);
  EXPECT_EQ(ram(0x1548 + 0x01), 0);
  EXPECT_EQ(runs(0x03C0D4), 1);
  // The final timed step writes $FF every 256 frames.
  rec(0x03) = 0x14;
  rec(0x2D) = 1;
  EXPECT_EQ(run(bank_03_BDCC_M1X1), 0u);
  EXPECT_EQ(ram(0x1F36), 0xFF);
  EXPECT_EQ(rec(0x03), 0x14);
  EXPECT_EQ(rec(0x2D), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part07Test, SliderSetUpAndArrival) {
  object(0x1578);
  rec(0x0B) = 1;
  rec(0x03) = 0;
  set_ram_word(0x1E5D, 0x0000);
  set_ram_word(0x1E60, 0x0100);
  set_rec_word(0x1E, 0x1838);
  EXPECT_EQ(run(bank_03_BF76_M1X1), 0u);
  EXPECT_EQ(rec_word(0x20), 0x0070);
  EXPECT_EQ(rec_word(0x05), 0x0170);  // the stand-in motion step does not move it
  EXPECT_EQ(rec_word(0x08), 0x01A0);
  EXPECT_EQ(rec_word(0x2B), 0x01A0);
  EXPECT_EQ(rec_word(0x1A), 0xF800);
  EXPECT_EQ(ram_word(0x0000), 0x001D);
  EXPECT_EQ(count(0x03C055), 1u);
  EXPECT_EQ(rec(0x11) & 0x40, 0x40);
  EXPECT_EQ(rec(0x03), 2);
  ASSERT_EQ(count(0x02D78E), 2u);
  EXPECT_EQ(calls_to(0x02D78E)[1].d, 0x1838);
  EXPECT_EQ(runs(0x03C040), 1);
  EXPECT_EQ(g_cpu.D, 0x1578);

  // Past the target on X: set onto it and arrived.
  set_rec_word(0x05, 0x006C);
  rec(0x2E) = 1;
  EXPECT_EQ(run(bank_03_BFB8_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x0070);
  EXPECT_EQ(rec(0x2E), 0);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace
