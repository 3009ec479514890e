// Tests of the translated routines of $04:C000-$04:C7FF: the carry-along of the player and
// of the fixed slot's record by a moving object, the terrain collision driver, the position
// restore, the no-contact handler, the side pass and the quarter slopes.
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

}  // namespace
