// Tests of the translated routines of $03:F800-$03:FFFF: the last value handlers of the
// variant dispatcher and the T3a slot 21 object (slot at $08D1, row table at $0952).
#include "game/bank03_part0f.h"

#include <gtest/gtest.h>

#include "tests/game/bank03_part08_0f_fixture.h"

namespace {

class Bank03Part0fTest : public krvtest::Bank03HighTest {};

struct ValueCase {
  RecompEntryFn fn;
  int w1, w2, b;  // -1: the cell is not written
};

const ValueCase kCases[] = {
    {bank_03_F804_M0X1, 0x0280, 0x0000, 0x02}, {bank_03_F818_M0X1, 0xFA00, 0xFF80, 0x10},
    {bank_03_F82C_M0X1, 0x0180, 0x0000, 0x0E}, {bank_03_F840_M0X1, 0xF300, 0x0000, 0x04},
    {bank_03_F854_M0X1, 0x0080, 0x0380, 0x02}, {bank_03_F868_M0X1, 0xFD00, 0x0100, 0x10},
    {bank_03_F87C_M0X1, 0xFF80, 0x0000, 0x02}, {bank_03_F890_M0X1, 0x0100, 0x0000, 0x02},
    {bank_03_F8A4_M0X1, 0xFD00, 0x0200, 0x10}, {bank_03_F8B8_M0X1, 0x0480, 0x0200, 0x02},
    {bank_03_F8CC_M0X1, 0x0080, 0x0400, -1},   {bank_03_F8D9_M0X1, 0x0180, 0x0300, -1},
    {bank_03_F8E6_M0X1, 0x0180, 0x0380, -1},   {bank_03_F8F3_M0X1, 0xF900, 0x0380, 0x10},
    {bank_03_F907_M0X1, 0xF900, 0x0200, 0x10}, {bank_03_F91B_M0X1, 0x0080, 0xFF00, -1},
    {bank_03_F928_M0X1, 0x0180, 0xFF80, -1},   {bank_03_F935_M0X1, 0x0180, 0xFF00, -1},
    {bank_03_F942_M0X1, 0x0180, 0x0000, -1},   {bank_03_F94F_M0X1, 0x0080, 0x0000, -1},
};

TEST_F(Bank03Part0fTest, ValueHandlersStoreTheirConstants) {
  for (const ValueCase &c : kCases) {
    SCOPED_TRACE(testing::Message() << "w1 " << c.w1 << " w2 " << c.w2 << " b " << c.b);
    fresh();
    ram(0x1E99) = 0x77;
    g_cpu.A = 0x1234;
    EXPECT_EQ(enter(c.fn, 2, 0, 1), 0u);
    EXPECT_EQ(ram_word(0x1EA2), c.w1);
    EXPECT_EQ(ram_word(0x1EA4), c.w2);
    EXPECT_EQ(ram(0x1E99), c.b < 0 ? 0x77 : c.b);
    EXPECT_EQ(g_cpu.m, c.b < 0 ? 0 : 1);
    // Long forms with w2 = 0 return A = b exactly; short forms return A = w2.
    EXPECT_EQ(g_cpu.A, c.b < 0 ? c.w2 : (c.w2 & 0xFF00) | c.b);
  }
}

// State 0 takes the first free slot (the third here), fills it and moves to state 2;
// with another record of the type in use it only deletes itself.
TEST_F(Bank03Part0fTest, SetUpTakesTheFirstFreeSlot) {
  for (bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate);
    fresh();
    effects[0x04D3E8] = [duplicate](CpuState *cpu) { cpu->Y = duplicate ? 2 : 0; };
    ram(0x08D1) = 1;
    ram(0x08D8) = 1;
    set_ram_word(0x00BD, 0x1111);
    set_ram_word(0x0955, 0x2222);
    set_rec_word(0x05, 0x3333);
    EXPECT_EQ(enter(bank_03_F95C_M1X1), 0u);
    EXPECT_EQ(count(0x02D917), duplicate ? 1u : 0u);
    if (duplicate) {
      EXPECT_EQ(rec(0x01), 0);
      EXPECT_EQ(ram(0x08DF), 0);
      EXPECT_EQ(ram_word(0x00BD), 0x1111);
      continue;
    }
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x03), 1);
    EXPECT_EQ(rec(0x02), 14);
    EXPECT_EQ(rec_word(0x05), 0);
    const uint8_t slot[] = {1, 0x03, 0x11, 0x02, 0x09, 0, 0};
    for (int i = 0; i < 7; i++) EXPECT_EQ(ram(0x08DF + i), slot[i]) << i;
    EXPECT_EQ(ram_word(0x00BD), 0);
    EXPECT_EQ(ram_word(0x0955), 0);
    EXPECT_EQ(g_cpu.m, 0);
  }
}

// State 2 inside the camera-X window writes the row table from X - 1, H and V; at the
// upper bound it only sets state 4.
TEST_F(Bank03Part0fTest, RowTableFollowsTheCamera) {
  struct Case {
    uint16_t cam_x, cam_y, x;
    bool inside;
  };
  const Case cases[] = {{0x0B00, 0x0400, 0x0000, true},
                        {0x0C00, 0x0480, 0x0101, true},
                        {0x167F, 0x03F0, 0x8000, true},
                        {0x1680, 0x0500, 0x0100, false},
                        {0x0AFF, 0x0500, 0x0100, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cam_x << "," << c.cam_y);
    fresh();
    rec(0x01) = 2;
    set_ram_word(0x1E5D, c.cam_x);
    set_ram_word(0x1E60, c.cam_y);
    set_rec_word(0x05, c.x);
    ram(0x0966) = 0x55;
    EXPECT_EQ(enter(bank_03_F95C_M1X1), 0u);
    if (!c.inside) {
      EXPECT_EQ(rec(0x01), 4);
      EXPECT_EQ(rec_word(0x05), c.x);
      EXPECT_EQ(ram(0x0966), 0x55);
      continue;
    }
    uint16_t xo = (uint16_t)(c.x - 1);
    uint16_t h = (uint16_t)((uint16_t)(c.cam_x - 0x0B00) >> 1);
    uint16_t v = (uint16_t)((uint16_t)(c.cam_y - 0x0400) >> 4);
    uint8_t top = (uint8_t)(0x20 - (uint8_t)v);
    EXPECT_EQ(rec_word(0x05), xo);
    EXPECT_EQ(ram_word(0x00BD), h);
    EXPECT_EQ(ram(0x0952), top);
    EXPECT_EQ(ram_word(0x0953), (uint16_t)((xo >> 1) + h));
    EXPECT_EQ(ram_word(0x0955), v);
    EXPECT_EQ(ram(0x0957), top);
    EXPECT_EQ(ram_word(0x0958), (uint16_t)((xo >> 2) + h));
    EXPECT_EQ(ram_word(0x095A), (uint16_t)(2 * v));
    EXPECT_EQ(ram(0x095C), top);
    EXPECT_EQ(ram_word(0x095D), (uint16_t)((xo >> 3) + h));
    EXPECT_EQ(ram_word(0x095F), (uint16_t)(3 * v));
    EXPECT_EQ(ram(0x0961), 1);
    EXPECT_EQ(ram_word(0x0962), h);
    EXPECT_EQ(ram_word(0x0964), (uint16_t)(c.cam_y - 0x05A8));
    EXPECT_EQ(ram(0x0966), 0);
    EXPECT_EQ(ram_word(0x0002), (uint16_t)(v >> 1));
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// State 4 frees the slot and deletes the record.
TEST_F(Bank03Part0fTest, LeavingFreesTheSlot) {
  rec(0x01) = 4;
  rec(0x02) = 7;
  ram(0x08D8) = 1;
  ram(0x08D9) = 3;
  EXPECT_EQ(enter(bank_03_F95C_M1X1), 0u);
  EXPECT_EQ(ram(0x08D8), 0);
  EXPECT_EQ(ram(0x08D9), 3);
  EXPECT_EQ(count(0x02D917), 1u);
}

}  // namespace
