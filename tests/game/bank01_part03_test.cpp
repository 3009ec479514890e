// Tests of the translated routines of $01:9800-$01:9FFF: the slot-30 flight, target search
// and leave steps; the slot-9 set-up, record creator, hold counter, turn-around, group test,
// follow step and fall; the slot-27 set-up, collision-set chooser and break-up.
#include "game/bank01_part03.h"

#include <gtest/gtest.h>

#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

constexpr uint16_t kRecord = 0x1118;

// The vertical-flip mirror: A negated when bit 7 of +$11 is set.
void mirror_by_vflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x80) cpu->A = (uint16_t)(0 - cpu->A);
}
// The horizontal-flip mirror: A negated when bit 6 of +$11 is set.
void mirror_by_hflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
}

// ---- Slot-30 flight, target search and leave steps ------------------------------------------------

TEST_F(Bank01Test, SteeringFlightLeavesWhenTheLifetimeReachesB4) {
  struct Case {
    uint8_t lifetime;
    bool leaves;
  };
  const Case cases[] = {{0xB3, true}, {0xB4, true}, {0xFE, true}, {0xFF, false}, {0x10, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.lifetime);
    boot();
    stub(0x02D78E, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3);
    stub(0x04D323, 3, [](CpuState *cpu) { cpu->A = 0x0001; });
    set_rom(0x06E18E, {0, 0, 0, 0, 0x80, 0x00, 0x00, 0xC0});
    object(kRecord);
    set_field_word(0x3A, 0x0D18);
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x03) = 1;
    field(0x0E) = 0x81;
    field(0x30) = 4;
    field(0x37) = c.lifetime;
    EXPECT_EQ(jsl(bank_01_982A_M1X1), 0u);
    EXPECT_EQ(field(0x37), (uint8_t)(c.lifetime + 1));
    EXPECT_EQ(field(0x01), c.leaves ? 0x0A : 2);
    EXPECT_EQ(field(0x02), c.leaves ? 0 : 2);
    EXPECT_EQ(field(0x30), c.leaves ? 5 : 4);
    EXPECT_EQ(calls_to(0x02D78E).size(), c.leaves ? 0u : 1u);
    EXPECT_EQ(calls_to(0x04D323).size(), c.lifetime == 0xFF ? 1u : 0u);
    if (c.lifetime == 0xFF) {
      EXPECT_EQ(field_word(0x1A), 0x0100);
      EXPECT_EQ(field_word(0x1C), 0x8000);
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank01Test, TargetSearchPicksTheStrictlyCloserHurtableRecord) {
  // Damage table: column 0 -> offset $10 (+ type 2: byte $12 = 5), column 1 -> $20 ($22 = 0).
  set_rom_word(0x06E4A5, 0x0010);
  set_rom_word(0x06E4A7, 0x0020);
  set_rom(0x06E4A5 + 0x12, {5});
  set_rom(0x06E4A5 + 0x22, {0});
  struct Candidate {
    uint16_t record;
    uint8_t column;
    uint16_t x, y;
  };
  const Candidate candidates[] = {
      {0x0D18, 0, 0x0900, 0x0900},  // far
      {0x0D58, 0, 0x07F6, 0x080A},  // closest in both
      {0x0D98, 1, 0x0801, 0x0801},  // not hurt by type 2
      {0x0DD8, 0, 0x0800, 0x0800},  // the partner
      {0x0E18, 0, 0x0801, 0x0900},  // closer in X only
  };
  for (const Candidate &c : candidates) {
    ram(c.record) = 1;
    ram(c.record + 1) = 2;
    ram(c.record + 0x0E) = 0x81;
    ram(c.record + 0x28) = c.column;
    set_ram_word(c.record + 5, c.x);
    set_ram_word(c.record + 8, c.y);
  }
  ram(0x0E58) = 1;  // in use but in state 0
  ram(0x0E58 + 0x0E) = 0x81;
  set_ram_word(0x1B800 + 0x0D58, 0xABCD);
  object(kRecord);
  field(0x0A) = 2;
  set_field_word(0x38, 0x0DD8);
  set_field_word(0x05, 0x0800);
  set_field_word(0x08, 0x0800);
  widths(0, 0);
  EXPECT_EQ(jsr(bank_01_9927_M0X0), 0u);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(g_cpu.A, 0xABCD);
  EXPECT_EQ(field_word(0x3C), 6);
  EXPECT_EQ(ram_word(0x1B800), 0x0D18);
  EXPECT_EQ(ram_word(0x1B802), 0x0D58);
  EXPECT_EQ(ram_word(0x1B804), 0x0E18);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 0);

  for (const Candidate &c : candidates) ram(c.record) = 0;
  EXPECT_EQ(jsr(bank_01_9927_M0X0), 0u);
  EXPECT_EQ(g_cpu.c, 0);
  EXPECT_EQ(field_word(0x3C), 0);
}

TEST_F(Bank01Test, StateTenWaitsOneFrameThenDeletes) {
  stub(0x02D933, 3);
  object(kRecord);
  field(0x02) = 0;
  ram(0x0A0D) = 0;
  ram(0x0A61) = 5;
  EXPECT_EQ(jsl(bank_01_99FA_M1X1), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_TRUE(calls_to(0x02D933).empty());
  EXPECT_EQ(jsl(bank_01_99FA_M1X1), 0u);
  EXPECT_EQ(ram(0x0A0D), 0xFF);
  EXPECT_EQ(ram(0x0A61), 4);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
}

// ---- Slot-9 object ----------------------------------------------------------------------------------

TEST_F(Bank01Test, SlotNineLeaderMakesItsMembersWhileRecordsLast) {
  set_rom(0x00B998, {0x40, 0x01, 0xC0, 0xFE});
  stub(0x02D8C4, 3, free_slot_finder(0x10D8, 1, 0x40));
  stub(0x01802B, 3);
  stub(0x00872F, 3);
  stub(0x04B967, 3);
  stub(0x02D636, 3);
  object(0x1158);
  field(0x0A) = 0x09;
  field(0x0B) = 0x40;
  set_ram_word(0x09DD, 0x0300);
  set_ram_word(0x09E0, 0x0005);
  ram(0x09E9) = 0xFF;
  ram(0x0A0D) = 2;
  EXPECT_EQ(jsl(bank_01_9A1C_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x02D8C4).empty());  // sub-type $40 is a member
  EXPECT_EQ(field_word(0x1A), 0x0140);
  EXPECT_EQ(field_word(0x1C), 0xFEC0);
  EXPECT_EQ(field_word(0x08), 0xFFFD);
  EXPECT_EQ(field_word(0x3D), 0x0005);
  EXPECT_EQ(field(0x11), 0x36);
  EXPECT_EQ(field(0x3A), 0x80);

  boot();
  stub(0x02D8C4, 3, free_slot_finder(0x10D8, 1, 0x40));
  stub(0x01802B, 3);
  stub(0x00872F, 3);
  stub(0x04B967, 3);
  stub(0x02D636, 3);
  object(0x1158);
  field(0x0A) = 0x09;
  field(0x0B) = 0;
  field(0x11) = 0x46;
  ram(0x0A0D) = 2;
  EXPECT_EQ(jsl(bank_01_9A1C_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D8C4).size(), 2u);
  EXPECT_EQ(ram(0x0A0D), 3);
  EXPECT_EQ(ram(0x10D8), 0x48);
  EXPECT_EQ(ram(0x10D8 + 0x0A), 0x09);
  EXPECT_EQ(ram(0x10D8 + 0x0B), 1);
  EXPECT_EQ(ram(0x10D8 + 0x01), 0);
  ASSERT_EQ(calls_to(0x01802B).size(), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x3C);
  ASSERT_EQ(calls_to(0x00872F).size(), 1u);
  EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, 0x38);
}

TEST_F(Bank01Test, RecordCreatorKeepsTheCallersWidths) {
  for (int x : {0, 1}) {
    SCOPED_TRACE(x);
    boot();
    stub(0x02D8C4, 3, free_slot_finder(0x10D8, 0, 0x40));
    object(0x1158);
    widths(1, x);
    g_cpu.A = 0x0001;
    EXPECT_EQ(jsr(x ? bank_01_9AA1_M1X1 : bank_01_9AA1_M1X0), 0u);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.x, x);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank01Test, HoldCounterCountsToFourAndStopsAtEighty) {
  struct Case {
    uint8_t hp, substate, hold, count, flags;
    uint8_t want_count, want_flags;
  };
  const Case cases[] = {
      {0x80, 0x00, 0x40, 5, 0xC0, 0, 0x80},        // no hit points: reset
      {0x05, 0x18, 0x40, 5, 0xC0, 0, 0x80},        // sub-state $18: reset
      {0x05, 0x00, 0x00, 5, 0x80, 5, 0x80},        // no hold: unchanged
      {0x05, 0x00, 0x40, 2, 0x80, 3, 0x80},        // counting
      {0x05, 0x00, 0x40, 3, 0x80, 4, 0xC0},        // reaches 4
      {0x05, 0x00, 0x40, 0x7F, 0x80, 0x80, 0xC0},  // $80 - 4 is positive: still held
      {0x05, 0x00, 0x40, 0x80, 0x80, 0x80, 0x80},  // stopped
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.hp << " " << (int)c.count);
    boot();
    object(kRecord);
    ram(0x09FF) = c.hp;
    ram(0x09DA) = c.substate;
    ram(0x0A13) = c.hold;
    field(0x37) = c.count;
    field(0x3A) = c.flags;
    EXPECT_EQ(jsr(bank_01_9BE4_M1X1), 0u);
    EXPECT_EQ(field(0x37), c.want_count);
    EXPECT_EQ(field(0x3A), c.want_flags);
  }
}

TEST_F(Bank01Test, TurnAroundAttemptRefusesOrTurnsWithMirroredSpeeds) {
  struct Case {
    uint8_t hp, turns, flags;
    bool counter_empty, turns_around;
    uint8_t want_hold;
  };
  const Case cases[] = {
      {0x00, 0, 0x40, false, false, 7}, {0x05, 3, 0x40, false, false, 0}, {0x05, 0, 0x00, false, false, 0},
      {0x05, 0, 0x40, true, false, 0},  {0x05, 0, 0x40, false, true, 0},  {0x05, 2, 0x40, false, true, 0x80},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.hp << " " << (int)c.turns << " " << (int)c.flags);
    boot();
    set_rom(0x00B9A4, {0x00, 0x02, 0x00, 0xFF});
    bool empty = c.counter_empty;
    stub(0x04A556, 3, [empty](CpuState *cpu) { cpu->c = empty; });
    stub(0x04B967, 3);
    stub(0x018CB3, 3, mirror_by_vflip);
    object(kRecord);
    ram(0x09FF) = c.hp;
    field(0x0B) = 0;
    field(0x11) = 0x06;
    field(0x37) = 7;
    field(0x3A) = c.flags;
    field(0x3F) = c.turns;
    field(0x02) = 4;
    EXPECT_EQ(jsr(bank_01_9C17_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.turns_around ? 0 : 1);
    EXPECT_EQ(field(0x37), c.want_hold);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    if (c.turns_around) {
      EXPECT_EQ(field(0x3F), c.turns + 1);
      EXPECT_EQ(field(0x11), 0x86);
      EXPECT_EQ(field(0x02), 0);
      EXPECT_EQ(field(0x38), 0x10);
      EXPECT_EQ(field_word(0x1A), 0xFE00);
      EXPECT_EQ(field_word(0x1C), 0x0100);
      EXPECT_EQ(field(0x3A), 0x40);
    } else {
      EXPECT_EQ(field(0x3A), 0);
      EXPECT_EQ(field(0x02), 4);
    }
  }
}

TEST_F(Bank01Test, GroupTestNeedsAllThreeMembersPresent) {
  const uint8_t sets[][3] = {{0x80, 0x80, 0x80}, {0x00, 0x80, 0x80}, {0x80, 0x7F, 0x80}, {0x80, 0x80, 0x40}};
  for (int i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    boot();
    ram(0x1112) = sets[i][0];
    ram(0x1152) = sets[i][1];
    ram(0x1192) = sets[i][2];
    EXPECT_EQ(jsr(bank_01_9C8B_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, i == 0 ? 0 : 1);
  }
}

TEST_F(Bank01Test, FollowStepAddsThePlayersMovement) {
  object(kRecord);
  set_field_word(0x05, 0x0100);
  set_field_word(0x08, 0x0010);
  set_field_word(0x3B, 0x0200);
  set_field_word(0x3D, 0x0020);
  set_ram_word(0x09DD, 0x01F0);
  set_ram_word(0x09E0, 0x0000);
  EXPECT_EQ(jsr(bank_01_9CA0_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x00F0);
  EXPECT_EQ(field_word(0x08), 0xFFF0);
  EXPECT_EQ(field_word(0x3B), 0x01F0);
  EXPECT_EQ(field_word(0x3D), 0x0000);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank01Test, FallLimitsTheSpeedBeforeAccelerating) {
  struct Case {
    uint8_t timer, onscreen;
    uint16_t speed, want_speed;
    uint8_t want_state;
    size_t moves;
  };
  const Case cases[] = {{0, 0x81, 0xFB00, 0xFC00, 2, 1},
                        {0, 0x81, 0xFD00, 0xFD00, 2, 1},
                        {0, 0x81, 0x7C01, 0xFC00, 2, 1},
                        {0, 0x00, 0xFB00, 0xFB00, 0x0A, 0},
                        {3, 0x00, 0xFB00, 0xFB00, 2, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    boot();
    stub(0x02D6F8, 3);
    stub(0x02D636, 3);
    object(kRecord);
    field(0x01) = 2;
    field(0x38) = c.timer;
    field(0x0E) = c.onscreen;
    set_field_word(0x1C, c.speed);
    EXPECT_EQ(jsl(bank_01_9BBB_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), c.want_speed);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(calls_to(0x02D6F8).size(), c.moves);
    if (c.timer) EXPECT_EQ(field(0x38), c.timer - 1);
  }
}

TEST_F(Bank01Test, SubStateFourTurnsOrFallsWhenItsTimerEnds) {
  struct Case {
    uint8_t subtype, leader_substate;
    bool refused;
    uint8_t want_substate;
    size_t records;
  };
  const Case cases[] = {{0, 0, false, 0, 0}, {0, 0, true, 6, 1}, {1, 3, false, 6, 1}, {1, 0, false, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << c.refused);
    boot();
    set_rom(0x00B9A4, {0, 0, 0, 0, 0, 0, 0, 0});
    ram(0x09FF) = c.refused ? 0 : 5;
    bool refused = c.refused;
    stub(0x04A556, 3, [refused](CpuState *cpu) { cpu->c = refused; });
    stub(0x04B967, 3);
    stub(0x04B94A, 3);
    stub(0x02D636, 3);
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0xFF); });
    stub(0x018CB3, 3);
    stub(0x02D8C4, 3, free_slot_finder(0x1218, 4, 0x40));
    ram(0x1112) = ram(0x1152) = ram(0x1192) = 0xC0;
    ram(0x10DA) = c.leader_substate;
    object(0x1118);
    field(0x02) = 4;
    field(0x0B) = c.subtype;
    field(0x38) = 1;
    field(0x3A) = 0xC0;
    EXPECT_EQ(jsl(bank_01_9B4C_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(calls_to(0x02D8C4).size(), c.records);
    if (c.want_substate == 6) {
      EXPECT_EQ(field(0x38), 0x11);
      EXPECT_EQ(field(0x39), 6);
      EXPECT_EQ(field(0x3A) & 0x80, 0x80);
      EXPECT_EQ(ram(0x1218 + 0x0A), 0x1B);
      EXPECT_EQ(ram(0x1218 + 0x0B), c.subtype | 0x10);
    } else {
      EXPECT_EQ(field(0x38), 0x10);
    }
  }
}

// ---- Slot-27 object ----------------------------------------------------------------------------------

TEST_F(Bank01Test, SlotTwentySevenSetUpPlacesPinnedAndLaunchedVariants) {
  set_rom(0x00B983, {0x05, 0x86});
  set_rom(0x00B989, {0x10, 0x00, 0x20, 0x00, 0x11, 0x00, 0x22, 0x00});
  set_rom(0x00B995, {0x03, 0x84});
  set_rom(0x00B9B0, {0x30, 0x00, 0x40, 0x00, 0x31, 0x00, 0x41, 0x00});
  set_rom(0x06B980, {0x00, 0x01});
  set_rom(0x06E18E, {0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00});
  struct Case {
    uint8_t subtype, leader_attr;
    uint8_t want_entry, want_attr, want_substate;
    uint16_t want_x, want_y, want_vx, want_vy;
  };
  const Case cases[] = {
      {0x00, 0x00, 0x05, 0x00, 0, 0x1010, 0x2020, 0x7777, 0x7777},
      {0x01, 0x00, 0x06, 0x40, 0, 0x1011, 0x2022, 0x7777, 0x7777},
      {0x10, 0x80, 0x03, 0x80, 4, 0x1030, 0x1FC0, 0x0040, 0xFF80},
      {0x11, 0x00, 0x04, 0x40, 4, 0x1031, 0x2041, 0x00C0, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.subtype);
    boot();
    set_rom(0x00B983, {0x05, 0x86});
    set_rom(0x00B989, {0x10, 0x00, 0x20, 0x00, 0x11, 0x00, 0x22, 0x00});
    set_rom(0x00B995, {0x03, 0x84});
    set_rom(0x00B9B0, {0x30, 0x00, 0x40, 0x00, 0x31, 0x00, 0x41, 0x00});
    set_rom(0x06B980, {0x00, 0x01});
    set_rom(0x06E18E, {0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00});
    stub(0x01802B, 3);
    stub(0x04B967, 3);
    stub(0x02D636, 3);
    stub(0x018CB3, 3, mirror_by_vflip);
    object(0x1198);
    field(0x0B) = c.subtype;
    field(0x11) = 0x00;
    ram(0x10E9) = c.leader_attr;
    set_ram_word(0x09DD, 0x1000);
    set_ram_word(0x09E0, 0x2000);
    set_field_word(0x1A, 0x7777);
    set_field_word(0x1C, 0x7777);
    EXPECT_EQ(jsl(bank_01_9CE4_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x16), 0x0B);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(field(0x11), c.want_attr);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.want_entry);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, c.subtype & 0xF0 ? 0x3E : 0x3D);
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), c.want_y);
    EXPECT_EQ(field_word(0x1A), c.want_vx);
    EXPECT_EQ(field_word(0x1C), c.want_vy);
    if (!(c.subtype & 0xF0)) EXPECT_EQ(field_word(0x20), c.subtype ? 0xB944 : 0xB940);
  }
}

TEST_F(Bank01Test, CollisionSetChooserFollowsRowFrameAndTimer) {
  struct Case {
    uint8_t subtype, frame, timer;
    uint16_t want;
  };
  const Case cases[] = {{0x10, 0x85, 0, 0xB968 + 0x14}, {0x11, 0x85, 1, 0xB948 + 0x14}, {0x11, 0x05, 0, 0xB948 + 0x14},
                        {0x11, 0x15, 0, 0xB95C},        {0x11, 0x25, 0, 0xB960},        {0x11, 0xB5, 0, 0xB964}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << (int)c.frame << " " << (int)c.timer);
    boot();
    object(kRecord);
    field(0x0B) = c.subtype;
    field(0x0C) = 0xFF;
    field(0x0F) = c.frame;
    field(0x10) = 0xFF;
    field(0x13) = c.timer;
    field(0x14) = 0xFE;
    EXPECT_EQ(jsr(bank_01_9E8A_M1X1), 0u);
    EXPECT_EQ(field_word(0x20), c.want);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank01Test, BreakUpSpawnsOneFragmentPerListEntry) {
  // Frame 12: list start byte at $9FA0 + 2 = 5; entries at 5 (dir 1, +3, -2) and 8 (dir 0, -4, +1).
  set_rom(0x019FA0, {0x00, 0x00, 0x05, 0x00, 0x00, 0x01, 0x03, 0xFE, 0x00, 0xFC, 0x01, 0xFF});
  set_rom(0x06E18E, {0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00});
  stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20));  // fragments go to the small object list
  stub(0x018CA4, 3, mirror_by_hflip);
  stub(0x018CB3, 3, mirror_by_vflip);
  object(0x1198);
  field(0x17) = 0x8C;
  field(0x11) = 0x40;
  field(0x18) = 0x22;
  set_field_word(0x05, 0x0100);
  set_field_word(0x08, 0x0200);
  EXPECT_EQ(jsl(bank_01_9ED1_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(field_word(0x3B), 0x000B);
  EXPECT_EQ(calls_to(0x02D859).size(), 2u);
  const uint16_t want[2][4] = {{0xFF40, 0x0100, 0x00FD, 0x01FE}, {0xFFC0, 0x0080, 0x0104, 0x0201}};
  for (int n = 0; n < 2; n++) {
    SCOPED_TRACE(n);
    uint16_t r = (uint16_t)(0x1818 + n * 0x20);
    EXPECT_EQ(ram(r), 0x48);
    EXPECT_EQ(ram(r + 0x02), 0x1C);
    EXPECT_EQ(ram(r + 0x0A), 0x10);
    EXPECT_EQ(ram(r + 0x0B), 0x11);
    EXPECT_EQ(ram(r + 0x11), 0x40);
    EXPECT_EQ(ram(r + 0x18), 0x22);
    EXPECT_EQ(ram_word(r + 0x1A), want[n][0]);
    EXPECT_EQ(ram_word(r + 0x1C), want[n][1]);
    EXPECT_EQ(ram_word(r + 0x05), want[n][2]);
    EXPECT_EQ(ram_word(r + 0x08), want[n][3]);
  }
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 0);
}

}  // namespace
