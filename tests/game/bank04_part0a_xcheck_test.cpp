// Effects tests of the routines of $04:D000-$04:D7FF given by what they do that no test
// enters directly: the link handler $04:D00E of the shot-versus-object check (the check
// that reaches it through its handler table is tested with its own unit).
#include <gtest/gtest.h>

#include "game/bank04_part0a.h"
#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part0aXcheckTest : public krvtest::Bank04Part090BTest {};

// The shot in $0000 goes to state 6, sub-state $FF, step = the table offset; the object
// to state $0A, linked to the shot; the shot to the object; the result byte $0004 = 0.
TEST_F(Bank04Part0aXcheckTest, LinkHandler) {
  struct Case {
    const char *name;
    uint16_t offset, shot, object;
  };
  const Case cases[] = {
      {"offset 2, first shot", 2, 0x10D8, 0x1100},
      {"offset 4, last shot", 4, 0x12D8, 0x1018},
      {"offset 6", 6, 0x1158, 0x0CC8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(c.object);
    widths(1, 0);
    set_ram_word(0x0000, c.shot);
    ram(0x0004) = 0x01;
    ram(0x0005) = 0x03;
    ram(c.shot + 0x30) = 0x00;
    field(0x27) = 0x85;
    g_cpu.X = c.offset;
    EXPECT_EQ(jsr(bank_04_D00E_M1X0), 0u);
    EXPECT_EQ(ram(c.shot + 0x01), 0x06);
    EXPECT_EQ(ram(c.shot + 0x02), 0xFF);
    EXPECT_EQ(ram(c.shot + 0x03), c.offset);
    EXPECT_EQ(ram_word(c.shot + 0x38), c.object);
    EXPECT_EQ(field(0x01), 0x0A);
    EXPECT_EQ(field_word(0x33), c.shot);
    EXPECT_EQ(ram(0x0004), 0x00);
    // Untouched: the no-damage counter, the shot's spent byte, the object's hit points.
    EXPECT_EQ(ram(0x0005), 0x03);
    EXPECT_EQ(ram(c.shot + 0x30), 0x00);
    EXPECT_EQ(field(0x27), 0x85);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.D, c.object);
  }
}

}  // namespace
