// Effects of the routines of $01:9000-$01:97FF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-7 and slot-16 set-ups, the
// slot-16 flight and the slot-30 start.
#include <gtest/gtest.h>

#include "game/bank01_part02.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

// 01:8CA4: negate A by the horizontal flip of the record, in the caller's width.
void mirror_by_hflip(CpuState *cpu) {
  if (!(cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40)) return;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | ((0 - cpu->A) & 0xFF)) : (uint16_t)(0 - cpu->A);
}

class Bank01Part02Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1380;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  void services(uint8_t shown = 0x81) {
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04BCA2u, 0x01802Bu, 0x02D6F8u}) stub(pc, 3);
    stub(0x018CA4, 3, mirror_by_hflip);
    stub(0x02D636, 3, [shown](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x0E)] = shown; });
  }
  uint8_t &at(uint16_t record, int offset) { return ram((uint16_t)(record + offset)); }
};

// ---- Slot 7 set-up ----

TEST_F(Bank01Part02Effects, SlotSevenSetUpLaunchesOrCountsDown) {
  struct Case {
    const char *name;
    bool carry;      // the limit test's answer
    uint8_t nibble;  // $0A0F
    uint8_t attr;    // $09E9
    uint8_t shown;   // +$0E after the on-screen test
    int pair;        // speed pair used
  };
  const Case cases[] = {
      {"carry path", true, 0x0F, 0x40, 0x81, -1},
      {"nibble 0-3: pair 0, facing left", false, 0x03, 0x00, 0x81, 0},
      {"nibble 8-15: pair 1, flipped", false, 0x0C, 0xFF, 0x81, 1},
      {"nibble 4-7: pair 2, off screen", false, 0x05, 0x40, 0x00, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services(c.shown);
    stub(0x01A331, 2, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x04); });
    stub(0x018C2F, 2);
    stub(0x02DF16, 3, [&](CpuState *cpu) { cpu->c = c.carry; });
    g_cpu.DB = 0x06;
    set_rom(0x06B893, {0x80, 0x01, 0x00, 0x03, 0x00, 0x02, 0x00, 0x04, 0x40, 0x00, 0x00, 0x05});
    ram(0x0A0F) = c.nibble;
    ram(0x09E9) = c.attr;
    for (int f = 0x02; f < 0x3F; f++) field(f) = 0x5A;
    field(0x02) = 0;
    set_field_word(0x08, 0x0234);
    ASSERT_EQ(jsl(bank_01_9154_M1X1), 0u);
    EXPECT_EQ(field(0x3C), 0x04);
    EXPECT_EQ(field(0x18), 0);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x12), 0);
    EXPECT_EQ(field(0x37), 0);
    EXPECT_EQ(field(0x3E), 0);
    EXPECT_EQ(field(0x11), (c.attr & 0x70) | 0x06);
    ASSERT_EQ(calls_to(0x02DF16).size(), 1u);
    EXPECT_EQ(calls_to(0x02DF16)[0].a, 0x0234);
    if (c.carry) {
      // The countdown phase runs in the same frame: one count and one burst step.
      EXPECT_EQ(field(0x01), 2);
      EXPECT_EQ(field(0x02), 4);
      EXPECT_EQ(field(0x30), 1);
      EXPECT_EQ(field(0x38), 0x13);
      EXPECT_EQ(field(0x39), 0x3B);
      EXPECT_EQ(calls_to(0x04B967).size(), 0u);
      EXPECT_EQ(field_word(0x1A), 0x5A5A);
      continue;
    }
    const uint16_t table_x[] = {0x0180, 0x0200, 0x0040};
    const uint16_t table_y[] = {0x0300, 0x0400, 0x0500};
    EXPECT_EQ(field_word(0x1A), (uint16_t)((c.attr & 0x40) ? table_x[c.pair] : 0 - table_x[c.pair]));
    EXPECT_EQ(field_word(0x1C), table_y[c.pair]);
    EXPECT_EQ(field_word(0x1E), 0x0020);
    EXPECT_EQ(field_word(0x20), 0xB87F);
    EXPECT_EQ(field_word(0x31), 0xDE72);
    EXPECT_EQ(field(0x16), 5);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 2);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(field(0x30), 0);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(field(0x01), c.shown ? 2 : 0x0A);
  }
}

// ---- Slot 16 set-up ----

TEST_F(Bank01Part02Effects, SlotSixteenSetUpByRecordKind) {
  struct Case {
    const char *name;
    uint8_t sub;   // +$0B
    bool carry;    // limit test
    uint8_t flip;  // $09E9 bit 6
    uint16_t vx, vy;
  };
  const Case cases[] = {
      {"contact record", 0x0A, false, 0x00, 0, 0},
      {"first variant", 0x00, false, 0x00, 0xFF40, 0x0500},
      {"first variant, flipped", 0x00, false, 0x40, 0x00C0, 0x0500},
      {"second variant", 0x80, false, 0x00, 0xFE00, 0x0300},
      {"second variant, flipped", 0x80, false, 0x40, 0x0200, 0x0300},
      {"carry path", 0x00, true, 0x00, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x01A331, 2, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x10); });
    stub(0x018C2F, 2);
    stub(0x02DF16, 3, [&](CpuState *cpu) { cpu->c = c.carry; });
    stub(0x02D8C4, 3, free_slot_finder(0x10D8, 9, 0x40, true));
    for (uint16_t a = 0x10D8; a < 0x1318; a += 0x40) set_ram_word(a, 0);
    ram(0x09E9) = c.flip;
    ram(0x0A55) = 1, ram(0x0A0D) = 1;
    for (int f = 0x02; f < 0x3F; f++) field(f) = 0x5A;
    field(0x02) = 0;
    field(0x0A) = 0x10;
    field(0x0B) = c.sub;
    field(0x37) = field(0x3E) = 0xFF;
    set_field_word(0x05, 0x0321);
    set_field_word(0x08, 0x0456);
    ASSERT_EQ(jsl(bank_01_947E_M1X1), 0u);
    EXPECT_EQ(field(0x18), 0);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x12), 0);
    EXPECT_EQ(field(0x16), 5);
    EXPECT_EQ(field_word(0x31), 0xDE72);
    EXPECT_EQ(field(0x3C), 0x10);
    EXPECT_EQ(ram(0x0A55), 2);
    if (c.sub & 0x7F) {
      EXPECT_EQ(ram(0x0A0D), 2);
      EXPECT_EQ(field(0x02), 4);
      EXPECT_EQ(field(0x37), 0);  // $FF + 1
      EXPECT_EQ(field(0x3E), 0);
      ASSERT_EQ(calls_to(0x04B967).size(), 1u);
      EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0A);
      EXPECT_EQ(field_word(0x20), 0xB889);
      EXPECT_EQ(calls_to(0x02D636).size(), 1u);
      EXPECT_EQ(calls_to(0x02DF16).size(), 0u);
      continue;
    }
    EXPECT_EQ(field(0x37), 0);
    EXPECT_EQ(field(0x3E), 0);
    EXPECT_EQ(field_word(0x3A), 0);
    EXPECT_EQ(field(0x11), (c.flip & 0x70) | 0x06);
    if (c.carry) {
      EXPECT_EQ(field(0x02), 6);
      EXPECT_EQ(field(0x30), 1);
      EXPECT_EQ(field(0x38), 0x13);  // the countdown phase ran once in the same frame
      EXPECT_EQ(field(0x39), 0x3B);
      EXPECT_EQ(calls_to(0x04B967).size(), 0u);
      EXPECT_EQ(calls_to(0x02D636).size(), 0u);
      EXPECT_EQ(ram_word(0x10D8), 0);
      continue;
    }
    EXPECT_EQ(field(0x39), 5);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x0C);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(field(0x1E), 0x38);
    EXPECT_EQ(field(0x1F), 0);
    EXPECT_EQ(field_word(0x20), 0xB875);
    EXPECT_EQ(field_word(0x1A), c.vx);
    EXPECT_EQ(field_word(0x1C), c.vy);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    if (c.sub == 0) {
      // One second-variant record at the object's position.
      EXPECT_EQ(ram(0x0A0D), 1);
      EXPECT_EQ(at(0x10D8, 0x00), 1);
      EXPECT_EQ(at(0x10D8, 0x0A), 0x10);
      EXPECT_EQ(at(0x10D8, 0x0B), 0x80);
      EXPECT_EQ(at(0x10D8, 0x11), field(0x11));
      EXPECT_EQ(ram_word(0x10D8 + 0x05), 0x0321);
      EXPECT_EQ(ram_word(0x10D8 + 0x08), 0x0456);
      EXPECT_EQ(ram_word(0x10D8 + 0x3A), 0);
      EXPECT_EQ(at(0x1118, 0x00), 0);
    } else {
      EXPECT_EQ(ram(0x0A0D), 2);
      EXPECT_EQ(at(0x10D8, 0x00), 0);
    }
  }
}

// ---- Slot 16 flight ----

TEST_F(Bank01Part02Effects, SlotSixteenFlightCapsProbesAndReactsToContacts) {
  enum React { kNone, kSide, kUp, kDown };
  struct Case {
    const char *name;
    bool watch;            // entered at sub-state 0's routine
    uint8_t frame;         // +$0F
    uint8_t sub;           // +$0B
    uint8_t counter;       // $09CC
    uint8_t probe;         // terrain attribute
    uint8_t contact;       // +$2B from the collision
    uint8_t countdown;     // +$39
    uint8_t fall, capped;  // +$1D before and after
    React react;
  };
  const Case cases[] = {
      {"no contact, speed capped", false, 0, 0, 0, 0, 0x00, 5, 0x7C, 0xFB, kNone},
      {"watch, animation ends", true, 0x80, 0, 0, 0, 0x00, 5, 0xFB, 0xFB, kNone},
      {"watch, still opening", true, 0x05, 0, 0, 0, 0x00, 5, 0xFC, 0xFC, kNone},
      {"side contact", false, 0, 0, 0, 0, 0x05, 5, 0x7B, 0x7B, kSide},
      {"bits 0 and 1: one reversal", false, 0, 0, 0, 0, 0x03, 5, 0x10, 0x10, kSide},
      {"bit 2: thrown up", false, 0, 0, 0, 0, 0x04, 5, 0x10, 0x10, kUp},
      {"bits 3-7: thrown down, last contact", false, 0, 0, 0, 0, 0x08, 1, 0x10, 0x10, kDown},
      {"countdown at 0 wraps", false, 0, 0, 0, 0, 0x08, 0, 0x10, 0x10, kDown},
      {"probe $0E", false, 0, 0, 0, 0x0E, 0x08, 5, 0x10, 0x10, kUp},
      {"odd sub-type, odd frame: no probe", false, 0, 1, 1, 0x0E, 0x00, 5, 0x10, 0x10, kNone},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x04BE4F, 3, [&](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | c.probe); });
    stub(0x04C0F7, 3, [&](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = c.contact; });
    stub(0x02D8C4, 3, free_slot_finder(0x10D8, 9, 0x40, true));
    for (uint16_t a = 0x10D8; a < 0x1318; a += 0x40) set_ram_word(a, 0);
    g_cpu.DB = 0x06;
    set_rom(0x06B887, {0x04, 0x00});
    field(0x01) = 2;
    field(0x02) = c.watch ? 0 : 2;
    field(0x0A) = 0x10;
    field(0x0B) = c.sub;
    field(0x0F) = c.frame;
    field(0x11) = 0x46;
    field(0x39) = c.countdown;
    field(0x1C) = 0x80;
    field(0x1D) = c.fall;
    set_field_word(0x1A, 0x0123);
    set_field_word(0x08, 0x0237);
    set_field_word(0x3A, 0x5555);
    ram(0x09CC) = c.counter;
    ASSERT_EQ(jsl(c.watch ? bank_01_9555_M1X1 : bank_01_9563_M1X1), 0u);
    const bool opened = c.watch && (c.frame & 0x80);
    EXPECT_EQ(field(0x02), c.watch && !opened ? 0 : 2);
    EXPECT_EQ(calls_to(0x04B967).size(), opened ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), 1u);
    EXPECT_EQ(calls_to(0x02D6F8).size(), 1u);
    EXPECT_EQ(calls_to(0x04BE4F).size(), (c.sub & c.counter & 1) ? 0u : 1u);
    const bool snapped = c.probe == 0x0E && !(c.sub & c.counter & 1);
    EXPECT_EQ(calls_to(0x04C0F7).size(), snapped ? 0u : 1u);
    EXPECT_EQ(field_word(0x08), snapped ? 0x022C : 0x0237);  // ((Y + 4) & $FFF0) - 4
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    if (c.react == kNone) {
      EXPECT_EQ(field(0x1D), c.capped);
      EXPECT_EQ(field(0x1C), 0x80);
      EXPECT_EQ(field(0x39), c.countdown);
      EXPECT_EQ(calls_to(0x01802B).size(), 0u);
      EXPECT_EQ(field(0x01), 2);
      continue;
    }
    EXPECT_EQ(field(0x39), snapped ? c.countdown : (uint8_t)(c.countdown - 1));
    EXPECT_EQ(field(0x01), snapped || c.countdown == 1 ? 0x0A : 2);
    ASSERT_EQ(calls_to(0x01802B).size(), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x42);
    const uint8_t index = c.react == kSide ? 0 : c.react == kUp ? 2 : 1;
    const uint8_t made = c.react == kSide ? 0x0B : c.react == kUp ? 7 : 0x0A;
    EXPECT_EQ(field_word(0x3A), index);
    EXPECT_EQ(at(0x10D8, 0x00), 1);
    EXPECT_EQ(at(0x10D8, 0x0B), made);
    EXPECT_EQ(at(0x10D8, 0x0A), 0x10);
    EXPECT_EQ(ram_word(0x10D8 + 0x3A), index);
    switch (c.react) {
      case kSide:
        EXPECT_EQ(field(0x11), 0x06);
        EXPECT_EQ(field_word(0x1A), (uint16_t)(0 - 0x0123));
        EXPECT_EQ(field(0x1D), c.capped);
        break;
      case kUp:
        EXPECT_EQ(field(0x11), 0x46);
        EXPECT_EQ(field_word(0x1C), 0x0500);
        EXPECT_EQ(field_word(0x1A), 0x0100);
        break;
      default:
        EXPECT_EQ(field_word(0x1C), 0xFB00);
        EXPECT_EQ(field_word(0x1A), 0x0100);
        break;
    }
  }
}

// ---- Slot 30 start ----

TEST_F(Bank01Part02Effects, SlotThirtyStartMakesItsCompanionAndRunsStateTwo) {
  struct Case {
    const char *name;
    uint8_t variant;  // +$03
    bool full;        // object list 0B48 full
    uint8_t life;     // +$37 after
  };
  const Case cases[] = {
      {"variant 2", 2, false, 0x11},
      {"variant 4", 4, false, 0x22},
      {"variant 6", 6, false, 0x33},
      {"list full", 4, true, 0x99},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    // 02:D873: the first free record of list 0B48 (A = 0, Z set), or A = 1 and Z clear.
    stub(0x02D873, 3, [&](CpuState *cpu) {
      cpu_unpack_p(cpu, (uint8_t)((cpu_pack_p(cpu) & ~0x10) | 0x20));
      cpu->A = c.full ? 1 : 0;
      cpu->X = c.full ? 0x0CC8 : 0x0B68;
      cpu->z = !c.full;
    });
    for (uint16_t a = 0x0B48; a < 0x0CC8; a += 0x20) set_ram_word(a, 0);
    g_cpu.DB = 0x06;
    set_rom(0x06B939, {0x11, 0x22, 0x33});
    field(0x01) = 0;
    field(0x02) = 0;
    field(0x03) = c.variant;
    field(0x0E) = 0x81;
    field(0x0F) = 0x05;
    field(0x37) = 0x99;
    field(0x3E) = 0x77;
    ASSERT_EQ(jsl(bank_01_97BC_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x37), c.life);
    EXPECT_EQ(field(0x3E), c.full ? 0x77 : 0);
    if (!c.full) {
      EXPECT_EQ(at(0x0B68, 0x00), 1);
      EXPECT_EQ(at(0x0B68, 0x0A), 3);
      EXPECT_EQ(at(0x0B68, 0x0B), c.variant);
      EXPECT_EQ(ram_word(0x0B68 + 0x0C), kRecord);
    }
    // State 2 runs in the same frame: the opening advances the animation and the
    // screen-exit tail runs the on-screen test.
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

}  // namespace
