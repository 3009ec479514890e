// Tests of the translated routines of $03:F000-$03:F7FF: the value handlers of the
// variant dispatcher.
#include "game/bank03_part0e.h"

#include <gtest/gtest.h>

#include "tests/game/bank03_part08_0f_fixture.h"

namespace {

class Bank03Part0eTest : public krvtest::Bank03HighTest {};

// One handler: its entry, the words for $1EA2/$1EA4 (-1: not written) and the byte for
// $1E99 (-1: not written).
struct ValueCase {
  RecompEntryFn fn;
  int w1, w2, b;
};

const ValueCase kCases[] = {
    {bank_03_F5C0_M0X1, 0x0080, 0x0180, 0x02}, {bank_03_F5D4_M0X1, 0x0200, 0xFF00, 0x0E},
    {bank_03_F5E8_M0X1, 0xFE00, 0x0500, 0x0E}, {bank_03_F5FC_M0X1, 0x0100, 0xFF00, 0x02},
    {bank_03_F610_M0X1, 0x0300, 0x0000, -1},   {bank_03_F61D_M0X1, 0x0180, 0x0080, -1},
    {bank_03_F62A_M0X1, 0xFC00, 0x0180, -1},   {bank_03_F637_M0X1, 0x0080, 0x0380, -1},
    {bank_03_F644_M0X1, 0xF580, 0x0580, -1},   {bank_03_F651_M0X1, 0xFE00, 0x0000, -1},
    {bank_03_F65E_M0X1, 0xFF00, 0xFD00, -1},   {bank_03_F66B_M0X1, 0xFE00, 0xFE00, 0x0E},
    {bank_03_F67F_M0X1, 0xFF80, 0x0180, 0x02}, {bank_03_F693_M0X1, 0x0080, 0x0180, -1},
    {bank_03_F6A0_M0X1, 0xFD80, 0x0000, -1},   {bank_03_F6AD_M0X1, 0xFE00, 0xFFE0, -1},
    {bank_03_F6BA_M0X1, 0xF480, 0xFE80, -1},   {bank_03_F6C7_M0X1, 0xF200, 0xFDA0, -1},
    {bank_03_F6D4_M0X1, 0x0080, 0xFB80, -1},   {bank_03_F6E1_M0X1, 0x0100, 0xFB80, 0x02},
    {bank_03_F6F5_M0X1, -1, -1, 0x0C},         {bank_03_F6FD_M0X1, 0xFF80, 0xFC00, -1},
    {bank_03_F70A_M0X1, 0x0280, 0xFD00, 0x0E}, {bank_03_F71E_M0X1, 0x0480, 0x0000, 0x02},
    {bank_03_F732_M0X1, 0x0680, 0xF600, 0x0E}, {bank_03_F746_M0X1, 0x0680, 0xF900, 0x0E},
    {bank_03_F75A_M0X1, 0x0080, 0x0000, -1},   {bank_03_F767_M0X1, 0x0280, 0xFD00, -1},
    {bank_03_F774_M0X1, 0x0080, 0x0000, -1},   {bank_03_F781_M0X1, 0xF600, 0x0200, -1},
    {bank_03_F78E_M0X1, 0x0080, 0x0180, -1},   {bank_03_F79B_M0X1, 0x0100, 0x0100, -1},
    {bank_03_F7A8_M0X1, 0xFD00, 0x0300, -1},   {bank_03_F7B5_M0X1, 0xFC80, 0x0280, -1},
    {bank_03_F7C2_M0X1, 0xFD80, 0xFC00, -1},   {bank_03_F7CF_M0X1, 0x0180, 0xFA00, 0x0E},
    {bank_03_F7E3_M0X1, 0x0280, 0xFD00, -1},   {bank_03_F7F0_M0X1, 0x0080, 0xFC00, 0x0E},
};

// Each handler stores its constants and leaves the cells it does not own; the long and
// byte forms return with an 8-bit accumulator, the short form with a 16-bit one.
TEST_F(Bank03Part0eTest, ValueHandlersStoreTheirConstants) {
  for (const ValueCase &c : kCases) {
    SCOPED_TRACE(testing::Message() << "w1 " << c.w1 << " w2 " << c.w2 << " b " << c.b);
    fresh();
    set_ram_word(0x1EA2, 0x5A5A);
    set_ram_word(0x1EA4, 0xA5A5);
    ram(0x1E99) = 0x77;
    g_cpu.A = 0x1234;
    g_cpu.X = 0x44;
    g_cpu.Y = 0x55;
    g_cpu.c = 1;
    EXPECT_EQ(enter(c.fn, 2, 0, 1), 0u);
    EXPECT_EQ(ram_word(0x1EA2), c.w1 < 0 ? 0x5A5A : c.w1);
    EXPECT_EQ(ram_word(0x1EA4), c.w2 < 0 ? 0xA5A5 : c.w2);
    EXPECT_EQ(ram(0x1E99), c.b < 0 ? 0x77 : c.b);
    EXPECT_EQ(g_cpu.m, c.b < 0 ? 0 : 1);
    if (c.b < 0) {
      EXPECT_EQ(g_cpu.A, c.w2);
      EXPECT_EQ(g_cpu.z, c.w2 == 0);
    } else if (c.w2 < 0) {
      EXPECT_EQ(g_cpu.A, 0x120C);
    } else {
      EXPECT_EQ(g_cpu.A, (c.w2 & 0xFF00) | c.b);
    }
    EXPECT_EQ(g_cpu.X, 0x44);
    EXPECT_EQ(g_cpu.Y, 0x55);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
