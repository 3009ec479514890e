// Tests of the translated routines of $01:D000-$01:D7FF: the overlay and grabber of
// small-object types $1B/$1C, the window-effect controller, flier and particle of type
// $23, the follower of types $28/$29, and the slot-0 and slot-1 pickups with their
// shared terrain, contact, collision-set and gauge-fill routines.
#include "game/bank01_part0a.h"

#include <gtest/gtest.h>

#include "tests/game/bank01_part0a_0b_fixture.h"

namespace {

using Bank01Part0aTest = krvtest::Bank01HighTest;

// ---- Small-object types $1B/$1C, sub-types 2 and 4 ------------------------------------------

TEST_F(Bank01Part0aTest, OverlayStandsBesideItsParentAndFollowsItsSubState) {
  struct Case {
    uint8_t parent_attr, parent_sub, flag;
    uint16_t want_x;
    uint8_t want_attr, want_flag;
    bool shown, removed;
  };
  const Case cases[] = {
      {0x40, 2, 0, 0x0106, 0x00, 1, true, false},     {0x00, 2, 0, 0x00FA, 0x40, 1, true, false},
      {0x00, 2, 1, 0x00FA, 0x40, 1, true, false},     {0x40, 3, 0, 0x0106, 0x00, 0, false, false},
      {0x40, 0x90, 0, 0x0106, 0x00, 0, false, false}, {0x40, 4, 0, 0x0106, 0x00, 0, false, true},
      {0x40, 0x83, 0, 0x0106, 0x00, 0, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "attr " << int(c.parent_attr) << " sub " << int(c.parent_sub));
    fresh();
    const uint16_t parent = 0x1900;
    set_rec_word(0x1A, parent);
    rec(0x03) = c.flag;
    ram(parent + 0x11) = c.parent_attr;
    ram(parent + 0x02) = c.parent_sub;
    set_ram_word(parent + 0x1A, 0x0100);
    set_ram_word(parent + 0x08, 0x0234);
    EXPECT_EQ(enter(bank_01_D025_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), c.want_x);
    EXPECT_EQ(rec_word(0x08), 0x0234);
    EXPECT_EQ(rec(0x11), c.want_attr);
    EXPECT_EQ(rec(0x02), c.parent_sub);
    EXPECT_EQ(rec(0x03), c.want_flag);
    EXPECT_EQ(count(0x04B967), c.flag == 0 && c.shown ? 1u : 0u);
    if (count(0x04B967)) EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0D);
    EXPECT_EQ(count(0x02D636), c.shown ? 1u : 0u);
    EXPECT_EQ(count(0x02D928), c.removed ? 1u : 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part0aTest, GrabberStatesHoldThePlayerAndFollowIt) {
  set_ram_word(0x09DD, 0x0345);
  set_ram_word(0x09E0, 0x0123);
  far(0x7FCD91) = 9;
  far(0x7FCD92) = 9;
  EXPECT_EQ(enter(bank_01_D077_M1X1), 0u);  // state 0
  EXPECT_EQ(count(0x04D1CA), 1u);
  EXPECT_EQ(far(0x7FCD91), 0);
  EXPECT_EQ(far(0x7FCD92), 0);
  EXPECT_EQ(rec(0x02), 2);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 4);
  EXPECT_EQ(rec_word(0x05), 0x0345);
  EXPECT_EQ(rec_word(0x08), 0x0123);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(count(0x04B94A), 1u);

  rec(0x0F) = 0x05;  // state 2, frame byte without bit 7: follows only
  EXPECT_EQ(enter(bank_01_D077_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  rec(0x0F) = 0x85;
  rec(0x1C) = rec(0x1D) = 7;
  EXPECT_EQ(enter(bank_01_D077_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(far(0x7FCD91), 0x1E);
  EXPECT_EQ(far(0x7FCD92), 0);
  EXPECT_EQ(rec(0x1C), 0);
  EXPECT_EQ(rec(0x1D), 0);
  EXPECT_EQ(count(0x04B94A), 3u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0aTest, HoldWindowCountsActiveFramesAndReleasesAtEight) {
  struct Case {
    uint8_t hp, ac, timer, active;
    uint8_t want_flag, want_timer, want_active;
    bool released;
  };
  const Case cases[] = {
      {0x85, 1, 5, 3, 0, 5, 3, false},        // flag bit: the hold ends
      {0x00, 1, 5, 3, 0, 5, 3, false},        // no hit points
      {0x10, 1, 5, 3, 1, 4, 4, false},        // an active frame inside the window
      {0x10, 0, 5, 3, 1, 4, 3, false},        // a quiet frame
      {0x10, 1, 1, 7, 0, 0x1E, 0, true},      // 8th active frame at the window's end
      {0x10, 0, 1, 7, 1, 0x1E, 0, false},     // 7 active frames: a new window
      {0x10, 0, 1, 0x88, 1, 0x1E, 0, false},  // $88 - 8 is negative: no release
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.hp) << " " << int(c.timer) << " " << int(c.active));
    fresh();
    ram(0x09FF) = c.hp;
    ram(0x00AD) = c.ac;
    far(0x7FCD90) = 1;
    far(0x7FCD91) = c.timer;
    far(0x7FCD92) = c.active;
    EXPECT_EQ(enter(bank_01_D114_M1X1, 2), 0u);
    EXPECT_EQ(far(0x7FCD90), c.want_flag);
    EXPECT_EQ(far(0x7FCD91), c.want_timer);
    EXPECT_EQ(far(0x7FCD92), c.want_active);
    EXPECT_EQ(count(0x04D1EF), c.released ? 1u : 0u);
  }
}

TEST_F(Bank01Part0aTest, HoldEndsWithFivePiecesTheSoundAndTheDelete) {
  struct Case {
    uint8_t player_sub, hp;
    bool ends;
  };
  for (Case c : {Case{0x1C, 0x10, true}, Case{0x1E, 0x85, true}, Case{0x1E, 0x10, false}}) {
    SCOPED_TRACE(int(c.player_sub));
    fresh();
    rec(0x02) = 4;
    ram(0x09DA) = c.player_sub;
    ram(0x09FF) = c.hp;
    far(0x7FCD90) = 1;
    far(0x7FCD91) = 5;
    EXPECT_EQ(enter(bank_01_D077_M1X1), 0u);
    auto pieces = calls_to(0x02D9C0);
    if (!c.ends) {
      EXPECT_TRUE(pieces.empty());
      EXPECT_EQ(count(0x04B94A), 1u);
      EXPECT_EQ(far(0x7FCD91), 4);
      continue;
    }
    ASSERT_EQ(pieces.size(), 5u);
    const uint8_t want[] = {0x0F, 0x10, 0x11, 0x12, 0x0E};
    for (int i = 0; i < 5; i++) EXPECT_EQ(pieces[i].a & 0xFF, want[i]);
    EXPECT_EQ(ram(0x0000), 2);
    EXPECT_EQ(ram(0x0001), 0x2B);
    EXPECT_EQ(far(0x7FCD90), 0);
    ASSERT_EQ(count(0x01802B), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x2C);
    EXPECT_EQ(count(0x02D928), 1u);
    EXPECT_EQ(count(0x04B94A), 0u);
  }
}

// ---- Small-object type $23 --------------------------------------------------------------------

TEST_F(Bank01Part0aTest, ControllerSetUpDrawsTheShapeAndRaisesTheFlags) {
  for (int y = 1; y <= 27; y++) rom_at(0x00DA00 + y) = (uint8_t)y;
  rec(0x05) = 0x80;
  rec(0x08) = 0x10;  // the upper half wraps to the end of the tables
  far(0x7FE100 + 0x74) = 0x44;
  EXPECT_EQ(enter(bank_01_D15D_M1X1), 0u);  // sub-type 0, sub-state 0
  EXPECT_EQ(far(0x7FE100 + 0x10), 0x80 + 27);
  EXPECT_EQ(far(0x7FE200 + 0x10), 0x80 - 27);
  EXPECT_EQ(far(0x7FE100 + 0x0F), 0x80 + 26);
  EXPECT_EQ(far(0x7FE100 + 0x11), 0x80 + 26);
  EXPECT_EQ(far(0x7FE100 + 0xF6), 0x80 + 1);  // $10 - 26 wraps to $F6
  EXPECT_EQ(far(0x7FE200 + 0x2A), 0x80 - 1);  // $10 + 26
  EXPECT_EQ(far(0x7FE100 + 0x2B), 0xFF);      // empty lines
  EXPECT_EQ(far(0x7FE200 + 0x2B), 0x00);
  EXPECT_EQ(far(0x7FE100 + 0x74), 0x44);  // untouched above $73
  EXPECT_EQ(ram_word(0x0300), 0);
  EXPECT_EQ(ram(0x00A1), 1);
  EXPECT_EQ(ram(0x08ED), 1);
  EXPECT_EQ(ram(0x08F4), 1);
  EXPECT_EQ(rec(0x1E), 0x50);
  EXPECT_EQ(rec(0x02), 2);
  ASSERT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x71);
}

TEST_F(Bank01Part0aTest, OpeningAndClosingSaturateTheEdges) {
  far(0x7FE100 + 0) = 0;
  far(0x7FE200 + 0) = 0xFF;
  far(0x7FE100 + 1) = 0x40;
  far(0x7FE200 + 1) = 0x60;
  far(0x7FE100 + 0x59) = 0x40;  // line 89 is not stepped
  rec(0x02) = 2;
  rec(0x1E) = 1;
  EXPECT_EQ(enter(bank_01_D168_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(far(0x7FE100 + 0), 0);
  EXPECT_EQ(far(0x7FE200 + 0), 0xFF);
  EXPECT_EQ(far(0x7FE100 + 1), 0x3F);
  EXPECT_EQ(far(0x7FE200 + 1), 0x61);
  EXPECT_EQ(far(0x7FE100 + 0x59), 0x40);

  // Closing: line 0 saturates the other way; the centre line decides the end.
  far(0x7FE100 + 0) = 0xFF;
  far(0x7FE200 + 0) = 0;
  rec(0x08) = 1;
  rec(0x05) = 0x41;
  rec(0x02) = 6;
  ram(0x08ED) = ram(0x08F4) = 1;
  EXPECT_EQ(enter(bank_01_D168_M1X1), 0u);
  EXPECT_EQ(far(0x7FE100 + 0), 0xFF);
  EXPECT_EQ(far(0x7FE200 + 0), 0);
  EXPECT_EQ(far(0x7FE100 + 1), 0x40);
  EXPECT_EQ(count(0x02D928), 0u);
  EXPECT_EQ(enter(bank_01_D168_M1X1), 0u);  // left edge $41 >= $41: the end
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(ram(0x08ED), 0);
  EXPECT_EQ(ram(0x08F4), 0);
}

TEST_F(Bank01Part0aTest, WaitingCreatesParticlesEveryFourthFrame) {
  // The free-slot finder: the first record of the small list whose word +$00 is 0.
  effects[0x02D859] = [](CpuState *cpu) {
    cpu_unpack_p(cpu, (uint8_t)((cpu_pack_p(cpu) & ~0x30) | 0x20));
    for (uint16_t x = 0x1818; x < 0x1D18; x += 0x20)
      if ((cpu->wram[x] | cpu->wram[x + 1]) == 0) {
        cpu->X = x;
        cpu->z = 1;
        return;
      }
    cpu->A = 1;
    cpu->z = 0;
  };
  ram(0x1818) = 1;  // taken
  rec(0x00) = 1;    // the controller itself
  rec(0x02) = 4;
  ram(0x1F54) = 4;
  ram(0x09CC) = 8;
  ram(0x1858 + 0x18) = 0x77;
  EXPECT_EQ(enter(bank_01_D168_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(ram(0x1858), 1);
  EXPECT_EQ(ram(0x1858 + 0x0A), 0x23);
  EXPECT_EQ(ram(0x1858 + 0x0B), 4);
  EXPECT_EQ(ram(0x1858 + 0x11), 0x29);
  EXPECT_EQ(ram(0x1858 + 0x18), 0);
  EXPECT_EQ(g_cpu.x, 1);

  ram(0x09CC) = 9;  // off frame
  ram(0x1878) = 0;
  rec(0x02) = 4;
  EXPECT_EQ(enter(bank_01_D168_M1X1), 0u);
  EXPECT_EQ(ram(0x1878), 0);
  EXPECT_EQ(count(0x02D859), 1u);
}

TEST_F(Bank01Part0aTest, FlierSpeedsGrowByAQuarterRoundedDown) {
  struct Case {
    uint16_t speed, want;
  };
  const Case cases[] = {{0x0003, 0x0003}, {0x0004, 0x0005}, {0xFFFF, 0xFFFE},
                        {0xFFFC, 0xFFFB}, {0x0100, 0x0140}, {0x7000, 0x8C00}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    fresh();
    rec(0x01) = 2;
    ram(0x09CC) = 0x20;
    ram(0x09CB) = 1;
    set_rec_word(0x1A, c.speed);
    set_rec_word(0x1C, c.speed);
    set_rec_word(0x08, 0x0100);
    set_ram_word(0x1CD94, 0x00FF);  // above the object: the flight goes on
    EXPECT_EQ(enter(bank_01_D266_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1A), c.want);
    EXPECT_EQ(rec_word(0x1C), c.want);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(g_cpu.m, 1);
  }
  // Target at or below: state 4, no on-screen test; speeds untouched off the 16th frame.
  fresh();
  rec(0x01) = 2;
  ram(0x09CC) = 0x21;
  ram(0x09CB) = 1;
  set_rec_word(0x1A, 0x0004);
  set_rec_word(0x08, 0x0100);
  set_ram_word(0x1CD94, 0x0100);
  EXPECT_EQ(enter(bank_01_D266_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(rec_word(0x1A), 0x0004);
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank01Part0aTest, FlierSetUpTakesItsSpeedByDirectionAndARandomSubStream) {
  for (int i = 0; i < 4; i++) rom_at(0x00DA1C + i) = (uint8_t)(0x30 + i);
  set_rom(0x00E10E + 4 * 5, {0x34, 0x12, 0x78, 0x56});
  effects[0x04D323] = [](CpuState *cpu) { cpu->A = 0xFF45; };  // d = $45 folds to 5
  effects[0x04BE35] = [](CpuState *cpu) { cpu->A = (cpu->A & 0xFF00) | 0x06; };
  set_ram_word(0x1CD92, 0x1111);
  set_ram_word(0x1CD94, 0x2222);
  set_rec_word(0x05, 0x0333);
  set_rec_word(0x08, 0x0444);
  EXPECT_EQ(enter(bank_01_D266_M1X1), 0u);
  EXPECT_EQ(ram_word(0x0004), 0x1111);
  EXPECT_EQ(ram_word(0x0006), 0x2222);
  EXPECT_EQ(ram_word(0x0000), 0x0333);
  EXPECT_EQ(ram_word(0x0002), 0x0444);
  EXPECT_EQ(rec_word(0x1A), 0x1234);
  EXPECT_EQ(rec_word(0x1C), 0x5678);
  EXPECT_EQ(rec(0x01), 2);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x32);
  EXPECT_EQ(count(0x04B94A), 1u);
}

TEST_F(Bank01Part0aTest, ParticleTakesOneRandomEntryAndLivesTwelveFrames) {
  set_rom(0x00DA20 + 4 * 3, {0xF0, 0xFF, 0x10, 0x00});
  set_rom(0x00DA60 + 4 * 3, {0x80, 0x01, 0x00, 0xFF});
  effects[0x04BE35] = [](CpuState *cpu) { cpu->A = 0x13; };
  set_ram_word(0x1CD92, 0x0008);
  set_ram_word(0x1CD94, 0x0020);
  rec(0x0B) = 4;
  EXPECT_EQ(enter(bank_01_D15D_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0xFFF8);  // wraps below 0
  EXPECT_EQ(rec_word(0x08), 0x0030);
  EXPECT_EQ(rec_word(0x1A), 0x0180);
  EXPECT_EQ(rec_word(0x1C), 0xFF00);
  EXPECT_EQ(rec(0x1E), 0x0C);
  EXPECT_EQ(rec(0x16), 0x5B);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0E);
  for (int frame = 0; frame < 11; frame++) EXPECT_EQ(enter(bank_01_D15D_M1X1), 0u);
  EXPECT_EQ(count(0x02D78E), 11u);
  EXPECT_EQ(count(0x02D928), 0u);
  EXPECT_EQ(enter(bank_01_D15D_M1X1), 0u);
  EXPECT_EQ(count(0x02D78E), 11u);
  EXPECT_EQ(count(0x02D928), 1u);
}

// ---- Small-object types $28/$29 ----------------------------------------------------------------

TEST_F(Bank01Part0aTest, FollowerTakesItsParentsPlaceAndPalette) {
  struct Case {
    uint8_t f54, f58, frame;
    uint8_t want_attr;
    uint16_t want_y;
    bool ends;
  };
  const Case cases[] = {
      {0x00, 0, 0x01, 0x1F, 0x0502, false}, {0x05, 0, 0x02, 0x1D, 0x0503, false}, {0x84, 0, 0x07, 0x1F, 0x0504, false},
      {0x83, 0, 0x04, 0x1D, 0x0501, false}, {0x04, 0, 0x01, 0x00, 0x0000, true},  {0x05, 3, 0x01, 0x00, 0x0000, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.f54) << " " << int(c.frame));
    fresh();
    for (int k = 0; k < 4; k++) set_rom(0x00DAD0 + 2 * k, {(uint8_t)(1 + k), 0});
    const uint16_t parent = 0x1A00;
    set_rec_word(0x1E, parent);
    rec(0x01) = 2;
    ram(0x1F54) = c.f54;
    ram(0x1F58) = c.f58;
    set_ram_word(parent + 0x05, 0x0777);
    set_ram_word(parent + 0x08, 0x0500);
    ram(parent + 0x0F) = c.frame;
    ram(parent + 0x10) = 0xFF;
    ram(parent + 0x11) = 0x1D;
    EXPECT_EQ(enter(bank_01_D387_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), c.ends ? 1u : 0u);
    EXPECT_EQ(count(0x04D6E0), c.ends ? 1u : 0u);
    if (c.ends) {
      EXPECT_EQ(rec_word(0x05), 0u);
      EXPECT_EQ(g_cpu.x, 1);
      continue;
    }
    EXPECT_EQ(rec(0x11), c.want_attr);
    EXPECT_EQ(rec_word(0x08), c.want_y);
    EXPECT_EQ(rec_word(0x05), 0x0777);
    ASSERT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(calls_to(0x02D636)[0].x_flag, 0);
    EXPECT_EQ(calls_to(0x02D636)[0].c, 1);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

// ---- Shared routines of the pickup family ---------------------------------------------------

TEST_F(Bank01Part0aTest, PickupTerrainCollisionKeepsPlus30AndSkipsFixedPickups) {
  effects[0x04C0F7] = [](CpuState *cpu) {
    EXPECT_EQ(cpu->wram[kRec + 0x30], 0);
    cpu->wram[kRec + 0x30] = 0x99;
    cpu->wram[kRec + 0x2B] = 0x04;
  };
  rec(0x30) = 0x5A;
  EXPECT_EQ(enter(bank_01_D614_M1X1), 0u);
  EXPECT_EQ(rec(0x30), 0x5A);
  EXPECT_EQ(rec(0x2B), 0x04);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  fresh();
  rec(0x28) = 1;
  rec(0x30) = 0x5A;
  rec(0x2B) = 0x08;
  EXPECT_EQ(enter(bank_01_D614_M1X1), 0u);
  EXPECT_EQ(count(0x04C0F7), 0u);
  EXPECT_EQ(rec(0x30), 0x5A);
  EXPECT_EQ(rec(0x2B), 0x08);
}

TEST_F(Bank01Part0aTest, ContactTestsReportOverlapOnlyWhenThePlayerCanBeTouched) {
  struct Case {
    RecompEntryFn fn;
    uint8_t appearance, hp, block;
    bool overlap, contact, tested;
  };
  const Case cases[] = {
      {bank_01_D699_M1X1, 0, 0x01, 0, true, true, true},   {bank_01_D699_M1X1, 0, 0x01, 0, false, false, true},
      {bank_01_D699_M1X1, 3, 0x01, 0, true, false, false}, {bank_01_D69E_M1X1, 3, 0x01, 0, true, true, true},
      {bank_01_D699_M1X1, 0, 0x80, 0, true, false, false}, {bank_01_D69E_M1X1, 0, 0x10, 1, true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.appearance) << " " << int(c.hp) << " " << int(c.block));
    fresh();
    bool overlap = c.overlap;
    effects[0x04CC5C] = [overlap](CpuState *cpu) {
      EXPECT_EQ(cpu->X, 0x09D8);
      cpu->c = overlap;
    };
    ram(0x0A8E) = c.appearance;
    ram(0x09FF) = c.hp;
    ram(0x1F1D) = c.block;
    EXPECT_EQ(enter(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.contact ? 1 : 0);
    EXPECT_EQ(g_cpu.z, c.contact ? 0 : 1);
    EXPECT_EQ(count(0x04CC5C), c.tested ? 1u : 0u);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part0aTest, CollisionSetSelectorPicksBySizeAndFixedFlag) {
  struct Case {
    uint8_t fixed, variant;
    uint16_t want;
  };
  for (Case c : {Case{1, 0x81, 0xD4DF}, Case{0, 0x80, 0xD4D5}, Case{0, 0x00, 0xD4D5}, Case{0, 0x81, 0xD4CB}}) {
    for (int x = 0; x < 2; x++) {
      SCOPED_TRACE(testing::Message() << int(c.fixed) << " " << int(c.variant) << " x=" << x);
      fresh();
      rec(0x28) = c.fixed;
      rec(0x0B) = c.variant;
      g_cpu.D = kRec;
      g_cpu.X = 0x1234;
      g_cpu.S -= 2;
      g_cpu.hrv = 2;
      g_cpu.PB = 1;
      widths(1, x);
      EXPECT_EQ((x ? bank_01_D67B_M1X1 : bank_01_D67B_M1X0)(&g_cpu), 0u);
      EXPECT_EQ(rec_word(0x20), c.want);
      EXPECT_EQ(g_cpu.x, 1);
      EXPECT_EQ(g_cpu.X, c.want & 0xFF);
    }
  }
}

TEST_F(Bank01Part0aTest, GaugeFillSpreadsTheAmountOverPresentGauges) {
  struct Case {
    const char *name;
    uint8_t units;
    uint16_t g2, g4, g6;
    uint16_t want2, want4, want6;
    size_t sounds;
  };
  const Case cases[] = {
      {"overflow into the next", 8, 0x5A00, 0x4500, 0x4000, 0xDC00, 0xCB00, 0x4000, 2},
      {"absent and full skipped", 2, 0x1000, 0x5C00, 0x4100, 0x1000, 0x5C00, 0xC300, 1},
      {"nothing present", 8, 0x1000, 0x0000, 0x3FFF, 0x1000, 0x0000, 0x3FFF, 0},
      {"exact fill after a remainder", 8, 0x5800, 0x5800, 0x4000, 0xDC00, 0xDC00, 0xC000, 3},
  };
  for (const Case &c : cases) {
    for (int m = 0; m < 2; m++) {
      SCOPED_TRACE(testing::Message() << c.name << " m=" << m);
      fresh();
      rec(0x27) = c.units;
      rec(0x28) = 0x77;
      set_ram_word(0x1FBB, c.g2);
      set_ram_word(0x1FBD, c.g4);
      set_ram_word(0x1FBF, c.g6);
      g_cpu.D = kRec;
      g_cpu.Y = 0x42;
      g_cpu.S -= 2;
      g_cpu.hrv = 2;
      g_cpu.PB = 1;
      widths(m, 1);
      EXPECT_EQ((m ? bank_01_D625_M1X1 : bank_01_D625_M0X1)(&g_cpu), 0u);
      EXPECT_EQ(ram_word(0x1FBB), c.want2);
      EXPECT_EQ(ram_word(0x1FBD), c.want4);
      EXPECT_EQ(ram_word(0x1FBF), c.want6);
      auto sounds = calls_to(0x01802B);
      EXPECT_EQ(sounds.size(), c.sounds);
      for (const auto &s : sounds) EXPECT_EQ(s.a, 0x0016);
      EXPECT_EQ(g_cpu.m, m);
      EXPECT_EQ(g_cpu.Y, 0x42);
    }
  }
}

// ---- Pickup of handler table T6 slot 0 ---------------------------------------------------------

TEST_F(Bank01Part0aTest, SlotZeroInitialisesAndSelectsItsCollisionSet) {
  ram(0x09E9) = 0xFF;
  rec(0x0B) = 0x7F;
  rec(0x28) = 1;
  EXPECT_EQ(enter(bank_01_D3EC_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x11), 0x34);
  EXPECT_EQ(rec(0x2F), 0x34);
  EXPECT_EQ(rec(0x26), 0xFF);
  EXPECT_EQ(rec(0x28), 0);
  EXPECT_EQ(rec(0x16), 7);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x80);
  EXPECT_EQ(rec_word(0x20), 0xD4CB);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  // State 4: deleted, and the selector still writes the freed record.
  rec(0x01) = 4;
  set_rec_word(0x20, 0);
  EXPECT_EQ(enter(bank_01_D3EC_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(rec_word(0x20), 0xD4CB);
}

TEST_F(Bank01Part0aTest, SlotZeroLeavesTheWindowByStateOrWithItsLink) {
  effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 1; };
  rec(0x0B) = 0x00;
  EXPECT_EQ(enter(bank_01_D426_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(count(0x02D917), 0u);
  rec(0x01) = 2;
  rec(0x0B) = 0x80;
  EXPECT_EQ(enter(bank_01_D426_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(count(0x02D917), 1u);
}

TEST_F(Bank01Part0aTest, SlotZeroRiseFallAndRest) {
  // Rise, first frame: the hop (placed: no upward speed).
  for (uint8_t variant : {0x00, 0x80}) {
    fresh();
    rec(0x0B) = variant;
    set_rec_word(0x1A, 0x1234);
    EXPECT_EQ(enter(bank_01_D447_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x03), 1);
    EXPECT_EQ(rec_word(0x1A), 0);
    EXPECT_EQ(rec_word(0x1C), variant ? 0 : 0x02F5);
    EXPECT_EQ(rec(0x1E), 0x37);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(count(0x02D6F8), 0u);
  }
  // Rise ends when the speed turns negative: no terrain, contact or animation.
  fresh();
  rec(0x03) = 1;
  effects[0x02D6F8] = [](CpuState *cpu) { cpu->wram[kRec + 0x1D] = 0xFF; };
  EXPECT_EQ(enter(bank_01_D447_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(count(0x04C0F7) + count(0x04CC5C) + count(0x04B94A), 0u);

  // Fall: the speed limit.
  struct Limit {
    uint16_t speed, want;
  };
  for (Limit l : {Limit{0xFA00, 0xFB00}, Limit{0xFB00, 0xFB00}, Limit{0xFC00, 0xFC00}, Limit{0x7B00, 0xFB00},
                  Limit{0x0100, 0x0100}}) {
    SCOPED_TRACE(l.speed);
    fresh();
    rec(0x02) = 2;
    rec(0x26) = 0xFF;
    set_rec_word(0x1C, l.speed);
    EXPECT_EQ(enter(bank_01_D498_M1X1, 2), 0u);
    EXPECT_EQ(rec_word(0x1C), l.want);
  }
  // Landing: life $F0 only while bit 7 is set, blink counter cleared.
  for (uint8_t life : {0xFF, 0x50}) {
    fresh();
    rec(0x2B) = 0x04;
    rec(0x26) = life;
    rec(0x27) = 9;
    rec(0x2F) = 9;
    EXPECT_EQ(enter(bank_01_D498_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x02), 4);
    EXPECT_EQ(rec(0x26), life & 0x80 ? 0xF0 : life);
    EXPECT_EQ(rec(0x27), 0);
    EXPECT_EQ(rec(0x2F), 0);
    EXPECT_EQ(count(0x02D6F8), 1u);
  }
  // Rest: blinking below $3C, and the end of life before the contact test.
  fresh();
  effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[kRec + 0x2B] = 0x04; };
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 0; };
  ram(0x09FF) = 0x10;
  rec(0x02) = 4;
  rec(0x26) = 0x3B;
  rec(0x27) = 0;
  EXPECT_EQ(enter(bank_01_D4EA_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x27), 0xFF);
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(enter(bank_01_D4EA_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x27), 0xFE);
  EXPECT_EQ(count(0x02D636), 1u);
  rec(0x26) = 1;
  EXPECT_EQ(enter(bank_01_D4EA_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(count(0x04CC5C), 2u);
}

TEST_F(Bank01Part0aTest, SlotZeroContactStartsTheTransferInTheSameFrame) {
  effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[kRec + 0x2B] = 0x04; };
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  ram(0x09FF) = 0x10;
  ram(0x0A0B) = 4;
  set_ram_word(0x1FBD, 0x4000);
  rec(0x00) = 1;
  rec(0x02) = 4;
  rec(0x26) = 0x80;
  EXPECT_EQ(enter(bank_01_D4EA_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(rec(0x27), 8);
  EXPECT_EQ(rec(0x00), 0x81);
  for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 1);
  EXPECT_EQ(ram(0x1F4F), 0x7F);
  EXPECT_EQ(ram(0x09E6), 1);
  EXPECT_EQ(count(0x04D0E8), 1u);
  EXPECT_EQ(count(0x04B94A), 0u);

  // Eight units, one every fourth frame, then the end step.
  for (int frame = 0; frame < 32; frame++) EXPECT_EQ(enter(bank_01_D533_M1X1, 2), 0u);
  EXPECT_EQ(ram_word(0x1FBD), 0xC800);
  EXPECT_EQ(count(0x01802B), 8u);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(enter(bank_01_D533_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(rec(0x00), 0x01);
  for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 0);
  EXPECT_EQ(ram(0x1F4F), 0);
  EXPECT_EQ(count(0x04D130), 1u);
}

TEST_F(Bank01Part0aTest, SlotZeroStartSpreadsAtOnceWithoutAUsableSelection) {
  struct Case {
    uint8_t hp, selected;
    uint16_t selected_level;
    bool spreads;
  };
  for (Case c :
       {Case{0x10, 0, 0, true}, Case{0x10, 0x12, 0, true}, Case{0x10, 2, 0x5C00, true}, Case{0x00, 2, 0x4000, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.hp) << " " << int(c.selected));
    fresh();
    ram(0x09FF) = c.hp;
    ram(0x0A0B) = c.selected;
    set_ram_word(0x1FBB, c.selected_level);
    set_ram_word(0x1FBD, 0x4000);
    rec(0x0B) = 1;
    EXPECT_EQ(enter(bank_01_D53E_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x01), 4);
    EXPECT_EQ(rec(0x03), 0);
    EXPECT_EQ(ram_word(0x1FBD), c.spreads ? 0xC200 : 0x4000);
    EXPECT_EQ(count(0x04D0E8), 0u);
  }
}

TEST_F(Bank01Part0aTest, SlotZeroTransferFillsTheSelectedGaugeThenSpreadsTheRest) {
  ram(0x09FF) = 0x10;
  ram(0x0A0B) = 2;
  set_ram_word(0x1FBB, 0x5B00);
  set_ram_word(0x1FBD, 0x4000);
  rec(0x03) = 2;
  rec(0x26) = 1;
  rec(0x27) = 3;
  rec(0x28) = 0x55;
  EXPECT_EQ(enter(bank_01_D533_M1X1, 2), 0u);
  EXPECT_EQ(ram_word(0x1FBB), 0xDC00);
  EXPECT_EQ(ram_word(0x1FBD), 0xC100);  // the selected gauge took one of the two first
  EXPECT_EQ(rec(0x28), 0);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(g_cpu.m, 1);
}

// ---- Pickup of handler table T6 slot 1 ---------------------------------------------------------

TEST_F(Bank01Part0aTest, SlotOneInitialisesItsSetAndStream) {
  ram(0x09E9) = 0x10;
  rec(0x0B) = 0x81;
  EXPECT_EQ(enter(bank_01_D6BD_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x11), 0x14);
  EXPECT_EQ(rec(0x16), 0x12);
  EXPECT_EQ(rec(0x26), 0xFF);
  EXPECT_EQ(rec_word(0x20), 0xD4CB);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 2);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank01Part0aTest, SlotOneSubStatesHandContactToTheCollectedSubState) {
  effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[kRec + 0x2B] = 0x04; };
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  ram(0x09FF) = 0x10;
  ram(0x1FD2) = 0x20;
  ram(0x0A8E) = 5;  // the slot-1 contact test ignores the appearance index
  rec(0x01) = 2;
  rec(0x02) = 4;
  rec(0x0B) = 0x81;
  rec(0x26) = 0x80;
  EXPECT_EQ(enter(bank_01_D6BD_M1X1), 0u);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 3);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(rec(0x03), 2);  // the refill started in the same frame
  EXPECT_EQ(rec(0x27), 2);
  EXPECT_EQ(count(0x04D0E8), 1u);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(rec_word(0x20), 0xD4CB);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  // In later frames the window test reaches it through the sub-state table.
  effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 0; };
  EXPECT_EQ(enter(bank_01_D6BD_M1X1), 0u);
  EXPECT_EQ(rec(0x26), 3);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0aTest, SlotOneRiseAndFall) {
  // A placed pickup hops with no upward speed.
  rec(0x0B) = 0x80;
  EXPECT_EQ(enter(bank_01_D72A_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(rec(0x1E), 0x37);
  // A ceiling contact in the next frame: falls without moving.
  rec(0x2B) = 0x08;
  set_rec_word(0x1C, 0x0100);
  EXPECT_EQ(enter(bank_01_D72A_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(count(0x02D6F8), 0u);

  // Fall: the landing restarts the resting step and the life only from bit 7.
  rec(0x2B) = 0x04;
  rec(0x03) = 1;
  rec(0x26) = 0x90;
  rec(0x27) = 3;
  set_rec_word(0x1C, 0xF000);
  EXPECT_EQ(enter(bank_01_D777_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(rec(0x26), 0xF0);
  EXPECT_EQ(rec(0x27), 0);
  EXPECT_EQ(rec_word(0x1C), 0xFB00);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(count(0x04C0F7), 1u);
}

}  // namespace
