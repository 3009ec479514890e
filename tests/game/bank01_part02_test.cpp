// Tests of the translated routines of $01:9000-$01:97FF: the slot-3 spawner, the shared
// phases of the slot-7 and slot-16 trees (falling, countdown, landed, children, pieces, grid
// snap), the slot-8 states and screen-exit tail, and the routines built from their effects
// (the slot-7 and slot-16 set-ups, the slot-16 flight, the slot-30 start).
#include "game/bank01_part02.h"

#include <gtest/gtest.h>

#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

constexpr uint16_t kRecord = 0x10D8;

// The far services every tree frame ends in, as recording stand-ins: the on-screen test
// writes `onscreen` into +$0E.
void stub_frame_services(Bank01Test &t, uint8_t onscreen) {
  t.stub(0x02D636, 3, [onscreen](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x0E)] = onscreen; });
  t.stub(0x04B94A, 3);
  t.stub(0x04BCA2, 3);
  t.stub(0x04B967, 3);
  t.stub(0x01802B, 3);
  t.stub(0x02D6F8, 3);
}

// ---- Slot-3 child spawner -----------------------------------------------------------------------

TEST_F(Bank01Test, ChildSpawnerTestsBitSevenOfTheDifferenceAndLinksTheChild) {
  struct Case {
    uint8_t count;
    bool spawns;
  };
  const Case cases[] = {{0x0F, true}, {0x10, false}, {0x8F, false}, {0x90, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    boot();
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20));
    object(0x0D58);
    set_field_word(0x05, 0x0123);
    set_field_word(0x08, 0x0456);
    field(0x11) = 0x4E;
    field(0x18) = 0x07;
    field(0x37) = 0x05;
    ram(0x0A82) = c.count;
    ram(0x1818 + 0x10) = 0x99;
    EXPECT_EQ(jsr(bank_01_9105_M1X1), 0u);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(calls_to(0x02D859).size(), c.spawns ? 1u : 0u);
    if (!c.spawns) continue;
    EXPECT_EQ(g_cpu.X, 0x1818);
    EXPECT_EQ(ram(0x1818), 0x88);
    EXPECT_EQ(ram(0x1818 + 0x0A), 0x34);
    EXPECT_EQ(ram(0x1818 + 0x0B), 0x05);
    EXPECT_EQ(ram_word(0x1818 + 0x0C), 0x0D58);
    EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0123);
    EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0456);
    EXPECT_EQ(ram(0x1818 + 0x10), 0);
    EXPECT_EQ(ram(0x1818 + 0x11), 0x4E);
    EXPECT_EQ(ram(0x1818 + 0x18), 0x07);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

// ---- Grid snap and falling phase ------------------------------------------------------------------

TEST_F(Bank01Test, GridSnapGivesTheLargest16nMinusKNotAboveY) {
  struct Case {
    uint8_t k;
    uint16_t y, want;
  };
  const Case cases[] = {
      {0, 0x0123, 0x0120}, {0, 0x0120, 0x0120}, {8, 0x0123, 0x0118}, {8, 0x0118, 0x0118}, {8, 0x0000, 0xFFF8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.y);
    boot();
    set_rom(0x00B887, {c.k, 0xEE});
    object(kRecord);
    set_field_word(0x08, c.y);
    EXPECT_EQ(jsr(bank_01_9340_M1X1), 0u);
    EXPECT_EQ(field_word(0x08), c.want);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.A, c.want);
    EXPECT_EQ(ram_word(0x0000), c.k);
  }
}

TEST_F(Bank01Test, FallingPhaseLandsByProbeOrContactBits) {
  struct Case {
    uint8_t attr, contact;
    bool lands, toggles;
    uint8_t index, entry;
  };
  const Case cases[] = {
      {0x0E, 0x05, true, false, 2, 0x07},  {0x00, 0x05, true, true, 0, 0x0B},  {0x00, 0x02, true, true, 0, 0x0B},
      {0x00, 0x04, true, false, 2, 0x07},  {0x00, 0x08, true, false, 1, 0x0A}, {0x00, 0x80, true, false, 1, 0x0A},
      {0x00, 0x00, false, false, 9, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "attr " << (int)c.attr << " contact " << (int)c.contact);
    boot();
    set_rom(0x00B887, {0});
    stub_frame_services(*this, 0x81);
    uint8_t attr = c.attr;
    stub(0x04BE4F, 3, [attr](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | attr); });
    stub(0x04C0F7, 3);
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x11) = 0x46;
    field(0x2A) = 0x33;
    field(0x2B) = c.contact;
    field(0x3A) = 9;
    field(0x3B) = 9;
    set_field_word(0x08, 0x0123);
    EXPECT_EQ(jsl(bank_01_91FC_M1X1), 0u);
    EXPECT_EQ(field(0x2A), 0);
    EXPECT_EQ(calls_to(0x04C0F7).size(), c.attr == 0x0E ? 0u : 1u);
    EXPECT_EQ(field(0x02), c.lands ? 2 : 0);
    EXPECT_EQ(field(0x11), c.toggles ? 0x06 : 0x46);
    EXPECT_EQ(field(0x3A), c.index);
    EXPECT_EQ(field(0x3B), c.lands ? 0 : 9);
    EXPECT_EQ(field(0x01), 2);
    auto starts = calls_to(0x04B967);
    auto sounds = calls_to(0x01802B);
    ASSERT_EQ(starts.size(), c.lands ? 1u : 0u);
    ASSERT_EQ(sounds.size(), c.lands ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.lands ? 0u : 1u);
    if (c.lands) {
      EXPECT_EQ(starts[0].a & 0xFF, c.entry);
      EXPECT_EQ(sounds[0].a & 0xFF, 0x42);
      EXPECT_EQ(field(0x30), 1);
      EXPECT_EQ(field(0x37), 1);
    }
    if (c.attr == 0x0E) EXPECT_EQ(field_word(0x08), 0x0120);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank01Test, FallSpeedLimitAndOffScreenEnding) {
  const uint8_t in[] = {0x7A, 0x7B, 0xFA, 0xFB};
  const uint8_t want[] = {0x7A, 0xFA, 0xFA, 0xFB};
  for (int i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    boot();
    stub_frame_services(*this, i == 3 ? 0 : 0x81);
    stub(0x04BE4F, 3, [](CpuState *cpu) { cpu->A &= 0xFF00; });
    stub(0x04C0F7, 3);
    object(kRecord);
    field(0x01) = 2;
    field(0x1C) = 0x37;
    field(0x1D) = in[i];
    EXPECT_EQ(jsl(bank_01_91FC_M1X1), 0u);
    EXPECT_EQ(field(0x1D), want[i]);
    EXPECT_EQ(field(0x1C), 0x37);
    EXPECT_EQ(field(0x01), i == 3 ? 0x0A : 2);
  }
}

// ---- Countdown phase and burst ----------------------------------------------------------------------

TEST_F(Bank01Test, CountdownPhaseBurstsOnMultiplesOfFourAndEnds) {
  struct Case {
    uint8_t countdown, burst;
    uint8_t want_countdown, want_burst, want_state;
    size_t children;
  };
  const Case cases[] = {
      {0, 1, 0, 1, 0x0A, 0}, {1, 1, 0, 0, 2, 3}, {5, 0, 4, 0, 2, 0}, {5, 6, 4, 5, 2, 0}, {5, 5, 4, 4, 2, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.countdown << "/" << (int)c.burst);
    boot();
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20));
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0xF0); });
    object(kRecord);
    field(0x01) = 2;
    field(0x39) = c.countdown;
    field(0x38) = c.burst;
    field(0x11) = 0xFF;
    set_field_word(0x05, 0x0003);
    set_field_word(0x08, 0x0200);
    EXPECT_EQ(jsl(bank_01_926A_M1X1), 0u);
    EXPECT_EQ(field(0x39), c.want_countdown);
    EXPECT_EQ(field(0x38), c.want_burst);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(calls_to(0x02D859).size(), c.children);
    for (size_t n = 0; n < c.children; n++) {
      uint16_t r = (uint16_t)(0x1818 + n * 0x20);
      EXPECT_EQ(ram(r), 1);
      EXPECT_EQ(ram(r + 0x0A), 0x0C);
      EXPECT_EQ(ram(r + 0x0B), 0x22);
      EXPECT_EQ(ram(r + 0x11), 0x0E);
      EXPECT_EQ(ram_word(r + 0x05), 0xFFFB);
      EXPECT_EQ(ram_word(r + 0x08), 0x0200);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, BurstStopsAtAFullList) {
  stub(0x02D859, 3, free_slot_finder(0x1818, 1, 0x20));
  stub(0x04BE35, 3);
  object(kRecord);
  field(0x39) = 3;
  field(0x38) = 5;
  EXPECT_EQ(jsl(bank_01_926A_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D859).size(), 2u);
  EXPECT_EQ(ram(0x1818), 1);
  EXPECT_EQ(field(0x38), 4);
}

// ---- Landed phase, landing children and pieces ---------------------------------------------------------

TEST_F(Bank01Test, LandingChildrenTakeTheRowAndStopAtAFullList) {
  stub(0x02D8C4, 3, free_slot_finder(0x1118, 2, 0x40));
  for (int n = 0; n < 12; n++) {
    set_rom_word(0x06B8AD + 2 * n, (uint16_t)(0x0100 + n));
    set_rom_word(0x06B8C5 + 2 * n, (uint16_t)(0x0200 + n));
    set_rom_word(0x06B8DD + 2 * n, (uint16_t)(0x0300 + n));
    set_rom_word(0x06B8F5 + 2 * n, (uint16_t)(0x0400 + n));
  }
  object(kRecord);
  set_field_word(0x3A, 1);
  set_field_word(0x05, 0x1000);
  set_field_word(0x08, 0xFFF0);
  field(0x11) = 0x5A;
  ram(0x0A0D) = 3;
  EXPECT_EQ(jsr(bank_01_92D3_M1X1), 0u);
  EXPECT_EQ(ram(0x0A0D), 5);
  EXPECT_EQ(field(0x3D), 2);
  EXPECT_EQ(field_word(0x3A), 1);
  for (int n = 0; n < 2; n++) {
    uint16_t r = (uint16_t)(0x1118 + n * 0x40);
    SCOPED_TRACE(n);
    EXPECT_EQ(ram(r), 1);
    EXPECT_EQ(ram(r + 0x0A), 0x18);
    EXPECT_EQ(ram(r + 0x30), 0x0A);
    EXPECT_EQ(ram(r + 0x39), 0x0A);
    EXPECT_EQ(ram(r + 0x11), 0x5A);
    EXPECT_EQ(ram_word(r + 0x05), 0x1104 + n);
    EXPECT_EQ(ram_word(r + 0x08), (uint16_t)(0xFFF0 + 0x0204 + n));
    EXPECT_EQ(ram_word(r + 0x1A), 0x0304 + n);
    EXPECT_EQ(ram_word(r + 0x1C), 0x0404 + n);
  }
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank01Test, LandedPhaseMakesChildrenOnceAndEndsOnTheLastTick) {
  struct Case {
    uint8_t flag, frame, timer, subtype;
    bool children;
    uint8_t want_flag, want_state;
  };
  const Case cases[] = {
      {1, 0x00, 2, 0, false, 1, 2},    {1, 0x05, 2, 0, true, 0xFF, 2},     {0, 0x85, 1, 0, false, 0, 0x0A},
      {1, 0x05, 2, 7, false, 0xFF, 2}, {0xFF, 0x05, 2, 0, false, 0xFF, 2}, {0xFF, 0x83, 2, 0, false, 0xFF, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.flag << " " << (int)c.frame);
    boot();
    stub_frame_services(*this, 0x81);
    stub(0x02D8C4, 3, free_slot_finder(0x10D8, 0, 0x40));
    ram(0x09CC) = 1;
    object(0x1158);
    field(0x01) = 2;
    field(0x37) = c.flag;
    field(0x0F) = c.frame;
    field(0x13) = c.timer;
    field(0x0B) = c.subtype;
    EXPECT_EQ(jsl(bank_01_929A_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D8C4).size(), c.children ? 1u : 0u);
    EXPECT_EQ(field(0x37), c.want_flag);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Test, PieceSpawnerRunsOnEverySixteenthFrameFromTheMaskedRow) {
  const uint8_t frames[] = {0x10, 0x00, 0x11, 0x0F};
  for (uint8_t frame : frames) {
    SCOPED_TRACE(frame);
    boot();
    for (int n = 0; n < 12; n++) {
      set_rom_word(0x06B90D + 2 * n, (uint16_t)(0x0010 + n));
      set_rom_word(0x06B8C5 + 2 * n, (uint16_t)(0x0020 + n));
    }
    stub(0x02D859, 3, free_slot_finder(0x1818, 1, 0x20));
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0xFF); });
    object(kRecord);
    ram(0x09CC) = frame;
    set_field_word(0x3A, 0x0102);
    field(0x3D) = 0x55;
    field(0x11) = 0xFF;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0200);
    EXPECT_EQ(jsr(bank_01_965B_M1X1), 0u);
    bool runs = (frame & 0x0F) == 0;
    EXPECT_EQ(field_word(0x3A), 0x0102);
    EXPECT_EQ(field(0x3D), runs ? 0 : 0x55);
    EXPECT_EQ(calls_to(0x02D859).size(), runs ? 3u : 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    if (!runs) continue;
    EXPECT_EQ(ram(0x1818), 1);
    EXPECT_EQ(ram(0x1818 + 0x02), 0x10);
    EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
    EXPECT_EQ(ram(0x1818 + 0x0B), 0x0D);
    EXPECT_EQ(ram(0x1818 + 0x11), 0x70);
    EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0118);
    EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0228);
    EXPECT_EQ(ram_word(0x1818 + 0x1A), 0);
    EXPECT_EQ(ram_word(0x1818 + 0x1C), 0x01FF);
  }
}

// ---- Slot-8 states and the screen-exit tail ---------------------------------------------------------------

TEST_F(Bank01Test, SlotEightBackToMoveKeepsItsSpeedsAndLeavesOffScreen) {
  stub(0x02D636, 3);
  object(kRecord);
  field(0x01) = 4;
  set_field_word(0x1A, 0xFD00);
  set_field_word(0x1C, 0x0000);
  field(0x0E) = 0;
  EXPECT_EQ(jsl(bank_01_974E_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(field_word(0x1A), 0xFD00);
  EXPECT_TRUE(calls_to(0x02D636).empty());

  field(0x01) = 4;
  field(0x0E) = 0x81;
  EXPECT_EQ(jsl(bank_01_974E_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Test, SlotEightEndTurnsTheRecordOntoTheOtherOne) {
  stub_frame_services(*this, 0x81);
  object(kRecord);
  field(0x00) = 1;
  field(0x01) = 6;
  field(0x02) = 3;
  set_field_word(0x38, 0x1198);
  set_ram_word(0x1198 + 0x05, 0x0345);
  set_ram_word(0x1198 + 0x08, 0x0678);
  field(0x0E) = 0;
  EXPECT_EQ(jsl(bank_01_9761_M1X1), 0u);
  EXPECT_EQ(field(0x0A), 0x1E);
  EXPECT_EQ(field(0x00), 0x41);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x12), 2);
  EXPECT_EQ(field_word(0x05), 0x0345);
  EXPECT_EQ(field_word(0x08), 0x0678);
  ASSERT_EQ(calls_to(0x01802B).size(), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x3B);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Routines built from their effects ------------------------------------------------------------------

TEST_F(Bank01Test, SlotSevenSetUpChoosesTheSpeedPairAndMirrorsIt) {
  struct Case {
    uint16_t nibble;
    uint8_t player_attr;
    uint16_t want_x, want_y;
    uint8_t want_attr;
  };
  // Pairs at DB:$B893: 0 = ($0180, $0400), 1 = ($0000, $0500), 2 = ($0240, $0600).
  const Case cases[] = {
      {0x0003, 0x40, 0x0180, 0x0400, 0x46}, {0x0000, 0x00, 0xFE80, 0x0400, 0x06}, {0x000C, 0x40, 0x0000, 0x0500, 0x46},
      {0x0008, 0x00, 0x0000, 0x0500, 0x06}, {0x0007, 0xFF, 0x0240, 0x0600, 0x76}, {0xFFF4, 0x00, 0xFDC0, 0x0600, 0x06},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nibble);
    boot();
    set_rom(0x00B893, {0x80, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x40, 0x02, 0x00, 0x06});
    stub_frame_services(*this, 0x81);
    stub(0x01A331, 2, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x04); });
    stub(0x018C2F, 2);
    stub(0x02DF16, 3, [](CpuState *cpu) { cpu->c = 0; });
    object(kRecord);
    set_ram_word(0x0A0F, c.nibble);
    ram(0x09E9) = c.player_attr;
    EXPECT_EQ(jsl(bank_01_9154_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x3C), 0x04);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(field_word(0x1A), c.want_x);
    EXPECT_EQ(field_word(0x1C), c.want_y);
    EXPECT_EQ(field_word(0x1E), 0x0020);
    EXPECT_EQ(field_word(0x20), 0xB87F);
    EXPECT_EQ(field_word(0x31), 0xDE72);
    EXPECT_EQ(field(0x16), 5);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 2);
    EXPECT_EQ(calls_to(0x02DF16)[0].m, 0);
  }
}

TEST_F(Bank01Test, SlotSevenSetUpCarryPathRunsTheCountdownAtOnce) {
  stub_frame_services(*this, 0x81);
  stub(0x01A331, 2, [](CpuState *cpu) { cpu->A &= 0xFF00; });
  stub(0x018C2F, 2);
  stub(0x02DF16, 3, [](CpuState *cpu) { cpu->c = 1; });
  stub(0x02D859, 3, free_slot_finder(0x1818, 0, 0x20));
  object(kRecord);
  field(0x02) = 0;
  set_field_word(0x1A, 0x1234);
  EXPECT_EQ(jsl(bank_01_9154_M1X1), 0u);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(field(0x30), 1);
  EXPECT_EQ(field(0x38), 0x13);
  EXPECT_EQ(field(0x39), 0x3B);
  EXPECT_EQ(field(0x3C), 0);
  EXPECT_EQ(field_word(0x1A), 0x1234);
  EXPECT_TRUE(calls_to(0x04B967).empty());
  EXPECT_TRUE(calls_to(0x02D636).empty());
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Test, SlotSixteenSetUpVariantsAndContactRecords) {
  struct Case {
    uint8_t subtype, facing;
    bool carry;
    uint16_t want_x, want_y;
    size_t spawns;
    uint8_t want_count, want_substate;
  };
  const Case cases[] = {
      {0x00, 0x40, false, 0x00C0, 0x0500, 1, 3, 0}, {0x00, 0x00, false, 0xFF40, 0x0500, 1, 3, 0},
      {0x80, 0x40, false, 0x0200, 0x0300, 0, 4, 0}, {0x80, 0x00, false, 0xFE00, 0x0300, 0, 4, 0},
      {0x0A, 0x00, false, 0x7777, 0x7777, 0, 4, 4}, {0x00, 0x00, true, 0x7777, 0x7777, 0, 3, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << (int)c.facing << " " << c.carry);
    boot();
    stub_frame_services(*this, 0x81);
    stub(0x01A331, 2, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x01); });
    stub(0x018C2F, 2);
    bool carry = c.carry;
    stub(0x02DF16, 3, [carry](CpuState *cpu) { cpu->c = carry; });
    stub(0x018CA4, 3, [](CpuState *cpu) {
      if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
    });
    stub(0x02D8C4, 3, free_slot_finder(0x1118, 9, 0x40, true));
    stub(0x04BE35, 3);
    stub(0x02D859, 3, free_slot_finder(0x1818, 0, 0x20));
    object(kRecord);
    field(0x0A) = 0x10;
    field(0x0B) = c.subtype;
    field(0x37) = 0xFF;
    field(0x3E) = 0xFF;
    set_field_word(0x1A, 0x7777);
    set_field_word(0x1C, 0x7777);
    ram(0x09E9) = c.facing;
    ram(0x0A0D) = 3;
    ram(0x0A55) = 7;
    EXPECT_EQ(jsl(bank_01_947E_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(ram(0x0A55), 8);
    EXPECT_EQ(ram(0x0A0D), c.want_count);
    EXPECT_EQ(field(0x3C), 1);
    EXPECT_EQ(field_word(0x31), 0xDE72);
    EXPECT_EQ(field_word(0x1A), c.want_x);
    EXPECT_EQ(field_word(0x1C), c.want_y);
    EXPECT_EQ(calls_to(0x02D8C4).size(), c.spawns);
    if (c.spawns) {
      EXPECT_EQ(ram(0x1118), 1);
      EXPECT_EQ(ram(0x1118 + 0x0A), 0x10);
      EXPECT_EQ(ram(0x1118 + 0x0B), 0x80);
    }
    if (c.subtype == 0x0A) {
      EXPECT_EQ(field(0x37), 0);
      EXPECT_EQ(field(0x3E), 0);
      EXPECT_EQ(field_word(0x20), 0xB889);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0A);
    } else if (!c.carry) {
      EXPECT_EQ(field_word(0x20), 0xB875);
      EXPECT_EQ(field(0x1E), 0x38);
      EXPECT_EQ(field(0x39), 5);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0C);
    } else {
      EXPECT_EQ(field(0x38), 0x13);
      EXPECT_EQ(field(0x39), 0x3B);
      EXPECT_TRUE(calls_to(0x04B967).empty());
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank01Test, SlotSixteenFlightReactsToContactsAndCounts) {
  struct Case {
    uint8_t substate, frame, contact, attr, countdown, probe;
    uint16_t want_x, want_y;
    uint8_t want_attr, want_index, want_subtype, want_state, want_substate;
  };
  const Case cases[] = {
      // side contact: facing and X speed reversed, Y speed kept
      {2, 0, 0x03, 0x46, 5, 0, 0xFE80, 0xFB80, 0x06, 0, 0x0B, 2, 2},
      // bit 2 throws up, mirrored by the facing
      {2, 0, 0x04, 0x46, 5, 0, 0x0100, 0x0500, 0x46, 2, 0x07, 2, 2},
      // higher bits throw down; the last contact closes the record
      {2, 0, 0x10, 0x06, 1, 0, 0xFF00, 0xFB00, 0x06, 1, 0x0A, 0x0A, 2},
      // probe $0E: thrown up, closed, countdown untouched
      {2, 0, 0x00, 0x06, 5, 0x0E, 0xFF00, 0x0500, 0x06, 2, 0x07, 0x0A, 2},
      // sub-state 0 with the launch animation's closing frame: switch and flight at once
      {0, 0x80, 0x04, 0x06, 5, 0, 0xFF00, 0x0500, 0x06, 2, 0x07, 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.contact << " " << (int)c.probe);
    boot();
    set_rom(0x00B887, {0});
    stub_frame_services(*this, 0x81);
    uint8_t probe = c.probe, contact = c.contact;
    stub(0x04BE4F, 3, [probe](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | probe); });
    stub(0x04C0F7, 3, [contact](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = contact; });
    stub(0x018CA4, 3, [](CpuState *cpu) {
      if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
    });
    stub(0x02D8C4, 3, free_slot_finder(0x1118, 9, 0x40, true));
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = c.substate;
    field(0x0F) = c.frame;
    field(0x11) = c.attr;
    field(0x39) = c.countdown;
    set_field_word(0x1A, 0x0180);
    set_field_word(0x1C, 0xFA80);
    ram(0x09CC) = 1;
    EXPECT_EQ(jsl(c.substate == 0 ? bank_01_9555_M1X1 : bank_01_9563_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(field_word(0x1A), c.want_x);
    EXPECT_EQ(field_word(0x1C), c.want_y);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(field(0x3A), c.want_index);
    EXPECT_EQ(field(0x3B), 0);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x39), c.probe == 0x0E ? c.countdown : c.countdown - 1);
    ASSERT_EQ(calls_to(0x02D8C4).size(), 1u);
    EXPECT_EQ(ram(0x1118 + 0x0B), c.want_subtype);
    ASSERT_EQ(calls_to(0x01802B).size(), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x42);
    EXPECT_EQ(calls_to(0x04B967).size(), c.substate == 0 ? 1u : 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, SlotSixteenFlightCapsTheFallAndThinsTheProbe) {
  struct Case {
    uint16_t speed, want;
    uint8_t subtype, frame;
    size_t probes;
  };
  const Case cases[] = {{0xFA80, 0xFB80, 0, 1, 1},
                        {0x8000, 0xFB00, 1, 0, 1},
                        {0xFC00, 0xFC00, 1, 1, 0},
                        {0x7BFF, 0x7BFF, 0, 0, 1},
                        {0x7C00, 0xFB00, 0, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    boot();
    stub_frame_services(*this, 0x81);
    stub(0x04BE4F, 3, [](CpuState *cpu) { cpu->A &= 0xFF00; });
    stub(0x04C0F7, 3, [](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = 0; });
    object(kRecord);
    field(0x02) = 2;
    field(0x0B) = c.subtype;
    ram(0x09CC) = c.frame;
    set_field_word(0x1C, c.speed);
    EXPECT_EQ(jsl(bank_01_9563_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), c.want);
    EXPECT_EQ(calls_to(0x04BE4F).size(), c.probes);
    EXPECT_EQ(calls_to(0x04C0F7).size(), 1u);
  }
}

TEST_F(Bank01Test, SlotThirtyStartMakesTheCompanionAndDispatches) {
  set_rom(0x00B939, {0x11, 0x22, 0x33});
  stub(0x02D873, 3, free_slot_finder(0x0B48, 4, 0x20));
  stub(0x04B94A, 3);
  stub(0x02D636, 3);
  object(kRecord);
  field(0x02) = 0;
  field(0x03) = 6;
  field(0x0E) = 0x81;
  field(0x3E) = 9;
  g_cpu.A = 0xAB00;
  EXPECT_EQ(jsl(bank_01_97BC_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(ram(0x0B48), 1);
  EXPECT_EQ(ram(0x0B48 + 0x0A), 3);
  EXPECT_EQ(ram(0x0B48 + 0x0B), 6);
  EXPECT_EQ(ram_word(0x0B48 + 0x0C), kRecord);
  EXPECT_EQ(field(0x37), 0x33);
  EXPECT_EQ(field(0x3E), 0);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  EXPECT_EQ(g_cpu.x, 1);

  boot();
  stub(0x02D873, 3, free_slot_finder(0x0B48, 0, 0x20));
  stub(0x04B94A, 3);
  stub(0x02D636, 3);
  object(kRecord);
  field(0x37) = 0x44;
  field(0x3E) = 9;
  field(0x0E) = 0;
  EXPECT_EQ(jsl(bank_01_97BC_M1X1), 0u);
  EXPECT_EQ(field(0x37), 0x44);
  EXPECT_EQ(field(0x3E), 9);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_TRUE(calls_to(0x02D636).empty());
}

// ---- Frame -------------------------------------------------------------------------------------------------

TEST_F(Bank01Test, RootsHandOddOrLargeStatesToTheInterpreter) {
  // The word read at $9148 + 3 is set to $9999, where an RTL returns to the stub; a state
  // of $0C reads the first word of the set-up routine's code, where the test puts $999B.
  struct Case {
    uint8_t state;
    uint32_t word_at;
    uint16_t target;
  };
  const Case cases[] = {{0x03, 0x01914B, 0x9999}, {0x0C, 0x019154, 0x999B}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    boot();
    set_rom_word(c.word_at, c.target);
    set_rom(0x010000 | c.target, {0x6B});
    object(kRecord);
    field(0x01) = c.state;
    uint32_t hits = interp_tier_hit_count();
    EXPECT_EQ(jsl(bank_01_9143_M1X1), 0u);
    EXPECT_EQ(interp_tier_hit_count(), hits + 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

}  // namespace
