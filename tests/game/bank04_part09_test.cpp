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

// ---- Hitbox overlap test ----

class Bank04HitboxTest : public krvtest::Bank04Part090BTest {
 public:
  // First record at D = $1000 with its set at $8000, second at $1100 with its set at $8010.
  void boxes(uint16_t ax, uint16_t ay, std::vector<uint8_t> a_box, uint16_t bx, uint16_t by, uint8_t b_attr,
             std::vector<uint8_t> b_box, uint8_t a_attr = 0) {
    g_cpu.D = 0x1000;
    g_cpu.DB = 0x7E;
    set_ram_word(0x1005, ax);
    set_ram_word(0x1008, ay);
    ram(0x1011) = a_attr;
    set_ram_word(0x1020, 0x8000);
    set_ram_word(0x1105, bx);
    set_ram_word(0x1108, by);
    ram(0x1111) = b_attr;
    set_ram_word(0x1120, 0x8010);
    for (int i = 0; i < 4; i++) {
      ram(0x8000 + i) = a_box[i];
      ram(0x8010 + i) = b_box[i];
    }
  }
  uint32_t run(RecompEntryFn fn, int x_flag) {
    g_cpu.m = 0;
    g_cpu.x = (uint8_t)x_flag;
    cpu_mirrors_to_p(&g_cpu);
    g_cpu.X = 0x1100;
    g_cpu.Y = 0x00AB;
    return jsl(fn);
  }
};

TEST_F(Bank04HitboxTest, OverlapDepthsAndPushOuts) {
  struct Case {
    const char *name;
    uint8_t b_attr, b_off_x, a_half_w, b_half_w;
    uint16_t bx;
    bool overlap;
    uint16_t push_x, depth_x, push_y, depth_y, sign;
  };
  const Case cases[] = {
      {"touching", 0x00, 0x02, 8, 4, 110, true, 0x0001, 0x0001, 19, 19, 0xFFFF},
      {"mirrored second box", 0x40, 0x02, 8, 4, 110, true, 0x0005, 0x0005, 19, 19, 0xFFFF},
      {"one pixel apart", 0x00, 0x02, 8, 4, 111, false, 0x0000, 0x0000, 24, 60, 0xFFFF},
      {"half-width sum wraps", 0x00, 0x00, 200, 100, 200, false, 0xFFC9, 0xFFC9, 24, 60, 0xFFFF},
      {"equal centres", 0x00, 0x00, 8, 4, 100, true, 0xFFF3, 0x000D, 19, 19, 0xFFFF},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    boxes(100, 50, {0, 0, c.a_half_w, 16}, c.bx, 60, c.b_attr, {c.b_off_x, 0xFC, c.b_half_w, 8});
    EXPECT_EQ(run(bank_04_CC5C_M1X0, 0), 0u);
    EXPECT_EQ(g_cpu.c, c.overlap ? 1 : 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.X, 0x1100);
    EXPECT_EQ(g_cpu.Y, 0x00AB);
    EXPECT_EQ(g_cpu.D, 0x1000);
    EXPECT_EQ(ram_word(0x0004), c.depth_x);
    EXPECT_EQ(ram_word(0x0000), c.push_x);
    if (c.overlap) {
      EXPECT_EQ(ram_word(0x0002), c.push_y);
      EXPECT_EQ(ram_word(0x0006), c.depth_y);
      EXPECT_EQ(ram_word(0x000A), 0xFFFC);
    } else {
      EXPECT_EQ(ram_word(0x0002), c.push_y);
      EXPECT_EQ(ram_word(0x0006), c.depth_y);
    }
    EXPECT_EQ(ram_word(0x0010), c.sign);
    EXPECT_EQ(ram(0x0008), c.b_attr);
    EXPECT_EQ(ram_word(0x000C), 100);
    EXPECT_EQ(ram_word(0x000E), 50);
  }
}

TEST_F(Bank04HitboxTest, VerticalMirrorAndNoBox) {
  // Bit 7 mirrors the vertical offsets: the first box's centre moves from 50 to 42.
  boxes(100, 50, {0, 8, 8, 16}, 100, 60, 0x00, {0, 0, 4, 8}, 0x80);
  EXPECT_EQ(run(bank_04_CC5C_M1X0, 0), 0u);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(ram_word(0x0006), 25 - 18);
  EXPECT_EQ(ram_word(0x0002), 7);
  EXPECT_EQ(ram_word(0x0000), 0xFFF3);
  // A zero pointer on either side: carry clear, scratch and accumulator width untouched.
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    SetUp();
    boxes(100, 50, {0, 0, 8, 16}, 100, 50, 0, {0, 0, 8, 16});
    set_ram_word(side ? 0x1120 : 0x1020, 0);
    set_ram_word(0x0000, 0x5A5A);
    g_cpu.c = 1;
    g_cpu.A = 0x1234;
    EXPECT_EQ(run(bank_04_CC5C_M1X0, 0), 0u);
    EXPECT_EQ(g_cpu.c, 0);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.A, 0x1234);
    EXPECT_EQ(ram_word(0x0000), 0x5A5A);
    EXPECT_EQ(g_cpu.Y, 0x00AB);
  }
  // 8-bit index registers: the same test on records below $0100.
  SetUp();
  boxes(100, 50, {0, 0, 8, 16}, 110, 60, 0, {2, 0xFC, 4, 8});
  for (int i = 0; i < 0x30; i++) ram(0x0040 + i) = ram(0x1100 + i);
  set_ram_word(0x1020, 0x0080);
  for (int i = 0; i < 4; i++) ram(0x0080 + i) = ram(0x8000 + i);
  set_ram_word(0x0060, 0x0090);
  for (int i = 0; i < 4; i++) ram(0x0090 + i) = ram(0x8010 + i);
  g_cpu.m = 1;
  g_cpu.x = 1;
  cpu_mirrors_to_p(&g_cpu);
  g_cpu.X = 0x40;
  g_cpu.Y = 0x12;
  EXPECT_EQ(jsl(bank_04_CC5C_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(g_cpu.X, 0x40);
  EXPECT_EQ(g_cpu.Y, 0x12);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(ram_word(0x0000), 1);
  EXPECT_EQ(ram_word(0x0002), 19);
}

// ---- Player damage ----

class Bank04DamageTest : public krvtest::Bank04Part090BTest {
 public:
  void SetUp() override {
    Bank04Part090BTest::SetUp();
    stub(0x01802B, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x02); });
    g_cpu.D = 0x1000;
  }
  std::vector<uint16_t> sounds() const {
    std::vector<uint16_t> out;
    for (const auto &c : calls_to(0x01802B)) out.push_back(c.m ? (uint16_t)(c.a & 0xFF) : c.a);
    return out;
  }
};

TEST_F(Bank04DamageTest, DamageReduction) {
  struct Case {
    const char *name;
    uint8_t damage, appearance, reduce, state, gauge_flags;
    uint8_t want_damage, want_state;
  };
  const Case cases[] = {
      {"appearance set", 7, 1, 0x04, 0x00, 0x00, 7, 0x00},
      {"reduction off", 7, 0, 0x00, 0x00, 0x00, 7, 0x00},
      {"halved, bit 7 set", 7, 0, 0x04, 0x00, 0x00, 3, 0x80},
      {"halved, bit 5 set", 7, 0, 0x04, 0x00, 0x40, 3, 0x20},
      {"pair 7-6: one less, floor 1", 1, 0, 0x04, 0xC0, 0x00, 1, 0x40},
      {"pair 5-4: two less", 9, 0, 0x04, 0x30, 0x00, 2, 0x30},
      {"two less reaches zero", 5, 0, 0x04, 0x30, 0x00, 1, 0x30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x0000) = c.damage;
    ram(0x0A8E) = c.appearance;
    ram(0x1FD1) = c.reduce;
    ram(0x1FFF) = c.state;
    ram(0x1FD7) = c.gauge_flags;
    g_cpu.m = 1;
    g_cpu.x = 0;
    cpu_mirrors_to_p(&g_cpu);
    g_cpu.X = 0x1234;
    EXPECT_EQ(jsr(bank_04_CE3C_M1X0), 0u);
    EXPECT_EQ(ram(0x0000), c.want_damage);
    EXPECT_EQ(ram(0x1FFF), c.want_state);
    EXPECT_EQ(g_cpu.X, 0x1234);
  }
}

TEST_F(Bank04DamageTest, ContactDamage) {
  struct Case {
    const char *name;
    uint8_t damage, hp, action, gauge_on;
    uint16_t gauge;
    uint16_t obj_x;
    uint8_t want_hp, want_code, want_dir;
    std::vector<uint16_t> want_sounds;
    uint16_t want_gauge;
    bool hit;
  };
  const Case cases[] = {
      {"no damage", 0x00, 5, 0, 0, 0, 0x0100, 5, 0x00, 0x00, {}, 0x0000, false},
      {"negative damage", 0x85, 5, 0, 0, 0, 0x0100, 5, 0x00, 0x00, {}, 0x0000, false},
      {"hit, left of the player", 4, 5, 0, 0, 0, 0x00FF, 0x81, 0x8E, 0x00, {0x0D}, 0x0000, true},
      {"hit points out", 5, 5, 0, 0, 0, 0x0100, 0x80, 0x8C, 0x40, {0x0D}, 0x0000, true},
      {"in action $0C: no sound", 1, 5, 0x0C, 0, 0, 0x0100, 0x84, 0x8E, 0x40, {}, 0x0000, true},
      {"gauge grows", 2, 9, 0, 1, 0xC100, 0x0100, 0x87, 0x8E, 0x40, {0x0E}, 0xC180, true},
      {"gauge reaches its limit", 1, 9, 0, 1, 0x1BC0, 0x0100, 0x88, 0x8E, 0x40, {0x0018}, 0xDC00, true},
      {"gauge full", 1, 9, 0, 1, 0x1C00, 0x0100, 0x88, 0x8E, 0x40, {0x0D}, 0x1C00, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x26) = c.damage;
    set_field_word(0x05, c.obj_x);
    set_ram_word(0x09DD, 0x0100);
    ram(0x09FF) = c.hp;
    ram(0x09DA) = c.action;
    ram(0x0A7B) = 0;
    ram(0x0A7D) = 0xFF;
    ram(0x0A41) = 0x77;
    ram(0x0A08) = 0xFF;
    ram(0x0A62) = 0;
    ram(0x0A84) = 0;
    ram(0x0A8E) = 0;
    ram(0x1FD1) = 0;
    ram(0x1FD7) = c.gauge_on ? 0x20 : 0x00;
    set_ram_word(0x1FCB, c.gauge);
    g_cpu.m = 1;
    g_cpu.x = 1;
    cpu_mirrors_to_p(&g_cpu);
    EXPECT_EQ(jsl(bank_04_CD6A_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(ram(0x09FF), c.want_hp);
    EXPECT_EQ(ram(0x0A7B), c.want_code);
    EXPECT_EQ(ram(0x0A7D), c.hit ? 0x7F : 0xFF);
    EXPECT_EQ(ram(0x0A41), c.hit ? c.want_dir : 0x77);
    EXPECT_EQ(ram(0x0A08), c.hit ? 0x00 : 0xFF);
    EXPECT_EQ(ram(0x0A62), c.hit ? 1 : 0);
    EXPECT_EQ(sounds(), c.want_sounds);
    EXPECT_EQ(ram_word(0x1FCB), c.gauge_on ? c.want_gauge : c.gauge);
    EXPECT_EQ(ram(0x0A84), c.want_gauge == 0xDC00 ? 0x02 : 0x00);
  }
}

// ---- Contact check and shot-versus-object check ----

class Bank04ContactTest : public krvtest::Bank04Part090BTest {
 public:
  void SetUp() override {
    Bank04Part090BTest::SetUp();
    g_cpu.D = 0x1000;
    g_cpu.DB = 0x7E;
    overlapping.clear();
    stub(0x04CC5C, 3, [this](CpuState *cpu) {
      tested.push_back(cpu->X);
      cpu->c = 0;
      for (uint16_t x : overlapping)
        if (x == cpu->X) cpu->c = 1;
    });
    tested.clear();
  }
  void enter(RecompEntryFn fn, int x_flag) {
    g_cpu.m = 1;
    g_cpu.x = (uint8_t)x_flag;
    cpu_mirrors_to_p(&g_cpu);
  }
  std::vector<uint16_t> overlapping, tested;
};

TEST_F(Bank04ContactTest, ContactCheck) {
  struct Case {
    const char *name;
    uint8_t hp, on_screen, suppressed, guard, slot, slot_busy, damage;
    std::vector<uint16_t> overlap;
    uint16_t obj_x;
    std::vector<uint16_t> want_tested;
    bool player_damage;
    uint8_t want_a, want_n, want_slot_hp, want_push, want_side;
  };
  const Case cases[] = {
      {"no hit points", 0x00, 1, 0, 0, 1, 0, 4, {0x09D8}, 0x100, {}, false, 0, 0, 0x83, 0x55, 0x00},
      {"hit mark only", 0x80, 1, 0, 0, 1, 0, 4, {0x09D8}, 0x100, {0x09D8}, true, 0, 0, 0x83, 0x55, 0x00},
      {"off screen", 0x05, 0, 0, 0, 1, 0, 4, {0x09D8}, 0x100, {}, false, 0, 0, 0x83, 0x55, 0x00},
      {"suppressed", 0x05, 1, 1, 0, 1, 0, 4, {0x09D8}, 0x100, {}, false, 0, 0, 0x83, 0x55, 0x00},
      {"player missed", 0x05, 1, 0, 0, 1, 0, 4, {0x0CC8}, 0x100, {0x09D8}, false, 0, 0, 0x83, 0x55, 0x00},
      {"guarded, no slot object", 0x05, 1, 0, 1, 0, 0, 4, {0x0CC8}, 0x100, {}, false, 0, 0, 0x83, 0x55, 0x00},
      {"guarded, slot busy", 0x05, 1, 0, 1, 1, 1, 4, {0x0CC8}, 0x100, {}, false, 0, 0, 0x83, 0x55, 0x00},
      {"slot, harmless object", 0x05, 1, 0, 1, 1, 0, 0x85, {0x0CC8}, 0x100, {0x0CC8}, false, 0x85, 1, 0x83, 0x55, 0x00},
      {"slot, 12 from the right", 0x05, 1, 0, 1, 1, 0, 12, {0x0CC8}, 0x100, {0x0CC8}, false, 1, 0, 0x00, 0xF9, 0x40},
      {"slot, 2 from the left", 0x05, 1, 0, 1, 1, 0, 2, {0x0CC8}, 0x0FF, {0x0CC8}, false, 1, 0, 0x01, 0x02, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    overlapping = c.overlap;
    stub(0x04CD6A, 3, [](CpuState *cpu) {
      cpu_unpack_p(cpu, 0x30);
      cpu->A = 0x01;
      cpu->z = 0;
    });
    field(0x27) = c.hp;
    field(0x0E) = c.on_screen;
    field(0x26) = c.damage;
    set_field_word(0x05, c.obj_x);
    ram(0x1F1D) = c.suppressed;
    ram(0x0A62) = 0;
    ram(0x0A60) = c.guard;
    ram(0x0CC8) = c.slot;
    ram(0x0CF8) = c.slot_busy;
    set_ram_word(0x0CCD, 0x0100);
    ram(0x0CEF) = 0x83;
    ram(0x0D07) = 0x55;
    ram(0x0CFB) = 0x00;
    ram(0x0D14) = 0x00;
    enter(bank_04_CB31_M1X1, 1);
    EXPECT_EQ(jsl(bank_04_CB31_M1X1), 0u);
    EXPECT_EQ(tested, c.want_tested);
    EXPECT_EQ(calls_to(0x04CD6A).size(), c.player_damage ? 1u : 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.player_damage ? 1 : c.want_a);
    EXPECT_EQ(g_cpu.n, c.want_n);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram(0x0CEF), c.want_slot_hp);
    EXPECT_EQ(ram(0x0D07), c.want_push);
    EXPECT_EQ(ram(0x0CFB), c.want_side);
    const bool touched = c.want_push != 0x55;
    EXPECT_EQ(ram(0x0CF8), touched ? 1 : c.slot_busy);
    EXPECT_EQ(ram(0x0D14), touched ? 0x20 : 0x00);
  }
}

TEST_F(Bank04ContactTest, ShotVersusObject) {
  struct Case {
    const char *name;
    uint8_t hp, entry, type, pass_12;
    std::vector<uint16_t> overlap;
    uint16_t speed, shot_x;
    uint8_t want_a, want_n, want_v, want_hp, want_state;
    std::vector<uint8_t> want_sounds;
    uint8_t want_dir;
    uint16_t want_hit;  // the shot record processed, 0 for none
  };
  const Case cases[] = {
      {"hit mark, no hit points", 0x80, 3, 1, 0, {0x10D8}, 0, 0, 0, 0, 0, 0x00, 0x00, {}, 0x77, 0},
      {"no overlapping shot", 0x85, 3, 1, 0, {}, 0, 0, 0, 0, 0, 0x05, 0x00, {}, 0x77, 0},
      {"damage 3 of 5", 0x05, 3, 1, 0, {0x1118}, 0xFF00, 0x0200, 1, 0, 0, 0x82, 0x08, {0x20}, 0x40, 0x1118},
      {"damage 5 of 5", 0x05, 5, 1, 0, {0x10D8}, 0x0100, 0x0200, 0xFF, 1, 0, 0x80, 0x06, {}, 0x00, 0x10D8},
      {"entry 0, type $19", 0x05, 0, 0x19, 0, {0x10D8}, 0, 0x0100, 0, 0, 0, 0x85, 0x08, {0x34, 0x20}, 0x40, 0x10D8},
      {"no-damage handler", 0x05, 0x80, 1, 0, {0x10D8}, 0, 0x00FF, 0, 0, 1, 0x05, 0x04, {0x2A}, 0x00, 0x10D8},
      {"no-damage handler, type $12", 0x05, 0x80, 0x12, 0, {0x10D8}, 0, 0, 0, 0, 1, 0x05, 0x04, {}, 0x00, 0x10D8},
      {"link handler", 0x05, 0x84, 1, 0, {0x10D8}, 0, 0, 0, 0, 0, 0x05, 0x06, {}, 0x00, 0x10D8},
      {"type $12 passes", 0x05, 3, 0x12, 1, {0x10D8}, 0, 0, 0, 0, 0, 0x05, 0x00, {}, 0x77, 0},
      {"type $0C ends the scan", 0x05, 3, 0x0C, 0, {0x10D8, 0x1118}, 0, 0, 0, 0, 0, 0x05, 0x00, {}, 0x77, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    overlapping = c.overlap;
    stub(0x04D781, 3, [](CpuState *cpu) {
      cpu->wram[0] = 0x11;
      cpu->wram[1] = 0x22;
      cpu->wram[2] = 0x33;
      cpu->wram[3] = 0x44;
      cpu->X = 0x5555;
    });
    std::vector<uint8_t> sounds;
    stub(0x018000, 3, [&sounds](CpuState *cpu) {
      sounds.push_back((uint8_t)cpu->A);
      cpu->A = 0x9999;
    });
    for (uint16_t r = 0x10D8; r < 0x1318; r += 0x40) {
      for (int i = 0; i < 0x40; i++) ram(r + i) = 0;
      ram(r) = 1;
      ram(r + 0x0A) = c.type;
      set_ram_word(r + 0x1A, c.speed);
      set_ram_word(r + 0x05, c.shot_x);
    }
    field(0x27) = c.hp;
    field(0x0E) = 1;
    field(0x30) = 0;
    field(0x2F) = c.pass_12;
    field(0x28) = 2;
    field(0x29) = 0xEE;
    field(0x01) = 0x02;
    field(0x33) = 0x66;
    set_field_word(0x05, 0x0100);
    set_ram_word(0xE4A5 + 4, 0x0010);
    ram(0xE4A5 + 0x10 + c.type) = c.entry;
    ram(0x1F2D) = 0x77;
    ram(0x1F2F) = 0x77;
    enter(bank_04_CB74_M1X1, 1);
    EXPECT_EQ(jsl(bank_04_CB74_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
    EXPECT_EQ(g_cpu.n, c.want_n);
    EXPECT_EQ(g_cpu.z, c.want_a == 0 ? 1 : 0);
    EXPECT_EQ(g_cpu.v, c.want_v);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(field(0x27), c.want_hp);
    EXPECT_EQ(sounds, c.want_sounds);
    EXPECT_EQ(ram(0x1F2D), c.want_dir);
    if (c.want_hit) {
      const uint16_t r = c.want_hit;
      EXPECT_EQ(ram(r + 0x01), c.want_state);
      EXPECT_EQ(ram_word(0x1F30), r);
      EXPECT_EQ(ram(0x1F2F), c.type);
      EXPECT_EQ(ram_word(r + 0x33), 0x2211);
      EXPECT_EQ(ram_word(r + 0x35), 0x4433);
      const bool spent = c.want_state == 0x08 || (c.want_state == 0x04 && c.type != 0x12);
      EXPECT_EQ(ram(r + 0x30), spent ? 1 : 0);
      if (c.entry == 0x84) {
        EXPECT_EQ(ram(r + 0x02), 0xFF);
        EXPECT_EQ(ram(r + 0x03), 0x04);
        EXPECT_EQ(field(0x01), 0x0A);
        EXPECT_EQ(field_word(0x33), r);
        EXPECT_EQ(ram_word(r + 0x38), 0x1000);
      } else {
        EXPECT_EQ(field(0x33), 0x00);
        EXPECT_EQ(field(0x01), 0x02);
      }
    } else {
      EXPECT_EQ(ram(0x1F2F), 0x77);
      EXPECT_EQ(field(0x33), 0x66);
    }
  }
}

TEST_F(Bank04ContactTest, ShotTypesWithTheirOwnSteps) {
  struct Case {
    uint8_t type, timer, want_timer, want_33, want_state;
  };
  const Case cases[] = {{0x04, 0x00, 0x44, 0x5A, 0x0A},
                        {0x17, 0x00, 0x10, 0x00, 0x0A},
                        {0x0E, 0x03, 0x03, 0x00, 0x0A},
                        {0x05, 0x00, 0x00, 0x00, 0x02}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.type));
    SetUp();
    overlapping = {0x10D8};
    stub(0x04D781, 3);
    stub(0x018000, 3);
    for (int i = 0; i < 0x40; i++) ram(0x10D8 + i) = 0;
    ram(0x10D8) = 1;
    ram(0x10D8 + 0x0A) = c.type;
    field(0x27) = 0x05;
    field(0x0E) = 1;
    field(0x30) = 0;
    field(0x28) = 0;
    field(0x01) = 0x02;
    set_ram_word(0xE4A5, 0x0020);
    ram(0xE4A5 + 0x20 + c.type) = 1;
    ram(0xE4A5 + 0x20 + c.type + 1) = 0x5A;
    // The object's timer is only looked at after the hit; the test sets it through the
    // record once the scan has passed the +$30 test.
    g_cpu.m = 1;
    g_cpu.x = 0;
    cpu_mirrors_to_p(&g_cpu);
    stub(0x04CC5C, 3, [this, &c](CpuState *cpu) {
      cpu->c = 1;
      field(0x30) = c.timer;
    });
    EXPECT_EQ(jsl(bank_04_CB74_M1X0), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, 1);
    EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field(0x33), c.want_33);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(ram_word(0x10D8 + 0x38), c.want_state == 0x0A ? 0x1000 : 0x0000);
    EXPECT_EQ(field(0x27), 0x84);
  }
}

}  // namespace
