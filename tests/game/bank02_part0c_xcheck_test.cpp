// Register results of the bank-02 routines known only by their effects, checked against
// their descriptions by a second reader: what the facing test ($02:E13F) leaves in A, X, Y
// and P, and the first motion by the sub-type ($02:E65E) with the index registers left alone.
#include <gtest/gtest.h>

#include "game/bank02_part0c.h"
#include "tests/game/bank02_fixture.h"

namespace {

using krvtest::Bank02Test;

class Bank02Part0cXcheckTest : public Bank02Test {
 public:
  static constexpr uint16_t kRecord = 0x1100;
  void SetUp() override {
    boot();
    object(kRecord);
    g_cpu.DB = 0x00;
  }
};

TEST_F(Bank02Part0cXcheckTest, FacingKeepsTheCallersRegistersAndLeavesTheDifferenceInB) {
  struct Case {
    const char *name;
    uint16_t object_x, player_x;
    bool flip;
  };
  const Case cases[] = {{"same X", 0x0400, 0x0400, true},
                        {"player right", 0x0400, 0x1401, true},
                        {"player left", 0x0400, 0x03FF, false},
                        {"difference $8000", 0x0000, 0x8000, false},
                        {"difference $7FFF", 0x0001, 0x8000, true}};
  for (const Case &c : cases) {
    for (int x : {0, 1}) {
      for (uint8_t flags : {0x00, 0xC3}) {
        SCOPED_TRACE(testing::Message() << c.name << " x" << x << " flags " << int(flags));
        SetUp();
        set_field_word(0x05, c.object_x);
        set_ram_word(0x09DD, c.player_x);
        field(0x11) = c.flip ? 0x8B : 0xCB;
        cpu_unpack_p(&g_cpu, (uint8_t)(flags | 0x20 | (x ? 0x10 : 0)));
        g_cpu.A = 0x5A5A;
        g_cpu.X = x ? 0x0034 : 0x1234;
        g_cpu.Y = x ? 0x0056 : 0x5678;
        const uint8_t p = cpu_pack_p(&g_cpu);
        EXPECT_EQ(jsl(x ? bank_02_E13F_M1X1 : bank_02_E13F_M1X0), 0u);
        EXPECT_EQ(field(0x11), c.flip ? 0xCB : 0x8B);
        EXPECT_EQ(cpu_pack_p(&g_cpu), p);
        const uint16_t difference = (uint16_t)(c.player_x - c.object_x);
        EXPECT_EQ(g_cpu.A, (uint16_t)((difference & 0xFF00) | 0x40));
        EXPECT_EQ(g_cpu.X, x ? 0x0034 : 0x1234);
        EXPECT_EQ(g_cpu.Y, x ? 0x0056 : 0x5678);
      }
    }
  }
}

TEST_F(Bank02Part0cXcheckTest, FirstMotionBySubTypeLeavesTheIndexRegisters) {
  struct Case {
    uint8_t sub_type;
    uint8_t accel_y, accel_x;
    uint16_t x_speed;
  };
  // +$1E, +$1F and +$1A start at $11, $22 and $3333: "unchanged" keeps those.
  const Case cases[] = {{0x02, 0x20, 0x22, 0x3333}, {0x82, 0x20, 0x22, 0x3333}, {0x00, 0x11, 0x05, 0xFFF0},
                        {0x80, 0x11, 0x05, 0xFFF0}, {0x01, 0x11, 0xFB, 0x0010}, {0x7F, 0x11, 0xFB, 0x0010},
                        {0x03, 0x11, 0xFB, 0x0010}};
  for (const Case &c : cases) {
    for (int x : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "sub-type " << int(c.sub_type) << " x" << x);
      SetUp();
      field(0x0B) = c.sub_type;
      field(0x1E) = 0x11;
      field(0x1F) = 0x22;
      set_field_word(0x1A, 0x3333);
      widths(1, x);
      g_cpu.X = x ? 0x0081 : 0x1881;
      g_cpu.Y = x ? 0x00F2 : 0x02F2;
      EXPECT_EQ(jsr(x ? bank_02_E65E_M1X1 : bank_02_E65E_M1X0), 0u);
      EXPECT_EQ(field(0x1E), c.accel_y);
      EXPECT_EQ(field(0x1F), c.accel_x);
      EXPECT_EQ(field_word(0x1A), c.x_speed);
      EXPECT_EQ(g_cpu.X, x ? 0x0081 : 0x1881);
      EXPECT_EQ(g_cpu.Y, x ? 0x00F2 : 0x02F2);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, x);
    }
  }
}

}  // namespace
