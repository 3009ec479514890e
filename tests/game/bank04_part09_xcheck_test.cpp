// Effects tests of the routines of $04:C800-$04:CFFF given by what they do that no test
// enters directly: the +X side check $04:CA64 (tested with the unit only through the
// check of either side) and the no-damage handler $04:CFEC of the shot-versus-object
// check.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/bank04_part09.h"
#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part09XcheckTest : public krvtest::Bank04Part090BTest {};

// Three points 8 pixels beyond the +X edge, lowest first; kind $3C at the lowest point
// ends the check with V set, kind $36 ends it free, any other kind from $33 blocks.
TEST_F(Bank04Part09XcheckTest, PlusXSideCheck) {
  struct Case {
    const char *name;
    std::vector<uint8_t> kinds;
    bool blocked, v;
    uint8_t counter;
  };
  const Case cases[] = {
      {"kind $3C at the lowest point", {0x3C}, true, true, 0},
      {"kind $3C at the centre", {0x00, 0x3C}, true, false, 1},
      {"kind $36 first solid", {0x12, 0x36}, false, false, 1},
      {"nothing solid", {0x00, 0x32, 0x01}, false, false, 2},
      {"kind $3F at the top", {0x00, 0x00, 0x3F}, true, false, 2},
      {"kind $33 at the lowest point", {0x33}, true, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<std::pair<int8_t, int8_t>> points;
    stub(0x04BE53, 2, [&](CpuState *cpu) {
      points.push_back({(int8_t)cpu->wram[(uint16_t)(cpu->D + 0x29)], (int8_t)cpu->wram[(uint16_t)(cpu->D + 0x2A)]});
      const size_t n = points.size() - 1;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0xC0 | (n < c.kinds.size() ? c.kinds[n] : 0));
    });
    g_cpu.DB = 0x7E;
    set_field_word(0x20, 0x1834);
    // Box: centre (+2, -10), half-width 6, half-height 12, side inset 3.
    set_ram(0x1839, {0x02, 0xF6, 6, 12, 3});
    g_cpu.v = c.v ? 0 : 1;
    EXPECT_EQ(jsl(bank_04_CA64_M1X1), 0u);
    ASSERT_EQ(points.size(), c.kinds.size());
    const int8_t x = 2 + 6 + 8;
    const std::pair<int8_t, int8_t> want[] = {{x, -10 + 12 - 3}, {x, -10}, {x, -10 - 12}};
    for (size_t i = 0; i < points.size(); i++) EXPECT_EQ(points[i], want[i]);
    EXPECT_EQ(g_cpu.c, c.blocked ? 1 : 0);
    if (c.blocked) {
      EXPECT_EQ(g_cpu.v, c.v ? 1 : 0);
    }
    EXPECT_EQ(field(0x81), c.counter);
    EXPECT_EQ(g_cpu.A & 0xFF, c.kinds.back());
    EXPECT_EQ(g_cpu.X, 0x34);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// The shot in $0000 goes to state 4, sub-state 0; unless it is of type $12 it is spent and
// sound $2A is queued; the result byte $0004 = 0 and the no-damage counter $0005 grows.
TEST_F(Bank04Part09XcheckTest, NoDamageHandler) {
  struct Case {
    const char *name;
    uint8_t type, spent;
    bool sound;
  };
  const Case cases[] = {
      {"type $05", 0x05, 0x00, true},
      {"type $12 passes", 0x12, 0x00, false},
      {"type $19, spent count wraps", 0x19, 0xFF, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x018000, 3);
    const uint16_t shot = 0x1158;
    object(0x1100);
    widths(1, 0);
    set_ram_word(0x0000, shot);
    ram(0x0004) = 0x01;
    ram(0x0005) = 0x02;
    ram(shot + 0x01) = 0x03;
    ram(shot + 0x02) = 0x07;
    ram(shot + 0x03) = 0x09;
    ram(shot + 0x0A) = c.type;
    ram(shot + 0x30) = c.spent;
    EXPECT_EQ(jsr(bank_04_CFEC_M1X0), 0u);
    EXPECT_EQ(ram(shot + 0x01), 0x04);
    EXPECT_EQ(ram(shot + 0x02), 0x00);
    EXPECT_EQ(ram(shot + 0x03), 0x09);
    EXPECT_EQ(ram(shot + 0x30), (uint8_t)(c.spent + (c.sound ? 1 : 0)));
    ASSERT_EQ(calls_to(0x018000).size(), c.sound ? 1u : 0u);
    if (c.sound) {
      EXPECT_EQ(calls_to(0x018000)[0].a & 0xFF, 0x2A);
      EXPECT_EQ(calls_to(0x018000)[0].d, 0x1100);
    }
    EXPECT_EQ(ram(0x0004), 0x00);
    EXPECT_EQ(ram(0x0005), 0x03);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

}  // namespace
