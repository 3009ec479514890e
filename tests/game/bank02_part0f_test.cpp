// Tests of the translated routines of $02:F800-$02:FFFF: the type-$2A spawn service, the
// rectangle window effect and its line tables, and the small-object handlers of types $20,
// $21, $25, $27, $2B/$36/$37, $2F, $33 and $35, with the routines of other banks as
// stand-ins.
#include "game/bank02_part0f.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "tests/game/bank02_fixture.h"

namespace {

constexpr uint16_t kRec = 0x1818;      // the handled record: the list's first
constexpr uint16_t kWatched = 0x0D58;  // a watched record outside the small object list

class Bank02Part0fTest : public krvtest::Bank02Test {
 public:
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  void SetUp() override {
    krvtest::Bank02Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    effects.clear();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04BE35u, 0x04BC2Du, 0x04BC02u, 0x00872Fu, 0x01805Bu, 0x048C86u,
                        0x04D4BFu, 0x00E97Bu, 0x048CD4u})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    // The visible path of the on-screen test as the interpreter meets it.
    set_rom(0x02D65B, {0xE2, 0x20, 0xA9, 0x81, 0x85, 0x0E, 0xE2, 0x30, 0x18, 0x6B});
    object(kRec);
    widths(1, 1);
    set_ram_word(0x1E5D, 0x0100);
    set_ram_word(0x1E60, 0x0080);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  uint8_t &rec(uint16_t d, int off) { return ram((uint16_t)(d + off)); }
  uint16_t rec_word(uint16_t d, int off) { return ram_word((uint16_t)(d + off)); }
  void place(uint16_t x, uint16_t y) {
    set_field_word(0x05, x);
    set_field_word(0x08, y);
  }
  uint32_t handler(RecompEntryFn fn, int x = 1) {
    g_cpu.S = 0x01F0;
    widths(1, x);
    uint32_t r = jsl(fn);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    return r;
  }
  uint32_t near_call(RecompEntryFn fn) {
    g_cpu.S = 0x01F0;
    widths(1, 1);
    uint32_t r = jsr(fn);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    return r;
  }
  bool deleted() { return field_word(0x00) == 0 && field_word(0x02) == 0; }
  std::vector<uint8_t> bytes(uint16_t at, int n) {
    std::vector<uint8_t> out;
    for (int i = 0; i < n; i++) out.push_back(ram((uint16_t)(at + i)));
    return out;
  }
};

// ---- Type-$2A spawn service -------------------------------------------------------------------

TEST_F(Bank02Part0fTest, SpawnServiceFillsTheFirstFreeRecord) {
  ram(0x1818) = 1;
  ram(0x1838) = 1;
  ram(0x1859) = 0;
  ram(0x1858 + 0x0B) = 0x77;
  ram(0x00C1) = 0x1F;
  ram(0x1F3F) = 0x01;
  ram(0x1F4F) = 0xFF;
  g_cpu.A = 0x0042;
  EXPECT_EQ(handler(bank_02_FCB1_M1X1), 0u);
  EXPECT_EQ(rec(0x1858, 0x00), 1);
  EXPECT_EQ(rec(0x1858, 0x01), 0);
  EXPECT_EQ(rec(0x1858, 0x0A), 0x2A);
  EXPECT_EQ(bytes(0x1858 + 0x04, 5), (std::vector<uint8_t>{0x80, 0x50, 0x42, 0x58, 0x30}));
  EXPECT_EQ(rec(0x1858, 0x0B), 0x77);
  EXPECT_EQ(ram(0x1F4F), 0x00);
  EXPECT_EQ(ram(0x1CD4B), 0x1F);
  EXPECT_EQ(ram(0x00C1), 0x1B);
  EXPECT_EQ(ram(0x1F3F), 0x80);
  EXPECT_EQ(g_cpu.X, 0x58);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
  EXPECT_EQ(g_cpu.z, 0);
  EXPECT_EQ(g_cpu.x, 1);

  // The second entry copies whatever the scratch bytes hold; a full list creates nothing.
  SetUp();
  set_ram(0x0000, {0x11, 0, 0x22, 0, 0x33, 0, 0x44, 0, 0x55});
  EXPECT_EQ(handler(bank_02_FCC8_M1X1), 0u);
  EXPECT_EQ(bytes(0x1818 + 0x04, 5), (std::vector<uint8_t>{0x11, 0x22, 0x55, 0x33, 0x44}));
  EXPECT_EQ(g_cpu.z, 1);

  SetUp();
  for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) ram(a) = 1;
  ram(0x00C1) = 0x1F;
  ram(0x1F3F) = 0x01;
  EXPECT_EQ(handler(bank_02_FCB1_M1X1), 0u);
  EXPECT_EQ(g_cpu.X, 0x18);
  EXPECT_EQ(ram(0x00C1), 0x1F);
  EXPECT_EQ(ram(0x1F3F), 0x00);
  EXPECT_EQ(ram(0x1F4F), 0x00);
  EXPECT_EQ(ram(0x0006), 0x30);
}

// ---- Window line tables -----------------------------------------------------------------------

TEST_F(Bank02Part0fTest, LineTablesDescribeTheRectangleWithSplitCounts) {
  struct Case {
    const char *name;
    uint8_t cx, cy, hw, hh;
    std::vector<uint8_t> tables;
    uint16_t second;
  } cases[] = {
      {"ordinary",
       0x80,
       0x50,
       0x58,
       0x30,
       {0x20, 0xFF, 0x60, 0x28, 0x60, 0xFF, 0x00, 0x20, 0x00, 0x60, 0xD8, 0x60, 0x00, 0x00},
       0x0909},
      {"taller than its centre line",
       0x80,
       0x10,
       0x10,
       0x20,
       {0x7F, 0xFF, 0x71, 0xFF, 0x40, 0x70, 0x7F, 0xFF, 0x31, 0xFF, 0x00,
        0x7F, 0x00, 0x71, 0x00, 0x40, 0x90, 0x7F, 0x00, 0x31, 0x00, 0x00},
       0x090D},
      {"empty at $80",
       0x80,
       0x70,
       0x00,
       0x00,
       {0x70, 0xFF, 0x00, 0x00, 0x70, 0xFF, 0x00, 0x70, 0x00, 0x00, 0x80, 0x70, 0x00, 0x00},
       0x0909},
      {"right edge below $80",
       0x20,
       0x70,
       0x10,
       0x01,
       {0x6F, 0xFF, 0x02, 0x10, 0x6F, 0xFF, 0x00, 0x6F, 0x00, 0x02, 0xFF, 0x6F, 0x00, 0x00},
       0x0909},
      {"lines below split",
       0x80,
       0x50,
       0x00,
       0x00,
       {0x50, 0xFF, 0x00, 0x00, 0x7F, 0xFF, 0x11, 0xFF, 0x00, 0x50, 0x00, 0x00, 0x80, 0x7F, 0x00, 0x11, 0x00, 0x00},
       0x090B},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x04) = c.cx;
    field(0x05) = c.cy;
    field(0x1A) = c.hw;
    field(0x1B) = c.hh;
    EXPECT_EQ(near_call(bank_02_FBDD_M1X1), 0u);
    EXPECT_EQ(bytes(0x0952, (int)c.tables.size()), c.tables);
    EXPECT_EQ(ram_word(0x08DB), c.second);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// ---- Type $2A ---------------------------------------------------------------------------------------

TEST_F(Bank02Part0fTest, RectangleEffectOpensWaitsClosesAndRestores) {
  field(0x00) = 1;
  field(0x06) = 0x3C;
  field(0x07) = 2;
  field(0x08) = 1;
  field(0x04) = 0x80;
  field(0x05) = 0x50;
  ram(0x1F38) = 1;
  ram(0x00C8) = 0x55;
  for (int i = 0; i < 32; i++) ram(0x0300 + i) = (uint8_t)(0xA0 + i);
  std::vector<uint8_t> blocks;
  for (int i = 0; i < 14; i++) blocks.push_back((uint8_t)(0x10 + i));
  for (int i = 0; i < 14; i++) rom_at(0x06DAD8 + i) = blocks[i];

  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // the piece counter holds the set-up
  EXPECT_EQ(field(0x02), 0);
  ram(0x1F38) = 0;
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  ASSERT_EQ(count(0x00872F), 1u);
  EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, 0x0E);
  EXPECT_EQ(ram(0x00C8), 0);
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(ram(0x1BC00), 0xA0);
  EXPECT_EQ(ram(0x1BC1F), 0xBF);
  EXPECT_EQ(ram(0x00A3) & 0x04, 0x04);
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // set-up proper
  EXPECT_EQ(field(0x01), 1);
  EXPECT_EQ(field(0x02), 0);
  ASSERT_EQ(count(0x01805B), 1u);
  EXPECT_EQ(calls_to(0x01805B)[0].y, 0x011C);
  EXPECT_EQ(calls_to(0x01805B)[0].x_flag, 0);
  EXPECT_EQ(count(0x048C86), 1u);
  EXPECT_EQ(count(0x04D4BF), 0u);
  EXPECT_EQ(ram(0x1F45), 1);
  EXPECT_EQ(bytes(0x08D1, 10), std::vector<uint8_t>(blocks.begin(), blocks.begin() + 10));
  EXPECT_EQ(ram_word(0x08DB), 0x090B);  // rebuilt by the line tables (the lines below split)
  EXPECT_EQ(bytes(0x00C9, 5), (std::vector<uint8_t>{0x80, 0xA0, 0x3F, 0x5F, 0x9F}));
  EXPECT_EQ(field(0x1A) | field(0x1B), 0);

  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // both grow
  EXPECT_EQ(field(0x1A), 1);
  EXPECT_EQ(field(0x1B), 1);
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // the width alone
  EXPECT_EQ(field(0x1A), 2);
  EXPECT_EQ(count(0x00E97B), 0u);
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // arrived: the task starts
  ASSERT_EQ(count(0x00E97B), 1u);
  EXPECT_EQ(calls_to(0x00E97B)[0].a & 0xFF, 0x3C);
  EXPECT_EQ(field(0x02), 2);
  ram(0x0060) = 1;
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  ram(0x0060) = 0;
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);
  EXPECT_EQ(field(0x02), 4);

  ram(0x1F45) = 5;
  ram(0x1F4F) = 5;
  ram(0x1F5F) = 0x0C;  // bits 2 and 3 set: no counting, the counters drop
  ram(0x1F3F) = 0x80;
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // closing ends at once
  EXPECT_EQ(field(0x02), 6);
  EXPECT_EQ(field(0x1A), 2);
  EXPECT_EQ(ram(0x1F45), 4);
  EXPECT_EQ(ram(0x1F4F), 4);
  EXPECT_EQ(ram(0x1F3F), 0x00);
  EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);  // end: no restores, bit 3 set
  EXPECT_EQ(count(0x048CD4), 0u);
  EXPECT_EQ(ram(0x1F5F), 0x0C);
  EXPECT_TRUE(deleted());
}

TEST_F(Bank02Part0fTest, RectangleClosingEndsOnAFrameWithOneMove) {
  struct Case {
    const char *name;
    uint8_t hw, hh;
    int frames;  // frames until sub-state 6, or 0 for never within 8
  } cases[] = {{"one counter longer", 3, 1, 2}, {"equal counters", 2, 2, 0}, {"both zero", 0, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x00) = 1;
    field(0x01) = 1;
    field(0x02) = 4;
    field(0x1A) = c.hw;
    field(0x1B) = c.hh;
    ram(0x1FAE) = 1;
    ram(0x1F45) = 3;
    ram(0x1F4F) = 0;
    int frames = 0;
    for (int i = 1; i <= 8 && !frames; i++) {
      EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);
      if (field(0x02) == 6) frames = i;
    }
    EXPECT_EQ(frames, c.frames);
    if (frames) {
      EXPECT_EQ(ram(0x1F45), 2);
      EXPECT_EQ(ram(0x1F4F), 0xFF);
      EXPECT_EQ(ram(0x08D1) | ram(0x08D8), 0);
      EXPECT_EQ(bytes(0x00CB, 3), (std::vector<uint8_t>{0x20, 0x40, 0x80}));
      for (int i = 0; i < 32; i++) ram(0x1BC00 + i) = (uint8_t)i;
      EXPECT_EQ(handler(bank_02_F9E3_M1X1), 0u);
      EXPECT_EQ(ram(0x031F), 31);
      EXPECT_EQ(count(0x048CD4), 1u);
      EXPECT_EQ(ram(0x1F5F) & 0x0C, 0);
      EXPECT_TRUE(deleted());
    }
  }
}

// ---- Types $2B, $36 and $37 ---------------------------------------------------------------------

TEST_F(Bank02Part0fTest, ThrownObjectStartsWithARandomLaunchAndItsParity) {
  struct Case {
    const char *name;
    uint16_t d;
    uint8_t type, sub_type;
    uint8_t want_parity, want_00;
    bool random;
  } cases[] = {
      {"type $2B, first record", 0x1818, 0x2B, 0x03, 0x00, 0x01, true},
      {"type $37, second record", 0x1838, 0x37, 0x05, 0x20, 0x88, true},
      {"creator's motion kept", 0x1878, 0x2B, 0x85, 0x20, 0x01, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(c.d);
    field(0x00) = 1;
    field(0x0A) = c.type;
    field(0x0B) = c.sub_type;
    field(0x11) = 0x90;
    set_field_word(0x1A, 0x1111);
    set_field_word(0x1C, 0x2222);
    set_field_word(0x1E, 0x3333);
    ram(0x18300 + 2 * c.type) = 0xF6;
    int draw = 0;
    effects[0x04BE35] = [&draw](CpuState *cpu) { cpu->A = draw++ ? 0x0006 : 0x000A; };
    for (int k = 0; k < 8; k++) {
      set_rom_word(0x00DAE6 + 2 * k, (uint16_t)(0x0100 + k));
      set_rom_word(0x00DAF6 + 2 * k, (uint16_t)(0x0200 + k));
    }
    g_cpu.X = 2 * c.type;
    EXPECT_EQ(handler(bank_02_FD2B_M1X1), 0u);
    EXPECT_EQ(field(0x01), 1);
    EXPECT_EQ(field(0x00), c.want_00);
    EXPECT_EQ(field(0x0B), c.want_parity);
    EXPECT_EQ(field(0x11), 0x16);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a, c.sub_type & 0x7F);
    EXPECT_EQ(field_word(0x1A), c.random ? 0x0105 : 0x1111);
    EXPECT_EQ(field_word(0x1C), c.random ? 0x0203 : 0x2222);
    EXPECT_EQ(field_word(0x1E), c.random ? 0x0030 : 0x3333);
    EXPECT_EQ(count(0x04BE35), c.random ? 2u : 0u);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

TEST_F(Bank02Part0fTest, ThrownObjectBouncesOnceAndTestsOnAlternateFrames) {
  struct Case {
    const char *name;
    uint16_t floor, y, speed;
    uint16_t want_y, want_speed, want_floor;
  } cases[] = {
      {"no floor", 0x0000, 0x0100, 0xFCFF, 0x0103, 0xFCCF, 0x0000},
      {"floor on the object", 0x0100, 0x0100, 0xFCFF, 0x0103, 0xFCCF, 0x0100},
      {"floor above: bounce", 0x00FF, 0x0100, 0xFCFF, 0x00FD, 0x0150, 0x0000},
      {"rising at the bounce", 0x00FF, 0x0100, 0x0100, 0x007F, 0x7F50, 0x0000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x00) = 1;
    field(0x01) = 1;
    field(0x0A) = 0x2B;
    field(0x0B) = 0x00;
    field(0x10) = 0;
    field(0x1E) = 0x30;
    place(0x0180, c.y);
    set_field_word(0x0C, c.floor);
    set_field_word(0x1C, c.speed);
    EXPECT_EQ(handler(bank_02_FD2B_M1X1), 0u);
    EXPECT_EQ(field_word(0x08), c.want_y);
    EXPECT_EQ(field_word(0x1C), c.want_speed);
    EXPECT_EQ(field_word(0x0C), c.want_floor);
    EXPECT_EQ(field(0x10), 1);
    EXPECT_EQ(field(0x0E), 0x81);  // even record, +$10 odd: tested
    EXPECT_EQ(field(0x00) & 0x40, (c.speed & 0x8000) ? 0x40 : 0x00);
  }
}

TEST_F(Bank02Part0fTest, FlagRemovesTypesThirtySixAndThirtySevenAndCountsThemDown) {
  for (uint8_t type : {0x36, 0x37}) {
    SCOPED_TRACE(type);
    SetUp();
    field(0x00) = 1;
    field(0x0A) = type;
    ram(0x1F5F) = 0x40;
    ram(0x0A82) = 0;
    EXPECT_EQ(handler(bank_02_FD23_M1X1), 0u);
    EXPECT_TRUE(deleted());
    EXPECT_EQ(ram(0x0A82), 0xFF);
  }
  // A type-$37 object leaving the window counts down too; type $2B does not.
  for (uint8_t type : {0x2B, 0x37}) {
    SCOPED_TRACE(type);
    SetUp();
    field(0x00) = 1;
    field(0x01) = 1;
    field(0x0A) = type;
    place(0x0800, 0x0100);
    ram(0x0A82) = 3;
    EXPECT_EQ(handler(bank_02_FD23_M1X1), 0u);
    EXPECT_TRUE(deleted());
    EXPECT_EQ(ram(0x0A82), type == 0x37 ? 2 : 3);
    EXPECT_EQ(count(0x04B94A), 0u);
  }
}

// ---- Type $33 ---------------------------------------------------------------------------------------

TEST_F(Bank02Part0fTest, PaletteObjectExcludesSubTypesByTheStageFlags) {
  struct Case {
    uint8_t fae, fc0, sub_type;
    bool stays;
  } cases[] = {
      {2, 0x00, 0x10, true},  {2, 0x00, 0x11, false}, {2, 0x00, 0x1F, false},
      {2, 0x00, 0x20, true},  {2, 0x00, 0x57, true},  {2, 0x00, 0x58, false},
      {2, 0x40, 0x10, false}, {2, 0x40, 0x11, true},  {1, 0x00, 0x58, true},
  };
  for (const Case &c : cases)
    for (int x : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "sub-type " << (int)c.sub_type << " $1FC0 " << (int)c.fc0 << " x " << x);
      SetUp();
      field(0x00) = 1;
      field(0x0A) = 0x33;
      field(0x0B) = c.sub_type;
      ram(0x1FAE) = c.fae;
      ram(0x1FC0) = c.fc0;
      EXPECT_EQ(handler(x ? bank_02_FE6C_M1X1 : bank_02_FE6C_M1X0, x), 0u);
      EXPECT_EQ(deleted(), !c.stays);
      if (c.stays) {
        EXPECT_EQ(field(0x00), 0x81);
        EXPECT_EQ(field(0x01), 2);
      }
    }
}

TEST_F(Bank02Part0fTest, PaletteObjectKeepsOnlyTheFirstOfItsKind) {
  object(0x1858);
  field(0x00) = 1;
  set_field_word(0x0A, 0x0733);
  set_ram_word(0x1818, 0x0201);
  set_ram_word(0x1818 + 0x0A, 0x0833);  // another sub-type
  set_ram_word(0x1898 + 0x0A, 0x0733);  // same kind, but free
  EXPECT_EQ(handler(bank_02_FE6C_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(ram_word(0x0000), 0x1858);

  SetUp();
  object(0x1858);
  field(0x00) = 1;
  set_field_word(0x0A, 0x0733);
  set_ram_word(0x1898, 0x0001);
  set_ram_word(0x1898 + 0x0A, 0x0733);
  EXPECT_EQ(handler(bank_02_FE6C_M1X1), 0u);
  EXPECT_TRUE(deleted());
  EXPECT_EQ(ram(0x1898), 1);
}

TEST_F(Bank02Part0fTest, PaletteObjectTriggersInsideItsRectangle) {
  struct Case {
    const char *name;
    uint16_t x, y;
    uint8_t player27, flags;
    bool trigger;
  } cases[] = {
      {"inside", 0x0150, 0x0090, 0x01, 0x00, true},       {"left edge", 0x0100, 0x0090, 0x01, 0x00, true},
      {"right edge", 0x0200, 0x0090, 0x01, 0x00, false},  {"top edge", 0x0150, 0x0080, 0x01, 0x00, true},
      {"bottom edge", 0x0150, 0x00A0, 0x01, 0x00, false}, {"player byte $80", 0x0150, 0x0090, 0x80, 0x00, false},
      {"$1F5F bit 7", 0x0150, 0x0090, 0x01, 0x80, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x00) = 0x81;
    field(0x01) = 2;
    field(0x0B) = 0x22;
    const uint32_t row = 0x00DBE1 + 8 * 0x22;
    set_rom_word(row, 0x0100);
    set_rom_word(row + 2, 0x0200);
    set_rom_word(row + 4, 0x0080);
    set_rom_word(row + 6, 0x00A0);
    set_ram_word(0x09DD, c.x);
    set_ram_word(0x09E0, c.y);
    ram(0x09FF) = c.player27;
    ram(0x1F5F) = c.flags;
    EXPECT_EQ(handler(bank_02_FE6C_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.trigger ? 4 : 2);
    ASSERT_EQ(count(0x04BC2D), c.trigger ? 1u : 0u);
    if (c.trigger) {
      EXPECT_EQ(calls_to(0x04BC2D)[0].a & 0xFF, 0x22);
    }
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(handler(bank_02_FE6C_M1X0, 0), 0u);  // state 4 steps only while inside
    EXPECT_EQ(count(0x04BC02), c.trigger ? 1u : 0u);
  }
}

// ---- Types $20, $21, $25, $27, $2F and $35 --------------------------------------------------------

TEST_F(Bank02Part0fTest, TypeTwentyThrowsUpAndEndsOffScreenOnEvenFrames) {
  effects[0x04BE35] = [](CpuState *cpu) { cpu->A = 0xF6A5; };
  field(0x00) = 1;
  field(0x19) = 0x04;
  place(0x0180, 0x0100);
  EXPECT_EQ(handler(bank_02_F825_M1X1), 0u);
  EXPECT_EQ(field_word(0x1C), 0x02A5);
  EXPECT_EQ(field(0x1E), 0x30);
  EXPECT_EQ(field(0x12), 4);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 4);
  place(0x0800, 0x0100);
  ram(0x09CB) = 1;
  EXPECT_EQ(handler(bank_02_F825_M1X1), 0u);  // odd frame: no test
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field_word(0x1C), 0x0275);
  ram(0x09CB) = 2;
  EXPECT_EQ(handler(bank_02_F825_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(handler(bank_02_F825_M1X1), 0u);
  EXPECT_TRUE(deleted());
}

TEST_F(Bank02Part0fTest, TypeTwentyOneEndsOnAFrameByteWithBitSeven) {
  field(0x00) = 1;
  field(0x1E) = 0x07;
  field(0x1F) = 0x09;
  place(0x0180, 0x0100);
  set_field_word(0x1C, 0x0100);
  EXPECT_EQ(handler(bank_02_F873_M1X1), 0u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 7);
  EXPECT_EQ(field(0x1E) | field(0x1F), 0);
  EXPECT_EQ(field(0x12), 2);
  EXPECT_EQ(handler(bank_02_F873_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x00FF);
  EXPECT_EQ(field(0x01), 2);
  effects[0x04B94A] = [this](CpuState *) { field(0x0F) = 0x80; };
  EXPECT_EQ(handler(bank_02_F873_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
}

TEST_F(Bank02Part0fTest, TypeTwentyFiveShowsItselfByItsFlagByte) {
  struct Case {
    const char *name;
    uint8_t e81, f58, flag;
    bool shown;
  } cases[] = {{"condition off", 0x00, 1, 0x00, true},
               {"no flag", 0x09, 0, 0x00, true},
               {"bit 6 clear", 0x09, 1, 0x80, false},
               {"bit 6 set", 0x09, 1, 0x40, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x00) = 1;
    field(0x0B) = 0;
    set_rom_word(0x00DAA0, 0x0180);
    set_rom_word(0x00DAA2, 0x0100);
    EXPECT_EQ(handler(bank_02_F8B9_M1X1), 0u);
    EXPECT_EQ(field_word(0x05), 0x0180);
    EXPECT_EQ(field(0x16), 1);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 1);
    set_rom(0x00DAC0, {0x09});
    set_rom(0x00DAC8 + 2, {0x03});
    field(0x02) = 3;
    ram(0x1FBC + 3) = c.flag;
    ram(0x1E81) = c.e81;
    ram(0x1F58) = c.f58;
    ram(0x1F53) = 2;
    field(0x0E) = 0;
    EXPECT_EQ(handler(bank_02_F8B9_M1X1), 0u);
    EXPECT_EQ(ram(0x1F53), 0);
    EXPECT_EQ(count(0x04B94A), c.shown ? 1u : 0u);
    EXPECT_EQ(field(0x0E), c.shown ? 0x81 : 0x00);
  }
}

TEST_F(Bank02Part0fTest, TypeTwentySevenMirrorsTheModeOfItsRecord) {
  struct Case {
    uint8_t sub_state, mode, want_sub_state;
    int stream;  // -1: no restart
  } cases[] = {{0, 1, 2, 0}, {0, 2, 4, -1}, {0, 0, 0, -1}, {2, 0, 0, 1}, {4, 1, 2, 0}, {4, 3, 4, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "sub-state " << (int)c.sub_state << " mode " << (int)c.mode);
    SetUp();
    field(0x00) = 1;
    field(0x01) = 2;
    field(0x02) = c.sub_state;
    set_field_word(0x1A, kWatched);
    rec(kWatched, 0x00) = 1;
    rec(kWatched, 0x1F) = c.mode;
    set_ram_word(kWatched + 0x05, 0x0170);
    EXPECT_EQ(handler(bank_02_F938_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_sub_state);
    EXPECT_EQ(field_word(0x05), 0x0170);
    ASSERT_EQ(count(0x04B967), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) {
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.stream);
    }
    EXPECT_EQ(count(0x04B94A), c.want_sub_state == 4 ? 0u : 1u);
  }
  // A free watched record ends the object in the same call.
  SetUp();
  set_rom(0x02F9DF, {0x5C, 0x28, 0xD9, 0x02});
  set_rom(0x02D928, {0xC2, 0x20, 0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0xE2, 0x20, 0x6B});
  field(0x00) = 1;
  field(0x01) = 2;
  set_field_word(0x1A, kWatched);
  EXPECT_EQ(handler(bank_02_F938_M1X1), 0u);
  EXPECT_TRUE(deleted());
  EXPECT_EQ(count(0x04B94A), 0u);
}

TEST_F(Bank02Part0fTest, TypeFortySevenHangsBelowTheCameraByTheFlagBlock) {
  field(0x00) = 1;
  field(0x01) = 2;
  field(0x02) = 2;
  set_field_word(0x1C, kWatched);
  rec(kWatched, 0x00) = 1;
  set_ram_word(0x1CD9A, 0x0200);
  set_ram_word(0x1E60, 0x0100);
  EXPECT_EQ(handler(bank_02_FDF3_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x0100);
  EXPECT_EQ(ram_word(0x0000), 0x00C8);
  EXPECT_EQ(count(0x04B94A), 1u);
  ram(0x1CD97) = 1;
  EXPECT_EQ(handler(bank_02_FDF3_M1X1), 0u);
  EXPECT_TRUE(deleted());
  EXPECT_EQ(count(0x04B94A), 2u);  // the deleted record is still animated
}

TEST_F(Bank02Part0fTest, TypeFiftyThreeTakesItsClassFromTheFlagBlock) {
  struct Case {
    uint8_t flag, want_class;
    bool gone;
  } cases[] = {{0, 0x04, false}, {1, 0, true}, {2, 0x0C, false}, {0xFF, 0x0C, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE((int)c.flag);
    SetUp();
    field(0x00) = 1;
    field(0x03) = 6;
    field(0x12) = 0x04;
    EXPECT_EQ(handler(bank_02_FF2A_M1X1), 0u);
    EXPECT_EQ(field(0x1E), 0x04);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 6);
    field(0x02) = 0x30;
    ram(0x1CDA0 + 0x30) = c.flag;
    ram(0x1CDA0 + 0x31) = 0x77;
    EXPECT_EQ(handler(bank_02_FF2A_M1X1), 0u);
    EXPECT_EQ(deleted(), c.gone);
    if (!c.gone) {
      EXPECT_EQ(field(0x12), c.want_class);
    }
  }
}

}  // namespace
