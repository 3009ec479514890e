// Tests of the translated routines of $01:B000-$01:B7FF: the target claim, the player-side
// test, the slot-18 tree, the slot-19 parent and children and the slot-20 set-up (with the
// routines built from their effects).
#include "game/bank01_part06.h"

#include <gtest/gtest.h>

#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

constexpr uint16_t kRecord = 0x1118;

void mirror_by_hflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
}
void stub_services(Bank01Test &t) {
  for (uint32_t pc :
       {0x02D636u, 0x02D933u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x01802Bu, 0x02D6F8u, 0x00872Fu, 0x04D5A2u, 0x018C7Cu})
    t.stub(pc, 3);
  t.stub(0x018CA4, 3, mirror_by_hflip);
}

TEST_F(Bank01Test, PlayerSideTestClearsTheCountersUnlessAllowed) {
  struct Case {
    uint8_t flags, substate;
    bool clears;
  };
  const Case cases[] = {
      {0x40, 0x00, false}, {0x00, 0x00, true}, {0x40, 0x1E, true}, {0x40, 0x30, true}, {0x40, 0x3A, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.flags << " " << (int)c.substate);
    boot();
    stub(0x01802B, 3);
    ram(0x0A0F) = c.flags;
    ram(0x09DA) = c.substate;
    set_ram(0x0A30, {1, 1, 1, 1});
    ram(0x0A67) = 1;
    EXPECT_EQ(jsl(bank_01_B163_M1X1), 0u);
    EXPECT_EQ(ram(0x0A30), c.clears ? 0 : 1);
    EXPECT_EQ(ram(0x0A31), 1);
    EXPECT_EQ(ram(0x0A67), c.clears ? 0 : 1);
    EXPECT_EQ(calls_to(0x01802B).size(), c.clears ? 1u : 0u);
    if (!c.clears) EXPECT_EQ(g_cpu.z, c.substate == 0x3A ? 1 : 0);
  }
}

TEST_F(Bank01Test, TargetClaimSkipsClaimedRecordsAndRegistersTheChoice) {
  set_rom_word(0x06E4A5, 0x0010);
  set_rom(0x06E4A5 + 0x10 + 0x11, {3});
  for (uint16_t r : {0x0D18, 0x0D58, 0x0D98}) {
    ram(r) = 1;
    ram(r + 1) = 2;
    ram(r + 0x0E) = 0x81;
  }
  ram(0x0D98 + 0x30) = 1;             // busy
  set_ram_word(0x1B800 + 4, 0x0D18);  // claimed by slot 2
  object(kRecord);
  field(0x0A) = 0x11;
  field(0x0B) = 0x43;
  EXPECT_EQ(jsr(bank_01_B025_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(field_word(0x3C), 2);
  EXPECT_EQ(field_word(0x0C), 0x0D58);
  EXPECT_EQ(ram_word(0x1B800 + 6), 0x0D58);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);

  ram(0x0D58) = 0;
  EXPECT_EQ(jsr(bank_01_B025_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 0);
}

TEST_F(Bank01Test, SlotEighteenWaitsFollowsAndLeaves) {
  stub_services(*this);
  object(kRecord);
  field(0x01) = 2;
  field(0x02) = 0;
  ram(0x09DA) = 0x72;
  ram(0x0A27) = 0x20;
  EXPECT_EQ(jsl(bank_01_B1A6_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  set_ram_word(0x1E5D, 0x0100);
  set_ram_word(0x1E60, 0x0200);
  field(0x39) = 8;
  EXPECT_EQ(jsl(bank_01_B1A6_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0180);
  EXPECT_EQ(field_word(0x08), 0x0270);
  EXPECT_EQ(field(0x39), 9);
  ASSERT_EQ(calls_to(0x04D5A2).size(), 1u);
  EXPECT_EQ(calls_to(0x04D5A2)[0].x & 0xFF, 3);
  ram(0x09DA) = 0;
  field(0x30) = 4;
  EXPECT_EQ(jsl(bank_01_B1A6_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x30), 5);
}

TEST_F(Bank01Test, SlotNineteenSetUpByRole) {
  struct Case {
    uint8_t subtype, facing;
    uint8_t want_substate, want_angle, want_entry;
    size_t children;
  };
  const Case cases[] = {
      {0, 0x40, 0, 0x10, 4, 2}, {0, 0x00, 0, 0x30, 4, 2}, {1, 0x00, 0x0A, 0, 7, 0}, {2, 0x00, 0x0C, 0, 5, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << (int)c.facing);
    boot();
    stub_services(*this);
    stub(0x018C2F, 2);
    stub(0x02D8C4, 3, free_slot_finder(0x1198, 4, 0x40));
    object(kRecord);
    field(0x0A) = 0x13;
    field(0x0B) = c.subtype;
    ram(0x09E9) = c.facing;
    EXPECT_EQ(jsl(bank_01_B434_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(field(0x39), c.want_angle);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.want_entry);
    EXPECT_EQ(calls_to(0x02D8C4).size(), c.children);
    if (c.children) {
      EXPECT_EQ(field_word(0x1A), c.facing ? 0x0800 : 0xF800);
      EXPECT_EQ(ram(0x1198 + 0x0B), 1);
      EXPECT_EQ(ram(0x11D8 + 0x0B), 2);
      EXPECT_EQ(ram_word(0x1198 + 0x0C), kRecord);
    }
    if (c.subtype == 2) EXPECT_EQ(field(0x38), 2);
  }
}

TEST_F(Bank01Test, SlotNineteenParentReachesHoldsAndGoesLoose) {
  struct Case {
    uint8_t substate, reach, counter, dirs, facing;
    bool placed;
    uint8_t want_substate, want_reach;
    uint16_t want_x;
  };
  const Case cases[] = {
      {0, 3, 1, 0, 0x40, true, 0, 4, 0x0120},         // reach grows, placed 8 x 4 to the right
      {0, 10, 1, 0, 0x00, true, 2, 10, 0x00B0},       // reach 10: hold, placed to the left
      {2, 10, 5, 0x08, 0x40, true, 4, 0x20, 0x0100},  // direction bit: swing, no placement
      {0, 3, 0, 0, 0x00, false, 8, 4, 0x0100},        // loose
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.substate << " " << (int)c.reach);
    boot();
    stub_services(*this);
    bool placed = c.placed;
    stub(0x018C2F, 2, [placed](CpuState *cpu) {
      cpu->c = !placed;
      if (placed) {
        cpu->wram[(uint16_t)(cpu->D + 5)] = 0x00;
        cpu->wram[(uint16_t)(cpu->D + 6)] = 0x01;
      }
    });
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = c.substate;
    field(0x0B) = 0;
    field(0x0E) = 0x81;
    field(0x11) = c.facing;
    field(0x38) = c.reach;
    field(0x3B) = 0;
    field(0x3C) = c.counter;
    set_field_word(0x05, 0x0100);
    ram(0x0A0F) = c.dirs;
    EXPECT_EQ(jsl(bank_01_B521_M1X1), 0u);
    EXPECT_EQ(field(0x3B), 1);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(field(0x38), c.want_reach);
    EXPECT_EQ(field_word(0x05), c.want_x);
    if (c.substate == 2) EXPECT_EQ(field(0x3A), 0xFE);
    if (!c.placed) EXPECT_EQ(field_word(0x1A), 0xF800);
  }
}

TEST_F(Bank01Test, SlotNineteenSwingMovesAlongTheAngle) {
  set_rom(0x00BA86, {0, 0, 0, 0, 0x05, 0xFB});
  for (bool placed : {true, false}) {
    SCOPED_TRACE(placed);
    boot();
    set_rom(0x00BA86, {0, 0, 0, 0, 0x05, 0xFB});
    set_rom(0x00E18E + 8, {0x40, 0x00, 0x80, 0x00});
    stub_services(*this);
    stub(0x018C2F, 2, [placed](CpuState *cpu) { cpu->c = !placed; });
    object(kRecord);
    field(0x02) = 4;
    field(0x3B) = 0;
    field(0x38) = 5;
    field(0x39) = 2;
    field(0x3A) = 2;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0100);
    EXPECT_EQ(jsl(bank_01_B521_M1X1), 0u);
    EXPECT_EQ(field(0x39), 4);
    EXPECT_EQ(field(0x38), 4);
    if (placed) {
      EXPECT_EQ(field_word(0x05), 0x0105);
      EXPECT_EQ(field_word(0x08), 0x00FB);
    } else {
      EXPECT_EQ(field(0x02), 8);
      EXPECT_EQ(field_word(0x1A), 0x0080);
      EXPECT_EQ(field_word(0x1C), 0x0100);
    }
  }
}

TEST_F(Bank01Test, SlotNineteenChildFollowsItsParentsPhases) {
  struct Case {
    uint8_t substate, parent_substate, reach;
    uint8_t want_substate, want_frame;
    bool graphics;
  };
  const Case cases[] = {{0x0C, 0, 5, 0x0C, 0xA1, true},
                        {0x0C, 0, 1, 0x0C, 0x00, false},
                        {0x0C, 2, 5, 0x0E, 0x00, true},
                        {0x10, 4, 5, 0x10, 0xAC, true},
                        {0x12, 6, 3, 0x12, 0x9F, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.substate << " " << (int)c.parent_substate);
    boot();
    stub_services(*this);
    object(0x1198);
    field(0x01) = 2;
    field(0x02) = c.substate;
    field(0x17) = 0;
    set_field_word(0x0C, 0x1158);
    ram(0x1158 + 2) = c.parent_substate;
    ram(0x1158 + 0x38) = c.reach;
    ram(0x1158 + 0x39) = 4;
    ram(0x1158 + 0x11) = 0x46;
    EXPECT_EQ(jsl(bank_01_B6AE_M1X1 != nullptr && c.substate == 0x0C ? bank_01_B6AE_M1X1
                  : c.substate == 0x10                               ? bank_01_B6F6_M1X1
                                                                     : bank_01_B720_M1X1),
              0u);
    EXPECT_EQ(field(0x02), c.want_substate);
    if (c.want_frame) EXPECT_EQ(field(0x17), c.want_frame);
    EXPECT_EQ(calls_to(0x04BCA2).empty(), !c.graphics);
    if (c.substate == 0x12) EXPECT_EQ(field(0x11), 0x46);
  }
}

TEST_F(Bank01Test, SlotNineteenThrownOffMakesASparkAndRunsLoose) {
  stub_services(*this);
  stub(0x02D859, 3, free_slot_finder(0x1818, 1, 0x20));
  object(kRecord);
  field(0x01) = 4;
  field(0x0B) = 0;
  field(0x0E) = 0;
  field(0x11) = 0x40;
  set_field_word(0x33, 0x0123);
  EXPECT_EQ(jsl(bank_01_B75C_M1X1), 0u);
  EXPECT_EQ(field(0x02), 8);
  EXPECT_EQ(field_word(0x1C), 0x0800);
  EXPECT_EQ(field_word(0x1A), 0xF800);
  EXPECT_EQ(ram(0x1818), 0x88);
  EXPECT_EQ(ram(0x1818 + 0x0B), 0x2D);
  EXPECT_EQ(ram(0x1818 + 0x11), 0x00);
  EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0123);
  EXPECT_EQ(calls_to(0x02D6F8).size(), 1u);
  EXPECT_EQ(field(0x01), 0x0A);
}

TEST_F(Bank01Test, SlotTwentySetUpRisesFromThePlayer) {
  stub_services(*this);
  object(kRecord);
  ram(0x09E9) = 0xFF;
  ram(0x0A55) = 1;
  EXPECT_EQ(jsl(bank_01_B7C7_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(ram(0x0A55), 2);
  EXPECT_EQ(field(0x11), 0x76);
  EXPECT_EQ(field_word(0x1C), 0x0300);
  EXPECT_EQ(field(0x1E), 0x20);
  EXPECT_EQ(field_word(0x20), 0xBAC6);
  EXPECT_EQ(calls_to(0x018C7C).size(), 1u);
}

}  // namespace
