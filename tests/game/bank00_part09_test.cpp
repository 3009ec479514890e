// Tests of the translated routines of $00:C800-$00:CFFF: the list redraw dispatchers
// with their row, level and fixed-row routines, the slide steps of $00B5, the
// player-flag step, the fixed records of list 1818, the row buffers and the screen
// state save.
#include "game/bank00_part09.h"

#include <gtest/gtest.h>

#include "runtime/recomp_hw.h"
#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;
using krvtest::g_stub_calls;

constexpr uint16_t kRecord = 0x0D58;

class ListTest : public Bank00HighTest {
 public:
  uint8_t &rec(uint8_t field) { return ram(kRecord + field); }
  void SetUp() override {
    Bank00HighTest::SetUp();
    g_cpu.D = kRecord;
    for (uint32_t pc : {0x00D2D7u, 0x00D373u, 0x00D3C9u, 0x00D4AFu}) stub(pc, 2);
    for (int n = 0; n < 12; n++) rom_at(0x009F65 + n) = (uint8_t)(0x40 + n);
  }
};

// ---- List redraw ------------------------------------------------------------------------------------

TEST_F(ListTest, DispatchersDrawTheEntryInTheirAttributeSet) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t v;
    // attribute handed to the gauge row, text, 2 x 2 block, level block (0 = not called)
    uint8_t gauge, text, block, level;
  };
  const Case cases[] = {
      {"A row", bank_00_CAA9_M1X1, 0x04, 0x3C, 0x3C, 0x34, 0},
      {"A level", bank_00_CAA9_M1X1, 0x16, 0, 0, 0, 0x38},
      {"A fixed row", bank_00_CAA9_M1X1, 0x1E, 0, 0x3C, 0x34, 0},
      {"B row", bank_00_CA81_M1X1, 0x14, 0x30, 0x30, 0x28, 0},
      {"B level", bank_00_CA81_M1X1, 0x1C, 0, 0, 0, 0x2C},
      {"B fixed row", bank_00_CA81_M1X1, 0x1E, 0, 0x30, 0x28, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    SetUp();
    rec(0x0A) = c.v;
    EXPECT_EQ(jsr(c.fn), 0u);
    auto attr = [&](uint32_t pc) -> int {
      auto calls = calls_to(pc);
      return calls.empty() ? 0 : calls[0].a & 0xFF;
    };
    EXPECT_EQ(attr(0x00D2D7), c.gauge);
    EXPECT_EQ(attr(0x00D373), c.text);
    EXPECT_EQ(attr(0x00D3C9), c.block);
    EXPECT_EQ(attr(0x00D4AF), c.level);
    if (c.v == 0x1E) {
      EXPECT_EQ(calls_to(0x00D373)[0].x, 0x16);
      EXPECT_EQ(calls_to(0x00D3C9)[0].x, 0x16);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(ListTest, DispatcherHandsOddOrLargeValuesToTheInterpreter) {
  // The words read at $CAB1 + v: $EAC7 (from the middle of two entries) and $DBDB (the
  // bytes after the table); an RTS there returns to the dispatcher's caller.
  for (uint8_t v : {0x03, 0x20, 0xFE}) {
    SCOPED_TRACE(v);
    boot();
    SetUp();
    set_rom(0x00EAC7, {0x60});
    set_rom(0x00DBDB, {0x60});
    rec(0x0A) = v;
    uint32_t hits = interp_tier_hit_count();
    EXPECT_EQ(jsr(bank_00_CAA9_M1X1), 0u);
    EXPECT_EQ(interp_tier_hit_count(), hits + 1);
    EXPECT_TRUE(g_stub_calls.empty());
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(ListTest, LevelRoutineDrawsLevel15As14) {
  struct Case {
    uint8_t v, level_byte;
    bool decimal;
    uint8_t slot, level;
  };
  const Case cases[] = {{0x16, 0x3F, false, 0, 0x0E},
                        {0x18, 0xF5, false, 1, 0x05},
                        {0x1C, 0x0E, false, 3, 0x0E},
                        {0x22, 0x07, true, 3, 0x07}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.v);
    boot();
    SetUp();
    ram(0x1FB7 + c.slot) = c.level_byte;
    g_cpu.A = c.v;
    g_cpu.d = c.decimal;
    EXPECT_EQ(jsr(bank_00_C8EB_M1X1), 0u);
    auto calls = calls_to(0x00D4AF);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, c.slot);
    EXPECT_EQ(calls[0].y, c.level);
    EXPECT_EQ(calls[0].a & 0xFF, 0x2C);
  }
}

// ---- Slides of $00B5 -----------------------------------------------------------------------------------

TEST_F(ListTest, SlideDownClampsAtFF8DAndSwitchesToSubState8) {
  struct Case {
    uint16_t word, want;
    bool clamped;
  };
  for (Case c : {Case{0x0100, 0x00FD, false}, Case{0x8002, 0xFF8D, true}, Case{0xFF90, 0xFF8D, false},
                 Case{0xFF8F, 0xFF8D, true}}) {
    SCOPED_TRACE(c.word);
    boot();
    SetUp();
    set_ram_word(0x00B5, c.word);
    rec(0x03) = 1;
    rec(0x02) = 6, rec(0x34) = 9, rec(0x38) = 7;
    uint32_t hits = interp_tier_hit_count();
    EXPECT_EQ(jsr(bank_00_C996_M1X1), 0u);
    EXPECT_EQ(ram_word(0x00B5), c.want);
    EXPECT_EQ(rec(0x02), c.clamped ? 8 : 6);
    EXPECT_EQ(rec(0x03), c.clamped ? 0 : 1);
    EXPECT_EQ(rec(0x34), c.clamped ? 0 : 9);
    EXPECT_EQ(rec(0x38), c.clamped ? 2 : 7);
    EXPECT_TRUE(g_stub_calls.empty());             // no redraw after the first call
    EXPECT_EQ(interp_tier_hit_count(), hits + 1);  // $00:CF2E with 16-bit A runs in the interpreter
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(ListTest, SlidesRedrawTheEntryOnTheirFirstAndLastCall) {
  rec(0x0A) = 0x02;
  rec(0x03) = 0;
  set_ram_word(0x00B5, 0x0000);
  EXPECT_EQ(jsr(bank_00_C996_M1X1), 0u);
  EXPECT_EQ(rec(0x03), 1);
  ASSERT_EQ(calls_to(0x00D2D7).size(), 1u);
  EXPECT_EQ(calls_to(0x00D2D7)[0].a & 0xFF, 0x3C);
  EXPECT_EQ(ram_word(0x00B5), 0xFFFD);

  g_stub_calls.clear();
  set_ram_word(0x00B5, 0xFFFD);
  rec(0x03) = 0;
  rec(0x37) = 0x04, rec(0x38) = 0x09, rec(0x34) = 5;
  widths(1, 1);
  EXPECT_EQ(jsr(bank_00_C9C6_M1X1), 0u);
  EXPECT_EQ(ram_word(0x00B5), 0x0000);
  EXPECT_EQ(rec(0x02), 0x04);
  EXPECT_EQ(rec(0x03), 0x00);  // +$38 was cleared on this first call
  EXPECT_EQ(rec(0x34), 0);
  ASSERT_EQ(calls_to(0x00D2D7).size(), 1u);
  EXPECT_EQ(calls_to(0x00D2D7)[0].a & 0xFF, 0x30);
}

TEST_F(ListTest, SlideUpStoresANegativeWordUnchanged) {
  set_ram_word(0x00B5, 0x7FFE);
  rec(0x03) = 1;
  rec(0x02) = 8;
  EXPECT_EQ(jsr(bank_00_C9C6_M1X1), 0u);
  EXPECT_EQ(ram_word(0x00B5), 0x8001);
  EXPECT_EQ(rec(0x02), 8);
  EXPECT_TRUE(g_stub_calls.empty());
}

// ---- Row buffers and the player-flag step -----------------------------------------------------------------

class RowBufferTest : public Bank00HighTest {
 public:
  void SetUp() override {
    Bank00HighTest::SetUp();
    g_cpu.D = kRecord;
    set_rom_word(0x009F74, 0x8A00);
    set_rom_word(0x009F76, 0x8B00);
    for (int i = 0; i < 17; i++) rom_at(0x008A00 + i) = (uint8_t)(0xA0 + i);
    for (int i = 0; i < 17; i++) rom_at(0x008B00 + i) = (uint8_t)(0xB0 + i);
  }
  uint8_t &rec(uint8_t field) { return ram(kRecord + field); }
  uint8_t buffer(int which, int i) { return ram(0x1C640 + 0x100 * which + i); }
};

TEST_F(RowBufferTest, FillCopies17BytesOfTheSelectedRowIntoBothBuffers) {
  set_ram_word(kRecord + 0x38, 0xFF04);  // the high byte does not count
  ram(0x1C640 + 17) = 0x5A;
  EXPECT_EQ(jsr(bank_00_CF1D_M1X1), 0u);
  for (int i = 0; i < 17; i++) {
    EXPECT_EQ(buffer(0, i), 0xA0 + i);
    EXPECT_EQ(buffer(1, i), 0xA0 + i);
  }
  EXPECT_EQ(ram(0x1C640 + 17), 0x5A);
  EXPECT_EQ(g_cpu.D, kRecord);
  EXPECT_EQ(ram_word(0x0000), 0x0004);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(RowBufferTest, SwapPublishesOneBufferAndRefillsTheOther) {
  set_ram_word(kRecord + 0x38, 0x0004);
  EXPECT_EQ(jsr(bank_00_CF1D_M1X1), 0u);
  set_ram_word(kRecord + 0x38, 0x0006);
  rec(0x2E) = 0;
  EXPECT_EQ(jsr(bank_00_CF2E_M1X1), 0u);
  for (int i = 0; i < 13; i++) EXPECT_EQ(ram(0x0952 + i), 0xA0 + i);
  EXPECT_EQ(buffer(1, 0), 0xB0);
  EXPECT_EQ(buffer(0, 0), 0xA0);
  EXPECT_EQ(rec(0x2E), 1);
  EXPECT_EQ(g_cpu.A & 0xFF, 1);

  EXPECT_EQ(jsr(bank_00_CF2E_M1X1), 0u);  // the change reaches the row table on the second call
  for (int i = 0; i < 13; i++) EXPECT_EQ(ram(0x0952 + i), 0xB0 + i);
  EXPECT_EQ(ram(0x0952 + 13), 0);
  EXPECT_EQ(rec(0x2E), 0);

  rec(0x2E) = 2;  // non-zero with bit 0 clear: the second buffer
  EXPECT_EQ(jsr(bank_00_CF2E_M1X1), 0u);
  EXPECT_EQ(rec(0x2E), 3);
}

TEST_F(RowBufferTest, PlayerFlagStepFiresOnBit4UnlessTheRecordHolds4) {
  struct Case {
    uint8_t flags, rec39;
    bool fires;
  };
  for (Case c : {Case{0x00, 0x05, false}, Case{0x10, 0x04, false}, Case{0x10, 0x05, true}, Case{0x10, 0x84, true}}) {
    SCOPED_TRACE(testing::Message() << (int)c.flags << " " << (int)c.rec39);
    boot();
    SetUp();
    for (uint32_t pc : {0x01802Bu, 0x00E97Bu, 0x04B967u}) stub(pc, 3);
    ram(0x0A13) = c.flags;
    rec(0x39) = c.rec39;
    rec(0x02) = 0xFF;
    ram(0x0A8E) = 0x07;
    set_ram(0x0A0E, {9, 9});
    ram(0x1898 + 0x0B) = 0xFE;
    ram(0x1F5E) = 0x01;
    rec(0x38) = 0x04;  // the row of the swap; +$39 is the record's own byte
    rec(0x2E) = 0;
    EXPECT_EQ(jsr(bank_00_C9EF_M1X1), 0u);
    EXPECT_EQ(rec(0x2E), 1);  // the swap runs in every case
    EXPECT_EQ(ram(0x0952), 0);
    if (!c.fires) {
      EXPECT_TRUE(g_stub_calls.empty());
      EXPECT_EQ(rec(0x02), 0xFF);
      continue;
    }
    ASSERT_EQ(calls_to(0x01802B).size(), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x1D);
    ASSERT_EQ(calls_to(0x00E97B).size(), 1u);
    EXPECT_EQ(calls_to(0x00E97B)[0].a & 0xFF, 0x30);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x00);
    EXPECT_EQ(calls_to(0x04B967)[0].d, 0x1898);
    EXPECT_EQ(ram(0x1F5E), 0x41);
    EXPECT_EQ(rec(0x02), 0x01);
    EXPECT_EQ(ram(0x0A0E), 0);
    EXPECT_EQ(ram(0x0A0F), 0);
    EXPECT_EQ(g_cpu.D, kRecord);
  }
}

// ---- Fixed records of list 1818 -------------------------------------------------------------------------------

class FixedRecordsTest : public Bank00HighTest {
 public:
  void SetUp() override {
    Bank00HighTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x02D636u}) stub(pc, 3);
    // 01:804A keeps P: the caller's 16-bit registers come back.
    stub(0x01804A, 3);
    for (int i = 0; i < 8; i++) rom_at(0x009F59 + i) = (uint8_t)(0x60 + i);
    for (int i = 0; i < 4; i++) rom_at(0x009F91 + i) = (uint8_t)(0x70 + i);
    set_rom_word(0x009F96, 0x1234);
  }
  uint8_t &rec(int n, uint8_t field) { return ram(0x1818 + 0x20 * n + field); }
  std::vector<uint16_t> streams_of(uint16_t record) {
    std::vector<uint16_t> out;
    for (const auto &c : calls_to(0x04B967))
      if (c.d == record) out.push_back(c.a & 0xFF);
    return out;
  }
};

TEST_F(FixedRecordsTest, FirstSetUpPlacesTheRecordsThatItsBitsSwitchOn) {
  ram(0x0A8E) = 0;
  ram(0x1FD1) = 0x0F;
  ram(0x1F11) = 2;
  g_cpu.D = 0x4321;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(jsr(bank_00_CD6E_M1X1), 0u);
  const uint8_t variants[] = {4, 3, 2, 1};
  for (int n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(rec(n, 0x01), 1);
    EXPECT_EQ(rec(n, 0x0B), variants[n]);
    EXPECT_EQ(rec(n, 0x16), 0x60 + variants[n]);
    EXPECT_EQ(ram_word(0x1818 + 0x20 * n + 0x05), 0x00D0);
    EXPECT_EQ(ram_word(0x1818 + 0x20 * n + 0x08), 0x0031);
    EXPECT_EQ(rec(n, 0x11), 0x22);
    EXPECT_EQ(rec(n, 0x18), 0xB0);
    EXPECT_EQ(streams_of((uint16_t)(0x1818 + 0x20 * n)), std::vector<uint16_t>{0x50});
  }
  EXPECT_EQ(rec(4, 0x0B), 0x0C);
  EXPECT_EQ(rec(4, 0x16), 0x71);
  EXPECT_EQ(ram_word(0x1898 + 0x05), 0x0044);
  EXPECT_EQ(rec(4, 0x11), 0x24);
  EXPECT_EQ(streams_of(0x1898), std::vector<uint16_t>{0x0C});
  ASSERT_EQ(calls_to(0x01804A).size(), 1u);
  EXPECT_EQ(calls_to(0x01804A)[0].a, 0x1234);
  EXPECT_EQ(calls_to(0x01804A)[0].y, 0x1234);
  EXPECT_EQ(calls_to(0x01804A)[0].x, 0x0020);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  EXPECT_EQ(ram_word(0x18B8 + 0x05), 0x009C);
  EXPECT_EQ(rec(5, 0x16), 0x11);
  EXPECT_EQ(streams_of(0x18B8), std::vector<uint16_t>{0x00});
  EXPECT_EQ(calls_to(0x02D636).size(), 6u);
  EXPECT_EQ(g_cpu.D, 0x4321);
  EXPECT_EQ(g_cpu.P, p);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(FixedRecordsTest, RecordFoursVariantFollowsBits0And2UnlessTheSelectorIs0Or4) {
  struct Case {
    uint8_t f11, bits, variant;
  };
  const Case cases[] = {{0, 0x05, 0}, {4, 0x05, 0}, {2, 0x05, 0x0C}, {2, 0x01, 4}, {2, 0x04, 8}, {2, 0x0A, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.f11 << " " << (int)c.bits);
    boot();
    SetUp();
    ram(0x0A8E) = 2;
    ram(0x1FD1) = c.bits;
    ram(0x1F11) = c.f11;
    for (int n = 0; n < 6; n++) rec(n, 0x01) = 1;  // already set up: only the variant is written
    EXPECT_EQ(jsr(bank_00_CD6E_M1X1), 0u);
    EXPECT_EQ(rec(4, 0x0B), c.variant);
    EXPECT_EQ(rec(3, 0x0B), 5);
    EXPECT_TRUE(streams_of(0x1898).empty());
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  }
}

TEST_F(FixedRecordsTest, AnAppearanceIndexBeyondTheTableGoesToTheInterpreter) {
  // Index 4 reads the word at $CD7C, the first bytes of $00:CD7C (PEA $1818): $18F4,
  // work RAM, where PLD, PLP and RTS undo the dispatcher's pushes and return.
  set_ram(0x18F4, {0x2B, 0x28, 0x60});
  g_cpu.D = 0x4321;
  ram(0x0A8E) = 4;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(jsr(bank_00_CD6E_M1X1), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_TRUE(g_stub_calls.empty());
  EXPECT_EQ(g_cpu.D, 0x4321);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Screen state save -----------------------------------------------------------------------------------------

TEST_F(Bank00HighTest, SaveClearsTheRecordsFirstWordsAndRestoreBringsThemBack) {
  for (int i = 0; i < 49; i++) ram(0x08D1 + i) = (uint8_t)(0x20 + i);
  for (int i = 0; i < 80; i++) ram(0x0952 + i) = (uint8_t)(0x80 + i);
  cpu_write8(&g_cpu, 0x00, 0x420C, 0xFF);
  EXPECT_EQ(jsr(bank_00_CF92_M1X1), 0u);
  EXPECT_EQ(g_halyard_last_hdmaen, 0);
  for (int n = 0; n < 7; n++) {
    EXPECT_EQ(ram_word(0x08D1 + 7 * n), 0);
    EXPECT_EQ(ram(0x08D1 + 7 * n + 2), 0x20 + 7 * n + 2);
  }
  for (int i = 0; i < 49; i++) EXPECT_EQ(ram(0x1B600 + i), 0x20 + i);
  for (int i = 0; i < 80; i++) EXPECT_EQ(ram(0x1B680 + i), 0x80 + i);
  for (int i = 0; i < 80; i++) ram(0x0952 + i) = 0;
  EXPECT_EQ(jsr(bank_00_CFCB_M1X1), 0u);
  for (int i = 0; i < 49; i++) EXPECT_EQ(ram(0x08D1 + i), 0x20 + i);
  for (int i = 0; i < 80; i++) EXPECT_EQ(ram(0x0952 + i), 0x80 + i);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0xD0);
  EXPECT_EQ(g_cpu.Y, 0xA2);
}

TEST_F(Bank00HighTest, FixedScreenSavesTheShadowsIntoTheCallersDirectPage) {
  for (bool bg2_only : {false, true}) {
    SCOPED_TRACE(bg2_only);
    boot();
    const uint16_t shadows[] = {0x00B4, 0x00C1, 0x00C2, 0x1FAD, 0x00C5, 0x00C6, 0x00C8,
                                0x00C9, 0x00CA, 0x00CF, 0x00CB, 0x00CC, 0x00CD, 0x09D1};
    const uint8_t slots[] = {0x14, 0x15, 0x16, 0x2F, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x26};
    for (int i = 0; i < 14; i++) ram(shadows[i]) = (uint8_t)(0x40 + i);
    set_ram(0x09E6, {0x81}), ram(0x0AF6) = 0x82, ram(0x0B16) = 0x83, ram(0x0B36) = 0x84;
    ram(0x1F5D) = bg2_only ? 0x40 : 0xBF;
    g_cpu.D = kRecord;
    EXPECT_EQ(jsr(bank_00_CFEA_M1X1), 0u);
    for (int i = 0; i < 14; i++) EXPECT_EQ(ram(kRecord + slots[i]), 0x40 + i) << i;
    for (int i = 0; i < 4; i++) EXPECT_EQ(ram(kRecord + 0x22 + i), 0x81 + i);
    EXPECT_EQ(ram(0x00C1), bg2_only ? 0x12 : 0x13);
    EXPECT_EQ(ram(0x00C2), 0);
    EXPECT_EQ(ram(0x00CF), 0x09);
    EXPECT_EQ(ram(0x00CB), 0x0C);
    EXPECT_EQ(ram(0x00C8), 0x20);
    EXPECT_EQ(ram(0x00C9), 0x10);
    EXPECT_EQ(ram(0x00CA), 0x82);
    EXPECT_EQ(ram(0x09E6), 0);
    EXPECT_EQ(ram(0x0B36), 0);
    const Ppu *ppu = console->snes->ppu;
    EXPECT_EQ(ppu->window[0], 0x00);
    EXPECT_EQ(ppu->window[1], 0xFF);
    EXPECT_EQ(ppu->window[2], 0x00);
    EXPECT_EQ(ppu->window[3], 0xFF);
    EXPECT_EQ(ppu->tmw, 0);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x84);
  }
}

}  // namespace
