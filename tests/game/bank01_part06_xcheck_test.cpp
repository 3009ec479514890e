// Effects of the routines of $01:B000-$01:B7FF known only by their effects, checked case by
// case against their descriptions by a second reader: the target selection and claim, and
// the slot-19 set-up, parent sub-states and link child.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part06.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

// 01:8CA4: negate A by the horizontal flip of the record, in the caller's width.
void mirror_by_hflip(CpuState *cpu) {
  if (!(cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40)) return;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | ((0 - cpu->A) & 0xFF)) : (uint16_t)(0 - cpu->A);
}

class Bank01Part06Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1380;
  static constexpr uint16_t kParent = 0x1198;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  void services(uint8_t shown = 0x81) {
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04BCA2u, 0x01802Bu, 0x02D6F8u}) stub(pc, 3);
    stub(0x018CA4, 3, mirror_by_hflip);
    stub(0x02D636, 3, [shown](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x0E)] = shown; });
  }
  // 01:8C2F: the hand at ($0200, $0300), or no hand position (carry set).
  void hand(bool found) {
    stub(0x018C2F, 2, [found](CpuState *cpu) {
      cpu->c = !found;
      if (!found) return;
      cpu->wram[(uint16_t)(cpu->D + 0x05)] = 0x00, cpu->wram[(uint16_t)(cpu->D + 0x06)] = 0x02;
      cpu->wram[(uint16_t)(cpu->D + 0x08)] = 0x00, cpu->wram[(uint16_t)(cpu->D + 0x09)] = 0x03;
    });
  }
  uint8_t &at(uint16_t record, int offset) { return ram((uint16_t)(record + offset)); }
};

// ---- Target selection and claim ----

TEST_F(Bank01Part06Effects, TargetSelectionSkipsClaimedRecordsAndClaimsTheFirst) {
  struct Rec {
    uint16_t at;
    uint8_t in_use, shown, state, lock, column;
    uint16_t x;
  };
  struct Case {
    const char *name;
    std::vector<Rec> records;
    std::vector<uint16_t> listed;
    uint16_t claimed;  // word expected in +$0C (0: none)
  };
  const Case cases[] = {
      {"nothing qualifies",
       {{0x0D18, 1, 1, 2, 0, 0, 0x100},
        {0x0D58, 1, 0, 2, 0, 0, 0x100},
        {0x0D98, 1, 1, 2, 1, 0, 0x100},
        {0x0DD8, 1, 1, 3, 0, 0, 0x100},
        {0x0E18, 1, 1, 2, 0, 1, 0x100}},
       {},
       0},
      {"claimed in slot 1 skipped, slot 4 not seen as a claim",
       {{0x0D18, 1, 1, 2, 0, 0, 0x100}, {0x0D58, 1, 1, 2, 0, 0, 0x100}, {0x0DD8, 1, 1, 2, 0, 0, 0x100}},
       {0x0D58, 0x0DD8},
       0x0D58},
      {"too far on both axes: the word at the record's address", {{0x0E58, 1, 1, 2, 0, 0, 0x8100}}, {0x0E58}, 0xABCD},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    g_cpu.DB = 0;
    for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) ram(a) = 0;
    set_rom(0x06E4A5, {0x10, 0x00, 0x20, 0x00});
    rom_at(0x06E4A5 + 0x10 + 7) = 1;
    rom_at(0x06E4A5 + 0x20 + 7) = 0;
    for (const Rec &r : c.records) {
      at(r.at, 0x00) = r.in_use, at(r.at, 0x0E) = r.shown, at(r.at, 0x01) = r.state;
      at(r.at, 0x30) = r.lock, at(r.at, 0x28) = r.column;
      set_ram_word(r.at + 0x05, r.x);
      set_ram_word(r.at + 0x08, (uint16_t)(r.x == 0x8100 ? 0x8100 : 0x0100));
    }
    for (uint32_t a = 0x1B800; a < 0x1B810; a += 2) set_ram_word(a, 0);
    set_ram_word(0x1B802, 0x0D18);
    set_ram_word(0x1B808, 0x0DD8);
    set_ram_word(0x1B808 + 0x0E58, 0xABCD);
    field(0x0A) = 7;
    field(0x0B) = 0x32;
    set_field_word(0x0C, 0x4444);
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0100);
    cpu_unpack_p(&g_cpu, 0x30);
    ASSERT_EQ(jsr(bank_01_B025_M1X1), 0u);
    EXPECT_EQ(field_word(0x3C), 2 * c.listed.size());
    for (size_t i = 0; i < c.listed.size(); i++) EXPECT_EQ(ram_word(0x1B808 + 2 * i), c.listed[i]) << i;
    EXPECT_EQ(g_cpu.c, c.claimed != 0);
    EXPECT_EQ(field_word(0x0C), c.claimed ? c.claimed : 0x4444);
    // Slot 2 (low four bits of +$0B) holds the claim.
    EXPECT_EQ(ram_word(0x1B804), c.claimed);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Slot 19 set-up ----

TEST_F(Bank01Part06Effects, SlotNineteenSetUpOfTheParentAndItsChildren) {
  struct Case {
    const char *name;
    uint8_t sub;
    uint8_t facing;  // $09E9
    int free;        // free records of the second part
  };
  const Case cases[] = {
      {"parent facing left", 0, 0x00, 9},
      {"parent flipped, one free record", 0, 0x4F, 1},
      {"child 1", 1, 0x00, 0},
      {"child 2", 2, 0x00, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(0x1380);
    services();
    hand(true);
    stub(0x02D8C4, 3, free_slot_finder(0x10D8, 9, 0x40, true));
    for (int k = 0; k < 9; k++) set_ram_word((uint16_t)(0x10D8 + 0x40 * k), k < c.free ? 0 : 0x0101);
    ram(0x09E9) = c.facing;
    ram(0x0A55) = 1, ram(0x0A0D) = 1, ram(0x1F35) = 1;
    field(0x0A) = 0x13;
    field(0x0B) = c.sub;
    field(0x11) = 0x0E;
    field(0x30) = 0;
    for (int f : {0x38, 0x3A, 0x3B, 0x39, 0x18, 0x12}) field(f) = 0x5A;
    ASSERT_EQ(jsl(bank_01_B434_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x27), 0xFF);
    EXPECT_EQ(field(0x18), 0);
    EXPECT_EQ(field(0x12), 0);
    EXPECT_EQ(ram(0x1F35), 2);
    EXPECT_EQ(field(0x16), 0x0C);
    EXPECT_EQ(field_word(0x31), 0xE0E4);
    EXPECT_EQ(field(0x3B), 0);
    EXPECT_EQ(field(0x3A), 0);
    EXPECT_EQ(field_word(0x05), 0x0200);
    EXPECT_EQ(ram(0x0A55), 2);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    if (c.sub == 0) {
      const bool flip = c.facing & 0x40;
      EXPECT_EQ(field(0x11), (c.facing & 0x70) | 0x06);
      EXPECT_EQ(field(0x39), flip ? 0x10 : 0x30);
      EXPECT_EQ(field(0x38), 0);
      EXPECT_EQ(field(0x30), 0);
      EXPECT_EQ(ram(0x0A0D), 1);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 4);
      EXPECT_EQ(field(0x1F), 0xE0);
      EXPECT_EQ(field(0x1E), 0);
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x3F);
      EXPECT_EQ(field_word(0x1A), flip ? 0x0800 : 0xF800);
      EXPECT_EQ(field_word(0x1C), 0);
      EXPECT_EQ(field_word(0x20), 0xBA82);
      for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        const uint16_t r = (uint16_t)(0x10D8 + 0x40 * k);
        if (k >= c.free) {
          EXPECT_EQ(ram_word(r), 0x0101);
          continue;
        }
        EXPECT_EQ(at(r, 0x00), 1);
        EXPECT_EQ(at(r, 0x01), 0);
        EXPECT_EQ(at(r, 0x0A), 0x13);
        EXPECT_EQ(at(r, 0x0B), k + 1);
        EXPECT_EQ(at(r, 0x11), field(0x11));
        EXPECT_EQ(ram_word(r + 0x0C), 0x1380);
      }
    } else {
      EXPECT_EQ(field(0x02), c.sub == 1 ? 0x0A : 0x0C);
      EXPECT_EQ(field(0x30), 1);
      EXPECT_EQ(ram(0x0A0D), 2);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.sub == 1 ? 7 : 5);
      EXPECT_EQ(field(0x38), c.sub == 1 ? 0 : 2);
      EXPECT_EQ(field(0x11), 0x0E);
    }
  }
}

// ---- Slot 19 parent: reach, hold, swing and loose flight ----

TEST_F(Bank01Part06Effects, SlotNineteenReachStepsOutEverySecondFrame) {
  struct Case {
    const char *name;
    uint8_t frame;  // +$3B
    uint8_t reach;  // +$38
    uint8_t attr;
    bool found;
    uint8_t shown;
  };
  const Case cases[] = {
      {"odd frame steps out", 1, 3, 0x00, true, 0x81},         {"even frame holds", 2, 3, 0x40, true, 0x81},
      {"full reach starts the hold", 3, 10, 0x40, true, 0x81}, {"loose", 1, 3, 0x40, false, 0x81},
      {"loose and off screen", 1, 3, 0x00, false, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    hand(c.found);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0E) = c.shown;
    field(0x11) = c.attr;
    field(0x38) = c.reach;
    field(0x3B) = c.frame;
    field(0x3C) = 0x55;
    ram(0x0A28) = 4;
    set_field_word(0x05, 0x0111);
    ASSERT_EQ(jsl(bank_01_B55C_M1X1), 0u);
    const bool steps = c.frame & 1;
    const uint8_t reach = steps && c.reach < 10 ? c.reach + 1 : c.reach;
    EXPECT_EQ(field(0x38), reach);
    EXPECT_EQ(ram(0x0A28), 5);
    if (!c.found) {
      EXPECT_EQ(field(0x02), 8);
      EXPECT_EQ(field_word(0x1A), (c.attr & 0x40) ? 0x0800 : 0xF800);
      EXPECT_EQ(field_word(0x1C), 0);
      EXPECT_EQ(field_word(0x1E), 0x0040);
      EXPECT_EQ(field(0x01), c.shown ? 2 : 0x0A);
      EXPECT_EQ(calls_to(0x02D636).size(), c.shown ? 1u : 0u);
      continue;
    }
    EXPECT_EQ(field(0x02), steps && c.reach >= 10 ? 2 : 0);
    if (steps && c.reach >= 10) {
      EXPECT_EQ(field(0x3C), 120);
    }
    const int o = 8 * reach;
    EXPECT_EQ(field_word(0x05), (uint16_t)(0x0200 + ((c.attr & 0x40) ? o : -o)));
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Part06Effects, SlotNineteenHoldEndsInThePullBackOrASwing) {
  struct Case {
    const char *name;
    uint8_t timer;  // +$3C
    uint8_t input;  // $0A0F
    uint8_t attr;
    uint8_t sub_after, spin;
  };
  const Case cases[] = {
      {"holding", 5, 0x00, 0x00, 2, 0x77},
      {"timer out: pull back, input ignored", 1, 0x08, 0x00, 6, 0x77},
      {"bit 3: +2 facing left", 5, 0x08, 0x00, 4, 0x02},
      {"bit 3 flipped: -2", 5, 0x0C, 0x40, 4, 0xFE},
      {"bit 2: -2 facing left", 5, 0x04, 0x00, 4, 0xFE},
      {"bit 2 flipped: +2", 5, 0x04, 0x40, 4, 0x02},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    hand(true);
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x0E) = 0x81;
    field(0x11) = c.attr;
    field(0x38) = 10;
    field(0x3A) = 0x77;
    field(0x3C) = c.timer;
    ram(0x0A0F) = c.input;
    ram(0x0A28) = 0;
    set_field_word(0x05, 0x0111);
    ASSERT_EQ(jsl(bank_01_B5B8_M1X1), 0u);
    EXPECT_EQ(ram(0x0A28), 1);
    EXPECT_EQ(field(0x3C), c.timer - 1);
    EXPECT_EQ(field(0x02), c.sub_after);
    EXPECT_EQ(field(0x3A), c.spin);
    EXPECT_EQ(field(0x38), c.sub_after == 4 ? 0x20 : 10);
    EXPECT_EQ(calls_to(0x018C2F).size(), c.sub_after == 2 ? 1u : 0u);
    EXPECT_EQ(field_word(0x05), c.sub_after == 2 ? ((c.attr & 0x40) ? 0x0250 : 0x01B0) : 0x0111);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Part06Effects, SlotNineteenSwingTurnsAboutTheHandAndFliesOffAlongIt) {
  struct Case {
    const char *name;
    uint8_t frame, steps, angle, spin;
    bool found;
    uint8_t angle_after, sub_after;
  };
  const Case cases[] = {
      {"odd frame turns", 1, 5, 0x10, 0x02, true, 0x12, 4},
      {"even frame keeps the angle", 2, 5, 0x10, 0x02, true, 0x10, 4},
      {"turn wraps", 1, 5, 0x00, 0xFE, true, 0x3E, 4},
      {"last step: pull back", 1, 1, 0x30, 0x02, true, 0x32, 6},
      {"loose flies along the turn", 1, 5, 0x10, 0x02, false, 0x12, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    hand(c.found);
    g_cpu.DB = 0x06;
    for (int a = 0; a < 0x40; a += 2) {
      set_rom(0x06BA86 + a, {(uint8_t)(a - 0x20), (uint8_t)(0x20 - a)});
      set_rom(0x06E18E + 2 * a, {(uint8_t)a, 0x01, (uint8_t)a, 0xFF});
    }
    field(0x01) = 2;
    field(0x02) = 4;
    field(0x0E) = 0x81;
    field(0x38) = c.steps;
    field(0x39) = c.angle;
    field(0x3A) = c.spin;
    field(0x3B) = c.frame;
    field(0x1E) = 0x00, field(0x1F) = 0xE0;
    ASSERT_EQ(jsl(bank_01_B5FE_M1X1), 0u);
    EXPECT_EQ(field(0x39), c.angle_after);
    EXPECT_EQ(field(0x02), c.sub_after);
    if (c.sub_after == 6) {
      EXPECT_EQ(field(0x38), 10);
    }
    const uint8_t a = c.angle_after;
    if (c.found) {
      EXPECT_EQ(field_word(0x05), (uint16_t)(0x0200 + (int8_t)(a - 0x20)));
      EXPECT_EQ(field_word(0x08), (uint16_t)(0x0300 + (int8_t)(0x20 - a)));
    } else {
      EXPECT_EQ(field_word(0x1A), (uint16_t)(2 * (0x0100 + a)));
      EXPECT_EQ(field_word(0x1C), (uint16_t)(2 * (0xFF00 + a)));
      EXPECT_EQ(field(0x1F), 0xE0);
    }
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Part06Effects, SlotNineteenLooseFlightEndsOffScreen) {
  for (uint8_t shown : {0x81, 0x00}) {
    SCOPED_TRACE(shown);
    boot();
    object(kRecord);
    services();
    field(0x01) = 2;
    field(0x02) = 8;
    field(0x0E) = shown;
    ASSERT_EQ(jsl(bank_01_B689_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D6F8).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(field(0x01), shown ? 2 : 0x0A);
    EXPECT_EQ(calls_to(0x02D636).size(), shown ? 1u : 0u);
  }
}

// ---- Slot 19 link child ----

TEST_F(Bank01Part06Effects, SlotNineteenLinkChildFollowsTheParentsPhase) {
  struct Case {
    const char *name;
    uint8_t sub;  // the child's sub-state on entry ($0C-$12)
    uint8_t parent_sub;
    uint8_t reach, angle;
    uint8_t sub_after;
    int frame;  // +$17 after (-1: unchanged)
    bool ends;
  };
  const Case cases[] = {
      {"reaching, reach 5", 0x0C, 0, 5, 0x10, 0x0C, 0xA1, false},
      {"reaching, reach 1: no on-screen test", 0x0C, 0, 1, 0x10, 0x0C, -1, false},
      {"reach to hold", 0x0C, 2, 10, 0x10, 0x0E, -1, false},
      {"hold to swing", 0x0E, 4, 0x20, 0x20, 0x10, 0xBA, false},
      {"hold straight to pull back", 0x0E, 6, 10, 0x10, 0x12, 0xA6, false},
      {"reach to loose: ends", 0x0C, 8, 5, 0x10, 0x00, -1, true},
      {"pull back", 0x12, 6, 4, 0x10, 0x12, 0xA0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    at(kParent, 0x02) = c.parent_sub;
    at(kParent, 0x11) = 0x46;
    at(kParent, 0x38) = c.reach;
    at(kParent, 0x39) = c.angle;
    field(0x01) = 2;
    field(0x02) = c.sub;
    field(0x11) = 0x4E;
    field(0x17) = 0x13;
    set_field_word(0x0C, kParent);
    RecompEntryFn entry = c.sub == 0x0C   ? bank_01_B6AE_M1X1
                          : c.sub == 0x0E ? bank_01_B6E3_M1X1
                          : c.sub == 0x10 ? bank_01_B6F6_M1X1
                                          : bank_01_B720_M1X1;
    ASSERT_EQ(jsl(entry), 0u);
    EXPECT_EQ(g_cpu.x, 0);
    if (c.ends) {
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(field(0x02), 0);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
      continue;
    }
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.sub_after);
    // Leaving the reach starts stream 6 on the way.
    EXPECT_EQ(calls_to(0x04B967).size(), c.sub == 0x0C && c.parent_sub != 0 ? 1u : 0u);
    EXPECT_EQ(field(0x17), c.frame < 0 ? 0x13 : c.frame);
    if (c.parent_sub == 4) {
      EXPECT_EQ(field(0x11), 0x0E);
    }
    if (c.parent_sub == 6) {
      EXPECT_EQ(field(0x11), 0x46);
    }
    const bool shown_test = !(c.parent_sub == 0 && c.reach < 2);
    EXPECT_EQ(calls_to(0x02D636).size(), shown_test ? 1u : 0u);
  }
}

}  // namespace
