// Tests of the translated routines of $02:D800-$02:DFFF: the vertical motion step, the
// free-slot finders, deletion and creation, the range and level tests, the attribute
// helpers, the interaction dispatcher and its modes, the large-object per-frame routine
// and the colour buffer save.
#include "game/bank02_part0b.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "game/widescreen_hooks.h"
#include "tests/game/bank02_fixture.h"

namespace {

constexpr uint16_t kRec = 0x0D58;     // the record at D in most tests
constexpr uint16_t kSmall = 0x1818;   // first record of the small object list
constexpr uint16_t kAnchor = 0x10D8;  // the partner record of the interaction modes

class Bank02Part0bTest : public krvtest::Bank02Test {
 public:
  // Effects of the routines of other units, by address; each records its calls.
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  void SetUp() override {
    krvtest::Bank02Test::SetUp();
    effects.clear();
    for (uint32_t pc :
         {0x02D636u, 0x02D58Au, 0x02D7C2u, 0x04BE35u, 0x04B967u, 0x04D6AEu, 0x018000u, 0x04D323u, 0x04CB74u})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    object(kRec);
    widths(1, 1);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  uint8_t &rec(uint16_t d, int off) { return ram((uint16_t)(d + off)); }
  uint16_t rec_word(uint16_t d, int off) { return ram_word((uint16_t)(d + off)); }
  // Every record of a list taken (+$00 = 1).
  void fill_list(uint16_t first, uint16_t stride, uint16_t end) {
    for (uint32_t a = first; a < end; a += stride) ram(a) = 1;
  }
  // A usable partner record (type $15, in use, timer 0).
  void anchor(bool usable) {
    ram(kAnchor) = usable ? 1 : 0;
    ram(0x1108) = 0;
    ram(0x10E2) = 0x15;
  }
  static void set_a8(CpuState *cpu, uint8_t v) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | v); }
};

// ---- Vertical motion step ---------------------------------------------------------------------

TEST_F(Bank02Part0bTest, VerticalStepMovesTheYPositionByTheSignedSpeedInEveryWidth) {
  struct Case {
    const char *name;
    uint32_t y;  // pixel word << 8 | fraction
    uint16_t speed;
    uint32_t want;
  } cases[] = {
      {"up by one fraction step", 0x010000, 0x0001, 0x00FFFF},
      {"negative speed moves down", 0x010000, 0xFF00, 0x010100},
      {"no clamp at the top", 0x000000, 0x0100, 0xFFFF00},
      {"borrow through the pixel word", 0x010080, 0x0081, 0x00FFFF},
  };
  const RecompEntryFn entries[] = {bank_02_D812_M0X0, bank_02_D812_M0X1, bank_02_D812_M1X0, bank_02_D812_M1X1};
  for (const Case &c : cases)
    for (int w = 0; w < 4; w++) {
      SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
      SetUp();
      widths(w >> 1, w & 1);
      g_cpu.c = 1;
      ram(0x0000) = 0x5A;
      field(0x07) = (uint8_t)c.y;
      set_field_word(0x08, (uint16_t)(c.y >> 8));
      set_field_word(0x1C, c.speed);
      const uint8_t p = cpu_pack_p(&g_cpu);
      EXPECT_EQ(jsl(entries[w]), 0u);
      EXPECT_EQ(field(0x07), (uint8_t)c.want);
      EXPECT_EQ(field_word(0x08), (uint16_t)(c.want >> 8));
      EXPECT_EQ(g_cpu.A, (uint16_t)(field(0x08) << 8 | field(0x09)));
      EXPECT_EQ(cpu_pack_p(&g_cpu), p);
      EXPECT_EQ(ram(0x0000), 0x5A);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
}

// ---- Free-slot finders -----------------------------------------------------------------------------

struct Finder {
  const char *name;
  RecompEntryFn fn;
  int m, x;
  uint16_t first, stride, end;
};
const Finder kFinders[] = {
    {"1518", bank_02_D83F_M0X0, 0, 0, 0x1518, 0x30, 0x1818},
    {"small", bank_02_D859_M1X1, 1, 1, 0x1818, 0x20, 0x1D18},
    {"0B48", bank_02_D873_M1X0, 1, 0, 0x0B48, 0x20, 0x0CC8},
    {"1D18", bank_02_D88D_M0X0, 0, 0, 0x1D18, 0x10, 0x1E18},
    {"main 1", bank_02_D8A7_M1X0, 1, 0, 0x0D18, 0x40, 0x10D8},
    {"main 2", bank_02_D8C4_M1X1, 1, 1, 0x10D8, 0x40, 0x1318},
    {"main 3", bank_02_D8DE_M0X1, 0, 1, 0x1318, 0x40, 0x1518},
};

TEST_F(Bank02Part0bTest, FindersReturnTheLowestFreeRecordWithSixteenBitIndexRegisters) {
  for (const Finder &f : kFinders)
    for (int taken : {0, 2}) {
      SCOPED_TRACE(std::string(f.name) + " taken " + std::to_string(taken));
      SetUp();
      widths(f.m, f.x);
      g_cpu.c = 1;
      g_cpu.Y = 0x0042;
      // A record with only its state set is not free either.
      if (taken) ram(f.first + 1) = 6, ram(f.first + f.stride) = 1;
      const uint16_t want = (uint16_t)(f.first + taken * f.stride);
      rec(want, 0x28) = 0x55;
      EXPECT_EQ(jsl(f.fn), 0u);
      EXPECT_EQ(g_cpu.X, want);
      EXPECT_EQ(g_cpu.z, 1);
      EXPECT_EQ(g_cpu.n, 0);
      EXPECT_EQ(g_cpu.c, taken ? 0 : 1);  // the carry stays when the first record was free
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 0);
      EXPECT_EQ(g_cpu.Y, 0x0042);
      const bool column = f.first == 0x1318;
      EXPECT_EQ(g_cpu.A, column ? 0x0003 : 0x0000);
      EXPECT_EQ(rec(want, 0x28), column ? 0x03 : 0x55);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
}

TEST_F(Bank02Part0bTest, FindersReportAFullListByTheFlags) {
  for (const Finder &f : kFinders) {
    SCOPED_TRACE(f.name);
    SetUp();
    widths(f.m, f.x);
    g_cpu.c = 0;
    fill_list(f.first, f.stride, f.end);
    rec(f.first, 0x28) = 0x55;
    EXPECT_EQ(jsl(f.fn), 0u);
    EXPECT_EQ(g_cpu.X, f.end);
    EXPECT_EQ(g_cpu.A, (uint16_t)((f.end & 0xFF00) | 0x01));
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.n, 0);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(rec(f.first, 0x28), 0x55);
  }
}

TEST_F(Bank02Part0bTest, FinderChoiceByXRunsTheSmallListFinderForTwo) {
  widths(0, 0);
  ram(kSmall) = 1;
  g_cpu.X = 2;
  EXPECT_EQ(jsl(bank_02_D832_M0X0), 0u);
  EXPECT_EQ(g_cpu.X, kSmall + 0x20);
  EXPECT_EQ(g_cpu.z, 1);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Deletion --------------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, DeletionsClearTheRecordWordsAndTheLinkByte) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    int m, x;
    uint16_t link;
    int link_byte;  // what the byte the link addresses becomes, -1 untouched
    bool wide;      // +$2C/+$2D cleared too
    int x_after;    // index width on return
  } cases[] = {
      {"plain, 16-bit", bank_02_D928_M0X0, 0, 0, 0x0040, -1, false, 0},
      {"plain, 8-bit index", bank_02_D928_M0X1, 0, 1, 0x0040, -1, false, 1},
      {"plain, 8-bit", bank_02_D928_M1X1, 1, 1, 0x0040, -1, false, 1},
      {"64-byte record", bank_02_D933_M1X1, 1, 1, 0x0040, -1, true, 1},
      {"link cleared", bank_02_D917_M1X1, 1, 1, 0x0040, 0x00, false, 0},
      {"link cleared, 16-bit", bank_02_D917_M0X0, 0, 0, 0x0040, 0x00, false, 0},
      {"no link", bank_02_D917_M0X1, 0, 1, 0x0000, -1, false, 0},
      {"link set to $87", bank_02_D902_M1X1, 1, 1, 0x0040, 0x87, false, 0},
      {"another record's in-use byte", bank_02_D917_M1X0, 1, 0, kSmall, 0x00, false, 0},
      {"no link, $87 variant", bank_02_D902_M1X1, 1, 1, 0x0000, -1, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    widths(c.m, c.x);
    g_cpu.A = 0x1234;
    for (int i = 0; i < 0x40; i++) field(i) = 0xAA;
    set_field_word(0x0C, c.link);
    ram(0x0040) = 1;
    ram(kSmall) = 1;
    ram(kSmall + 1) = 2;
    EXPECT_EQ(jsl(c.fn), 0u);
    for (int off : {0x00, 0x01, 0x02, 0x03, 0x0E, 0x0F}) EXPECT_EQ(field(off), 0) << off;
    EXPECT_EQ(field(0x04), 0xAA);
    EXPECT_EQ(field(0x0D), (uint8_t)(c.link >> 8));
    EXPECT_EQ(field_word(0x2C), c.wide ? 0 : 0xAAAA);
    EXPECT_EQ(ram(c.link ? c.link : 0x0040), c.link_byte < 0 ? 1 : c.link_byte);
    EXPECT_EQ(ram(kSmall + 1), 2);  // only the addressed byte changes
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, c.x_after);
    if (c.link_byte >= 0) {
      EXPECT_EQ(g_cpu.A & 0xFF, c.link_byte ? 0x87 : 0x7E);
    }
    if (c.link_byte < 0) {
      EXPECT_EQ(g_cpu.A, 0x1234);
    }
    if (c.fn == bank_02_D917_M0X1) {
      EXPECT_EQ(g_cpu.X, 0);
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Creation --------------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, CreationCopiesTheCreatorWithTheFlipsToggled) {
  for (bool counted : {false, true})
    for (bool full : {false, true}) {
      SCOPED_TRACE(std::string(counted ? "type $37" : "type $2B") + (full ? " full" : ""));
      SetUp();
      widths(1, 1);
      g_cpu.c = 1;
      field(0x11) = 0x41;
      field(0x16) = 0x33;
      field(0x18) = 0x44;
      set_field_word(0x05, 0x1234);
      set_field_word(0x08, 0x0567);
      ram(0x0000) = 0x06;
      ram(0x0001) = 0xC0;
      set_ram_word(0x000C, 0xFFFF);
      ram(0x0A82) = 7;
      if (full) fill_list(kSmall, 0x20, 0x1D18);
      g_cpu.A = 0x0005;
      EXPECT_EQ(jsl(counted ? bank_02_D9A8_M1X1 : bank_02_D9C0_M1X1), 0u);
      EXPECT_EQ(g_cpu.c, full ? 1 : 0);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 1);
      EXPECT_EQ(ram(0x0A82), counted && !full ? 8 : 7);
      if (full) {
        EXPECT_EQ(ram(0x0002), 0x05);
        EXPECT_EQ(ram(0x0003), counted ? 0x37 : 0x2B);
        EXPECT_EQ(ram_word(0x000C), 0xFFFF);
        continue;
      }
      EXPECT_EQ(rec(kSmall, 0x00), 1);
      EXPECT_EQ(rec(kSmall, 0x0A), counted ? 0x37 : 0x2B);
      EXPECT_EQ(rec(kSmall, 0x0B), 0x05);
      EXPECT_EQ(rec(kSmall, 0x11), 0x81);
      EXPECT_EQ(rec(kSmall, 0x12), 0x06);
      EXPECT_EQ(rec(kSmall, 0x16), 0x33);
      EXPECT_EQ(rec(kSmall, 0x18), 0x44);
      EXPECT_EQ(rec_word(kSmall, 0x05), 0x1234);
      EXPECT_EQ(rec_word(kSmall, 0x08), 0x0567);
      EXPECT_EQ(ram_word(0x0002), kSmall);
      EXPECT_EQ(ram_word(0x000C), 0);
      EXPECT_EQ(g_cpu.X, kSmall & 0xFF);  // the PLP drops the high byte of X
      EXPECT_EQ(g_cpu.A & 0xFF, 0x05);
    }
}

TEST_F(Bank02Part0bTest, ChoiceTableCreationPicksTheSubTypeByTheCreatorsType) {
  struct Case {
    const char *name;
    uint8_t entry;
    bool full;
  } cases[] = {{"entry $03", 0x03, false}, {"entry with bit 7", 0x83, false}, {"list full", 0x03, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    widths(1, 0);
    field(0x0A) = 0x05;
    field(0x11) = 0x01;
    field(0x12) = 0x07;
    set_rom(0x06A6B4, {c.entry});  // $06:A69F + 4 x 5 + 1
    effects[0x04BE35] = [](CpuState *cpu) { set_a8(cpu, 0x5A); };
    if (c.full) fill_list(kSmall, 0x20, 0x1D18);
    g_cpu.A = 0x0081;
    EXPECT_EQ(jsl(bank_02_D96D_M1X0), 0u);
    EXPECT_EQ(count(0x04BE35), 1u);
    const bool made = !(c.entry & 0x80) && !c.full;
    EXPECT_EQ(g_cpu.c, made ? 0 : 1);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(ram(0x0000), 0x07);
    EXPECT_EQ(ram(0x0001), 0x40);
    EXPECT_EQ(ram_word(0x0004), 0x0080);
    EXPECT_EQ(rec(kSmall, 0x00), made || c.full ? 1 : 0);
    if (c.entry & 0x80) {
      EXPECT_EQ(ram_word(0x0002), 0x0001);
    }
    if (c.full) {
      EXPECT_EQ(ram_word(0x0002), 0x2B83);
    }
    if (!made) continue;
    EXPECT_EQ(rec(kSmall, 0x0B), 0x83);
    EXPECT_EQ(rec(kSmall, 0x11), 0x41);
    EXPECT_EQ(rec(kSmall, 0x12), 0x07);
    EXPECT_EQ(ram_word(0x0002), kSmall);
    EXPECT_EQ(g_cpu.X, kSmall);
  }
}

TEST_F(Bank02Part0bTest, TypeTenCreationPlacesTheObjectMirroredByTheCreatorsFacing) {
  for (bool flipped : {false, true})
    for (bool full : {false, true}) {
      SCOPED_TRACE(std::string(flipped ? "flipped" : "not flipped") + (full ? " full" : ""));
      SetUp();
      widths(0, 1);
      field(0x11) = flipped ? 0x40 : 0x00;
      set_field_word(0x05, 0x0200);
      set_field_word(0x08, 0x0100);
      set_ram_word(0x0000, 0x0010);
      set_ram_word(0x0002, 0xFFF0);
      set_ram_word(0x0004, 0x0123);
      set_ram_word(0x0006, 0x0456);
      if (full) fill_list(kSmall, 0x20, 0x1D18);
      EXPECT_EQ(jsl(bank_02_DF8A_M0X1), 0u);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 1);
      EXPECT_EQ(g_cpu.D, kRec);
      EXPECT_EQ(g_cpu.S, 0x01F0);
      if (full) {
        EXPECT_EQ(g_cpu.X, 0x18);
        EXPECT_EQ(count(0x04B967), 0u);
        continue;
      }
      const uint8_t want[][2] = {{0x00, 1},    {0x01, 1},    {0x02, 0x10}, {0x03, 0},
                                 {0x0A, 0x10}, {0x11, 0x24}, {0x12, 2},    {0x16, 0x17}};
      for (const auto &w : want) EXPECT_EQ(rec(kSmall, w[0]), w[1]) << (int)w[0];
      EXPECT_EQ(rec_word(kSmall, 0x05), flipped ? 0x01F0 : 0x0210);
      EXPECT_EQ(rec_word(kSmall, 0x08), 0x00F0);
      EXPECT_EQ(rec_word(kSmall, 0x1A), 0x0123);  // the X speed is not mirrored
      EXPECT_EQ(rec_word(kSmall, 0x1C), 0x0456);
      auto start = calls_to(0x04B967);
      ASSERT_EQ(start.size(), 1u);
      EXPECT_EQ(start[0].d, kSmall);
      EXPECT_EQ(start[0].a & 0xFF, 0);
      EXPECT_EQ(start[0].m, 1);
      EXPECT_EQ(start[0].x_flag, 1);
    }
}

TEST_F(Bank02Part0bTest, EffectCreationPlacesTheEffectAtSignedOffsetsAndRequestsTheSound) {
  struct Case {
    uint16_t a;
    uint16_t x, y;
  } cases[] = {{0xF008, 0x0208, 0x00F0}, {0x0080, 0x0180, 0x0100}};
  for (const Case &c : cases)
    for (int w : {0, 1, 3}) {
      SCOPED_TRACE(std::to_string(c.a) + " width " + std::to_string(w));
      SetUp();
      widths(w >> 1, w & 1);
      set_field_word(0x05, 0x0200);
      set_field_word(0x08, 0x0100);
      std::vector<uint16_t> seen;
      effects[0x04D6AE] = [&](CpuState *) {
        for (uint16_t a : {0x0000, 0x0002, 0x0004}) seen.push_back(ram_word(a));
      };
      g_cpu.A = c.a;
      const uint8_t p = cpu_pack_p(&g_cpu);
      const RecompEntryFn fn[] = {bank_02_DED5_M0X0, bank_02_DED5_M0X1, nullptr, bank_02_DED5_M1X1};
      EXPECT_EQ(jsl(fn[w]), 0u);
      EXPECT_EQ(seen, (std::vector<uint16_t>{c.x, c.y, 0x0508}));
      EXPECT_EQ(calls_to(0x04D6AE)[0].m, 0);
      auto sound = calls_to(0x018000);
      ASSERT_EQ(sound.size(), 1u);
      EXPECT_EQ(sound[0].a & 0xFF, 0x23);
      EXPECT_EQ(sound[0].d, kRec);
      EXPECT_EQ(sound[0].m, 1);
      EXPECT_EQ(cpu_pack_p(&g_cpu), p);
    }
}

// ---- Range, layer and level tests --------------------------------------------------------------------

TEST_F(Bank02Part0bTest, PlayerRangeTestsCompareWithinTheRangeInY) {
  struct Case {
    bool vertical;
    uint8_t range;
    uint16_t player;
    int carry;
  } cases[] = {{false, 0x10, 0x01F0, 0}, {false, 0x10, 0x01EF, 1}, {false, 0x10, 0x020F, 0}, {false, 0x10, 0x0210, 1},
               {true, 0x10, 0x01F0, 0},  {true, 0x10, 0x0210, 1},  {true, 0x00, 0x0200, 1},  {false, 0x00, 0x0200, 1}};
  for (const Case &c : cases)
    for (int m : {0, 1}) {
      if (c.vertical && m == 0) continue;
      SCOPED_TRACE(std::to_string(c.vertical) + " " + std::to_string(c.player) + " m " + std::to_string(m));
      SetUp();
      widths(m, 1);
      g_cpu.Y = c.range;
      g_cpu.X = 0x33;
      set_field_word(c.vertical ? 0x08 : 0x05, 0x0200);
      set_ram_word(c.vertical ? 0x09E0 : 0x09DD, c.player);
      g_cpu.c = !c.carry;
      const uint8_t p = cpu_pack_p(&g_cpu);
      EXPECT_EQ(jsl(c.vertical ? bank_02_DAB8_M1X1 : (m ? bank_02_DA99_M1X1 : bank_02_DA99_M0X1)), 0u);
      EXPECT_EQ(g_cpu.c, c.carry);
      EXPECT_EQ(cpu_pack_p(&g_cpu) & 0xFE, p & 0xFE);
      EXPECT_EQ(ram_word(0x0000), c.range);
      EXPECT_EQ(ram_word(0x0002), 2 * c.range);
      EXPECT_EQ(g_cpu.X, 0x33);
      EXPECT_EQ(g_cpu.Y, c.range);
    }
}

TEST_F(Bank02Part0bTest, LayerPlacementTestSwitchesLayerThreeByTheWindowAroundTheCamera) {
  struct Case {
    uint16_t x, y;
    bool widened, inside;
    uint16_t bd, bf;
  } cases[] = {
      {0x0560, 0x0100, false, true, 0xFED0, 0x0030}, {0x0561, 0x0100, false, false, 0, 0},
      {0x03A1, 0x0100, false, true, 0x008F, 0x0030}, {0x03A0, 0x0100, false, false, 0, 0},
      {0x0400, 0x0260, false, true, 0x0030, 0xFED0}, {0x0400, 0x0261, false, false, 0, 0},
      {0x0561, 0x0100, true, true, 0xFECF, 0x0030},  {0x0400, 0x0261, true, false, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.widened ? " widened" : ""));
    SetUp();
    if (c.widened) {
      g_k3_ws_spawn_hooks.obj_win_add = [](int v) { return v + 96; };
      g_k3_ws_spawn_hooks.obj_win_limit = [](int v) { return v + 192; };
    }
    set_ram_word(0x1E5D, 0x0400);
    set_ram_word(0x1E60, 0x0100);
    set_field_word(0x05, c.x);
    set_field_word(0x08, c.y);
    set_ram_word(0x00BD, 0xBEEF);
    set_ram_word(0x00BF, 0xBEEF);
    EXPECT_EQ(jsl(bank_02_DAE7_M1X1), 0u);
    g_k3_ws_spawn_hooks.obj_win_add = nullptr, g_k3_ws_spawn_hooks.obj_win_limit = nullptr;
    EXPECT_EQ(ram(0x00C1), c.inside ? 0x17 : 0x13);
    EXPECT_EQ(ram_word(0x00BD), c.inside ? c.bd : 0xBEEF);
    EXPECT_EQ(ram_word(0x00BF), c.inside ? c.bf : 0xBEEF);
    EXPECT_EQ(g_cpu.A & 0xFF, c.inside ? 0x17 : 0x13);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank02Part0bTest, LevelLineTestComparesWithTheLineOfTheStage) {
  struct Case {
    const char *name;
    uint8_t stage;
    uint16_t camera;
    bool line_on;
    uint16_t v;
    int carry;
    uint16_t line;  // $0000 afterwards
  } cases[] = {
      {"at the line", 4, 0, true, 0x03C0, 1, 0x03C0},
      {"below it", 4, 0, true, 0x0500, 1, 0x03C0},
      {"above it", 4, 0, true, 0x03BF, 0, 0x03C0},
      {"line off", 4, 0, false, 0x0500, 0, 0x03C0},
      {"left part", 0x0B, 0x0FFF, true, 0x0830, 1, 0x0830},
      {"left part, above", 0x0B, 0x0FFF, true, 0x082F, 0, 0x0830},
      {"right part", 0x0B, 0x1000, true, 0x0200, 1, 0x0200},
      {"no line", 5, 0, true, 0x0500, 0, 0xBEEF},
      {"signed difference", 4, 0, true, 0x8400, 0, 0x03C0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    widths(0, 1);
    ram(0x1FAE) = c.stage;
    ram(0x1FAF) = 0x77;  // only the low byte selects
    set_ram_word(0x1E5D, c.camera);
    ram(0x1F53) = c.line_on ? 0x81 : 0x80;
    set_ram_word(0x0000, 0xBEEF);
    g_cpu.A = c.v;
    EXPECT_EQ(jsl(bank_02_DF16_M0X1), 0u);
    EXPECT_EQ(g_cpu.c, c.carry);
    EXPECT_EQ(ram_word(0x0000), c.line);
    EXPECT_EQ(ram_word(0x0002), c.v);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Attribute helpers --------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, AttributeRefreshCopiesOrOrsTheTypesBits) {
  struct Case {
    const char *name;
    uint16_t d;
    uint8_t type, attr;
    uint16_t row;  // the byte of $E28F,X read, or 0 for the copy path
    uint8_t want;
  } cases[] = {
      {"copy path", 0x1318, 0x01, 0x03, 0, 0x5C},
      {"type 1", 0x12D8, 0x01, 0x41, 0xE28F, 0x4B},
      {"type 0 wraps", 0x12D8, 0x00, 0x40, 0xE38A, 0x4A},
      {"type $35 wraps", 0x1100, 0x35, 0x00, 0xE293, 0x0A},
      {"bits already set", 0x1100, 0x01, 0x0E, 0xE28F, 0x0E},
  };
  for (const Case &c : cases)
    for (int entry = 0; entry < 3; entry++) {
      SCOPED_TRACE(std::string(c.name) + " entry " + std::to_string(entry));
      SetUp();
      object(c.d);
      widths(1, entry == 1 ? 1 : 0);
      g_cpu.X = entry == 1 ? 0x12 : 0x1234;
      g_cpu.Y = entry == 1 ? 0x56 : 0x5678;
      field(0x0A) = c.type;
      field(0x10) = 0x5C;
      field(0x11) = c.attr;
      if (c.row) set_rom(c.row, {0x07});
      ram(0x18307) = 0xFA;  // $7F:8307: bits 1-3 give $0A
      const uint8_t p = cpu_pack_p(&g_cpu);
      EXPECT_EQ(entry == 2 ? jsl(bank_02_DEA3_M1X0) : jsr(entry == 1 ? bank_02_DEA7_M1X1 : bank_02_DEA7_M1X0), 0u);
      EXPECT_EQ(field(0x11), c.want);
      EXPECT_EQ(cpu_pack_p(&g_cpu), p);
      EXPECT_EQ(g_cpu.X, c.row ? 0x07 : (entry == 1 ? 0x12 : 0x1234));
      // The table path runs with 8-bit index registers: the high bytes are gone.
      EXPECT_EQ(g_cpu.Y, entry == 1 ? 0x56 : (c.row ? 0x78 : 0x5678));
      if (c.row) {
        EXPECT_EQ(ram(0x0000), (uint8_t)(c.type - 1));
      }
    }
}

TEST_F(Bank02Part0bTest, AttributeRowReadPaysThePageCrossing) {
  uint64_t cycles[2];
  for (int i = 0; i < 2; i++) {
    SetUp();
    object(0x1100);
    field(0x0A) = (uint8_t)(0x17 + i);  // X = $73 crosses from $E2xx into $E3xx, $6E does not
    const uint64_t before = g_cpu.cpu_cycles;
    EXPECT_EQ(jsr(bank_02_DEA7_M1X1), 0u);
    cycles[i] = g_cpu.cpu_cycles - before;
  }
  EXPECT_EQ(cycles[1], cycles[0] + 1);
}

TEST_F(Bank02Part0bTest, BlinkStepCountsDownAndPutsTheBlinkBitsBack) {
  struct Case {
    const char *name;
    uint8_t count, phase, attr, bits;
    uint8_t want_attr, want_count, want_column;
  } cases[] = {
      {"no blink", 0, 0x02, 0x0E, 0x30, 0x3E, 0, 0x09},
      {"dark phase", 5, 0x00, 0x4E, 0x06, 0x40, 4, 0x09},
      {"lit phase", 5, 0x02, 0x4E, 0x06, 0x46, 4, 0x09},
      {"last call", 1, 0x00, 0x4E, 0x06, 0x46, 0, 0x02},
      {"bits outside 1-3 put back at the end", 1, 0x00, 0x0E, 0x31, 0x31, 0, 0x02},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x37) = c.count;
    field(0x38) = c.bits;
    field(0x11) = c.attr;
    field(0x28) = 0x09;
    ram(0x09CC) = c.phase;
    ram(0x1F57) = 0x02;
    EXPECT_EQ(jsl(bank_02_DF64_M1X1), 0u);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(field(0x37), c.want_count);
    EXPECT_EQ(field(0x28), c.want_column);
  }
}

// ---- Colour buffer save ----------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, ColourSaveCopiesTheTwoStretchesIntoBankSevenF) {
  widths(1, 1);
  g_cpu.DB = 0x12;
  for (int i = 0; i < 0x200; i++) ram(0x0300 + i) = (uint8_t)(i * 7 + 3);
  for (int i = 0; i < 0x1C0; i++) ram(0x1CB40 + i) = 0xEE;
  const uint8_t p = cpu_pack_p(&g_cpu);
  const uint64_t before = g_cpu.cpu_cycles;
  EXPECT_EQ(jsl(bank_02_DFF7_M1X1), 0u);
  EXPECT_EQ(g_cpu.cpu_cycles - before, 2057u);
  for (int k = 0; k < 0x1C0; k++) {
    const bool copied = (k >= 0x20 && k < 0x100) || (k >= 0x180 && k < 0x1C0);
    ASSERT_EQ(ram(0x1CB40 + k), copied ? (uint8_t)(k * 7 + 3) : 0xEE) << k;
  }
  EXPECT_EQ(ram(0x1CD00), 0);
  EXPECT_EQ(g_cpu.DB, 0x12);
  EXPECT_EQ(cpu_pack_p(&g_cpu), p);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0xC0);
  EXPECT_EQ(g_cpu.Y, 0x00);
}

// ---- Interaction helpers ------------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, PartnerTestWantsAReadyPartnerOfTheRightKind) {
  struct Case {
    const char *name;
    uint8_t type, on_screen, in_use, timer;
    int carry;
  } cases[] = {
      {"type $15 off screen", 0x15, 0, 1, 0, 1}, {"type $0C on screen", 0x0C, 0x81, 1, 0, 1},
      {"type $0C off screen", 0x0C, 0, 1, 0, 0}, {"other type", 0x16, 0x81, 1, 0, 0},
      {"not in use", 0x15, 0, 0, 0, 0},          {"partner busy", 0x15, 0, 1, 5, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x10E2) = c.type;
    ram(0x10E6) = c.on_screen;
    ram(kAnchor) = c.in_use;
    ram(0x1108) = c.timer;
    g_cpu.c = !c.carry;
    const uint8_t p = cpu_pack_p(&g_cpu);
    EXPECT_EQ(jsr(bank_02_DDD3_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.carry);
    EXPECT_EQ(cpu_pack_p(&g_cpu) & 0xFE, p & 0xFE);
  }
}

TEST_F(Bank02Part0bTest, ShakeAddsTheFramesOffsetToOneAxis) {
  for (bool y_axis : {false, true}) {
    SCOPED_TRACE(y_axis ? "bit 5 set" : "bit 5 clear");
    SetUp();
    set_rom(0x00BC06, {0x01, 0x00, 0x02, 0x00, 0xFE, 0xFF, 0x10, 0x00});
    set_ram_word(0x09CC, 0x0106);  // low bits 2: the third word
    field(0x33) = y_axis ? 0x23 : 0x03;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0200);
    EXPECT_EQ(jsr(bank_02_DCCE_M1X1), 0u);
    EXPECT_EQ(field_word(0x05), y_axis ? 0x0100 : 0x00FE);
    EXPECT_EQ(field_word(0x08), y_axis ? 0x01FE : 0x0200);
    EXPECT_EQ(g_cpu.X, 4);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

TEST_F(Bank02Part0bTest, FlashRefreshesOnOddTimersAndClearsThePaletteOnEven) {
  for (uint8_t timer : {2, 3}) {
    SCOPED_TRACE(timer);
    SetUp();
    object(0x1318);
    widths(0, 0);
    field(0x30) = timer;
    field(0x10) = 0x22;
    field(0x11) = 0xFF;
    EXPECT_EQ(jsr(bank_02_DC3A_M0X0), 0u);
    EXPECT_EQ(field(0x11), timer & 1 ? 0x22 : 0xF1);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

TEST_F(Bank02Part0bTest, ScratchStepRestoresTheSignOfQuarterSteps) {
  struct Case {
    const char *name;
    uint16_t dx, dy;
    uint32_t want_x, want_y;
    uint16_t want_dx;
    uint8_t sign;
  } cases[] = {
      {"bit 13 makes it negative", 0x3FC0, 0x0000, 0x00FFC0, 0x010000, 0xFFC0, 0x00},
      {"positive step", 0x1FC0, 0x0100, 0x011FC0, 0x00FF00, 0x1FC0, 0x00},
      {"negative Y moves down", 0x0000, 0x2000, 0x010000, 0x012000, 0x0000, 0xFF},
      {"zero step", 0x0000, 0x0000, 0x010000, 0x010000, 0x0000, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    widths(0, 0);
    g_cpu.c = 1;
    field(0x04) = 0;
    set_field_word(0x05, 0x0100);
    field(0x07) = 0;
    set_field_word(0x08, 0x0100);
    set_ram_word(0x0004, c.dx);
    set_ram_word(0x0006, c.dy);
    ram(0x0000) = 0x77;
    const uint8_t p = cpu_pack_p(&g_cpu);
    EXPECT_EQ(jsr(bank_02_DD7D_M0X0), 0u);
    EXPECT_EQ((uint32_t)(field_word(0x05) << 8 | field(0x04)), c.want_x);
    EXPECT_EQ((uint32_t)(field_word(0x08) << 8 | field(0x07)), c.want_y);
    EXPECT_EQ(ram_word(0x0004), c.want_dx);
    EXPECT_EQ(ram(0x0000), c.sign);
    EXPECT_EQ(cpu_pack_p(&g_cpu), p);
  }
}

TEST_F(Bank02Part0bTest, AimIndexIsFourTimesTheDirectionToThePartner) {
  widths(0, 0);
  set_field_word(0x05, 0x0123);
  set_field_word(0x08, 0x0456);
  set_ram_word(0x10DD, 0x0789);
  set_ram_word(0x10E0, 0x0ABC);
  std::vector<uint16_t> seen;
  effects[0x04D323] = [&](CpuState *cpu) {
    for (uint16_t a : {0x0000, 0x0002, 0x0004, 0x0006}) seen.push_back(ram_word(a));
    cpu->A = 0x0023;
  };
  EXPECT_EQ(jsr(bank_02_DD5C_M0X0), 0u);
  EXPECT_EQ(seen, (std::vector<uint16_t>{0x0123, 0x0456, 0x0789, 0x0ABC}));
  EXPECT_EQ(g_cpu.X, 0x000C);
  EXPECT_EQ(g_cpu.A, 0x000C);
}

// The tables of bank 06 that the aimed moves and spawns read, and a spawn row for type 1.
void aim_tables(Bank02Part0bTest &t) {
  t.set_rom(0x06E112, {0x20, 0x01, 0x40, 0xFF});  // $06:E10E pair of direction 1
  t.set_rom(0x06E192, {0x00, 0x02, 0x80, 0x00});  // $06:E18E pair of direction 1
  t.set_rom(0x06A6A3, {0x00, 0x05, 0x06, 0x80});  // $06:A69F + 4 x 1
  t.effects[0x04D323] = [](CpuState *cpu) { cpu->A = 0x0001; };
}

TEST_F(Bank02Part0bTest, AimedSpawnGivesTheNewObjectTwiceTheAimVector) {
  for (uint16_t d : {0x12D8, 0x1318})
    for (int w : {0, 3}) {
      SCOPED_TRACE(std::to_string(d) + " width " + std::to_string(w));
      SetUp();
      object(d);
      widths(w >> 1, w & 1);
      aim_tables(*this);
      field(0x0A) = 0x01;
      ram(0x0008) = 0x01;
      set_ram_word(kSmall + 0x1E, 0xFFFF);
      EXPECT_EQ(jsr(w ? bank_02_DC4D_M1X1 : bank_02_DC4D_M0X0), 0u);
      if (d == 0x1318) {
        EXPECT_EQ(rec(kSmall, 0x00), 0);
        EXPECT_EQ(g_cpu.m, 0);
        EXPECT_EQ(g_cpu.x, w & 1);
        continue;
      }
      EXPECT_EQ(rec(kSmall, 0x0B), 0x85);
      EXPECT_EQ(rec_word(kSmall, 0x1A), 0x0240);
      EXPECT_EQ(rec_word(kSmall, 0x1C), 0xFE80);
      EXPECT_EQ(rec_word(kSmall, 0x1E), 0x0000);
      EXPECT_EQ(g_cpu.Y, kSmall);
      EXPECT_EQ(g_cpu.m, 0);
      EXPECT_EQ(g_cpu.x, 0);
    }
}

// ---- Interaction modes -----------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, StartSetsTheTimerAndSubModeOne) {
  for (uint8_t mode : {0x01, 0x35}) {
    SCOPED_TRACE(mode);
    SetUp();
    field(0x33) = mode;
    EXPECT_EQ(jsr(bank_02_DB82_M1X1), 0u);
    EXPECT_EQ(field(0x33), (uint8_t)((mode & ~0x18) | 0x88));
    EXPECT_EQ(field(0x30), 30);
    EXPECT_EQ(g_cpu.c, 1);
  }
}

TEST_F(Bank02Part0bTest, ApproachMovesAQuarterAimVectorTowardThePartner) {
  struct Case {
    const char *name;
    bool usable;
    uint8_t timer, want_timer, want_mode;
    bool moved;
  } cases[] = {
      {"last frame of sub-mode 1", true, 1, 30, 0x91, true},
      {"timer wraps", true, 0, 0xFF, 0x89, true},
      {"partner busy", false, 5, 0, 0x89, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    anchor(true);
    if (!c.usable) ram(0x1108) = 3;
    set_rom(0x06E10E, {0x00, 0x04, 0x00, 0x02});
    effects[0x04D323] = [](CpuState *cpu) { cpu->A = 0; };
    field(0x01) = 6;
    field(0x33) = 0x89;
    field(0x30) = c.timer;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0100);
    field(0x04) = field(0x07) = 0;
    EXPECT_EQ(jsr(bank_02_DB92_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field(0x33), c.want_mode);
    EXPECT_EQ(field(0x01), c.usable ? 6 : 8);
    EXPECT_EQ((uint32_t)(field_word(0x05) << 8 | field(0x04)), c.moved ? 0x010100u : 0x010000u);
    EXPECT_EQ((uint32_t)(field_word(0x08) << 8 | field(0x07)), c.moved ? 0x00FF80u : 0x010000u);
  }
}

TEST_F(Bank02Part0bTest, PartnerDirectedRunMovesSpawnsAndFlashes) {
  struct Case {
    const char *name;
    uint8_t timer;
    uint32_t want_x;
    uint8_t spawned;  // sub-type of the spawned record, 0 none
    uint8_t attr;
  } cases[] = {
      {"first table", 0x17, 0x010120, 0x86, 0x41},
      {"second table with a spawn", 0x0F, 0x010200, 0x85, 0x41},
      {"second table doubled, refresh", 0x0E, 0x010400, 0, 0x4F},
      {"countdown over", 0x01, 0x010000, 0, 0x41},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    aim_tables(*this);
    field(0x0A) = 0x01;
    field(0x01) = 6;
    field(0x02) = 2;
    field(0x30) = c.timer;
    field(0x11) = 0x41;
    field(0x04) = 0;
    set_field_word(0x05, 0x0100);
    set_rom(0x00E28F, {0x00});
    ram(0x18300) = 0x0E;
    EXPECT_EQ(jsr(bank_02_DBCD_M1X1), 0u);
    EXPECT_EQ((uint32_t)(field_word(0x05) << 8 | field(0x04)), c.want_x);
    EXPECT_EQ(rec(kSmall, 0x0B), c.spawned);
    EXPECT_EQ(rec(kSmall, 0x00), c.spawned ? 1 : 0);
    EXPECT_EQ(field(0x11), c.attr);
    const bool over = c.timer == 1;
    EXPECT_EQ(g_cpu.c, over ? 0 : 1);
    EXPECT_EQ(field(0x01), over ? 4 : 6);
    EXPECT_EQ(field(0x02), over ? 0 : 2);
  }
}

TEST_F(Bank02Part0bTest, PartnerCountdownSpawnsAtTwoTimerValuesAndShakes) {
  struct Case {
    const char *name;
    bool partner;
    uint8_t timer, mode;
    uint8_t want_timer, want_mode, selector;
    bool shaken;
  } cases[] = {
      {"selector 1", true, 0x17, 0x8A, 0x16, 0x8A, 1, true},
      {"selector 2", true, 0x0F, 0x8A, 0x0E, 0x8A, 2, true},
      {"switch to sub-mode 2", true, 0x01, 0xCC, 30, 0xD4, 0, true},
      {"timer wraps", true, 0x00, 0x8A, 0xFF, 0x8A, 0, true},
      {"partner absent", false, 0x17, 0x8A, 0x00, 0x8A, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    aim_tables(*this);
    anchor(c.partner);
    set_rom(0x00BC06, {0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00});
    field(0x0A) = 0x01;
    field(0x01) = 6;
    field(0x30) = c.timer;
    field(0x33) = c.mode;
    set_field_word(0x05, 0x0100);
    set_ram_word(0x0008, 0xFFFF);
    EXPECT_EQ(jsr(bank_02_DC8F_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field(0x33), c.want_mode);
    EXPECT_EQ(field(0x01), c.partner ? 6 : 8);
    EXPECT_EQ(field_word(0x05), c.shaken ? 0x0101 : 0x0100);
    EXPECT_EQ(rec(kSmall, 0x0B), c.selector ? 0x84 + c.selector : 0);
    if (c.partner && c.timer > 1) {
      EXPECT_EQ(ram_word(0x0008), c.selector);
    }
  }
}

TEST_F(Bank02Part0bTest, ShakeAndFlashEndsInStateFour) {
  for (uint8_t timer : {1, 5}) {
    SCOPED_TRACE(timer);
    SetUp();
    object(0x1318);
    set_rom(0x00BC06, {0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00});
    field(0x30) = timer;
    field(0x01) = 6;
    field(0x02) = 2;
    field(0x11) = 0xFF;
    set_field_word(0x05, 0x0100);
    EXPECT_EQ(jsr(bank_02_DCFC_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, timer == 1 ? 0 : 1);
    EXPECT_EQ(field(0x01), timer == 1 ? 4 : 6);
    EXPECT_EQ(field(0x02), timer == 1 ? 0 : 2);
    EXPECT_EQ(field_word(0x05), timer == 1 ? 0x0100 : 0x0101);
    EXPECT_EQ(field(0x11), timer == 1 ? 0xFF : 0xF1);
  }
}

TEST_F(Bank02Part0bTest, ModeThreeStartsOrShakesWhileAnchored) {
  struct Case {
    const char *name;
    uint8_t sub;
    bool partner;
    uint8_t want_state, want_timer;
    uint16_t want_x;
  } cases[] = {
      {"start", 0, true, 6, 30, 0x0100},
      {"anchored", 2, true, 6, 9, 0x0101},
      {"partner lost", 2, false, 8, 0, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    anchor(c.partner);
    set_rom(0x00BC06, {0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00});
    ram(0x0000) = c.sub;
    field(0x01) = 6;
    field(0x30) = 9;
    field(0x33) = 0x0B;
    set_field_word(0x05, 0x0100);
    EXPECT_EQ(jsr(bank_02_DD0A_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field_word(0x05), c.want_x);
  }
}

TEST_F(Bank02Part0bTest, ModeThreeTableTakesAnOddIndexAsTheEvenOneAndReadsTheRomBeyondIt) {
  // X = 1 selects the start; X = 4 jumps through the word at $DD14 (here to INC $30; RTS).
  for (uint8_t sub : {1, 4}) {
    SCOPED_TRACE(sub);
    SetUp();
    set_rom_word(0x02DD14, 0x9100);
    set_rom(0x029100, {0xE6, 0x30, 0x60});
    ram(0x0000) = sub;
    field(0x30) = 9;
    field(0x33) = 0x0B;
    EXPECT_EQ(jsr(bank_02_DD0A_M1X1), 0u);
    EXPECT_EQ(field(0x30), sub == 1 ? 30 : 10);
    EXPECT_EQ(field(0x33), sub == 1 ? 0x8B : 0x0B);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank02Part0bTest, RiseStartSetsTheAccelerationsAndStarts) {
  field(0x33) = 0x34;
  set_field_word(0x1A, 0x1234);
  set_field_word(0x1C, 0x5678);
  field(0x1F) = 0x55;
  ram(0x0000) = 0;
  EXPECT_EQ(jsr(bank_02_DD20_M1X1), 0u);
  EXPECT_EQ(field(0x33), 0xEC);
  EXPECT_EQ(field(0x1E), 0xC0);
  EXPECT_EQ(field(0x1F), 0x00);
  EXPECT_EQ(field_word(0x1A), 0);
  EXPECT_EQ(field_word(0x1C), 0);
  EXPECT_EQ(field(0x30), 30);
  EXPECT_EQ(g_cpu.c, 1);
}

TEST_F(Bank02Part0bTest, RiseMovesOnlyInsideTheWideWindow) {
  for (bool outside : {false, true}) {
    SCOPED_TRACE(outside);
    SetUp();
    effects[0x02D58A] = [outside](CpuState *cpu) { cpu->c = outside; };
    EXPECT_EQ(jsr(bank_02_DD41_M1X1), 0u);
    EXPECT_EQ(count(0x02D7C2), outside ? 0u : 1u);
    EXPECT_EQ(g_cpu.c, outside ? 0 : 1);
  }
}

// ---- Interaction dispatcher ---------------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, DispatcherRunsTheModeThenTheOnScreenTests) {
  struct Case {
    const char *name;
    uint8_t mode, timer;
    bool outside;
    uint8_t want_mode, want_state;
    size_t standard;
  } cases[] = {
      {"mode 1 start", 0x01, 5, false, 0x89, 6, 1},
      {"mode 1 start, left the window", 0x41, 5, true, 0x89, 4, 1},
      {"mode 2 countdown over", 0x12, 1, false, 0x12, 4, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(0x1318);
    field(0x01) = 6;
    field(0x02) = 2;
    field(0x30) = c.timer;
    field(0x33) = c.mode;
    effects[0x02D58A] = [&c](CpuState *cpu) { cpu->c = c.outside; };
    EXPECT_EQ(jsl(bank_02_DB3F_M1X1), 0u);
    EXPECT_EQ(field(0x33), c.want_mode);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(count(0x02D636), c.standard);
    EXPECT_EQ(count(0x02D58A), 1u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
    if (c.outside) {
      EXPECT_EQ(g_cpu.A & 0xFF, 0x40);
    }
  }
}

TEST_F(Bank02Part0bTest, ModeFiveReturnsToTheDispatchersCaller) {
  for (bool partner : {true, false}) {
    SCOPED_TRACE(partner);
    SetUp();
    anchor(partner);
    field(0x01) = 6;
    field(0x33) = 0x05;
    EXPECT_EQ(jsl(bank_02_DB3F_M1X1), 0u);
    EXPECT_EQ(field(0x01), partner ? 6 : 8);
    EXPECT_EQ(count(0x02D636), 0u);
    EXPECT_EQ(count(0x02D58A), 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

// ---- Large-object per-frame routine -------------------------------------------------------------------------

TEST_F(Bank02Part0bTest, LargeObjectStepAppliesDamageTimerAndLinkedRecord) {
  struct Case {
    const char *name;
    bool closing;  // entered at $DDF6
    uint8_t mode;  // $0A0B
    uint8_t hp, timer, damage;
    std::function<void(CpuState *)> shot;
    bool outside;
    uint8_t want_state, want_sub, want_hp, want_timer, want_attr;
    size_t tests;
  };
  auto shot_z = [](CpuState *cpu) { cpu->z = 1, cpu->v = 0, cpu->n = 0; };
  auto shot_n = [](CpuState *cpu) { cpu->z = 0, cpu->v = 0, cpu->n = 1; };
  auto shot_none = [](CpuState *cpu) { cpu->z = 0, cpu->v = 0, cpu->n = 0; };
  const Case cases[] = {
      {"timer runs out: state 2", false, 0x00, 0x05, 0x00, 0, {}, false, 2, 1, 0x05, 0x00, 0x77, 0},
      {"timer runs", true, 0x00, 0x05, 0x09, 0, {}, false, 6, 1, 0x05, 0x08, 0x77, 2},
      {"pending damage", true, 0x00, 0x48, 0x09, 3, {}, false, 6, 1, 0x05, 0x20, 0x71, 2},
      {"damage uses up the hit points", true, 0x00, 0x45, 0x09, 5, {}, false, 4, 0, 0x00, 0x09, 0x77, 2},
      {"damage wraps", true, 0x00, 0x7F, 0x09, 0xC0, {}, false, 6, 1, 0x7F, 0x20, 0x71, 2},
      {"shot check, nothing", true, 0x10, 0x05, 0x05, 0, shot_z, false, 6, 1, 0x05, 0x04, 0x77, 2},
      {"shot check, hit", true, 0x10, 0x05, 0x05, 0, shot_none, false, 6, 1, 0x05, 0x04, 0x71, 2},
      {"shot check, defeated", true, 0x10, 0x05, 0x05, 0, shot_n, false, 4, 0, 0x00, 0x04, 0x77, 2},
      {"shot timer over, alive", true, 0x10, 0x05, 0x01, 0, {}, false, 2, 1, 0x05, 0x00, 0x77, 2},
      {"shot timer over, no hit points", true, 0x10, 0x00, 0x01, 0, {}, false, 4, 0, 0x00, 0x00, 0x77, 2},
      {"left the wide window", true, 0x00, 0x05, 0x09, 0, {}, true, 4, 1, 0x05, 0x08, 0x77, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(0x1318);
    field(0x01) = 6;
    field(0x02) = 1;
    field(0x10) = 0x77;
    field(0x27) = c.hp;
    field(0x30) = c.timer;
    field(0x33) = c.damage;
    ram(0x0A0B) = c.mode;
    if (c.shot) effects[0x04CB74] = c.shot;
    effects[0x02D58A] = [&c](CpuState *cpu) { cpu->c = c.outside; };
    EXPECT_EQ(jsl(c.closing ? bank_02_DDF6_M1X1 : bank_02_DDFE_M1X1), 0u);
    EXPECT_EQ(ram(0x1CFE0), c.closing ? 0 : 1);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x27), c.want_hp);
    EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(count(0x02D636) + count(0x02D58A), c.tests);
    EXPECT_EQ(count(0x04CB74), c.mode == 0x10 && c.timer > 1 ? 1u : 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank02Part0bTest, LargeObjectStepFollowsTheLinkedRecord) {
  struct Case {
    const char *name;
    uint8_t linked_in_use, linked_on_screen;
    uint8_t want_state, want_sub;
    uint16_t want_x, want_y;
    size_t tests;
  } cases[] = {
      {"bit 6: whole words", 0x41, 0x00, 6, 1, 0x0345, 0x0678, 2},
      {"off screen: state 4", 0x01, 0x00, 4, 0, 0x1111, 0x2222, 0},
      {"on screen: low bytes", 0x01, 0x81, 6, 0x81, 0x1145, 0x2278, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(0x1318);
    field(0x01) = 6;
    field(0x02) = 1;
    set_field_word(0x33, kSmall);
    set_field_word(0x05, 0x1111);
    set_field_word(0x08, 0x2222);
    ram(0x0A0B) = 0x04;
    rec(kSmall, 0x00) = c.linked_in_use;
    rec(kSmall, 0x0E) = c.linked_on_screen;
    set_ram_word(kSmall + 0x05, 0x0345);
    set_ram_word(kSmall + 0x08, 0x0678);
    effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 0; };
    EXPECT_EQ(jsl(bank_02_DDF6_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), c.want_y);
    EXPECT_EQ(count(0x02D636) + count(0x02D58A), c.tests);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

}  // namespace
