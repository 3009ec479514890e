// Tests of the translated routines of $00:F000-$00:F7FF: the grid sweep and grid cell
// update, the set-up and step of the type-$33 pair, and the stub form where the handler
// tables of the window have their particular cases.
#include "game/bank00_part0e.h"

#include <gtest/gtest.h>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;
using krvtest::StubCall;

class GridTest : public Bank00HighTest {
 public:
  // Column X pixels, row Y pixels, attributes by sequence and sequences by 8 * k + v.
  void put_tables() {
    set_rom(0x00B709, {0x10, 0x30, 0x50, 0x70});
    set_rom(0x00B70D, {0x20, 0x40, 0x60, 0x80});
    for (int s = 0; s < 8; s++) rom_at(0x00B711 + s) = (uint8_t)(0x01 + s);
    for (int i = 0; i < 256; i++) rom_at(0x00B719 + i) = (uint8_t)(i & 7);
    stub(0x04B967, 3);
    stub(0x02D636, 3);
  }
  uint8_t &field(int k, int offset) { return ram(0x1818 + 0x20 * k + offset); }
};

TEST_F(GridTest, SweepSetsEveryCellUpOnceAndStartsItsSequence) {
  put_tables();
  for (int k = 0; k < 16; k++) ram(0x1E64 + k) = (uint8_t)(k % 5);
  field(5, 0x01) = 1;  // already set up: keeps its position
  field(5, 0x05) = 0xEE;
  field(5, 0x0B) = 5;
  widths(0, 0);
  g_cpu.D = 0x4321;
  EXPECT_EQ(jsl(bank_00_F322_M1X1), 0u);
  std::vector<StubCall> starts = krvtest::Bank00HighTest::calls_to(0x04B967);
  ASSERT_EQ(starts.size(), 16u);
  EXPECT_EQ(calls_to(0x02D636).size(), 16u);
  for (int k = 0; k < 16; k++) {
    SCOPED_TRACE(k);
    uint8_t seq = (uint8_t)((8 * k + k % 5) & 7);
    EXPECT_EQ(starts[k].d, 0x1818 + 0x20 * k);
    EXPECT_EQ(starts[k].a & 0xFF, seq);
    EXPECT_EQ(field(k, 0x11), (uint8_t)((0x01 + seq) | 0x30));
    EXPECT_EQ(field(k, 0x01), 1);
    if (k == 5) {
      EXPECT_EQ(field(k, 0x05), 0xEE);
      continue;
    }
    EXPECT_EQ(field(k, 0x05), 0x10 + 0x20 * (k % 4));
    EXPECT_EQ(field(k, 0x08), 0x20 + 0x20 * (k / 4));
    EXPECT_EQ(field(k, 0x07), k / 4);
    EXPECT_EQ(field(k, 0x0B), k);
    EXPECT_EQ(field(k, 0x16), 0x55);
  }
  EXPECT_EQ(field(16, 0x01), 0);  // $1A18 is no grid cell
  EXPECT_EQ(g_cpu.D, 0x4321);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 0);
  EXPECT_EQ(g_cpu.A, 0x1A18);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(GridTest, OverrideGivesEveryCellTheSameSequenceAndAttribute) {
  put_tables();
  ram(0x1E99) = 1;
  ram(0x1E98) = 6;
  g_cpu.D = 0x1818 + 0x20 * 9;
  EXPECT_EQ(jsr(bank_00_F33E_M1X1), 0u);
  ASSERT_EQ(calls_to(0x04B967).size(), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 6);
  EXPECT_EQ(field(9, 0x11), 0x38);
  EXPECT_EQ(field(9, 0x05), 0x30);
  EXPECT_EQ(field(9, 0x08), 0x60);
}

TEST_F(GridTest, CellValueIndexWrapsAt256) {
  put_tables();
  rom_at(0x00B719 + 0x02) = 5;  // 8 * 15 + 138 = 258 wraps to 2
  field(15, 0x01) = 1;
  field(15, 0x0B) = 15;
  ram(0x1E64 + 15) = 138;
  g_cpu.D = 0x1818 + 0x20 * 15;
  EXPECT_EQ(jsr(bank_00_F33E_M1X1), 0u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 5);
  EXPECT_EQ(field(15, 0x11), 0x36);
}

TEST_F(GridTest, PairSetUpIncrementsInUseAndGivesTypeAndSubTypes) {
  ram(0x1A38) = 1;
  ram(0x1A38 + 0x01) = 7;
  ram(0x1A58 + 0x02) = 9;
  g_cpu.D = 0x0100;
  uint64_t cycles = g_cpu.cpu_cycles;
  EXPECT_EQ(jsr(bank_00_F3AE_M1X1), 0u);
  EXPECT_EQ(g_cpu.cpu_cycles - cycles, 98u);  // 88 and ten direct-page extras
  EXPECT_EQ(ram(0x09FF), 1);
  const uint8_t want[2][5] = {{2, 0, 0, 0x33, 0x49}, {1, 0, 0, 0x33, 0x4A}};
  for (int r = 0; r < 2; r++) {
    uint32_t base = 0x1A38 + 0x20 * r;
    EXPECT_EQ(ram(base), want[r][0]);
    EXPECT_EQ(ram(base + 0x01), want[r][1]);
    EXPECT_EQ(ram(base + 0x02), want[r][2]);
    EXPECT_EQ(ram(base + 0x0A), want[r][3]);
    EXPECT_EQ(ram(base + 0x0B), want[r][4]);
  }
  EXPECT_EQ(g_cpu.D, 0x0100);
}

TEST_F(GridTest, PairStepRunsTheHandlerOnBothRecords) {
  stub(0x02FE6C, 3);
  g_cpu.D = 0x0100;
  EXPECT_EQ(jsr(bank_00_F3E4_M1X1), 0u);
  ASSERT_EQ(calls_to(0x02FE6C).size(), 2u);
  EXPECT_EQ(calls_to(0x02FE6C)[0].d, 0x1A38);
  EXPECT_EQ(calls_to(0x02FE6C)[1].d, 0x1A58);
  EXPECT_EQ(g_cpu.D, 0x0100);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Stubs of the window ---------------------------------------------------------------------

TEST_F(Bank00HighTest, StubReturnAddressesCarryIntoTheHighByte) {
  struct Case {
    RecompEntryFn fn;
    uint32_t root;
    uint8_t hi, lo;
  };
  for (Case c : {Case{bank_00_F4FF_M1X1, 0x01E83D, 0xF5, 0x02}, Case{bank_00_F5FF_M1X1, 0x02F263, 0xF6, 0x02},
                 Case{bank_00_F513_M1X1, 0x03BD80, 0xF5, 0x16}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.root);
    boot();
    stub(c.root, 3);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(calls_to(c.root).size(), 1u);
    EXPECT_EQ(ram(0x01ED), c.hi);
    EXPECT_EQ(ram(0x01EC), c.lo);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, BareReturnOfTableT0AnswersTheRunnersJsr) {
  uint64_t cycles = g_cpu.cpu_cycles;
  EXPECT_EQ(jsr(bank_00_F5B3_M1X1), 0u);
  EXPECT_EQ(g_cpu.cpu_cycles - cycles, 6u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank00HighTest, StubOfType33EntersTheRootsVariantForTheWidths) {
  stub(0x02FE6C, 3);
  widths(1, 0);
  EXPECT_EQ(jsr(bank_00_F6A4_M1X1), 0u);
  ASSERT_EQ(calls_to(0x02FE6C).size(), 1u);
  EXPECT_EQ(calls_to(0x02FE6C)[0].x_flag, 0);
}

}  // namespace
