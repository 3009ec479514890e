// Routines of $00:9800-$00:9FFF on a synthetic ROM: colour buffer save and restore,
// colour range add and subtract, the screen set-up step, the mode and phase steps and
// the camera descent step; yields at every block finished by the interpreter.
#include "game/bank00_part03.h"

#include <utility>

#include "bank00_part00_04_fixture.h"

namespace {

using b00::Bank00LowTest;

// ---- Colour buffer save and restore -----------------------------------------------------------

TEST_F(Bank00LowTest, ColourBufferSaveAndRestore) {
  for (int i = 0; i < 0x200; i++) wram()[0x0300 + i] = (uint8_t)(i * 7);
  g_cpu.DB = 0x80;
  EXPECT_EQ(call(bank_00_982F_M1X1), 0u);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0x00);
  EXPECT_EQ(g_cpu.Y, 0x80);
  EXPECT_EQ(g_cpu.DB, 0x80);
  EXPECT_EQ(g_cpu.n, 1);  // from the pulled $80
  EXPECT_EQ(wram()[0x1A600 + 5], 5 * 7);
  EXPECT_EQ(wram()[0x1A700 + 1], (uint8_t)(0x181 * 7));
  for (int i = 0; i < 0x200; i++) wram()[0x0300 + i] = 0xEE;
  EXPECT_EQ(call(bank_00_984E_M1X1), 0u);
  for (int i = 0; i < 0x100; i++) EXPECT_EQ(wram()[0x0300 + i], (uint8_t)(i * 7)) << i;
  for (int i = 0x100; i < 0x180; i++) EXPECT_EQ(wram()[0x0300 + i], 0xEE) << i;
  for (int i = 0x180; i < 0x200; i++) EXPECT_EQ(wram()[0x0300 + i], (uint8_t)(i * 7)) << i;
  EXPECT_EQ(wram()[0x00A1], 0x01);
  EXPECT_EQ(g_cpu.A, 0xFF01);
  EXPECT_EQ(g_cpu.X, 0x80);
  EXPECT_EQ(g_cpu.Y, 0x00);

  // The second area at $7F:A400.
  wram()[0x1A400] = 0x31;
  wram()[0x1A57F] = 0x32;
  wram()[0x00A1] = 0;
  EXPECT_EQ(call(bank_00_986B_M1X1), 0u);
  EXPECT_EQ(wram()[0x0300], 0x31);
  EXPECT_EQ(wram()[0x04FF], 0x32);
  EXPECT_EQ(wram()[0x00A1], 0x01);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

// ---- Colour buffer range add and subtract --------------------------------------------------

TEST_F(Bank00LowTest, ColourRangeArithmeticSaturates) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint16_t colour, buffer, want;
    bool decimal;
  } cases[] = {
      {"red caps", bank_00_9893_M1X0, 0x0001, 0x001F, 0x001F, false},
      {"green caps", bank_00_9893_M1X0, 0x0020, 0x03E0, 0x03E0, false},
      {"blue caps (unsigned compare)", bank_00_9893_M1X0, 0x7C00, 0x7C00, 0x7C00, false},
      {"each component alone", bank_00_9893_M1X0, 0x0421, 0x1084, 0x14A5, false},
      {"bit 15 dropped", bank_00_9893_M1X0, 0x0000, 0x8001, 0x0001, false},
      {"decimal add", bank_00_9893_M1X0, 0x0009, 0x0001, 0x0010, true},
      {"floor at 0", bank_00_98F1_M1X0, 0x0005, 0x0003, 0x0000, false},
      {"difference", bank_00_98F1_M1X0, 0x0003, 0x0005, 0x0002, false},
      {"components apart", bank_00_98F1_M1X0, 0x0C03, 0x1005, 0x0402, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    wram_word(0x0000, c.colour);
    for (int k = 0; k < 3; k++) wram_word(0x0310 + 2 * k, c.buffer);
    wram_word(0x0316, 0x5555);
    widths(1, 0);
    g_cpu.d = c.decimal;
    g_cpu.P = cpu_pack_p(&g_cpu);
    g_cpu.X = 0x0010;
    g_cpu.Y = 0x0016;
    g_cpu.D = 0x1234;
    EXPECT_EQ(call(c.fn), 0u);
    for (int k = 0; k < 3; k++) EXPECT_EQ(word(0x0310 + 2 * k), c.want) << k;
    EXPECT_EQ(word(0x0316), 0x5555);
    EXPECT_EQ(g_cpu.X, 0x0016);
    EXPECT_EQ(g_cpu.Y, 0x0016);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
    EXPECT_EQ(g_cpu.D, 0x1234);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(wram()[0x00A1], 0x01);
  }
}

// ---- Screen set-up step ------------------------------------------------------------------------

TEST_F(Bank00LowTest, ScreenSetUpStep) {
  rom(0x00817C, {0x20, 0x30});
  for (uint32_t a = 0x1FAE; a <= 0x1FDA; a++) wram()[a] = 0x99;
  for (uint32_t a = 0x09D8; a < 0x1F76; a++) wram()[a] = 0x77;
  wram()[0x00A0] = 0x10;
  EXPECT_TRUE(call_until_watchdog(bank_00_9995_M1X1));  // it ends in the task's sleep
  const std::pair<uint16_t, uint8_t> bytes[] = {
      {0x1FAE, 0}, {0x1FB2, 0},    {0x1FB3, 0}, {0x1FB4, 2},    {0x1FB6, 0},    {0x1FB7, 0},    {0x1FBA, 0},
      {0x1FBB, 0}, {0x1FCE, 0},    {0x1FCF, 0}, {0x1FD0, 0x40}, {0x1FD1, 0},    {0x1FD2, 0x10}, {0x1FD3, 0},
      {0x1FD4, 0}, {0x1FD5, 0x99}, {0x1FD6, 0}, {0x1FD7, 0},    {0x1FD8, 0x99}, {0x1FDA, 0},    {0x00D0, 2},
      {0x00D1, 0}, {0x00D2, 0},    {0x1000, 0}, {0x1F75, 0},
  };
  for (auto [a, v] : bytes) EXPECT_EQ(wram()[a], v) << std::hex << a;
  EXPECT_EQ(ppu()->vram[0x2000 + 15 * 16], 0xFFFF);
  EXPECT_EQ(ppu()->vram[0x3000 + 15 * 16], 0xFFFF);
  EXPECT_EQ(ppu()->tm, 0x17);
  EXPECT_EQ(word(0x0040), 0x0102);  // the task sleeps one frame
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x6001), 0xE0);
}

// ---- Mode and phase steps --------------------------------------------------------------------------

TEST_F(Bank00LowTest, ModeStepChoosesItsContinuation) {
  struct Case {
    const char *name;
    uint8_t stage, table1, table2;
    uint16_t entry;  // status entry 0-7 set (bit k)
    uint8_t want_d2, want_1fd5;
  } cases[] = {
      {"no stage", 0, 0x00, 0xFF, 0x00, 4, 1},   {"stage table zero", 3, 0x00, 0xFF, 0xFF, 4, 1},
      {"shared bit", 3, 0x01, 0x04, 0x04, 4, 1}, {"no entry set", 3, 0x01, 0xFF, 0x00, 2, 0},
      {"other bits", 3, 0x01, 0x03, 0xFC, 2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    wram()[0x1FAE] = c.stage;
    wram()[0x1FD5] = 0x77;
    rom(0x00891D + c.stage, {c.table1});
    rom(0x00892C + c.stage, {c.table2});
    for (int k = 0; k < 8; k++) wram()[0x1FBC + 2 * k] = (c.entry >> k & 1) ? 0x40 : 0x00;
    EXPECT_EQ(call(bank_00_9A4B_M1X1), 0u);
    EXPECT_EQ(wram()[0x00D2], c.want_d2);
    EXPECT_EQ(wram()[0x1FD5], c.want_1fd5);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_d2);
    EXPECT_EQ(g_cpu.X, c.stage);
  }
}

TEST_F(Bank00LowTest, ModeStepPaysForPageCrossings) {
  // X = $E2 and $E3 at $891D,X: the second crosses into $8A00 and costs a cycle more.
  uint64_t clocks[2];
  for (int i = 0; i < 2; i++) {
    boot();
    uint8_t x = (uint8_t)(0xE2 + i);
    wram()[0x1FAE] = x;
    rom(0x00891D + x, {0x00});
    call(bank_00_9A4B_M1X1);
    clocks[i] = g_cpu.master_cycles;
  }
  EXPECT_EQ(clocks[1] - clocks[0], 8u);
}

TEST_F(Bank00LowTest, PhaseStepQueuesItsRequest) {
  wram()[0x1FB6] = 0x33;
  wram()[0x00D7] = 0x12;
  wram()[0x09D3] = 0x1E;
  EXPECT_EQ(call(bank_00_9DA2_M1X1), 0u);
  EXPECT_EQ(wram()[0x00D3], 2);
  EXPECT_EQ(wram()[0x1FB6], 0);
  EXPECT_EQ(wram()[0x09C0], 0xF6);
  EXPECT_EQ(wram()[0x09C1], 0x02);
  EXPECT_EQ(wram()[0x09D3], 0x00);
  EXPECT_EQ(wram()[0x00D6], 0x3C);
  EXPECT_EQ(wram()[0x00D7], 0x12);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x3C);
  EXPECT_EQ(g_cpu.Y, 2);
}

// ---- Camera descent step -----------------------------------------------------------------------

TEST_F(Bank00LowTest, CameraDescent) {
  struct Case {
    const char *name;
    uint16_t y, target, want_y;
    bool passed;
  } cases[] = {
      {"reaches the target exactly", 0x0100, 0x0120, 0x0120, false},
      {"still above", 0x0100, 0x0200, 0x0120, false},
      {"passes it: clamp", 0x0110, 0x0120, 0x0120, true},
      {"far above reads as negative", 0x9000, 0x0100, 0x9020, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    wram_word(0x1E60, c.y);
    wram_word(0x00D6, c.target);
    wram()[0x00D3] = 4;
    g_cpu.c = 1;  // the carry at entry has no effect
    EXPECT_EQ(call(bank_00_9E6C_M1X1), 0u);
    EXPECT_EQ(word(0x1E60), c.want_y);
    EXPECT_EQ(wram()[0x00D3], c.passed ? 6 : 4);
    if (c.passed) {
      EXPECT_EQ(word(0x1E7C), c.target);
      EXPECT_EQ(word(0x1E82), 0x00E0);
      EXPECT_EQ(word(0x1E86), 0x00E0);
      EXPECT_EQ(word(0x0072), 0x8675);  // the task of slot 4 is started
      EXPECT_EQ(g_cpu.D, 0x0000);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, b00::kStackTop);
  }
}

}  // namespace
