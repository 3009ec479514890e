// Tests of the translated routines of $02:E000-$02:E7FF: the colour fades, the timed
// sequence, record set-up and facing, the small shared routines, the handlers of
// main-object types $01 and $33 and of small-object type $1D, and the wait step.
#include "game/bank02_part0c.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank02_part0c_0d_fixture.h"

namespace {

class Bank02Part0cTest : public krvtest::Bank02HighTest {
 public:
  void SetUp() override {
    // The shot check finds no hit unless a test says otherwise.
    effects[0x04CB74] = [](CpuState *cpu) { set_a8(cpu, 0); };
    krvtest::Bank02HighTest::SetUp();
  }
};

// ---- Colour buffer steps ------------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, ColourStepMovesEachComponentOneUnit) {
  struct Case {
    const char *name;
    uint16_t colour, target, want;
    bool counted;
  };
  const Case cases[] = {
      {"equal", 0x1234, 0x1234, 0x1234, true},
      {"red up, blue down", 0x2803, 0x0405, 0x2404, false},
      {"green down, blue up", 0x03E0, 0x7C00, 0x07C0, false},
      {"only bit 15 differs", 0x9234, 0x1234, 0x1234, false},
      {"target with bit 15", 0x0000, 0x8000, 0x0000, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    set_ram_word(0x0300 + 0x40, c.colour);
    set_far_word(0x7FC940 + 0x40, c.target);
    set_ram_word(0x0008, 1);
    widths(0, 0);
    g_cpu.X = 0x40;
    EXPECT_EQ(jsl(bank_02_E016_M0X0), 0u);
    EXPECT_EQ(ram_word(0x0340), c.want);
    EXPECT_EQ(ram(0x000A), c.counted ? 1 : 0);
    EXPECT_EQ(g_cpu.c, c.counted ? 0 : 1);
    EXPECT_EQ(ram(0x00A1), 1);
    EXPECT_EQ(g_cpu.X, 0x42);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank02Part0cTest, ColourStepRunsAndCountsInBothIndexWidths) {
  for (int x : {0, 1}) {
    SCOPED_TRACE(x);
    install();
    for (int i = 0; i < 4; i++) {
      set_ram_word(0x0300 + 0x20 + 2 * i, (uint16_t)(i < 2 ? 0x001F : 0x0000));
      set_far_word(0x7FC940 + 0x20 + 2 * i, 0x001F);
    }
    set_ram_word(0x0008, x ? 0xFF04 : 0x0004);  // the byte form takes the low byte alone
    widths(x ? 0 : 1, x);
    g_cpu.X = 0x20;
    EXPECT_EQ(jsl(x ? bank_02_E016_M0X1 : bank_02_E016_M1X0), 0u);
    EXPECT_EQ(ram(0x000A), 2);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(ram_word(0x0324), 0x0001);
    EXPECT_EQ(ram_word(0x0326), 0x0001);
    EXPECT_EQ(g_cpu.X, 0x28);
    EXPECT_EQ(g_cpu.Y, 0);
    EXPECT_EQ(g_cpu.m, x ? 0 : 1);
    EXPECT_EQ(g_cpu.x, x);
  }
}

TEST_F(Bank02Part0cTest, FadeDriverStepsEachRangeUntilItArrives) {
  struct Case {
    uint8_t frame, bits_before;
    bool low_differs, high_differs;
    uint8_t bits_after;
    uint16_t low_colour, high_colour;
  };
  const Case cases[] = {
      {0x09, 0x00, true, true, 0x00, 0x0000, 0x0000},   // not a multiple of eight
      {0x08, 0x00, true, true, 0x00, 0x0001, 0x0001},   // both stepped
      {0x10, 0x00, false, true, 0x01, 0x0002, 0x0001},  // the first has arrived
      {0x18, 0x01, true, true, 0x01, 0x0000, 0x0001},   // only the second is stepped
      {0x20, 0x03, true, true, 0x03, 0x0000, 0x0000},   // nothing
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.frame);
    install();
    ram(0x09CB) = c.frame;
    ram(0x1F57) = c.bits_before;
    for (int i = 0; i < 0x70; i++) set_far_word(0x7FC940 + 0x20 + 2 * i, (uint16_t)(c.low_differs ? 0 : 2));
    for (int i = 0; i < 0x70; i++) set_ram_word(0x0320 + 2 * i, 2);
    for (int i = 0; i < 0x20; i++) set_far_word(0x7FC940 + 0x180 + 2 * i, 0x0001);
    for (int i = 0; i < 0x20; i++) set_ram_word(0x0480 + 2 * i, c.high_differs ? 0 : 1);
    EXPECT_EQ(run(bank_02_E1FD_M1X1), 0u);
    EXPECT_EQ(ram(0x1F57), c.bits_after);
    EXPECT_EQ(ram_word(0x0320), c.frame & 7 || (c.bits_before & 1) ? 2 : c.low_differs ? 1 : 2);
    EXPECT_EQ(ram_word(0x0480), c.frame & 7 || (c.bits_before & 2) ? 0 : 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Timed sequence -----------------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, TimedSequenceWaitsSixtyFramesThenRunsTheClosingSequence) {
  rec(0x3A) = 0xFF;
  rec(0x34) = 0x55;
  rec(0x38) = 0x30;
  rec(0x11) = 0x01;
  ram(0x00CB) = ram(0x00CC) = ram(0x00CD) = ram(0x1F1F) = ram(0x1F20) = 9;
  EXPECT_EQ(run(bank_02_E0BA_M1X1), 0u);
  EXPECT_EQ(rec(0x3A), 0x01);
  EXPECT_EQ(rec(0x39), 60);
  EXPECT_EQ(rec(0x34), 0);
  EXPECT_EQ(rec(0x11), 0x31);
  EXPECT_EQ(ram(0x1F4F), 0x7F);
  for (uint16_t a : {0x00CB, 0x00CC, 0x00CD, 0x1F1F, 0x1F20}) EXPECT_EQ(ram(a), 0);
  EXPECT_EQ(count(0x04D1CA), 1u);
  EXPECT_EQ(count(0x02D636), 1u);
  int steps = 0;
  effects[0x3FE1C9] = [&steps](CpuState *cpu) {
    if (++steps == 3) cpu->wram[(uint16_t)(cpu->D + 0x34)] = 0xFF;
  };
  int frames = 0;
  while (rec(0x3A) == 0x01 && frames < 100) {
    EXPECT_EQ(run(bank_02_E0E6_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(frames, 63);
  EXPECT_EQ(count(0x02D636), 61u);
  EXPECT_EQ(rec(0x3A), 0x03);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank02Part0cTest, TypeOneHandlerLivesWhileTaskSlotOneRuns) {
  ram(0x0040) = 1;
  EXPECT_EQ(run(bank_02_E10E_M1X1), 0u);
  EXPECT_EQ(count(0x04D1CA), 1u);
  EXPECT_EQ(count(0x02D928), 0u);
  ram(0x0040) = 0;
  EXPECT_EQ(run(bank_02_E10E_M1X1), 0u);
  EXPECT_EQ(count(0x04D1EF), 1u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(count(0x04D1CA), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Small shared routines ---------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, PairCountAndSelectedFlag) {
  const std::vector<std::pair<std::vector<int>, uint8_t>> pairs = {
      {{}, 0},
      {{0x1FCA}, 1},
      {{0x1FBB, 0x1FBC, 0x1FC2}, 2},
      {{0x1FBB, 0x1FBD, 0x1FBF, 0x1FC1, 0x1FC3, 0x1FC5, 0x1FC7, 0x1FC9}, 8}};
  for (const auto &p : pairs) {
    SCOPED_TRACE(p.second);
    install();
    for (int a : p.first) ram(a) = 0x80;
    EXPECT_EQ(run(bank_02_E0FB_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, p.second);
    EXPECT_EQ(g_cpu.Y, p.second);
    EXPECT_EQ(g_cpu.X, 0xFE);
    EXPECT_EQ(g_cpu.z, p.second == 0);
  }
  for (uint8_t flag : {0, 7}) {
    install();
    ram(0x1FAE) = 3;
    ram(0xBC4D + 3) = 5;
    ram(0x1FBB + 5) = flag;
    EXPECT_EQ(run(bank_02_E27B_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, flag ? 1 : 0);
    EXPECT_EQ(g_cpu.A & 0xFF, flag);
    EXPECT_EQ(g_cpu.X, 5);
  }
}

TEST_F(Bank02Part0cTest, CircularStepTowardTheTarget) {
  const uint8_t cases[][3] = {{3, 3, 4}, {0, 16, 1}, {0, 17, 0x1F}, {0x1F, 2, 0}, {5, 4, 4}, {0x10, 0x0F, 0x0F}};
  for (auto &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c[0]) << " to " << int(c[1]));
    install();
    ram(0x0002) = c[0];
    ram(0x0000) = c[1];
    g_cpu.c = 1;
    g_cpu.A = 0xAB00;
    EXPECT_EQ(run(bank_02_E11F_M1X1), 0u);
    EXPECT_EQ(g_cpu.A, 0xAB00 | c[2]);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(ram(0x0002), c[0]);
  }
}

// ---- Record set-up and facing ---------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, SetUpCopiesTheTypesRowAndTables) {
  auto row = [this](uint16_t offset, uint8_t k) {
    const uint8_t bytes[5] = {0x44, k, 0x26, 0x27, 0x28};
    for (int i = 0; i < 5; i++) ram(0xE28E + offset + i) = bytes[i];
  };
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint16_t a;
    bool clears_timer;
  };
  const Case cases[] = {{"by the record's type", bank_02_E15C_M1X1, 0x0000, true},
                        {"by A", bank_02_E158_M1X1, 0x014C, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    row(0x177, 0xFF);  // type $4C
    far(0x7F82FF) = 0x18;
    far(0x7F83FF) = 0x51;
    rec(0x0A) = 0x4C;
    rec(0x0B) = 0x99;
    rec(0x10) = 0x77;
    set_rec_word(0x30, 0x1234);
    for (int f = 0x1A; f < 0x20; f++) rec(f) = 0x66;
    widths(1, 1);
    g_cpu.A = c.a;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x16), 0x44);
    EXPECT_EQ(rec(0x26), 0x26);
    EXPECT_EQ(rec(0x27), 0x27);
    EXPECT_EQ(rec(0x28), 0x28);
    EXPECT_EQ(rec(0x18), 0x18);
    EXPECT_EQ(rec(0x11), 0x51);
    EXPECT_EQ(rec(0x10), 0);
    for (int f = 0x1A; f < 0x20; f++) EXPECT_EQ(rec(f), 0);
    EXPECT_EQ(rec_word(0x30), c.clears_timer ? 0 : 0x1234);
    EXPECT_EQ(ram_word(0x0000), 0x177);
    EXPECT_EQ(g_cpu.A, 0x0051);
    EXPECT_EQ(g_cpu.X, 0xFF);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.c, 0);
  }
  // The row fields alone from a row offset in a 16-bit X.
  install();
  row(0x0000, 0x02);
  far(0x7F8202) = 0x12;
  far(0x7F8302) = 0x40;
  rec(0x01) = 6;
  widths(1, 0);
  g_cpu.X = 0x0000;
  EXPECT_EQ(jsl(bank_02_E17F_M1X0), 0u);
  EXPECT_EQ(rec(0x01), 6);
  EXPECT_EQ(rec(0x11), 0x40);
  EXPECT_EQ(rec(0x18), 0x12);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank02Part0cTest, FacingSetsTheFlipBitTowardThePlayer) {
  const uint16_t cases[][3] = {{0x0100, 0x0100, 1}, {0x0100, 0x0180, 1}, {0x0100, 0x00FF, 0}, {0x0000, 0x8000, 0}};
  for (auto &c : cases) {
    for (int x : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c[1] << " x" << x);
      install();
      set_rec_word(0x05, c[0]);
      set_ram_word(0x09DD, c[1]);
      rec(0x11) = c[2] ? 0x05 : 0x45;
      widths(1, x);
      g_cpu.c = 1;
      EXPECT_EQ(jsl(x ? bank_02_E13F_M1X1 : bank_02_E13F_M1X0), 0u);
      EXPECT_EQ(rec(0x11), c[2] ? 0x45 : 0x05);
      EXPECT_EQ(g_cpu.x, x);
      EXPECT_EQ(g_cpu.c, 1);
    }
  }
}

// ---- Spawn and animation switch ------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, SpawnMakesATypeTenRecordAtTheOffset) {
  for (int used : {0, 39, 40}) {
    SCOPED_TRACE(used);
    install();
    for (int i = 0; i < used; i++) ram(0x1818 + 0x20 * i) = 1;
    set_rec_word(0x05, 0x0400);
    set_rec_word(0x08, 0x0300);
    set_ram_word(0x0000, 0xFFF0);
    set_ram_word(0x0002, 0x0008);
    EXPECT_EQ(run(bank_02_E1B6_M1X1), 0u);
    const uint16_t r = (uint16_t)(0x1818 + 0x20 * used);
    EXPECT_EQ(g_cpu.D, kRecord);
    EXPECT_EQ(g_cpu.x, 1);
    if (used == 40) {
      EXPECT_EQ(count(0x04B967), 0u);
      continue;
    }
    EXPECT_EQ(ram(r), 1);
    EXPECT_EQ(ram(r + 0x01), 2);
    EXPECT_EQ(ram(r + 0x0A), 0x10);
    EXPECT_EQ(ram(r + 0x12), 2);
    EXPECT_EQ(ram(r + 0x16), 0x17);
    EXPECT_EQ(ram(r + 0x11), 0x34);
    EXPECT_EQ(ram_word(r + 0x05), 0x03F0);
    EXPECT_EQ(ram_word(r + 0x08), 0x0308);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].d, r);
  }
}

TEST_F(Bank02Part0cTest, AnimationSwitchActsOnceForEachNewValue) {
  ram(0x0060) = 2;
  ram(0x1F50) = 7;
  ram(0x0002) = 7;
  ram(0x0000) = 0x0A;
  ram(0x0001) = 0x0B;
  ram(0x1F51) = 3;
  EXPECT_EQ(run(bank_02_E24B_M1X1), 0u);
  EXPECT_EQ(ram(0x1F56), 3);
  EXPECT_EQ(run(bank_02_E24B_M1X1), 0u);
  ram(0x1F51) = 5;
  EXPECT_EQ(run(bank_02_E24B_M1X1), 0u);
  EXPECT_EQ(ram(0x1F56), 5);
  EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{0x0A, 0x0B}));
  ram(0x1F51) = 6;
  ram(0x0060) = 1;
  EXPECT_EQ(run(bank_02_E24B_M1X1), 0u);
  ram(0x0060) = 2;
  ram(0x0002) = 8;
  EXPECT_EQ(run(bank_02_E24B_M1X1), 0u);
  EXPECT_EQ(ram(0x1F56), 5);
  EXPECT_EQ(count(0x04B967), 2u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Main-object type $33 ---------------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, TypeThirtyThreeSetUpBySubType) {
  for (uint8_t sub : {0x00, 0x80}) {
    SCOPED_TRACE(int(sub));
    install();
    rec(0x0A) = 0x33;
    rec(0x0B) = sub;
    set_rec_word(0x05, 0x1234);
    set_rec_word(0x08, 0x0567);
    ram(0xE28E + 0xFA + 3) = 0x09;  // row of type $33 at offset 5 x $32
    far(0x7F8300) = 0x21;
    EXPECT_EQ(run(bank_02_E28B_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x02), sub ? 0x0C : 0x06);
    EXPECT_EQ(rec(0x12), sub ? 0x06 : 0x0C);
    EXPECT_EQ(rec(0x28), sub ? 0x02 : 0x0D);
    EXPECT_EQ(rec(0x10), 0x21);
    EXPECT_EQ(rec(0x27), 0x09);
    EXPECT_EQ(rec_word(0x37), 0x0567);
    EXPECT_EQ(rec_word(0x39), 0x1234);
    EXPECT_EQ(rec_word(0x20), 0xC540);
    EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{1});
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeInteractionWaitAndResume) {
  struct Case {
    const char *name;
    uint8_t state, interaction, timer;
    bool outside;
    size_t active, dispatch;
    uint8_t onscreen, timer_after;
  };
  const Case cases[] = {
      {"counting", 6, 0x00, 5, false, 1, 0, 0x00, 4},       {"count ends", 6, 0x00, 1, false, 0, 1, 0x01, 0},
      {"started", 6, 0x80, 5, true, 0, 1, 0x00, 5},         {"resume", 8, 0x00, 5, false, 1, 0, 0x00, 5},
      {"wrap from 0", 6, 0x00, 0, false, 1, 0, 0x00, 0xFF},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x01) = c.state;
    rec(0x02) = 0x06;
    rec(0x33) = c.interaction;
    rec(0x30) = c.timer;
    rec(0x0E) = 0;
    effects[0x02D58A] = [&c](CpuState *cpu) { cpu->c = c.outside; };
    effects[0x02DA99] = [](CpuState *cpu) { cpu->c = 1; };
    effects[0x02DAB8] = [](CpuState *cpu) { cpu->c = 1; };
    set_rec_word(0x05, 0x1000);
    set_rec_word(0x39, 0x1000);
    EXPECT_EQ(run(bank_02_E28B_M1X1), 0u);
    EXPECT_EQ(count(0x02DA99), c.active);
    EXPECT_EQ(count(0x02DB3F), c.dispatch);
    EXPECT_EQ(rec(0x0E), c.onscreen);
    EXPECT_EQ(rec(0x30), c.timer_after);
    if (c.state == 8) EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeActiveStateTestsAndLeaves) {
  struct Case {
    const char *name;
    uint16_t dx, dy;
    uint8_t sub, shot;
    uint8_t state_after, sub_after, attr_after;
    size_t anim_steps;
  };
  const Case cases[] = {
      {"near, no hit", 0x024F, 0, 6, 0x00, 2, 6, 0x0F, 1}, {"far in X", 0xFDB0, 0, 6, 0x00, 4, 2, 0x0F, 0},
      {"far in Y", 0, 0x0250, 6, 0x00, 4, 2, 0x0F, 0},     {"hit with points left", 0, 0, 6, 0x01, 2, 6, 0x01, 1},
      {"defeated", 0, 0, 6, 0xFF, 4, 0, 0x0F, 0},          {"dissolving", 0x0300, 0, 0x0A, 0x00, 2, 0x0A, 0x0F, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x01) = 2;
    rec(0x02) = c.sub;
    rec(0x36) = 9;
    rec(0x10) = 0x0E;
    rec(0x11) = 0x01;
    set_rec_word(0x39, 0x1000);
    set_rec_word(0x37, 0x0800);
    set_rec_word(0x05, (uint16_t)(0x1000 + c.dx));
    set_rec_word(0x08, (uint16_t)(0x0800 + c.dy));
    effects[0x02DA99] = [](CpuState *cpu) { cpu->c = 1; };
    effects[0x02DAB8] = [](CpuState *cpu) { cpu->c = 1; };
    effects[0x04CB74] = [&c](CpuState *cpu) { set_a8(cpu, c.shot); };
    EXPECT_EQ(run(bank_02_E28B_M1X1), 0u);
    EXPECT_EQ(rec(0x01), c.state_after);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(rec(0x11), c.attr_after);
    EXPECT_EQ(count(0x04B94A), c.anim_steps);
    EXPECT_EQ(count(0x04CB31), c.anim_steps);
    EXPECT_EQ(count(0x02D636), c.sub == 0x0A ? 0u : 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeRangeTestStartsTheRelease) {
  for (int band : {0, 1, 2}) {
    SCOPED_TRACE(band);
    install();
    rec(0x01) = 2;
    rec(0x02) = 6;
    set_rec_word(0x39, 0x1000);
    set_rec_word(0x05, 0x1000);
    effects[0x02DA99] = [band](CpuState *cpu) { cpu->c = band != 1; };
    effects[0x02DAB8] = [band](CpuState *cpu) { cpu->c = band != 2; };
    EXPECT_EQ(run(bank_02_E28B_M1X1), 0u);
    EXPECT_EQ(rec(0x02), band ? 8 : 6);
    EXPECT_EQ(rec(0x36), band ? 0x18 : 0);
    EXPECT_EQ(calls_to(0x02DA99).at(0).y, 0x70);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeLeaveAndLargeObjectStep) {
  for (uint8_t sub : {0, 2}) {
    install();
    rec(0x01) = 4;
    rec(0x02) = sub;
    rec(0x0A) = 0x33;
    EXPECT_EQ(run(bank_02_E28B_M1X1), 0u);
    EXPECT_EQ(args(0x02D96D), sub ? std::vector<uint8_t>{} : (std::vector<uint8_t>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(count(0x02D928), 1u);
  }
  for (uint8_t onscreen : {0, 0x81}) {
    install();
    rec(0x01) = 0x0A;
    effects[0x02DDF6] = [onscreen](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x0E)] = onscreen; };
    EXPECT_EQ(run(bank_02_E28B_M1X1), 0u);
    EXPECT_EQ(rec(0x01), onscreen ? 0x0A : 4);
    EXPECT_EQ(rec(0x02), onscreen ? 0 : 2);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeFallLandsDissolvesReboundsOrLimits) {
  struct Case {
    const char *name;
    uint8_t contact, attr;
    uint16_t x_speed, y_speed;
    uint8_t sub_after;
    uint16_t x_speed_after, y_speed_after;
    size_t requests, bursts;
  };
  const Case cases[] = {
      {"limits", 0x00, 0, 0x0300, 0xFBFF, 0, 0x0280, 0xFC00, 0, 0},
      {"keeps", 0x00, 0, 0x027F, 0xFC00, 0, 0x027F, 0xFC00, 0, 0},
      {"odd limits", 0x00, 0, 0x8000, 0x7C00, 0, 0x0280, 0xFC00, 0, 0},
      {"lands", 0x07, 0x05, 0x0100, 0xF000, 2, 0x0100, 0x0000, 1, 8},
      {"dissolves", 0x04, 0xBF, 0x0100, 0xF000, 0x0A, 0x0100, 0x0000, 1, 0},
      {"rebounds", 0x01, 0, 0x0000, 0x1234, 0, 0xFFFF, 0x1234, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0;
    rec(0x1E) = 0x08;
    rec(0x35) = 1;
    set_rec_word(0x1A, c.x_speed);
    set_rec_word(0x1C, c.y_speed);
    effects[0x04C0F7] = [&c](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = c.contact; };
    effects[0x04BE4F] = [&c](CpuState *cpu) { set_a8(cpu, c.attr); };
    EXPECT_EQ(run(bank_02_E367_M1X1, false), 0u);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(rec_word(0x1A), c.x_speed_after);
    EXPECT_EQ(rec_word(0x1C), c.y_speed_after);
    EXPECT_EQ(count(0x01802B), c.requests);
    EXPECT_EQ(count(0x02D96D), c.bursts);
    EXPECT_EQ(g_cpu.m, 1);
    if (c.sub_after == 0x0A) {
      EXPECT_EQ(rec(0x1E), 0);
      EXPECT_EQ(rec(0x36), 0x40);
      EXPECT_EQ(rec(0x30), 1);
    }
    if (c.contact == 0x01) {
      EXPECT_EQ(rec(0x35), 0);
      EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{0, 5}));  // the spawned record's, then the facing
      EXPECT_EQ(count(0x04D577), 1u);
      EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
    }
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeGroundMotion) {
  struct Case {
    const char *name;
    uint8_t contact, attr;
    uint16_t x_speed;
    uint8_t sub_after;
    uint16_t x_speed_after;
    uint8_t accel_after;
  };
  const Case cases[] = {
      {"clamp right", 0x04, 0, 0x0280, 2, 0x0280, 0x00},   {"keep right", 0x04, 0, 0x027F, 2, 0x027F, 0x33},
      {"keep left", 0x04, 0, 0xFD80, 2, 0xFD80, 0x33},     {"clamp left", 0x04, 0, 0xFD7F, 2, 0xFD80, 0x00},
      {"ground lost", 0x00, 0, 0x0100, 0, 0x0000, 0x00},   {"kind $3F", 0x04, 0x3F, 0x0100, 0x0A, 0x0100, 0x33},
      {"rebound first", 0x07, 0, 0x0001, 2, 0xFFFE, 0xCC},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 2;
    rec(0x1F) = 0x33;
    set_rec_word(0x1A, c.x_speed);
    effects[0x04C0F7] = [&c](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = c.contact; };
    effects[0x04BE4F] = [&c](CpuState *cpu) { set_a8(cpu, c.attr); };
    EXPECT_EQ(run(bank_02_E408_M1X1, false), 0u);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(rec_word(0x1A), c.x_speed_after);
    EXPECT_EQ(rec(0x1F), c.accel_after);
    EXPECT_EQ(count(0x04BE4F), c.contact == 0x04 ? 1u : 0u);
    if (c.contact == 0) {
      EXPECT_EQ(rec_word(0x1C), 0xFF80);
      EXPECT_EQ(rec(0x1E), 0x20);
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeSpawnTakesTheOffsetEntry) {
  rec(0x35) = 0;
  set_rec_word(0x05, 0x0200);
  set_rec_word(0x08, 0x0100);
  set_ram_word(0xC54A + 4 * 15, 0x0010);
  set_ram_word(0xC54C + 4 * 15, 0xFFF8);
  widths(1, 1);
  g_cpu.Y = 15;
  EXPECT_EQ(jsr(bank_02_E572_M1X1), 0u);
  EXPECT_EQ(ram(0x1818), 1);
  EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
  EXPECT_EQ(ram(0x1818 + 0x01), 0x01);
  EXPECT_EQ(ram(0x1818 + 0x02), 0x10);
  EXPECT_EQ(ram(0x1818 + 0x11), 0x24);
  EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0210);
  EXPECT_EQ(ram_word(0x1818 + 0x08), 0x00F8);
  EXPECT_EQ(g_cpu.D, kRecord);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeDropAndDirectionChoice) {
  struct Case {
    const char *name;
    uint8_t sub_type, below, left, right, direction;
    uint8_t sub_after, accel, facing;
  };
  const Case cases[] = {
      {"left slope", 0, 0x00, 0x85, 0x09, 0x00, 2, 0x05, 0},  {"right slope", 0, 0x00, 0x09, 0x0C, 0x1F, 2, 0xFB, 1},
      {"player left", 0, 0x00, 0x00, 0x00, 0x0F, 2, 0xFB, 1}, {"player right", 0, 0x00, 0x00, 0x00, 0x10, 2, 0x05, 0},
      {"kind $3F", 0, 0x3F, 0, 0, 0, 0x0A, 0x77, 9},          {"sub-type bit 7", 0x80, 0x00, 0, 0, 0, 0x0A, 0x77, 9},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 4;
    rec(0x0B) = c.sub_type;
    rec(0x1F) = 0x77;
    rec(0x35) = 9;
    set_rec_word(0x1C, 0x1234);
    effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = 0x04; };
    effects[0x04BE4F] = [&c](CpuState *cpu) {
      int8_t probe_x = (int8_t)cpu->wram[(uint16_t)(cpu->D + 0x29)];
      set_a8(cpu, probe_x == 0 ? c.below : probe_x < 0 ? c.left : c.right);
    };
    effects[0x04D308] = [&c](CpuState *cpu) { set_a8(cpu, c.direction); };
    EXPECT_EQ(run(bank_02_E482_M1X1, false), 0u);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(rec(0x1F), c.accel);
    EXPECT_EQ(rec(0x35), c.facing);
    EXPECT_EQ(rec_word(0x1C), 0);
    EXPECT_EQ(count(0x02D96D), c.sub_after == 2 ? 8u : 0u);
    EXPECT_EQ(count(0x04D599), c.sub_after == 2 ? 1u : 0u);
    EXPECT_EQ(count(0x04BE4F),
              c.sub_type ? 0u : 1u + (c.sub_after == 2 ? (c.left >= 5 && (c.left & 0x7F) <= 8 ? 1u : 2u) : 0u));
  }
  install();
  effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = 0x03; };
  rec(0x02) = 4;
  EXPECT_EQ(run(bank_02_E482_M1X1, false), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(count(0x01802B), 0u);
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeReleaseSpawnsThenMoves) {
  struct Case {
    uint8_t sub_type, sub_after, animation, accel_y, accel_x;
    uint16_t x_speed;
  };
  const Case cases[] = {{0x02, 4, 1, 0x20, 0x00, 0x0000},
                        {0x01, 2, 2, 0x00, 0xFB, 0x0010},
                        {0x00, 2, 5, 0x00, 0x05, 0xFFF0},
                        {0x83, 2, 5, 0x00, 0xFB, 0x0010}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.sub_type));
    install();
    rec(0x02) = 8;
    rec(0x36) = 0x18;
    rec(0x0B) = c.sub_type;
    set_rec_word(0x05, 0x0100);
    set_rec_word(0x08, 0x0008);
    for (int i = 0; i < 12; i++) randoms.push_back((uint16_t)(i | 0x30));
    ram(0xC58A + 1) = 0x5A;
    int frames = 0;
    while (rec(0x02) == 8 && frames < 40) {
      EXPECT_EQ(run(bank_02_E4E2_M1X1, false), 0u);
      frames++;
    }
    EXPECT_EQ(frames, 24);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(rec(0x28), 2);
    EXPECT_EQ(rec(0x12), 6);
    EXPECT_EQ(rec(0x1E), c.accel_y);
    EXPECT_EQ(rec(0x1F), c.accel_x);
    EXPECT_EQ(rec_word(0x1A), c.x_speed);
    EXPECT_EQ(ram_word(0x002C), 0x00F0);
    EXPECT_EQ(ram_word(0x002E), 0xFFF8);
    EXPECT_EQ(count(0x02C411), 1u);
    // Six pairs: type $10 on even draws, type $14 on odd ones (the second with entry 3).
    int tens = 0, fourteens = 0;
    for (int i = 0; i < 40; i++) {
      uint8_t type = ram(0x1818 + 0x20 * i + 0x0A);
      tens += ram(0x1818 + 0x20 * i) && type == 0x10;
      fourteens += ram(0x1818 + 0x20 * i) && type == 0x14;
    }
    EXPECT_EQ(tens, 6);
    EXPECT_EQ(fourteens, 6);
    EXPECT_EQ(ram(0x1818 + 0x20 + 0x0B), 0x5A);
    EXPECT_EQ(args(0x04B967).back(), c.animation);
  }
}

TEST_F(Bank02Part0cTest, TypeThirtyThreeDissolveAndLinkedWait) {
  rec(0x02) = 0x0A;
  rec(0x36) = 0x40;
  rec(0x0A) = 0x33;
  std::vector<int> tested;
  int frames = 0;
  while (rec(0x01) != 4 && frames < 100) {
    size_t before = count(0x02D636);
    uint8_t value = rec(0x36);
    EXPECT_EQ(run(bank_02_E514_M1X1, false), 0u);
    if (count(0x02D636) != before) tested.push_back(value);
    frames++;
  }
  EXPECT_EQ(frames, 0x41);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(count(0x02D96D), 16u);
  EXPECT_EQ(tested.size(), 16u + 1u + 4u + 1u);
  EXPECT_EQ(tested.back(), 0x08);

  struct Case {
    const char *name;
    uint8_t linked_state, linked_sub, flag;
    uint8_t state_after, sub_after;
  };
  const Case cases[] = {{"linked leaves", 4, 2, 1, 4, 4},
                        {"linked bursts", 4, 0, 0, 2, 4},
                        {"flag", 2, 0, 1, 2, 4},
                        {"waits", 2, 0, 0, 2, 0x0C}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x01) = 2;
    rec(0x02) = 0x0C;
    rec(0x0B) = 0x80;
    rec(0x3B) = c.flag;
    set_rec_word(0x3E, 0x1318);
    ram(0x1319) = c.linked_state;
    ram(0x131A) = c.linked_sub;
    EXPECT_EQ(run(bank_02_E549_M1X1, false), 0u);
    EXPECT_EQ(rec(0x01), c.state_after);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(g_cpu.x, 1);
    if (c.state_after == 2 && c.sub_after == 4) EXPECT_EQ(rec_word(0x1A), 0xFFF0);
  }
}

// ---- Small-object type $1D ----------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, TypeOneDFollowsItsLinkedRecord) {
  object(0x1838);
  rec(0x01) = 0;
  set_rec_word(0x1E, 0x1118);
  set_ram_word(0x1118 + 0x05, 0x0456);
  set_ram_word(0x1118 + 0x08, 0x0123);
  ram(0x1118 + 0x11) = 0x31;
  EXPECT_EQ(run(bank_02_E76F_M1X1), 0u);
  EXPECT_EQ(rec(0x12), 8);
  EXPECT_EQ(rec(0x16), 0x52);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec_word(0x05), 0);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{2});
  EXPECT_EQ(run(bank_02_E76F_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x0456);
  EXPECT_EQ(rec_word(0x08), 0x0123);
  EXPECT_EQ(rec(0x11), 0x31);
  EXPECT_EQ(count(0x04B94A), 1u);
  ram(0x1F54) = 4;
  EXPECT_EQ(run(bank_02_E76F_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{2, 3}));
  EXPECT_EQ(count(0x02D636), 2u);
  for (uint8_t done : {0x00, 0x05, 0x80}) {
    SCOPED_TRACE(int(done));
    size_t tests = count(0x02D636), deletes = count(0x02D928);
    ram(0x1118 + 0x34) = done;
    EXPECT_EQ(run(bank_02_E76F_M1X1), 0u);
    EXPECT_EQ(count(0x02D636) - tests, done == 0 ? 1u : 0u);
    EXPECT_EQ(count(0x02D928) - deletes, done == 0x80 ? 1u : 0u);
  }
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank02Part0cTest, OddStateRunsTheInterpreterAtTheTableWord) {
  // The odd state 1 reads its target at $02:E775, where the test puts $A000 and an RTL.
  set_rom_word(0x02E775, 0xA000);
  set_rom(0x02A000, {0x6B});
  object(0x1838);
  rec(0x01) = 1;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(run(bank_02_E76F_M1X1), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_EQ(rec(0x12), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

// ---- Wait step ---------------------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, WaitStepByTheHandOverBytes) {
  struct Case {
    const char *name;
    uint8_t phase, done, sound;
    uint8_t sub_after, counted;
    size_t requests, sounds, deletes;
  };
  const Case cases[] = {{"not yet", 5, 0, 1, 0, 0, 0, 0, 0},
                        {"deleted", 6, 1, 1, 0, 1, 0, 0, 1},
                        {"with sound", 6, 0, 1, 2, 0, 1, 1, 0},
                        {"quiet", 6, 0, 0, 2, 0, 1, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0;
    ram(0x1F18) = c.phase;
    ram(0x1FD3) = c.done;
    ram(0x1F39) = c.sound;
    EXPECT_EQ(run(bank_02_E7EB_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(ram(0x1F36), c.counted);
    EXPECT_EQ(count(0x04D1CA), c.requests);
    EXPECT_EQ(args(0x0084BC), c.sounds ? std::vector<uint8_t>{0x27} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x02D928), c.deletes);
    if (c.requests) EXPECT_EQ(calls_to(0x04D1CA)[0].a & 0xFF, 0);
  }
}

// ---- Frame -------------------------------------------------------------------------------------------

TEST_F(Bank02Part0cTest, ColourStepEntriesByWidth) {
  set_ram_word(0x0008, 1);
  widths(1, 0);
  EXPECT_EQ(jsl(bank_02_E016_M1X0), 0u);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(kRoutine02E016.entries[3], nullptr);  // 8-bit A and index: the interpreter
  EXPECT_EQ(kRoutine02E7DE.entries[0], nullptr);
  EXPECT_EQ(kRoutine02E7DE.entries[3], nullptr);
}

TEST_F(Bank02Part0cTest, ResumeStateYieldsAtTheActiveStateAfterItsOwnWork) {
  rec(0x01) = 8;
  g_cpu.master_cycles = 1000;
  slice(0x02E2FE, true, 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x02E30Du);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

}  // namespace
