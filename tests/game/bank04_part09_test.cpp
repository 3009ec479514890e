// Tests of the translated routines of $04:C800-$04:CFFF: the player's speed index.
#include "game/bank04_part09.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part09Test : public krvtest::Bank04Part090BTest {};

TEST_F(Bank04Part09Test, SpeedClassThresholds) {
  const uint8_t cases[][2] = {{0, 4}, {1, 0},  {2, 0},  {3, 1},   {4, 1},   {5, 2},  {8, 2},
                              {9, 3}, {12, 3}, {13, 4}, {130, 4}, {131, 0}, {255, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    SetUp();
    field(0x2E) = c[0];
    g_cpu.A = 0x5500;
    EXPECT_EQ(jsl(bank_04_CAD9_M1X1), 0u);
    EXPECT_EQ(g_cpu.A, 0x5500 | c[1]);
    EXPECT_EQ(g_cpu.X, c[0]);
  }
}

TEST_F(Bank04Part09Test, SpeedIndexByDirection) {
  struct Case {
    const char *name;
    uint8_t n;
    uint16_t speed;
    uint8_t attr, want;
  };
  const Case cases[] = {
      {"class 4 moving left", 20, 0xFF00, 0x00, 5},    {"class 4 moving right", 20, 0x0100, 0x00, 4},
      {"class 2 moving right", 6, 0x0001, 0x00, 0xA2}, {"class 2 moving left", 6, 0x8000, 0x40, 2},
      {"class 4 standing", 20, 0x0000, 0x00, 5},       {"class 4 standing flipped", 20, 0x0000, 0x40, 4},
      {"class 1 standing", 3, 0x0000, 0x00, 1},        {"class 1 standing flipped", 3, 0x0000, 0x40, 0xA1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;  // the table lies in work RAM here
    for (int i = 0; i < 4; i++) ram(0xB46C + i) = (uint8_t)(0xA0 + i);
    field(0x2E) = c.n;
    set_field_word(0x1A, c.speed);
    field(0x11) = c.attr;
    EXPECT_EQ(jsl(bank_04_CAFB_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want);
    EXPECT_EQ(g_cpu.X, c.want >= 0xA0 ? c.want - 0xA0 : c.n);
  }
}

}  // namespace
