// Tests of the translated routines of $01:E000-$01:E7FF: the triggers of T6 slots 5/12
// and 6 with their block writers, and the window-effect routines.
#include "game/bank01_part0c.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank01_part0a_0b_fixture.h"

namespace {

class Bank01Part0cTest : public krvtest::Bank01HighTest {
 public:
  struct Cell {
    uint16_t x, y, word;
    bool operator==(const Cell &o) const { return x == o.x && y == o.y && word == o.word; }
  };
  static inline std::vector<Cell> cells;

  void SetUp() override {
    krvtest::Bank01HighTest::SetUp();
    for (uint32_t pc : {0x0081AFu, 0x01805Bu, 0x02D7F3u, 0x04D19Eu, 0x04D1B9u}) stub(pc, 3);
    cells.clear();
    effects[0x04BEC0] = [](CpuState *cpu) {
      auto w = [cpu](uint16_t a) { return (uint16_t)(cpu->wram[a] | cpu->wram[a + 1] << 8); };
      cells.push_back({w(0x0000), w(0x0002), w(0x0008)});
    };
  }
};

// ---- Trigger of T6 slots 5 and 12 -------------------------------------------------------------

TEST_F(Bank01Part0cTest, SlotFiveSetUpTakesItsLookByTypeAndSubType) {
  struct Case {
    uint8_t type, sub, anim, row;
    uint16_t set;
  };
  for (Case c : {Case{7, 0x11, 0x1B, 0x19, 0xD59B}, Case{0, 0x31, 0x4C, 0x56, 0xD597}}) {
    SCOPED_TRACE(int(c.type));
    SetUp();
    effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 0; };
    rec(0x0A) = c.type;
    rec(0x0B) = c.sub;
    set_rec_word(0x05, 0x0420);
    ram(0x18200 + c.row) = 0x5A;
    ram(0x18300 + c.row) = 0x03;
    EXPECT_EQ(enter(bank_01_E037_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x16), c.anim);
    EXPECT_EQ(rec(0x18), 0x5A);
    EXPECT_EQ(rec(0x11), 0x23);
    EXPECT_EQ(rec(0x12), 4);
    EXPECT_EQ(rec_word(0x1A), 0x0420);
    EXPECT_EQ(rec_word(0x20), c.set);
    EXPECT_EQ(count(0x02D917), 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // Outside the wide window: deleted with the link, but never sub-type $87.
  for (uint8_t sub : {0x00, 0x87}) {
    SetUp();
    effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 1; };
    rec(0x01) = 0x0C;
    rec(0x0B) = sub;
    EXPECT_EQ(enter(bank_01_E037_M1X1), 0u);
    EXPECT_EQ(count(0x02D917), sub == 0x87 ? 0u : 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0cTest, SlotFiveContactIsRefusedUnlessThePlayerIsFree) {
  struct Case {
    const char *name;
    uint8_t f5f, player_sub, a7d, a08, a43;
    uint16_t player_y;
    bool tested;
  };
  const Case cases[] = {
      {"flag $1F5F", 1, 0, 0, 0, 0, 0x0200, false},          {"sub-state $58", 0, 0x58, 0, 0, 0, 0x0200, false},
      {"sub-state $12", 0, 0x12, 0, 0, 0, 0x0200, false},    {"$0A7D bit 4", 0, 0, 0x10, 0, 0, 0x0200, false},
      {"$0A08 without $0A43", 0, 0, 0, 1, 0, 0x0200, false}, {"Y difference 0", 0, 0, 0, 0, 0, 0x00F8, false},
      {"Y just below", 0, 0, 0, 0, 0, 0x00F9, true},         {"$0A08 with $0A43", 0, 0, 0, 1, 1, 0x0200, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1F5F) = c.f5f;
    ram(0x09DA) = c.player_sub;
    ram(0x0A7D) = c.a7d;
    ram(0x0A08) = c.a08;
    ram(0x0A43) = c.a43;
    set_ram_word(0x09E0, c.player_y);
    set_rec_word(0x08, 0x0100);
    rec(0x01) = 2;
    EXPECT_EQ(enter(bank_01_E0AE_M1X1, 2), 0u);
    EXPECT_EQ(count(0x04CC5C), c.tested ? 1u : 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank01Part0cTest, SlotFiveContactTakesThePlayerOverAndWritesTheBlocks) {
  for (uint8_t sub : {0x02, 0x82, 0x42}) {
    SCOPED_TRACE(int(sub));
    SetUp();
    effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
    for (int w = 0; w < 6; w++) set_rom_word(0x00D737 + 12 * 2 + 2 * w, (uint16_t)(0x300 + w));
    set_rec_word(0x08, 0x0100);
    set_rec_word(0x1A, 0x0040);
    set_ram_word(0x09E0, 0x0200);
    set_ram_word(0x09F2, 0x0055);
    rec(0x01) = 2;
    rec(0x0B) = sub;
    EXPECT_EQ(enter(bank_01_E0AE_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x00), 0xFF);
    EXPECT_EQ(rec(0x01), 4);
    EXPECT_EQ(rec_word(0x1C), 0x0055);
    EXPECT_EQ(ram(0x1F5D), 0x80);
    for (uint32_t a = 0x1F25; a <= 0x1F2A; a++) EXPECT_EQ(ram(a), 1);
    if (sub & 0x40) {
      EXPECT_TRUE(cells.empty());
    } else {
      const std::vector<Cell> want = {{0x40, 0xF0, 0x300}, {0x40, 0x100, 0x301}, {0x40, 0x110, 0x302},
                                      {0x50, 0xF0, 0x303}, {0x50, 0x100, 0x304}, {0x50, 0x110, 0x305}};
      EXPECT_EQ(cells, want);
    }
    EXPECT_EQ(count(0x00856D), sub & 0x80 ? 2u : 0u);
    EXPECT_EQ(calls_to(0x01802B).back().a & 0xFF, 0x36);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part0cTest, SlotFiveHandsThePlayerBackAfterTheSecondAnimation) {
  for (int w = 0; w < 3; w++) set_rom_word(0x00D59F + 6 * 4 + 2 * w, (uint16_t)(0x400 + w));
  ram(0x1FAE) = 4;
  rec(0x0A) = 7;
  rec(0x01) = 8;
  rec(0x0F) = 0x80;
  set_rec_word(0x05, 0xFC00);
  set_rec_word(0x08, 0x0100);
  set_rec_word(0x1A, 0x0040);
  set_rec_word(0x1C, 0x0123);
  set_ram(0x1F25, {1, 1, 1, 1, 1, 1});
  ram(0x0A7D) = 0x07;
  EXPECT_EQ(enter(bank_01_E037_M1X1), 0u);
  const std::vector<Cell> want = {{0x40, 0xF0, 0x400},  {0x50, 0xF0, 0x400},  {0x40, 0x100, 0x401},
                                  {0x50, 0x100, 0x401}, {0x40, 0x110, 0x402}, {0x50, 0x110, 0x402}};
  EXPECT_EQ(cells, want);
  EXPECT_EQ(ram_word(0x09F2), 0x0123);
  EXPECT_EQ(rec_word(0x05), 0x0000);
  EXPECT_EQ(ram(0x0A7D), 0x03);
  for (uint32_t a = 0x1F25; a <= 0x1F2A; a++) EXPECT_EQ(ram(a), 0);
  EXPECT_EQ(count(0x04D1EF), 1u);
  EXPECT_EQ(count(0x02D928), 1u);  // state $0A: the root deletes at once
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Trigger of T6 slot 6 -----------------------------------------------------------------------

TEST_F(Bank01Part0cTest, SlotSixContactLoadsTheGaugeColoursAndSteps) {
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  ram(0x0A0B) = 6;
  ram(0x0A30) = ram(0x0A33) = 9;
  rec(0x01) = 2;
  EXPECT_EQ(enter(bank_01_E439_M1X1), 0u);
  ASSERT_EQ(count(0x01805B), 1u);
  EXPECT_EQ(calls_to(0x01805B)[0].y, 0x0106);
  EXPECT_EQ(calls_to(0x01805B)[0].m, 0);
  EXPECT_EQ(calls_to(0x01805B)[0].x_flag, 0);
  EXPECT_EQ(ram(0x0A30), 0);
  EXPECT_EQ(ram(0x0A33), 0);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(ram(0x1F27), 1);

  // State 8: sub-type 0 takes the next step (sub-type 1, $0100 further), any other ends.
  for (uint8_t sub : {0x00, 0x01}) {
    SetUp();
    rec(0x01) = 8;
    rec(0x0B) = sub;
    set_rec_word(0x1A, 0x0300);
    EXPECT_EQ(enter(bank_01_E439_M1X1), 0u);
    if (!sub) {
      EXPECT_EQ(rec(0x0B), 1);
      EXPECT_EQ(rec(0x01), 2);
      EXPECT_EQ(rec_word(0x1A), 0x0400);
      EXPECT_EQ(rec_word(0x05), 0x0400);
    } else {
      EXPECT_EQ(ram(0x1F53), 1);
      EXPECT_EQ(count(0x02D928), 1u);
    }
  }
}

TEST_F(Bank01Part0cTest, SlotSixWaitsThenAnimatesThePlayer) {
  rec(0x01) = 0x0C;
  set_rec_word(0x1E, 2);
  EXPECT_EQ(enter(bank_01_E439_M1X1), 0u);
  EXPECT_EQ(count(0x04B967), 0u);
  EXPECT_EQ(enter(bank_01_E439_M1X1), 0u);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].d, 0x09D8);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x52);
  EXPECT_EQ(g_cpu.D, kRec);
  EXPECT_EQ(ram(0x0A42), 4);
  EXPECT_EQ(rec(0x01), 4);
}

// ---- Window-effect routines -----------------------------------------------------------------

TEST_F(Bank01Part0cTest, OscillatorSwingsBetween9FAndZero) {
  struct Case {
    uint8_t value, step, want_value, want_step;
  };
  const Case cases[] = {{0x00, 0xFF, 0xFF, 0xFF},
                        {0xA0, 0xFF, 0x9F, 0x01},
                        {0x9F, 0x01, 0xA0, 0x01},
                        {0xFF, 0x01, 0x00, 0xFF},
                        {0x5F, 0x01, 0x60, 0x01}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.value));
    SetUp();
    ram(0x09FF) = 1;
    rec(0x26) = c.value;
    rec(0x27) = c.step;
    EXPECT_EQ(enter(bank_01_E69D_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x26), c.want_value);
    EXPECT_EQ(rec(0x27), c.want_step);
  }
}

TEST_F(Bank01Part0cTest, WindowResetClearsItsBitsAndReportsTheOldFlag) {
  ram(0x00C9) = 0xF3;
  ram(0x1F3F) = 0xFF;
  ram(0x08ED) = ram(0x08F4) = 1;
  widths(1, 0);
  g_cpu.D = kRec;
  g_cpu.S -= 3;
  g_cpu.hrv = 3;
  g_cpu.PB = 1;
  EXPECT_EQ(bank_01_E73F_M1X0(&g_cpu), 0u);
  EXPECT_EQ(ram(0x00C9), 0x03);
  EXPECT_EQ(ram(0x1F3F), 0x7F);
  EXPECT_EQ(ram(0x08ED), 0);
  EXPECT_EQ(ram(0x1FA9), 0x17);
  EXPECT_EQ(ram(0x1FAA), 0x13);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x80);
  EXPECT_EQ(g_cpu.z, 0);
}

TEST_F(Bank01Part0cTest, WindowStartRunsOnceAndSetsUpTheShape) {
  for (int i = 0; i < 14; i++) rom_at(0x06D7FB + i) = (uint8_t)(0x10 + i);
  set_rom_word(0x00D825 + 4 * 2, 0x1234);
  set_rom_word(0x00D827 + 4 * 2, 0x0150);
  set_ram_word(0x1EA0, 0x0100);
  ram(0x1F18) = 0x77;
  rec(0x0B) = 2;
  g_cpu.DB = 0;
  EXPECT_EQ(enter(bank_01_E5E0_M1X1), 0u);
  for (int i = 0; i < 14; i++) EXPECT_EQ(ram(0x08ED + i), 0x10 + i);
  EXPECT_EQ(far_word(0x7FE000), 0xFFFF);
  EXPECT_EQ(far_word(0x7FE2FE), 0xFFFF);
  EXPECT_EQ(far_word(0x7FE1FE), 0x0000);
  EXPECT_EQ(rec_word(0x28), 0x1234);
  EXPECT_EQ(rec_word(0x2A), 0x0150);
  EXPECT_EQ(rec_word(0x2D), 0x0050);
  EXPECT_EQ(rec(0x2C), 0x77);
  EXPECT_EQ(ram_word(0x0300), 0x4FDE);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(ram(0x1F56), 1);
  EXPECT_EQ(g_cpu.DB, 0);
  EXPECT_EQ(enter(bank_01_E5E0_M1X1), 0u);  // the second start deletes itself
  EXPECT_EQ(count(0x02D917), 1u);
}

}  // namespace
