// Tests of the translated routines of $01:C000-$01:C7FF: the contact spawn, the followers of
// the slot-0CC8 object, the slot-29, slot-31 and slot-32 trees (with the routines built from
// their effects).
#include "game/bank01_part08.h"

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
  for (uint32_t pc : {0x02D636u, 0x02D933u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x01802Bu, 0x02D6F8u, 0x02D719u, 0x02D7C2u,
                      0x02D78Eu, 0x018B99u, 0x04A556u, 0x04D757u})
    t.stub(pc, 3);
  t.stub(0x018CA4, 3, mirror_by_hflip);
  t.stub(0x01A3B7, 2, [](CpuState *cpu) { cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) | 0x30)); });
  t.stub(0x01A369, 2);
  t.stub(0x01A34B, 2);
}

TEST_F(Bank01Test, ContactSpawnPutsAHitMarkAhead) {
  stub_services(*this);
  stub(0x02D859, 3, free_slot_finder(0x1818, 1, 0x20));
  object(kRecord);
  field(0x11) = 0x46;
  set_field_word(0x05, 0x0100);
  set_field_word(0x08, 0x0200);
  EXPECT_EQ(jsr(bank_01_C046_M1X1), 0u);
  EXPECT_EQ(ram(0x1818 + 0x11), 0x36);
  EXPECT_EQ(ram_word(0x1818 + 0x05), 0x00FC);
  EXPECT_EQ(ram_word(0x1818 + 0x08), 0x01FC);
  EXPECT_EQ(calls_to(0x01802B)[0].a, 0x0045);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank01Test, FollowerTakesTheSlot0CC8ObjectsPlaceOrEnds) {
  for (uint8_t flags : {0x48, 0x00}) {
    SCOPED_TRACE(flags);
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x01) = 0;
    field(0x0A) = 0x19;
    ram(0x0CD7) = flags | 0x20;
    ram(0x0CD9) = 0x46;
    set_ram_word(0x0CCD, 0x0123);
    set_ram_word(0x0CD0, 0x0456);
    g_cpu.X = 0;
    EXPECT_EQ(jsl(bank_01_C095_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D933).size(), flags ? 0u : 1u);
    if (flags) {
      EXPECT_EQ(field(0x0A), 0x1A);
      EXPECT_EQ(field(0x11), 0x46);
      EXPECT_EQ(field_word(0x20), 0xBB12);
      EXPECT_EQ(field_word(0x05), 0x0123);
      EXPECT_EQ(field_word(0x08), 0x0456);
      EXPECT_EQ(field(0x01), 2);
    }
  }
}

TEST_F(Bank01Test, SlotTwentyNineParentMakesThreeChildrenAndDrifts) {
  stub_services(*this);
  stub(0x02D8C4, 3, free_slot_finder(0x1158, 9, 0x40, true));
  object(kRecord);
  field(0x0B) = 0;
  ram(0x09E9) = 0x40;
  EXPECT_EQ(jsl(bank_01_C0E8_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field_word(0x1A), 0x0080);
  EXPECT_EQ(field_word(0x1E), 0x0800);
  EXPECT_EQ(calls_to(0x02D8C4).size(), 3u);
  EXPECT_EQ(ram(0x1158 + 0x0B), 3);
  EXPECT_EQ(ram(0x1198 + 0x0B), 2);
  EXPECT_EQ(ram(0x11D8 + 0x0B), 1);
  EXPECT_EQ(ram(0x1158 + 0x0A), 0x1D);
  EXPECT_EQ(ram_word(0x1158 + 0x0C), kRecord);
  EXPECT_EQ(field(0x16), 0x3A);
}

TEST_F(Bank01Test, SlotTwentyNineParentTakesTheTypeThreeContact) {
  stub_services(*this);
  stub(0x04CC5C, 3, [](CpuState *cpu) { cpu->c = 1; });
  object(0x1218);
  field(0x01) = 2;
  field(0x02) = 0;
  field(0x0E) = 0x81;
  ram(0x1158) = 1;
  ram(0x1158 + 0x0A) = 3;
  ram(0x1158 + 0x01) = 6;
  ram(0x1158 + 0x02) = 2;
  ram(0x1158 + 0x11) = 0x40;
  set_ram_word(0x1158 + 0x05, 0x0300);
  set_ram_word(0x1158 + 0x08, 0x0400);
  set_ram_word(0x1E5D, 0x1000);
  EXPECT_EQ(jsl(bank_01_C18F_M1X1), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_EQ(field(0x16), 0x54);
  EXPECT_EQ(field_word(0x05), 0x0300);
  EXPECT_EQ(field_word(0x08), 0x0400);
  EXPECT_EQ(ram_word(0x1158 + 0x05), 0x0F80);
}

TEST_F(Bank01Test, SlotTwentyNineParentSecondPhaseSpawnsFiveOnce) {
  set_rom(0x00BB32, {0x20, 0x21, 0x22, 0x23, 0x24});
  stub_services(*this);
  stub(0x02D8C4, 3, free_slot_finder(0x1158, 9, 0x40, true));
  object(kRecord);
  field(0x01) = 2;
  field(0x02) = 1;
  field(0x03) = 0;
  field(0x0E) = 0x81;
  field(0x0F) = 0x02;
  EXPECT_EQ(jsl(bank_01_C18F_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D8C4).size(), 5u);
  EXPECT_EQ(ram(0x1158 + 0x0A), 0x24);
  EXPECT_EQ(ram(0x1158 + 0x0B), 4);
  EXPECT_EQ(ram(0x1258 + 0x0B), 0);
  EXPECT_EQ(field(0x03), 1);
  EXPECT_EQ(jsl(bank_01_C18F_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D8C4).size(), 5u);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank01Test, SlotTwentyNineChildStartsItsScriptAndTrail) {
  // The tables in bank $06, the data bank (the ring fill leaves DB = $06).
  set_rom(0x06BB28, {0, 0x00, 0x06, 0x0C});
  set_rom(0x06BB2C, {0, 0x02, 0x04, 0x08});
  set_rom(0x06BB22, {0x10, 0xF0, 0x20, 0xE0, 0x30, 0xD0});
  set_rom(0x06BB37, {0x05, 0x01, 0x40, 0x00, 0x80, 0x00, 0x07, 0x02});
  stub_services(*this);
  stub(0x02D859, 3, free_slot_finder(0x1818, 2, 0x20));
  object(0x1198);
  field(0x0B) = 2;
  field(0x11) = 0x4E;
  set_field_word(0x05, 0x0100);
  set_field_word(0x08, 0x0100);
  g_cpu.DB = 0x06;
  EXPECT_EQ(jsl(bank_01_C263_M1X1), 0u);
  EXPECT_EQ(field(0x11), 0x44);
  EXPECT_EQ(field_word(0x05), 0x0120);
  EXPECT_EQ(field_word(0x08), 0x00E0);
  EXPECT_EQ(field_word(0x39), 0xB900);
  EXPECT_EQ(ram_word(0x1B900 + 0xFE), 0);
  EXPECT_EQ(ram_word(0x1B900 + 0xFA), 0x7F00);
  EXPECT_EQ(field(0x38), 7);
  EXPECT_EQ(field(0x12), 2);
  EXPECT_EQ(field(0x37), 0x0C);
  EXPECT_EQ(ram(0x1818 + 0x0A), 0x32);
  EXPECT_EQ(ram_word(0x1818 + 0x1A), 0xB900);
  EXPECT_TRUE(calls_to(0x04BCA2).empty());
}

TEST_F(Bank01Test, SlotTwentyNineChildFollowsIsLaunchedOrEnds) {
  set_rom(0x00BB30, {0x10, 0x18});
  set_rom(0x00BB37, {0x05, 0x01, 0x00, 0x00, 0x00, 0x00});
  struct Case {
    uint8_t subtype, parent_state, parent_substate;
    uint8_t want_state, want_substate;
  };
  const Case cases[] = {{2, 2, 0, 2, 0}, {2, 4, 1, 2, 2}, {1, 8, 0, 0x0A, 0}, {2, 2, 1, 0x0A, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.subtype << " " << (int)c.parent_state);
    boot();
    set_rom(0x00BB30, {0x10, 0x18});
    set_rom(0x00BB37, {0x05, 0x01, 0x00, 0x00, 0x00, 0x00});
    stub_services(*this);
    object(0x1198);
    field(0x0A) = 0x1D;
    field(0x0B) = c.subtype;
    field(0x11) = 0x00;
    field(0x38) = 1;
    field(0x37) = 0;
    set_field_word(0x0C, 0x1118);
    set_field_word(0x05, 0x0010);
    ram(0x1118) = 1;
    ram(0x1118 + 0x0A) = 0x1D;
    ram(0x1118 + 0x01) = c.parent_state;
    ram(0x1118 + 0x02) = c.parent_substate;
    set_ram_word(0x1118 + 0x05, 0x0205);
    set_ram_word(0x1118 + 0x22, 0x0200);
    field(0x01) = 2;
    field(0x02) = 0;
    EXPECT_EQ(jsr(bank_01_C316_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_substate);
    if (c.parent_state == 2 && c.parent_substate == 0) EXPECT_EQ(field_word(0x05), 0x0015);
    if (c.want_substate == 2) {
      EXPECT_EQ(field_word(0x1A), 0x0200);
      EXPECT_EQ(field(0x1F), 0x20);
      EXPECT_EQ(field(0x1E), 0x10);
      EXPECT_EQ(field_word(0x05), 0x0205);
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Test, SlotThirtyOneStartsFromItsTablesAndTravels) {
  set_rom(0x00BBC8, {0x07});
  set_rom(0x00BBCA, {0x11, 0x02, 0x33, 0x44});
  set_rom(0x00BBA0 + 8, {0x10, 0x20, 0x00, 0x03, 0x00, 0x01, 0x05});
  stub_services(*this);
  stub(0x02D859, 3, free_slot_finder(0x1818, 2, 0x20));
  object(kRecord);
  field(0x01) = 0;
  field(0x0A) = 0x1F;
  field(0x0B) = 1;
  field(0x11) = 0x40;
  EXPECT_EQ(jsl(bank_01_C54D_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x18), 0x07);
  EXPECT_EQ(field(0x16), 0x11);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x02);
  EXPECT_EQ(field(0x1E), 0xF0);
  EXPECT_EQ(field(0x1F), 0xE0);
  EXPECT_EQ(field(0x11), 0x45);
  EXPECT_EQ(field_word(0x1A), 0xFD00);
  EXPECT_EQ(field_word(0x1C), 0x0100);
  EXPECT_EQ(field_word(0x20), 0xBB98);
  EXPECT_EQ(field_word(0x39), 0xB800);
  EXPECT_EQ(ram(0x1818 + 0x0B), 0x11);
  EXPECT_EQ(ram(0x1838 + 0x0B), 0x10);
  EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);

  field(0x0E) = 0;
  set_field_word(0x1A, 0xF000);
  field(0x11) = 0x05;
  EXPECT_EQ(jsl(bank_01_C54D_M1X1), 0u);
  EXPECT_EQ(field_word(0x1A), 0xF800);
  EXPECT_EQ(field(0x01), 0x0A);
  EXPECT_EQ(field(0x30), 0x0A);
  EXPECT_EQ(calls_to(0x01A34B).size(), 0u);
}

TEST_F(Bank01Test, SlotThirtyOneDropsOnEveryFourthFrame) {
  for (uint8_t frame : {0x04, 0x05}) {
    SCOPED_TRACE(frame);
    boot();
    stub_services(*this);
    stub(0x02D859, 3, free_slot_finder(0x1818, 2, 0x20));
    object(kRecord);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0E) = 0x81;
    field(0x37) = 3;
    ram(0x09CB) = frame;
    ram(0x0A82) = 0x05;
    EXPECT_EQ(jsl(bank_01_C54D_M1X1), 0u);
    EXPECT_EQ(field(0x37), frame == 4 ? 4 : 3);
    EXPECT_EQ(ram(0x1818 + 0x0A), frame == 4 ? 0x34 : 0);
    if (frame == 4) EXPECT_EQ(ram(0x1818 + 0x0B), 3);
  }
}

TEST_F(Bank01Test, SlotThirtyTwoReachesOutThenHolds) {
  stub_services(*this);
  stub(0x01C85A, 2);
  object(kRecord);
  field(0x01) = 2;
  field(0x02) = 0;
  field(0x39) = 6;
  EXPECT_EQ(jsl(bank_01_C7BD_M1X1), 0u);
  EXPECT_EQ(field(0x39), 7);
  EXPECT_EQ(jsl(bank_01_C7BD_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field(0x37), 0x1C);
  for (int i = 0; i < 0x1C; i++) EXPECT_EQ(jsl(bank_01_C7BD_M1X1), 0u);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(calls_to(0x01C85A).size(), 0x1Eu);
}

}  // namespace
