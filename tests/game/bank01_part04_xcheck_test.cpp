// Effects of the routines of $01:A000-$01:A7FF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-10 move, the slot-28 start,
// the slot-12 fly-out, homing and resume, and the slot-13 start, state 2 and cruise.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part04.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

// 01:8CA4: negate A by the horizontal flip of the record, in the caller's width.
void mirror_by_hflip(CpuState *cpu) {
  if (!(cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40)) return;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | ((0 - cpu->A) & 0xFF)) : (uint16_t)(0 - cpu->A);
}

class Bank01Part04Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1380;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  void services(uint8_t shown = 0x81) {
    for (uint32_t pc :
         {0x04B967u, 0x04B94Au, 0x04BCA2u, 0x01802Bu, 0x02D7C2u, 0x02D78Eu, 0x02D7F3u, 0x018B99u, 0x00872Fu, 0x04C0F7u})
      stub(pc, 3);
    stub(0x018CA4, 3, mirror_by_hflip);
    stub(0x02D636, 3, [shown](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x0E)] = shown; });
  }
  uint8_t &at(uint16_t record, int offset) { return ram((uint16_t)(record + offset)); }
};

// ---- Slot 10 move ----

TEST_F(Bank01Part04Effects, SlotTenMoveCapsTheDriftAndStepsOnAStop) {
  struct Case {
    const char *name;
    uint8_t attr;
    uint16_t vy, capped, vx;
    uint8_t shown;
  };
  const Case cases[] = {
      {"falling too fast", 0x00, 0xFF30, 0xFF40, 0x0100, 0x81},
      {"falling slowly", 0x00, 0xFF9C, 0xFF9C, 0x0100, 0x81},
      {"twin rising too fast", 0x80, 0x00D0, 0x00C0, 0x0100, 0x81},
      {"twin rising slowly", 0x80, 0x0010, 0x0010, 0x0100, 0x81},
      {"X speed 0: next sub-state", 0x00, 0x0000, 0x0000, 0x0000, 0x81},
      {"off screen", 0x00, 0x0000, 0x0000, 0x0100, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0E) = c.shown;
    field(0x11) = c.attr;
    set_field_word(0x1A, c.vx);
    set_field_word(0x1C, c.vy);
    ASSERT_EQ(jsl(bank_01_A109_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D7C2).size(), 1u);
    EXPECT_EQ(field_word(0x1C), c.capped);
    EXPECT_EQ(field(0x02), c.vx ? 0 : 2);
    EXPECT_EQ(field(0x01), c.shown ? 2 : 0x0A);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.shown ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.shown ? 1u : 0u);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// ---- Slot 28 start ----

TEST_F(Bank01Part04Effects, SlotTwentyEightStartTakesItsDirectionSlotListAndFollowers) {
  struct Case {
    const char *name;
    uint8_t sub, attr;
    uint8_t d;  // the direction that results
  };
  const Case cases[] = {
      {"sub-type 3, facing left", 0x03, 0x00, 0x15},
      {"sub-type 3, flipped", 0x03, 0x40, 0x05},
      {"sub-type $82", 0x82, 0x00, 0x09},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20, true));
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) set_ram_word(a, 0);
    g_cpu.DB = 0x06;
    set_rom(0x06B9C8, {0, 0, 0, 0x05, 0, 0, 0, 0});
    set_rom(0x06B9D0, {0, 0, 0x09, 0});
    for (int d = 0; d < 0x20; d++) set_rom(0x06E18E + 4 * d, {(uint8_t)d, 0x01, (uint8_t)(0x80 + d), 0xFF});
    ram(0x1F64) = 0x05;
    field(0x01) = 0;
    field(0x02) = 9;
    field(0x0B) = c.sub;
    field(0x11) = c.attr;
    for (int f : {0x10, 0x12, 0x18, 0x30, 0x3D, 0x3E}) field(f) = 0x5A;
    ASSERT_EQ(jsl(bank_01_A254_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(field(0x10), 0xFF);
    for (int f : {0x12, 0x18, 0x30, 0x3D, 0x3E}) EXPECT_EQ(field(f), 0) << f;
    EXPECT_EQ(field_word(0x1A), (uint16_t)((0x0100 + c.d) * 8));
    EXPECT_EQ(field_word(0x1C), (uint16_t)((0xFF80 + c.d) * 8));
    EXPECT_EQ(field_word(0x20), 0xB9C4);
    EXPECT_EQ(field_word(0x31), 0xE2DC);
    EXPECT_EQ(field(0x16), 0x0D);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 3);
    // Slot 1 of $1F64 and its list at $7F:B880, filled with $7F00.
    EXPECT_EQ(ram(0x1F64), 0x07);
    EXPECT_EQ(field(0x38), 0x02);
    EXPECT_EQ(field_word(0x39), 0xB880);
    for (int k = 0; k < 0x80; k += 2) EXPECT_EQ(ram_word(0x1B880 + k), 0x7F00) << k;
    for (int k = 0; k < 2; k++) {
      SCOPED_TRACE(k);
      const uint16_t f = (uint16_t)(0x1818 + 0x20 * k);
      EXPECT_EQ(at(f, 0x00), 0x88);
      EXPECT_EQ(at(f, 0x0A), 0x0F);
      EXPECT_EQ(at(f, 0x0B), 1 - k);
      EXPECT_EQ(at(f, 0x11), c.attr);
      EXPECT_EQ(ram_word(f + 0x0C), kRecord);
      EXPECT_EQ(ram_word(f + 0x1A), 0xB880);
    }
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

// ---- Slot 12 fly-out, homing and resume ----

TEST_F(Bank01Part04Effects, SlotTwelveFliesOutBrakesToItsFloorAndStopsAtTheTarget) {
  struct Case {
    const char *name;
    uint8_t attr;
    uint16_t vx, floor, vx_after;
    uint16_t x;  // target $0100
    bool arrives;
  };
  const Case cases[] = {
      {"left, above the floor", 0x00, 0xFE00, 0xFF00, 0xFE00, 0x0140, false},
      {"left, past the floor", 0x00, 0xFF10, 0xFF00, 0xFF00, 0x0140, false},
      {"right, past the floor", 0x40, 0x00F0, 0x0100, 0x0100, 0x00C0, false},
      {"right, above the floor", 0x40, 0x0200, 0x0100, 0x0200, 0x00C0, false},
      {"arrives at target + 1", 0x00, 0xFF00, 0xFF00, 0xFF00, 0x0101, true},
      {"at the target: not yet", 0x00, 0xFF00, 0xFF00, 0xFF00, 0x0100, false},
      {"at target - 1: not yet", 0x40, 0x0100, 0x0100, 0x0100, 0x00FF, false},
      {"at target - 3: not yet", 0x40, 0x0100, 0x0100, 0x0100, 0x00FD, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x03) = 0x77;
    field(0x11) = c.attr;
    set_field_word(0x1A, c.vx);
    set_field_word(0x3C, c.floor);
    set_field_word(0x37, 0x0100);
    set_field_word(0x05, c.x);
    ASSERT_EQ(jsl(bank_01_A461_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x02D7C2).size(), 1u);
    EXPECT_EQ(field_word(0x1A), c.vx_after);
    EXPECT_EQ(field(0x02), c.arrives ? 2 : 0);
    EXPECT_EQ(field(0x03), 0x77);
    EXPECT_EQ(calls_to(0x01802B).size(), c.arrives ? 1u : 0u);
    if (c.arrives) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x38);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 1);
      EXPECT_EQ(calls_to(0x04BCA2).size(), 2u);
    }
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Part04Effects, SlotTwelveHomesInAndEndsOnTouchingThePlayer) {
  struct Case {
    const char *name;
    bool touch;
    uint8_t counter;  // $09CC
    bool resume;      // entered as state 6 through the resume routine
  };
  const Case cases[] = {
      {"touches the player", true, 0, false},
      {"re-aims on the fourth frame", false, 4, false},
      {"keeps its speeds otherwise", false, 5, false},
      {"state 6 runs the sub-state at once", false, 8, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    std::vector<uint16_t> tested;
    stub(0x04CC5C, 3, [&](CpuState *cpu) {
      tested.push_back(cpu->X);
      cpu->c = c.touch;
    });
    stub(0x04D308, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x43); });
    set_rom(0x06E18E + 0x0C, {0x40, 0x01, 0x00, 0xC1});
    field(0x01) = c.resume ? 6 : 2;
    field(0x02) = 8;
    set_field_word(0x1A, 0x1111);
    set_field_word(0x1C, 0x2222);
    ram(0x09CC) = c.counter;
    ASSERT_EQ(jsl(c.resume ? bank_01_A594_M1X1 : bank_01_A550_M1X1), 0u);
    ASSERT_EQ(tested.size(), 1u);
    EXPECT_EQ(tested[0], 0x09D8);
    EXPECT_EQ(calls_to(0x04CC5C)[0].x_flag, 0);
    if (c.touch) {
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(field(0x02), 8);
      EXPECT_EQ(calls_to(0x02D78E).size(), 0u);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
      EXPECT_EQ(g_cpu.x, 0);
      continue;
    }
    EXPECT_EQ(field(0x01), 2);
    const bool aims = (c.counter & 3) == 0;
    // Direction $43 wraps to row 3 of the speed table; both words doubled.
    EXPECT_EQ(field_word(0x1A), aims ? 0x0280 : 0x1111);
    EXPECT_EQ(field_word(0x1C), aims ? 0x8200 : 0x2222);
    EXPECT_EQ(calls_to(0x02D78E).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

// ---- Slot 13 start, state 2 and cruise ----

TEST_F(Bank01Part04Effects, SlotThirteenStartReadsTheTerrainAndQueuesItsGraphicsOnce) {
  struct Case {
    const char *name;
    uint8_t attr;     // $09E9
    uint8_t terrain;  // attribute of the probe
    uint8_t mask;     // $1F64
    uint8_t shown;
  };
  const Case cases[] = {
      {"plain ground, first of its kind", 0x00, 0x01, 0x00, 0x81},
      {"terrain $0D, flipped", 0x4F, 0x0D, 0x00, 0x81},
      {"terrain $0E, mask taken, off screen", 0x00, 0x0E, 0x01, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services(c.shown);
    stub(0x04BE4F, 3, [&](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | c.terrain); });
    ram(0x09E9) = c.attr;
    ram(0x1F64) = c.mask;
    field(0x0F) = 0x93;
    for (int f = 0x02; f < 0x3F; f++)
      if (f != 0x0E && f != 0x0F) field(f) = 0x5A;
    ASSERT_EQ(jsl(bank_01_A683_M1X1), 0u);
    const bool flip = c.attr & 0x40;
    const uint8_t variant = c.terrain == 0x0D || c.terrain == 0x0E;
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x18), 0);
    EXPECT_EQ(field(0x30), 4);
    EXPECT_EQ(field(0x12), 0);
    EXPECT_EQ(field(0x11), (c.attr & 0x70) | 0x06);
    EXPECT_EQ(field(0x1F), flip ? 0x10 : 0xF0);
    for (int f : {0x3B, 0x29, 0x2A, 0x1E}) EXPECT_EQ(field(f), 0) << f;
    EXPECT_EQ(field(0x39), variant);
    EXPECT_EQ(field_word(0x1A), flip ? 0x0010 : 0xFFF0);
    EXPECT_EQ(field_word(0x1C), 0);
    EXPECT_EQ(field_word(0x20), 0xB9EA);
    EXPECT_EQ(field_word(0x31), 0xE485);
    EXPECT_EQ(field(0x16), 0x10);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 2 * variant);
    EXPECT_EQ(ram(0x1F64), 1);
    EXPECT_EQ(field(0x38), c.mask ? 0xFF : 1);
    ASSERT_EQ(calls_to(0x00872F).size(), c.mask ? 0u : 1u);
    if (!c.mask) {
      EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, 0x66);
    }
    // The shared tail.
    EXPECT_EQ(field(0x01), c.shown ? 2 : 0x0A);
    EXPECT_EQ(field(0x37), 0x93);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part04Effects, SlotThirteenStateTwoQueuesDescriptorsAndCountsItsTimer) {
  struct Case {
    const char *name;
    uint8_t countdown, timer;  // +$38, +$30
    int queued;                // descriptor offset queued, -1: none
    uint8_t countdown_after, timer_after;
  };
  const Case cases[] = {
      {"first frame: descriptor $32", 1, 4, 0x64, 0, 3},
      {"second frame: descriptor $31, timer cleared", 0, 3, 0x62, 0xFF, 0},
      {"nothing to queue", 0xFF, 4, -1, 0xFF, 3},
      {"timer at 0 stays", 0xFF, 0, -1, 0xFF, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    // Sub-state 0 meets high terrain at once and turns to sub-state $0C.
    stub(0x04BE4F, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x33); });
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x11) = 0x40;
    field(0x38) = c.countdown;
    field(0x30) = c.timer;
    field(0x39) = 1;
    ASSERT_EQ(jsl(bank_01_A702_M1X1), 0u);
    ASSERT_EQ(calls_to(0x00872F).size(), c.queued < 0 ? 0u : 1u);
    if (c.queued >= 0) {
      EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, c.queued);
    }
    EXPECT_EQ(field(0x38), c.countdown_after);
    EXPECT_EQ(field(0x30), c.timer_after);
    EXPECT_EQ(field(0x02), 0x0C);
    EXPECT_EQ(field(0x3A), 0x78);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x13);
    EXPECT_EQ(field_word(0x1A), 0x0200);
    EXPECT_EQ(field_word(0x1C), 0);
  }
}

TEST_F(Bank01Part04Effects, SlotThirteenCruiseNudgesLimitsAndSpawns) {
  struct Case {
    const char *name;
    uint8_t variant, counter;  // +$39, $09CC
    uint8_t frames;            // +$3A on entry
    uint8_t wind;              // $0A0F
    uint8_t attr;
    uint16_t vx, limit, vx_after;
    uint8_t nudge;  // +$1D after
  };
  const Case cases[] = {
      {"quiet frame", 0, 0, 3, 0x08, 0x00, 0xFE00, 0xFF00, 0xFF00, 0x00},
      {"eighth frame up", 0, 1, 7, 0x0C, 0x00, 0xFF80, 0xFF00, 0xFF80, 0x01},
      {"eighth frame down", 0, 1, 7, 0x04, 0x40, 0x0200, 0x0100, 0x0100, 0xFF},
      {"eighth frame still", 0, 1, 7, 0x00, 0x40, 0x0080, 0x0100, 0x0080, 0x00},
      {"variant 1 spawns", 1, 8, 3, 0x00, 0x40, 0x0200, 0x0100, 0x0100, 0x00},
      {"variant 1, other frame", 1, 9, 3, 0x00, 0x00, 0xFE00, 0xFF00, 0xFF00, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20, true));
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = 0xFFFE; });
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) set_ram_word(a, 0);
    for (int n : {9, 25}) set_rom(0x06E18E + 4 * n, {(uint8_t)n, 0x00, 0x00, 0x00});
    for (int n : {9, 25}) set_rom(0x06E110 + 4 * n, {0x00, (uint8_t)n, 0x00, 0x00});
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x11) = c.attr;
    field(0x39) = c.variant;
    field(0x3A) = c.frames;
    field(0x1C) = 0x00;
    field(0x1D) = 0x00;
    field(0x0F) = 0x12;
    set_field_word(0x1A, c.vx);
    set_field_word(0x3C, c.limit);
    set_field_word(0x05, 0x0300);
    set_field_word(0x08, 0x0400);
    ram(0x09CC) = c.counter;
    ram(0x0A0F) = c.wind;
    ASSERT_EQ(jsl(bank_01_A7B1_M1X1), 0u);
    EXPECT_EQ(field(0x3A), c.frames == 7 ? 0 : c.frames + 1);
    EXPECT_EQ(field(0x1D), c.nudge);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x02D7C2).size(), 1u);
    EXPECT_EQ(field_word(0x1A), c.vx_after);
    EXPECT_EQ(calls_to(0x04C0F7).size(), 1u);
    const bool spawn = c.variant && (c.counter & 7) == 0;
    EXPECT_EQ(at(0x1818, 0x00), spawn ? 1 : 0);
    if (spawn) {
      const bool flip = c.attr & 0x40;
      const int n = (0xFE & 3) + 7 + (flip ? 0x10 : 0);
      EXPECT_EQ(at(0x1818, 0x0A), 0x0C);
      EXPECT_EQ(at(0x1818, 0x0B), 0x42);
      EXPECT_EQ(at(0x1818, 0x11), c.attr & 0xF1);
      EXPECT_EQ(at(0x1818, 0x1F), flip ? 0xF0 : 0x10);
      EXPECT_EQ(at(0x1818, 0x1E), 0xF0);
      EXPECT_EQ(ram_word(0x1818 + 0x05), (uint16_t)(0x0300 + (flip ? -0x0C : 0x0C)));
      EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0400);
      EXPECT_EQ(ram_word(0x1818 + 0x1A), 2 * n);
      EXPECT_EQ(ram_word(0x1818 + 0x1C), n << 8);
    }
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(field(0x37), 0x12);
  }
}

}  // namespace
