// Tests of the translated routines of $01:A000-$01:A7FF: the slot-10, slot-11 and slot-28
// trees, the slot claim and the position lists, the slot-12 tree with its scans, and the
// first states of the slot-13 tree (with the routines built from their effects).
#include "game/bank01_part04.h"

#include <gtest/gtest.h>

#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

constexpr uint16_t kRecord = 0x1118;

void mirror_by_hflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
}
void mirror_by_vflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x80) cpu->A = (uint16_t)(0 - cpu->A);
}
// Far services that end frames or only draw, as recording stand-ins.
void stub_services(Bank01Test &t) {
  for (uint32_t pc : {0x02D636u, 0x02D933u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x01802Bu, 0x02D7C2u, 0x02D78Eu, 0x018B99u,
                      0x00872Fu, 0x02D7F3u, 0x04C0F7u})
    t.stub(pc, 3);
  t.stub(0x018CA4, 3, mirror_by_hflip);
  t.stub(0x018CB3, 3, mirror_by_vflip);
  t.stub(0x01A9DE, 2);
  t.stub(0x01A962, 2);
}

// ---- Slot 10 ----------------------------------------------------------------------------------------

TEST_F(Bank01Test, TwinTakesTheTypeAndTheVerticalFlip) {
  stub(0x02D8C4, 3, free_slot_finder(0x1158, 1, 0x40));
  object(kRecord);
  field(0x11) = 0x46;
  set_field_word(0x05, 0x1234);
  set_field_word(0x08, 0x0567);
  ram(0x0000) = 0x0A;
  ram(0x0A0D) = 1;
  g_cpu.A = 1;
  EXPECT_EQ(jsr(bank_01_A0C2_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 0);
  EXPECT_EQ(ram(0x0A0D), 2);
  EXPECT_EQ(ram(0x1158), 1);
  EXPECT_EQ(ram(0x1158 + 0x0A), 0x0A);
  EXPECT_EQ(ram(0x1158 + 0x0B), 1);
  EXPECT_EQ(ram(0x1158 + 0x11), 0xC6);
  EXPECT_EQ(ram_word(0x1158 + 0x05), 0x1234);
  EXPECT_EQ(ram_word(0x1158 + 0x08), 0x0567);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(jsr(bank_01_A0C2_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(ram(0x0A0D), 2);
}

TEST_F(Bank01Test, SlotTenMoveHoldsTheVerticalSpeedByItsFlip) {
  struct Case {
    uint8_t attr;
    uint16_t speed, want;
    uint16_t vx;
    uint8_t want_substate;
  };
  const Case cases[] = {{0x00, 0xFF00, 0xFF40, 0x0100, 0},
                        {0x00, 0xFF80, 0xFF80, 0x0100, 0},
                        {0x80, 0x0100, 0x00C0, 0x0100, 0},
                        {0x80, 0x0080, 0x0080, 0x0000, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x01) = 2;
    field(0x11) = c.attr;
    field(0x0E) = 0x81;
    set_field_word(0x1C, c.speed);
    set_field_word(0x1A, c.vx);
    EXPECT_EQ(jsl(bank_01_A109_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), c.want);
    EXPECT_EQ(field(0x02), c.want_substate);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Test, SlotTenHitSpawnsThreeRecordsOnlyBelowTheCount) {
  for (uint8_t count : {0x09, 0x0A, 0x8A}) {
    SCOPED_TRACE(count);
    boot();
    stub(0x04D6E0, 3);
    stub(0x02D9A8, 3);
    object(kRecord);
    field(0x11) = 0xC6;
    ram(0x0A82) = count;
    EXPECT_EQ(jsl(bank_01_A150_M1X1), 0u);
    EXPECT_EQ(field(0x01), 0x0A);
    bool spawns = count == 0x09 || count == 0x8A;
    auto calls = calls_to(0x02D9A8);
    ASSERT_EQ(calls.size(), spawns ? 3u : 0u);
    if (!spawns) continue;
    EXPECT_EQ(calls[0].a & 0xFF, 1);
    EXPECT_EQ(calls[1].a & 0xFF, 2);
    EXPECT_EQ(ram(0x0000), 4);
    EXPECT_EQ(ram(0x0001), 0xC0);
  }
}

// ---- Slot 11 ----------------------------------------------------------------------------------------

TEST_F(Bank01Test, SlotElevenDropsAChildEveryEighthFrameAndEndsAtSixty) {
  struct Case {
    uint8_t count;
    bool placed_ok;
    size_t children;
    uint8_t want_state;
  };
  const Case cases[] = {{7, true, 1, 2}, {8, true, 0, 2}, {0x3B, true, 0, 0x0A}, {3, false, 0, 0x0A}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    boot();
    stub_services(*this);
    bool ok = c.placed_ok;
    stub(0x018C24, 2, [ok](CpuState *cpu) { cpu->c = !ok; });
    stub(0x02D8C4, 3, free_slot_finder(0x1158, 1, 0x40));
    object(kRecord);
    field(0x01) = 2;
    field(0x11) = 0x86;
    field(0x37) = c.count;
    field(0x3D) = 7;
    ram(0x09E9) = 0x40;
    EXPECT_EQ(jsl(bank_01_A1D5_M1X1), 0u);
    EXPECT_EQ(field(0x11), 0xC6);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(calls_to(0x02D8C4).size(), c.children);
    if (c.children) {
      EXPECT_EQ(ram(0x1158 + 0x0A), 0x1C);
      EXPECT_EQ(ram(0x1158 + 0x0B), 7);
      EXPECT_EQ(field(0x3D), 0);
    }
  }
}

// ---- Slot 28, slot claim and position lists --------------------------------------------------------------

TEST_F(Bank01Test, SlotClaimTakesTheLowestClearBit) {
  struct Case {
    uint8_t mask, want_a, want_y, want_mask;
  };
  const Case cases[] = {{0x00, 0x01, 0, 0x01}, {0x0B, 0x04, 2, 0x0F}, {0x7F, 0x80, 7, 0xFF}, {0xFF, 0x00, 8, 0xFF}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mask);
    boot();
    ram(0x1F64) = c.mask;
    EXPECT_EQ(jsr(bank_01_A331_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
    EXPECT_EQ(g_cpu.Y, c.want_y);
    EXPECT_EQ(ram(0x1F64), c.want_mask);
    EXPECT_EQ(g_cpu.z, 1);
  }
}

TEST_F(Bank01Test, PositionListFillsAppendsAndWraps) {
  object(kRecord);
  set_field_word(0x39, 0xB880);
  g_cpu.DB = 0x06;
  widths(0, 1);
  EXPECT_EQ(jsr(bank_01_A3B7_M0X1), 0u);
  for (int i = 0; i < 128; i += 2) EXPECT_EQ(ram_word(0x1B880 + i), 0x7F00);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);

  field(0x3D) = 0x7C;
  set_field_word(0x05, 0x0123);
  set_field_word(0x08, 0x0456);
  EXPECT_EQ(jsr(bank_01_A34B_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1B880 + 0x7C), 0x0123);
  EXPECT_EQ(ram_word(0x1B880 + 0x7E), 0x0456);
  EXPECT_EQ(field(0x3D), 0x00);
  EXPECT_EQ(jsr(bank_01_A369_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1B880), 0xFFFF);
  EXPECT_EQ(ram_word(0x1B882), 0xFFFF);
  EXPECT_EQ(field(0x3D), 0x04);
  EXPECT_EQ(g_cpu.DB, 0x06);
}

TEST_F(Bank01Test, SlotTwentyEightStartAimsClaimsAndFillsItsList) {
  struct Case {
    uint8_t subtype, attr;
    uint16_t want_vx, want_vy;
  };
  // Directions: $B9C8[0] = 1 (+$10 when facing left -> $11), $B9D0[1] = 2.
  const Case cases[] = {{0x00, 0x40, 0x0080, 0x0100}, {0x00, 0x00, 0x0880, 0x1100}, {0x81, 0x00, 0x0100, 0x0200}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << (int)c.attr);
    boot();
    set_rom(0x06B9C8, {0x01});
    set_rom(0x06B9D0, {0x00, 0x02});
    for (int d = 0; d < 0x20; d++) {
      set_rom_word(0x06E18E + 4 * d, (uint16_t)(0x0010 * d));
      set_rom_word(0x06E190 + 4 * d, (uint16_t)(0x0020 * d));
    }
    stub_services(*this);
    stub(0x02D859, 3, free_slot_finder(0x1818, 40, 0x20));
    g_cpu.DB = 0x06;
    object(kRecord);
    field(0x0B) = c.subtype;
    field(0x11) = c.attr;
    ram(0x1F64) = 0x03;
    EXPECT_EQ(jsl(bank_01_A254_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field_word(0x1A), (uint16_t)(c.want_vx));
    EXPECT_EQ(field_word(0x1C), (uint16_t)(c.want_vy));
    EXPECT_EQ(field(0x38), 0x04);
    EXPECT_EQ(ram(0x1F64), 0x07);
    EXPECT_EQ(field_word(0x39), 0xB900);
    EXPECT_EQ(ram_word(0x1B900), 0x7F00);
    EXPECT_EQ(ram_word(0x1B97E), 0x7F00);
    EXPECT_EQ(calls_to(0x02D859).size(), 2u);
    EXPECT_EQ(ram(0x1818 + 0x0A), 0x0F);
    EXPECT_EQ(ram(0x1818 + 0x0B), 1);
    EXPECT_EQ(ram(0x1838 + 0x0B), 0);
    EXPECT_EQ(ram_word(0x1818 + 0x0C), kRecord);
    EXPECT_EQ(ram_word(0x1818 + 0x1A), 0xB900);
  }
}

TEST_F(Bank01Test, SlotTwentyEightLeavingWritesSevenEndEntriesThenDeletes) {
  stub_services(*this);
  object(kRecord);
  set_field_word(0x39, 0xB800);
  field(0x38) = 0x04;
  ram(0x1F64) = 0x05;
  g_cpu.DB = 0x06;
  EXPECT_EQ(jsl(bank_01_A30A_M1X1), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_EQ(field(0x37), 8);
  for (int frame = 0; frame < 8; frame++) EXPECT_EQ(jsl(bank_01_A30A_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field(0x3D), 28);
  EXPECT_EQ(ram(0x1F64), 0x01);
  EXPECT_TRUE(calls_to(0x02D933).empty());
  EXPECT_EQ(jsl(bank_01_A30A_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
}

// ---- Slot 12 --------------------------------------------------------------------------------------------

TEST_F(Bank01Test, HurtScanPutsHurtableIdleRecordsIntoStateSix) {
  set_rom_word(0x06E4A5, 0x0010);
  set_rom(0x06E4A5 + 0x10 + 0x0C, {7});
  struct Rec {
    uint16_t at;
    uint8_t used, state, busy;
    bool hit;
  };
  const Rec recs[] = {{0x0D18, 1, 2, 0, true},
                      {0x0D58, 0, 2, 0, false},
                      {0x0D98, 1, 4, 0, false},
                      {0x0DD8, 1, 2, 3, false},
                      {0x1098, 1, 2, 0, true}};
  for (const Rec &r : recs) {
    ram(r.at) = r.used;
    ram(r.at + 1) = r.state;
    ram(r.at + 0x30) = r.busy;
  }
  object(kRecord);
  field(0x0A) = 0x0C;
  ram(0x0002) = 0x3C;
  EXPECT_EQ(jsr(bank_01_A5AB_M1X1), 0u);
  for (const Rec &r : recs) {
    SCOPED_TRACE(r.at);
    EXPECT_EQ(ram(r.at + 1), r.hit ? 6 : r.state);
    if (r.hit) {
      EXPECT_EQ(ram(r.at + 0x33), 7);
      EXPECT_EQ(ram(r.at + 0x30), 0x3C);
    }
  }
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank01Test, FlaggedSmallRecordsBecomeTypeSeven) {
  set_ram(0x1818, {0xC1, 0x02, 0x05, 0x01});
  ram(0x1818 + 0x0A) = 0x22;
  set_ram(0x1838, {0x81, 0x02});
  set_ram(0x1CF8, {0x41, 0x00});
  object(kRecord);
  field(0x0A) = 0x0C;
  EXPECT_EQ(jsr(bank_01_A628_M1X1), 0u);
  EXPECT_EQ(ram(0x1818), 0x01);
  EXPECT_EQ(ram(0x1818 + 0x0A), 7);
  EXPECT_EQ(ram(0x1818 + 0x10), 0x22);
  EXPECT_EQ(ram(0x1818 + 0x0B), 0x0C);
  EXPECT_EQ(ram(0x1818 + 0x01), 0);
  EXPECT_EQ(ram(0x1818 + 0x02), 0);
  EXPECT_EQ(ram(0x1818 + 0x03), 0);
  EXPECT_EQ(ram(0x1838), 0x81);
  EXPECT_EQ(ram(0x1CF8), 0x41);
}

TEST_F(Bank01Test, SlotTwelveFlyOutKeepsItsSpeedAndArrivesOnePixelPast) {
  struct Case {
    uint8_t attr;
    uint16_t vx, want_vx, x, target;
    bool arrives;
  };
  // The speed is kept at least as fast as +$3C: -1 facing left, +1 facing right.
  const Case cases[] = {{0x00, 0xFE00, 0xFE00, 0x0100, 0x0200, false},
                        {0x00, 0xFF80, 0xFF00, 0x0201, 0x0200, true},
                        {0x40, 0x0200, 0x0200, 0x01FF, 0x0200, false},
                        {0x40, 0x0080, 0x0100, 0x0201, 0x0200, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x02) = 0;
    field(0x11) = c.attr;
    set_field_word(0x1A, c.vx);
    set_field_word(0x3C, c.attr ? 0x0100 : 0xFF00);
    set_field_word(0x05, c.x);
    set_field_word(0x37, c.target);
    EXPECT_EQ(jsl(bank_01_A461_M1X1), 0u);
    EXPECT_EQ(field_word(0x1A), c.want_vx);
    EXPECT_EQ(field(0x02), c.arrives ? 2 : 0);
    EXPECT_EQ(calls_to(0x01802B).size(), c.arrives ? 1u : 0u);
  }
}

TEST_F(Bank01Test, SlotTwelveHomingEndsOnContactAndReaimsEveryFourthFrame) {
  for (int contact : {1, 0}) {
    for (uint8_t frame : {4, 5}) {
      SCOPED_TRACE(testing::Message() << contact << " " << (int)frame);
      boot();
      stub_services(*this);
      stub(0x04CC5C, 3, [contact](CpuState *cpu) { cpu->c = (uint8_t)contact; });
      stub(0x04D308, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 1); });
      set_rom(0x06E18E, {0, 0, 0, 0, 0x40, 0x00, 0x80, 0x00});
      object(kRecord);
      field(0x01) = 2;
      ram(0x09CC) = frame;
      EXPECT_EQ(jsl(bank_01_A550_M1X1), 0u);
      EXPECT_EQ(field(0x01), contact ? 0x0A : 2);
      EXPECT_EQ(calls_to(0x04D308).size(), !contact && frame == 4 ? 1u : 0u);
      EXPECT_EQ(calls_to(0x02D78E).size(), contact ? 0u : 1u);
      EXPECT_EQ(g_cpu.x, 0);
      if (!contact && frame == 4) EXPECT_EQ(field_word(0x1A), 0x0080);
    }
  }
}

TEST_F(Bank01Test, SlotTwelveStatesFourToEightRunStateTwoAtOnce) {
  stub_services(*this);
  object(kRecord);
  field(0x01) = 6;
  field(0x02) = 2;
  field(0x0F) = 0x05;
  EXPECT_EQ(jsl(bank_01_A594_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
}

// ---- Slot 13 --------------------------------------------------------------------------------------------

TEST_F(Bank01Test, SlotThirteenStartClaimsTheGraphicsOnlyWhenFree) {
  for (uint8_t mask : {0x00, 0x02}) {
    for (uint8_t attr : {0x0D, 0x05}) {
      SCOPED_TRACE(testing::Message() << (int)mask << " " << (int)attr);
      boot();
      stub_services(*this);
      stub(0x04BE4F, 3, [attr](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | attr); });
      object(kRecord);
      ram(0x1F64) = mask;
      ram(0x09E9) = 0x40;
      field(0x0E) = 0;
      EXPECT_EQ(jsl(bank_01_A683_M1X1), 0u);
      EXPECT_EQ(field(0x39), attr == 0x0D ? 1 : 0);
      EXPECT_EQ(field(0x1F), 0x10);
      EXPECT_EQ(field_word(0x1A), 0x0010);
      EXPECT_EQ(field(0x38), mask ? 0xFF : 0x01);
      EXPECT_EQ(ram(0x1F64), mask ? mask : 0x01);
      EXPECT_EQ(calls_to(0x00872F).size(), mask ? 0u : 1u);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, attr == 0x0D ? 2 : 0);
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(field(0x30), 4);
    }
  }
}

TEST_F(Bank01Test, SlotThirteenStateTwoQueuesDescriptorsThenCountsDown) {
  stub_services(*this);
  stub(0x04BE4F, 3, [](CpuState *cpu) { cpu->A &= 0xFF00; });
  object(kRecord);
  field(0x01) = 2;
  field(0x02) = 0;
  field(0x38) = 1;
  field(0x30) = 4;
  field(0x0F) = 0x01;
  EXPECT_EQ(jsl(bank_01_A702_M1X1), 0u);
  EXPECT_EQ(jsl(bank_01_A702_M1X1), 0u);
  auto queued = calls_to(0x00872F);
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].y & 0xFF, 0x64);
  EXPECT_EQ(queued[1].y & 0xFF, 0x62);
  EXPECT_EQ(field(0x38), 0xFF);
  EXPECT_EQ(field(0x30), 0);
  EXPECT_EQ(calls_to(0x02D7F3).size(), 2u);
}

TEST_F(Bank01Test, SlotThirteenCruiseNudgesOnTheEighthFrameAndRebounds) {
  struct Case {
    uint8_t tick, flags, contact;
    uint8_t want_hi;
    bool rebound;
  };
  const Case cases[] = {
      {7, 0x08, 0, 0x01, false}, {7, 0x04, 0, 0xFF, false}, {3, 0x08, 0, 0x00, false}, {7, 0x00, 1, 0x00, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.tick << " " << (int)c.flags);
    boot();
    stub_services(*this);
    uint8_t contact = c.contact;
    stub(0x04C0F7, 3, [contact](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = contact; });
    stub(0x01A812, 3);
    object(kRecord);
    field(0x02) = 2;
    field(0x39) = 0;
    field(0x3A) = c.tick;
    field(0x1D) = 0;
    ram(0x0A0F) = c.flags;
    set_field_word(0x3C, 0xFF00);
    set_field_word(0x1A, 0xFE00);
    EXPECT_EQ(jsl(bank_01_A7B1_M1X1), 0u);
    EXPECT_EQ(field(0x1D), c.want_hi);
    EXPECT_EQ(field_word(0x1A), 0xFF00);
    EXPECT_EQ(calls_to(0x01A812).size(), c.rebound ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.rebound ? 0u : 1u);
  }
}

}  // namespace
