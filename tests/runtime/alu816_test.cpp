// The shared 65816 ALU: binary and decimal ADC/SBC against independent references,
// the flag rules of the logic, shift, compare, BIT, INC/DEC and TSB/TRB forms, and
// that the same functions work on the translated code's CpuState.
#include "runtime/alu816.h"

#include <gtest/gtest.h>

#include "runtime/cpu_state.h"

namespace {

struct Flags {
  uint8_t n = 0, v = 0, z = 0, c = 0, d = 0;
};

int bcd_value(int x, int digits) {
  int r = 0, scale = 1;
  for (int i = 0; i < digits; i++, x >>= 4, scale *= 10) r += (x & 0xF) * scale;
  return r;
}
int to_bcd(int x, int digits) {
  int r = 0;
  for (int i = 0; i < digits; i++, x /= 10) r |= (x % 10) << (4 * i);
  return r;
}

TEST(Alu816, BinaryAdcSbcMatchSignedAndUnsignedArithmetic) {
  for (int a = 0; a < 256; a++)
    for (int b = 0; b < 256; b++)
      for (int c = 0; c < 2; c++) {
        Flags f;
        f.c = (uint8_t)c;
        uint8_t r = alu_adc8(f, (uint8_t)a, (uint8_t)b);
        int sr = (int8_t)a + (int8_t)b + c;
        ASSERT_EQ(r, (uint8_t)(a + b + c));
        ASSERT_EQ(f.c, a + b + c > 0xFF);
        ASSERT_EQ(f.v, sr < -128 || sr > 127) << a << " " << b;
        ASSERT_EQ(f.n, r >> 7);
        ASSERT_EQ(f.z, r == 0);

        Flags g;
        g.c = (uint8_t)c;
        r = alu_sbc8(g, (uint8_t)a, (uint8_t)b);
        sr = (int8_t)a - (int8_t)b - (1 - c);
        ASSERT_EQ(r, (uint8_t)(a - b - (1 - c)));
        ASSERT_EQ(g.c, a - b - (1 - c) >= 0);
        ASSERT_EQ(g.v, sr < -128 || sr > 127);
      }
  uint32_t seed = 12345;
  for (int i = 0; i < 200000; i++) {
    seed = seed * 1103515245u + 12345u;
    uint16_t a = (uint16_t)(seed >> 8);
    seed = seed * 1103515245u + 12345u;
    uint16_t b = (uint16_t)(seed >> 8);
    int c = (seed >> 30) & 1;
    Flags f;
    f.c = (uint8_t)c;
    uint16_t r = alu_adc16(f, a, b);
    int sr = (int16_t)a + (int16_t)b + c;
    ASSERT_EQ(r, (uint16_t)(a + b + c));
    ASSERT_EQ(f.c, a + b + c > 0xFFFF);
    ASSERT_EQ(f.v, sr < -32768 || sr > 32767);
    ASSERT_EQ(f.n, r >> 15);
    Flags g;
    g.c = (uint8_t)c;
    r = alu_sbc16(g, a, b);
    sr = (int16_t)a - (int16_t)b - (1 - c);
    ASSERT_EQ(r, (uint16_t)(a - b - (1 - c)));
    ASSERT_EQ(g.c, a - b - (1 - c) >= 0);
    ASSERT_EQ(g.v, sr < -32768 || sr > 32767);
  }
}

TEST(Alu816, DecimalAdcSbcOnValidDigitsGiveBcdResults) {
  for (int a = 0; a < 100; a++)
    for (int b = 0; b < 100; b++)
      for (int c = 0; c < 2; c++) {
        Flags f;
        f.d = 1;
        f.c = (uint8_t)c;
        uint8_t r = alu_adc8(f, (uint8_t)to_bcd(a, 2), (uint8_t)to_bcd(b, 2));
        ASSERT_EQ(r, to_bcd((a + b + c) % 100, 2)) << a << "+" << b << "+" << c;
        ASSERT_EQ(f.c, a + b + c >= 100);
        ASSERT_EQ(f.z, r == 0);
        ASSERT_EQ(f.n, r >> 7);

        Flags g;
        g.d = 1;
        g.c = (uint8_t)c;
        r = alu_sbc8(g, (uint8_t)to_bcd(a, 2), (uint8_t)to_bcd(b, 2));
        int diff = a - b - (1 - c);
        ASSERT_EQ(r, to_bcd((diff + 100) % 100, 2)) << a << "-" << b << "-" << (1 - c);
        ASSERT_EQ(g.c, diff >= 0);
      }
  uint32_t seed = 99;
  for (int i = 0; i < 100000; i++) {
    seed = seed * 1103515245u + 12345u;
    int a = (int)((seed >> 8) % 10000);
    seed = seed * 1103515245u + 12345u;
    int b = (int)((seed >> 8) % 10000);
    int c = (seed >> 30) & 1;
    Flags f;
    f.d = 1;
    f.c = (uint8_t)c;
    uint16_t r = alu_adc16(f, (uint16_t)to_bcd(a, 4), (uint16_t)to_bcd(b, 4));
    ASSERT_EQ(r, to_bcd((a + b + c) % 10000, 4));
    ASSERT_EQ(f.c, a + b + c >= 10000);
    ASSERT_EQ(bcd_value(r, 4), (a + b + c) % 10000);
    Flags g;
    g.d = 1;
    g.c = (uint8_t)c;
    r = alu_sbc16(g, (uint16_t)to_bcd(a, 4), (uint16_t)to_bcd(b, 4));
    int diff = a - b - (1 - c);
    ASSERT_EQ(r, to_bcd((diff + 10000) % 10000, 4));
    ASSERT_EQ(g.c, diff >= 0);
  }
}

TEST(Alu816, DecimalOverflowFlag) {
  struct Case {
    const char *name;
    bool sbc;
    uint16_t a, b;
    uint8_t c, v;
  } cases[] = {
      // V follows the binary-signed reading of the uncorrected high digit.
      {"adc 8-bit 49+01 no overflow", false, 0x49, 0x01, 0, 0},
      {"adc 8-bit 50+50 overflow", false, 0x50, 0x50, 0, 1},
      {"adc 8-bit 79+00+c overflow", false, 0x79, 0x00, 1, 1},
      {"adc 8-bit 99+99 overflow", false, 0x99, 0x99, 0, 1},
      {"sbc 8-bit 00-01", true, 0x00, 0x01, 1, 0},
      {"sbc 8-bit 80-01 overflow", true, 0x80, 0x01, 1, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Flags f;
    f.d = 1;
    f.c = k.c;
    if (k.sbc)
      alu_sbc8(f, (uint8_t)k.a, (uint8_t)k.b);
    else
      alu_adc8(f, (uint8_t)k.a, (uint8_t)k.b);
    EXPECT_EQ(f.v, k.v);
  }
}

TEST(Alu816, LogicShiftCompareBitIncDecTsbTrbFlags) {
  // Each row: the operation, its result, and the expected N V Z C (-1: not checked).
  auto run = [](const char *name, auto fn, uint16_t expect, int en, int ev, int ez, int ec, Flags start = Flags{}) {
    SCOPED_TRACE(name);
    Flags f = start;
    uint16_t r = fn(f);
    EXPECT_EQ(r, expect);
    if (en >= 0) {
      EXPECT_EQ(f.n, en);
    }
    if (ev >= 0) {
      EXPECT_EQ(f.v, ev);
    }
    if (ez >= 0) {
      EXPECT_EQ(f.z, ez);
    }
    if (ec >= 0) {
      EXPECT_EQ(f.c, ec);
    }
  };
  Flags carry;
  carry.c = 1;
  Flags allset;
  allset.n = allset.v = allset.z = allset.c = 1;
  run(
      "and8", [](Flags &f) { return (uint16_t)alu_and8(f, 0xF0, 0x0F); }, 0x00, 0, 0, 1, 0);
  run(
      "and16", [](Flags &f) { return alu_and16(f, 0xF0F0, 0x8080); }, 0x8080, 1, 0, 0, 0);
  run(
      "ora8", [](Flags &f) { return (uint16_t)alu_ora8(f, 0x80, 0x01); }, 0x81, 1, 0, 0, 0);
  run(
      "ora16", [](Flags &f) { return alu_ora16(f, 0, 0); }, 0, 0, 0, 1, 0);
  run(
      "eor8", [](Flags &f) { return (uint16_t)alu_eor8(f, 0xFF, 0x7F); }, 0x80, 1, 0, 0, 0);
  run(
      "eor16", [](Flags &f) { return alu_eor16(f, 0x1234, 0x1234); }, 0, 0, 0, 1, 0);
  run(
      "asl8 carry out", [](Flags &f) { return (uint16_t)alu_asl8(f, 0x81); }, 0x02, 0, 0, 0, 1);
  run(
      "asl16 to zero", [](Flags &f) { return alu_asl16(f, 0x8000); }, 0, 0, 0, 1, 1);
  run(
      "lsr8", [](Flags &f) { return (uint16_t)alu_lsr8(f, 0x01); }, 0, 0, 0, 1, 1);
  run(
      "lsr16", [](Flags &f) { return alu_lsr16(f, 0x8000); }, 0x4000, 0, 0, 0, 0);
  run(
      "rol8 carry in", [](Flags &f) { return (uint16_t)alu_rol8(f, 0x40); }, 0x81, 1, 0, 0, 0, carry);
  run(
      "rol16 carry in/out", [](Flags &f) { return alu_rol16(f, 0x8000); }, 0x0001, 0, 0, 0, 1, carry);
  run(
      "ror8 carry in", [](Flags &f) { return (uint16_t)alu_ror8(f, 0x01); }, 0x80, 1, 0, 0, 1, carry);
  run(
      "ror16 carry in", [](Flags &f) { return alu_ror16(f, 0x0002); }, 0x8001, 1, 0, 0, 0, carry);
  run(
      "cmp8 equal",
      [](Flags &f) {
        alu_cmp8(f, 0x40, 0x40);
        return (uint16_t)0;
      },
      0, 0, 0, 1, 1);
  run(
      "cmp8 less",
      [](Flags &f) {
        alu_cmp8(f, 0x00, 0x01);
        return (uint16_t)0;
      },
      0, 1, 0, 0, 0);
  run(
      "cmp16 greater, N from difference",
      [](Flags &f) {
        alu_cmp16(f, 0x9000, 0x1000);
        return (uint16_t)0;
      },
      0, 1, 0, 0, 1);
  run(
      "cmp16 sign from difference",
      [](Flags &f) {
        alu_cmp16(f, 0x0000, 0x8000);
        return (uint16_t)0;
      },
      0, 1, 0, 0, 0);
  run(
      "bit8 n v from operand",
      [](Flags &f) {
        alu_bit8(f, 0x01, 0xC0);
        return (uint16_t)0;
      },
      0, 1, 1, 1, 0);
  run(
      "bit16 n v from operand",
      [](Flags &f) {
        alu_bit16(f, 0x4000, 0x4001);
        return (uint16_t)0;
      },
      0, 0, 1, 0, 0);
  run(
      "bit imm8 only z",
      [](Flags &f) {
        alu_bit_imm8(f, 0x01, 0x02);
        return (uint16_t)0;
      },
      0, 1, 1, 1, 1, allset);
  run(
      "bit imm16 only z",
      [](Flags &f) {
        alu_bit_imm16(f, 0x0100, 0x0100);
        return (uint16_t)0;
      },
      0, 1, 1, 0, 1, allset);
  run(
      "inc8 wraps", [](Flags &f) { return (uint16_t)alu_inc8(f, 0xFF); }, 0, 0, 0, 1, 0);
  run(
      "inc16 to negative", [](Flags &f) { return alu_inc16(f, 0x7FFF); }, 0x8000, 1, 0, 0, 0);
  run(
      "dec8 to negative", [](Flags &f) { return (uint16_t)alu_dec8(f, 0x00); }, 0xFF, 1, 0, 0, 0);
  run(
      "dec16 keeps carry", [](Flags &f) { return alu_dec16(f, 0x0001); }, 0, 0, 0, 1, 1, carry);
  run(
      "tsb8", [](Flags &f) { return (uint16_t)alu_tsb8(f, 0x0F, 0xF0); }, 0xFF, 1, 1, 1, 1, allset);
  run(
      "tsb16 overlap", [](Flags &f) { return alu_tsb16(f, 0x0101, 0x0100); }, 0x0101, 1, 1, 0, 1, allset);
  run(
      "trb8", [](Flags &f) { return (uint16_t)alu_trb8(f, 0x0F, 0xFF); }, 0xF0, 1, 1, 0, 1, allset);
  run(
      "trb16 no overlap", [](Flags &f) { return alu_trb16(f, 0x00FF, 0xFF00); }, 0xFF00, 1, 1, 1, 1, allset);
  run(
      "generic adc16", [](Flags &f) { return alu_adc<uint16_t>(f, 0x7FFF, 1); }, 0x8000, 1, 1, 0, 0);
  run(
      "generic asl8", [](Flags &f) { return (uint16_t)alu_asl<uint8_t>(f, 0x80); }, 0, 0, 0, 1, 1);
}

TEST(Alu816, WorksOnTheTranslatedCodeState) {
  CpuState s{};
  s.d = 1;
  s.c = 0;
  uint8_t r = alu_adc8(s, 0x99, 0x01);
  EXPECT_EQ(r, 0x00);
  EXPECT_EQ(s.c, 1);
  EXPECT_EQ(s.z, 1);
  s.c = 1;
  r = alu_sbc8(s, 0x00, 0x01);
  EXPECT_EQ(r, 0x99);
  EXPECT_EQ(s.c, 0);
}

}  // namespace
