// Tests of the translated routines of $04:C800-$04:CFFF: the special terrain block handlers,
// the player's speed index, contact marks, record release and terrain probe helpers.
#include "game/bank04_part09.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part09Test : public krvtest::Bank04Part090BTest {};

TEST_F(Bank04Part09Test, SpeedClassThresholds) {
  const uint8_t cases[][2] = {{0, 4}, {1, 0},  {2, 0},  {3, 1},   {4, 1},   {5, 2},  {8, 2},
                              {9, 3}, {12, 3}, {13, 4}, {130, 4}, {131, 0}, {255, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    SetUp();
    field(0x2E) = c[0];
    g_cpu.A = 0x5500;
    EXPECT_EQ(jsl(bank_04_CAD9_M1X1), 0u);
    EXPECT_EQ(g_cpu.A, 0x5500 | c[1]);
    EXPECT_EQ(g_cpu.X, c[0]);
  }
}

TEST_F(Bank04Part09Test, SpeedIndexByDirection) {
  struct Case {
    const char *name;
    uint8_t n;
    uint16_t speed;
    uint8_t attr, want;
  };
  const Case cases[] = {
      {"class 4 moving left", 20, 0xFF00, 0x00, 5},    {"class 4 moving right", 20, 0x0100, 0x00, 4},
      {"class 2 moving right", 6, 0x0001, 0x00, 0xA2}, {"class 2 moving left", 6, 0x8000, 0x40, 2},
      {"class 4 standing", 20, 0x0000, 0x00, 5},       {"class 4 standing flipped", 20, 0x0000, 0x40, 4},
      {"class 1 standing", 3, 0x0000, 0x00, 1},        {"class 1 standing flipped", 3, 0x0000, 0x40, 0xA1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;  // the table lies in work RAM here
    for (int i = 0; i < 4; i++) ram(0xB46C + i) = (uint8_t)(0xA0 + i);
    field(0x2E) = c.n;
    set_field_word(0x1A, c.speed);
    field(0x11) = c.attr;
    EXPECT_EQ(jsl(bank_04_CAFB_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want);
    EXPECT_EQ(g_cpu.X, c.want >= 0xA0 ? c.want - 0xA0 : c.n);
  }
}

TEST_F(Bank04Part09Test, PlayerContactMarks) {
  struct Case {
    const char *name;
    bool hit;
    uint16_t push;
    uint8_t before, after;
  };
  const Case cases[] = {
      {"miss", false, 0x0003, 0x15, 0x15},
      {"object at smaller X", true, 0x0003, 0x01, 0xC1},
      {"level", true, 0x0000, 0x41, 0xC1},
      {"object at larger X", true, 0xFFFD, 0x41, 0x81},
  };
  for (int m : {1, 0}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (m ? " m1" : " m0"));
      SetUp();
      object(0x1100);
      stub(0x04CC5C, 3, [&c](CpuState *cpu) {
        cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) | 0x20));
        cpu->wram[0] = (uint8_t)c.push;
        cpu->wram[1] = (uint8_t)(c.push >> 8);
        cpu->c = c.hit;
      });
      ram(0x0A04) = c.before;
      widths(m, 1);
      g_cpu.Y = 0x12;
      g_cpu.c = 1;
      EXPECT_EQ(jsl(m ? bank_04_CA30_M1X1 : bank_04_CA30_M0X1), 0u);
      EXPECT_EQ(ram(0x0A04), c.after);
      ASSERT_EQ(calls_to(0x04CC5C).size(), 1u);
      EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x09D8);
      EXPECT_EQ(g_cpu.m, m);
      EXPECT_EQ(g_cpu.x, 1);
      EXPECT_EQ(g_cpu.c, 1);
      EXPECT_EQ(g_cpu.X, 0xD8);
      EXPECT_EQ(g_cpu.Y, c.hit ? (c.push & 0xFF) : 0x12);
    }
  }
}

TEST_F(Bank04Part09Test, ReleaseOfTouchedRecords) {
  struct Case {
    const char *name;
    uint8_t timer, onscreen;
    uint8_t use[3], rule[3];
    bool touch[3];
    int released;  // record index, -1 none
    uint8_t a, n;
    size_t tests;
  };
  const Case cases[] = {
      {"timer running", 1, 1, {1, 1, 1}, {5, 5, 5}, {true, true, true}, -1, 0, 0, 0},
      {"off screen", 0, 0, {1, 1, 1}, {5, 5, 5}, {true, true, true}, -1, 0, 0, 0},
      {"first touched released", 0, 1, {1, 1, 1}, {5, 5, 5}, {false, true, true}, 1, 1, 0, 2},
      {"free and bit 6 skipped", 0, 1, {0, 0x41, 1}, {5, 5, 5}, {true, true, true}, 2, 1, 0, 1},
      {"$0D passed over", 0, 1, {1, 1, 1}, {0x0D, 5, 5}, {true, true, true}, 1, 1, 0, 2},
      {"0 stops", 0, 1, {1, 1, 1}, {0, 5, 5}, {true, true, true}, -1, 0, 1, 1},
      {"nothing touched", 0, 1, {1, 1, 1}, {5, 5, 5}, {false, false, false}, -1, 0, 0, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(0x0D18);
    field(0x30) = c.timer;
    field(0x0E) = c.onscreen;
    for (uint16_t a = 0x1318; a < 0x1518; a++) ram(a) = 0;
    for (int i = 0; i < 3; i++) {
      const uint16_t r = (uint16_t)(0x1318 + 0x40 * i);
      ram(r) = c.use[i];
      ram(r + 1) = 0x22;
      set_ram_word(r + 2, 0x3333);
      set_ram_word(r + 0x0E, 0x4444);
      set_ram_word(r + 0x2C, 0x5555);
      ram(r + 0x28) = c.rule[i];
    }
    stub(0x04CC5C, 3, [&c](CpuState *cpu) {
      const int i = (cpu->X - 0x1318) / 0x40;
      cpu->c = i < 3 && c.touch[i];
    });
    g_cpu.X = 0x77;
    EXPECT_EQ(jsl(bank_04_CC0E_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04CC5C).size(), c.tests);
    for (int i = 0; i < 3; i++) {
      const uint16_t r = (uint16_t)(0x1318 + 0x40 * i);
      EXPECT_EQ(ram_word(r + 0x0E), i == c.released ? 0 : 0x4444) << i;
      EXPECT_EQ(ram_word(r + 0x2C), i == c.released ? 0 : 0x5555) << i;
    }
    EXPECT_EQ(g_cpu.A & 0xFF, c.a);
    EXPECT_EQ(g_cpu.z, c.a ? 0 : 1);
    EXPECT_EQ(g_cpu.n, c.n);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// The terrain probe as a stand-in: answers the queued kinds in turn (then 0) and notes the
// probe offsets it was asked for.
class Bank04ProbeTest : public Bank04Part09Test {
 public:
  std::vector<uint8_t> kinds;
  std::vector<std::pair<int8_t, int8_t>> points;
  void SetUp() override {
    Bank04Part09Test::SetUp();
    kinds.clear();
    points.clear();
    stub(0x04BE53, 2, [this](CpuState *cpu) {
      points.push_back({(int8_t)cpu->wram[(uint16_t)(cpu->D + 0x29)], (int8_t)cpu->wram[(uint16_t)(cpu->D + 0x2A)]});
      const size_t n = points.size() - 1;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (0xC0 | (n < kinds.size() ? kinds[n] : 0)));
    });
    g_cpu.DB = 0x7E;
    set_field_word(0x20, 0x1800);
    // Box: centre (+2, -10), half-width 6, half-height 12, side inset 3.
    set_ram(0x1805, {0x02, 0xF6, 6, 12, 3});
  }
};

TEST_F(Bank04ProbeTest, HeadCheck) {
  struct Case {
    const char *name;
    std::vector<uint8_t> kinds;
    uint8_t flags1fd1;
    size_t probes;
    bool blocked;
  };
  const Case cases[] = {
      {"all free", {0x01, 0x02, 0x03}, 0, 3, false},       {"$3F at the centre", {0x3F, 0x33, 0x33}, 0, 1, false},
      {"solid at the centre", {0x33}, 0, 1, true},         {"$3C at +X, bit 0 clear", {0x00, 0x3C}, 0, 2, true},
      {"$3C at +X, bit 0 set", {0x00, 0x3C}, 1, 2, false}, {"solid at -X", {0x00, 0x00, 0x3E}, 0, 3, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    kinds = c.kinds;
    ram(0x1FD1) = c.flags1fd1;
    EXPECT_EQ(jsl(bank_04_C988_M1X1), 0u);
    EXPECT_EQ(points.size(), c.probes);
    EXPECT_EQ(g_cpu.c, c.blocked ? 1 : 0);
    EXPECT_EQ(points[0], std::make_pair((int8_t)2, (int8_t)(-10 - 12 - 2)));
    if (c.probes > 1) {
      EXPECT_EQ(points[1].first, 8);
    }
    if (c.probes > 2) {
      EXPECT_EQ(points[2].first, -4);
    }
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.X, 0x00);
  }
}

TEST_F(Bank04ProbeTest, FrontCheck) {
  struct Case {
    const char *name;
    uint8_t attr;
    std::vector<uint8_t> kinds;
    size_t probes;
    bool blocked;
  };
  const Case cases[] = {
      {"facing +X, free", 0x40, {0x00, 0x00}, 2, false},
      {"facing -X, free", 0x00, {0x00, 0x00}, 2, false},
      {"$3F low", 0x40, {0x3F}, 1, false},
      {"$3F high", 0x40, {0x00, 0x3F}, 2, true},
      {"solid low", 0x00, {0x35}, 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    kinds = c.kinds;
    field(0x11) = c.attr;
    EXPECT_EQ(jsl(bank_04_C9E3_M1X1), 0u);
    ASSERT_EQ(points.size(), c.probes);
    EXPECT_EQ(g_cpu.c, c.blocked ? 1 : 0);
    const int8_t x = c.attr & 0x40 ? 2 + 7 : 2 - 7;
    EXPECT_EQ(points[0], std::make_pair(x, (int8_t)(-10 + 12 - 3)));
    if (c.probes > 1) {
      EXPECT_EQ(points[1], std::make_pair(x, (int8_t)(-10 - 12 + 3)));
    }
  }
}

TEST_F(Bank04ProbeTest, SideChecks) {
  struct Case {
    const char *name;
    std::vector<uint8_t> kinds;
    uint8_t want_y;
    size_t probes;
    bool blocked, v;
    uint8_t counter;
  };
  const Case cases[] = {
      {"$3C low on +X", {0x3C}, 0x00, 1, true, true, 0},
      {"$3C at the centre on +X", {0x00, 0x3C}, 0x00, 2, true, false, 1},
      {"$36 first", {0x36}, 0x77, 4, false, false, 2},
      {"solid top on -X", {0x00, 0x00, 0x00, 0x00, 0x00, 0x34}, 0x40, 6, true, false, 2},
      {"all free", {}, 0x77, 6, false, false, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    kinds = c.kinds;
    g_cpu.Y = 0x77;
    stub(0x04BE53, 2, [this](CpuState *cpu) {
      points.push_back({(int8_t)cpu->wram[(uint16_t)(cpu->D + 0x29)], (int8_t)cpu->wram[(uint16_t)(cpu->D + 0x2A)]});
      const size_t n = points.size() - 1;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (n < kinds.size() ? kinds[n] : 0));
      cpu->Y = 0x77;
    });
    EXPECT_EQ(jsl(bank_04_CA52_M1X1), 0u);
    ASSERT_EQ(points.size(), c.probes);
    EXPECT_EQ(g_cpu.c, c.blocked ? 1 : 0);
    if (c.blocked) {
      EXPECT_EQ(g_cpu.v, c.v ? 1 : 0);
    }
    EXPECT_EQ(g_cpu.Y, c.want_y);
    EXPECT_EQ(field(0x81), c.counter);
    EXPECT_EQ(points[0], std::make_pair((int8_t)(2 + 6 + 8), (int8_t)(-10 + 12 - 3)));
    if (c.probes > 1 && c.probes != 4) {
      EXPECT_EQ(points[1], std::make_pair((int8_t)(2 + 6 + 8), (int8_t)(-10)));
    }
    if (c.probes == 6) {
      EXPECT_EQ(points[3], std::make_pair((int8_t)(2 - 6 - 8), (int8_t)(-10 + 12 - 3)));
    }
    if (c.probes > 5) {
      EXPECT_EQ(points[5], std::make_pair((int8_t)(2 - 6 - 8), (int8_t)(-10 - 12)));
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Special terrain block handlers ----

// The handlers run with D = 0, the record at $1000 in $002C and 8-bit A with 16-bit index.
class Bank04BlockHandlerTest : public krvtest::Bank04Part090BTest {
 public:
  void SetUp() override {
    Bank04Part090BTest::SetUp();
    g_cpu.D = 0;
    g_cpu.DB = 0x7E;
    set_ram_word(0x002C, 0x1000);
    g_cpu.m = 1;
    g_cpu.x = 0;
    cpu_mirrors_to_p(&g_cpu);
    g_cpu.X = 0x007C;
    g_cpu.c = 0;
  }
};

TEST_F(Bank04BlockHandlerTest, HurtingFloors) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t player, look, row, guard;
    bool contact;
    uint16_t want_y;
    uint8_t want_damage, want_row;
    bool request;
  };
  const Case cases[] = {
      {"difference 1: no contact", bank_04_C8D8_M1X0, 1, 0x84, 5, 0, false, 0x0080, 0x02, 5, false},
      {"difference 2: one pixel inside", bank_04_C8D8_M1X0, 1, 0x84, 6, 0, true, 0x0080, 0x02, 4, true},
      {"nested, no look-ahead", bank_04_C8E4_M1X0, 1, 0x80, 0x80, 0, true, 0x0002, 0x7F, 0x7E, true},
      {"guarded", bank_04_C8E4_M1X0, 1, 0x04, 6, 1, true, 0x0080, 0x7F, 4, false},
      {"other record: a flat floor", bank_04_C8D8_M1X0, 0, 0x84, 5, 0, true, 0x007F, 0x33, 5, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04D06F, 3, [](CpuState *cpu) {
      cpu_unpack_p(cpu, 0x30);
      cpu->X = 0x12;
    });
    ram(0x1F2E) = c.player;
    ram(0x0008) = c.look;
    ram(0x000E) = c.row;
    ram(0x0018) = 0x3E;
    ram(0x0A62) = c.guard;
    ram(0x09FE) = 0x33;
    ram(0x09E9) = 0x40;
    ram(0x1F2D) = 0;
    set_ram_word(0x1008, 0x0080);
    set_ram_word(0x10A7, 0x1111);
    set_ram_word(0x10B4, 0x2222);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact ? 0 : 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(ram_word(0x1008), c.want_y);
    EXPECT_EQ(ram(0x09FE), c.want_damage);
    EXPECT_EQ(ram(0x000E), c.want_row);
    EXPECT_EQ(calls_to(0x04D06F).size(), c.request ? 1u : 0u);
    const bool hit = c.player && c.contact;
    EXPECT_EQ(ram(0x1F2D), hit ? 0x40 : 0x00);
    EXPECT_EQ(ram_word(0x10A7), hit ? 0x0000 : 0x1111);
    EXPECT_EQ(ram_word(0x10B4), hit ? 0x0000 : 0x2222);
  }
}

TEST_F(Bank04BlockHandlerTest, PushAndSinkingFloors) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t frac;
    uint16_t pixel;
    uint8_t carry;
    uint8_t want_frac;
    uint16_t want_pixel;
    bool side_pass;
  };
  const Case cases[] = {
      {"right push carries", bank_04_C92A_M1X0, 0x90, 0x0123, 0, 0x10, 0x0124, true},
      {"left push borrows", bank_04_C938_M1X0, 0x10, 0x0100, 0, 0x90, 0x00FF, true},
      {"sinking carries", bank_04_C95C_M1X0, 0xF0, 0x0123, 0, 0x10, 0x0124, false},
      {"sinking adds the carry", bank_04_C95C_M1X0, 0x00, 0x01FF, 1, 0x21, 0x01FF, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C5EB, 2, [](CpuState *cpu) {
      cpu->X = 0x1000;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | 1);
      cpu->z = 0;
    });
    stub(0x04C1E5, 2, [](CpuState *cpu) { cpu_unpack_p(cpu, 0x00); });
    const bool sinking = c.fn == bank_04_C95C_M1X0;
    const int at = sinking ? 0x07 : 0x04;
    ram(0x1000 + at) = c.frac;
    set_ram_word(0x1000 + at + 1, c.pixel);
    ram(0x102F) = 0;
    ram(0x001E) = 0;
    set_ram_word(0x0018, 0x1234);
    g_cpu.c = c.carry;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, 1);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(ram(0x1000 + at), c.want_frac);
    EXPECT_EQ(ram_word(0x1000 + at + 1), c.want_pixel);
    EXPECT_EQ(calls_to(0x04C1E5).size(), c.side_pass ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04C5EB).size(), sinking ? 0u : 1u);
    if (sinking) {
      EXPECT_EQ(ram(0x102F), 8);
      EXPECT_EQ(ram(0x001E), 0x63);
    } else {
      EXPECT_EQ(ram_word(0x0018), c.fn == bank_04_C938_M1X0 ? 0xFFFF : 0x0000);
    }
  }
}

TEST_F(Bank04BlockHandlerTest, PhysicsSwitchAndContactStep) {
  for (uint8_t flag : {0x00, 0x7F, 0x80}) {
    SCOPED_TRACE(int(flag));
    SetUp();
    ram(0x1F2E) = flag;
    ram(0x0A48) = 0x80;
    ram(0x09F6) = 0x55;
    set_ram_word(0x0A37, 0x7777);
    set_ram_word(0x0A39, 0x7777);
    EXPECT_EQ(jsr(bank_04_C8BA_M1X0), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, 0);
    EXPECT_EQ(g_cpu.z, 1);
    EXPECT_EQ(ram(0x0A48), flag ? 0x81 : 0x80);
    EXPECT_EQ(ram(0x09F6), flag ? 0x21 : 0x55);
    EXPECT_EQ(ram_word(0x0A37), flag ? 0xFD40 : 0x7777);
    EXPECT_EQ(ram_word(0x0A39), flag ? 0xFF00 : 0x7777);
    set_ram_word(0x0A51, 0x9999);
    g_cpu.X = 0x1000;
    EXPECT_EQ(jsr(bank_04_C97C_M1X0), 0u);
    EXPECT_EQ(ram_word(0x0A51), flag & 0x80 ? 0x0000 : 0x9999);
    EXPECT_EQ(g_cpu.X, 0x1000);
  }
}

}  // namespace
