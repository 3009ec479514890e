// Tests of the translated routines of $01:8000-$01:87FF: the request ring writers, the
// colour list loaders and the fixed palette copies, by the effects their descriptions give.
#include "game/bank01_part00.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, CommonRequestInEveryWidthKeepsRegistersAndFlags) {
  struct Case {
    int m, x;
    RecompEntryFn fn;
    uint16_t xv, yv;
  };
  const Case cases[] = {
      {0, 0, bank_01_802B_M0X0, 0x1234, 0x5678},
      {0, 1, bank_01_802B_M0X1, 0x0034, 0x0078},
      {1, 0, bank_01_802B_M1X0, 0x1234, 0x5678},
      {1, 1, bank_01_802B_M1X1, 0x0034, 0x0078},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << c.x);
    boot();
    widths(c.m, c.x);
    g_cpu.X = c.xv, g_cpu.Y = c.yv;
    g_cpu.A = 0xAB42;
    g_cpu.c = 1;
    g_cpu.z = 1;
    ram(0x09D3) = 0x1E;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(ram(0x09C0), 0x42);
    EXPECT_EQ(ram(0x09C1), 0x00);
    EXPECT_EQ(ram(0x09D3), 0x00);
    EXPECT_EQ(g_cpu.A, 0xAB00);
    EXPECT_EQ(g_cpu.X, c.xv);
    EXPECT_EQ(g_cpu.Y, c.yv);
    EXPECT_EQ(g_cpu.m, c.m);
    EXPECT_EQ(g_cpu.x, c.x);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.z, 0);  // N and Z come from the X pulled last
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, PositionalRequestHalvesAndClampsTheDistance) {
  struct Case {
    int d;
    uint8_t want;
  };
  const Case cases[] = {{0, 0x00},   {3, 0x01},    {-1, 0xFF},   {-3, 0xFE},   {254, 0x7F},    {255, 0x7F},
                        {300, 0x7F}, {-254, 0x81}, {-255, 0x81}, {-300, 0x81}, {0x7FFF, 0x7F}, {-0x8000, 0x81}};
  for (int x : {0, 1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "x " << x << " d " << c.d);
      boot();
      widths(1, x);
      g_cpu.D = 0x0D18;
      set_ram_word(0x09DD, 0x4000);
      set_ram_word(0x0D18 + 0x05, (uint16_t)(0x4000 + c.d));
      g_cpu.A = 0x3377;
      g_cpu.X = 0x0011, g_cpu.Y = 0x0022;
      ram(0x09D3) = 0x04;
      EXPECT_EQ(jsl(x ? diz_Emulation_RESET_M1X1 : diz_Emulation_RESET_M1X0), 0u);
      EXPECT_EQ(ram(0x09A6), 0x77);
      EXPECT_EQ(ram(0x09A7), c.want);
      EXPECT_EQ(ram(0x09D3), 0x06);
      EXPECT_EQ(g_cpu.A, 0x3306);
      EXPECT_EQ(g_cpu.X, 0x0011);
      EXPECT_EQ(g_cpu.Y, 0x0022);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, x);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
  }
}

TEST_F(Bank00HighTest, ColourListLoadersCopyRunsFromBank0C) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    int m, x;
    uint16_t base;
    uint32_t first_colour_offset;
  };
  const Case cases[] = {
      {"804A X $50", bank_01_804A_M1X1, 1, 1, 0x50, 0x03A6},
      {"804A X $90 loses bit 7", bank_01_804A_M1X1, 1, 1, 0x90, 0x0326},
      {"804A 16-bit", bank_01_804A_M0X0, 0, 0, 0x50, 0x03A6},
      {"805B ignores X", bank_01_805B_M1X0, 1, 0, 0x50, 0x0306},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    set_rom_word(0x008180 + 4, 0x9000);  // list 2
    set_rom(0x009000, {0x02, 0x00, 0x90, 0x03, 0x01, 0x10, 0x90, 0x00, 0x00});
    set_rom(0x0C9000, {0x11, 0x22, 0x33, 0x44});
    set_rom(0x0C9010, {0x55, 0x66});
    widths(c.m, c.x);
    g_cpu.X = c.base;
    g_cpu.Y = 4;
    g_cpu.D = 0x0600;
    g_cpu.c = 1;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(ram_word(c.first_colour_offset), 0x2211);
    EXPECT_EQ(ram_word(c.first_colour_offset + 2), 0x4433);
    uint32_t base_off = c.first_colour_offset - 6;
    EXPECT_EQ(ram_word(base_off), 0x6655);  // second entry: colour +0
    EXPECT_EQ(ram(0x00A1), 1);
    EXPECT_EQ(g_cpu.D, 0x0600);
    EXPECT_EQ(g_cpu.m, c.m);
    EXPECT_EQ(g_cpu.x, c.x);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, EmptyColourListOnlyRaisesTheFlag) {
  set_rom_word(0x008180, 0x9100);
  rom_at(0x009100) = 0;
  set_ram_word(0x0300, 0x1234);
  EXPECT_EQ(jsl(bank_01_805B_M1X1), 0u);
  EXPECT_EQ(ram_word(0x0300), 0x1234);
  EXPECT_EQ(ram(0x00A1), 1);
}

TEST_F(Bank00HighTest, FixedPaletteCopiesAddToTheFlag) {
  for (int i = 0; i < 64; i++) rom_at(0x0CB180 + i) = (uint8_t)(i + 1);
  ram(0x00A1) = 1;
  g_cpu.DB = 0x00;
  EXPECT_EQ(jsl(bank_01_81A6_M1X1), 0u);
  EXPECT_EQ(ram(0x0320), 1);
  EXPECT_EQ(ram(0x033F), 32);
  EXPECT_EQ(ram(0x0340), 0);
  EXPECT_EQ(ram(0x00A1), 2);
  EXPECT_EQ(jsl(bank_01_81BC_M1X1), 0u);
  EXPECT_EQ(ram(0x0340), 33);
  EXPECT_EQ(ram(0x035F), 64);
  EXPECT_EQ(ram(0x00A1), 3);
  EXPECT_EQ(g_cpu.DB, 0x00);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, PairTableFromTheRecordRuns) {
  struct Case {
    uint8_t r29, r2a;
    std::vector<uint8_t> table;
  };
  const Case cases[] = {
      {0x70, 0x00, {0x6F, 0x17, 0x02, 0x16, 0x6F, 0x17, 0x00}},
      {0x10, 0x04, {0x0F, 0x17, 0x06, 0x16, 0x7F, 0x17, 0x0F, 0x17, 0x00}},
      {0x00, 0x00, {0x7F, 0x17, 0x80, 0x17, 0x02, 0x16, 0x7F, 0x17, 0xFF, 0x17, 0x00}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE((int)c.r29);
    boot();
    g_cpu.D = 0x0D18;
    ram(0x0D18 + 0x29) = c.r29;
    ram(0x0D18 + 0x2A) = c.r2a;
    EXPECT_EQ(jsl(bank_01_80B8_M1X1), 0u);
    std::vector<uint8_t> got;
    for (size_t i = 0; i < c.table.size(); i++) got.push_back(ram(0x0952 + i));
    EXPECT_EQ(got, c.table);
    EXPECT_EQ(ram(0x0D18 + 0x29), (uint8_t)(c.r29 - 1));
    EXPECT_EQ(ram(0x0D18 + 0x2A), (uint8_t)(c.r2a + 2));
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, Type69RecordsWithDescendingSubTypes) {
  // The finder hands out $0D18, $0D58, $0D98 in turn.
  uint16_t next = 0x0D18;
  stub(0x02D8A7, 3, [&next](CpuState *c) {
    c->X = next;
    next = (uint16_t)(next + 0x40);
  });
  ram(0x0000) = 0;
  ram(0x0001) = 3;
  EXPECT_EQ(jsl(bank_01_8129_M1X1), 0u);
  for (int k = 0; k < 3; k++) {
    uint32_t r = 0x0D18 + 0x40 * k;
    EXPECT_EQ(ram(r), 1);
    EXPECT_EQ(ram(r + 0x0A), 0x69);
    EXPECT_EQ(ram(r + 0x0B), 2 - k);
  }
  EXPECT_EQ(ram(0x0001), 0);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank00HighTest, LinkedSmallObjectAtTheCallersPosition) {
  stub(0x02D859, 3, [](CpuState *c) { c->X = 0x1838; });
  g_cpu.D = 0x0D58;
  set_ram_word(0x0D58 + 0x05, 0x0123);
  set_ram_word(0x0D58 + 0x08, 0x0456);
  ram(0x0D58 + 0x11) = 0xFF;
  ram(0x1838 + 0x01) = 9;
  EXPECT_EQ(jsl(bank_01_8156_M1X1), 0u);
  EXPECT_EQ(ram(0x1838), 1);
  EXPECT_EQ(ram(0x1838 + 0x0A), 0x1D);
  EXPECT_EQ(ram(0x1838 + 0x11), 0x31);
  EXPECT_EQ(ram(0x1838 + 0x01), 0);
  EXPECT_EQ(ram_word(0x1838 + 0x05), 0x0123);
  EXPECT_EQ(ram_word(0x1838 + 0x08), 0x0456);
  EXPECT_EQ(ram_word(0x1838 + 0x1E), 0x0D58);
  EXPECT_EQ(ram_word(0x0D58 + 0x1E), 0x1838);
  EXPECT_EQ(g_cpu.x, 0);  // left 16-bit
}

TEST_F(Bank00HighTest, ShadowBytesAndEdgePlacement) {
  g_cpu.D = 0x0D18;
  ram(0x0D18 + 0x35) = 0x5C;
  EXPECT_EQ(jsl(bank_01_819A_M1X1), 0u);
  EXPECT_EQ(ram(0x00CB), 0x5C);
  EXPECT_EQ(ram(0x00CC), 0x5C);
  EXPECT_EQ(ram(0x00CD), 0x5C);

  struct Case {
    uint8_t side;
    uint16_t x;
    uint8_t position;
  };
  for (Case c : {Case{0, 0x0000, 0xC0}, Case{1, 0x00FF, 0x3F}}) {
    boot();
    g_cpu.D = 0x0D18;
    g_cpu.A = c.side;
    ram(0x09D3) = 0;
    EXPECT_EQ(jsl(bank_01_81D3_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0D18 + 0x05), c.x);
    EXPECT_EQ(ram_word(0x09DD), 0x0080);
    EXPECT_EQ(ram(0x09A2), 0x2B);
    EXPECT_EQ(ram(0x09A3), c.position);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, Type69WaitsMovesAndDeletesItself) {
  stub(0x04B967, 3);
  stub(0x04B94A, 3);
  stub(0x02D78E, 3);
  stub(0x02D928, 3, [](CpuState *c) {
    c->wram[c->D] = 0;
    c->wram[c->D + 1] = 0;
  });
  stub(0x02D636, 3);
  // Sub-type 1: start $0120/$0080, speeds $0180/$FF00, wait 2, move 3.
  set_rom(0x009B71 + 4, {0x20, 0x01, 0x80, 0x00});
  set_rom(0x009B95 + 4, {0x80, 0x01, 0x00, 0xFF});
  set_rom(0x009BB9 + 2, {0x02, 0x03});
  const uint16_t d = 0x0D58;
  ram(d) = 1;
  ram(d + 0x0A) = 0x69;
  ram(d + 0x0B) = 1;
  struct Frame {
    uint8_t state, sub, counter;
    size_t anim_steps, moves;
  };
  const Frame frames[] = {
      {2, 0, 2, 0, 0},                                    // initialised
      {2, 0, 1, 1, 0}, {2, 0, 0, 2, 0}, {2, 2, 3, 2, 0},  // reload frame: no animation step
      {2, 2, 2, 3, 1}, {2, 2, 1, 4, 2}, {2, 4, 0, 5, 3},
  };
  for (size_t f = 0; f < std::size(frames); f++) {
    SCOPED_TRACE(f);
    g_cpu.D = d;
    EXPECT_EQ(jsl(bank_01_81F1_M1X1), 0u);
    EXPECT_EQ(ram(d + 0x01), frames[f].state);
    EXPECT_EQ(ram(d + 0x02), frames[f].sub);
    EXPECT_EQ(ram(d + 0x34), frames[f].counter);
    EXPECT_EQ(calls_to(0x04B94A).size(), frames[f].anim_steps);
    EXPECT_EQ(calls_to(0x02D78E).size(), frames[f].moves);
    EXPECT_EQ(calls_to(0x02D636).size(), f + 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  EXPECT_EQ(ram_word(d + 0x05), 0x0120);
  EXPECT_EQ(ram_word(d + 0x08), 0x0080);
  EXPECT_EQ(ram(d + 0x11), 0x30);
  EXPECT_EQ(ram(d + 0x16), 0xA9);
  ASSERT_EQ(calls_to(0x04B967).size(), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 1);
  EXPECT_EQ(ram_word(d + 0x1A), 0x0180);
  g_cpu.D = d;
  EXPECT_EQ(jsl(bank_01_81F1_M1X1), 0u);  // deletion frame
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(ram_word(d + 0x1A), 0);
  EXPECT_EQ(ram_word(d + 0x1C), 0);
  EXPECT_EQ(ram(d), 0);
  EXPECT_EQ(calls_to(0x02D636).size(), std::size(frames) + 1);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, List0AE8RecordFollowsThePlayer) {
  struct Case {
    const char *name;
    uint8_t state;
    uint8_t want_state, want_set, want_onscreen;
    bool follows;
  };
  const Case cases[] = {
      {"set-up wraps the set", 0x00, 0x01, 0x10, 0x81, true},
      {"following", 0x05, 0x05, 0x77, 0x81, true},
      {"hidden", 0x80, 0x80, 0x77, 0x00, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    const uint16_t d = 0x0B08;
    g_cpu.D = d;
    ram(d + 0x01) = c.state;
    ram(d + 0x0B) = 0xF0, ram(d + 0x10) = 0x20, ram(d + 0x16) = 0x77, ram(d + 0x18) = 9;
    ram(d + 0x0E) = 0x55;
    set_ram_word(d + 0x05, 0x1111);
    set_ram_word(0x09DD, 0x0345);
    set_ram_word(0x09E0, 0x0678);
    ram(0x09E6) = 0x81, ram(0x09E9) = 0x70, ram(0x09EF) = 0x12, ram(0x09F1) = 0x34;
    EXPECT_EQ(jsl(bank_01_836B_M1X1), 0u);
    EXPECT_EQ(ram(d + 0x01), c.want_state);
    EXPECT_EQ(ram(d + 0x16), c.want_set);
    EXPECT_EQ(ram(d + 0x0E), c.want_onscreen);
    EXPECT_EQ(ram_word(d + 0x05), c.follows ? 0x0345 : 0x1111);
    if (c.follows) {
      EXPECT_EQ(ram_word(d + 0x08), 0x0678);
      EXPECT_EQ(ram(d + 0x11), 0x70);
      EXPECT_EQ(ram(d + 0x17), 0x12);
      EXPECT_EQ(ram(d + 0x19), 0x34);
      EXPECT_EQ(g_cpu.m, 0);
    }
    EXPECT_EQ(ram(d + 0x18), c.state == 0 ? 0 : 9);
  }
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

class Type0Test : public Bank00HighTest {
 public:
  static constexpr uint16_t kRecord = 0x0B68;
  void SetUp() override {
    Bank00HighTest::SetUp();
    for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D611, 0x02D928, 0x02D636, 0x02D736}) stub(pc, 3);
    ram(kRecord) = 0x01;
  }
  uint32_t frame() {
    g_cpu.D = kRecord;
    return jsl(bank_01_83A0_M1X1);
  }
};

TEST_F(Type0Test, PlayerRelativeFormFollowsAndRunsItsTwoSequences) {
  rom_at(0x00B7C6 + 1) = 0x40;
  set_rom(0x00B7CA + 2, {0xF0, 0x08});  // 16 left, 8 down
  ram(kRecord + 0x0B) = 1;
  set_ram_word(0x09DD, 0x0200);
  set_ram_word(0x09E0, 0x0100);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord), 0x81);
  EXPECT_EQ(ram(kRecord + 0x11), 0x76);
  EXPECT_EQ(ram(kRecord + 0x16), 0x83);
  EXPECT_EQ(ram(kRecord + 0x10), 52);
  EXPECT_EQ(ram_word(kRecord + 0x05), 0x01F0);
  EXPECT_EQ(ram_word(kRecord + 0x08), 0x0108);
  EXPECT_TRUE(calls_to(0x02D611).empty());  // no test in the set-up frame
  ram(kRecord + 0x0F) = 0x80;               // a marker during the counted frames is ignored
  for (int f = 1; f <= 52; f++) {
    ram(0x09CC) = (uint8_t)f;
    EXPECT_EQ(frame(), 0u);
  }
  EXPECT_EQ(ram(kRecord + 0x02), 2);
  EXPECT_EQ(calls_to(0x02D611).size(), 26u);
  EXPECT_EQ(calls_to(0x04B94A).size(), 52u);
  set_ram_word(0x09DD, 0x0300);
  ram(kRecord + 0x0F) = 0x80;
  EXPECT_EQ(frame(), 0u);  // end of sequence 0: sequence 1
  EXPECT_EQ(ram(kRecord + 0x02), 4);
  ASSERT_EQ(calls_to(0x04B967).size(), 2u);
  EXPECT_EQ(calls_to(0x04B967)[1].a & 0xFF, 1);
  EXPECT_EQ(ram_word(kRecord + 0x05), 0x02F0);
  EXPECT_EQ(frame(), 0u);  // end of sequence 1: state 4
  EXPECT_EQ(ram(kRecord + 0x01), 4);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Type0Test, FreeFormStartsNearTheCameraAndLeavesOffScreen) {
  uint8_t randoms[] = {0x34, 0xC2};
  int next = 0;
  stub(0x04BE35, 3, [&](CpuState *c) { c->A = (uint16_t)((c->A & 0xFF00) | randoms[next++]); });
  set_rom_word(0x00B7D2 + 6, 0x0280);
  ram(kRecord + 0x0B) = 0x83;
  set_ram_word(0x1E5D, 0x1000);
  set_ram_word(0x1E60, 0x0400);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x01), 2);
  EXPECT_EQ(ram_word(kRecord + 0x05), 0x1034);
  EXPECT_EQ(ram_word(kRecord + 0x08), 0x04C2);
  EXPECT_EQ(ram_word(kRecord + 0x1C), 0x0280);
  EXPECT_EQ(ram_word(kRecord + 0x1E), 0x0020);
  EXPECT_EQ(ram(kRecord + 0x11), 0x36);
  ASSERT_EQ(calls_to(0x04B967).size(), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 5);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  ram(kRecord + 0x0E) = 0x81;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x01), 2);
  ram(kRecord + 0x0E) = 0x00;  // found outside
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x01), 4);
  EXPECT_EQ(calls_to(0x02D736).size(), 2u);  // it still moved
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

class Type1Test : public Bank00HighTest {
 public:
  static constexpr uint16_t kRecord = 0x0B88;
  void SetUp() override {
    Bank00HighTest::SetUp();
    for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D636, 0x02D928}) stub(pc, 3);
    ram(kRecord) = 0xFF;
    ram(kRecord + 0x0A) = 1;
    ram(0x09FF) = 0x05;
    ram(0x0A30) = 0x04;
    ram(0x0A0B) = 0x03;
    ram(0x0A7D) = 0x03;
  }
  uint32_t frame() {
    g_cpu.D = kRecord;
    return jsl(bank_01_84C1_M1X1);
  }
};

TEST_F(Type1Test, SetUpFollowsThePlayerAndSwitchesByLevel) {
  set_ram_word(0x09DD, 0x0456);
  set_ram_word(0x09E0, 0x0123);
  ram(0x09E9) = 0xFF;
  ram(0x0A2F) = 0x51;
  ram(kRecord + 0x1F) = 0x03;  // unchanged selection: level = $51 - 1
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x01), 1);
  EXPECT_EQ(ram(kRecord + 0x12), 2);
  EXPECT_EQ(ram(kRecord + 0x1E), 0x50);
  EXPECT_EQ(ram(kRecord + 0x16), 0x70);
  EXPECT_EQ(ram(kRecord + 0x10), 0x04);
  EXPECT_EQ(ram(kRecord + 0x11), 0x74);
  EXPECT_EQ(ram(kRecord + 0x33), 0x03);
  EXPECT_EQ(ram_word(kRecord + 0x05), 0x0456);
  EXPECT_EQ(ram_word(kRecord + 0x08), 0x0123);
  EXPECT_EQ(calls_to(0x04B967).size(), 1u);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);

  // A changed selection caps the level at $8C; $8C needs $0A8E or bit 1 of $1FD1.
  ram(0x0A2F) = 0xF0;
  ram(0x0A0B) = 0x04;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x1E), 0x8C);
  EXPECT_EQ(ram(kRecord + 0x16), 0x70);
  ram(0x0A0B) = 0x05;
  ram(0x1FD1) = 0x02;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x16), 0x71);
  EXPECT_EQ(ram(kRecord + 0x1F), 0x05);
  // Level $C8 without a change, with $0A8F set: attribute bits cleared.
  ram(0x0A2F) = 0xC9;
  ram(0x0A8F) = 1;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x1E), 0xC8);
  EXPECT_EQ(ram(kRecord + 0x10), 0x00);
  EXPECT_TRUE(calls_to(0x02D928).empty());
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Type1Test, ReleaseConditions) {
  struct Case {
    const char *name;
    uint8_t hp, sel, a30;
    bool release;
  };
  const Case cases[] = {
      {"keeps", 0x05, 0x03, 0x04, false},        {"hit points", 0x80, 0x03, 0x04, true},
      {"selection $12", 0x05, 0x12, 0x04, true}, {"$0A30 = $0C", 0x05, 0x03, 0x0C, true},
      {"$0A30 below 4", 0x05, 0x03, 0x03, true}, {"$0A30 = $0D", 0x05, 0x03, 0x0D, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    SetUp();
    ram(kRecord + 0x01) = 1;
    ram(0x09FF) = c.hp, ram(0x0A0B) = c.sel, ram(0x0A30) = c.a30;
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(calls_to(0x02D928).size(), c.release ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.release ? 0u : 1u);
    EXPECT_EQ(ram(0x0A7D), c.release ? 0x02 : 0x03);
  }
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, PathFollowerMovesByTheLinkedCounterAndEndsAtFFFF) {
  for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D636, 0x02D928}) stub(pc, 3);
  const uint16_t d = 0x1858;
  ram(d) = 1;
  ram(d + 0x0B) = 0x12;  // second variant, low nibble 2
  set_ram_word(d + 0x0C, 0x0D18);
  set_ram_word(d + 0x1A, 0x2000);
  set_rom_word(0x06B7DA + 4, 0x0004);  // read in the data bank $06
  ram(0x0D18 + 0x3D) = 0x7C;           // $7C + 4 masked to 7 bits = 0
  // Path at $7F:2000: (0x0111, 0x0222), (0x0333, 0x0444), then $FFFF.
  for (auto [off, v] : {std::pair<int, uint16_t>{0, 0x0111}, {2, 0x0222}, {4, 0x0333}, {6, 0x0444}, {8, 0xFFFF}})
    set_ram_word(0x12000 + off, v);
  ram(0x0A82) = 5;
  g_cpu.DB = 0x06;
  g_cpu.D = d;
  EXPECT_EQ(jsl(bank_01_8578_M1X1), 0u);
  EXPECT_EQ(ram(d), 0x88);
  EXPECT_EQ(ram(d + 0x16), 0x3A);
  EXPECT_EQ(ram(d + 0x0B), 0x02);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 5);
  EXPECT_EQ(ram(0x0A82), 6);
  EXPECT_EQ(ram_word(d + 0x05), 0x0111);
  EXPECT_EQ(ram_word(d + 0x08), 0x0222);
  EXPECT_EQ(g_cpu.DB, 0x06);
  ram(0x0D18 + 0x3D) = 0x00;  // offset 4
  g_cpu.D = d;
  EXPECT_EQ(jsl(bank_01_8578_M1X1), 0u);
  EXPECT_EQ(ram_word(d + 0x05), 0x0333);
  EXPECT_EQ(ram_word(d + 0x08), 0x0444);
  EXPECT_EQ(calls_to(0x04B94A).size(), 2u);
  ram(0x0D18 + 0x3D) = 0x04;  // offset 8: the end
  g_cpu.D = d;
  EXPECT_EQ(jsl(bank_01_8578_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(calls_to(0x04B94A).size(), 2u);
  EXPECT_EQ(ram(0x0A82), 5);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, WriteScriptsStoreTheirRuns) {
  struct Case {
    const char *name;
    std::vector<uint8_t> script;
    std::vector<std::pair<uint16_t, uint8_t>> stores;
  };
  const Case cases[] = {
      {"empty", {0x00}, {}},
      {"one run of two", {0x01, 0x02, 0x34, 0x12, 0xAA, 0xBB, 0x00}, {{0x1234, 0xAA}, {0x1235, 0xBB}}},
      {"two runs of one", {0x02, 0x01, 0x00, 0x10, 0x11, 0x02, 0x10, 0x22, 0x00}, {{0x1000, 0x11}, {0x1002, 0x22}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    set_rom_word(0x00A842 + 4, 0x9800);
    for (size_t i = 0; i < c.script.size(); i++) rom_at(0x009800 + i) = c.script[i];
    ram(0x1001) = 0x77;
    widths(0, 0);
    g_cpu.Y = 0x0104;  // only the low byte counts
    g_cpu.D = 0x0300;
    g_cpu.c = 1;
    EXPECT_EQ(jsl(bank_01_827C_M0X0), 0u);
    for (auto [addr, v] : c.stores) EXPECT_EQ(ram(addr), v) << std::hex << addr;
    EXPECT_EQ(ram(0x1001), 0x77);
    EXPECT_EQ(g_cpu.A, 0x0000);
    EXPECT_EQ(g_cpu.D, 0x0300);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, AttachedRecordFollowsItsParentAndGoesWithIt) {
  for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D636, 0x02D928}) stub(pc, 3);
  const uint16_t d = 0x0BA8, parent = 0x0D18;
  auto frame = [&]() {
    g_cpu.D = d;
    return jsl(bank_01_85FC_M1X1);
  };
  ram(d) = 1;
  ram(d + 0x0B) = 4;
  set_ram_word(d + 0x0C, parent);
  ram(parent) = 1;
  ram(parent + 0x0E) = 0x01;  // bit 0 left: kept
  ram(parent + 0x11) = 0x31, ram(parent + 0x16) = 0x44, ram(parent + 0x18) = 0x55;
  ram(parent + 0x37) = 60;
  set_ram_word(parent + 0x05, 0x0321);
  set_ram_word(parent + 0x08, 0x0654);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(d + 0x01), 1);
  EXPECT_EQ(ram(d + 0x11), 0x31);
  EXPECT_EQ(ram(d + 0x16), 0x44);
  EXPECT_EQ(ram(d + 0x18), 0x55);
  EXPECT_EQ(ram(d + 0x10), 0xFF);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 4);  // 4 / 2 + 2
  EXPECT_EQ(ram_word(d + 0x05), 0x0321);
  EXPECT_EQ(ram_word(d + 0x08), 0x0654);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  ram(parent + 0x37) = 59;  // the switch, once, without an animation step
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(d + 0x02), 1);
  ASSERT_EQ(calls_to(0x04B967).size(), 2u);
  EXPECT_EQ(calls_to(0x04B967)[1].a & 0xFF, 7);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x04B967).size(), 2u);
  EXPECT_EQ(calls_to(0x02D636).size(), 3u);
  ram(parent + 0x01) = 0x0A;  // the parent's state $0A: deleted
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(calls_to(0x02D636).size(), 3u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

class Type4Test : public Bank00HighTest {
 public:
  static constexpr uint16_t kRecord = 0x0BC8;
  void SetUp() override {
    Bank00HighTest::SetUp();
    for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D636, 0x02D928, 0x00872F}) stub(pc, 3);
    ram(kRecord) = 0x81;
    ram(kRecord + 0x0A) = 4;
    ram(0x09FF) = 0x10;
    ram(0x09DA) = 0x00;
    ram(0x09E9) = 0xFF;
  }
  uint32_t frame() {
    g_cpu.D = kRecord;
    return jsl(bank_01_8671_M1X1);
  }
};

TEST_F(Type4Test, OpeningThenFirstModeWithTestEveryThirdFrame) {
  ram(0x1FFF) = 0x80;
  set_ram_word(0x09DD, 0x0101);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x11), 0x34);
  EXPECT_EQ(ram(kRecord + 0x16), 0x65);
  EXPECT_EQ(ram_word(kRecord + 0x1A), 300);
  ASSERT_GE(calls_to(0x00872F).size(), 1u);
  EXPECT_EQ(calls_to(0x00872F)[0].y, 0x26);
  EXPECT_EQ(ram_word(kRecord + 0x05), 0x0101);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  ram(kRecord + 0x0F) = 0x83;  // end of the opening; frame number 3
  ram(kRecord + 0x17) = 0x80;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x02), 2);
  EXPECT_EQ(calls_to(0x04B967).back().a & 0xFF, 1);
  EXPECT_EQ(calls_to(0x00872F).back().y, (0x03 + 0x13) * 2);
  size_t tests = calls_to(0x02D636).size();
  for (int f = 0; f < 6; f++) EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D636).size(), tests + 2);
  EXPECT_EQ(ram_word(kRecord + 0x1A), 294);
  ram(0x1FFF) = 0x30;  // bit 7 cleared: the first mode ends
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(ram(0x1FFF), 0x00);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Type4Test, EndConditionsAndTheSecondModesLife) {
  struct Case {
    const char *name;
    uint8_t look, sub, hp;
    bool ends;
  };
  const Case cases[] = {{"keeps", 0, 0x00, 0x10, false},
                        {"appearance", 1, 0x00, 0x10, true},
                        {"sub-state $2C", 0, 0x2C, 0x10, true},
                        {"sub-state $76", 0, 0x76, 0x10, true},
                        {"hit points $80", 0, 0x00, 0x80, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    SetUp();
    ram(0x1FFF) = 0xF0;
    ram(0x0A8E) = c.look, ram(0x09DA) = c.sub, ram(0x09FF) = c.hp;
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(calls_to(0x02D928).size(), c.ends ? 1u : 0u);
    EXPECT_EQ(ram(0x1FFF), c.ends ? 0x00 : 0xF0);
  }
  // Second mode: bits 4-5 of $1FFF set at the end of the opening; it lives 300 frames.
  boot();
  SetUp();
  ram(0x1FFF) = 0x10;
  EXPECT_EQ(frame(), 0u);
  ram(kRecord + 0x0F) = 0x80;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x02), 4);
  EXPECT_EQ(calls_to(0x04B967).back().a & 0xFF, 2);
  for (int f = 1; f < 300; f++) ASSERT_EQ(frame(), 0u);
  EXPECT_TRUE(calls_to(0x02D928).empty());
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, Type32FollowsItsPathWithClassesAndObeysTheStopBit) {
  for (uint32_t pc : {0x04B967, 0x02D636, 0x02D928}) stub(pc, 3);
  const uint16_t d = 0x1878;
  ram(d) = 1;
  ram(d + 0x0B) = 1;
  set_ram_word(d + 0x0C, 0x0D18);
  set_ram_word(d + 0x1A, 0x3000);
  set_rom_word(0x06B7DE + 2, 0x00FB);  // read in the data bank $06
  ram(0x0D18 + 0x3D) = 0x05;           // $05 + $FB = $100, masked to 0
  const uint8_t path[] = {0x11, 0x01, 0x22, 0x02, 0x03, 0x33, 0x03, 0x44, 0x04, 0x05, 0xFF, 0xFF};
  for (size_t i = 0; i < sizeof path; i++) ram(0x13000 + i) = path[i];
  ram(0x0A82) = 2;
  g_cpu.DB = 0x06;
  auto frame = [&]() {
    g_cpu.D = d;
    return jsl(bank_01_8756_M1X1);
  };
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(d), 0x88);
  EXPECT_EQ(ram(0x0A82), 3);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 4);
  EXPECT_EQ(ram_word(d + 0x05), 0x0111);
  EXPECT_EQ(ram_word(d + 0x08), 0x0222);
  EXPECT_EQ(ram(d + 0x12), 0x03);
  EXPECT_EQ(g_cpu.DB, 0x06);
  ram(0x0D18 + 0x3D) = 0x0A;  // offset 5
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram_word(d + 0x05), 0x0333);
  EXPECT_EQ(ram(d + 0x12), 0x05);
  ram(0x0D18 + 0x3D) = 0x0F;  // offset 10: the end
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(ram(0x0A82), 2);
  // The stop bit deletes at once, without counting down.
  ram(0x1F5F) = 0x40;
  g_cpu.DB = 0x00;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 2u);
  EXPECT_EQ(ram(0x0A82), 2);
  EXPECT_EQ(g_cpu.DB, 0x00);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

// The mirror service: A negated when the record's horizontal flip (bit 6 of +$11) is set.
void mirror(CpuState *c) {
  if (!(c->wram[c->D + 0x11] & 0x40)) return;
  if (c->m)
    c->A = (uint16_t)((c->A & 0xFF00) | (uint8_t) - (uint8_t)c->A);
  else
    c->A = (uint16_t)-c->A;
}

TEST_F(Bank00HighTest, Type34StartsBesideItsLinkAndEndsBackThere) {
  struct Case {
    const char *name;
    uint8_t attr;
    uint16_t link_x;
    bool first_frame_end;
    uint16_t want_x, want_speed;
    uint8_t want_acc;
  };
  const Case cases[] = {
      {"unflipped goes on", 0x00, 0x0100, false, 0x0110, 0x0180, 0xD8},
      {"unflipped at the link's X ends", 0x00, 0x0110, true, 0x0110, 0x0180, 0xD8},
      {"flipped goes on at the link's X", 0x40, 0x00F0, false, 0x00F0, 0xFE80, 0x28},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D636, 0x02D928, 0x02D7C2}) stub(pc, 3);
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x5A); });
    stub(0x018CA4, 3, mirror);
    const uint16_t d = 0x1898, link = 0x0D18;
    ram(d) = 1;
    ram(d + 0x0B) = 0x13;  // offset row 3
    set_ram_word(d + 0x0C, link);
    ram(d + 0x10) = 2;
    ram(d + 0x11) = c.attr;
    set_ram_word(d + 0x05, 0x0100);
    set_ram_word(d + 0x08, 0x0080);
    set_ram_word(link + 0x05, c.link_x);
    set_rom_word(0x06B7F7 + 2, 0x0180);
    rom_at(0x06B7E7 + 3) = 0xF0;  // 16 up
    ram(0x0A82) = 1;
    g_cpu.DB = 0x06;
    g_cpu.D = d;
    EXPECT_EQ(jsl(bank_01_87B8_M1X1), 0u);
    EXPECT_EQ(ram(d), 0x88);
    EXPECT_EQ(ram_word(d + 0x05), c.want_x);
    EXPECT_EQ(ram_word(d + 0x08), 0x0070);
    EXPECT_EQ(ram_word(d + 0x1A), c.want_speed);
    EXPECT_EQ(ram(d + 0x1F), c.want_acc);
    EXPECT_EQ(ram(0x0000), 0x5A);
    EXPECT_EQ(calls_to(0x02D928).size(), c.first_frame_end ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D7C2).size(), c.first_frame_end ? 0u : 1u);
    EXPECT_EQ(ram(0x0A82), c.first_frame_end ? 1 : 2);
    EXPECT_EQ(g_cpu.x, c.first_frame_end ? 0 : 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
