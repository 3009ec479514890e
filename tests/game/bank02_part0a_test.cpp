// Tests of the translated routines of $02:D000-$02:D7FF: the on-screen tests and their
// windows (plain and widened), the visible path with its class lists, and the motion steps.
#include "game/bank02_part0a.h"

#include <gtest/gtest.h>

#include "game/widescreen_hooks.h"
#include "tests/game/bank02_fixture.h"

namespace {

constexpr uint16_t kRec = 0x1818;

class Bank02Part0aTest : public krvtest::Bank02Test {
 public:
  void SetUp() override {
    krvtest::Bank02Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    // The visible path as the interpreter meets it after a test with a 16-bit
    // accumulator: a stand-in that marks the record visible.
    set_rom(0x02D65B, {0xE2, 0x20, 0xA9, 0x81, 0x85, 0x0E, 0xE2, 0x30, 0x18, 0x6B});
    object(kRec);
    set_ram_word(0x1E5D, 0x0100);
    set_ram_word(0x1E60, 0x0080);
  }
  void TearDown() override {
    g_k3_ws_spawn_hooks.obj_win_add = nullptr, g_k3_ws_spawn_hooks.obj_win_limit = nullptr;
    krvtest::Bank02Test::TearDown();
  }
  void place(uint16_t x, uint16_t y) {
    set_field_word(0x05, x);
    set_field_word(0x08, y);
  }
  // Long call with the given widths; the record's on-screen byte starts at $55.
  uint32_t test_call(RecompEntryFn fn, int m = 1, int x = 1) {
    field(0x0E) = 0x55;
    widths(m, x);
    g_cpu.S = 0x01F0;
    return jsl(fn);
  }
};

// The widened picture: 64 extra pixels on each side.
int wide_add(int v) { return v + 64 + 32; }
int wide_limit(int v) { return v + 2 * 64 + 64; }

// ---- On-screen tests --------------------------------------------------------------------------

TEST_F(Bank02Part0aTest, StandardTestWindowEdges) {
  struct Case {
    uint16_t x, y;
    bool inside;
  };
  const Case cases[] = {{0x00E0, 0x0100, true},  {0x00DF, 0x0100, false}, {0x021F, 0x0100, true},
                        {0x0220, 0x0100, false}, {0x0180, 0x0060, true},  {0x0180, 0x005F, false},
                        {0x0180, 0x017F, true},  {0x0180, 0x0180, false}, {0x8100, 0x0100, false}};
  for (int m : {0, 1})
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " m " << m);
      SetUp();
      place(c.x, c.y);
      EXPECT_EQ(test_call(m ? bank_02_D636_M1X0 : bank_02_D636_M0X0, m, 0), 0u);
      EXPECT_EQ(field(0x0E), c.inside ? 0x81 : 0x00);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, c.inside ? 1 : 0);  // the visible path leaves 8-bit index registers
      EXPECT_EQ(g_cpu.c, c.inside ? 0 : 1);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
}

TEST_F(Bank02Part0aTest, WidenedWindowsGrowAcrossOnly) {
  struct Case {
    RecompEntryFn fn;
    int16_t left, right;  // first and last camera-relative X inside, widened
    uint16_t y_out;       // a Y outside the (unwidened) vertical window
  };
  const Case cases[] = {{bank_02_D636_M1X1, -0x80, 0x17F, 0x0180},
                        {bank_02_D611_M1X1, -0xC0, 0x1BF, 0x0200},
                        {bank_02_D58A_M1X1, -0xA0, 0x19F, 0x01E0}};
  for (const Case &c : cases)
    for (int16_t rel : {(int16_t)(c.left - 1), c.left, c.right, (int16_t)(c.right + 1)}) {
      SCOPED_TRACE(rel);
      SetUp();
      g_k3_ws_spawn_hooks.obj_win_add = wide_add, g_k3_ws_spawn_hooks.obj_win_limit = wide_limit;
      place((uint16_t)(0x0100 + rel), 0x0080);
      EXPECT_EQ(test_call(c.fn), 0u);
      const bool inside = rel >= c.left && rel <= c.right;
      EXPECT_EQ(g_cpu.c, inside ? 0 : 1);
      if (c.fn != bank_02_D58A_M1X1) {
        EXPECT_EQ(field(0x0E), inside ? 0x81 : 0x00);
      }
      SetUp();
      g_k3_ws_spawn_hooks.obj_win_add = wide_add, g_k3_ws_spawn_hooks.obj_win_limit = wide_limit;
      place(0x0100, c.y_out);
      EXPECT_EQ(test_call(c.fn), 0u);
      EXPECT_EQ(g_cpu.c, 1);
    }
}

TEST_F(Bank02Part0aTest, WideTestReportsOnlyTheCarry) {
  struct Case {
    uint16_t x, y;
    int m, x_width;
    bool outside;
  };
  const Case cases[] = {{0x00D0, 0x0080, 1, 1, false}, {0x00BF, 0x0080, 1, 1, true},  {0x00C0, 0x0040, 0, 1, false},
                        {0x00C0, 0x003F, 1, 0, true},  {0x023F, 0x011F, 1, 0, false}, {0x0240, 0x0080, 1, 1, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
    SetUp();
    place(c.x, c.y);
    g_cpu.A = 0x1234;
    EXPECT_EQ(test_call(bank_02_D58A_M1X1, c.m, c.x_width), 0u);
    EXPECT_EQ(g_cpu.c, c.outside ? 1 : 0);
    EXPECT_EQ(field(0x0E), 0x55);
    EXPECT_EQ(ram(0x00E8) | ram(0x00E9) | ram(0x00EA), 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, c.x_width);
  }
}

TEST_F(Bank02Part0aTest, CallersMarginLeavesItsLimitsAndIsNeverWidened) {
  struct Case {
    int16_t rel_x, rel_y;
    bool inside;
  };
  const Case cases[] = {{0, -16, true}, {0, -17, false}, {0, 271, true},   {0, 272, false},
                        {-16, 0, true}, {-17, 0, false}, {271, 100, true}, {272, 100, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.rel_x << "," << c.rel_y);
    SetUp();
    g_k3_ws_spawn_hooks.obj_win_add = wide_add, g_k3_ws_spawn_hooks.obj_win_limit = wide_limit;
    place((uint16_t)(0x0100 + c.rel_x), (uint16_t)(0x0080 + c.rel_y));
    g_cpu.A = 0xAB10;
    EXPECT_EQ(test_call(bank_02_D5DA_M1X1), 0u);
    EXPECT_EQ(field(0x0E), c.inside ? 0x81 : 0x00);
    EXPECT_EQ(ram_word(0x0000), 0x0010);
    EXPECT_EQ(ram_word(0x0002), 0x0100);
    EXPECT_EQ(ram_word(0x0004), 0x0120);
  }
}

TEST_F(Bank02Part0aTest, WidestTestMargins) {
  struct Case {
    int16_t rel_x, rel_y;
    bool inside;
  };
  const Case cases[] = {{-0x60, 0, true}, {-0x61, 0, false}, {0x15F, 0, true}, {0x160, 0, false},
                        {0, -0x50, true}, {0, -0x51, false}, {0, 0x12F, true}, {0, 0x130, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.rel_x << "," << c.rel_y);
    SetUp();
    place((uint16_t)(0x0100 + c.rel_x), (uint16_t)(0x0080 + c.rel_y));
    EXPECT_EQ(test_call(bank_02_D611_M1X1), 0u);
    EXPECT_EQ(field(0x0E), c.inside ? 0x81 : 0x00);
    EXPECT_EQ(g_cpu.c, c.inside ? 0 : 1);
  }
}

// ---- Visible path -------------------------------------------------------------------------------

TEST_F(Bank02Part0aTest, VisiblePathAppendsToTheClassList) {
  struct Case {
    uint8_t cls;
    uint16_t count, table;  // 0: no list
  };
  const Case cases[] = {{0, 0x00E9, 0x0740},    {1, 0x00E9, 0x0740}, {2, 0x00EA, 0x0780},  {4, 0x00EB, 0x07C0},
                        {6, 0x00EC, 0x0800},    {8, 0x00ED, 0x0840}, {10, 0x00E8, 0x0700}, {0x80, 0x00E8, 0x0700},
                        {0xFE, 0x00E8, 0x0700}, {12, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.cls));
    SetUp();
    field(0x12) = c.cls;
    if (c.count) ram(c.count) = 3;
    g_cpu.c = 1;
    EXPECT_EQ(test_call(bank_02_D65B_M1X1), 0u);
    EXPECT_EQ(field(0x0E), 0x81);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    if (!c.count) {
      EXPECT_EQ(g_cpu.c, 1);  // class 12 returns as it came
      for (uint16_t a = 0x00E8; a <= 0x00ED; a++) EXPECT_EQ(ram(a), 0);
      continue;
    }
    EXPECT_EQ(ram(c.count), 4);
    EXPECT_EQ(ram_word(c.table + 6), kRec);
    EXPECT_EQ(g_cpu.A, kRec);
    EXPECT_EQ(g_cpu.X, 6);
    EXPECT_EQ(g_cpu.c, 0);
  }
}

TEST_F(Bank02Part0aTest, FullClassListTakesNoMoreEntries) {
  field(0x12) = 2;
  ram(0x00EA) = 0x20;
  set_ram_word(0x07C0, 0xBEEF);
  g_cpu.c = 0;
  EXPECT_EQ(test_call(bank_02_D65B_M1X1), 0u);
  EXPECT_EQ(ram(0x00EA), 0x20);
  EXPECT_EQ(ram_word(0x07C0), 0xBEEF);
  EXPECT_EQ(field(0x0E), 0x81);
  EXPECT_EQ(g_cpu.c, 1);
}

// ---- Motion steps -----------------------------------------------------------------------------

struct Motion {
  const char *name;
  RecompEntryFn fn;
  uint32_t x, y;  // 24-bit positions: pixel word << 8 | fraction
  uint16_t vx, vy;
  uint8_t ay, ax;  // +$1E, +$1F
  uint32_t want_x, want_y;
  uint16_t want_vx, want_vy;
  int want_sign;  // $0000 afterwards, -1 when left alone
};
// The routines entered with a 16-bit accumulator too (their aliases pick the entry).
bool has_m0_entry(RecompEntryFn fn) {
  return fn == bank_02_D78E || fn == bank_02_D6F8 || fn == bank_02_D7C2 || fn == bank_02_D7F3;
}

TEST_F(Bank02Part0aTest, MotionStepsMoveBySpeedsAndAccelerations) {
  const Motion cases[] = {
      {"fraction carries", bank_02_D78E, 0x0012C0, 0x010000, 0x0080, 0, 0, 0, 0x001340, 0x010000, 0x0080, 0, 0},
      {"carry reaches +$06", bank_02_D78E, 0x00FF80, 0x010000, 0x0100, 0, 0, 0, 0x010080, 0x010000, 0x0100, 0, 0},
      {"negative X speed", bank_02_D78E, 0x010000, 0x010000, 0xFF80, 0, 0, 0, 0x00FF80, 0x010000, 0xFF80, 0, 0},
      {"Y speed up", bank_02_D78E, 0, 0x010000, 0, 0x0001, 0, 0, 0, 0x00FFFF, 0, 0x0001, 0},
      {"Y speed down", bank_02_D78E, 0, 0x010000, 0, 0xFF00, 0, 0, 0, 0x010100, 0, 0xFF00, 0xFF},
      {"no clamp", bank_02_D78E, 0, 0x000000, 0, 0x0100, 0, 0, 0, 0xFFFF00, 0, 0x0100, 0},
      {"D6F8 gravity", bank_02_D6F8, 0, 0x010000, 0, 0, 0x20, 0, 0, 0x010020, 0, 0xFFE0, 0xFF},
      {"D6F8 unsigned", bank_02_D6F8, 0x100000, 0x010000, 0x0010, 0, 0xE0, 0x20, 0x0FFFF0, 0x0100E0, 0xFFF0, 0xFF20,
       0xFF},
      {"D7C2 signed", bank_02_D7C2, 0x100000, 0x010000, 0x0010, 0, 0xE0, 0xE0, 0x100030, 0x00FFE0, 0x0030, 0x0020, 0},
      {"D7C2 positive", bank_02_D7C2, 0, 0x010000, 0x0000, 0x0000, 0x40, 0x10, 0xFFFFF0, 0x010040, 0xFFF0, 0xFFC0,
       0xFF},
      {"D719", bank_02_D719, 0, 0x010000, 0x0000, 0x0000, 0x10, 0x08, 0x000008, 0x010010, 0x0008, 0xFFF0, 0xFF},
      {"D736", bank_02_D736, 0, 0x010000, 0x0000, 0x0000, 0x10, 0x08, 0xFFFFF8, 0x00FFF0, 0xFFF8, 0x0010, 0},
      {"D753 wraps", bank_02_D753, 0, 0x010000, 0x0000, 0x7FF0, 0x20, 0x08, 0x000008, 0x017FF0, 0x0008, 0x8010, 0xFF},
      {"D76C keeps X speed", bank_02_D76C, 0, 0x010000, 0x0100, 0x0000, 0x10, 0x55, 0x000100, 0x010010, 0x0100, 0xFFF0,
       0xFF},
      {"D7F3 X only", bank_02_D7F3, 0x00FF80, 0x010000, 0x0100, 0x0100, 0, 0, 0x010080, 0x010000, 0x0100, 0x0100, -1},
      {"D7F3 back", bank_02_D7F3, 0x010000, 0x010000, 0xFF80, 0, 0, 0, 0x00FF80, 0x010000, 0xFF80, 0, -1},
  };
  for (const Motion &c : cases)
    for (int m : {0, 1}) {
      if (m == 0 && !has_m0_entry(c.fn)) continue;
      SCOPED_TRACE(testing::Message() << c.name << " m " << m);
      SetUp();
      set_field_word(0x04, (uint16_t)c.x);
      field(0x06) = (uint8_t)(c.x >> 16);
      set_field_word(0x07, (uint16_t)c.y);
      field(0x09) = (uint8_t)(c.y >> 16);
      set_field_word(0x1A, c.vx);
      set_field_word(0x1C, c.vy);
      field(0x1E) = c.ay;
      field(0x1F) = c.ax;
      ram(0x0000) = 0x5A;
      g_cpu.c = 1;
      g_cpu.X = 0x34;
      g_cpu.Y = 0x56;
      widths(m, 1);
      g_cpu.S = 0x01F0;
      EXPECT_EQ(jsl(c.fn), 0u);
      const uint32_t x = field_word(0x04) | (uint32_t)field(0x06) << 16;
      const uint32_t y = field_word(0x07) | (uint32_t)field(0x09) << 16;
      EXPECT_EQ(x, c.want_x);
      EXPECT_EQ(y, c.want_y);
      EXPECT_EQ(field_word(0x1A), c.want_vx);
      EXPECT_EQ(field_word(0x1C), c.want_vy);
      EXPECT_EQ(ram(0x0000), c.want_sign < 0 ? 0x5A : c.want_sign);
      EXPECT_EQ(g_cpu.m, m);
      EXPECT_EQ(g_cpu.c, 1);
      EXPECT_EQ(g_cpu.X, 0x34);
      EXPECT_EQ(g_cpu.Y, 0x56);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
}

TEST_F(Bank02Part0aTest, BasicStepChargesItsBlocks) {
  // Both speeds non-negative: both BPLs taken; both negative: both DECs run.
  const struct {
    uint16_t vx, vy;
    uint64_t cycles;
  } cases[] = {{0x0100, 0x0100, 85}, {0xFF00, 0xFF00, 91}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.cycles);
    SetUp();
    object(0x1800);  // no direct-page cycle
    set_field_word(0x1A, c.vx);
    set_field_word(0x1C, c.vy);
    g_cpu.cpu_cycles = 0;
    EXPECT_EQ(jsl(bank_02_D78E_M1X1), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles, c.cycles);
  }
}

}  // namespace
