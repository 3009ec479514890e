// Routines of $00:9000-$00:97FF on a synthetic ROM: the tile-map upload and work-RAM
// clears, the steps of the timed presentation sequence, the window opening step and
// set-up, the colour flash and the scrolling layer; yields at every block finished by
// the interpreter.
#include "game/bank00_part02.h"

#include <utility>

#include "bank00_part00_04_fixture.h"

namespace {

using b00::Bank00LowTest;

using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

// ---- Tile-map upload and clears -----------------------------------------------------------

TEST_F(Bank00LowTest, TileMapUploadReplacesThePalette) {
  for (int n = 0; n < 1024; n++) {
    wram()[0x10000 + 2 * n] = (uint8_t)n;
    wram()[0x10000 + 2 * n + 1] = (uint8_t)(n & 1 ? 0xFF : 0x03);
  }
  widths(1, 0);
  g_cpu.A = 0x0014;  // palette 5
  g_cpu.Y = 0x7C00;
  EXPECT_EQ(call(bank_00_90B6_M1X0), 0u);
  const uint16_t *v = ppu()->vram;
  EXPECT_EQ(v[0x7C00], 0x1700);  // $03 keeps bits 0-1, palette 5 in bits 2-4
  EXPECT_EQ(v[0x7C01], 0xF701);  // $FF keeps bits 7-5 and 1-0
  EXPECT_EQ(v[0x7FFF], 0xF7FF);
  EXPECT_EQ(wram()[0x0000], 0x14);
  EXPECT_EQ(g_cpu.X, 0x0800);
  EXPECT_EQ(g_cpu.Y, 0x0000);
  EXPECT_EQ(g_cpu.x, 0);

  // Bits outside 4-2 in A are ORed into every entry as well.
  boot();
  widths(1, 0);
  g_cpu.A = 0x80;
  g_cpu.Y = 0x1000;
  call(bank_00_90B6_M1X0);
  EXPECT_EQ(ppu()->vram[0x1000], 0x8000);
}

TEST_F(Bank00LowTest, WorkRamClears) {
  memset(wram(), 0x66, 0x20000);
  g_cpu.DB = 0x12;
  EXPECT_EQ(call(bank_00_90DE_M1X1), 0u);
  EXPECT_EQ(wram()[0x09D7], 0x66);
  EXPECT_EQ(wram()[0x09D8], 0x00);
  EXPECT_EQ(wram()[0x0AE7], 0x00);
  EXPECT_EQ(wram()[0x0AE8], 0x66);
  EXPECT_EQ(g_cpu.X, 0xFE);

  EXPECT_EQ(call(bank_00_90ED_M1X1), 0u);
  EXPECT_EQ(wram()[0x27FF], 0x66);
  EXPECT_EQ(wram()[0x2800], 0x00);
  EXPECT_EQ(wram()[0xA5FF], 0x00);
  EXPECT_EQ(wram()[0xA600], 0x66);
  EXPECT_EQ(g_cpu.DB, 0x06);

  g_cpu.DB = 0x12;
  EXPECT_EQ(call(bank_00_9101_M1X1), 0u);
  EXPECT_EQ(wram()[0xE7FF], 0x66);
  EXPECT_EQ(wram()[0xE800], 0x00);
  EXPECT_EQ(wram()[0xEBFF], 0x00);
  EXPECT_EQ(wram()[0xEC00], 0x66);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

// ---- Sequence steps ---------------------------------------------------------------------------

TEST_F(Bank00LowTest, SequenceStepsOneCall) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    Bytes before, after;
  } cases[] = {
      {"9170 first step",
       bank_00_9170_M1X1,
       {{0x3B, 0}},
       {{0xD8, 0x30}, {0x3B, 2}, {0x70, 1}, {0x72, 0x75}, {0x73, 0x86}}},
      {"9186 not due", bank_00_9186_M1X1, {{0xD8, 5}, {0x3B, 2}}, {{0xD8, 4}, {0x3B, 2}}},
      {"9186 due", bank_00_9186_M1X1, {{0xD8, 1}}, {{0xD8, 4}, {0xD9, 0x80}, {0x3B, 4}}},
      {"91D2 due", bank_00_91D2_M1X1, {{0xD9, 1}, {0x3A, 4}, {0x3B, 6}}, {{0xD9, 0}, {0x3A, 6}, {0x3B, 6}}},
      {"9254 first step",
       bank_00_9254_M1X1,
       {{0x3B, 2}},
       {{0xD8, 0x30}, {0x3B, 4}, {0xCA, 0x92}, {0xCB, 0x1F}, {0xCC, 0x1F}, {0xCD, 0x1F}, {0x72, 0x75}}},
      {"926B due",
       bank_00_926B_M1X1,
       {{0xD8, 1}, {0x3B, 2}, {0x1F2B, 7}, {0x1F55, 9}},
       {{0xD8, 4}, {0xD9, 0x80}, {0x3B, 4}, {0x1F2B, 8}, {0x1F55, 10}}},
      {"92C1 no condition", bank_00_92C1_M1X1, {{0xB6, 0x77}, {0xCB, 5}}, {{0xB6, 0x77}, {0xCB, 5}}},
      {"92C1 odd frame",
       bank_00_92C1_M1X1,
       {{0x1F50, 1}, {0x09CB, 3}, {0xB6, 0x77}, {0xCB, 5}},
       {{0xB6, 0}, {0xCB, 5}}},
      {"92C1 last step",
       bank_00_92C1_M1X1,
       {{0x1F50, 1}, {0xCB, 0}, {0xCC, 3}, {0xCD, 1}, {0x3B, 2}},
       {{0xCB, 0xFF}, {0xCC, 2}, {0xCD, 0}, {0x3B, 4}}},
      {"92DC busy", bank_00_92DC_M1X1, {{0x60, 1}, {0x3B, 2}}, {{0x3B, 2}}},
      {"92DC free", bank_00_92DC_M1X1, {{0x3B, 2}}, {{0x3B, 4}}},
      {"92E6 start at $20", bank_00_92E6_M1X1, {{0xD9, 0x20}}, {{0xD9, 0x1F}, {0x72, 0x87}, {0x73, 0x86}}},
      {"92E6 due",
       bank_00_92E6_M1X1,
       {{0xD9, 1}, {0x3A, 2}, {0x3B, 4}},
       {{0xD9, 0x60}, {0x1F36, 0x80}, {0x3A, 4}, {0x3B, 0}, {0x72, 0}}},
      {"9374 due", bank_00_9374_M1X1, {{0xD8, 1}}, {{0xD8, 0}, {0x3B, 2}}},
      {"9383 free", bank_00_9383_M1X1, {{0x3B, 2}}, {{0xD9, 0xC0}, {0x3B, 4}}},
      {"9391 due", bank_00_9391_M1X1, {{0xD9, 1}, {0x3A, 0}, {0x3B, 4}}, {{0xD9, 0x20}, {0x3A, 2}, {0x3B, 0}}},
      {"9415", bank_00_9415_M1X1, {{0x3B, 2}}, {{0x00C1, 4}, {0x3B, 4}, {0x72, 0x75}}},
      {"9532 due", bank_00_9532_M1X1, {{0xD9, 1}, {0x3A, 2}, {0x3B, 4}}, {{0x3A, 4}, {0x3B, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    for (auto [a, v] : c.before) wram()[a] = v;
    EXPECT_EQ(call(c.fn), 0u);
    for (auto [a, v] : c.after) EXPECT_EQ(wram()[a], v) << std::hex << a;
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, b00::kStackTop);
  }
}

TEST_F(Bank00LowTest, TimersCountTheirCalls) {
  // Timer B at $20: the task starts on the first call, the step completes on the 32nd.
  wram()[0xD9] = 0x20;
  int calls = 0;
  while (wram()[0x3A] == 0 && calls < 300) {
    call(bank_00_92E6_M1X1);
    calls++;
  }
  EXPECT_EQ(calls, 32);
  // Timer B at 0 runs 256 calls; the task starts on the 225th.
  boot();
  calls = 0;
  int started = 0;
  while (wram()[0x3A] == 0 && calls < 300) {
    call(bank_00_9391_M1X1);
    calls++;
    if (!started && wram()[0x0072] == 0x87) started = calls;
  }
  EXPECT_EQ(calls, 256);
  EXPECT_EQ(started, 225);
  // The fade: from $1F in all three it completes on the 31st call with an even counter.
  boot();
  wram()[0x1F50] = 1;
  wram()[0xCB] = wram()[0xCC] = wram()[0xCD] = 0x1F;
  calls = 0;
  for (int frame = 0; wram()[0x3B] == 0 && frame < 200; frame++) {
    wram()[0x09CB] = (uint8_t)frame;
    call(bank_00_92C1_M1X1);
    if ((frame & 1) == 0) calls++;
  }
  EXPECT_EQ(calls, 31);
  EXPECT_EQ(wram()[0xCB], 0);
  EXPECT_EQ(wram()[0xCC], 0);
}

TEST_F(Bank00LowTest, MovingLayerDispatchesOnTheSubState) {
  struct Case {
    uint8_t sub;
    uint16_t pos, pos_after;
    Bytes before, after;
  } cases[] = {
      {0, 0x0100, 0x00F8, {{0xD8, 1}}, {{0x3B, 2}}},
      {2, 0x0004, 0xFFFC, {}, {{0xD9, 0xC0}, {0x3B, 4}}},
      {4, 0x0010, 0x0008, {{0xD9, 1}}, {{0xD9, 0x20}, {0x3A, 2}, {0x3B, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sub);
    boot();
    wram()[0x3B] = c.sub;
    wram_word(0x00B9, c.pos);
    for (auto [a, v] : c.before) wram()[a] = v;
    EXPECT_EQ(call(bank_00_935B_M1X1), 0u);
    EXPECT_EQ(word(0x00B9), c.pos_after);
    for (auto [a, v] : c.after) EXPECT_EQ(wram()[a], v) << std::hex << a;
    EXPECT_EQ(g_cpu.S, b00::kStackTop);
  }
  // A sub-state above 5 goes to the interpreter at the word the table's ROM holds.
  boot();
  wram()[0x3B] = 6;
  rom_word(0x00936E + 6, 0x9532);  // the step at $9532, interpreted
  wram()[0xD9] = 1;
  EXPECT_EQ(call(bank_00_935B_M1X1), 0u);
  EXPECT_EQ(wram()[0x3A], 2);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

// ---- Window opening effect and set-up ------------------------------------------------------------

TEST_F(Bank00LowTest, WindowOpeningStep) {
  wram_word(0x00DE, 0x0018);
  wram_word(0x00E0, 0x0090);
  wram()[0x1F55] = 3;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(call(bank_00_947B_M1X1), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);  // the table rebuild at $03:B97C
  EXPECT_EQ(word(0x00DE), 0x0018);
  EXPECT_EQ(word(0x00E0), 0x0090);
  EXPECT_EQ(wram()[0x3B], 2);
  EXPECT_EQ(wram()[0x00CA], 3);
  EXPECT_EQ(wram()[0x1F55], 4);
  EXPECT_EQ(g_cpu.m, 1);

  boot();
  wram_word(0x00DE, 0x0080);
  wram_word(0x00E0, 0x0100);
  wram()[0xD8] = wram()[0xD9] = 9;
  int calls = 0;
  while (wram()[0x3B] == 0 && calls < 100) {
    call(bank_00_947B_M1X1);
    calls++;
  }
  EXPECT_EQ(calls, 53);
  EXPECT_EQ(word(0x00E0), 0x0100 + 104);
  EXPECT_EQ(wram()[0xD8], 0);
  EXPECT_EQ(wram()[0xD9], 0);
}

TEST_F(Bank00LowTest, WindowTableRebuildKeepsStatusAndDirectPage) {
  widths(0, 1);
  g_cpu.D = 0x0A18;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(call(bank_00_95DC_M0X1), 0u);
  EXPECT_EQ(g_cpu.D, 0x0A18);
  EXPECT_EQ(cpu_mirrors_to_p(&g_cpu), p);
}

TEST_F(Bank00LowTest, WindowSetUpCopiesTheRecordsFromRom) {
  for (int i = 0; i < 7; i++) rom(0x06B557 + i, {(uint8_t)(0x10 + i)});
  for (int i = 0; i < 7; i++) rom(0x06883B + i, {(uint8_t)(0x20 + i)});
  for (int i = 0; i < 20; i++) rom(0x068842 + i, {(uint8_t)(0x40 + i)});
  wram()[0x00CF] = 0xFF;
  wram_word(0x00BD, 0x1234);
  g_cpu.DB = 0x80;  // registers and low work RAM, as in bank $00
  EXPECT_EQ(call(bank_00_9571_M1X1), 0u);
  for (int i = 0; i < 7; i++) EXPECT_EQ(wram()[0x08D1 + i], 0x10 + i);
  EXPECT_EQ(wram()[0x00C1], 0x17);
  EXPECT_EQ(wram()[0x00C2], 0x17);
  EXPECT_EQ(wram()[0x00C5], 0x33);
  EXPECT_EQ(wram()[0x00C8], 0x33);
  EXPECT_EQ(wram()[0x00C6], 0x02);
  EXPECT_EQ(wram()[0x00CF], 0xF7);
  EXPECT_EQ(wram()[0x00CA], 0x01);
  EXPECT_EQ(word(0x00BD), 0);
  EXPECT_EQ(ppu()->bgsc[2], 0x0A);
  EXPECT_EQ(ppu()->tmw, 0x17);
  EXPECT_EQ(g_cpu.DB, 0x80);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0x5E);
  EXPECT_EQ(g_cpu.Y, 0xD8);

  EXPECT_EQ(call(bank_00_95BD_M1X1), 0u);
  for (int i = 0; i < 7; i++) EXPECT_EQ(wram()[0x08D8 + i], 0x20 + i);
  for (int i = 0; i < 20; i++) EXPECT_EQ(wram()[0x0952 + i], 0x40 + i);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0x56);
  EXPECT_EQ(g_cpu.Y, 0x66);
  EXPECT_EQ(g_cpu.DB, 0x80);
}

// ---- Colour flash and scrolling layer ----------------------------------------------------------

TEST_F(Bank00LowTest, ColourFlashSteps) {
  struct Case {
    const char *name;
    Bytes before, after;
  } cases[] = {
      {"decay with the others out", {{0xCB, 5}, {0xCC, 0}, {0xCD, 7}}, {{0xCB, 4}, {0xCC, 0}, {0xCD, 7}}},
      {"decay of all three", {{0xCB, 5}, {0xCC, 2}, {0xCD, 2}}, {{0xCB, 4}, {0xCC, 1}, {0xCD, 1}}},
      {"new random delay", {{0xCB, 0}, {0xD8, 0}}, {{0xD8, 0xB7 & 0x1F}, {0xCC, 0}}},
      {"delay counting", {{0xD8, 5}}, {{0xD8, 4}, {0xCB, 0}}},
      {"flash starts", {{0xD8, 1}}, {{0xD8, 0}, {0xCB, 0x0A}, {0xCC, 2}, {0xCD, 2}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    rom(0x04BE35, {0xA9, 0xB7, 0x6B});  // the random routine's stand-in: LDA #$B7; RTL
    for (auto [a, v] : c.before) wram()[a] = v;
    EXPECT_EQ(call(bank_00_95ED_M1X1), 0u);
    for (auto [a, v] : c.after) EXPECT_EQ(wram()[a], v) << std::hex << a;
  }
}

TEST_F(Bank00LowTest, ScrollingLayerDrawsThenMoves) {
  wram_word(0x00B9, 0x01FF);
  wram_word(0x00BB, 0x0040);
  wram()[0xD8] = 1;
  g_cpu.D = 0x0000;
  g_cpu.DB = 0x7E;
  EXPECT_EQ(call(bank_00_9619_M1X1), 0u);
  EXPECT_EQ(word(0x0000), 0x01FF + 0x0108);  // the column drawn is for the old position
  EXPECT_EQ(word(0x0002), 0x0040);
  EXPECT_EQ(word(0x00B9), 0x0000);
  EXPECT_EQ(wram()[0xD8], 4);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.DB, 0x7E);

  boot();
  wram_word(0x00B9, 0xFF00);
  widths(1, 1);
  g_cpu.D = 0x0000;
  EXPECT_EQ(call(bank_00_9637_M1X1), 0u);
  EXPECT_EQ(word(0x0000), 0x0008);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank00LowTest, RowWithoutVariantRunsInTheInterpreter) {
  rom(0x0096F6, {0x60});  // RTS
  uint32_t hits = interp_tier_hit_count();
  uint16_t pushed = b00::kCallSite + 2;
  cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)(pushed >> 8));
  cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)pushed);
  EXPECT_EQ(bank_00_96F6(&g_cpu), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

}  // namespace
