// Effects of the routines of $01:C000-$01:C7FF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-29 motion-script step, child
// start and first-phase step, and the slot-31 start and travel.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part08.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

// 01:8CA4: negate A by the horizontal flip of the record, in the caller's width.
void mirror_by_hflip(CpuState *cpu) {
  if (!(cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40)) return;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | ((0 - cpu->A) & 0xFF)) : (uint16_t)(0 - cpu->A);
}

class Bank01Part08Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1158;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  void services() {
    for (uint32_t pc : {0x02D636u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x02D78Eu, 0x02D7C2u}) stub(pc, 3);
    stub(0x018CA4, 3, mirror_by_hflip);
  }
  uint8_t &at(uint16_t record, int offset) { return ram((uint16_t)(record + offset)); }
};

// ---- Slot 29 motion-script step ----

TEST_F(Bank01Part08Effects, ScriptStepLoadsTheNextRowWhenTheCountRunsOut) {
  struct Case {
    const char *name;
    uint8_t left, row;  // +$38 and +$37 on entry
    uint8_t left_after, row_after;
    int loaded;  // row offset loaded, -1: none
  };
  const Case cases[] = {
      {"counting", 2, 6, 1, 6, -1},
      {"count out: next row", 1, 6, 4, 12, 6},
      {"end mark: row 0 at once", 1, 18, 3, 6, 0},
      {"count 0 counts 255 more", 0, 6, 0xFF, 6, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    g_cpu.DB = 0x7E;
    set_ram(0xBB37, {3, 0x11, 0x34, 0x12, 0x78, 0x56});
    set_ram(0xBB37 + 6, {4, 0x22, 0x00, 0xFF, 0x00, 0x01});
    set_ram(0xBB37 + 12, {1, 0x33, 0x80, 0x00, 0x80, 0xFF});
    set_ram(0xBB37 + 18, {0, 0x44, 0x11, 0x11, 0x22, 0x22});
    field(0x38) = c.left;
    field(0x37) = c.row;
    field(0x12) = 0x99;
    set_field_word(0x1A, 0xAAAA);
    set_field_word(0x1C, 0xBBBB);
    ASSERT_EQ(jsr(bank_01_C3BE_M1X1), 0u);
    EXPECT_EQ(field(0x38), c.left_after);
    EXPECT_EQ(field(0x37), c.row_after);
    const uint16_t row = (uint16_t)(0xBB37 + (c.loaded < 0 ? 0 : c.loaded));
    EXPECT_EQ(field(0x12), c.loaded < 0 ? 0x99 : ram(row + 1));
    EXPECT_EQ(field_word(0x1A), c.loaded < 0 ? 0xAAAA : ram_word(row + 2));
    EXPECT_EQ(field_word(0x1C), c.loaded < 0 ? 0xBBBB : ram_word(row + 4));
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Slot 29 child start ----

TEST_F(Bank01Part08Effects, ChildStartOffsetsFillsTheRingAndMakesTwoFollowers) {
  struct Case {
    const char *name;
    uint8_t sub;     // +$0B
    uint8_t dx, dy;  // offset bytes at $BB22 + 2 (sub - 1)
    uint16_t x, y;   // position after
    int free;        // free small records
  };
  const Case cases[] = {
      {"child 1, two left, 128 up", 1, 0xFE, 0x80, 0x00FE, 0x0180, 2},
      {"child 2, two right", 2, 0x02, 0x7F, 0x0102, 0x027F, 1},
      {"child 3, list full", 3, 0x00, 0xFF, 0x0100, 0x01FF, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20, true));
    // The tables through DB = $06, in ROM.
    g_cpu.DB = 0x06;
    for (int k = 0; k < 6; k++) rom_at(0x06BB22 + k) = 0x00;
    rom_at(0x06BB22 + 2 * (c.sub - 1)) = c.dx;
    rom_at(0x06BB23 + 2 * (c.sub - 1)) = c.dy;
    set_rom(0x06BB28, {0xEE, 0x06, 0x00, 0x06});
    set_rom(0x06BB2C, {0xEE, 0x02, 0x04, 0x0A});
    set_rom(0x06BB37, {2, 0x05, 0x00, 0x01, 0x00, 0x02, 7, 0x06, 0x00, 0x03, 0x00, 0x04});
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) set_ram_word(a, 0x0101);
    for (int k = 0; k < c.free; k++) set_ram_word((uint16_t)(0x1818 + 0x20 * k), 0);
    field(0x01) = 0;
    field(0x0B) = c.sub;
    field(0x11) = 0x4F;
    field(0x18) = 0x21;
    field(0x30) = 4;
    field(0x3D) = 0x40;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0200);
    ram(0x0A0D) = 3, ram(0x0A55) = 5;
    ASSERT_EQ(jsl(bank_01_C263_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(ram(0x0A0D), 4);
    EXPECT_EQ(ram(0x0A55), 6);
    EXPECT_EQ(field(0x30), 5);
    EXPECT_EQ(field(0x11), 0x41 | (c.sub == 3 ? 0x0A : c.sub == 2 ? 0x04 : 0x02));
    EXPECT_EQ(field_word(0x05), c.x);
    EXPECT_EQ(field_word(0x08), c.y);
    EXPECT_EQ(field_word(0x20), 0xBB1E);
    EXPECT_EQ(field(0x31), 0xF0);
    EXPECT_EQ(field(0x32), 0xDC);
    const uint16_t ring = (uint16_t)(0xB800 + 0x100 * (c.sub - 1));
    EXPECT_EQ(field_word(0x39), ring);
    for (int e = 0; e < 0x100; e += 8) {
      SCOPED_TRACE(e);
      EXPECT_EQ(ram(0x10000 + ring + e) | ram(0x10000 + ring + e + 1) << 8, 0x7F00);
      EXPECT_EQ(ram(0x10000 + ring + e + 2) | ram(0x10000 + ring + e + 3) << 8, 0x7F00);
      for (int b = 4; b < 8; b++) EXPECT_EQ(ram(0x10000 + ring + e + b), 0);
    }
    EXPECT_EQ(field(0x3D), 0);
    // The first script step loads the child's first row at once.
    const int row = c.sub == 2 ? 0 : 6;
    EXPECT_EQ(field(0x37), row + 6);
    EXPECT_EQ(field(0x38), row ? 7 : 2);
    EXPECT_EQ(field_word(0x1A), row ? 0x0300 : 0x0100);
    EXPECT_EQ(field_word(0x1C), row ? 0x0400 : 0x0200);
    EXPECT_EQ(field(0x16), 0x3A);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 3);
    EXPECT_EQ(calls_to(0x04BCA2).size(), c.sub == 1 ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    // Followers: sub-type 1 first, then 0, each linked to the child and its ring.
    const int made = c.free < 2 ? c.free : 2;
    for (int k = 0; k < made; k++) {
      SCOPED_TRACE(k);
      const uint16_t f = (uint16_t)(0x1818 + 0x20 * k);
      EXPECT_EQ(at(f, 0x00), 0x88);
      EXPECT_EQ(at(f, 0x0A), 0x32);
      EXPECT_EQ(at(f, 0x0B), 1 - k);
      EXPECT_EQ(at(f, 0x11), field(0x11));
      EXPECT_EQ(at(f, 0x18), 0x21);
      EXPECT_EQ(ram_word(f + 0x0C), kRecord);
      EXPECT_EQ(ram_word(f + 0x1A), ring);
    }
  }
}

// ---- Slot 29 first-phase step and parent test ----

TEST_F(Bank01Part08Effects, FirstPhaseFliesWithTheParentEndsOrLaunches) {
  constexpr uint16_t kParent = 0x1218;
  enum Outcome { kFly, kEnd, kLaunch };
  struct Case {
    const char *name;
    uint8_t in_use, type, state, sub;  // parent +$00, +$0A, +$01, +$02
    uint8_t child;                     // +$0B
    uint8_t flip;                      // child +$11
    Outcome outcome;
  };
  const Case cases[] = {
      {"parent present", 1, 0x1D, 2, 0, 1, 0, kFly},
      {"parent in state 0 counts as present", 1, 0x1D, 0, 0, 2, 0, kFly},
      {"parent freed", 0, 0x1D, 2, 0, 2, 0, kEnd},
      {"record of another type", 1, 0x1E, 2, 0, 2, 0, kEnd},
      {"parent in its second phase", 1, 0x1D, 2, 1, 3, 0, kEnd},
      {"state 4: child 1 ends", 1, 0x1D, 4, 1, 1, 0, kEnd},
      {"state 4: child 2 launched", 1, 0x1D, 4, 1, 2, 0, kLaunch},
      {"state 8: child 3 launched, flipped", 1, 0x1D, 8, 0, 3, 0x40, kLaunch},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    g_cpu.DB = 0x7E;
    set_ram(0xBB30, {0x10, 0xF0});
    set_ram(0xBB37, {5, 0x07, 0x40, 0x00, 0x20, 0x00, 0});
    at(kParent, 0x00) = c.in_use;
    at(kParent, 0x0A) = c.type;
    at(kParent, 0x01) = c.state;
    at(kParent, 0x02) = c.sub;
    set_ram_word(kParent + 0x05, 0x0500);
    set_ram_word(kParent + 0x08, 0x0600);
    set_ram_word(kParent + 0x22, 0x0480);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0A) = 0x1D;
    field(0x0B) = c.child;
    field(0x11) = c.flip;
    field(0x30) = 1;
    field(0x37) = 0;
    field(0x38) = 1;
    field(0x04) = 0x33, field(0x07) = 0x44;
    set_field_word(0x05, 0xFFC0);
    set_field_word(0x08, 0x0100);
    set_field_word(0x0C, kParent);
    set_field_word(0x1A, 0x1111);
    set_field_word(0x1C, 0x2222);
    ASSERT_EQ(jsr(bank_01_C316_M1X1), 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(field(0x04), 0x33);
    EXPECT_EQ(field(0x07), 0x44);
    switch (c.outcome) {
      case kFly:
        // The script row is loaded, the motion step runs, and X moves by 0500 - 0480.
        EXPECT_EQ(field(0x38), 5);
        EXPECT_EQ(field_word(0x1A), 0x0040);
        EXPECT_EQ(calls_to(0x02D78E).size(), 1u);
        EXPECT_EQ(field_word(0x05), 0x0040);
        EXPECT_EQ(field(0x01), 2);
        break;
      case kEnd:
        EXPECT_EQ(field(0x01), 0x0A);
        EXPECT_EQ(field(0x02), 0);
        EXPECT_EQ(calls_to(0x02D78E).size(), 0u);
        EXPECT_EQ(field_word(0x05), 0xFFC0);
        break;
      case kLaunch:
        EXPECT_EQ(field(0x01), 2);
        EXPECT_EQ(field(0x02), 2);
        EXPECT_EQ(field(0x30), 0);
        EXPECT_EQ(field(0x1F), c.flip ? 0xE0 : 0x20);
        EXPECT_EQ(field(0x1E), c.child == 2 ? 0x10 : 0xF0);
        EXPECT_EQ(field_word(0x05), 0x0500);
        EXPECT_EQ(field_word(0x08), 0x0600);
        EXPECT_EQ(field_word(0x1A), c.flip ? 0xFE00 : 0x0200);
        EXPECT_EQ(field_word(0x1C), 0);
        EXPECT_EQ(calls_to(0x02D78E).size(), 0u);
        break;
    }
  }
}

// ---- Slot 31 start ----

TEST_F(Bank01Part08Effects, SlotThirtyOneStartTakesItsTablesRingAndFollowers) {
  struct Case {
    const char *name;
    uint8_t type, sub, attr;  // +$0A, +$0B, +$11 on entry
    bool graphics;            // frame graphics queued
  };
  const Case cases[] = {
      {"type 1F, sub-type 0", 0x1F, 0x00, 0x00, true},
      {"type 20, sub-type 1, flipped", 0x20, 0x01, 0x4E, true},
      {"type 1F, sub-type 2", 0x1F, 0x02, 0x40, false},
      {"type 20, sub-type 16", 0x20, 0x10, 0x00, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x01A3B7, 2, [](CpuState *cpu) { cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) | 0x30)); });
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20, true));
    g_cpu.DB = 0x7E;
    set_ram(0xBBC8, {0x61, 0x62});
    set_ram(0xBBCA, {0x10, 0x01, 0x11, 0x12, 0x20, 0x02, 0x21, 0x22});
    for (int r : {0, 1, 2, 0x10})
      set_ram((uint16_t)(0xBBA0 + 8 * r), {(uint8_t)(0x10 + r), (uint8_t)(0x20 + r), 0x00, (uint8_t)(0x03 + r), 0x80,
                                           0xFF, (uint8_t)(0x01 + r), 0x00});
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) set_ram_word(a, 0);
    field(0x01) = 0;
    field(0x0A) = c.type;
    field(0x0B) = c.sub;
    field(0x11) = c.attr;
    field(0x3D) = field(0x3E) = field(0x3F) = 0x55;
    field(0x30) = 9;
    ram(0x0A55) = 1;
    ASSERT_EQ(jsr(bank_01_C55F_M1X1), 0u);
    const uint8_t i = c.type - 0x1F;
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x30), 0);
    EXPECT_EQ(ram(0x0A55), 2);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x12), 0);
    EXPECT_EQ(field(0x3C), 0x14);
    EXPECT_EQ(field(0x38), i);
    EXPECT_EQ(field(0x02), 2 * i);
    EXPECT_EQ(field(0x18), 0x61 + i);
    EXPECT_EQ(field(0x16), i ? 0x20 : 0x10);
    EXPECT_EQ(field(0x31), i ? 0x21 : 0x11);
    EXPECT_EQ(field(0x32), i ? 0x22 : 0x12);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, i ? 2 : 1);
    EXPECT_EQ(calls_to(0x04BCA2).size(), c.graphics ? 1u : 0u);
    // The accelerations see the creator's flip; the speed sees the new attribute byte.
    const uint8_t r = c.sub;
    const bool flip = c.attr & 0x40;
    EXPECT_EQ(field(0x1E), (uint8_t)(flip ? -(0x10 + r) : 0x10 + r));
    EXPECT_EQ(field(0x1F), (uint8_t)(flip ? -(0x20 + r) : 0x20 + r));
    EXPECT_EQ(field(0x3B), 0x01 + r);
    EXPECT_EQ(field(0x11), (c.attr & 0x70) | (0x01 + r));
    EXPECT_EQ(field_word(0x1A), (uint16_t)(flip ? -(0x0300 + 0x100 * r) : 0x0300 + 0x100 * r));
    EXPECT_EQ(field_word(0x1C), 0xFF80);
    EXPECT_EQ(field_word(0x20), 0xBB98 + 4 * i);
    EXPECT_EQ(calls_to(0x01A3B7).size(), c.sub ? 1u : 0u);
    if (c.sub) {
      EXPECT_EQ(calls_to(0x01A3B7)[0].m, 0);
      EXPECT_EQ(field_word(0x39), 0xB800 + 0x80 * (c.sub - 1));
      EXPECT_EQ(field(0x3D) | field(0x3E) | field(0x3F), 0);
      for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        const uint16_t f = (uint16_t)(0x1818 + 0x20 * k);
        EXPECT_EQ(at(f, 0x00), 1);
        EXPECT_EQ(at(f, 0x0A), 0x0F);
        EXPECT_EQ(at(f, 0x0B), 0x11 - k);
        EXPECT_EQ(at(f, 0x11), field(0x11));
        EXPECT_EQ(at(f, 0x18), field(0x18));
        EXPECT_EQ(ram_word(f + 0x0C), kRecord);
        EXPECT_EQ(ram_word(f + 0x1A), field_word(0x39));
      }
    } else {
      EXPECT_EQ(field(0x3D), 0x55);
      EXPECT_EQ(at(0x1818, 0x00), 0);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Slot 31 travel and its resume ----

TEST_F(Bank01Part08Effects, SlotThirtyOneTravelLimitsTheSpeedAndDropsOrRecords) {
  struct Case {
    const char *name;
    bool resume;   // entered at the state-6 routine
    uint8_t attr;  // +$11
    uint16_t speed, limited;
    uint8_t sub;      // +$02
    uint8_t counter;  // $09CB
    uint8_t live;     // $0A82
    uint8_t shown;    // +$0E left by the on-screen test
  };
  const Case cases[] = {
      {"at -8 stays", false, 0x00, 0xF800, 0xF800, 0, 0, 0x0F, 0x81},
      {"below -8 limited", false, 0x00, 0xF7FF, 0xF800, 0, 0, 0x0F, 0x81},
      {"above -8 kept", false, 0x00, 0xF801, 0xF801, 0, 4, 0x0F, 0x81},
      {"above $7800 limited", false, 0x00, 0x7801, 0xF800, 0, 1, 0x10, 0x81},
      {"flipped above 8 limited", false, 0x40, 0x0801, 0x0800, 2, 0, 0, 0x81},
      {"flipped at 8 stays, off screen", true, 0x40, 0x0800, 0x0800, 2, 0, 0, 0x00},
      {"flipped at -$7800 limited", false, 0x40, 0x8800, 0x0800, 0, 8, 0x8F, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x01A34B, 2);
    stub(0x02D636, 3, [&](CpuState *cpu) { cpu->wram[kRecord + 0x0E] = c.shown; });
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20, true));
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) set_ram_word(a, 0);
    field(0x01) = c.resume ? 6 : 2;
    field(0x02) = c.sub;
    field(0x0B) = 0x01;
    field(0x11) = c.attr;
    field(0x18) = 0x5A;
    field(0x30) = 7;
    field(0x37) = 0x21;
    set_field_word(0x1A, c.speed);
    set_field_word(0x05, 0x0123);
    set_field_word(0x08, 0x0456);
    ram(0x09CB) = c.counter;
    ram(0x0A82) = c.live;
    ASSERT_EQ(jsr(c.resume ? bank_01_C60A_M1X1 : bank_01_C610_M1X1), 0u);
    EXPECT_EQ(field_word(0x1A), c.limited);
    EXPECT_EQ(calls_to(0x02D7C2).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);  // sub-type 1
    EXPECT_EQ(calls_to(0x01A34B).size(), c.sub == 2 ? 1u : 0u);
    const bool tick = c.sub == 0 && (c.counter & 3) == 0;
    const bool drop = tick && (uint8_t)(c.live - 0x10) >= 0x80;
    EXPECT_EQ(field(0x37), tick ? 0x22 : 0x21);
    EXPECT_EQ(at(0x1818, 0x00), drop ? 1 : 0);
    if (drop) {
      EXPECT_EQ(at(0x1818, 0x0A), 0x34);
      EXPECT_EQ(at(0x1818, 0x0B), 0x21);
      EXPECT_EQ(at(0x1818, 0x10), 0x02);
      EXPECT_EQ(at(0x1818, 0x11), c.attr);
      EXPECT_EQ(at(0x1818, 0x18), 0x5A);
      EXPECT_EQ(ram_word(0x1818 + 0x0C), kRecord);
      EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0123);
      EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0456);
    }
    EXPECT_EQ(field(0x01), c.shown ? 2 : 0x0A);
    EXPECT_EQ(field(0x02), c.shown ? c.sub : 0);
    EXPECT_EQ(field(0x30), c.shown ? (c.resume ? 0 : 7) : 0x0A);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// ---- Slot 29 parent: type-3 contact test ----

TEST_F(Bank01Part08Effects, TypeThreeContactTakesTheFirstSuchRecordOnly) {
  struct Rec {
    uint16_t at;
    uint8_t in_use, type, state, sub, attr;
  };
  struct Case {
    const char *name;
    std::vector<Rec> records;
    bool overlap;
    int hit;           // index in records of the contact, -1: none
    uint16_t moved_x;  // that record's X after
  };
  const uint16_t cam = 0x0040;
  const Case cases[] = {
      {"none of type 3", {{0x10D8, 1, 2, 2, 2, 0}, {0x1118, 0, 3, 2, 2, 0}}, true, -1, 0},
      {"state 2 sub 2, facing left", {{0x10D8, 1, 4, 2, 2, 0}, {0x1158, 1, 3, 2, 2, 0x00}}, true, 1, cam + 0x0180},
      {"state 6, facing right wraps", {{0x12D8, 1, 3, 6, 2, 0x40}}, true, 0, (uint16_t)(cam - 0x0080)},
      {"no overlap", {{0x1118, 1, 3, 2, 2, 0}}, false, -1, 0},
      {"first in another state", {{0x10D8, 1, 3, 4, 2, 0}, {0x1118, 1, 3, 2, 2, 0}}, true, -1, 0},
      {"first in another sub-state", {{0x10D8, 1, 3, 2, 1, 0}, {0x1118, 1, 3, 2, 2, 0}}, true, -1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(0x1380);
    std::vector<uint16_t> tested;
    stub(0x04CC5C, 3, [&](CpuState *cpu) {
      tested.push_back(cpu->X);
      cpu->c = c.overlap;
    });
    for (uint16_t a = 0x10D8; a <= 0x12D8; a += 0x40) ram(a) = 0;
    for (const Rec &r : c.records) {
      at(r.at, 0x00) = r.in_use, at(r.at, 0x0A) = r.type, at(r.at, 0x01) = r.state;
      at(r.at, 0x02) = r.sub, at(r.at, 0x11) = r.attr;
      set_ram_word(r.at + 0x05, 0x0777);
      set_ram_word(r.at + 0x08, 0x0888);
      at(r.at, 0x04) = 0x12;
    }
    set_ram_word(0x1E5D, cam);
    set_field_word(0x05, 0x0111);
    set_field_word(0x08, 0x0222);
    field(0x04) = 0x99;
    ASSERT_EQ(jsr(bank_01_C42F_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.hit >= 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(field_word(0x05), c.hit >= 0 ? 0x0777 : 0x0111);
    EXPECT_EQ(field_word(0x08), c.hit >= 0 ? 0x0888 : 0x0222);
    EXPECT_EQ(field(0x04), 0x99);
    if (c.hit >= 0) {
      const Rec &r = c.records[c.hit];
      EXPECT_EQ(ram_word(r.at + 0x05), c.moved_x);
      ASSERT_EQ(tested.size(), 1u);
      EXPECT_EQ(tested[0], r.at);
      EXPECT_EQ(calls_to(0x04CC5C)[0].x_flag, 0);
      EXPECT_EQ(calls_to(0x04CC5C)[0].m, 1);
    }
  }
}

// ---- Slot 29 parent: five-record spawn ----

TEST_F(Bank01Part08Effects, FiveRecordSpawnStopsAtTheFirstFullSearch) {
  for (int free : {9, 5, 2, 0}) {
    SCOPED_TRACE(free);
    boot();
    object(0x1380);
    stub(0x02D8C4, 3, free_slot_finder(0x10D8, 9, 0x40, true));
    g_cpu.DB = 0x7E;
    set_ram(0xBB32, {0x31, 0x32, 0x33, 0x34, 0x35});
    for (int k = 0; k < 9; k++) set_ram_word((uint16_t)(0x10D8 + 0x40 * k), k < free ? 0 : 0x0202);
    field(0x11) = 0xC3;
    set_field_word(0x05, 0x0345);
    set_field_word(0x08, 0x0678);
    ASSERT_EQ(jsr(bank_01_C49D_M1X1), 0u);
    const int made = free < 5 ? free : 5;
    for (int k = 0; k < 9; k++) {
      SCOPED_TRACE(k);
      const uint16_t r = (uint16_t)(0x10D8 + 0x40 * k);
      if (k >= made) {
        EXPECT_EQ(ram_word(r), k < free ? 0 : 0x0202);
        continue;
      }
      const uint8_t y = (uint8_t)(4 - k);  // sub-types 4, 3, 2, 1, 0 in that order
      EXPECT_EQ(at(r, 0x00), 1);
      EXPECT_EQ(at(r, 0x0A), 0x31 + y);
      EXPECT_EQ(at(r, 0x0B), y);
      EXPECT_EQ(at(r, 0x11), 0xC3);
      EXPECT_EQ(ram_word(r + 0x05), 0x0345);
      EXPECT_EQ(ram_word(r + 0x08), 0x0678);
    }
    EXPECT_EQ(calls_to(0x02D8C4).size(), (size_t)(free < 5 ? free + 1 : 5));
    EXPECT_EQ(g_cpu.x, 1);
  }
}

}  // namespace
