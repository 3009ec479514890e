// Effects of the bank-01 services known only by their effects, checked against their
// descriptions by a second reader: the data-bank write scripts ($01:827C/$01:8280) and
// the placement and mirroring services ($01:8C24-$01:8CB3).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bank01_part00.h"
#include "game/bank01_part01.h"
#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

class Bank01EffectsTest : public Bank00HighTest {
 public:
  // Up to bank $39, which holds the player offset tables.
  Bank01EffectsTest() { rom.resize(0x200000); }
};

// ---- Write scripts ----

TEST_F(Bank01EffectsTest, WriteScriptsStoreTheirRunsAndKeepTheCallersWidths) {
  struct Case {
    const char *name;
    uint16_t y;
    std::vector<uint8_t> script;
    std::vector<std::pair<uint16_t, uint8_t>> stored;
  };
  std::vector<uint8_t> long_run = {0x01, 0x00, 0x00, 0x15};
  for (int k = 0; k < 252; k++) long_run.push_back((uint8_t)k);
  std::vector<std::pair<uint16_t, uint8_t>> long_stores;
  for (int k = 0; k < 252; k++) long_stores.push_back({(uint16_t)(0x1500 + k), (uint8_t)k});
  // The run of 256 bytes reads past the script's 256th byte from its start again.
  long_stores.push_back({0x15FC, 0x01}), long_stores.push_back({0x15FD, 0x00});
  long_stores.push_back({0x15FE, 0x00}), long_stores.push_back({0x15FF, 0x15});
  const Case cases[] = {
      {"empty", 0x0002, {0x00}, {}},
      {"one run of two", 0x0002, {0x01, 0x02, 0x34, 0x12, 0xAA, 0xBB, 0x00}, {{0x1234, 0xAA}, {0x1235, 0xBB}}},
      {"two runs of one",
       0x0002,
       {0x02, 0x01, 0x00, 0x10, 0x11, 0x02, 0x10, 0x22, 0x00},
       {{0x1000, 0x11}, {0x1002, 0x22}}},
      {"low byte of Y only", 0x0104, {0x01, 0x01, 0x40, 0x12, 0x5A, 0x00}, {{0x1240, 0x5A}}},
      {"length 0 is 256", 0x0002, long_run, long_stores},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    set_rom_word(0x00A842 + (c.y & 0xFF), 0x1C00);
    for (size_t i = 0; i < c.script.size(); i++) ram(0x1C00 + i) = c.script[i];
    for (auto [a, v] : c.stored) ram(a) = (uint8_t)~v;
    widths(0, 0);
    g_cpu.Y = c.y, g_cpu.X = 0x1234, g_cpu.D = 0x0D58, g_cpu.DB = 0;
    g_cpu.c = 1, g_cpu.z = 0, g_cpu.n = 1;
    ASSERT_EQ(jsl(bank_01_827C_M0X0), 0u);
    for (auto [a, v] : c.stored) EXPECT_EQ(ram(a), v) << std::hex << a;
    EXPECT_EQ(g_cpu.A, 0x0000);
    EXPECT_EQ(g_cpu.D, 0x0D58);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 0);
    // P is pulled before D, so N and Z come from the caller's D; the rest of P is the caller's.
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.n, 0);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Placement from the offset tables ----

constexpr uint16_t kRec = 0x1818;

struct Placement {
  const char *name;
  uint16_t frame;   // $09EF
  uint8_t n;        // index byte at $39:9000 + (frame & $7F)
  uint8_t dy, dx;   // offset bytes at $39:9064 + n and $39:9065 + n
  uint8_t facing;   // $09E9
  uint16_t px, py;  // $09DD, $09E0
  bool placed;
  uint16_t x, y;  // expected +$05, +$08
};

TEST_F(Bank01EffectsTest, PlacementFromThePlayerOffsetTables) {
  const Placement cases[] = {
      {"no offset entry", 0x0003, 0x00, 0x10, 0x10, 0x00, 0x0400, 0x0300, false, 0xAAAA, 0xBBBB},
      {"low seven bits", 0x0085, 0x03, 0x10, 0x05, 0x00, 0x0400, 0x0300, true, 0x0405, 0x0310},
      {"flipped player", 0x0005, 0x03, 0x10, 0x05, 0x40, 0x0400, 0x0300, true, 0x03FB, 0x0310},
      {"negative offsets", 0x0005, 0x03, 0xF0, 0xFB, 0x00, 0x0400, 0x0300, true, 0x03FB, 0x02F0},
      {"wraps at 16 bits", 0x0005, 0x03, 0xF0, 0x00, 0x00, 0x0400, 0x0008, true, 0x0400, 0xFFF8},
  };
  for (bool copy_facing : {true, false})
    for (const Placement &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (copy_facing ? " 8C24" : " 8C2F"));
      boot();
      rom_at(0x399000 + (c.frame & 0x7F)) = c.n;
      rom_at(0x399064 + c.n) = c.dy;
      rom_at(0x399065 + c.n) = c.dx;
      set_ram_word(0x09EF, c.frame);
      ram(0x09E8) = 0x11, ram(0x09E9) = c.facing;
      set_ram_word(0x09DD, c.px), set_ram_word(0x09E0, c.py);
      set_ram_word(kRec + 0x05, 0xAAAA), set_ram_word(kRec + 0x08, 0xBBBB);
      ram(kRec + 0x11) = 0x85;
      widths(1, 1);
      g_cpu.D = kRec, g_cpu.DB = 0, g_cpu.c = c.placed;
      ASSERT_EQ(jsr(copy_facing ? bank_01_8C24_M1X1 : bank_01_8C2F_M1X1), 0u);
      EXPECT_EQ(g_cpu.c, c.placed ? 0 : 1);
      EXPECT_EQ(ram_word(kRec + 0x05), c.x);
      EXPECT_EQ(ram_word(kRec + 0x08), c.y);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 1);
      if (!c.placed) {
        EXPECT_EQ(g_cpu.X, 0);
      }
      EXPECT_EQ(ram(kRec + 0x11), copy_facing ? (uint8_t)(0x85 | (c.facing & 0x40)) : 0x85);
    }
}

TEST_F(Bank01EffectsTest, FixedOffsetFromThePlayer) {
  struct Case {
    const char *name;
    uint8_t flip, level;
    uint16_t x, y;
  } cases[] = {{"flipped, bit 1 set", 0x40, 0x02, 0x0400 - 2, 0x0300 - 44},
               {"unflipped, bit 1 clear", 0x00, 0x00, 0x0400 + 2, 0x0300 - 36}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    set_ram_word(0x09DD, 0x0400), set_ram_word(0x09E0, 0x0300);
    set_ram_word(0x1FD1, c.level);
    ram(kRec + 0x11) = c.flip;
    widths(1, 1);
    g_cpu.D = kRec, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_8C7C_M1X1), 0u);
    EXPECT_EQ(ram_word(kRec + 0x05), c.x);
    EXPECT_EQ(ram_word(kRec + 0x08), c.y);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01EffectsTest, MirrorByAFlipBitKeepsTheCallersFlags) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    int m, x;
    uint8_t flags;  // byte +$11
    uint16_t a, want;
  } cases[] = {
      {"8CA4 16-bit $8000", bank_01_8CA4_M0X0, 0, 0, 0x40, 0x8000, 0x8000},
      {"8CA4 16-bit zero", bank_01_8CA4_M0X1, 0, 1, 0x40, 0x0000, 0x0000},
      {"8CA4 unflipped", bank_01_8CA4_M0X0, 0, 0, 0x80, 0x1234, 0x1234},
      {"8CA4 8-bit 2", bank_01_8CA4_M1X1, 1, 1, 0x40, 0x0002, 0xFFFE},
      {"8CA4 8-bit 0 with B 1", bank_01_8CA4_M1X0, 1, 0, 0x40, 0x0100, 0xFF00},
      {"8CB3 vertical", bank_01_8CB3_M0X1, 0, 1, 0x80, 0x0005, 0xFFFB},
      {"8CB3 ignores horizontal", bank_01_8CB3_M1X1, 1, 1, 0x40, 0x0005, 0x0005},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    ram(kRec + 0x11) = c.flags, ram(kRec + 0x10) = 0x3C;
    widths(c.m, c.x);
    g_cpu.D = kRec, g_cpu.A = c.a, g_cpu.X = 0x12, g_cpu.Y = 0x34;
    g_cpu.c = 1, g_cpu.z = 1, g_cpu.n = 0, g_cpu.v = 1;
    ASSERT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(g_cpu.A, c.want);
    EXPECT_EQ(g_cpu.m, c.m);
    EXPECT_EQ(g_cpu.x, c.x);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.z, 1);
    EXPECT_EQ(g_cpu.n, 0);
    EXPECT_EQ(g_cpu.v, 1);
    EXPECT_EQ(g_cpu.X, 0x12);
    EXPECT_EQ(g_cpu.Y, 0x34);
  }
}

// ---- Placement from the player offset tables ----

TEST_F(Bank01EffectsTest, PlacementFromEitherSetOfPlayerOffsetTables) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    bool far;
    uint8_t set_byte, type, flip;  // $0A8E, +$0A, +$11 before
    uint8_t n, dy, dx;
    bool y_written;
    uint16_t x, y;  // expected +$05, +$08
    uint8_t attr;   // expected +$11
  } cases[] = {
      {"far, set 0, flipped", bank_01_8B99_M1X1, true, 0x00, 0x06, 0x40, 0x04, 0xF0, 0x05, true, 0x0400 - 5, 0xFFF8,
       0x40},
      {"far, set 1, unflipped", bank_01_8B99_M1X1, true, 0x02, 0x01, 0x00, 0x04, 0x10, 0xF0, true, 0x0400 - 16,
       0x0008 + 16, 0x00},
      {"far, no entry", bank_01_8B99_M1X1, true, 0x00, 0x06, 0x00, 0x00, 0x10, 0x10, false, 0xAAAA, 0xBBBB, 0x00},
      {"near, type 1 keeps Y", bank_01_8B8B_M1X1, false, 0x00, 0x01, 0x40, 0x04, 0xF0, 0xF0, false, 0x0400 + 16, 0xBBBB,
       0x40},
      {"set-up, type 6", bank_01_8B6B_M1X1, false, 0x00, 0x06, 0x3B, 0x04, 0xF0, 0x05, true, 0x0400 - 5, 0xFFF8, 0x44},
      {"set-up, type 1", bank_01_8B6B_M1X1, false, 0x00, 0x01, 0x3B, 0x04, 0xF0, 0x05, false, 0x0400 - 5, 0xBBBB, 0x46},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    const uint32_t index = c.set_byte ? 0x399161 : 0x399000, pairs = c.set_byte ? 0x3991D9 : 0x399064;
    rom_at(index + 5) = c.n;
    rom_at(pairs + c.n) = c.dy;
    rom_at(pairs + c.n + 1) = c.dx;
    ram(0x0A8E) = c.set_byte, ram(0x0A8F) = 1;
    set_ram_word(0x09EF, 0x0085);
    ram(0x09E9) = 0xC5;
    set_ram_word(0x09DD, 0x0400), set_ram_word(0x09E0, 0x0008);
    set_ram_word(kRec + 0x05, 0xAAAA), set_ram_word(kRec + 0x08, 0xBBBB);
    set_ram_word(0x0002, 0x7777);
    ram(kRec + 0x0A) = c.type, ram(kRec + 0x11) = c.flip, ram(kRec + 0x30) = 9, ram(kRec + 0x01) = 7;
    widths(1, 1);
    g_cpu.D = kRec, g_cpu.DB = 0;
    ASSERT_EQ(c.far ? jsl(c.fn) : jsr(c.fn), 0u);
    const bool placed = c.n != 0;
    EXPECT_EQ(g_cpu.c, placed ? 0 : 1);
    EXPECT_EQ(ram_word(kRec + 0x05), c.x);
    EXPECT_EQ(ram_word(kRec + 0x08), c.y);
    EXPECT_EQ(ram(kRec + 0x11), c.attr);
    EXPECT_EQ(g_cpu.D, kRec);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.Y, placed ? c.n + 1 : 0);
    EXPECT_EQ(g_cpu.A & 0xFF, placed ? (c.x & 0xFF) : 0);
    EXPECT_EQ(ram_word(0x0002), placed ? (uint16_t)(int8_t)c.dy : 0x7777);
    if (c.fn == bank_01_8B6B_M1X1) {
      EXPECT_EQ(ram(kRec + 0x01), 2);
      EXPECT_EQ(ram(kRec + 0x30), 0);
      EXPECT_EQ(ram(0x0000), c.type == 1 ? 6 : 4);
    }
  }
}

// ---- Object list 0AE8 handler ----

TEST_F(Bank01EffectsTest, List0AE8RecordCopiesThePlayerOrHides) {
  struct Case {
    const char *name;
    uint8_t state, sub_type, base;
    bool follows;
    uint8_t next_state, set;  // expected +$01, +$16
  } cases[] = {
      {"set-up wraps the set number", 0x00, 0xF0, 0x20, true, 0x01, 0x10},
      {"following", 0x35, 0x01, 0x02, true, 0x35, 0x77},
      {"hidden", 0x80, 0x01, 0x02, false, 0x80, 0x77},
      {"hidden high", 0xFF, 0x01, 0x02, false, 0xFF, 0x77},
  };
  constexpr uint16_t r = 0x0B08;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    set_ram_word(0x09DD, 0x1234), set_ram_word(0x09E0, 0x0567);
    ram(0x09E6) = 0x81, ram(0x09E9) = 0x4C, ram(0x09EF) = 0x33, ram(0x09F1) = 0x44;
    set_ram(r, {0x80, c.state});
    set_ram_word(r + 0x05, 0xAAAA), set_ram_word(r + 0x08, 0xBBBB);
    ram(r + 0x0B) = c.sub_type, ram(r + 0x10) = c.base, ram(r + 0x0E) = 0x55, ram(r + 0x11) = 0x66;
    ram(r + 0x16) = 0x77, ram(r + 0x17) = 0x88, ram(r + 0x18) = 0x99, ram(r + 0x19) = 0xAA;
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_836B_M1X1), 0u);
    EXPECT_EQ(ram(r + 0x01), c.next_state);
    EXPECT_EQ(ram(r + 0x16), c.set);
    EXPECT_EQ(ram(r + 0x18), c.state == 0 ? 0 : 0x99);
    EXPECT_EQ(ram(r + 0x0E), c.follows ? 0x81 : 0x00);
    EXPECT_EQ(ram_word(r + 0x05), c.follows ? 0x1234 : 0xAAAA);
    EXPECT_EQ(ram_word(r + 0x08), c.follows ? 0x0567 : 0xBBBB);
    EXPECT_EQ(ram(r + 0x11), c.follows ? 0x4C : 0x66);
    EXPECT_EQ(ram(r + 0x17), c.follows ? 0x33 : 0x88);
    EXPECT_EQ(ram(r + 0x19), c.follows ? 0x44 : 0xAA);
    EXPECT_EQ(g_cpu.m, c.follows ? 0 : 1);
  }
}

// ---- Record services for bank 00 ----

TEST_F(Bank01EffectsTest, PairTableFromTheRecordsRuns) {
  struct Case {
    const char *name;
    uint8_t first, second;  // +$29, +$2A before the call
    std::vector<uint8_t> table;
  } cases[] = {
      {"short runs", 0x70, 0x00, {0x6F, 0x17, 0x02, 0x16, 0x6F, 0x17, 0x00}},
      {"long runs split", 0x91, 0x7F, {0x7F, 0x17, 0x11, 0x17, 0x7F, 0x16, 0x02, 0x16, 0x7F, 0x17, 0x90, 0x17, 0x00}},
  };
  constexpr uint16_t r = 0x0D58;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    ram(r + 0x29) = c.first, ram(r + 0x2A) = c.second;
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_80B8_M1X1), 0u);
    EXPECT_EQ(ram(r + 0x29), (uint8_t)(c.first - 1));
    EXPECT_EQ(ram(r + 0x2A), (uint8_t)(c.second + 2));
    for (size_t i = 0; i < c.table.size(); i++) EXPECT_EQ(ram(0x0952 + i), c.table[i]) << i;
  }
}

TEST_F(Bank01EffectsTest, ShadowBytesAndEdgePlacementWithItsSoundRequest) {
  constexpr uint16_t r = 0x0D58;
  boot();
  ram(r + 0x35) = 0x5C;
  widths(1, 1);
  g_cpu.D = r, g_cpu.DB = 0;
  ASSERT_EQ(jsl(bank_01_819A_M1X1), 0u);
  EXPECT_EQ(ram(0x00CB), 0x5C);
  EXPECT_EQ(ram(0x00CC), 0x5C);
  EXPECT_EQ(ram(0x00CD), 0x5C);

  for (uint8_t side : {1, 0}) {
    SCOPED_TRACE(side);
    boot();
    ram(0x09D3) = 0x04;
    set_ram_word(0x09DD, 0x0333);
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0, g_cpu.A = side, g_cpu.X = 0x21, g_cpu.Y = 0x43;
    ASSERT_EQ(jsl(bank_01_81D3_M1X1), 0u);
    EXPECT_EQ(ram_word(r + 0x05), side ? 0x00FF : 0x0000);
    EXPECT_EQ(ram_word(0x09DD), 0x0080);
    EXPECT_EQ(ram(0x09A6), 0x2B);
    EXPECT_EQ(ram(0x09A7), side ? 0x3F : 0xC0);
    EXPECT_EQ(ram(0x09D3), 0x06);
    EXPECT_EQ(g_cpu.X, 0x21);
    EXPECT_EQ(g_cpu.Y, 0x43);
  }
}

TEST_F(Bank01EffectsTest, Type69RecordsWithDescendingSubTypes) {
  boot();
  for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) set_ram_word(a, 0x0101);
  set_ram_word(0x0E18, 0), set_ram_word(0x0F98, 0);
  ram(0x0000) = 3, ram(0x0001) = 5;
  widths(1, 1);
  g_cpu.D = 0x0D58, g_cpu.DB = 0;
  ASSERT_EQ(jsl(bank_01_8129_M1X1), 0u);
  const uint16_t made[] = {0x0E18, 0x0F98};
  const uint8_t sub[] = {4, 3};
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ram(made[i]), 1);
    EXPECT_EQ(ram(made[i] + 0x0A), 0x69);
    EXPECT_EQ(ram(made[i] + 0x0B), sub[i]);
    EXPECT_EQ(ram(made[i] + 0x01), 0);
    EXPECT_EQ(ram(made[i] + 0x02), 0);
    EXPECT_EQ(ram(made[i] + 0x03), 0);
  }
  EXPECT_EQ(ram(0x0001), 3);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.X & 0xFF00, 0);
}

// ---- Object list 0B48 types 2 and 3 ----

TEST_F(Bank01EffectsTest, AttachedRecordFollowsItsParentAnimatesAndGoesWithIt) {
  struct Case {
    const char *name;
    uint8_t state, flag, sub_type;           // +$01, +$02, +$0B
    uint8_t p_use, p_state, p_screen, p_37;  // parent +$00, +$01, +$0E, +$37
    bool deleted;
    int stream;  // A of the stream start, or -1
    bool stepped;
  } cases[] = {
      {"first frame", 0, 0, 0x03, 0x80, 0x02, 0x81, 0x70, false, 3, true},
      {"first frame, parent off screen", 0, 0, 0x05, 0x80, 0x02, 0x00, 0x70, true, 4, false},
      {"on-screen byte 1 keeps it", 1, 0, 0x02, 0x80, 0x02, 0x01, 0x70, false, -1, true},
      {"parent in state $0A", 1, 0, 0x02, 0x80, 0x0A, 0x81, 0x70, true, -1, false},
      {"parent freed", 1, 0, 0x02, 0x00, 0x02, 0x81, 0x70, true, -1, false},
      {"sub-type 4 switches", 1, 0, 0x04, 0x80, 0x02, 0x81, 0x3B, false, 7, false},
      {"sub-type 4 at 60 does not", 1, 0, 0x04, 0x80, 0x02, 0x81, 0x3C, false, -1, true},
      {"sub-type 4 switched once", 1, 1, 0x04, 0x80, 0x02, 0x81, 0x00, false, -1, true},
  };
  constexpr uint16_t r = 0x0B68, parent = 0x0D58;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x04B967, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3, [](CpuState *cpu) { cpu_write8(cpu, 0, (uint16_t)(cpu->D + 0x0E), 0x81); });
    stub(0x02D928, 3, [](CpuState *cpu) {
      for (int o : {0x00, 0x01, 0x02, 0x03, 0x0E, 0x0F}) cpu_write8(cpu, 0, (uint16_t)(cpu->D + o), 0);
    });
    set_ram(parent, {c.p_use, c.p_state});
    set_ram_word(parent + 0x05, 0x0345), set_ram_word(parent + 0x08, 0x0167);
    ram(parent + 0x0E) = c.p_screen, ram(parent + 0x11) = 0x2A, ram(parent + 0x16) = 0x09;
    ram(parent + 0x18) = 0x5E, ram(parent + 0x37) = c.p_37;
    set_ram(r, {0x80, c.state, c.flag});
    set_ram_word(r + 0x05, 0xAAAA), set_ram_word(r + 0x08, 0xBBBB);
    ram(r + 0x0B) = c.sub_type, ram(r + 0x0E) = 0x00;
    set_ram_word(r + 0x0C, parent);
    ram(r + 0x10) = 0x11, ram(r + 0x11) = 0x22, ram(r + 0x12) = 0x33, ram(r + 0x16) = 0x44, ram(r + 0x18) = 0x55;
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_85FC_M1X1), 0u);
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) {
      EXPECT_EQ(starts[0].a & 0xFF, c.stream);
    }
    EXPECT_EQ(calls_to(0x04B94A).size(), c.stepped ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D928).size(), c.deleted ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.deleted ? 0u : 1u);
    if (c.state == 0) {
      EXPECT_EQ(ram(r + 0x10), 0xFF);
      EXPECT_EQ(ram(r + 0x11), 0x2A);
      EXPECT_EQ(ram(r + 0x12), 0x00);
      EXPECT_EQ(ram(r + 0x16), 0x09);
      EXPECT_EQ(ram(r + 0x18), 0x5E);
    }
    if (!c.deleted) {
      EXPECT_EQ(ram(r + 0x01), c.state == 0 ? 1 : c.state);
      EXPECT_EQ(ram(r + 0x02), c.stream == 7 ? 1 : c.flag);
      EXPECT_EQ(ram_word(r + 0x05), 0x0345);
      EXPECT_EQ(ram_word(r + 0x08), 0x0167);
      EXPECT_EQ(ram(r + 0x0E), 0x81);
    } else {
      EXPECT_EQ(ram_word(r + 0x05), 0xAAAA);
      EXPECT_EQ(ram(r + 0x00), 0);
    }
  }
}

// ---- Object list 0B48 types 5 to 7 ----

TEST_F(Bank01EffectsTest, PlayerAttachedRecordsOfTypes5To7) {
  struct Case {
    const char *name;
    uint8_t state, sub_type, frame;    // +$01, +$0B, +$0F
    uint8_t appearance, substate, hp;  // $0A8E, $09DA, $09FF
    uint8_t flags, selection;          // $0A84, $0A0B
    bool deleted, initialised, stepped;
    uint8_t flags_after;
  } cases[] = {
      {"end condition before set-up", 0, 0, 0, 0, 0x2C, 0x05, 0x04, 0x12, true, false, false, 0x04},
      {"hit points $80 count as 0", 1, 1, 0, 0, 0x00, 0x80, 0x04, 0x12, true, false, false, 0x04},
      {"set-up frame", 0, 2, 0, 0, 0x00, 0x05, 0x04, 0x12, false, true, false, 0x04},
      {"sub-type 1 follows", 1, 1, 0x03, 0, 0x00, 0x05, 0x00, 0x00, false, false, true, 0x00},
      {"sub-type 1 ends on frame bit 7", 1, 1, 0x83, 0, 0x00, 0x05, 0x00, 0x00, true, false, false, 0x00},
      {"sub-type 0 with bit 2 and $12", 1, 0, 0x83, 0, 0x00, 0x05, 0x0C, 0x12, false, false, true, 0x0C},
      {"sub-type 0 without bit 2", 1, 0, 0x00, 0, 0x00, 0x05, 0x08, 0x12, true, false, false, 0x08},
      {"sub-type 0 other selection", 1, 0, 0x00, 0, 0x00, 0x05, 0x0C, 0x03, true, false, false, 0x08},
      {"appearance ends it", 1, 1, 0x00, 1, 0x00, 0x05, 0x04, 0x12, true, false, false, 0x04},
  };
  constexpr uint16_t r = 0x0B88;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x04B967, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3);
    stub(0x02D928, 3, [](CpuState *cpu) { cpu_write8(cpu, 0, cpu->D, 0); });
    ram(0x0A8E) = c.appearance, ram(0x09DA) = c.substate, ram(0x09FF) = c.hp;
    ram(0x0A84) = c.flags, ram(0x0A0B) = c.selection, ram(0x09E9) = 0xF5;
    set_ram_word(0x09DD, 0x0222), set_ram_word(0x09E0, 0x0111);
    set_ram(r, {0x01, c.state});
    set_ram_word(r + 0x05, 0xAAAA), set_ram_word(r + 0x08, 0xBBBB);
    ram(r + 0x0B) = c.sub_type, ram(r + 0x0F) = c.frame, ram(r + 0x0E) = 0x05, ram(r + 0x11) = 0x0B;
    ram(r + 0x12) = 0x99, ram(r + 0x16) = 0x99, ram(r + 0x18) = 0x99;
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_8851_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D928).size(), c.deleted ? 1u : 0u);
    EXPECT_EQ(ram(0x0A84), c.flags_after);
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), c.initialised ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.stepped ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.stepped ? 1u : 0u);
    if (c.initialised) {
      EXPECT_EQ(starts[0].a & 0xFF, 0);
      EXPECT_EQ(ram(r + 0x00), 0x81);
      EXPECT_EQ(ram(r + 0x01), 1);
      EXPECT_EQ(ram(r + 0x12), 2);
      EXPECT_EQ(ram(r + 0x11), 0x74);
      EXPECT_EQ(ram(r + 0x18), 0);
      EXPECT_EQ(ram(r + 0x16), (uint8_t)(c.sub_type + 0x63));
      EXPECT_EQ(ram_word(r + 0x05), 0xAAAA);
      EXPECT_EQ(ram(r + 0x0E), 0x05);
    }
    if (c.state != 0 && !(c.appearance || c.substate || !(c.hp & 0x7F))) {
      EXPECT_EQ(ram(r + 0x11), 0xFB);
      EXPECT_EQ(ram_word(r + 0x05), 0x0222);
      EXPECT_EQ(ram_word(r + 0x08), 0x0111);
    }
  }
}

// ---- Small-object type $0F ----

TEST_F(Bank01EffectsTest, PathFollowerOfType0F) {
  struct Case {
    const char *name;
    uint8_t state, sub_type, step;  // +$01, +$0B, linked record's +$3D
    uint16_t table;                 // word at $B7DA + 2 x (sub-type AND $0F)
    uint8_t offset;                 // expected path offset
    bool ends;
    int stream, animation;  // stream start A and +$16, or -1
  } cases[] = {
      {"first variant, first frame", 0, 0x02, 0x05, 0x0010, 0x15, false, 6, 0x0D},
      {"second variant, first frame", 0, 0x23, 0x05, 0x0100, 0x05, false, 6, 0x3A},
      {"offset 126 reads Y at 128", 1, 0x01, 0x7E, 0x0000, 0x7E, false, -1, -1},
      {"offset masked to 7 bits", 1, 0x01, 0xF0, 0x0011, 0x01, false, -1, -1},
      {"end of path in the first frame", 0, 0x01, 0x08, 0x0000, 0x08, true, 5, 0x0D},
      {"end of path later", 1, 0x01, 0x08, 0x0000, 0x08, true, -1, -1},
  };
  constexpr uint16_t r = 0x1838, linked = 0x0D58;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x04B967, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3);
    stub(0x02D928, 3, [](CpuState *cpu) {
      for (int o : {0x00, 0x01, 0x02, 0x03, 0x0E, 0x0F}) cpu_write8(cpu, 0, (uint16_t)(cpu->D + o), 0);
    });
    set_rom_word(0x00B7DA + 2 * (c.sub_type & 0x0F), c.table);
    ram(linked + 0x3D) = c.step;
    for (int i = 0; i < 0x84; i++) ram(0x14000 + i) = (uint8_t)(0x30 + i);
    if (c.ends) ram(0x14000 + c.offset) = 0xFF, ram(0x14000 + c.offset + 1) = 0xFF;
    ram(0x0A82) = 7;
    set_ram(r, {0x80, c.state});
    ram(r + 0x0B) = c.sub_type, ram(r + 0x0E) = 0x55, ram(r + 0x18) = 0x77;
    set_ram_word(r + 0x0C, linked), set_ram_word(r + 0x1A, 0x4000);
    set_ram_word(r + 0x05, 0xAAAA), set_ram_word(r + 0x08, 0xBBBB);
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_8578_M1X1), 0u);
    EXPECT_EQ(g_cpu.DB, 0x06);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) {
      EXPECT_EQ(starts[0].a & 0xFF, c.stream);
      EXPECT_EQ(ram(r + 0x16), c.animation);
      EXPECT_EQ(ram(r + 0x10), 0xFF);
      EXPECT_EQ(ram(r + 0x12), 2);
      EXPECT_EQ(ram(r + 0x18), c.animation == 0x0D ? 0 : 0x77);
      EXPECT_EQ(ram(r + 0x0B), c.sub_type & 0x0F);
    }
    EXPECT_EQ(ram(0x0A82), c.state == 0 && !c.ends ? 8 : c.ends && c.state ? 6 : 7);
    EXPECT_EQ(calls_to(0x02D928).size(), c.ends ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.ends ? 0u : 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.ends ? 0u : 1u);
    if (c.ends) {
      EXPECT_EQ(ram_word(r + 0x00), 0);
      EXPECT_EQ(ram_word(r + 0x0E), 0);
    } else {
      EXPECT_EQ(ram(r + 0x00), c.state == 0 ? 0x88 : 0x80);
      EXPECT_EQ(ram_word(r + 0x05), (uint16_t)((uint8_t)(0x30 + c.offset) | (uint8_t)(0x31 + c.offset) << 8));
      EXPECT_EQ(ram_word(r + 0x08), (uint16_t)((uint8_t)(0x32 + c.offset) | (uint8_t)(0x33 + c.offset) << 8));
    }
  }
}

// ---- Small-object type $32 ----

TEST_F(Bank01EffectsTest, PathFollowerOfType32TakesItsClassFromThePath) {
  struct Case {
    const char *name;
    uint8_t state, step, blocked;  // +$01, linked record's +$3D, $1F5F
    uint16_t table;                // word at $B7DE + 2 x sub-type
    uint16_t offset;               // expected path offset
    bool ends;
  } cases[] = {
      {"first frame", 0, 0x05, 0x00, 0x0010, 0x15, false},
      {"offset 255 reads its class at 259", 1, 0xFF, 0x00, 0x0000, 0xFF, false},
      {"offset masked to 8 bits", 1, 0xF0, 0xBF, 0x0011, 0x01, false},
      {"blocked before set-up", 0, 0x05, 0x40, 0x0000, 0x05, true},
      {"blocked later", 1, 0x05, 0x40, 0x0000, 0x05, true},
      {"end of path", 1, 0x08, 0x00, 0x0000, 0x08, true},
  };
  constexpr uint16_t r = 0x1858, linked = 0x0D58;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x04B967, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3);
    stub(0x02D928, 3, [](CpuState *cpu) { cpu_write8(cpu, 0, cpu->D, 0); });
    const bool blocked = c.blocked & 0x40;
    set_rom_word(0x00B7DE + 2 * 3, c.table);
    ram(linked + 0x3D) = c.step, ram(linked + 0x3E) = 0x12;
    for (int i = 0; i < 0x108; i++) ram(0x14000 + i) = (uint8_t)(0x30 + i);
    if (c.ends && !blocked) ram(0x14000 + c.offset) = 0xFF, ram(0x14000 + c.offset + 1) = 0xFF;
    ram(0x0A82) = 7, ram(0x1F5F) = c.blocked;
    set_ram(r, {0x80, c.state});
    ram(r + 0x0B) = 3, ram(r + 0x10) = 0x44, ram(r + 0x12) = 0x66;
    set_ram_word(r + 0x0C, linked), set_ram_word(r + 0x1A, 0x4000);
    set_ram_word(r + 0x05, 0xAAAA), set_ram_word(r + 0x08, 0xBBBB);
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_8756_M1X1), 0u);
    EXPECT_EQ(g_cpu.DB, blocked ? 0x00 : 0x06);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    const bool initialised = c.state == 0 && !blocked;
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), initialised ? 1u : 0u);
    if (initialised) {
      EXPECT_EQ(starts[0].a & 0xFF, 4);
      EXPECT_EQ(ram(r + 0x16), 0x3A);
    }
    EXPECT_EQ(calls_to(0x04B94A).size(), 0u);
    EXPECT_EQ(calls_to(0x02D928).size(), c.ends ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.ends ? 0u : 1u);
    EXPECT_EQ(ram(0x0A82), initialised && !c.ends ? 8 : c.ends && !blocked ? 6 : 7);
    EXPECT_EQ(ram(r + 0x10), 0x44);
    if (!c.ends) {
      EXPECT_EQ(ram(r + 0x00), c.state == 0 ? 0x88 : 0x80);
      EXPECT_EQ(ram_word(r + 0x05), (uint16_t)((uint8_t)(0x30 + c.offset) | (uint8_t)(0x31 + c.offset) << 8));
      EXPECT_EQ(ram_word(r + 0x08), (uint16_t)((uint8_t)(0x32 + c.offset) | (uint8_t)(0x33 + c.offset) << 8));
      EXPECT_EQ(ram(r + 0x12), (uint8_t)(0x34 + c.offset));
    }
  }
}

// ---- Object list 0B48 type 1 ----

TEST_F(Bank01EffectsTest, PlayerBoundLevelObjectOfType1) {
  struct Case {
    const char *name;
    uint8_t state, hp, selection, last_selection, level, a30, a8e, a8f, fd1;
    bool released;
    uint8_t want_level, want_set, want_graphic;  // +$1E, +$16, +$10
  } cases[] = {
      {"set-up frame released by hit points", 0, 0x80, 3, 3, 0x40, 5, 0, 0, 0, true, 0x40, 0x6F, 0x00},
      {"selection $12 releases", 1, 5, 0x12, 0x12, 0x40, 5, 0, 0, 0, true, 0x40, 0x11, 0x22},
      {"0A30 below 4 releases", 1, 5, 3, 3, 0x40, 3, 0, 0, 0, true, 0x3F, 0x11, 0x22},
      {"0A30 $0C releases", 1, 5, 3, 3, 0x40, 0x0C, 0, 0, 0, true, 0x3F, 0x11, 0x22},
      {"level $50 without a change", 1, 5, 3, 3, 0x51, 4, 0, 0, 0, false, 0x50, 0x70, 0x04},
      {"level $50 with a change", 1, 5, 3, 2, 0x50, 0x0D, 0, 0, 0, false, 0x50, 0x70, 0x04},
      {"level $C8 clears the graphic", 1, 5, 3, 3, 0xC9, 5, 1, 1, 0, false, 0xC8, 0x11, 0x00},
      {"capped at $8C", 1, 5, 3, 2, 0xF0, 5, 0, 0, 2, false, 0x8C, 0x71, 0x04},
      {"$8C ignored without the switches", 1, 5, 3, 3, 0x8D, 5, 0, 0, 0, false, 0x8C, 0x11, 0x22},
      {"0 without a change gives $FF", 1, 5, 3, 3, 0x00, 5, 0, 0, 0, false, 0xFF, 0x11, 0x22},
  };
  constexpr uint16_t r = 0x0B68;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x04B967, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3);
    stub(0x02D928, 3, [](CpuState *cpu) { cpu_write8(cpu, 0, cpu->D, 0); });
    ram(0x09FF) = c.hp, ram(0x0A0B) = c.selection, ram(0x0A2F) = c.level, ram(0x0A30) = c.a30;
    ram(0x0A8E) = c.a8e, ram(0x0A8F) = c.a8f, ram(0x1FD1) = c.fd1, ram(0x09E9) = 0xC5, ram(0x0A7D) = 0x83;
    set_ram_word(0x09DD, 0x0321), set_ram_word(0x09E0, 0x0123);
    set_ram(r, {0x80, c.state});
    ram(r + 0x10) = 0x22, ram(r + 0x11) = 0x33, ram(r + 0x16) = 0x11, ram(r + 0x1F) = c.last_selection;
    set_ram_word(r + 0x05, 0xAAAA), set_ram_word(r + 0x08, 0xBBBB);
    widths(1, 1);
    g_cpu.D = r, g_cpu.DB = 0;
    ASSERT_EQ(jsl(bank_01_84C1_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04B967).size(), c.state == 0 ? 1u : 0u);
    EXPECT_EQ(ram(r + 0x1E), c.want_level);
    EXPECT_EQ(ram(r + 0x16), c.want_set);
    EXPECT_EQ(ram(r + 0x10), c.want_graphic);
    EXPECT_EQ(calls_to(0x02D928).size(), c.released ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.released ? 0u : 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.released ? 0u : 1u);
    EXPECT_EQ(ram(0x0A7D), c.released ? 0x82 : 0x83);
    if (c.state == 0) {
      EXPECT_EQ(ram(r + 0x01), 1);
      EXPECT_EQ(ram(r + 0x12), 2);
      EXPECT_EQ(ram(r + 0x33), c.selection);
    }
    if (c.released) {
      EXPECT_EQ(ram_word(r + 0x05), 0xAAAA);
    } else {
      EXPECT_EQ(ram_word(r + 0x05), 0x0321);
      EXPECT_EQ(ram_word(r + 0x08), 0x0123);
      EXPECT_EQ(ram(r + 0x1F), c.selection);
      EXPECT_EQ(ram(r + 0x11), (uint8_t)(0x40 | c.want_graphic));
    }
  }
}

}  // namespace
