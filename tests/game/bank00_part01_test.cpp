// Routines of $00:8800-$00:8FFF on a synthetic ROM: the screen reset sequence and its
// helpers, the sprite table clear, and the layer hop records with their mode handlers;
// yields at every block finished by the interpreter.
#include "game/bank00_part01.h"

#include "bank00_part00_04_fixture.h"
#include "game/bank00_part00.h"
#include "runtime/recomp_hw.h"

namespace {

using b00::Bank00LowTest;

// ---- Screen reset sequence -------------------------------------------------------------

TEST_F(Bank00LowTest, ObjectAreaClearKeepsItsNeighbours) {
  for (uint32_t a = 0x09D0; a < 0x1F80; a++) wram()[a] = 0x5A;
  g_cpu.DB = 0x7E;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(call(bank_00_8841_M1X1), 0u);
  EXPECT_EQ(wram()[0x09D7], 0x5A);
  EXPECT_EQ(wram()[0x09D8], 0x00);
  EXPECT_EQ(wram()[0x1F75], 0x00);
  EXPECT_EQ(wram()[0x1F76], 0x5A);
  EXPECT_EQ(g_cpu.DB, 0x7E);
  EXPECT_EQ(cpu_mirrors_to_p(&g_cpu), p);
  EXPECT_EQ(g_cpu.X, 0x76);
  EXPECT_EQ(g_cpu.Y, 0x00);
}

TEST_F(Bank00LowTest, HdmaOffClearsTheRecordHeads) {
  for (uint32_t a = 0x08D1; a < 0x0900; a++) wram()[a] = 0x11;
  cpu_write8(&g_cpu, 0x00, 0x420C, 0x0F);
  g_cpu.A = 0x1234;
  EXPECT_EQ(call(bank_00_8824_M1X1), 0u);
  for (uint32_t a = 0x08D1; a < 0x0900; a += 7) EXPECT_EQ(wram()[a], 0x00) << std::hex << a;
  EXPECT_EQ(wram()[0x08D2], 0x11);
  EXPECT_EQ(g_halyard_last_hdmaen, 0x00);
  EXPECT_EQ(g_cpu.A, 0x1234);
}

TEST_F(Bank00LowTest, SpriteClearHidesEverySprite) {
  for (uint16_t a = 0x6000; a < 0x6220; a++) cpu_write8(&g_cpu, 0x00, a, 0x33);
  EXPECT_EQ(call(bank_00_8703_M1X1), 0u);
  for (uint16_t a = 0x6000; a < 0x6200; a++)
    EXPECT_EQ(cpu_read8(&g_cpu, 0x00, a), (a & 3) == 1 ? 0xE0 : 0x33) << std::hex << a;
  for (uint16_t a = 0x6200; a < 0x6220; a++) EXPECT_EQ(cpu_read8(&g_cpu, 0x00, a), 0x00) << std::hex << a;
  EXPECT_EQ(g_cpu.X, 0xFF);
  EXPECT_EQ(g_cpu.A & 0xFF, 0xE0);
}

TEST_F(Bank00LowTest, SpriteClearThenTaskYield) {
  wram()[0x00A3] = 0x10;
  wram()[0x00A0] = 0x20;
  EXPECT_TRUE(call_until_watchdog(bank_00_86F5_M1X1));
  EXPECT_EQ(wram()[0x00A3], 0x17);
  EXPECT_EQ(word(0x0050), 0x0102);  // the task sleeps in its slot
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x6005), 0xE0);
}

TEST_F(Bank00LowTest, ScreenResetSequence) {
  rom(0x00817C, {0x20, 0x30});
  for (uint32_t a = 0x09D8; a < 0x1F76; a++) wram()[a] = 0x77;
  wram()[0x09D1] = 0x44;
  wram()[0x00C4] = 0x44;
  wram()[0x00A0] = 0x30;
  EXPECT_TRUE(call_until_watchdog(bank_00_88E9_M1X1));  // it ends in the scheduler's wait
  EXPECT_EQ(wram()[0x0039], 0x02);
  EXPECT_EQ(wram()[0x00D6], 0x3C);
  EXPECT_EQ(wram()[0x09D1], 0x00);
  EXPECT_EQ(wram()[0x00C4], 0x00);
  EXPECT_EQ(ppu()->vram[0x2000 + 15 * 16], 0xFFFF);  // both tile sets
  EXPECT_EQ(ppu()->vram[0x3000 + 15 * 16], 0xFFFF);
  EXPECT_EQ(ppu()->tm, 0x17);       // the PPU reset ran
  EXPECT_EQ(wram()[0x1000], 0x00);  // the object area is clear
  EXPECT_EQ(wram()[0x00A3] & 0x07, 0x07);
  EXPECT_EQ(word(0x0060), 0x0102);  // the task sleeps in slot 3
}

// ---- Layer hop records --------------------------------------------------------------------

class HopTest : public Bank00LowTest {
 public:
  static constexpr uint32_t kRec = 0x0A18;
  uint8_t &f(uint32_t rec, int off) { return wram()[rec + off]; }
  uint16_t fword(uint32_t rec, int off) { return (uint16_t)(f(rec, off) | f(rec, off + 1) << 8); }
  void run() { EXPECT_EQ(call(bank_00_8A40_M1X1), 0u); }
};

TEST_F(HopTest, OnlyRecordsInUseRunAndCopy) {
  f(kRec, 0) = 0;
  f(kRec, 8) = 7;
  f(kRec + 0x20, 0) = 1;
  f(kRec + 0x20, 1) = 1;
  f(kRec + 0x20, 8) = 7;
  wram_word(kRec + 0x20 + 3, 0x1234);
  wram_word(kRec + 0x20 + 6, 0x5678);
  wram_word(0x09D9, 0xAAAA);
  run();
  EXPECT_EQ(f(kRec, 8), 7);             // not run
  EXPECT_EQ(word(0x09D9), 0xAAAA);      // not copied
  EXPECT_EQ(f(kRec + 0x20, 8), 3);      // mode 7 -> 3
  EXPECT_EQ(word(0x09D9 + 8), 0x1234);  // slot 1's pair
  EXPECT_EQ(word(0x09DD + 8), 0x5678);
  EXPECT_EQ(g_cpu.D, 0);
}

TEST_F(HopTest, ModeZeroSavesThePaletteOnlyForSlotZero) {
  // The start tables at $87F4 and $87F6 are bytes of the colour-tile routine's code:
  // STA $02 / LDY #$02 / LDA #.. give delays $02, $A0 and palette offsets $02, $A9.
  f(kRec, 0) = 1;
  f(kRec + 0x20, 0) = 1;
  f(kRec + 0x20, 1) = 1;
  uint32_t hits = interp_tier_hit_count();
  run();
  EXPECT_EQ(interp_tier_hit_count(), hits + 3);  // slot 0: save and fade; slot 1: fade
  EXPECT_EQ(f(kRec, 0x0F), 0x02);
  EXPECT_EQ(f(kRec, 0x10), 0x02);
  EXPECT_EQ(f(kRec + 0x20, 0x0F), 0xA0);
  EXPECT_EQ(f(kRec + 0x20, 0x10), 0xA9);
  EXPECT_EQ(f(kRec, 0x13), 4);
  EXPECT_EQ(f(kRec, 8), 1);
  EXPECT_EQ(fword(kRec, 3), 0xFFB1);
  EXPECT_EQ(fword(kRec, 6), 0x0047);
  EXPECT_EQ(wram()[0x08C0], 0xA9);  // the last fade's target palette
}

TEST_F(HopTest, OneHopRisesForTwentyOneFrames) {
  f(kRec, 0) = 1;
  f(kRec, 8) = 2;
  f(kRec, 0x13) = 4;
  run();  // mode 2: start point, speeds, level 31
  ASSERT_EQ(f(kRec, 8), 3);
  int rising = 0;
  while (f(kRec, 8) == 3 && rising < 100) {
    run();
    rising++;
  }
  EXPECT_EQ(rising, 22);  // 21 moves, then the call that counts the hop
  EXPECT_EQ(f(kRec, 8), 4);
  EXPECT_EQ(f(kRec, 0x13), 3);
  EXPECT_EQ(f(kRec, 0x11), 0);
  EXPECT_EQ(fword(kRec, 3), (uint16_t)(0xFFB1 + (21 * 0x3CF) / 256));
  EXPECT_EQ(f(kRec, 2), (21 * 0x3CF) & 0xFF);
  EXPECT_EQ(word(0x09D9), fword(kRec, 3));
  EXPECT_EQ(word(0x09DD), fword(kRec, 6));
}

TEST_F(HopTest, ModeThreeEdges) {
  struct Case {
    const char *name;
    uint8_t level, v0, v1, v2, hops;
    uint8_t want_level, want_v0, want_v1, want_v2, want_mode, want_on;
  } cases[] = {
      {"level floors at 0", 1, 0x00, 0x00, 0xFF, 4, 0, 0x50, 0x00, 0xFF, 3, 1},
      {"pull turns the speed", 9, 0xF0, 0xFF, 0xFF, 4, 7, 0x40, 0x00, 0x00, 3, 1},
      {"top of the hop", 5, 0x10, 0x00, 0x00, 2, 3, 0x10, 0x00, 0x00, 4, 1},
      {"last hop switches off", 5, 0x10, 0x00, 0x00, 1, 3, 0x10, 0x00, 0x00, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    f(kRec, 0) = 1;
    f(kRec, 8) = 3;
    f(kRec, 0x11) = c.level;
    f(kRec, 9) = c.v0;
    f(kRec, 0x0A) = c.v1;
    f(kRec, 0x0B) = c.v2;
    f(kRec, 0x13) = c.hops;
    wram_word(kRec + 3, 0x0102);
    run();
    EXPECT_EQ(f(kRec, 0x11), c.want_level);
    EXPECT_EQ(f(kRec, 9), c.want_v0);
    EXPECT_EQ(f(kRec, 0x0A), c.want_v1);
    EXPECT_EQ(f(kRec, 0x0B), c.want_v2);
    EXPECT_EQ(f(kRec, 8), c.want_mode);
    EXPECT_EQ(f(kRec, 0), c.want_on);
    EXPECT_EQ(word(0x09D9), fword(kRec, 3));  // copied even in the call that switches off
  }
}

TEST_F(HopTest, FadeOutRestartsTheHop) {
  f(kRec, 0) = 1;
  f(kRec, 8) = 4;
  f(kRec, 0x11) = 30;
  run();
  EXPECT_EQ(f(kRec, 0x11), 33);
  EXPECT_EQ(f(kRec, 8), 2);
}

TEST_F(Bank00LowTest, PositionWordsCopy) {
  for (int k = 0; k < 6; k++) wram_word(0x09D9 + 4 * k, (uint16_t)(0x1111 * (k + 1)));
  EXPECT_EQ(call(bank_00_8BB8_M1X1), 0u);
  for (int k = 0; k < 6; k++) EXPECT_EQ(word(0x00B5 + 2 * k), 0x1111 * (k + 1)) << k;
  EXPECT_EQ(g_cpu.m, 1);
}

}  // namespace
