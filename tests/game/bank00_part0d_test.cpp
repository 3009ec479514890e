// Tests of the translated routines of $00:E800-$00:EFFF: the stream byte, the queued tile,
// the flag mask, the task start, the flag test and the 16-position code encoder (against
// a model of the code as its description gives it).
#include "game/bank00_part0d.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

class StreamRomTest : public Bank00HighTest {
 public:
  StreamRomTest() {
    krvtest::RomSpec layout;
    layout.size = 0x200000;
    rom = krvtest::make_rom(layout);
    put_program();
  }
};

TEST_F(StreamRomTest, StreamByteFromBank39WrapsInTheBank) {
  rom_at(0x398005) = 0x5A;
  set_ram_word(0x0068, 0x8000);
  g_cpu.Y = 5;
  g_cpu.DB = 0x7E;
  EXPECT_EQ(jsr(bank_00_E921_M1X1), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x5A);
  EXPECT_EQ(g_cpu.Y, 6);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  ram(0x0001) = 0xC3;  // $39:0001 mirrors work RAM
  set_ram_word(0x0068, 0xFFFF);
  g_cpu.Y = 2;
  EXPECT_EQ(jsr(bank_00_E921_M1X1), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 0xC3);
}

TEST_F(Bank00HighTest, QueuedTileOneRowDown) {
  struct Case {
    RecompEntryFn fn;
    uint8_t offset;
    uint16_t a, b;
    uint16_t want_addr, want_word;
    uint8_t want_offset;
  };
  const Case cases[] = {
      {bank_00_E92A_M1X1, 0x10, 0x0100, 0x0023, 0x0943, 0x2000, 0x16},
      {bank_00_E930_M1X1, 0xFC, 0x07F0, 0x0000, 0x0810, 0x2025, 0x02},
      {bank_00_E930_M1X1, 0x00, 0xFFF0, 0x0000, 0x0810, 0x2025, 0x06},
  };
  for (const Case &c : cases) {
    boot();
    ram(0x00A5) = c.offset;
    set_ram_word(0x006A, c.a);
    set_ram_word(0x006C, c.b);
    EXPECT_EQ(jsr(c.fn), 0u);
    uint32_t e = 0x0600 + c.offset;
    EXPECT_EQ(ram(e), 0x80);
    EXPECT_EQ(ram_word(e + 1), c.want_addr);
    EXPECT_EQ(ram(e + 3), 2);
    EXPECT_EQ(ram_word(e + 4), c.want_word);
    EXPECT_EQ(ram(0x00A5), c.want_offset);
    EXPECT_EQ(ram_word(0x0000), c.want_word);
    EXPECT_EQ(g_cpu.X, c.offset);
  }
}

TEST_F(Bank00HighTest, FlagMaskKeepsTheHighByte) {
  ram(0x0A0E) = 0x1C;
  ram(0x0A0F) = 0x83;
  g_cpu.A = 0x7700;
  EXPECT_EQ(jsr(bank_00_E972_M1X1), 0u);
  EXPECT_EQ(g_cpu.A, 0x7790);
  EXPECT_EQ(g_cpu.n, 1);
}

TEST_F(Bank00HighTest, TaskStartFillsTheBlockAndSlot3) {
  g_cpu.A = 0x52;
  g_cpu.X = 0x11, g_cpu.Y = 0x22, g_cpu.D = 0x0333;
  ram(0x1F4A) = 0xEE;
  EXPECT_EQ(jsl(bank_00_E97B_M1X1), 0u);
  EXPECT_EQ(ram(0x1F46), 0x52);
  EXPECT_EQ(ram(0x1F47), 1);
  EXPECT_EQ(ram(0x1F48), 2);
  EXPECT_EQ(ram(0x1F49), 0);
  EXPECT_EQ(ram(0x1F4A), 0xEE);
  EXPECT_EQ(ram(0x1F4B), 0);
  EXPECT_EQ(ram_word(0x0060), 0x0101);
  EXPECT_EQ(ram_word(0x0062), 0xE624);
  EXPECT_EQ(g_cpu.X, 0x11);
  EXPECT_EQ(g_cpu.Y, 0x22);
  EXPECT_EQ(g_cpu.D, 0x0333);
  EXPECT_EQ(g_cpu.A, 0x0101);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank00HighTest, FlagTestSetsSixOnTestedBits) {
  struct Case {
    uint8_t a8, a9;
    bool set;
  };
  for (Case c : {Case{0, 0, false}, Case{0x3F, 0x2F, false}, Case{0x40, 0, true}, Case{0, 0x10, true}}) {
    boot();
    ram(0x00A8) = c.a8, ram(0x00A9) = c.a9;
    ram(0x0001) = 0x99;
    EXPECT_EQ(jsr(bank_00_EF94_M1X1), 0u);
    EXPECT_EQ(ram(0x0001), c.set ? 6 : 0x99);
    EXPECT_EQ(g_cpu.A & 0xFF, c.set ? 6 : 0);
  }
}

// The code as its description defines it.
struct Code {
  std::array<uint8_t, 6> packed;  // DP $1C-$21 after scrambling
  std::array<uint8_t, 16> values, outputs;
};

int parity(uint8_t b) { return __builtin_popcount(b) & 1; }

Code model(Bank00HighTest &t, uint8_t random, uint8_t old20, uint8_t old21) {
  uint8_t r = random & 3;
  uint8_t p1c = t.ram(0x1FD1), p1d = t.ram(0x1FD4), p1e = 0;
  for (int k = 7; k >= 0; k--) p1e = (uint8_t)(p1e << 1 | ((~t.ram(0x1FBC + 2 * k) >> 6) & 1));
  uint8_t p20 = old20 | t.ram(0x1FD7);
  uint8_t p21 = old21 | (t.ram(0x1FD3) ? 0x40 : 0) | ((t.ram(0x1FB2) & 0x40) ? 0x80 : 0) | (t.ram(0x1FD8) & 0x3F);
  uint8_t p1f = (uint8_t)(r | ((t.ram(0x1FB2) & 0x80) ? 4 : 0) | parity(p1c) << 3 | parity(p1d) << 4 |
                          parity(p1e) << 5 | parity(p21) << 6 | parity(p20) << 7);
  uint8_t k = (uint8_t)(r | r << 4);
  Code c;
  c.packed = {(uint8_t)(p1c ^ k), (uint8_t)(p1d ^ k), (uint8_t)(p1e ^ k), p1f, (uint8_t)(p20 ^ k), (uint8_t)(p21 ^ k)};
  const uint16_t tables[6] = {0xB6A9, 0xB6B9, 0xB6C9, 0xB6D9, 0xB6E9, 0xB6F9};
  for (int x = 0; x < 16; x++) {
    uint8_t v = 0;
    for (int j = 0; j < 6; j++) {
      uint8_t mask = t.rom_at(0x000000 | (uint32_t)(tables[j] + x));
      if (mask) v = (uint8_t)(v << 1 | ((c.packed[j] & mask) == mask));
    }
    c.values[x] = v;
    c.outputs[x] = t.rom_at((uint32_t)(0xB719 + ((8 * x + v) & 0xFF)));
  }
  return c;
}

TEST_F(Bank00HighTest, CodeEncoderMatchesItsDescription) {
  struct Case {
    uint8_t random, old20, old21;
    uint32_t seed;
  };
  for (Case cs : {Case{0x00, 0, 0, 1}, Case{0x07, 0, 0, 2}, Case{0xF2, 0x81, 0x02, 3}, Case{0x01, 0, 0, 4}}) {
    SCOPED_TRACE(cs.seed);
    boot();
    uint32_t s = cs.seed * 2654435761u;
    auto next = [&s]() { return (uint8_t)((s = s * 1103515245u + 12345u) >> 16); };
    for (uint32_t a = 0xB6A9; a < 0xB709; a++) rom_at(a) = (uint8_t)(next() & (next() & 1 ? 0xFF : 0x11));
    for (int x = 0; x < 16; x += 5) rom_at(0xB6A9 + x) = 0;  // some masks 0
    for (uint32_t a = 0xB719; a < 0xB799; a++) rom_at(a) = next();
    for (uint32_t a : {0x1FD1, 0x1FD4, 0x1FD3, 0x1FD7, 0x1FD8, 0x1FB2}) ram(a) = next();
    for (int k = 0; k < 8; k++) ram(0x1FBC + 2 * k) = next();
    ram(0x0020) = cs.old20, ram(0x0021) = cs.old21;
    stub(0x04BE35, 3, [&cs](CpuState *c) { c->A = (uint16_t)((c->A & 0xFF00) | cs.random); });
    Code want = model(*this, cs.random, cs.old20, cs.old21);
    EXPECT_EQ(jsr(bank_00_EFC9_M1X1), 0u);
    for (int j = 0; j < 6; j++) EXPECT_EQ(ram(0x001C + j), want.packed[j]) << j;
    for (int x = 0; x < 16; x++) {
      EXPECT_EQ(ram(0x000C + x), want.values[x]) << x;
      EXPECT_EQ(ram(0xFFCB + x), want.outputs[x]) << x;
    }
    EXPECT_EQ(g_cpu.X, 0xFF);
    EXPECT_EQ(g_cpu.A & 0xFF, want.outputs[0]);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
