// Tests of the translated routines of $04:D800-$04:DFFF: the stage-index test, the defeat
// mark, the sound upload start, the transfer-list rows, the block copy to bank $7F, the
// colour row save and fade, the blanking and NMI switches and the player's motion steps.
#include "game/bank04_part0b.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The fade's two levels of calls leave the return addresses of their JSRs below the
// stack, the bytes by which the interpreter resumes a call that yielded inside.
TEST_F(Bank04Part0BTest, FadeCallsPushTheirReturnAddresses) {
  set_ram_word(0x08C0, 0x0000);
  g_cpu.A = 0;
  g_cpu.Y = 2;
  const uint16_t s = g_cpu.S;
  EXPECT_EQ(jsl(bank_04_D9CE_M1X1), 0u);
  EXPECT_EQ(g_cpu.S, s);
  EXPECT_EQ(ram_word(s - 4), 0xD9E4);  // JSR $D9F8 at $D9E2
  EXPECT_EQ(ram_word(s - 6), 0xDA2D);  // JSR $DA41 at $DA2B, the second one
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

TEST_F(Bank04Part0BTest, BitCountOfTheFlagByte) {
  const uint8_t cases[][2] = {{0x00, 0x10}, {0xFF, 0x20}, {0x81, 0x14}, {0x10, 0x12}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    for (int carry : {0, 1}) {
      SetUp();
      ram(0x1FD4) = c[0];
      g_cpu.c = (uint8_t)carry;
      EXPECT_EQ(jsl(bank_04_DBA6_M1X1), 0u);
      EXPECT_EQ(ram(0x1FD2), c[1]);
      EXPECT_EQ(ram(0x0000), (c[1] - 0x10) / 2);
      EXPECT_EQ(g_cpu.c, carry);  // P restored
    }
  }
}

TEST_F(Bank04Part0BTest, StageTaskWithColours) {
  struct Case {
    const char *name;
    uint8_t flags, index, busy, table;
    bool started;
    uint16_t window;
  };
  const Case cases[] = {
      {"stage 1", 0x00, 1, 0, 0x33, true, 0xFFF8},
      {"stage 2", 0x00, 2, 0, 0x33, true, 0x0000},
      {"stage 0 refused", 0x00, 0, 0, 0x33, false, 0x5555},
      {"busy refused", 0x00, 2, 1, 0x33, false, 0x5555},
      {"bit 4 skips the checks", 0x11, 0, 1, 0x33, true, 0x0000},
      {"zero table byte", 0x00, 2, 0, 0x00, false, 0x5555},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x00B4FF, 3);
    stub(0x01805B, 3);
    g_cpu.DB = 0x7E;  // the table read through the data bank lies in work RAM here
    ram(0x8934 + c.index) = c.table;
    ram(0x1F5F) = c.flags;
    ram(0x1FAE) = c.index;
    ram(0x1F18) = c.busy;
    ram(0x00F2) = 0xEE;
    ram(0x00C1) = 0xFF;
    set_ram_word(0x00BD, 0x5555);
    EXPECT_EQ(jsl(bank_04_DC40_M1X1), 0u);
    EXPECT_EQ(ram(0x1F5F), c.flags & 0xEF);
    EXPECT_EQ(g_cpu.c, c.started ? 0 : 1);
    EXPECT_EQ(calls_to(0x00B4FF).size(), c.started ? 1u : 0u);
    EXPECT_EQ(calls_to(0x01805B).size(), c.started ? 1u : 0u);
    if (c.started) {
      EXPECT_EQ(calls_to(0x00B4FF)[0].d, 0);
      EXPECT_EQ(calls_to(0x01805B)[0].y, 0x0156);
      EXPECT_EQ(calls_to(0x01805B)[0].x_flag, 0);
    }
    EXPECT_EQ(g_cpu.D, 0x09D8);
    EXPECT_EQ(ram(0x00C1), c.started ? 0xFB : 0xFF);
    EXPECT_EQ(ram_word(0x00BD), c.window);
    const bool read_table = c.table == 0 || c.started;
    EXPECT_EQ(ram(0x00F2), read_table ? c.table : 0xEE);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part0BTest, StageTaskWithoutColours) {
  for (uint8_t table : {0x00, 0x42}) {
    SCOPED_TRACE(table);
    SetUp();
    stub(0x00B4FF, 3);
    g_cpu.DB = 0x7E;
    ram(0x1FAE) = 3;
    ram(0x8943 + 3) = table;
    ram(0x00F2) = 0xEE;
    EXPECT_EQ(jsl(bank_04_DCAB_M1X1), 0u);
    EXPECT_EQ(ram(0x00F2), table ? table : 0xEE);
    EXPECT_EQ(calls_to(0x00B4FF).size(), table ? 1u : 0u);
    EXPECT_EQ(g_cpu.D, 0x09D8);
  }
}

TEST_F(Bank04Part0BTest, FixedObjectBecomesTypeOne) {
  for (int x : {1, 0}) {
    SCOPED_TRACE(x);
    SetUp();
    widths(1, x);
    g_cpu.X = x ? 0x12 : 0x1234;
    g_cpu.A = 0x06;
    ram(0x0CC8) = 0;
    ram(0x0CCA) = ram(0x0CCB) = 0x77;
    EXPECT_EQ(jsl(x ? bank_04_DC97_M1X1 : bank_04_DC97_M1X0), 0u);
    EXPECT_EQ(ram(0x0CC9), 6);
    EXPECT_EQ(ram(0x0CC8), 0xFF);
    EXPECT_EQ(ram(0x0CD2), 1);
    EXPECT_EQ(ram(0x0CCA), 0);
    EXPECT_EQ(ram(0x0CCB), 0);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.X, x ? 0x12 : 0x34);
  }
}

TEST_F(Bank04Part0BTest, PlayerTransferRequests) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sel, look, action, flags;
    std::vector<uint8_t> want;
  };
  const Case cases[] = {
      {"nothing", bank_04_DCD4_M1X1, 0, 0, 0x00, 0x00, {}},
      {"first set", bank_04_DCD4_M1X1, 4, 0, 0x00, 0x00, {0x42}},
      {"second set", bank_04_DCC5_M1X1, 4, 0, 0x00, 0x00, {0x82}},
      {"8-bit wrap", bank_04_DCD4_M1X1, 0xC2, 0, 0x00, 0x00, {0x00}},
      {"look wins over action", bank_04_DCE1_M1X1, 4, 1, 0x2C, 0x00, {0x5C}},
      {"action $2C", bank_04_DCC5_M1X1, 0, 0, 0x2C, 0x00, {0x5E}},
      {"all three", bank_04_DCD4_M1X1, 1, 0, 0x2C, 0x08, {0x3F, 0x5E, 0x60}},
      {"look and flag", bank_04_DCC5_M1X1, 1, 2, 0x00, 0x08, {0x7F, 0x5C, 0x60}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x00872F, 3);
    ram(0x0A0B) = c.sel;
    ram(0x0A8E) = c.look;
    ram(0x09DA) = c.action;
    ram(0x1F5D) = c.flags;
    EXPECT_EQ(jsl(c.fn), 0u);
    std::vector<uint8_t> got;
    for (const krvtest::StubCall &k : calls_to(0x00872F)) got.push_back((uint8_t)k.y);
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(Bank04Part0BTest, PlayerPushOut) {
  struct Case {
    const char *name;
    uint8_t hp;
    bool overlap;
    uint16_t push_x, push_y, depth_x, depth_y;
    uint8_t attr;
    uint16_t obj_y;
    uint16_t want_x, want_y, want_contact;
    bool on_top;
  };
  // Player at (100, 200), boxes: player offset 0 half-height 8, object offset 0 half-height 8.
  const Case cases[] = {
      {"no hit points", 0x80, true, 0x8000, 0x8000, 10, 3, 0x00, 210, 100, 200, 0x0000, false},
      {"no overlap", 0x05, false, 0x8000, 0x8000, 10, 3, 0x00, 210, 100, 200, 0x0000, false},
      {"on top, depth 3", 0x05, true, 0x0000, 0xFFFD, 10, 3, 0x00, 216, 100, 198, 0x0004, true},
      {"on top, depth 1", 0x05, true, 0x0000, 0xFFFF, 10, 1, 0x00, 216, 100, 200, 0x0004, true},
      {"on top, depth 9", 0x05, true, 0x0000, 0xFFF7, 10, 9, 0x00, 216, 100, 196, 0x0004, true},
      {"below, depth 5", 0x05, true, 0x0000, 0x0005, 10, 5, 0x00, 221, 100, 205, 0x0008, false},
      {"below, depth 6", 0x05, true, 0x0000, 0x0006, 10, 6, 0x00, 216, 100, 200, 0x0008, false},
      {"narrow: side push right", 0x05, true, 0x8003, 0x0000, 3, 4, 0x00, 200, 98, 200, 0x0001, false},
      {"mirrored side, depth 9", 0x05, true, 0x0009, 0x0000, 7, 4, 0x40, 200, 104, 200, 0x0002, false},
      {"unmirrored, pushed left: X applied", 0x05, true, 0x0003, 0x0000, 3, 4, 0x00, 200, 102, 200, 0x09D8, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(0x1100);
    stub(0x04CC5C, 3, [&](CpuState *cpu) {
      set_ram_word(0x0000, c.push_x);
      set_ram_word(0x0002, c.push_y);
      set_ram_word(0x0004, c.depth_x);
      set_ram_word(0x0006, c.depth_y);
      cpu->c = c.overlap;
    });
    ram(0x09FF) = c.hp;
    set_ram_word(0x09DD, 100);
    set_ram_word(0x09E0, 200);
    set_ram_word(0x0A04, 0);
    set_ram_word(0x09F8, 0x1800);
    set_ram(0x1800, {0, 0, 4, 8});
    field_word(0);
    set_field_word(0x20, 0x1810);
    set_ram(0x1810, {0, 0, 4, 8});
    set_field_word(0x08, c.obj_y);
    set_field_word(0x10, (uint16_t)(c.attr << 8));
    set_field_word(0x2C, 0x0100);
    g_cpu.c = 1;
    EXPECT_EQ(jsl(bank_04_DD5A_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04CC5C).size(), c.hp & 0x7F ? 1u : 0u);
    if (!calls_to(0x04CC5C).empty()) {
      EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x09D8);
      EXPECT_EQ(calls_to(0x04CC5C)[0].x_flag, 0);
      EXPECT_EQ(calls_to(0x04CC5C)[0].m, 1);
    }
    EXPECT_EQ(ram_word(0x09DD), c.want_x);
    EXPECT_EQ(ram_word(0x09E0), c.want_y);
    EXPECT_EQ(ram_word(0x0A04), c.want_contact);
    EXPECT_EQ(field_word(0x2C), c.on_top ? 0x0101 : 0x0100);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.c, 1);  // P as at entry
  }
}

class Bank04Type21Test : public Bank04Part0BTest {
 public:
  void SetUp() override {
    Bank04Part0BTest::SetUp();
    object(0x1100);
    for (uint32_t pc : {0x02E15Cu, 0x02D636u, 0x01802Bu, 0x02D96Du, 0x02D928u, 0x02DB3Fu, 0x02DDF6u}) stub(pc, 3);
    for (uint32_t pc : {0x04B967u, 0x04E034u}) stub(pc, 2);
  }
  uint8_t &flag() { return ram(0x1CD90); }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
};

TEST_F(Bank04Type21Test, WaitsThenCountsDownAndBreaks) {
  field(0x01) = 0;
  flag() = 5;
  EXPECT_EQ(jsl(bank_04_DF93_M1X1), 0u);
  EXPECT_EQ(count(0x02E15C), 1u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x12), 0x0C);
  EXPECT_EQ(flag(), 0);
  EXPECT_EQ(count(0x04B967), 1u);
  // Waiting: nothing happens.
  field(0x0E) = 0x77;
  for (int i = 0; i < 3; i++) EXPECT_EQ(jsl(bank_04_DF93_M1X1), 0u);
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(field(0x01), 2);
  // Trigger.
  flag() = 2;
  EXPECT_EQ(jsl(bank_04_DF93_M1X1), 0u);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x34), 0x20);
  EXPECT_EQ(field(0x12), 0x08);
  EXPECT_EQ(count(0x04B967), 2u);
  for (int run = 1; run <= 32; run++) EXPECT_EQ(jsl(bank_04_DF93_M1X1), 0u);
  EXPECT_EQ(field(0x34), 0x00);
  EXPECT_EQ(count(0x02D928), 0u);
  EXPECT_EQ(jsl(bank_04_DF93_M1X1), 0u);  // the 33rd run breaks it
  EXPECT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x2C);
  std::vector<uint8_t> debris;
  for (const krvtest::StubCall &k : calls_to(0x02D96D)) debris.push_back((uint8_t)k.a);
  EXPECT_EQ(debris, (std::vector<uint8_t>{0, 1, 2, 3}));
  EXPECT_EQ(count(0x04E034), 1u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(count(0x02D636), 34u);
}

TEST_F(Bank04Type21Test, StatesSixEightAndTen) {
  struct Case {
    const char *name;
    uint8_t state, count30, mode33, flag;
    size_t dispatcher, shared, onscreen;
    uint8_t want_state, want30;
  };
  const Case cases[] = {
      {"6: mode bit 7", 6, 5, 0x80, 0, 1, 0, 0, 6, 5},
      {"6: count reaches 0", 6, 1, 0x00, 1, 1, 0, 0, 6, 0},
      {"6: count runs, waiting", 6, 0, 0x00, 0, 0, 0, 0, 6, 0xFF},
      {"6: count runs, trigger", 6, 3, 0x00, 1, 0, 0, 1, 4, 2},
      {"8: back to 2", 8, 0, 0x00, 0, 0, 0, 0, 2, 0},
      {"8: flag set goes on to 4", 8, 0, 0x00, 1, 0, 0, 1, 4, 0},
      {"$0A: shared routine", 0x0A, 0, 0x00, 0, 0, 1, 0, 0x0A, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = c.state;
    field(0x30) = c.count30;
    field(0x33) = c.mode33;
    flag() = c.flag;
    EXPECT_EQ(jsl(bank_04_DF93_M1X1), 0u);
    EXPECT_EQ(count(0x02DB3F), c.dispatcher);
    EXPECT_EQ(count(0x02DDF6), c.shared);
    EXPECT_EQ(count(0x02D636), c.onscreen);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x30), c.want30);
  }
}

}  // namespace
