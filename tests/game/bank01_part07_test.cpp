// Tests of the translated routines of $01:B800-$01:BFFF: the slot-20 states and burst, the
// slot-22 tree and the slot-23 tree (with the routines built from their effects).
#include "game/bank01_part07.h"

#include <gtest/gtest.h>

#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

constexpr uint16_t kRecord = 0x1118;
// The anchor tables $39:90A0 and $39:9104 as the 512 KiB test image mirrors bank $39 (into $09).
constexpr uint32_t kAnchorTable = 0x0990A0;
constexpr uint32_t kAnchorEntries = 0x099104;

void mirror_by_hflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
}
void stub_services(Bank01Test &t) {
  for (uint32_t pc : {0x02D636u, 0x02D933u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x01802Bu, 0x02D6F8u, 0x02D7C2u, 0x00872Fu,
                      0x018C7Cu, 0x02D9A8u, 0x04A556u, 0x04D757u, 0x04CC0Eu, 0x018B99u})
    t.stub(pc, 3);
  t.stub(0x018CA4, 3, mirror_by_hflip);
}

// ---- Slot 20 ----------------------------------------------------------------------------------------------

TEST_F(Bank01Test, SlotTwentyRisesHoversAndBursts) {
  stub_services(*this);
  stub(0x02D8C4, 3, free_slot_finder(0x1198, 1, 0x40));
  object(kRecord);
  field(0x01) = 2;
  field(0x02) = 2;
  field(0x0E) = 0x81;
  set_field_word(0x1C, 0x0000);
  EXPECT_EQ(jsl(bank_01_B80F_M1X1), 0u);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 1);

  field(0x37) = 7;
  field(0x3D) = 0x0F;
  EXPECT_EQ(jsl(bank_01_B80F_M1X1), 0u);
  EXPECT_EQ(ram(0x1198 + 0x0A), 0x1C);
  EXPECT_EQ(ram(0x1198 + 0x0B), 0x80);
  EXPECT_EQ(field(0x3D), 0);

  field(0x37) = 0xB3;
  field(0x11) = 0xC6;
  set_field_word(0x05, 0x0100);
  EXPECT_EQ(jsl(bank_01_B80F_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(calls_to(0x02D9A8).size(), 6u);
  EXPECT_EQ(field(0x11), 0x06);
  EXPECT_EQ(field_word(0x05), 0x0108);
  EXPECT_EQ(ram(0x0001), 0xC0);
}

// ---- Slot 22 ----------------------------------------------------------------------------------------------

TEST_F(Bank01Test, SlotTwentyTwoStartsInFollowOrFallingMode) {
  for (uint8_t subtype : {0x00, 0x80}) {
    SCOPED_TRACE(subtype);
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x0B) = subtype;
    field(0x11) = 0;
    ram(0x1F64) = 5;
    ram(0x09E9) = 0x40;
    EXPECT_EQ(jsl(bank_01_BAD9_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    if (subtype) {
      EXPECT_EQ(field(0x02), 0x0C);
      EXPECT_EQ(field_word(0x1A), 0x0100);
      EXPECT_EQ(field_word(0x1C), 0x0300);
      EXPECT_EQ(field(0x3A), 0xB4);
      EXPECT_EQ(ram(0x1F64), 5);
    } else {
      EXPECT_EQ(field_word(0x3A), 0x0168);
      EXPECT_EQ(ram(0x1F64), 0);
    }
  }
}

TEST_F(Bank01Test, SlotTwentyTwoReachesTheLimitLineOrStopsShort) {
  for (bool past : {false, true}) {
    SCOPED_TRACE(past);
    boot();
    stub_services(*this);
    stub(0x018C24, 2, [](CpuState *cpu) { cpu->c = 0; });
    stub(0x02DF16, 3, [past](CpuState *cpu) { cpu->c = past; });
    object(kRecord);
    field(0x02) = 0;
    field(0x0F) = 0x80;
    field(0x13) = 1;
    EXPECT_EQ(jsl(bank_01_BB6E_M1X1), 0u);
    EXPECT_EQ(field(0x02), past ? 6 : 2);
    EXPECT_EQ(field_word(0x20), past ? 0xBACE : 0xBACA);
    EXPECT_EQ(field(0x39), past ? 1 : 0);
  }
}

TEST_F(Bank01Test, LineProbeAnswersInZeroAndCarry) {
  struct Case {
    bool y_past, y16_past;
    uint8_t z, c;
  };
  for (const Case &c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{true, true, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.y_past << c.y16_past);
    boot();
    bool a = c.y_past, b = c.y16_past;
    stub(0x02DF16, 3, [a, b](CpuState *cpu) { cpu->c = cpu->A == 0x0100 ? a : b; });
    object(kRecord);
    set_field_word(0x08, 0x0100);
    EXPECT_EQ(jsr(bank_01_BE34_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, c.z);
    EXPECT_EQ(g_cpu.c, c.c);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank01Test, SlotTwentyTwoCountdownEndsWithABurstAndARecord) {
  set_rom(0x00BAE2, {0x09});
  stub_services(*this);
  stub(0x018C24, 2, [](CpuState *cpu) { cpu->c = 0; });
  stub(0x02D8C4, 3, free_slot_finder(0x1198, 1, 0x40, true));
  object(kRecord);
  field(0x02) = 4;
  field(0x39) = 0;
  field(0x12) = 3;
  set_field_word(0x3A, 0x0001);
  set_field_word(0x05, 0x0321);
  EXPECT_EQ(jsl(bank_01_BC07_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(field(0x3A), 0xB4);
  ASSERT_EQ(calls_to(0x02D9A8).size(), 4u);
  EXPECT_EQ(calls_to(0x02D9A8)[0].a & 0xFF, 0x09);
  EXPECT_EQ(ram(0x0000), 3);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x2C);
  EXPECT_EQ(ram(0x1198 + 0x0A), 0x21);
  EXPECT_EQ(ram_word(0x1198 + 0x05), 0x0321);
  EXPECT_EQ(g_cpu.x, 0);
}

TEST_F(Bank01Test, SlotTwentyTwoBobsAtTheLineUntilItsTimeRunsOut) {
  set_rom(0x00BAE6, {0x00, 0x01, 0x00, 0xFF, 0x80, 0x00, 0x80, 0xFF});
  for (uint8_t frame : {0x10, 0x20}) {
    SCOPED_TRACE(frame);
    boot();
    set_rom(0x00BAE6, {0x00, 0x01, 0x00, 0xFF, 0x80, 0x00, 0x80, 0xFF});
    stub_services(*this);
    for (uint32_t pc : {0x02D812u, 0x04C07Fu, 0x04BFAEu, 0x04CA30u}) stub(pc, 3);
    object(kRecord);
    field(0x02) = 0x0A;
    field(0x3A) = 5;
    field(0x0E) = 0x81;
    ram(0x09CC) = frame;
    EXPECT_EQ(jsl(bank_01_BC5F_M1X1), 0u);
    EXPECT_EQ(field(0x3A), 4);
    EXPECT_EQ(field(0x2C), 0x80);
    EXPECT_EQ(field_word(0x1C), frame == 0x10 ? 0x0100 : 0xFF00);
    EXPECT_EQ(calls_to(0x04C07F).size(), frame == 0x10 ? 0u : 1u);
  }
  boot();
  stub_services(*this);
  object(kRecord);
  field(0x3A) = 1;
  EXPECT_EQ(jsl(bank_01_BC5F_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(calls_to(0x02D9A8).size(), 4u);
}

// ---- Slot 23 ----------------------------------------------------------------------------------------------

TEST_F(Bank01Test, AnchorPlacementReadsTheAnchorTables) {
  set_rom(kAnchorTable + 5, {0x03});
  set_rom(kAnchorEntries + 3, {0xF0, 0x08, 0x22});
  struct Case {
    uint8_t pose, player_attr;
    bool found;
    uint16_t want_x, want_y;
  };
  const Case cases[] = {
      {0x05, 0x00, true, 0x0108, 0x01F0}, {0x85, 0x40, true, 0x00F8, 0x01F0}, {0x06, 0x40, false, 0x1234, 0x5678}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.pose << " " << (int)c.player_attr);
    boot();
    set_rom(kAnchorTable + 5, {0x03});
    set_rom(kAnchorEntries + 3, {0xF0, 0x08, 0x22});
    object(kRecord);
    set_field_word(0x05, 0x1234);
    set_field_word(0x08, 0x5678);
    field(0x11) = 0x06;
    ram(0x09EF) = c.pose;
    ram(0x09E9) = c.player_attr;
    set_ram_word(0x09DD, 0x0100);
    set_ram_word(0x09E0, 0x0200);
    EXPECT_EQ(jsr(bank_01_BF62_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.found ? 0 : 1);
    EXPECT_EQ(field(0x11), (uint8_t)(0x06 | c.player_attr));
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), c.want_y);
    if (c.found) EXPECT_EQ(field(0x17), 0xA2);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, ContactStepCountsWallsAndTouchedTargets) {
  struct Case {
    uint8_t frame, attr, target_flags;
    bool contact;
  };
  const Case cases[] = {
      {0x8E, 0x40, 0x00, true}, {0x8E, 0x05, 0x80, true}, {0x8E, 0x05, 0x00, false}, {0x8D, 0x40, 0x80, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.frame << " " << (int)c.attr << " " << (int)c.target_flags);
    boot();
    stub(0x018CA4, 3, mirror_by_hflip);
    uint8_t attr = c.attr;
    stub(0x04BE4F, 3, [attr](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | attr); });
    stub(0x04CC5C, 3, [](CpuState *cpu) { cpu->c = 1; });
    stub(0x01C046, 2);
    ram(0x0D18) = 1;
    ram(0x0D18 + 0x2C) = c.target_flags;
    object(kRecord);
    field(0x11) = 0x40;
    field(0x17) = c.frame;
    field(0x3B) = 0x0F;
    ram(0x0A84) = 0x0F;
    EXPECT_EQ(jsr(bank_01_BFC4_M1X1), 0u);
    EXPECT_EQ(ram(0x0A4F), c.contact ? 1 : 0);
    EXPECT_EQ(field(0x17), c.contact ? 0x8F : c.frame);
    EXPECT_EQ(calls_to(0x01C046).size(), c.contact ? 1u : 0u);
    EXPECT_EQ(ram(0x0A84), c.contact ? 0x0F : 0x07);
    if (c.frame == 0x8E) EXPECT_EQ(field(0x29), 0xF8);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, SlotTwentyThreeFollowsThePlayerOrEnds) {
  set_rom(kAnchorTable + 5, {0x03});
  set_rom(kAnchorEntries + 3, {0x00, 0x00, 0x0C});
  struct Case {
    uint16_t level;
    uint8_t counter, pose;
    bool follows;
  };
  const Case cases[] = {
      {0xCE45, 1, 0x05, true}, {0xCE44, 1, 0x05, false}, {0xCE45, 0, 0x05, false}, {0xCE45, 1, 0x06, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << (int)c.counter << " " << (int)c.pose);
    boot();
    set_rom(kAnchorTable + 5, {0x03});
    set_rom(kAnchorEntries + 3, {0x00, 0x00, 0x0C});
    stub_services(*this);
    stub(0x01AF4A, 3, [c](CpuState *cpu) { cpu->c = c.counter == 0; });
    stub(0x01C030, 2);
    object(kRecord);
    field(0x01) = 6;
    field(0x37) = 1;
    field(0x3A) = 3;
    set_ram_word(0x0A09, c.level);
    ram(0x09EF) = c.pose;
    EXPECT_EQ(jsl(bank_01_BEAE_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.follows ? 2 : 0x0A);
    EXPECT_EQ(calls_to(0x02D636).size(), c.follows ? 1u : 0u);
    if (c.follows) {
      EXPECT_EQ(ram(0x0A28), 0x10);
      ASSERT_EQ(calls_to(0x00872F).size(), 1u);
      EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, 0x58);
      EXPECT_EQ(field(0x3A), 4);
    }
  }
}

TEST_F(Bank01Test, SlotTwentyThreeStartsAtTheAnchorWithItsCollisionSet) {
  stub_services(*this);
  stub(0x04BE4F, 3, [](CpuState *cpu) { cpu->A &= 0xFF00; });
  stub(0x04CC5C, 3, [](CpuState *cpu) { cpu->c = 0; });
  object(kRecord);
  ram(0x09E9) = 0x40;
  ram(0x09EF) = 0x07;
  EXPECT_EQ(jsl(bank_01_BE69_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x16), 0x13);
  EXPECT_EQ(field(0x11), 0x46);
  EXPECT_EQ(field_word(0x20), 0xBAEE);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x44);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
}

}  // namespace
