// Effects of the routines of $01:A800-$01:AFFF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-13 rebound, the slot-14 start
// and partner check, and the slot-17 waiting, flying, placing, copy-watching and closing steps.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part05.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

// 01:8CA4: negate A by the horizontal flip of the record, in the caller's width.
void mirror_by_hflip(CpuState *cpu) {
  if (!(cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40)) return;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | ((0 - cpu->A) & 0xFF)) : (uint16_t)(0 - cpu->A);
}

class Bank01Part05Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1380;
  static constexpr uint16_t kPartner = 0x1198;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  void services(uint8_t shown = 0x81) {
    for (uint32_t pc :
         {0x04B967u, 0x04B94Au, 0x04BCA2u, 0x01802Bu, 0x02D78Eu, 0x02D7C2u, 0x018B99u, 0x04D6E0u, 0x04A556u, 0x04D2A5u})
      stub(pc, 3);
    stub(0x018CA4, 3, mirror_by_hflip);
    stub(0x02D636, 3, [shown](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x0E)] = shown; });
  }
  // The player bytes that the player-state test $01:AF5D reads: positive (carry set) or not.
  void player_state(bool positive) {
    ram(0x0A0B) = 0;
    ram(0x1FB9) = 1, ram(0x1FBA) = 0;
    ram(0x09DA) = positive ? 0x2C : 0x00;
    ram(0x0A0F) = 0x40;
  }
  uint8_t &at(uint16_t record, int offset) { return ram((uint16_t)(record + offset)); }
};

// ---- Slot 13 rebound ----

TEST_F(Bank01Part05Effects, SlotThirteenReboundBurstsOnceThenFalls) {
  struct Case {
    const char *name;
    uint8_t mark;     // +$3B
    uint8_t variant;  // +$39
    uint16_t vx, vx_after;
  };
  const Case cases[] = {
      {"already rebounded: leaves", 2, 0, 0x0200, 0x0200},
      {"right: reversed and quartered", 0, 0, 0x0200, 0xFF80},
      {"left, variant 1", 0, 1, 0xFE00, 0x0080},
      {"slow left", 0, 0, 0xFFFC, 0x0001},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    std::vector<uint8_t> made;
    stub(0x02D9A8, 3, [&](CpuState *cpu) {
      made.push_back((uint8_t)cpu->A);
      made.push_back(cpu->wram[0]);
      made.push_back(cpu->wram[1]);
    });
    g_cpu.DB = 0x06;
    set_rom(0x06BA1E, {0x11, 0x22});
    set_rom(0x06BA20, {0x00, 0x03, 0x80, 0x02});
    set_rom(0x06BA2A, {0x00, 0xFA, 0x00, 0xFB});
    set_rom(0x06BA31, {0x2D});
    field(0x01) = 4;
    field(0x02) = 2;
    field(0x0F) = 0x44;
    field(0x12) = 0x06;
    field(0x1F) = 0x55;
    field(0x39) = c.variant;
    field(0x3B) = c.mark;
    set_field_word(0x1A, c.vx);
    ASSERT_EQ(jsl(bank_01_A80E_M1X1), 0u);
    EXPECT_EQ(field(0x30), 8);
    EXPECT_EQ(field(0x1F), 0);
    EXPECT_EQ(field(0x1E), c.variant ? 0x22 : 0x11);
    if (c.mark) {
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(made.size(), 0u);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
      continue;
    }
    ASSERT_EQ(made.size(), 12u);
    for (int k = 0; k < 4; k++) {
      EXPECT_EQ(made[3 * k], 4);
      EXPECT_EQ(made[3 * k + 1], 0x06);
      EXPECT_EQ(made[3 * k + 2], 0x2B);
    }
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x2D);
    EXPECT_EQ(field(0x3B), 2);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 4);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 5);
    EXPECT_EQ(field_word(0x1A), c.vx_after);
    EXPECT_EQ(field_word(0x1C), c.variant ? 0x0280 : 0x0300);
    EXPECT_EQ(field_word(0x3C), c.variant ? 0xFB00 : 0xFA00);
    EXPECT_EQ(field_word(0x20), 0xB9EA);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(field(0x37), 0x44);
  }
}

// ---- Slot 14 start and partner check ----

TEST_F(Bank01Part05Effects, SlotFourteenPartnerCheckLooksAtTheOtherTwoOfTheFirstThree) {
  struct Case {
    const char *name;
    uint16_t d;
    uint8_t count;       // $0A0D
    uint8_t b0, b1, b2;  // +$00 of $10D8, $1118, $1158
    uint8_t partner;
  };
  const Case cases[] = {
      {"count 3: never", 0x1158, 3, 0x40, 0x40, 0x40, 0},
      {"count $82: never", 0x1158, 0x82, 0x40, 0x40, 0x40, 0},
      {"at $1158, $1118 marked", 0x1158, 2, 0x00, 0x41, 0x00, 1},
      {"at $1118, only itself marked", 0x1118, 0, 0x00, 0x40, 0x00, 0},
      {"at $1118, $1158 marked", 0x1118, 0x83, 0x00, 0x00, 0x40, 1},
      {"elsewhere, $10D8 not looked at", 0x1380, 1, 0x40, 0x00, 0x00, 0},
      {"elsewhere, $1158 marked", 0x1380, 0xFF, 0x00, 0x00, 0xC0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(c.d);
    ram(0x0A0D) = c.count;
    ram(0x10D8) = c.b0, ram(0x1118) = c.b1, ram(0x1158) = c.b2;
    if (c.d == 0x1380) field(0x00) = 0x40;
    field(0x0B) = 0x77;
    cpu_unpack_p(&g_cpu, 0x33);
    ASSERT_EQ(jsr(bank_01_AB54_M1X1), 0u);
    EXPECT_EQ(field(0x0B), c.partner);
    EXPECT_EQ(cpu_pack_p(&g_cpu) & 0x30, 0x30);
  }
}

TEST_F(Bank01Part05Effects, SlotFourteenStartMarksOrMakesItsPartnerAndLoadsRowZero) {
  struct Case {
    const char *name;
    uint8_t sub;  // +$0B
    bool other;   // $1118 marked (bit 6)
    uint8_t terrain;
  };
  const Case cases[] = {
      {"first of the group", 0x00, false, 0x01},
      {"second: makes a partner", 0x00, true, 0x0D},
      {"partner", 0x81, true, 0x0E},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(0x1158);
    services();
    stub(0x04BE4F, 3, [&](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | c.terrain); });
    stub(0x02D8C4, 3, free_slot_finder(0x1198, 1, 0x40, true));
    set_ram_word(0x1198, 0);
    g_cpu.DB = 0x06;
    // Pattern offsets, then row 0 of patterns 0 and 1.
    set_rom(0x06BA36, {4, 9, 4, 4, 10, 0x00, 0x01, 0x00, 0x02, 12, 0x80, 0x00, 0x40, 0x00});
    ram(0x0A0D) = 1;
    ram(0x10D8) = 0, ram(0x1118) = c.other ? 0x41 : 0x01;
    ram(0x09E9) = 0x40;
    field(0x00) = 0x01;
    field(0x0A) = 0x0E;
    field(0x0B) = c.sub;
    set_field_word(0x05, 0x0321);
    set_field_word(0x08, 0x0432);
    ASSERT_EQ(jsl(bank_01_AA07_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x03), 0);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x27), 7);
    EXPECT_EQ(field(0x18), 0);
    EXPECT_EQ(field(0x12), 2);
    EXPECT_EQ(field(0x30), 0);
    EXPECT_EQ(field(0x11), 0x46);
    const bool partner = c.sub == 0x81;
    EXPECT_EQ(calls_to(0x018B99).size(), partner ? 0u : 1u);
    EXPECT_EQ(field(0x00), !partner && !c.other ? 0x41 : 0x01);
    EXPECT_EQ(field(0x0B), partner ? 0x81 : (c.other ? 1 : 0));
    EXPECT_EQ(at(0x1198, 0x00), !partner && c.other ? 1 : 0);
    if (!partner && c.other) {
      EXPECT_EQ(ram(0x0A0D), 2);
      EXPECT_EQ(at(0x1198, 0x0A), 0x0E);
      EXPECT_EQ(at(0x1198, 0x0B), 0x81);
      EXPECT_EQ(at(0x1198, 0x11), 0x46);
      EXPECT_EQ(at(0x1198, 0x01), 0);
      EXPECT_EQ(ram_word(0x1198 + 0x05), 0x0321);
      EXPECT_EQ(ram_word(0x1198 + 0x08), 0x0432);
    }
    EXPECT_EQ(field(0x3A), 60);
    EXPECT_EQ(field(0x37), 60);
    // Row 0 of the object's pattern; X speeds mirrored (flipped here), Y negated for a partner.
    const bool second = (field(0x0B) & 3) == 1;
    EXPECT_EQ(field(0x3B), second ? 12 : 10);
    EXPECT_EQ(field_word(0x1A), second ? 0xFF80 : 0xFF00);
    EXPECT_EQ(field_word(0x1C), partner ? 0xFFC0 : (second ? 0x0040 : 0x0200));
    EXPECT_EQ(field(0x16), 0x13);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0D);
    EXPECT_EQ(field(0x29), 0);
    EXPECT_EQ(field(0x2A), 0);
    EXPECT_EQ(field_word(0x3E), c.terrain == 0x0D || c.terrain == 0x0E ? 0xFC00 : 0xFD00);
    EXPECT_EQ(field_word(0x20), 0xBA32);
    EXPECT_EQ(field_word(0x31), 0xE5A5);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

// ---- Slot 17 ----

TEST_F(Bank01Part05Effects, SlotSeventeenPlacesAtThePlayerPlusItsSlotOffset) {
  for (uint8_t sub : {0x40, 0x43, 0x8F}) {
    SCOPED_TRACE(sub);
    boot();
    object(kRecord);
    g_cpu.DB = 0x06;
    const int k = sub & 0x0F;
    set_rom(0x06BA62 + 4 * k, {0x10, 0x00, 0xF0, 0xFF});
    set_ram_word(0x09DD, 0x0500);
    set_ram_word(0x09E0, 0x0600);
    field(0x0B) = sub;
    ASSERT_EQ(jsr(bank_01_AFAB_M1X1), 0u);
    EXPECT_EQ(field_word(0x05), 0x0510);
    EXPECT_EQ(field_word(0x08), 0x05F0);
    EXPECT_EQ(g_cpu.m, 0);
  }
}

TEST_F(Bank01Part05Effects, SlotSeventeenWaitsAtThePlayerUntilItsTokenSendsIt) {
  struct Case {
    const char *name;
    bool ends;       // player-state test positive
    uint8_t slot;    // +$38
    uint8_t tokens;  // $1F64
    bool target;     // $01:B025 answers carry set
  };
  const Case cases[] = {
      {"player-state end", true, 0x22, 0x20, true},
      {"no token", false, 0x22, 0x10, true},
      {"token, no target", false, 0x22, 0x20, false},
      {"token and target: off to the partner", false, 0x22, 0x20, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    player_state(c.ends);
    stub(0x01B025, 3, [&](CpuState *cpu) { cpu->c = c.target; });
    stub(0x04D323, 3, [](CpuState *cpu) { cpu->A = 0x0002; });
    g_cpu.DB = 0x06;
    set_rom(0x06BA62, {0x08, 0x00, 0x08, 0x00});
    set_rom(0x06E18E + 8, {0x40, 0x00, 0x20, 0x00});
    set_ram_word(0x09DD, 0x0100), set_ram_word(0x09E0, 0x0200);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0B) = 0x40;
    field(0x38) = c.slot;
    field(0x3E) = 0;
    ram(0x1F64) = c.tokens;
    set_field_word(0x0C, kPartner);
    set_field_word(0x1A, 0x1111);
    ASSERT_EQ(jsl(bank_01_AD5B_M1X1), 0u);
    if (c.ends) {
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(field(0x02), 0);
      EXPECT_EQ(field(0x3E), 1);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
      continue;
    }
    const bool held = (c.slot & 0xF0) & c.tokens;
    EXPECT_EQ(calls_to(0x01B025).size(), held ? 1u : 0u);
    const bool sent = held && c.target;
    EXPECT_EQ(field(0x02), sent ? 2 : 0);
    if (sent) {
      EXPECT_EQ(field(0x37), 4);
    }
    EXPECT_EQ(field_word(0x1A), sent ? 0x0080 : 0x1111);
    EXPECT_EQ(field_word(0x05), 0x0108);
    EXPECT_EQ(field_word(0x08), 0x0208);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A)[0].m, 0);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Part05Effects, SlotSeventeenFliesToItsPartnerPassingTheToken) {
  struct Case {
    const char *name;
    uint8_t timer;  // +$37
    uint8_t slot;   // +$38
    int dx, dy;     // partner minus own position
    uint8_t shown;
    uint8_t tokens_after;
  };
  const Case cases[] = {
      {"token passes on", 1, 0x22, 20, 20, 0x81, 0x45},
      {"token wraps from bit 7 to bit 4", 1, 0x88, 20, 20, 0x81, 0x15},
      {"timer already 0: no pass", 0, 0x22, 20, 20, 0x81, 0x25},
      {"close on X: lands", 3, 0x22, 3, 100, 0x81, 0x25},
      {"close on Y: lands", 3, 0x22, -100, -4, 0x81, 0x25},
      {"5 on both: flies on", 3, 0x22, 5, -5, 0x81, 0x25},
      {"off screen", 3, 0x22, 20, 20, 0x00, 0x25},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services(c.shown);
    player_state(false);
    ram(0x1F64) = (uint8_t)(0x05 | (c.slot & 0xF0));
    set_ram_word(kPartner + 0x05, (uint16_t)(0x0200 + c.dx));
    set_ram_word(kPartner + 0x08, (uint16_t)(0x0300 + c.dy));
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x0E) = c.shown;
    field(0x37) = c.timer;
    field(0x38) = c.slot;
    set_field_word(0x0C, kPartner);
    set_field_word(0x05, 0x0200);
    set_field_word(0x08, 0x0300);
    ram(0x09CC) = 1;
    ASSERT_EQ(jsl(bank_01_AD8B_M1X1), 0u);
    const bool lands = (c.dx > -5 && c.dx < 5) || (c.dy > -5 && c.dy < 5);
    EXPECT_EQ(ram(0x1F64), c.slot == 0x88 ? 0x15 : c.tokens_after);
    EXPECT_EQ(calls_to(0x02D78E).size(), lands ? 0u : 1u);
    if (lands) {
      EXPECT_EQ(field_word(0x05), (uint16_t)(0x0200 + c.dx));
      EXPECT_EQ(field_word(0x08), (uint16_t)(0x0300 + c.dy));
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0A);
    }
    if (c.shown) {
      EXPECT_EQ(field(0x02), lands ? 4 : 2);
      EXPECT_EQ(field(0x37), lands ? 0x10 : (c.timer ? c.timer - 1 : 0));
      EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    } else {
      EXPECT_EQ(field(0x02), 0x0A);
      EXPECT_EQ(field(0x37), 0x0A);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part05Effects, SlotSeventeenWatchesItsCopyThenClosesOrStartsOver) {
  struct Case {
    const char *name;
    uint8_t copy_state;
    uint8_t partner_state;
  };
  const Case watch[] = {
      {"copy starting", 0, 2},
      {"copy running, partner moved", 2, 2},
      {"copy running, partner left", 2, 4},
      {"copy ending", 4, 2},
  };
  for (const Case &c : watch) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    player_state(false);
    const uint16_t copy = 0x1218;
    at(copy, 0x01) = c.copy_state;
    at(kPartner, 0x01) = c.partner_state;
    set_ram_word(kPartner + 0x05, 0x0777);
    set_ram_word(kPartner + 0x08, 0x0888);
    field(0x01) = 2;
    field(0x02) = 8;
    field(0x37) = 3;
    set_field_word(0x39, copy);
    set_field_word(0x0C, kPartner);
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0200);
    ASSERT_EQ(jsl(bank_01_AE42_M1X1), 0u);
    EXPECT_EQ(g_cpu.x, 0);
    if (c.copy_state > 2) {
      EXPECT_EQ(field(0x37), 0x1E);
      EXPECT_EQ(field(0x02), 0x0A);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
      continue;
    }
    const bool follows = c.partner_state == 2;
    EXPECT_EQ(field_word(0x05), follows ? 0x0777 : 0x0100);
    EXPECT_EQ(field_word(0x08), follows ? 0x0888 : 0x0200);
    EXPECT_EQ(field(0x02), follows ? 8 : 0x0A);
    EXPECT_EQ(field(0x37), follows ? 3 : 0x0A);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }

  struct Close {
    const char *name;
    uint8_t marked;  // +$3E
    uint8_t timer;
    bool ends;  // player-state test positive
    uint8_t state_after;
  };
  const Close closes[] = {
      {"marked: closes at once", 1, 5, false, 0x0A},
      {"waiting", 0, 5, false, 2},
      {"time up, player gone", 0, 1, true, 0x0A},
      {"time up: starts over", 0, 1, false, 0},
  };
  for (const Close &c : closes) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    player_state(c.ends);
    field(0x01) = 2;
    field(0x02) = 0x0A;
    field(0x3E) = c.marked;
    field(0x37) = c.timer;
    ASSERT_EQ(jsl(bank_01_AE68_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.state_after);
    EXPECT_EQ(field(0x02), c.state_after == 2 ? 0x0A : 0);
    EXPECT_EQ(field(0x37), c.marked ? c.timer : c.timer - 1);
  }
}

TEST_F(Bank01Part05Effects, SlotSeventeenCopyHomesInFacesItsWayAndEnds) {
  struct Case {
    const char *name;
    uint8_t lock, timer;         // +$30, +$37
    uint8_t partner_sub, shown;  // partner +$02 and +$0E
    bool touch;
    uint8_t counter;   // $09CC
    uint8_t speed_hi;  // +$1B
    uint8_t own_shown;
  };
  const Case cases[] = {
      {"timer out: effect and close", 0, 1, 8, 0x81, false, 1, 0x01, 0x81},
      {"timer running", 0, 5, 8, 0x81, false, 1, 0x01, 0x81},
      {"touch clears the lock", 1, 5, 8, 0x81, true, 1, 0x80, 0x81},
      {"partner not in sub-state 8", 1, 5, 6, 0x81, true, 4, 0x01, 0x81},
      {"partner off screen, re-aim, off screen", 1, 5, 8, 0x00, true, 8, 0x80, 0x00},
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
    stub(0x04D323, 3, [](CpuState *cpu) { cpu->A = 0x0001; });
    set_rom(0x06E18E + 4, {0x30, 0x00, 0x10, 0x00});
    at(kPartner, 0x02) = c.partner_sub;
    at(kPartner, 0x0E) = c.shown;
    field(0x01) = 2;
    field(0x02) = 0x0E;
    field(0x0E) = c.own_shown;
    field(0x11) = 0x46;
    field(0x30) = c.lock;
    field(0x37) = c.timer;
    field(0x1A) = 0x00;
    field(0x1B) = c.speed_hi;
    set_field_word(0x0C, kPartner);
    ram(0x09CC) = c.counter;
    ASSERT_EQ(jsl(bank_01_AEB5_M1X1), 0u);
    if (c.lock == 0 && c.timer == 1) {
      EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(calls_to(0x02D78E).size(), 0u);
      continue;
    }
    EXPECT_EQ(calls_to(0x04D6E0).size(), 0u);
    EXPECT_EQ(field(0x37), c.lock ? c.timer : c.timer - 1);
    const bool tests = c.partner_sub == 8 && c.shown;
    EXPECT_EQ(tested.size(), tests ? 1u : 0u);
    EXPECT_EQ(field(0x30), tests && c.touch ? 0 : c.lock);
    const bool aims = (c.counter & 3) == 0;
    const uint8_t hi = aims ? 0x00 : c.speed_hi;
    if (aims) {
      EXPECT_EQ(field_word(0x1A), 0x0060);
    }
    EXPECT_EQ(field(0x11), (hi & 0x80) ? 0x06 : 0x46);
    EXPECT_EQ(calls_to(0x02D78E).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(field(0x01), c.own_shown ? 2 : 0x0A);
    EXPECT_EQ(calls_to(0x02D636).size(), c.own_shown ? 1u : 0u);
  }
}

}  // namespace
