// Tests of the translated routines of $00:D000-$00:D7FF: the direct VRAM writers and
// their queued forms (the same words on both roads), the mirrored blocks and the
// variable gauge, the screen parameter copy, the DMA save and restore of the VRAM
// block, and the player selection switch with its record sweeps.
#include "game/bank00_part0a.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

class ScreenTest : public Bank00HighTest {
 public:
  void SetUp() override {
    Bank00HighTest::SetUp();
    force_blank();
  }
  void force_blank() { cpu_write8(&g_cpu, 0, 0x2100, 0x80); }
  uint16_t vram(uint16_t word) { return g_snes->ppu->vram[word & 0x7FFF]; }
  // The data words of the queue entry at $0600 + offset.
  std::vector<uint16_t> queued_words(uint8_t offset) {
    std::vector<uint16_t> w;
    for (int i = 0; i < ram(0x0603 + offset); i += 2)
      w.push_back((uint16_t)(ram(0x0604 + offset + i) | ram(0x0605 + offset + i) << 8));
    return w;
  }
  std::vector<uint16_t> vram_words(uint16_t at, int n) {
    std::vector<uint16_t> w;
    for (int i = 0; i < n; i++) w.push_back(vram((uint16_t)(at + i)));
    return w;
  }
  // The gauge of u units with attribute a as the description draws it.
  static std::vector<uint16_t> gauge(int u, uint8_t a) {
    std::vector<uint16_t> w = {(uint16_t)(a << 8 | 0x10)};
    for (int k = 1; k <= 7; k++) {
      int fill = std::min(4, std::max(0, u - 4 * (k - 1)));
      w.push_back((uint16_t)(a << 8 | (0x11 + fill)));
    }
    w.push_back((uint16_t)(a << 8 | 0x16));
    return w;
  }
};

TEST_F(ScreenTest, GaugeDirectAndQueuedWriteTheSameWords) {
  set_rom_word(0x009FAA + 6, 0x5123);
  for (int units : {0, 1, 4, 5, 17, 28, 31}) {
    SCOPED_TRACE(units);
    boot();
    force_blank();
    set_rom_word(0x009FAA + 6, 0x5123);
    cpu_write8(&g_cpu, 0, 0x2115, 0x80);
    g_cpu.A = 0x3C, g_cpu.X = 6, g_cpu.Y = (uint16_t)units;
    EXPECT_EQ(jsr(bank_00_D191_M1X1), 0u);
    EXPECT_EQ(vram_words(0x5123, 9), gauge(units, 0x3C));
    ram(0x00A5) = 0x20;
    g_cpu.A = 0x3C, g_cpu.X = 6, g_cpu.Y = (uint16_t)units;
    EXPECT_EQ(jsr(bank_00_D2D7_M1X1), 0u);
    EXPECT_EQ(ram(0x0620), 0x80);
    EXPECT_EQ(ram(0x0621) | ram(0x0622) << 8, 0x5123);
    EXPECT_EQ(ram(0x0623), 0x12);
    EXPECT_EQ(queued_words(0x20), gauge(units, 0x3C));
    EXPECT_EQ(ram(0x00A5), 0x36);
    EXPECT_EQ(g_cpu.X, 6);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x3C);
  }
}

TEST_F(ScreenTest, GaugePageHighlightsTheRowTheSelectionNames) {
  for (int i = 0; i <= 0x14; i += 2) set_rom_word(0x009FAA + i, (uint16_t)(0x5000 + 0x20 * i));
  ram(0x0A0B) = 6;  // row 4 highlighted
  for (int x = 0; x <= 0x12; x += 2) ram(0x1FBC + x) = (uint8_t)(x == 8 ? 0x1F : x == 4 ? 0x45 : 0x05);
  EXPECT_EQ(jsr(bank_00_D113_M1X1), 0u);
  EXPECT_EQ(vram_words(0x5000 + 0x20 * 0x14, 9), gauge(28, 0x3C));
  EXPECT_EQ(vram_words(0x5000 + 0x20 * 4, 9), gauge(5, 0x30));
  EXPECT_EQ(vram(0x5000 + 0x20 * 8), 0);  // bit 6 clear: not drawn
  EXPECT_EQ(ram(0x0006), 4);
  EXPECT_EQ(g_cpu.X, 0xFE);
}

TEST_F(ScreenTest, StringAndBlockDirectAndQueued) {
  set_rom_word(0x009FD8 + 4, 0x5400);
  set_rom_word(0x00A010 + 4, 0x1E00);
  set_ram(0x1E00, {0x41, 0x42, 0x43, 0x00});
  set_rom_word(0x009FC0 + 4, 0x5500);
  set_rom_word(0x009FF0 + 4, 0x0120);
  cpu_write8(&g_cpu, 0, 0x2115, 0x80);
  g_cpu.A = 0x30, g_cpu.X = 4;
  EXPECT_EQ(jsr(bank_00_D250_M1X1), 0u);
  EXPECT_EQ(vram_words(0x5400, 3), (std::vector<uint16_t>{0x3041, 0x3042, 0x3043}));
  EXPECT_EQ(g_cpu.Y, 3);
  g_cpu.A = 0x28;
  EXPECT_EQ(jsr(bank_00_D275_M1X1), 0u);
  EXPECT_EQ(vram_words(0x5500, 2), (std::vector<uint16_t>{0x2920, 0x2921}));
  EXPECT_EQ(vram_words(0x5520, 2), (std::vector<uint16_t>{0x2930, 0x2931}));

  ram(0x00A5) = 0x10;
  g_cpu.A = 0x30, g_cpu.X = 4;
  EXPECT_EQ(jsr(bank_00_D373_M1X1), 0u);
  EXPECT_EQ(ram(0x0611) | ram(0x0612) << 8, 0x5400);
  EXPECT_EQ(queued_words(0x10), (std::vector<uint16_t>{0x3041, 0x3042, 0x3043}));
  EXPECT_EQ(ram(0x00A5), 0x1A);
  EXPECT_EQ(g_cpu.X, 4);
  g_cpu.A = 0x28;
  EXPECT_EQ(jsr(bank_00_D3C9_M1X1), 0u);
  EXPECT_EQ(ram(0x061B) | ram(0x061C) << 8, 0x5500);
  EXPECT_EQ(ram(0x0623) | ram(0x0624) << 8, 0x5520);
  EXPECT_EQ(queued_words(0x1A), (std::vector<uint16_t>{0x2920, 0x2921}));
  EXPECT_EQ(queued_words(0x22), (std::vector<uint16_t>{0x2930, 0x2931}));
  EXPECT_EQ(ram(0x00A5), 0x2A);
}

TEST_F(ScreenTest, EmptyStringsQueueFourBytes) {
  set_rom_word(0x00A010, 0x1E00);
  ram(0x1E00) = 0;
  rom_at(0x00A07F) = 0;
  g_cpu.A = 0x30, g_cpu.X = 0;
  EXPECT_EQ(jsr(bank_00_D373_M1X1), 0u);
  EXPECT_EQ(ram(0x0603), 0);
  EXPECT_EQ(ram(0x00A5), 4);
  EXPECT_EQ(jsr(bank_00_D415_M1X1), 0u);
  EXPECT_EQ(ram(0x0607), 0x0A);
  EXPECT_EQ(ram(0x00A5), 8);
}

TEST_F(ScreenTest, MirroredBlockShowsItsValue) {
  struct Case {
    uint8_t value, bottom, top;
  };
  for (Case c : {Case{0, 0x20, 0x27}, Case{5, 0x25, 0x27}, Case{6, 0x26, 0x27}, Case{14, 0x26, 0x2F}}) {
    SCOPED_TRACE((int)c.value);
    boot();
    set_rom_word(0x009FA2 + 2, 0x5600);
    g_cpu.A = 0x38, g_cpu.X = 1, g_cpu.Y = c.value;
    EXPECT_EQ(jsr(bank_00_D4AF_M1X1), 0u);
    EXPECT_EQ(ram(0x0601) | ram(0x0602) << 8, 0x5600);
    EXPECT_EQ(ram(0x0609) | ram(0x060A) << 8, 0x5620);
    EXPECT_EQ(queued_words(0), (std::vector<uint16_t>{(uint16_t)(0x3800 | c.top), (uint16_t)(0x7800 | c.top)}));
    EXPECT_EQ(queued_words(8), (std::vector<uint16_t>{(uint16_t)(0x3800 | c.bottom), (uint16_t)(0x7800 | c.bottom)}));
    EXPECT_EQ(ram(0x00A5), 0x10);
    EXPECT_EQ(g_cpu.X, 2);
  }
}

TEST_F(ScreenTest, MirroredBlocksStopAtTheFirstSlotNotShown) {
  ram(0x1FB7) = 0x8F;
  ram(0x1FB8) = 0x03;
  ram(0x1FB9) = 0x85;
  g_cpu.D = 0x0100;
  ram(0x010A) = 0x16;
  EXPECT_EQ(jsr(bank_00_D485_M1X1), 0u);
  EXPECT_EQ(ram(0x00A5), 0x10);  // slot 0 only
  EXPECT_EQ(ram(0x0605), 0x2C);  // highlighted
  EXPECT_EQ(ram(0x060C), 0x26);  // value 15 drawn as 14
  EXPECT_EQ(ram(0x0604), 0x2F);
  EXPECT_EQ(g_cpu.X, 1);
}

TEST_F(ScreenTest, VariableGaugeCellsAndEnd) {
  struct Case {
    uint8_t length, units;
    std::vector<uint16_t> words;
  };
  const Case cases[] = {
      {4, 9, {0x3410, 0x3415, 0x3416}},
      {6, 9, {0x3410, 0x3415, 0x341C}},
      {8, 6, {0x3410, 0x3415, 0x3413, 0x3416}},
      {0x0C, 0, {0x3410, 0x3411, 0x3411, 0x3411, 0x3416}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.length << " " << (int)c.units);
    boot();
    ram(0x00A5) = 0x40;
    ram(0x1FD2) = c.length;
    ram(0x09FF) = c.units;
    g_cpu.A = 0x34;
    EXPECT_EQ(jsr(bank_00_D521_M1X1), 0u);
    EXPECT_EQ(ram(0x0641) | ram(0x0642) << 8, 0x5953);
    EXPECT_EQ(queued_words(0x40), c.words);
    EXPECT_EQ(ram(0x00A5), 0x40 + 4 + 2 * c.words.size());
  }
}

TEST_F(ScreenTest, DigitColumnAddsTheCarry) {
  for (int carry : {0, 1}) {
    boot();
    force_blank();
    ram(0x1FB4) = 3;
    g_cpu.c = (uint8_t)carry;
    EXPECT_EQ(jsr(bank_00_D451_M1X1), 0u);
    EXPECT_EQ(vram(0x58B5), 0x3059 + carry);
    EXPECT_EQ(vram(0x58D5), 0x3069 + carry);
  }
}

TEST_F(ScreenTest, BlockWithFixedBottomRowAndItsPage) {
  for (int i = 0; i < 4; i++) {
    set_rom_word(0x009F9A + 2 * i, (uint16_t)(0x5700 + 0x40 * i));
    set_rom_word(0x00A008 + 2 * i, (uint16_t)(0x2C80 + 2 * i));
  }
  cpu_write8(&g_cpu, 0, 0x2115, 0x80);
  ram(0x1FD7) = 0x0A;  // slots 2 and 6
  EXPECT_EQ(jsr(bank_00_D160_M1X1), 0u);
  EXPECT_EQ(vram_words(0x5740, 2), (std::vector<uint16_t>{0x2C82, 0x2C83}));
  EXPECT_EQ(vram_words(0x5760, 2), (std::vector<uint16_t>{0x2C95, 0x2C96}));
  EXPECT_EQ(vram_words(0x57C0, 2), (std::vector<uint16_t>{0x2C86, 0x2C87}));
  EXPECT_EQ(vram(0x5700), 0);
  EXPECT_EQ(vram(0x5780), 0);
  EXPECT_EQ(g_cpu.X, 6);
}

TEST_F(Bank00HighTest, ScreenParameterCopyAndItsDirectPageCycles) {
  for (uint16_t d : {0x0200, 0x0201}) {
    SCOPED_TRACE(d);
    boot();
    for (int i = 0x15; i <= 0x2F; i++) ram(d + i) = (uint8_t)(0x80 + i);
    g_cpu.D = d;
    uint64_t cycles = g_cpu.cpu_cycles;
    EXPECT_EQ(jsr(bank_00_D0A5_M1X1), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles - cycles, d & 0xFF ? 174u : 157u);
    EXPECT_EQ(ram(0x00C1), 0x95);
    EXPECT_EQ(ram(0x00CF), 0x9E);
    EXPECT_EQ(ram(0x1FAD), 0xAF);
    EXPECT_EQ(ram(0x09D1), 0xA6);
    EXPECT_EQ(ram(0x0B36), 0xA5);
    EXPECT_EQ(g_cpu.A & 0xFF, 0xA5);
  }
}

TEST_F(ScreenTest, DmaSavesAndRestoresTheVramBlock) {
  stub(0x04DA74, 3);
  stub(0x04DA6B, 3);
  for (int i = 0; i < 0x800; i++) g_snes->ppu->vram[0x5800 + i] = (uint16_t)(i * 3 + 1);
  cpu_write8(&g_cpu, 0, 0x420C, 0x01);
  EXPECT_EQ(jsr(bank_00_D5B9_M1X1), 0u);
  EXPECT_EQ(ram(0x1A400), 0x01);
  EXPECT_EQ(ram(0x1A402), 0x04);
  EXPECT_EQ(ram(0x1A400 + 2 * 0x7FF) | ram(0x1A401 + 2 * 0x7FF) << 8, (0x7FF * 3 + 1) & 0xFFFF);
  for (int i = 0; i < 0x800; i++) g_snes->ppu->vram[0x5800 + i] = 0;
  EXPECT_EQ(jsr(bank_00_D5F7_M1X1), 0u);
  EXPECT_EQ(vram(0x5800), 1);
  EXPECT_EQ(vram(0x5FFF), (0x7FF * 3 + 1) & 0xFFFF);
  EXPECT_EQ(calls_to(0x04DA74).size(), 2u);
  EXPECT_EQ(calls_to(0x04DA6B).size(), 2u);
}

// ---- Player selection switch --------------------------------------------------------------

TEST_F(Bank00HighTest, SelectionSwitchTakesThePathItsValuesGive) {
  struct Case {
    const char *name;
    uint8_t v, s, forced;
    std::vector<uint32_t> calls;
    uint8_t want_s;
  };
  const uint32_t dcc5 = 0x04DCC5, b097 = 0x04B097, dce1 = 0x04DCE1, dcd4 = 0x04DCD4, col = 0x01804A, d4c9 = 0x04D4C9,
                 b6d0 = 0x04B6D0;
  const Case cases[] = {
      {"same", 5, 5, 0, {dcc5, b6d0}, 5},
      {"v = $16", 0x16, 3, 0, {dcc5, b6d0}, 3},
      {"v = $95", 0x95, 3, 0, {dcc5, b6d0}, 3},
      {"v = $96", 0x96, 3, 0, {b6d0}, 3},
      {"switch to $15", 0x15, 3, 0, {b097, dcd4, col, d4c9, b6d0}, 0x15},
      {"switch to 0", 0, 3, 0, {b097, dce1, col, d4c9, b6d0}, 0},
      {"forced to 0", 7, 3, 1, {b097, dce1, col, d4c9, b6d0}, 0},
      {"forced, already 0", 7, 0, 1, {dcc5, b6d0}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    for (uint32_t pc : {dcc5, b097, dce1, dcd4, col, d4c9, b6d0}) stub(pc, 3);
    g_cpu.D = 0x0300;
    ram(0x030A) = c.v;
    ram(0x0A0B) = c.s;
    ram(0x0A8E) = c.forced;
    ram(0x0335) = 1;  // neither sweep runs
    rom_at(0x00B380 + ((c.forced ? 0 : c.v) >> 1)) = 0x77;
    ram(0x09DA) = 0x70;
    ram(0x0A36) = 0;
    ram(0x0A2F) = 9;
    EXPECT_EQ(jsr(bank_00_D632_M1X1), 0u);
    std::vector<uint32_t> got;
    for (const krvtest::StubCall &call : krvtest::g_stub_calls) got.push_back(call.pc24);
    EXPECT_EQ(got, c.calls);
    EXPECT_EQ(ram(0x0A0B), c.want_s);
    bool switched = c.calls.size() > 2;
    EXPECT_EQ(ram(0x0A2F), switched ? 0 : 9);
    EXPECT_EQ(ram(0x09DA), switched ? 8 : 0x70);
    if (switched) EXPECT_EQ(ram(0x0A3F), 0x77);
    EXPECT_EQ(ram(0x1F37) & 0x40, switched ? 0x40 : 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.D, 0x0300);
  }
}

TEST_F(Bank00HighTest, SelectionSwitchColourCallAndPlayerColourWidths) {
  stub(0x04B097, 3);
  stub(0x04DCD4, 3);
  stub(0x01804A, 3);
  stub(0x04D4C9, 3);
  stub(0x04B6D0, 3);
  g_cpu.D = 0x0300;
  ram(0x030A) = 4;
  ram(0x0335) = 1;
  EXPECT_EQ(jsr(bank_00_D632_M1X1), 0u);
  auto colour = calls_to(0x01804A);
  ASSERT_EQ(colour.size(), 1u);
  EXPECT_EQ(colour[0].x, 0x30);
  EXPECT_EQ(colour[0].y, 0x44);
  auto player = calls_to(0x04B6D0);
  ASSERT_EQ(player.size(), 1u);
  EXPECT_EQ(player[0].m, 0);
  EXPECT_EQ(player[0].x_flag, 0);
}

TEST_F(Bank00HighTest, PartnerSweepsByRecordTypeAndTheirSelector) {
  // Records $10D8 (type $1E, word +$00 in use by its high byte), $1118 (type 5),
  // $1158 (type 5, free); partners at $1400, $1440, $1480.
  auto setup = [&](uint8_t selector) {
    boot();
    stub(0x02DEA3, 3);
    g_cpu.D = 0x0300;
    ram(0x0335) = selector;
    ram(0x030E) = 0x55;
    set_ram_word(0x10D8, 0x0100);
    ram(0x10D8 + 0x0A) = 0x1E;
    set_ram_word(0x10D8 + 0x38, 0x1400);
    set_ram_word(0x1118, 0x0001);
    ram(0x1118 + 0x0A) = 5;
    set_ram_word(0x1118 + 0x38, 0x1440);
    set_ram_word(0x1158, 0x0100);
    ram(0x1158 + 0x0A) = 5;
    set_ram_word(0x1158 + 0x38, 0x1480);
    set_ram_word(0x1E5D, 0x0220);
  };
  setup(4);
  EXPECT_EQ(jsr(bank_00_D6D6_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1405), 0x03A0);
  EXPECT_EQ(ram(0x030E), 0);
  EXPECT_EQ(g_cpu.X, 0x18);
  EXPECT_EQ(jsr(bank_00_D712_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x02DEA3).empty());

  setup(0x12);
  EXPECT_EQ(jsr(bank_00_D6D6_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1405), 0);
  EXPECT_EQ(jsr(bank_00_D712_M1X1), 0u);
  auto wake = calls_to(0x02DEA3);
  ASSERT_EQ(wake.size(), 1u);
  EXPECT_EQ(wake[0].d, 0x1440);
  EXPECT_EQ(wake[0].m, 1);
  EXPECT_EQ(wake[0].x_flag, 0);
  EXPECT_EQ(ram(0x1441), 2);
  EXPECT_EQ(ram(0x1470), 0);
  EXPECT_EQ(ram(0x1481), 0);  // the free record's partner stays
  EXPECT_EQ(g_cpu.D, 0x0300);
  EXPECT_EQ(g_cpu.X, 0x18);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace
