// Effects tests of the routines of $04:D800-$04:DFFF given by what they do that no test
// enters directly: the player-motion gate $04:DC23 (the step routines that call it
// are tested with the unit).
#include <gtest/gtest.h>

#include "game/bank04_part0b.h"
#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part0bXcheckTest : public krvtest::Bank04Part090BTest {};

// Zero flag set: the player must not be moved (no hit points, or one of the actions
// $10, $12, $4A, $4C, $2C); A holds the last byte compared.
TEST_F(Bank04Part0bXcheckTest, PlayerMotionGate) {
  struct Case {
    const char *name;
    uint8_t hp, action;
    bool held;
    uint8_t a;
  };
  const Case cases[] = {
      {"no hit points", 0x00, 0x00, true, 0x00}, {"only the flag bit", 0x80, 0x2D, true, 0x00},
      {"action $10", 0x05, 0x10, true, 0x10},    {"action $12", 0x81, 0x12, true, 0x12},
      {"action $4A", 0x7F, 0x4A, true, 0x4A},    {"action $4C", 0x05, 0x4C, true, 0x4C},
      {"action $2C", 0x05, 0x2C, true, 0x2C},    {"action $2D", 0x05, 0x2D, false, 0x2D},
      {"action $00", 0x05, 0x00, false, 0x00},   {"action $11", 0x01, 0x11, false, 0x11},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x09FF) = c.hp;
    ram(0x09DA) = c.action;
    g_cpu.A = 0x3400;
    g_cpu.X = 0x21, g_cpu.Y = 0x43;
    EXPECT_EQ(jsr(bank_04_DC23_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, c.held ? 1 : 0);
    EXPECT_EQ(g_cpu.A, 0x3400 | c.a);
    EXPECT_EQ(g_cpu.X, 0x21);
    EXPECT_EQ(g_cpu.Y, 0x43);
    EXPECT_EQ(ram(0x09FF), c.hp);
    EXPECT_EQ(ram(0x09DA), c.action);
  }
}

}  // namespace
