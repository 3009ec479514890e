// Tests of the translated routines of $01:A800-$01:AFFF: the slot-13 states and sub-states,
// the slot-14 and slot-17 trees and the player-state test (with the routines built from
// their effects).
#include "game/bank01_part05.h"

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
  for (uint32_t pc : {0x02D636u, 0x02D933u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x01802Bu, 0x02D7C2u, 0x02D78Eu, 0x018B99u,
                      0x02D6F8u, 0x04C0F7u, 0x04D757u, 0x04D6E0u, 0x02D9A8u, 0x04A556u})
    t.stub(pc, 3);
  t.stub(0x018CA4, 3, mirror_by_hflip);
}

// ---- Slot 13 ----------------------------------------------------------------------------------------------

TEST_F(Bank01Test, NewFrameSoundComesFromTheTableOnce) {
  set_rom(0x00BA2E, {0x11, 0x92, 0x13});
  struct Case {
    uint8_t frame, last;
    int want;
  };
  const Case cases[] = {{0x00, 0x05, -1},   {0x80, 0x05, -1}, {0x01, 0x01, -1},
                        {0x01, 0x81, 0x11}, {0x02, 0x01, -1}, {0x83, 0x01, 0x13}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.frame << " " << (int)c.last);
    boot();
    set_rom(0x00BA2E, {0x11, 0x92, 0x13});
    stub(0x01802B, 3);
    object(kRecord);
    field(0x0F) = c.frame;
    field(0x37) = c.last;
    EXPECT_EQ(jsr(bank_01_A9DE_M1X1), 0u);
    auto calls = calls_to(0x01802B);
    ASSERT_EQ(calls.size(), c.want < 0 ? 0u : 1u);
    if (c.want >= 0) EXPECT_EQ(calls[0].a & 0xFF, c.want);
  }
}

TEST_F(Bank01Test, WaitClosesWithFourRecordsAtItsEndOrOffTheGround) {
  struct Case {
    uint8_t wait, contact;
    bool closes;
  };
  const Case cases[] = {{0, 4, true}, {5, 0, true}, {5, 4, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.wait << " " << (int)c.contact);
    boot();
    set_rom(0x00BA31, {0x3A});
    stub_services(*this);
    uint8_t contact = c.contact;
    stub(0x04C0F7, 3, [contact](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = contact; });
    object(kRecord);
    field(0x01) = 2;
    field(0x0E) = 0x81;
    field(0x0F) = 0x42;
    field(0x12) = 0x05;
    field(0x3A) = c.wait;
    EXPECT_EQ(jsl(bank_01_A8FA_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.closes ? 0x0A : 2);
    EXPECT_EQ(calls_to(0x02D9A8).size(), c.closes ? 4u : 0u);
    if (c.closes) {
      EXPECT_EQ(calls_to(0x02D9A8)[0].a & 0xFF, 4);
      EXPECT_EQ(ram(0x0000), 0x05);
      EXPECT_EQ(ram(0x0001), 0x2B);
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x3A);
    } else {
      EXPECT_EQ(field(0x37), 0x42);
    }
  }
}

TEST_F(Bank01Test, ReboundReversesAtAQuarterAndTheSecondCloses) {
  set_rom(0x06BA1E, {0x18, 0x28});
  set_rom(0x06BA20, {0x00, 0x02, 0x00, 0x03});
  set_rom(0x06BA2A, {0x00, 0xFC, 0x00, 0xFB});
  stub_services(*this);
  stub(0x04BE4F, 3);
  object(kRecord);
  field(0x01) = 4;
  field(0x0E) = 0x81;
  field(0x39) = 1;
  field(0x3B) = 0;
  set_field_word(0x1A, 0x0200);
  EXPECT_EQ(jsl(bank_01_A80E_M1X1), 0u);
  EXPECT_EQ(field(0x30), 8);
  EXPECT_EQ(field(0x1E), 0x28);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(field(0x3B), 2);
  EXPECT_EQ(field_word(0x1A), 0xFF80);
  EXPECT_EQ(field_word(0x1C), 0x0300);
  EXPECT_EQ(field_word(0x3C), 0xFB00);
  EXPECT_EQ(field_word(0x20), 0xB9EA);
  EXPECT_EQ(calls_to(0x02D9A8).size(), 4u);

  field(0x01) = 6;
  EXPECT_EQ(jsl(bank_01_A80E_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(calls_to(0x02D9A8).size(), 4u);
}

// ---- Slot 14 ----------------------------------------------------------------------------------------------

TEST_F(Bank01Test, MotionRowsFollowThePatternAndEndWithCarry) {
  // Pattern 1 starts at offset 2; row 0: (5, $0100, $0080), row 1: (0, $0200, $0040) ends.
  struct Case {
    uint8_t row, subtype, attr;
    uint16_t vx, vy;
    bool ends;
  };
  const Case cases[] = {{0, 0x01, 0x00, 0x0100, 0x0080, false},
                        {0, 0x81, 0x40, 0xFF00, 0xFF80, false},
                        {1, 0x01, 0x00, 0x0200, 0x0040, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.row << " " << (int)c.subtype);
    boot();
    set_rom(0x00BA36, {0x00, 0x02, 0x05, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0x02, 0x40, 0x00});
    stub(0x018CA4, 3, mirror_by_hflip);
    object(kRecord);
    field(0x03) = c.row;
    field(0x0B) = c.subtype;
    field(0x11) = c.attr;
    field(0x3B) = 0x77;
    EXPECT_EQ(jsr(bank_01_AB9B_M1X1), 0u);
    EXPECT_EQ(field_word(0x1A), c.vx);
    EXPECT_EQ(field_word(0x1C), c.vy);
    EXPECT_EQ(g_cpu.c, c.ends ? 1 : 0);
    EXPECT_EQ(field(0x3B), c.ends ? 0x77 : 5);
  }
}

TEST_F(Bank01Test, PartnerCheckLooksAtTheOtherTwoRecords) {
  struct Case {
    uint8_t count;
    uint16_t d;
    uint8_t a, b, c;
    uint8_t want;
  };
  const Case cases[] = {{3, 0x1158, 0x40, 0, 0, 0},    {2, 0x1158, 0x40, 0, 0, 1}, {2, 0x1158, 0, 0, 0x40, 0},
                        {2, 0x1118, 0, 0x40, 0x40, 1}, {2, 0x10D8, 0x40, 0, 0, 0}, {0x83, 0x10D8, 0, 0x40, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.count << " " << c.d);
    boot();
    ram(0x0A0D) = c.count;
    ram(0x10D8) = c.a;
    ram(0x1118) = c.b;
    ram(0x1158) = c.c;
    object(c.d);
    field(0x0B) = 9;
    EXPECT_EQ(jsr(bank_01_AB54_M1X1), 0u);
    EXPECT_EQ(field(0x0B), c.want);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, SlotFourteenStartMarksOrMakesAPartner) {
  struct Case {
    uint8_t subtype, others, attr;
    uint16_t limit;
    bool marked, partner;
  };
  const Case cases[] = {{0x00, 0x00, 0x05, 0xFD00, true, false},
                        {0x00, 0x40, 0x0E, 0xFC00, false, true},
                        {0x81, 0x40, 0x0D, 0xFC00, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << (int)c.others);
    boot();
    stub_services(*this);
    uint8_t attr = c.attr;
    stub(0x04BE4F, 3, [attr](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | attr); });
    stub(0x02D8C4, 3, free_slot_finder(0x1198, 1, 0x40));
    ram(0x0A0D) = 1;
    ram(0x10D8) = c.others;
    object(0x1158);
    field(0x00) = 1;
    field(0x0A) = 0x0E;
    field(0x0B) = c.subtype;
    EXPECT_EQ(jsl(bank_01_AA07_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x27), 7);
    EXPECT_EQ(field(0x3A), 60);
    EXPECT_EQ(field_word(0x3E), c.limit);
    EXPECT_EQ(field(0x00), c.marked ? 0x41 : 0x01);
    EXPECT_EQ(calls_to(0x02D8C4).size(), c.partner ? 1u : 0u);
    if (c.partner) EXPECT_EQ(ram(0x1198 + 0x0B), 0x81);
    EXPECT_EQ(calls_to(0x018B99).size(), c.subtype == 0x81 ? 0u : 1u);
  }
}

TEST_F(Bank01Test, KnockedUpHalvesItsSpeedWithTheSign) {
  for (uint16_t vx : {0x0200, 0xFE00, 0xFFFF}) {
    SCOPED_TRACE(vx);
    boot();
    stub_services(*this);
    // Sub-state 4 runs in the same frame: its motion step sees the halved speed.
    uint16_t seen = 0;
    stub(0x02D7C2, 3,
         [&seen](CpuState *cpu) { seen = (uint16_t)(cpu->wram[cpu->D + 0x1A] | cpu->wram[cpu->D + 0x1B] << 8); });
    object(kRecord);
    field(0x01) = 4;
    field(0x0E) = 0x81;
    set_field_word(0x1A, vx);
    EXPECT_EQ(jsl(bank_01_AC4A_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 4);
    EXPECT_EQ(field_word(0x1C), 0x0300);
    EXPECT_EQ(field(0x1E), 0x10);
    uint16_t want = (uint16_t)((vx >> 1) | (vx & 0x8000));
    EXPECT_EQ(seen, want);
  }
}

// ---- Slot 17 and the player test ---------------------------------------------------------------------------

TEST_F(Bank01Test, PlayerTestIsNegativeOnlyWhenAllowed) {
  struct Case {
    uint8_t counter, substate, flags;
    bool positive;
  };
  // The counter counts with its low six bits ($40 alone is an empty counter).
  const Case cases[] = {{0x01, 0x00, 0x40, false}, {0x40, 0x00, 0x40, true}, {0x01, 0x2C, 0x40, true},
                        {0x01, 0x1E, 0x40, true},  {0x01, 0x00, 0x00, true}, {0x01, 0x68, 0x40, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.counter << " " << (int)c.substate);
    boot();
    object(kRecord);
    set_ram_word(0x0A0B, 2);
    ram(0x1FBA + 2) = c.counter;
    ram(0x1FB9 + 2) = 0;
    ram(0x09DA) = c.substate;
    ram(0x0A0F) = c.flags;
    field(0x3E) = 0xFF;
    EXPECT_EQ(jsl(bank_01_AF4A_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.positive ? 1 : 0);
    EXPECT_EQ(field(0x3E), c.positive ? 0 : 0xFF);
  }
}

TEST_F(Bank01Test, SlotSeventeenWaitsAtThePlayerAndTakesOffWithTheToken) {
  struct Case {
    uint8_t mask, registered;
    bool closes;
    uint8_t want_substate;
  };
  const Case cases[] = {{0x10, 1, false, 2}, {0x10, 0, false, 0}, {0x00, 1, false, 0}, {0x10, 1, true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.mask << " " << (int)c.registered << " " << c.closes);
    boot();
    set_rom(0x00BA62, {0x10, 0x00, 0xF0, 0xFF});
    stub_services(*this);
    uint8_t reg = c.registered;
    stub(0x01B025, 2, [reg](CpuState *cpu) { cpu->c = reg; });
    stub(0x04D323, 3, [](CpuState *cpu) { cpu->A = 0; });
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0B) = 0x40;
    field(0x38) = 0x11;
    set_field_word(0x0C, 0x1198);
    ram(0x1F64) = c.mask;
    set_ram_word(0x0A0B, 0);
    ram(0x1FBA) = c.closes ? 0 : 0x01;
    ram(0x0A0F) = 0x40;
    set_ram_word(0x09DD, 0x0100);
    set_ram_word(0x09E0, 0x0200);
    EXPECT_EQ(jsl(bank_01_AD5B_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.closes ? 0x0A : 2);
    EXPECT_EQ(field(0x02), c.want_substate);
    if (!c.closes) {
      EXPECT_EQ(field_word(0x05), 0x0110);
      EXPECT_EQ(field_word(0x08), 0x01F0);
    }
    if (c.want_substate == 2) EXPECT_EQ(field(0x37), 4);
  }
}

TEST_F(Bank01Test, SlotSeventeenPassesTheTokenAndLandsWithinFivePixelsOnOneAxis) {
  struct Case {
    uint8_t token;
    int16_t dx, dy;
    uint8_t want_mask;
    bool lands;
  };
  const Case cases[] = {{0x80, 10, 10, 0x10, false}, {0x20, 4, 40, 0x40, true}, {0x20, -5, 6, 0x40, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.token << " " << c.dx << " " << c.dy);
    boot();
    stub_services(*this);
    stub(0x04D323, 3, [](CpuState *cpu) { cpu->A = 0; });
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x0E) = 0x81;
    field(0x37) = 1;
    field(0x38) = (uint8_t)(c.token | 0x01);
    set_field_word(0x0C, 0x1198);
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0100);
    set_ram_word(0x1198 + 5, (uint16_t)(0x0100 + c.dx));
    set_ram_word(0x1198 + 8, (uint16_t)(0x0100 + c.dy));
    ram(0x1F64) = (uint8_t)(c.token | 0x01);
    ram(0x09CC) = 1;
    EXPECT_EQ(jsl(bank_01_AD8B_M1X1), 0u);
    EXPECT_EQ(ram(0x1F64), (uint8_t)(c.want_mask | 0x01));
    EXPECT_EQ(field(0x02), c.lands ? 4 : 2);
    if (c.lands) {
      EXPECT_EQ(field_word(0x05), 0x0104);
      EXPECT_EQ(field(0x37), 0x10);
    }
    EXPECT_EQ(calls_to(0x02D78E).size(), c.lands ? 0u : 1u);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, SlotSeventeenWaitsForItsCopyThenRestartsOrCloses) {
  struct Case {
    uint8_t copy_state;
    uint8_t want_substate;
  };
  for (const Case &c : {Case{2, 8}, Case{0, 8}, Case{6, 0x0A}}) {
    SCOPED_TRACE(c.copy_state);
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x02) = 8;
    set_field_word(0x39, 0x1198);
    set_field_word(0x0C, 0x11D8);
    ram(0x11D8 + 1) = 2;
    ram(0x1198 + 1) = c.copy_state;
    EXPECT_EQ(jsl(bank_01_AE42_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_substate);
    if (c.want_substate == 0x0A) EXPECT_EQ(field(0x37), 0x1E);
  }

  for (int closes : {0, 1}) {
    SCOPED_TRACE(closes);
    boot();
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = 0x0A;
    field(0x3E) = 0;
    field(0x37) = 1;
    set_ram_word(0x0A0B, 0);
    ram(0x1FBA) = closes ? 0 : 1;
    ram(0x0A0F) = 0x40;
    EXPECT_EQ(jsl(bank_01_AE68_M1X1), 0u);
    EXPECT_EQ(field(0x01), closes ? 0x0A : 0);
    EXPECT_EQ(field(0x02), 0);
  }
}

TEST_F(Bank01Test, SlotSeventeenHomingFacesItsSpeedAndEndsWithTheEffect) {
  for (uint16_t vx : {0x0100, 0xFF00}) {
    SCOPED_TRACE(vx);
    boot();
    stub_services(*this);
    stub(0x04CC5C, 3, [](CpuState *cpu) { cpu->c = 1; });
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = 0x0E;
    field(0x0E) = 0x81;
    field(0x11) = vx == 0x0100 ? 0x06 : 0x46;
    field(0x30) = 1;
    set_field_word(0x1A, vx);
    set_field_word(0x0C, 0x1198);
    ram(0x1198 + 2) = 8;
    ram(0x1198 + 0x0E) = 0x81;
    ram(0x09CC) = 1;
    EXPECT_EQ(jsl(bank_01_AEB5_M1X1), 0u);
    EXPECT_EQ(field(0x11), vx == 0x0100 ? 0x46 : 0x06);
    EXPECT_EQ(field(0x30), 0);
    EXPECT_EQ(calls_to(0x02D78E).size(), 1u);
  }
  boot();
  stub_services(*this);
  object(kRecord);
  field(0x02) = 0x0E;
  field(0x30) = 0;
  field(0x37) = 1;
  EXPECT_EQ(jsl(bank_01_AEB5_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
  EXPECT_EQ(g_cpu.x, 0);
}

}  // namespace
