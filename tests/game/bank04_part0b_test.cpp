// Tests of the translated routines of $04:D800-$04:DFFF: the stage-index test, the defeat
// mark, the sound upload start, the transfer-list rows, the block copy to bank $7F, the
// colour row save and fade, the blanking and NMI switches and the player's motion steps.
#include "game/bank04_part0b.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part0BTest : public krvtest::Bank04Part090BTest {};

TEST_F(Bank04Part0BTest, StageIndexComparesWithTwelve) {
  struct Case {
    uint8_t v;
    const char *flags;
  };
  const Case cases[] = {{0x0B, "N--"}, {0x0C, "-ZC"}, {0x8C, "N-C"}, {0x00, "N--"}, {0x0D, "--C"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.v);
    SetUp();
    ram(0x1FAE) = c.v;
    g_cpu.A = 0x1234;
    EXPECT_EQ(jsl(bank_04_D8CF_M1X1), 0u);
    EXPECT_EQ(g_cpu.A, 0x1200 | c.v);
    EXPECT_EQ(nzc(), c.flags);
  }
}

TEST_F(Bank04Part0BTest, DefeatMarkWhenHitPointsAreZero) {
  struct Case {
    uint8_t hp;
    uint16_t d;
    bool marked;
    uint8_t a;
  };
  const Case cases[] = {
      {0x80, 0x1234, true, 1}, {0x00, 0x0E00, true, 1}, {0x01, 0x1234, false, 1}, {0x85, 0x1234, false, 5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hp);
    SetUp();
    object(c.d);
    ram(0x09FF) = c.hp;
    field(0x30) = 0xEE;
    EXPECT_EQ(jsl(bank_04_D8D5_M1X1), 0u);
    EXPECT_EQ(field(0x30), c.marked ? 1 : 0xEE);
    EXPECT_EQ(g_cpu.A & 0xFF, c.a);
    EXPECT_EQ(nzc().substr(0, 2), "--");
  }
}

TEST_F(Bank04Part0BTest, SoundStartCallsTheUploadThenSetsTheBytes) {
  stub(0x0084BC, 3);
  rom_at(0x048917) = 0x2A;
  g_cpu.DB = 0x04;  // the number is read from ROM through the data bank
  EXPECT_EQ(jsl(bank_04_D8E1_M1X1), 0u);
  ASSERT_EQ(calls_to(0x0084BC).size(), 1u);
  EXPECT_EQ(calls_to(0x0084BC)[0].a & 0xFF, 0x2A);
  EXPECT_EQ(ram(0x1FB5), 0x01);
  EXPECT_EQ(ram(0x1F36), 0x80);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x80);
  EXPECT_EQ(nzc().substr(0, 2), "N-");
}

TEST_F(Bank04Part0BTest, TransferRowsAppendOneEntryPerPiece) {
  struct Case {
    const char *name;
    uint8_t count, start;
    int entries;
  };
  const Case cases[] = {{"one entry", 1, 0x10, 1},
                        {"three entries", 3, 0x00, 3},
                        {"offset wraps", 1, 0xF8, 1},
                        {"count 0 runs 256 times", 0, 0x00, 256}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x04;
    // Row at $B4CB + 8: source $12:FF80, length $0040, step $0060.
    set_rom(0x04B4CB + 8, {c.count, 0x80, 0xFF, 0x12, 0x40, 0x00, 0x60, 0x00});
    g_cpu.DB = 0x04;
    g_cpu.X = 8;
    ram(0x00A4) = c.start;
    ram(0x1F38) = 0x05;
    EXPECT_EQ(jsl(bank_04_D8F3_M1X1), 0u);
    EXPECT_EQ(ram(0x00A4), (uint8_t)(c.start + 8 * c.entries));
    EXPECT_EQ(g_cpu.Y, (uint8_t)(c.start + 8 * c.entries));
    EXPECT_EQ(ram(0x1F38), (uint8_t)(0x05 + 2 * c.entries));
    for (int k = 0; k < c.entries && k < 3 && c.entries <= 32; k++) {
      SCOPED_TRACE(k);
      const uint16_t e = (uint16_t)(0x0500 + (uint8_t)(c.start + 8 * k));
      const uint16_t src = (uint16_t)(0xFF80 + 0x60 * k);
      EXPECT_EQ(ram(e), 0x80);
      EXPECT_EQ(ram_word(e + 1), 0x7000 + 0x100 * k);
      EXPECT_EQ(ram_word(e + 3), 0x0040);
      EXPECT_EQ(ram_word(e + 5), src);
      EXPECT_EQ(ram(e + 7), 0x12);
    }
  }
}

TEST_F(Bank04Part0BTest, BlockCopyToBank7FKeepsTheDataBank) {
  for (uint16_t count : {0, 1, 5}) {
    SCOPED_TRACE(count);
    SetUp();
    g_cpu.DB = 0x04;
    set_rom(0x04B4D3 + 8 * 2, {0x00, 0x12, 0x00, 0x40, (uint8_t)count, (uint8_t)(count >> 8), 0xAA, 0xBB});
    for (int i = 0; i < 8; i++) ram(0x1200 + i) = (uint8_t)(0x30 + i);
    for (int i = 0; i < 8; i++) ram(0x14000 + i) = 0xEE;
    g_cpu.A = 2;
    EXPECT_EQ(jsl(bank_04_D98B_M1X1), 0u);
    for (int i = 0; i < 8; i++) EXPECT_EQ(ram(0x14000 + i), i <= count ? 0x30 + i : 0xEE) << i;
    EXPECT_EQ(g_cpu.DB, 0x04);
    EXPECT_EQ(g_cpu.A, 0xFFFF);
    EXPECT_EQ(g_cpu.X, (uint8_t)(0x00 + count + 1));
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part0BTest, ColourRowSaveAndFade) {
  struct Case {
    const char *name;
    uint16_t colour;
    uint8_t level;
    uint16_t want;
  };
  const Case cases[] = {{"level 0 keeps", 0x7FFF, 0, 0x7FFF}, {"level 31 blackens", 0x7FFF, 31, 0x0000},
                        {"level 4", 0x7FFF, 4, 0x6F7B},       {"no borrow", 0x0421, 2, 0x0000},
                        {"mixed", 0x5A8C, 3, 0x4E29},         {"black stays", 0x0000, 5, 0x0000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Row 3: the colour at its second word, the first and third around it.
    set_ram_word(0x0300 + 3 * 32, 0x0000);
    set_ram_word(0x0300 + 3 * 32 + 2, c.colour);
    set_ram_word(0x0300 + 3 * 32 + 4, 0x1234);
    ram(0x00A1) = 7;
    g_cpu.A = 3;
    g_cpu.Y = 4;
    EXPECT_EQ(jsl(bank_04_D9A7_M1X1), 0u);
    EXPECT_EQ(ram_word(0x08C0), 3 * 32);
    EXPECT_EQ(ram_word(0x0000), 4);
    EXPECT_EQ(ram_word(0x0882), c.colour);
    EXPECT_EQ(ram(0x00A1), 7);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    set_ram_word(0x0300 + 3 * 32 + 2, 0xBEEF);
    g_cpu.A = c.level;
    g_cpu.Y = 4;
    EXPECT_EQ(jsl(bank_04_D9CE_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0300 + 3 * 32 + 2), c.want);
    EXPECT_EQ(ram_word(0x0300 + 3 * 32 + 4), 0x1234);  // past the count: untouched
    EXPECT_EQ(ram_word(0x08C2), c.level);
    EXPECT_EQ(ram_word(0x0000), (uint16_t)(c.level * 1024));
    EXPECT_EQ(ram(0x00A1), 8);
    EXPECT_EQ(ram_word(0x0882), c.colour);  // the save buffer is only read
  }
}

TEST_F(Bank04Part0BTest, TimesThirtyTwoKeepsTheLastBitOut) {
  set_ram_word(0x0000, 0x0421);
  widths(0, 0);
  EXPECT_EQ(jsr(bank_04_DA41_M0X0), 0u);
  EXPECT_EQ(ram_word(0x0000), 0x8420);
  EXPECT_EQ(g_cpu.c, 0);
  set_ram_word(0x0000, 0x0800);
  EXPECT_EQ(jsr(bank_04_DA41_M0X0), 0u);
  EXPECT_EQ(ram_word(0x0000), 0x0000);
  EXPECT_EQ(g_cpu.c, 1);
}

TEST_F(Bank04Part0BTest, BlankingAndNmiSwitches) {
  ram(0x00B4) = 0x0F;
  g_snes->nmi_flag = 1;
  EXPECT_EQ(jsl(bank_04_DA51_M1X1), 0u);
  EXPECT_EQ(ram(0x00B4), 0x8F);
  EXPECT_EQ(g_snes->ppu->inidisp, 0x8F);
  EXPECT_EQ(g_snes->nmi_flag, 0);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x8F);

  ram(0x00C3) = 0x01;
  EXPECT_EQ(jsl(bank_04_DA6B_M1X1), 0u);
  EXPECT_EQ(g_snes->nmi_enable, 1);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x81);
  EXPECT_EQ(ram(0x00C3), 0x01);

  ram(0x00C3) = 0xB1;
  EXPECT_EQ(jsl(bank_04_DA74_M1X1), 0u);
  EXPECT_EQ(g_snes->nmi_enable, 0);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
  EXPECT_EQ(ram(0x00C3), 0xB1);
}

TEST_F(Bank04Part0BTest, HorizontalStep) {
  struct Case {
    const char *name;
    uint8_t hp, action;
    uint16_t xs, ys, step;
    uint32_t x, want;
    bool carry;
  };
  const Case cases[] = {
      {"moves right", 0x05, 0x00, 1, 0, 0x0020, 0x0100F0, 0x010110, false},
      {"moves left", 0x05, 0x00, 0, 1, 0xFF80, 0x010040, 0x00FFC0, false},
      {"wraps", 0x05, 0x00, 1, 0, 0xFFFF, 0x000000, 0xFFFFFF, false},
      {"no hit points", 0x80, 0x00, 1, 0, 0x0020, 0x0100F0, 0x0100F0, true},
      {"action $2C", 0x05, 0x2C, 1, 0, 0x0020, 0x0100F0, 0x0100F0, true},
      {"action $2D", 0x05, 0x2D, 1, 0, 0x0020, 0x0100F0, 0x010110, false},
      {"action $4A", 0x05, 0x4A, 1, 0, 0x0020, 0x0100F0, 0x0100F0, true},
      {"no speed", 0x05, 0x00, 0, 0, 0x0020, 0x0100F0, 0x0100F0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x09FF) = c.hp;
    ram(0x09DA) = c.action;
    set_ram_word(0x09F2, c.xs);
    set_ram_word(0x09F4, c.ys);
    ram(0x09DC) = (uint8_t)c.x;
    set_ram_word(0x09DD, (uint16_t)(c.x >> 8));
    widths(0, 1);
    g_cpu.A = c.step;
    EXPECT_EQ(jsl(bank_04_DB6F_M0X1), 0u);
    EXPECT_EQ((uint32_t)(ram(0x09DC) | ram_word(0x09DD) << 8), c.want);
    EXPECT_EQ(g_cpu.c, c.carry ? 1 : 0);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram_word(0x0000), c.step);
  }
}

TEST_F(Bank04Part0BTest, UpwardStep) {
  struct Case {
    const char *name;
    uint8_t hp, action, contact;
    uint32_t y, want;
    bool carry;
  };
  const Case cases[] = {
      {"moves up", 0x05, 0x00, 0x00, 0x002010, 0x001FF0, false},
      {"wraps", 0x05, 0x00, 0x00, 0x000010, 0xFFFFF0, false},
      {"ceiling bit 2", 0x05, 0x00, 0x04, 0x002010, 0x002010, true},
      {"bit 3", 0x05, 0x00, 0x08, 0x002010, 0x002010, true},
      {"action $10", 0x05, 0x10, 0x00, 0x002010, 0x002010, true},
      {"no hit points", 0x00, 0x00, 0x00, 0x002010, 0x002010, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x09FF) = c.hp;
    ram(0x09DA) = c.action;
    ram(0x0A03) = c.contact;
    set_ram_word(0x0000, 0x5555);
    ram(0x09DF) = (uint8_t)c.y;
    set_ram_word(0x09E0, (uint16_t)(c.y >> 8));
    EXPECT_EQ(jsl(bank_04_DBC6_M1X1), 0u);
    EXPECT_EQ((uint32_t)(ram(0x09DF) | ram_word(0x09E0) << 8), c.want);
    EXPECT_EQ(g_cpu.c, c.carry ? 1 : 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(ram_word(0x0000), c.contact & 0x04 ? 0x5555 : 0xFFE0);
  }
  // Eight steps lift the player by one pixel.
  SetUp();
  ram(0x09FF) = 1;
  ram(0x09DF) = 0x40;
  set_ram_word(0x09E0, 0x0080);
  for (int i = 0; i < 8; i++) jsl(bank_04_DBC6_M1X1);
  EXPECT_EQ(ram(0x09DF), 0x40);
  EXPECT_EQ(ram_word(0x09E0), 0x007F);
}

}  // namespace
