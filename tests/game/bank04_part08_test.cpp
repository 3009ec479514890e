// Tests of the translated routines of $04:C000-$04:C7FF: the carry-along of the player and
// of the fixed slot's record by a moving object, the terrain collision driver, the position
// restore, the no-contact handler, the side and vertical passes, the side, top and floor
// dispatchers with their reactions and block handlers, and the slopes.
#include "game/bank04_part08.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/bank04_part07_08_fixture.h"

namespace {

class Bank04Part08Test : public krvtest::Bank04Part0708Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0708Test::SetUp();
    g_cpu.DB = 0x00;
    object(0x1000);
  }
  void widths(int m, int x) {
    g_cpu.m = (uint8_t)m;
    g_cpu.x = (uint8_t)x;
    cpu_mirrors_to_p(&g_cpu);
  }
};

TEST_F(Bank04Part08Test, CarryAlongByTheObjectsMovement) {
  struct Case {
    const char *name;
    uint16_t x, prev_x, y, prev_y, carried_x, carried_y, want_x, want_y;
  };
  const Case cases[] = {
      {"right 3, up 2", 0x0123, 0x0120, 0x0080, 0x0082, 0x0200, 0x0100, 0x0203, 0x00FE},
      {"no movement", 0x0123, 0x0123, 0x0080, 0x0080, 0x0200, 0x0100, 0x0200, 0x0100},
      {"left past zero", 0x0100, 0x0105, 0x0080, 0x0080, 0x0002, 0x0100, 0xFFFD, 0x0100},
  };
  struct Entry {
    RecompEntryFn fn;
    uint16_t x_word;
    int m, x;
  };
  const Entry entries[] = {
      {bank_04_C07F_M1X1, 0x09DD, 1, 1}, {bank_04_C07F_M0X0, 0x09DD, 0, 0}, {bank_04_C09E_M1X1, 0x0CCD, 1, 1}};
  for (const Entry &e : entries) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << std::hex << e.x_word << " m" << e.m);
      SetUp();
      set_field_word(0x05, c.x);
      set_field_word(0x22, c.prev_x);
      set_field_word(0x08, c.y);
      set_field_word(0x24, c.prev_y);
      set_ram_word(e.x_word, c.carried_x);
      set_ram_word(e.x_word + 3, c.carried_y);
      ram(e.x_word - 1) = 0x77;
      ram(e.x_word + 2) = 0x88;
      widths(e.m, e.x);
      g_cpu.X = 0x12;
      g_cpu.Y = 0x34;
      g_cpu.c = 1;
      EXPECT_EQ(jsl(e.fn), 0u);
      EXPECT_EQ(ram_word(e.x_word), c.want_x);
      EXPECT_EQ(ram_word(e.x_word + 3), c.want_y);
      EXPECT_EQ(ram(e.x_word - 1), 0x77);
      EXPECT_EQ(ram(e.x_word + 2), 0x88);
      EXPECT_EQ(g_cpu.A, c.want_y);
      EXPECT_EQ(g_cpu.X, 0x12);
      EXPECT_EQ(g_cpu.Y, 0x34);
      EXPECT_EQ(g_cpu.m, e.m);
      EXPECT_EQ(g_cpu.c, 1);
      EXPECT_EQ(g_cpu.D, 0x1000);
    }
  }
}

TEST_F(Bank04Part08Test, SlotCarryRunsTheSlotsTerrainCollision) {
  stub(0x04C0F7, 3, [](CpuState *cpu) { cpu->X = cpu->D; });
  set_field_word(0x05, 0x0010);
  set_field_word(0x22, 0x0008);
  set_ram_word(0x0CCD, 0x0100);
  widths(1, 1);
  g_cpu.c = 1;
  EXPECT_EQ(jsl(bank_04_C0BD_M1X1), 0u);
  EXPECT_EQ(ram_word(0x0CCD), 0x0108);
  ASSERT_EQ(calls_to(0x04C0F7).size(), 1u);
  EXPECT_EQ(calls_to(0x04C0F7)[0].d, 0x0CC8);
  EXPECT_EQ(calls_to(0x04C0F7)[0].m, 0);
  EXPECT_EQ(calls_to(0x04C0F7)[0].x_flag, 1);
  EXPECT_EQ(g_cpu.D, 0x1000);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.c, 1);
}

TEST_F(Bank04Part08Test, DriverClearsTheResultAndRunsBothPasses) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint16_t set;
    bool runs;
    uint8_t flag;
  };
  const Case cases[] = {
      {"collision", bank_04_C0F7_M1X1, 0x8000, true, 0},
      {"no collision set", bank_04_C0F7_M1X1, 0x0000, false, 0x55},
      {"probe only", bank_04_C0E6_M1X1, 0x0000, true, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C1E5, 2);
    stub(0x04C126, 2);
    set_field_word(0x20, c.set);
    field(0x2B) = 0x0F;
    field(0x2C) = 0x81;
    set_ram_word(0x0014, 0x0055);
    widths(1, 1);
    g_cpu.c = 1;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(field(0x2B), c.runs ? 0x00 : 0x0F);
    EXPECT_EQ(field(0x2C), 0x81);
    EXPECT_EQ(ram_word(0x0014), c.flag);
    const auto side = calls_to(0x04C1E5), vertical = calls_to(0x04C126);
    ASSERT_EQ(side.size(), c.runs ? 1u : 0u);
    ASSERT_EQ(vertical.size(), c.runs ? 1u : 0u);
    if (c.runs) {
      EXPECT_EQ(side[0].x, 0x1000);
      EXPECT_EQ(side[0].d, 0x0000);
      EXPECT_EQ(side[0].m, 0);
      EXPECT_EQ(side[0].x_flag, 0);
    }
    EXPECT_EQ(g_cpu.D, 0x1000);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.c, 1);
  }
}

TEST_F(Bank04Part08Test, PositionRestoreAndNoContact) {
  for (uint8_t flag : {0, 1}) {
    SCOPED_TRACE(int(flag));
    SetUp();
    g_cpu.D = 0;
    ram(0x0014) = flag;
    set_ram_word(0x0010, 0x0345);
    set_ram_word(0x0012, 0x0000);
    set_ram_word(0x1005, 0x0111);
    set_ram_word(0x1008, 0x0222);
    widths(1, 0);
    g_cpu.X = 0x1000;
    EXPECT_EQ(jsr(bank_04_C241_M1X0), 0u);
    EXPECT_EQ(ram_word(0x1005), flag ? 0x0345 : 0x0111);
    EXPECT_EQ(ram_word(0x1008), flag ? 0x0000 : 0x0222);
    EXPECT_EQ(g_cpu.A & 0xFF, flag);
    EXPECT_EQ(g_cpu.z, 1);
  }
  widths(1, 0);
  g_cpu.A = 0x1234;
  g_cpu.n = 1;
  EXPECT_EQ(jsr(bank_04_C716_M1X0), 0u);
  EXPECT_EQ(g_cpu.A, 0x1200);
  EXPECT_EQ(g_cpu.z, 1);
  EXPECT_EQ(g_cpu.n, 0);
}

TEST_F(Bank04Part08Test, QuarterSlopes) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t look, column, row, attribute, player;
    uint16_t adjust;
    bool contact;
    uint16_t want_y, want_x, want_adjust;
    bool side_pass;
  };
  const Case cases[] = {
      {"rising 5, below the surface", bank_04_C719_M1X0, 0x84, 8, 15, 0x05, 0, 0x0100, true, 0x00FD, 0x0200, 0x0100,
       false},
      {"rising 5, on the surface row", bank_04_C719_M1X0, 0x84, 8, 14, 0x05, 0, 0x0100, false, 0x0050, 0x0200, 0x0100,
       false},
      {"not the primary probe", bank_04_C725_M1X0, 0x04, 16, 16, 0x08, 0, 0x0100, false, 0x0050, 0x0200, 0x0100, false},
      {"rising 8, column 15", bank_04_C725_M1X0, 0x84, 16, 1, 0x08, 0, 0x0100, true, 0x00EF, 0x0200, 0x0100, false},
      {"rising slide", bank_04_C721_M1X0, 0x84, 1, 16, 0x87, 1, 0x0100, true, 0x00F7, 0x0200, 0xFD00, false},
      {"rising slide limit", bank_04_C71D_M1X0, 0x84, 1, 16, 0x86, 1, 0xFE00, true, 0x00FB, 0x0200, 0xFC00, false},
      {"rising no slide", bank_04_C71D_M1X0, 0x84, 1, 16, 0x06, 1, 0xFE00, true, 0x00FB, 0x0200, 0x0000, false},
      {"rising push", bank_04_C719_M1X0, 0x84, 8, 16, 0x45, 0, 0x0100, true, 0x00FD, 0x01FF, 0x0100, true},
      {"falling 12, column 15", bank_04_C799_M1X0, 0x84, 16, 5, 0x0C, 0, 0x0100, true, 0x00F3, 0x0200, 0x0100, false},
      {"falling 9 above", bank_04_C78D_M1X0, 0x84, 16, 16, 0x09, 0, 0x0100, false, 0x0050, 0x0200, 0x0100, false},
      {"falling slide limit", bank_04_C791_M1X0, 0x84, 1, 16, 0x8A, 1, 0x0100, true, 0x00F7, 0x0200, 0x0400, false},
      {"falling slide", bank_04_C795_M1X0, 0x84, 1, 16, 0x8B, 1, 0xF000, true, 0x00F3, 0x0200, 0xF400, false},
      {"falling push", bank_04_C795_M1X0, 0x84, 1, 16, 0x4B, 0, 0x0100, true, 0x00F3, 0x0201, 0x0100, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C1E5, 2);
    g_cpu.D = 0;
    g_cpu.DB = 0x7E;
    set_ram_word(0x002C, 0x1000);
    ram(0x0008) = c.look;
    set_ram_word(0x000A, 0x0100);
    ram(0x000C) = c.column;
    ram(0x000E) = c.row;
    set_ram_word(0x0002, 0x0010);
    ram(0x0018) = c.attribute;
    ram(0x1F2E) = c.player;
    ram(0x1F2F) = 0xFF;
    set_ram_word(0x1008, 0x0050);
    ram(0x1004) = 0x80;
    set_ram_word(0x1005, 0x0200);
    set_ram_word(0x10A7, c.adjust);
    set_ram_word(0x10B4, 0x3333);
    widths(1, 0);
    g_cpu.A = 0xAB77;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact ? 0 : 1);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(ram_word(0x1005), c.want_x);
    EXPECT_EQ(ram(0x1004), 0x80);
    EXPECT_EQ(ram_word(0x10A7), c.want_adjust);
    EXPECT_EQ(ram_word(0x10B4), c.player && c.contact ? 0x0000 : 0x3333);
    EXPECT_EQ(calls_to(0x04C1E5).size(), c.side_pass ? 1u : 0u);
  }
}

TEST_F(Bank04Part08Test, SidePassProbesUntilContact) {
  struct Case {
    const char *name;
    uint16_t x, prev_x;
    uint8_t mirror;
    int contact_at;  // 1-3, or 0 for none
    std::vector<std::pair<uint8_t, uint8_t>> points;
  };
  const Case cases[] = {
      {"right, contact at the second point", 0x0105, 0x0100, 0x00, 2, {{0x0C, 0xF8}, {0x0C, 0xF4}}},
      {"left mirrored, no contact", 0x00FF, 0x0100, 0x40, 0, {{0xF4, 0xF8}, {0xF4, 0xF4}, {0xF4, 0xFC}}},
      {"+$80 counts as left", 0x0180, 0x0100, 0x00, 1, {{0xFC, 0xF8}}},
      {"no movement", 0x0100, 0x0100, 0x00, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<std::pair<uint8_t, uint8_t>> seen;
    const int contact_at = c.contact_at;
    stub(0x04C24E, 2, [&seen, contact_at](CpuState *cpu) {
      seen.emplace_back(cpu->wram[0x1029], cpu->wram[0x102A]);
      const bool hit = (int)seen.size() == contact_at;
      cpu->A = (cpu->A & 0xFF00) | (hit ? 1 : 0);
      cpu->z = !hit;
      cpu->Y = 0x4444;
    });
    g_cpu.D = 0;
    g_cpu.DB = 0x7E;
    set_ram_word(0x1005, c.x);
    set_ram_word(0x1022, c.prev_x);
    ram(0x1011) = c.mirror;
    set_ram_word(0x1020, 0x8000);
    ram(0x8005) = 0x04;
    ram(0x8006) = 0xF8;
    ram(0x8007) = 0x08;
    ram(0x8008) = 0x06;
    ram(0x8009) = 0x02;
    widths(1, 0);
    g_cpu.X = 0x1000;
    EXPECT_EQ(jsr(bank_04_C1E5_M1X0), 0u);
    EXPECT_EQ(seen, c.points);
    EXPECT_EQ(g_cpu.z, c.contact_at ? 0 : 1);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact_at ? 1 : 0);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

// ---- Vertical pass, dispatchers, reactions and floor handlers ----------------------------------

// The collision routines run with D = 0, X = the record at $1000, its collision set at $8000
// (terrain box: centre 4, -8, half-width 8, half-height 6, inset 2) and the player flag as asked.
class Bank04Part08TerrainTest : public Bank04Part08Test {
 public:
  void SetUp() override {
    Bank04Part08Test::SetUp();
    g_cpu.D = 0;
    g_cpu.DB = 0x7E;
    g_cpu.X = 0x1000;
    set_ram_word(0x1020, 0x8000);
    ram(0x8005) = 0x04;
    ram(0x8006) = 0xF8;
    ram(0x8007) = 0x08;
    ram(0x8008) = 0x06;
    ram(0x8009) = 0x02;
    set_ram_word(0x002C, 0x1000);
    widths(1, 0);
  }
  // The terrain probe answers `attribute` for every point and records the point's offsets.
  void probe_answers(uint8_t attribute) {
    probed.clear();
    stub(0x04BE62, 2, [this, attribute](CpuState *cpu) {
      probed.emplace_back(cpu->wram[0x1029], cpu->wram[0x102A]);
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | attribute);
      cpu->n = attribute >> 7;
      cpu->z = attribute == 0;
    });
  }
  std::vector<std::pair<uint8_t, uint8_t>> probed;
};

TEST_F(Bank04Part08TerrainTest, VerticalPassPicksTheEdgeAndStopsAtContact) {
  struct Case {
    const char *name;
    uint16_t y, prev_y, speed, probe_only;
    uint8_t player, no_look;
    int contact_at;
    uint16_t top_or_bottom;  // $C3B3 or $C4F7, 0 for none
    std::vector<std::pair<uint8_t, uint8_t>> points;
    std::vector<uint8_t> looks;  // $0008 at each bottom point
  };
  const Case cases[] = {
      {"moved up", 0x0100, 0x0104, 0, 0, 0, 0, 0, 0xC3B3, {{0x04, 0xF2}, {0xFC, 0xF2}, {0x0C, 0xF2}}, {}},
      {"moved down, player", 0x0104, 0x0100, 0, 0, 1, 0, 2, 0xC4F7, {{0x04, 0xFE}, {0xFC, 0xFE}}, {0x86, 0x06}},
      {"level, upward speed", 0x0100, 0x0100, 0x0100, 0, 0, 0, 1, 0xC3B3, {{0x04, 0xF2}}, {}},
      {"level, downward speed",
       0x0100,
       0x0100,
       0xFF00,
       0,
       0,
       1,
       0,
       0xC4F7,
       {{0x04, 0xFE}, {0xFC, 0xFE}, {0x0C, 0xFE}},
       {0x80, 0x00, 0x00}},
      {"level, still", 0x0100, 0x0100, 0, 0, 0, 0, 1, 0xC4F7, {{0x04, 0xFE}}, {0x84}},
      {"level, still, probe only", 0x0100, 0x0100, 0, 1, 0, 0, 0, 0, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<std::pair<uint8_t, uint8_t>> seen;
    std::vector<uint8_t> looks;
    const int contact_at = c.contact_at;
    auto dispatcher = [&seen, &looks, contact_at](bool bottom) {
      return [&seen, &looks, contact_at, bottom](CpuState *cpu) {
        seen.emplace_back(cpu->wram[0x1029], cpu->wram[0x102A]);
        if (bottom) looks.push_back(cpu->wram[0x0008]);
        const bool hit = (int)seen.size() == contact_at;
        cpu->A = (uint16_t)((cpu->A & 0xFF00) | (hit ? 1 : 0));
        cpu->z = !hit;
        cpu->X = 0x1000;
        cpu->Y = 0x5555;
      };
    };
    stub(0x04C3B3, 2, dispatcher(false));
    stub(0x04C4F7, 2, dispatcher(true));
    set_ram_word(0x1008, c.y);
    set_ram_word(0x1024, c.prev_y);
    set_ram_word(0x101C, c.speed);
    set_ram_word(0x0014, c.probe_only);
    ram(0x1F2E) = c.player;
    ram(0x102F) = c.no_look;
    ram(0x1011) = 0x40;  // mirrored: the centre is -4
    ram(0x8005) = 0xFC;
    widths(0, 0);
    EXPECT_EQ(jsr(bank_04_C126_M0X0), 0u);
    EXPECT_EQ(seen, c.points);
    EXPECT_EQ(calls_to(0x04C3B3).size(), c.top_or_bottom == 0xC3B3 ? c.points.size() : 0u);
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(g_cpu.m, c.top_or_bottom ? 0 : 1);
    EXPECT_EQ(g_cpu.x, c.top_or_bottom ? 0 : 1);
  }
}

TEST_F(Bank04Part08TerrainTest, SidePointDispatcherRunsTheReactionOfTheKind) {
  struct Case {
    const char *name;
    uint8_t attribute, offset_x, column, player;
    uint16_t x, prev_x;
    bool contact;
    uint8_t want_result;
    uint16_t want_x;
  };
  const Case cases[] = {
      {"open block, right point", 0xC0, 0x0C, 5, 0, 0x0100, 0x00F0, false, 0x0C, 0x0100},
      {"wall, right point at column 1", 0x33, 0x00, 1, 0, 0x0100, 0x00F0, true, 0x0D, 0x00FF},
      {"wall, left point at column 16", 0x3D, 0xF4, 16, 0, 0x0100, 0x0110, true, 0x0E, 0x0101},
      {"wall, left point at column 1", 0x73, 0xF4, 1, 0, 0x0100, 0x0110, true, 0x0E, 0x0110},
      {"half step back, moved right", 0x11, 0x0C, 5, 0, 0x000D, 0x000A, true, 0x0C, 0x000B},
      {"half step back, moved left", 0x11, 0xF4, 5, 0, 0x000A, 0x000D, true, 0x0C, 0x000C},
      {"half step back, still", 0x11, 0xF4, 5, 0, 0x0010, 0x0010, true, 0x0C, 0x0010},
      {"hurting wall, other record", 0x3E, 0x0C, 4, 0, 0x0100, 0x00F0, true, 0x0D, 0x00FC},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    probe_answers(c.attribute);
    stub(0x04D06F, 3);
    set_ram_word(0x1005, c.x);
    set_ram_word(0x1008, 0x0200);
    set_ram_word(0x1022, c.prev_x);
    ram(0x1029) = c.offset_x;
    ram(0x102B) = 0x0C;
    ram(0x000C) = c.column;
    ram(0x1F2E) = c.player;
    ram(0x0014) = 0;
    EXPECT_EQ(jsr(bank_04_C24E_M1X0), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact ? 0 : 1);
    EXPECT_EQ(ram(0x102B), c.want_result);
    EXPECT_EQ(ram_word(0x1005), c.want_x);
    EXPECT_EQ(ram(0x102D), c.attribute);
    EXPECT_EQ(ram_word(0x0010), c.x);
    EXPECT_EQ(ram_word(0x0012), 0x0200);
    EXPECT_EQ(g_cpu.X, 0x1000);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_TRUE(calls_to(0x04D06F).empty());
  }
}

TEST_F(Bank04Part08TerrainTest, PlayerSideOfWallsAndHurtingBlocks) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t player, guard;
    uint8_t want_damage;
    bool request;
  };
  const Case cases[] = {
      {"wall", bank_04_C316_M1X0, 1, 0, 0x33, false},
      {"hurting wall 2", bank_04_C377_M1X0, 1, 0, 0x02, true},
      {"hurting wall $7F, guarded", bank_04_C383_M1X0, 1, 1, 0x7F, false},
      {"hurting wall, other record", bank_04_C383_M1X0, 0, 0, 0x33, false},
      {"hurting ceiling 2", bank_04_C4BB_M1X0, 1, 0, 0x02, true},
      {"hurting ceiling $7F", bank_04_C4C7_M1X0, 1, 0, 0x7F, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04D06F, 3, [](CpuState *cpu) {
      cpu_unpack_p(cpu, 0x30);
      cpu->X = 0x12;
    });
    const bool ceiling = c.fn == bank_04_C4BB_M1X0 || c.fn == bank_04_C4C7_M1X0;
    ram(0x1029) = 0xF8;
    ram(0x000C) = 3;
    ram(0x000E) = 3;
    set_ram_word(0x1005, 0x0100);
    set_ram_word(0x1008, 0x0200);
    set_ram_word(0x10A7, 0x1111);
    set_ram_word(0x10B4, 0x0123);
    ram(0x1F2E) = c.player;
    ram(0x0A62) = c.guard;
    ram(0x09FE) = 0x33;
    ram(0x09E9) = 0xC5;
    ram(0x1F2D) = 0x99;
    g_cpu.X = 0x007E;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, 1);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.n, 0);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(ram_word(0x1005), ceiling ? 0x0100 : 0x010E);
    EXPECT_EQ(ram_word(0x1008), ceiling ? 0x020E : 0x0200);
    EXPECT_EQ(ram(0x09FE), c.want_damage);
    EXPECT_EQ(calls_to(0x04D06F).size(), c.request ? 1u : 0u);
    const bool hurt = c.player && c.fn != bank_04_C316_M1X0;
    EXPECT_EQ(ram(0x1F2D), hurt ? 0x40 : 0x99);
    uint16_t want_a7 = c.player ? 0x0000 : 0x1111, want_b4 = 0x0123;
    if (c.player && !hurt && !ceiling) want_b4 = 0xFEDD;
    if (hurt) want_b4 = 0x0000;
    if (ceiling && !c.player) want_a7 = 0x1111;
    EXPECT_EQ(ram_word(0x10A7), want_a7);
    EXPECT_EQ(ram_word(0x10B4), want_b4);
  }
}

TEST_F(Bank04Part08TerrainTest, TopDispatcherAndItsHandlers) {
  struct Case {
    const char *name;
    uint8_t attribute, player, probe_only;
    bool contact;
    uint16_t want_y;
    uint8_t want_flags, want_1e;
    uint16_t want_a37, want_a39;
    uint8_t want_9f6;
  };
  const Case cases[] = {
      {"open block, player", 0x00, 1, 0, false, 0x0200, 0x07, 0x00, 0xFA80, 0x7777, 0x40},
      {"open block, other record", 0x0F, 0, 0, false, 0x0200, 0x07, 0x00, 0x7777, 0x7777, 0x55},
      {"physics switch, player", 0x0D, 1, 0, false, 0x0200, 0x07, 0x00, 0xFD40, 0xFF00, 0x21},
      {"kind 17", 0x11, 1, 0, false, 0x0200, 0x07, 0x63, 0x7777, 0x7777, 0x55},
      {"slope passes", 0x05, 0, 0, false, 0x0200, 0x07, 0x00, 0x7777, 0x7777, 0x55},
      {"ceiling", 0xB3, 0, 0, true, 0x020B, 0x0F, 0x00, 0x7777, 0x7777, 0x55},
      {"ceiling, probe only", 0x33, 0, 1, true, 0x0200, 0x0F, 0x00, 0x7777, 0x7777, 0x55},
      {"other kind, probe only", 0x20, 0, 1, true, 0x0200, 0x07, 0x00, 0x7777, 0x7777, 0x55},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    probe_answers(c.attribute);
    set_ram_word(0x1005, 0x0100);
    set_ram_word(0x1008, 0x0200);
    ram(0x102B) = 0x0F;
    ram(0x000E) = 6;
    ram(0x001E) = 0;
    ram(0x1F2E) = c.player;
    set_ram_word(0x0014, c.probe_only);
    ram(0x0A48) = 0x81;
    set_ram_word(0x0A37, 0x7777);
    set_ram_word(0x0A39, 0x7777);
    ram(0x09F6) = 0x55;
    EXPECT_EQ(jsr(bank_04_C3B3_M1X0), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact ? 0 : 1);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(ram(0x102B), c.want_flags);
    EXPECT_EQ(ram(0x102E), c.attribute);
    EXPECT_EQ(ram(0x001E), c.want_1e);
    EXPECT_EQ(ram_word(0x0A37), c.want_a37);
    EXPECT_EQ(ram_word(0x0A39), c.want_a39);
    EXPECT_EQ(ram(0x09F6), c.want_9f6);
    EXPECT_EQ(ram(0x0A48), c.want_9f6 == 0x40 ? 0x80 : 0x81);
    EXPECT_EQ(g_cpu.X, 0x1000);
  }
}

TEST_F(Bank04Part08TerrainTest, FloorDispatcherLooksAheadAndRunsTheContactSteps) {
  struct Case {
    const char *name;
    uint8_t offset_y, look, attribute;
    uint16_t probe_only;
    uint8_t want_probe_y;
    uint16_t want_word;
    bool contact;
    uint8_t want_flags;
    uint16_t want_y;
  };
  const Case cases[] = {
      {"flat floor", 0x08, 0x84, 0x33, 0, 0x0C, 0x0008, true, 0x0F, 0x01FF},
      {"negative offset, no contact", 0xF0, 0x04, 0x14, 0, 0xF4, 0xFFF0, false, 0x0B, 0x0200},
      {"offset wraps past $7F", 0x7E, 0x84, 0x20, 0, 0x82, 0x007E, false, 0x0B, 0x0200},
      {"flat floor, probe only", 0x08, 0x84, 0x33, 1, 0x0C, 0x0008, true, 0x0F, 0x0200},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    probe_answers(c.attribute);
    stub(0x04C97C, 2, [](CpuState *cpu) { cpu->A = 0x7777; });
    set_ram_word(0x1005, 0x0100);
    set_ram_word(0x1008, 0x0200);
    ram(0x102A) = c.offset_y;
    ram(0x102B) = 0x0F;
    ram(0x0008) = c.look;
    ram(0x000E) = 5;
    set_ram_word(0x0014, c.probe_only);
    set_ram_word(0x0002, 0x5555);
    ram(0x1F2E) = 0;
    EXPECT_EQ(jsr(bank_04_C4F7_M1X0), 0u);
    ASSERT_EQ(probed.size(), 1u);
    EXPECT_EQ(probed[0].second, c.want_probe_y);
    EXPECT_EQ(ram(0x102A), c.offset_y);
    EXPECT_EQ(ram_word(0x0002), c.want_word);
    EXPECT_EQ(ram(0x0001), 0);
    EXPECT_EQ(ram(0x0018), c.attribute);
    EXPECT_EQ(ram(0x102E), c.attribute);
    EXPECT_EQ(ram_word(0x0028), (c.attribute & 0x3F) * 2);
    EXPECT_EQ(ram(0x102B), c.want_flags);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(calls_to(0x04C97C).size(), c.contact ? 1u : 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact || c.probe_only ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact || c.probe_only ? 0 : 1);
    EXPECT_EQ(g_cpu.X, 0x1000);
  }
}

TEST_F(Bank04Part08TerrainTest, FlatFloorSnapAndSlide) {
  struct Case {
    const char *name;
    uint8_t look, row, attribute, player;
    uint16_t b4, a7, speed;
    uint16_t want_y, want_b4, want_a7;
  };
  const Case cases[] = {
      {"row 3", 0x84, 3, 0x33, 0, 0x1111, 0x2222, 0x0180, 0x0081, 0x1111, 0x2222},
      {"row 5", 0x04, 5, 0x33, 0, 0x1111, 0x2222, 0x0180, 0x007F, 0x1111, 0x2222},
      {"slide takes the X speed", 0x84, 3, 0xB3, 1, 0x0000, 0x0000, 0x0180, 0x0081, 0x0180, 0x0000},
      {"slide takes the adjust word", 0x84, 3, 0xB3, 1, 0x0000, 0x0240, 0x0180, 0x0081, 0x0240, 0x0000},
      {"slide keeps +$B4", 0x84, 3, 0xB3, 1, 0x0050, 0x0240, 0x0180, 0x0081, 0x0050, 0x0000},
      {"no slide", 0x84, 3, 0x33, 1, 0x0050, 0x0240, 0x0180, 0x0081, 0x0000, 0x0000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x0008) = c.look;
    ram(0x0009) = 0xEE;
    ram(0x000E) = c.row;
    ram(0x0018) = c.attribute;
    ram(0x1F2E) = c.player;
    ram(0x1F2F) = 0xFF;
    set_ram_word(0x1008, 0x0080);
    ram(0x102F) = 9;
    set_ram_word(0x10B4, c.b4);
    set_ram_word(0x10A7, c.a7);
    set_ram_word(0x101A, c.speed);
    g_cpu.X = 0x0066;
    EXPECT_EQ(jsr(bank_04_C5EB_M1X0), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, 1);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(ram(0x102F), 0);
    EXPECT_EQ(ram_word(0x10B4), c.want_b4);
    EXPECT_EQ(ram_word(0x10A7), c.want_a7);
    EXPECT_EQ(ram_word(0x0000), c.row);
    EXPECT_EQ(g_cpu.X, 0x1000);
  }
}

TEST_F(Bank04Part08TerrainTest, HalfSlopes) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t look, column, row, attribute, player;
    uint16_t top, offset, adjust, x_frac;  // x_frac: +$04/+$05 word, +$06 = 1
    bool contact;
    uint16_t want_y, want_adjust, want_x_frac;
    uint8_t want_x_high;
  };
  const Case cases[] = {
      {"kind 1, column 9, row 13", bank_04_C627_M1X0, 0x84, 9, 13, 0x01, 0, 0x0100, 0x000C, 0, 0x2340, true, 0x00FF, 0,
       0x2340, 1},
      {"kind 1, column 1", bank_04_C627_M1X0, 0x84, 1, 16, 0x01, 0, 0x0100, 0x000C, 0, 0x2340, false, 0x0050, 0, 0x2340,
       1},
      {"kind 2, column 16", bank_04_C63F_M1X0, 0x84, 16, 1, 0x02, 0, 0x0100, 0x0000, 0, 0x2340, true, 0x00FF, 0, 0x2340,
       1},
      {"kind 3, column 9, row 13", bank_04_C6AB_M1X0, 0x84, 9, 13, 0x03, 0, 0x0100, 0x000C, 0, 0x2340, true, 0x00FF, 0,
       0x2340, 1},
      {"kind 3, column 16, nested, carry out", bank_04_C6AB_M1X0, 0x80, 16, 0x80, 0x03, 0, 0xFFF0, 0x000C, 0, 0x2340,
       true, 0xFFF4, 0, 0x2340, 1},
      {"kind 3, column 16, row 16", bank_04_C6AB_M1X0, 0x84, 16, 16, 0x03, 0, 0x0100, 0x000C, 0, 0x2340, false, 0x0050,
       0, 0x2340, 1},
      {"kind 4, column 1", bank_04_C6BD_M1X0, 0x84, 1, 1, 0x04, 0, 0x0100, 0x0000, 0, 0x2340, true, 0x00FF, 0, 0x2340,
       1},
      {"kind 4, not the primary probe", bank_04_C6BD_M1X0, 0x04, 1, 1, 0x04, 0, 0x0100, 0x0000, 0, 0x2340, false,
       0x0050, 0, 0x2340, 1},
      {"rising slide from 0", bank_04_C627_M1X0, 0x84, 16, 16, 0x81, 1, 0x0100, 0, 0x0000, 0x2340, true, 0x0107, 0xFC00,
       0x2340, 1},
      {"rising slide from $0300", bank_04_C627_M1X0, 0x84, 16, 16, 0x81, 1, 0x0100, 0, 0x0300, 0x2340, true, 0x0107,
       0xFF00, 0x2340, 1},
      {"rising slide from $FE00", bank_04_C63F_M1X0, 0x84, 16, 16, 0x82, 1, 0x0100, 0, 0xFE00, 0x2340, true, 0x00FF,
       0xFC00, 0x2340, 1},
      {"falling slide from $FD00", bank_04_C6AB_M1X0, 0x84, 1, 16, 0x83, 1, 0x0100, 0, 0xFD00, 0x2340, true, 0x0107,
       0x0100, 0x2340, 1},
      {"falling slide from $0200", bank_04_C6BD_M1X0, 0x84, 1, 16, 0x84, 1, 0x0100, 0, 0x0200, 0x2340, true, 0x00FF,
       0x0400, 0x2340, 1},
      {"falling, no slide", bank_04_C6BD_M1X0, 0x84, 1, 16, 0x04, 1, 0x0100, 0, 0x0200, 0x2340, true, 0x00FF, 0x0000,
       0x2340, 1},
      {"rising push", bank_04_C627_M1X0, 0x84, 16, 16, 0x41, 0, 0x0100, 0, 0, 0x2340, true, 0x0107, 0, 0x2220, 1},
      {"rising push borrows", bank_04_C627_M1X0, 0x84, 16, 16, 0x41, 0, 0x0100, 0, 0, 0x0100, true, 0x0107, 0, 0xFFE0,
       0},
      {"falling push", bank_04_C6AB_M1X0, 0x84, 1, 16, 0x43, 0, 0x0100, 0, 0, 0x2340, true, 0x0107, 0, 0x2460, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C1E5, 2, [](CpuState *cpu) { cpu_unpack_p(cpu, 0x00); });
    ram(0x0008) = c.look;
    ram(0x0009) = 0xEE;
    set_ram_word(0x000A, c.top);
    ram(0x000C) = c.column;
    ram(0x000E) = c.row;
    set_ram_word(0x0002, c.offset);
    ram(0x0018) = c.attribute;
    ram(0x1F2E) = c.player;
    set_ram_word(0x1008, 0x0050);
    set_ram_word(0x1004, c.x_frac);
    ram(0x1006) = 1;
    set_ram_word(0x10A7, c.adjust);
    set_ram_word(0x10B4, 0x3333);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact ? 0 : 1);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(ram_word(0x10A7), c.player && c.contact ? c.want_adjust : c.adjust);
    EXPECT_EQ(ram_word(0x10B4), c.player && c.contact ? 0x0000 : 0x3333);
    EXPECT_EQ(ram_word(0x1004), c.want_x_frac);
    EXPECT_EQ(ram(0x1006), c.want_x_high);
    EXPECT_EQ(calls_to(0x04C1E5).size(), (c.attribute & 0x40) && c.contact ? 1u : 0u);
  }
}

TEST_F(Bank04Part08TerrainTest, DeferringFloorBlock) {
  struct Case {
    const char *name;
    uint8_t look, own, above, player;
    uint16_t adjust;
    uint16_t want_y, want_adjust;
    uint32_t push;  // the push floor it ends in, or 0
    bool nested;
  };
  const Case cases[] = {
      {"primary: the block above handles it", 0x84, 0x39, 0x00, 1, 0x0100, 0x0094, 0x0100, 0, true},
      {"secondary, kind 58, slide", 0x04, 0x3A, 0x80, 1, 0x03E0, 0x00A1, 0x0400, 0, false},
      {"secondary, kind 58, slide from $0100", 0x04, 0x3A, 0x80, 1, 0x0100, 0x00A1, 0x0140, 0, false},
      {"secondary, kind 57, slide", 0x04, 0x39, 0x80, 1, 0xFC20, 0x00A1, 0xFC00, 0, false},
      {"secondary, other record", 0x04, 0x39, 0x80, 0, 0xFC20, 0x00A1, 0xFC20, 0, false},
      {"secondary, push 58", 0x04, 0x7A, 0x00, 0, 0x0100, 0x00A0, 0x0100, 0x04C92A, false},
      {"secondary, push 57", 0x04, 0x79, 0x00, 0, 0x0100, 0x00A0, 0x0100, 0x04C938, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    probe_answers(c.above);
    stub(0x04C519, 2, [](CpuState *cpu) {
      cpu->A = 0x0000;
      cpu->z = 1;
    });
    stub(0x04C92A, 2);
    stub(0x04C938, 2);
    ram(0x0008) = c.look;
    ram(0x0009) = 0xEE;
    ram(0x000E) = 0x03;
    ram(0x0018) = c.own;
    ram(0x1F2E) = c.player;
    set_ram_word(0x1008, 0x00A0);
    ram(0x102F) = 5;
    set_ram_word(0x10A7, c.adjust);
    set_ram_word(0x10B4, 0x3333);
    EXPECT_EQ(jsr(bank_04_C7FF_M1X0), 0u);
    ASSERT_EQ(probed.size(), 1u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(ram_word(0x10A7), c.want_adjust);
    EXPECT_EQ(ram(0x001A), c.own);
    EXPECT_EQ(ram(0x0018), c.above);
    EXPECT_EQ(ram(0x102E), c.above);
    EXPECT_EQ(ram_word(0x0028), (c.above & 0x3F) * 2);
    const auto nested = calls_to(0x04C519);
    ASSERT_EQ(nested.size(), c.nested ? 1u : 0u);
    if (c.nested) {
      EXPECT_EQ(ram(0x000E), 0x80);
      EXPECT_EQ(g_cpu.A & 0xFF, 1);
      EXPECT_EQ(g_cpu.z, 0);
    }
    EXPECT_EQ(calls_to(0x04C92A).size(), c.push == 0x04C92A ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04C938).size(), c.push == 0x04C938 ? 1u : 0u);
    if (!c.nested && !c.push) {
      EXPECT_EQ(ram(0x102F), 0);
      EXPECT_EQ(g_cpu.A & 0xFF, 1);
      EXPECT_EQ(ram_word(0x10B4), c.player && (c.above & 0x80) ? 0x0000 : 0x3333);
    }
  }
}

TEST_F(Bank04Part08TerrainTest, NestedDeferringFloorBlocks) {
  // Primary probe into a deferring block, another above it, an open block above that.
  const uint8_t answers[] = {0x39, 0x3A, 0x00};
  size_t probes = 0;
  stub(0x04BE62, 2, [&](CpuState *cpu) {
    const uint8_t a = answers[probes < 3 ? probes : 2];
    probes++;
    cpu->wram[0x000E] = 3;
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | a);
  });
  stub(0x04C97C, 2);
  ram(0x0008) = 0x84;
  ram(0x1F2E) = 0;
  set_ram_word(0x0014, 0);
  set_ram_word(0x1008, 0x0100);
  ram(0x102A) = 0x08;
  ram(0x102B) = 0x00;
  const uint16_t s0 = g_cpu.S;
  EXPECT_EQ(jsr(bank_04_C4F7_M1X0), 0u);
  EXPECT_EQ(probes, 3u);
  EXPECT_EQ(ram_word(0x1008), 0x0100 - 24);
  EXPECT_EQ(calls_to(0x04C97C).size(), 2u);
  EXPECT_EQ(g_cpu.A & 0xFF, 1);
  EXPECT_EQ(g_cpu.z, 0);
  EXPECT_EQ(ram(0x102B), 0x04);
  EXPECT_EQ(ram(0x102A), 0x08);
  EXPECT_EQ(g_cpu.S, s0);
}

TEST_F(Bank04Part08TerrainTest, DriverLandsOnAFlatFloor) {
  // The whole collision natively, only the terrain probe stood in: floor under the bottom
  // points (kind 51, probe row 3), open air elsewhere.
  stub(0x04BE62, 2, [](CpuState *cpu) {
    const bool bottom = !(cpu->wram[0x102A] & 0x80);
    cpu->wram[0x000E] = 3;
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | (bottom ? 0x33 : 0x00));
  });
  stub(0x04C97C, 2);
  g_cpu.D = 0x1000;
  set_ram_word(0x1005, 0x0080);
  set_ram_word(0x1022, 0x0080);
  set_ram_word(0x1008, 0x0100);
  set_ram_word(0x1024, 0x00FC);
  ram(0x102B) = 0xFF;
  ram(0x102F) = 0;
  ram(0x1F2E) = 0;
  widths(1, 1);
  EXPECT_EQ(jsl(bank_04_C0F7_M1X1), 0u);
  EXPECT_EQ(ram(0x102B), 0x04);
  EXPECT_EQ(ram_word(0x1008), 0x0101);
  EXPECT_EQ(ram(0x102A), 0xFE);
  EXPECT_EQ(calls_to(0x04C97C).size(), 1u);
  EXPECT_EQ(g_cpu.D, 0x1000);
  EXPECT_EQ(g_cpu.x, 1);
}

}  // namespace
