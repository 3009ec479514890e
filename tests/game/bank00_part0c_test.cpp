// Tests of the translated routines of $00:E000-$00:E7FF: the camera states, follow step and
// limits, the scroll steps and the limit update, the layer coordinate routines and the
// scroll driver's modes, the input word remapping, the start positions and the camera and
// layer position set-up.
#include "game/bank00_part0c.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

class CameraTest : public Bank00HighTest {
 public:
  // 16-bit A, 8-bit index, D = the camera record (or the layer record).
  void enter(uint16_t d = 0x1E58) {
    widths(0, 1);
    g_cpu.D = d;
  }
  uint16_t cam(int offset) { return ram_word(0x1E58 + offset); }
  void set_cam(int offset, uint16_t v) { set_ram_word(0x1E58 + offset, v); }
  uint16_t layer(int offset) { return ram_word(0x1E98 + offset); }
  void set_layer(int offset, uint16_t v) { set_ram_word(0x1E98 + offset, v); }
};

TEST_F(CameraTest, InitialStepTakesPositionAndLimitsAsTargets) {
  set_cam(0x05, 0x0123);
  set_cam(0x08, 0x0456);
  set_cam(0x0E, 0x0010), set_cam(0x10, 0x0800), set_cam(0x12, 0x0020), set_cam(0x14, 0x0300);
  enter();
  EXPECT_EQ(jsr(bank_00_E004_M0X1), 0u);
  EXPECT_EQ(cam(0x22), 0x0123);
  EXPECT_EQ(cam(0x24), 0x0456);
  EXPECT_EQ(cam(0x16), 0x0010);
  EXPECT_EQ(cam(0x18), 0x0800);
  EXPECT_EQ(cam(0x20), 0x0020);
  EXPECT_EQ(cam(0x26), 0x0300);
  EXPECT_EQ(cam(0x0A), 2);
  EXPECT_EQ(cam(0x0C), 8);
  EXPECT_EQ(ram(0x1E59), 2);
}

TEST_F(CameraTest, FollowStepMovesWithinBandStepAndLimits) {
  struct Case {
    const char *name;
    uint16_t cx, cy, px, py;
    uint16_t want_cx, want_cy, want_px;
    bool damage;
  };
  const Case cases[] = {
      {"inside the band", 0x0100, 0x0100, 0x0150, 0x0150, 0x0100, 0x0100, 0x0150, false},
      {"right, cut to the step", 0x0100, 0x0100, 0x0200, 0x0150, 0x0108, 0x0100, 0x0200, false},
      {"left by 3", 0x0100, 0x0100, 0x013D, 0x0150, 0x00FD, 0x0100, 0x013D, false},
      {"up, cut to the step", 0x0100, 0x0100, 0x0150, 0x0010, 0x0100, 0x00F8, 0x0150, false},
      {"right limit pushes the player", 0x0810, 0x0100, 0x0900, 0x0150, 0x0800, 0x0100, 0x08F8, false},
      {"left limit pushes the player", 0x0012, 0x0100, 0x0012, 0x0150, 0x0010, 0x0100, 0x0018, false},
      {"fall damage", 0x0100, 0x0300, 0x0150, 0x0500, 0x0100, 0x0300, 0x0150, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x04D06A, 3);
    set_cam(0x05, c.cx), set_cam(0x08, c.cy);
    set_cam(0x0C, 8);
    set_cam(0x0E, 0x0010), set_cam(0x10, 0x0800), set_cam(0x12, 0x0000), set_cam(0x14, 0x0300);
    set_cam(0x28, 0x0040), set_cam(0x2A, 0x00A0), set_cam(0x2C, 0x0040), set_cam(0x2E, 0x00C0);
    set_ram_word(0x09DD, c.px);
    set_ram_word(0x09E0, c.py);
    ram(0x09FF) = 0x05;
    enter();
    EXPECT_EQ(jsr(bank_00_E02B_M0X1), 0u);
    EXPECT_EQ(cam(0x05), c.want_cx);
    EXPECT_EQ(cam(0x08), c.want_cy);
    EXPECT_EQ(ram_word(0x09DD), c.want_px);
    EXPECT_EQ(cam(0x22), c.cx);
    EXPECT_EQ(cam(0x1A), 0xFFF8);
    EXPECT_EQ(calls_to(0x04D06A).size(), c.damage ? 1u : 0u);
    EXPECT_EQ(ram(0x09FE), c.damage ? 0x7F : 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(CameraTest, ScrollStepMovesOnItsPhasesAndEnds) {
  // Period 2, size 3, count 9: moves on runs 1, 4, 5, 8; run 9 ends it.
  ram(0x1E89) = 9;
  ram(0x1E8E) = 2, ram(0x1E90) = 2;
  ram(0x1E92) = 3;
  ram(0x1E94) = 0;
  ram(0x1E88) = 0x03;
  set_cam(0x05, 0x0100);
  std::vector<uint16_t> xs;
  for (int run = 1; run <= 9; run++) {
    enter();
    EXPECT_EQ(jsr(bank_00_E317_M0X1), 0u);
    EXPECT_EQ(g_cpu.m, 0);
    xs.push_back(cam(0x05));
  }
  EXPECT_EQ(xs, (std::vector<uint16_t>{0x103, 0x103, 0x103, 0x106, 0x109, 0x109, 0x109, 0x10C, 0x10C}));
  EXPECT_EQ(ram(0x1E88), 0x02);  // bit 0 cleared, bit 1 kept
  EXPECT_EQ(ram(0x1E89), 0);
}

TEST_F(CameraTest, LimitUpdateClosesOpensAndJumps) {
  struct Case {
    const char *name;
    uint16_t left, left_target, band_left, px, ref_x;
    uint16_t want_left;
  };
  // Camera X $0200, speed 2; the other limits equal their targets.
  const Case cases[] = {
      {"equal: not written", 0x0100, 0x0100, 0x40, 0x0250, 0x0250, 0x0100},
      {"closing: camera + speed", 0x0100, 0x0300, 0x40, 0x0250, 0x0250, 0x0202},
      {"closing reaches the target", 0x0100, 0x0201, 0x40, 0x0250, 0x0250, 0x0201},
      {"opening: camera - speed", 0x0200, 0x0000, 0x40, 0x0250, 0x0250, 0x01FE},
      {"opening with the player moving left", 0x0200, 0x0000, 0x40, 0x0250, 0x0254, 0x01FA},
      {"opening jumps at the band edge", 0x0200, 0x0000, 0x08, 0x0207, 0x0207, 0x0000},
      {"band left 0, player 3 left", 0x0200, 0x0000, 0x00, 0x01FD, 0x01FD, 0x0000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    set_cam(0x05, 0x0200), set_cam(0x08, 0x0100), set_cam(0x0A, 2);
    set_cam(0x0E, c.left), set_cam(0x16, c.left_target), set_cam(0x2C, c.band_left);
    set_cam(0x10, 0x0900), set_cam(0x18, 0x0900), set_cam(0x12, 0), set_cam(0x20, 0), set_cam(0x14, 0x300),
        set_cam(0x26, 0x300);
    set_ram_word(0x09DD, c.px);
    set_ram_word(0x09FA, c.ref_x);
    enter();
    EXPECT_EQ(jsr(bank_00_E379_M0X1), 0u);
    EXPECT_EQ(cam(0x0E), c.want_left);
    EXPECT_EQ(cam(0x10), 0x0900);
  }
}

TEST_F(CameraTest, StepLimiterByDifferenceAndItsCycles) {
  struct Case {
    uint16_t d;
    uint16_t want;  // new layer X for previous $1000
    uint64_t cycles;
  };
  const Case cases[] = {
      {0x0000, 0x1000, 49}, {0x000F, 0x100F, 49}, {0x0010, 0x1010, 72}, {0x0107, 0x1010, 0},
      {0x0108, 0x1008, 71}, {0x7FFF, 0x8EFF, 0},  {0x8000, 0x9100, 77}, {0xFFF1, 0x0FF1, 55},
      {0xFFF0, 0x0FF0, 75}, {0xFEF9, 0x0FF0, 0},  {0xFEF8, 0x0FF8, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.d);
    boot();
    set_layer(0x22, 0x1000);
    set_layer(0x05, (uint16_t)(0x1000 + c.d));
    set_layer(0x24, 0x0500);
    set_layer(0x08, 0x0500);
    enter(0x1E98);
    uint64_t cycles = g_cpu.cpu_cycles;
    EXPECT_EQ(jsr(bank_00_E28B_M0X1), 0u);
    EXPECT_EQ(layer(0x05), c.want);
    EXPECT_EQ(layer(0x08), 0x0500);
    if (c.cycles) EXPECT_EQ(g_cpu.cpu_cycles - cycles, c.cycles);
  }
}

TEST_F(CameraTest, CoordinateModesSetThePositionFromTheCamera) {
  struct Case {
    RecompEntryFn fn;
    uint16_t want_x, want_y;
  };
  // Camera $0201/$0101, offsets $10/$20, saved $0333/$0444; previous = the wanted values,
  // so that the step limiter keeps them.
  const Case cases[] = {
      {bank_00_E112_M0X1, 0x0110, 0x00A0}, {bank_00_E1A3_M0X1, 0x0211, 0x0121}, {bank_00_E1B6_M0X1, 0x0110, 0x0121},
      {bank_00_E1BB_M0X1, 0x0211, 0x00A0}, {bank_00_E1C9_M0X1, 0x0333, 0x0444}, {bank_00_E1E2_M0X1, 0x0110, 0x0100},
  };
  for (const Case &c : cases) {
    boot();
    set_ram_word(0x1E5D, 0x0201);
    set_ram_word(0x1E60, 0x0101);
    set_layer(0x0A, 0x10), set_layer(0x0C, 0x20), set_layer(0x0E, 0x0333), set_layer(0x10, 0x0444);
    set_layer(0x22, c.want_x), set_layer(0x24, c.want_y);
    enter(0x1E98);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(layer(0x05), c.want_x);
    EXPECT_EQ(layer(0x08), c.want_y);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(CameraTest, ModeSaveCyclesCountTheComparisons) {
  for (auto [dx, dy, cycles] : {std::tuple<int, int, uint64_t>{0, 0, 93}, {0, 1, 94}, {1, 0, 82}}) {
    boot();
    set_layer(0x22, 0x0300), set_layer(0x24, 0x0400);
    set_layer(0x0E, (uint16_t)(0x0300 + dx)), set_layer(0x10, (uint16_t)(0x0400 + dy));
    enter(0x1E98);
    uint64_t before = g_cpu.cpu_cycles;
    EXPECT_EQ(jsr(bank_00_E1C9_M0X1), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles - before, cycles);
  }
}

TEST_F(CameraTest, DriverRunsModesAndPublishesTheLayer) {
  stub(0x00B889, 2);
  set_ram_word(0x1E5D, 0x0400);
  set_ram_word(0x1E60, 0x0200);
  set_layer(0x05, 0x0200), set_layer(0x08, 0x0100);
  ram(0x1E99) = 0x00;  // mode 0 becomes mode 2
  g_cpu.D = 0x0555;
  EXPECT_EQ(jsr(bank_00_E0C6_M1X1), 0u);
  EXPECT_EQ(ram(0x1E99), 2);
  EXPECT_EQ(ram_word(0x00B9), 0x0200);
  EXPECT_EQ(g_cpu.D, 0x0555);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_TRUE(calls_to(0x00B889).empty());

  ram(0x1E98) = 1;                        // with the background update
  EXPECT_EQ(jsr(bank_00_E0C6_M1X1), 0u);  // mode 2: half camera + offsets, limited
  EXPECT_EQ(layer(0x22), 0x0200);
  EXPECT_EQ(layer(0x05), 0x0200);  // d = 0
  EXPECT_EQ(layer(0x08), 0x0100);
  EXPECT_EQ(calls_to(0x00B889).size(), 1u);

  // Mode $06: Y up by $100, then down by $10 a run; the 16th later run hands over.
  ram(0x1E98) = 0;
  ram(0x1E99) = 0x06, ram(0x1E9A) = 0, ram(0x1E9B) = 0x0C;
  set_ram_word(0x1F3A, 0x1234);
  EXPECT_EQ(jsr(bank_00_E0C6_M1X1), 0u);
  EXPECT_EQ(layer(0x08), 0x0200);
  EXPECT_EQ(ram_word(0x00BB), 0x0200);
  for (int run = 1; run <= 16; run++) EXPECT_EQ(jsr(bank_00_E0C6_M1X1), 0u);
  EXPECT_EQ(layer(0x08), 0x0100);
  EXPECT_EQ(ram(0x1E99), 0x0C);
  EXPECT_EQ(ram_word(0x1E9A), 0);
  EXPECT_EQ(ram_word(0x1F3A), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(CameraTest, HandOverModeRunsTheNextModeAndCounts) {
  stub(0x00B855, 2);
  set_ram_word(0x1E5D, 0x0400);
  set_ram_word(0x1E60, 0x0200);
  set_layer(0x05, 0x0111), set_layer(0x08, 0x0222);
  ram(0x1E99) = 0x08, ram(0x1E9A) = 0, ram(0x1E9B) = 0x0A;
  EXPECT_EQ(jsr(bank_00_E0C6_M1X1), 0u);
  EXPECT_EQ(layer(0x0E), 0x0111);
  EXPECT_EQ(layer(0x10), 0x0222);
  EXPECT_EQ(ram(0x1E9A), 2);
  EXPECT_TRUE(calls_to(0x00B855).empty());
  for (int run = 1; run <= 16; run++) {
    SCOPED_TRACE(run);
    EXPECT_EQ(jsr(bank_00_E0C6_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0002), 0x0222 + 0x10 * (run - 1));
  }
  EXPECT_EQ(calls_to(0x00B855).size(), 16u);
  EXPECT_EQ(layer(0x1C), 0x0100);
  EXPECT_EQ(ram(0x1E99), 0x0A);
  EXPECT_EQ(ram_word(0x1E9A), 0);
}

// ---- Input word remapping -------------------------------------------------------------------

TEST_F(Bank00HighTest, InputRemapByMasks) {
  struct Case {
    const char *name;
    uint8_t lo, hi;
    uint8_t masks[6];
    uint16_t want;
  };
  // Packed: bit 7 = hi.7, 6 = hi.6, 5-2 = lo.7-4, 1-0 = hi.5-4.
  const Case cases[] = {
      {"all masks 0", 0xF0, 0xFF, {0, 0, 0, 0, 0, 0}, 0x0F00},
      {"single bits", 0x80, 0x80, {0x80, 0x20, 0x00, 0x00, 0x00, 0x00}, 0xC000},
      {"chord all present", 0x30, 0x10, {0, 0, 0x0D, 0, 0, 0}, 0x0080},
      {"chord one missing", 0x20, 0x10, {0, 0, 0x0D, 0, 0, 0}, 0x0000},
      {"every output bit", 0xF0, 0xF5, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04}, 0xD5B0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    for (int k = 0; k < 6; k++) ram(0xFFC0 + k) = c.masks[k];
    ram(0x00A8) = c.lo;
    ram(0x00A9) = c.hi;
    set_ram_word(0x0A0E, 0x0F00);
    EXPECT_EQ(jsr(bank_00_E49E_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0A0E), c.want);
    EXPECT_EQ(ram_word(0x0A10), 0x0F00);
    EXPECT_EQ(ram_word(0x0A12), (uint16_t)(~0x0F00 & c.want));
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// ---- Start positions and position set-up ----------------------------------------------------

class StartTest : public Bank00HighTest {
 public:
  // Stage 3, start point 1: list at $A8E4 + $20, row offset $0100.
  void put_row() {
    set_rom_word(0x00A8E4 + 6, 0x0020);
    set_rom_word(0x00A8E4 + 0x20 + 2, 0x0100);
    for (int k = 0; k < 28; k++) rom_at(0x00A8E8 + 0x100 + k) = (uint8_t)(0x40 + k);
    set_ram_word(0x1FAE, 0x0103);  // only the low byte counts
    set_ram_word(0x1FB5, 0x0001);
  }
  uint16_t row_word(int k) { return (uint16_t)((0x40 + k) | (0x41 + k) << 8); }
};

TEST_F(StartTest, RecordStartPositionInBothWidths) {
  for (int m : {0, 1}) {
    boot();
    put_row();
    g_cpu.D = 0x09D8;
    widths(m, 1);
    uint64_t cycles = g_cpu.cpu_cycles;
    EXPECT_EQ(jsl(m ? bank_00_E5CC_M1X1 : bank_00_E5CC_M0X1), 0u);
    EXPECT_EQ(ram_word(0x09D8 + 0x05), row_word(0));
    EXPECT_EQ(ram_word(0x09D8 + 0x08), row_word(2));
    EXPECT_EQ(ram(0x09D8 + 0x64), 0x40 + 0x19);
    EXPECT_EQ(ram(0x09D8 + 0x69), 0x40 + 0x1A);
    EXPECT_EQ(g_cpu.m, m);
    EXPECT_EQ(g_cpu.X, 0x0000);  // R = $0100, high byte cleared by the 8-bit index
    EXPECT_EQ(ram_word(0x0000), 2);
    EXPECT_EQ(g_cpu.cpu_cycles - cycles, 15u + 62 + 53);
  }
}

TEST_F(StartTest, TopLimitFromTheRow) {
  put_row();
  EXPECT_EQ(jsl(bank_00_E5EC_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1E6A), row_word(0x10));
  EXPECT_EQ(ram_word(0x1E78), row_word(0x10));
}

TEST_F(StartTest, PositionSetUpFromTheRow) {
  put_row();
  stub(0x01827C, 3);
  EXPECT_EQ(jsr(bank_00_E552_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1E5D), row_word(4));
  EXPECT_EQ(ram_word(0x1E7A), row_word(4));
  EXPECT_EQ(ram_word(0x00B5), row_word(4));
  for (uint32_t a : {0x1E60, 0x1E7C, 0x00B7, 0x1E6A, 0x1E78}) EXPECT_EQ(ram_word(a), row_word(6)) << a;
  for (uint32_t a : {0x1E9D, 0x1EBA, 0x00B9}) EXPECT_EQ(ram_word(a), row_word(8)) << a;
  for (uint32_t a : {0x1EA0, 0x1EBC, 0x00BB}) EXPECT_EQ(ram_word(a), row_word(10)) << a;
  EXPECT_EQ(ram_word(0x1E66), row_word(12));
  EXPECT_EQ(ram_word(0x1E6E), row_word(12));
  EXPECT_EQ(ram_word(0x1E70), row_word(14));
  EXPECT_EQ(ram_word(0x1E7E), row_word(18));
  EXPECT_EQ(ram_word(0x1EA2), row_word(20));
  EXPECT_EQ(ram_word(0x1EA4), row_word(22));
  EXPECT_EQ(ram(0x1E99), 0x40 + 27);
  auto call = calls_to(0x01827C);
  ASSERT_EQ(call.size(), 1u);
  EXPECT_EQ(call[0].y, 0x40 + 24);
  EXPECT_EQ(call[0].m, 0);
  EXPECT_EQ(call[0].x_flag, 0);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(CameraTest, AnchorRegistrationUnlessBlocked) {
  set_layer(0x05, 0x0321), set_layer(0x08, 0x0654);
  g_cpu.D = 0x0D18;
  EXPECT_EQ(jsl(bank_00_E480_M1X1), 0u);
  EXPECT_EQ(layer(0x22), 0x0321);
  EXPECT_EQ(layer(0x24), 0x0654);
  EXPECT_EQ(ram_word(0x1F42), 0x0D18);
  EXPECT_EQ(g_cpu.m, 1);
  set_layer(0x05, 0x0999);
  set_ram_word(0x1F42, 0);
  ram(0x1F3A) = 1;
  EXPECT_EQ(jsl(bank_00_E480_M1X1), 0u);
  EXPECT_EQ(layer(0x22), 0x0321);
  EXPECT_EQ(ram_word(0x1F42), 0);
}

}  // namespace
