// Tests of the translated routines of $01:C800-$01:CFFF: the slot-32 sub-states, the flyers of
// T5 slots 33 and 34 (heading steps, target choice), the platform, the breakable terrain, the
// terrain switch, the contact trigger (built from its effects), the falling object and the overlay.
#include "game/bank01_part09.h"

#include <gtest/gtest.h>

#include "game/bank01_part08.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

constexpr uint16_t kRecord = 0x1118;

void mirror_by_hflip(CpuState *cpu) {
  if (cpu->wram[(uint16_t)(cpu->D + 0x11)] & 0x40) cpu->A = (uint16_t)(0 - cpu->A);
}
void stub_services(Bank01Test &t) {
  for (uint32_t pc : {0x02D636u, 0x02D611u, 0x02D933u, 0x02D928u, 0x02D917u, 0x04B94Au, 0x04B967u,
                      0x01802Bu, 0x02D7F3u, 0x02D78Eu, 0x04D6E0u, 0x04D757u, 0x02E15Cu, 0x02DB3Fu,
                      0x02DDF6u, 0x04C07Fu, 0x04C0F7u, 0x04BFAEu, 0x04BF72u, 0x02C411u, 0x02DED5u})
    t.stub(pc, 3);
  t.stub(0x018CA4, 3, mirror_by_hflip);
}

// Sub-states 4-10 of the slot-32 object: placement beside the slot-0CC8 object and the ends.
TEST_F(Bank01Test, Slot32SubStatesPlaceBesideTheSlot0CC8ObjectAndEnd) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t attr, d39, d17, d37;
    bool deleted;
    uint16_t x, y;
    uint8_t d02, d17_after;
  };
  const Case cases[] = {
      // 44 + 8 x 3 = 68 pixels to the left, +$39 counted down first.
      {"close in, facing left", bank_01_C803_M1X1, 0x00, 3, 0, 0, false, 0x1000 - 44 - 16, 0x0805, 4, 0},
      {"close in, facing right", bank_01_C803_M1X1, 0x40, 3, 0, 0, false, 0x1000 + 44 + 16, 0x0805, 4, 0},
      {"close in, counter 0", bank_01_C803_M1X1, 0x00, 0, 0, 0, true, 0, 0, 4, 0},
      {"rise below 15", bank_01_C818_M1X1, 0x00, 0, 0x8E, 0, false, 0x1000 - 108, 0x0806, 6, 0x8F},
      {"rise at 15", bank_01_C818_M1X1, 0x40, 0, 0x0F, 0, false, 0x1000 + 108, 0x0806, 8, 0x0F},
      {"hold last frame", bank_01_C836_M1X1, 0x00, 0, 0, 1, false, 0x1000 - 108, 0x0806, 10, 0},
      {"fall to 10", bank_01_C845_M1X1, 0x00, 0, 0x0B, 0, false, 0x1000 - 108, 0x0806, 10, 0x0A},
      {"fall to 9", bank_01_C845_M1X1, 0x00, 0, 0x0A, 0, true, 0, 0, 10, 0x09},
      {"fall from $8F", bank_01_C845_M1X1, 0x00, 0, 0x8F, 0, true, 0, 0, 10, 0x8E},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub_services(*this);
    object(kRecord);
    uint8_t sub = c.fn == bank_01_C803_M1X1 ? 4 : c.fn == bank_01_C818_M1X1 ? 6 : c.fn == bank_01_C836_M1X1 ? 8 : 10;
    field(0x02) = sub;
    field(0x11) = c.attr;
    field(0x39) = c.d39;
    field(0x3A) = 0xFF;
    field(0x17) = c.d17;
    field(0x37) = c.d37;
    set_ram_word(0x0CCD, 0x1000);
    set_ram_word(0x0CD0, 0x0800);
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(calls_to(0x02D933).size(), c.deleted ? 1u : 0u);
    EXPECT_EQ(field(0x02), c.d02);
    if (sub != 4) EXPECT_EQ(field(0x17), c.d17_after);
    if (!c.deleted) {
      EXPECT_EQ(field_word(0x05), c.x);
      EXPECT_EQ(field_word(0x08), c.y);
      EXPECT_EQ(calls_to(sub == 4 ? 0x02D636 : 0x02D611).size(), 1u);
      if (sub == 4) EXPECT_EQ(field(0x38), 4);
    }
  }
}

// The slot-32 tree's run state reaches these sub-states through its table of addresses.
TEST_F(Bank01Test, Slot32RunStateEntersTheSubStatesHere) {
  stub_services(*this);
  object(kRecord);
  field(0x01) = 4;
  field(0x38) = 6;
  field(0x17) = 3;
  ram(0x0CD9) = 0x40;
  set_ram_word(0x0CCD, 0x1000);
  EXPECT_EQ(jsl(bank_01_C7B3_M1X1), 0u);
  EXPECT_EQ(field(0x02), 6);
  EXPECT_EQ(field(0x17), 4);
  EXPECT_EQ(field_word(0x05), 0x1000 + 108);
  EXPECT_EQ(calls_to(0x02D611).size(), 1u);
}

// Slot 33, state 0: start place, speed, companion; a full list leaves the companion out.
TEST_F(Bank01Test, Slot33FlyerStartsAtTheSlot0CC8ObjectWithItsCompanion) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    boot();
    stub_services(*this);
    stub(0x02D859, 3, full ? free_slot_finder(0x1818, 0, 0x20, true) : free_slot_finder(0x1818, 1, 0x20, true));
    object(kRecord);
    field(0x01) = 0;
    field(0x0B) = 1;
    field(0x0C) = 0x77;
    field(0x11) = 0x7F;
    set_rom_word(0x00BBF0, 0x0010);
    set_ram_word(0x0CCD, 0x0400);
    set_ram_word(0x0CD0, 0x0300);
    ram(0x0CE0) = 0x5A;
    EXPECT_EQ(jsl(bank_01_C8AF_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x18), 0x5A);
    EXPECT_EQ(field_word(0x05), 0x0400 - 0x10);
    EXPECT_EQ(field_word(0x08), 0x0302);
    EXPECT_EQ(field_word(0x1A), 0x0600);
    EXPECT_EQ(field_word(0x20), 0xBBEA);
    EXPECT_EQ(calls_to(0x01802B).at(0).a, 0x0051);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    if (full) {
      EXPECT_EQ(ram(0x1818), 0);
    } else {
      EXPECT_EQ(ram(0x1818), 1);
      EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
      EXPECT_EQ(ram(0x1818 + 0x0B), 0x0D);
      EXPECT_EQ(ram(0x1818 + 0x02), 0x10);
      EXPECT_EQ(ram(0x1818 + 0x11), 0x70);
      EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0400 - 0x10 - 8);
      EXPECT_EQ(ram_word(0x1818 + 0x1C), 0x0100);
    }
  }
}

// Slots 33 and 34 end through state 4, 6 or 8, or off screen; $0D15 drops once each time.
TEST_F(Bank01Test, FlyersEndWithOneDecrementOfTheSlotCounter) {
  struct Case {
    RecompEntryFn root;
    uint8_t state, on_screen;
    uint32_t spawn;
  };
  const Case cases[] = {{bank_01_C8AF_M1X1, 4, 0x81, 0x04D6E0}, {bank_01_C8AF_M1X1, 8, 0x81, 0x04D757},
                        {bank_01_C8AF_M1X1, 2, 0, 0},           {bank_01_C97A_M1X1, 4, 0x81, 0x04D6E0},
                        {bank_01_C97A_M1X1, 6, 0x81, 0x04D757}, {bank_01_C97A_M1X1, 2, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + (c.root == bank_01_C8AF_M1X1 ? " slot 33" : " slot 34"));
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x01) = c.state;
    field(0x0E) = c.on_screen;
    ram(0x0D15) = 3;
    EXPECT_EQ(jsl(c.root), 0u);
    EXPECT_EQ(ram(0x0D15), 2);
    EXPECT_EQ(calls_to(0x02D933).size(), 1u);
    if (c.spawn) EXPECT_EQ(calls_to(c.spawn).size(), 1u);
    EXPECT_TRUE(calls_to(0x02D7F3).empty());
  }
}

// Heading steps of the slot-34 object: turn direction, wrap, reload of the speeds.
TEST_F(Bank01Test, HeadingStepsTurnOneUnitAndLoadTheSpeeds) {
  for (int h = 0; h < 16; h++)
    set_rom_word(0x06E18E + h * 8, (uint16_t)(0x100 + h)), set_rom_word(0x06E190 + h * 8, (uint16_t)(0x200 + h));
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t heading, target, frame, delay;
    uint16_t xspeed;
    int want;  // -1: speeds untouched
  };
  const Case cases[] = {
      {"homing 15 toward 0 goes down", bank_01_CA23_M1X1, 15, 0, 4, 0, 0, 14},
      {"homing 1 toward 15 goes up", bank_01_CA23_M1X1, 1, 15, 4, 0, 0, 2},
      {"homing on target reloads", bank_01_CA23_M1X1, 7, 7, 4, 0, 0, 7},
      {"homing off frame", bank_01_CA23_M1X1, 7, 3, 5, 0, 0, -1},
      {"drift 15 with positive speed wraps", bank_01_CA76_M1X1, 15, 0, 8, 0, 0x0100, 0},
      {"drift 3 with negative speed", bank_01_CA76_M1X1, 3, 0, 8, 0, 0xFF00, 2},
      {"drift at 8 stays", bank_01_CA76_M1X1, 8, 0, 8, 0, 0xFF00, -1},
      {"drift during the delay", bank_01_CA76_M1X1, 3, 0, 8, 5, 0xFF00, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    object(kRecord);
    field(0x17) = (uint8_t)(0xC0 | (0x1E + c.heading));
    field(0x3A) = c.target;
    field(0x37) = c.frame;
    field(0x38) = 0;
    field(0x3D) = c.delay;
    set_field_word(0x1A, c.xspeed);
    set_field_word(0x1C, 0xEEEE);
    EXPECT_EQ(jsr(c.fn), 0u);
    if (c.want < 0) {
      EXPECT_EQ(field_word(0x1C), 0xEEEE);
    } else {
      EXPECT_EQ(field(0x17), 0x1E + c.want);
      EXPECT_EQ(field_word(0x1A), 0x100 + c.want);
      EXPECT_EQ(field_word(0x1C), 0x200 + c.want);
    }
    if (c.delay) EXPECT_EQ(field(0x3D), c.delay - 1);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// Target choice: in use, on screen, state 2 and a non-zero damage; the first listed one is kept.
TEST_F(Bank01Test, TargetChoiceKeepsTheFirstDamageableCandidate) {
  object(kRecord);
  field(0x0A) = 0x30;
  set_rom_word(0x06E4A5 + 2 * 1, 0x0100);
  rom_at(0x06E4A5 + 0x0100 + 0x30) = 3;
  set_rom_word(0x06E4A5 + 2 * 2, 0x0200);
  rom_at(0x06E4A5 + 0x0200 + 0x30) = 0;
  auto candidate = [&](uint16_t r, uint8_t used, uint8_t state, uint8_t screen, uint8_t column) {
    ram(r) = used;
    ram(r + 0x01) = state;
    ram(r + 0x0E) = screen;
    ram(r + 0x28) = column;
  };
  for (uint16_t r = 0x0D18; r < 0x10D8; r += 0x40) candidate(r, 0, 0, 0, 0);
  EXPECT_EQ(jsr(bank_01_CAE0_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 0);
  EXPECT_EQ(field_word(0x3B), 0u);

  candidate(0x0D18, 1, 2, 0x81, 2);  // damage 0
  candidate(0x0D58, 1, 4, 0x81, 1);  // wrong state
  candidate(0x0D98, 1, 2, 0x00, 1);  // off screen
  candidate(0x0DD8, 1, 2, 0x81, 1);
  candidate(0x0E18, 1, 2, 0x81, 1);
  candidate(0x10D8, 1, 2, 0x81, 1);  // beyond the scan
  set_ram_word(0x0DD8 + 0x05, 0x0100);
  set_ram_word(0x0E18 + 0x05, 0x0101);
  set_field_word(0x0C, 0);
  EXPECT_EQ(jsr(bank_01_CAE0_M1X1), 0u);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(field_word(0x3B), 4u);
  EXPECT_EQ(ram_word(0x1B808), 0x0DD8);
  EXPECT_EQ(ram_word(0x1B80A), 0x0E18);
  EXPECT_EQ(field_word(0x0C), 0x0DD8);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

// Type $37: the rise test's threshold and the wait at the top.
TEST_F(Bank01Test, PlatformStopsRisingAt192PixelsAndSinksAfterTheWait) {
  stub_services(*this);
  object(kRecord);
  const struct {
    uint16_t y;
    uint8_t a, bit6;
  } rises[] = {{0x0800 - 0xBF, 0, 0x40}, {0x0800 - 0xC0, 1, 0}, {0x0810, 0, 0x40}};
  for (const auto &r : rises) {
    SCOPED_TRACE(r.y);
    set_field_word(0x36, 0x0800);
    set_field_word(0x08, r.y);
    field(0x33) = 0x05 | (r.bit6 ^ 0x40);
    EXPECT_EQ(jsr(bank_01_CC9F_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, r.a);
    EXPECT_EQ(g_cpu.z, r.a == 0);
    EXPECT_EQ(field(0x33), 0x05 | r.bit6);
  }
  field(0x01) = 8;
  field(0x34) = 1;
  field(0x30) = 9;
  EXPECT_EQ(jsl(bank_01_CBA9_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field(0x30), 0);
  EXPECT_EQ(field_word(0x1C), 0xFF20);
  EXPECT_EQ(field(0x2C) & 0x80, 0x80);
  EXPECT_EQ(calls_to(0x04B967).size(), 1u);
}

// Type $3A: the piece terrain adds the offset to the low byte of X only; the effects use the sum.
TEST_F(Bank01Test, BreakableTerrainStampsOverThePieceWithoutCarry) {
  stub_services(*this);
  object(kRecord);
  set_rom(0x00C620, {0xF0, 0x10, 0x20, 0x30});
  field(0x01) = 2;
  field(0x02) = 2;
  field(0x34) = 0x20;
  field(0x35) = 0;
  set_field_word(0x05, 0x01F8);
  set_field_word(0x08, 0x0300);
  std::vector<uint16_t> origins;
  stub(0x02C411, 3, [&](CpuState *cpu) { origins.push_back(cpu->wram[0x2C] | cpu->wram[0x2D] << 8); });
  EXPECT_EQ(jsl(bank_01_CCC4_M1X1), 0u);
  EXPECT_EQ(field(0x35), 2);
  EXPECT_EQ(field(0x34), 0x1F);
  ASSERT_EQ(origins.size(), 2u);
  EXPECT_EQ(origins[0], 0x01E8);
  EXPECT_EQ(origins[1], 0x0108);  // $F8 + $10 carries out of the low byte
  EXPECT_EQ(ram_word(0x002E), 0x02F8);
  auto effects = calls_to(0x02DED5);
  ASSERT_EQ(effects.size(), 4u);
  EXPECT_EQ(effects[0].a, 0x00F0);
  EXPECT_EQ(effects[1].a, 0x10F0);
  EXPECT_EQ(effects[3].a, 0x1010);
  field(0x34) = 0x10;
  EXPECT_EQ(jsl(bank_01_CCC4_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field(0x35), 4);
  EXPECT_EQ(field(0x34), 0x10);
}

// Type $3B: the count of present gauges and $1FD8 decide the stamp; state 4 either way.
TEST_F(Bank01Test, TerrainSwitchStampsByTheGaugeCount) {
  struct Case {
    int present;
    uint8_t flags;
    bool stamp;
  };
  const Case cases[] = {{0, 0, true},    {1, 0, true},     {2, 0, false}, {2, 0x10, true},
                        {7, 0x20, true}, {7, 0xCF, false}, {8, 0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.present) + " present");
    boot();
    stub_services(*this);
    object(kRecord);
    field(0x01) = 0;
    for (int i = 0; i < 8; i++) {
      ram(0x1FBC + 2 * i) = i < c.present ? 0x40 : 0xBF;
      ram(0x1FBB + 2 * i) = 0xFF;
    }
    ram(0x1FD8) = c.flags;
    EXPECT_EQ(jsl(bank_01_CD9B_M1X1), 0u);
    EXPECT_EQ(field(0x01), 4);
    EXPECT_EQ(calls_to(0x02C411).size(), c.stamp ? 1u : 0u);
    if (c.stamp) {
      EXPECT_EQ(calls_to(0x02C411)[0].a & 0xFF, 7);
      EXPECT_EQ(ram_word(0x002C), 0x0C68);
      EXPECT_EQ(ram_word(0x002E), 0x06C8);
    }
  }
}

// Type $3C: a type-$12 hit starts the countdown; its end stamps pattern 5 and sets state 4.
TEST_F(Bank01Test, ShotBlockComesApartAfterTheRightHit) {
  stub_services(*this);
  object(kRecord);
  set_field_word(0x05, 0x0200);
  set_field_word(0x08, 0x0100);
  for (uint8_t type : {0x11, 0x12}) {
    SCOPED_TRACE(type);
    stub(0x04CB74, 3, [](CpuState *cpu) { cpu->z = 0; });
    ram(0x1F2F) = type;
    field(0x01) = 0x0A;  // back to state 2 first
    field(0x02) = 0;
    EXPECT_EQ(jsl(bank_01_CDF5_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), type == 0x12 ? 2 : 0);
  }
  EXPECT_EQ(field(0x34), 0xB4);
  field(0x34) = 1;
  EXPECT_EQ(jsl(bank_01_CDF5_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(ram_word(0x002C), 0x01F0);
  EXPECT_EQ(ram_word(0x002E), 0x00F8);
  EXPECT_EQ(calls_to(0x02C411).at(0).a & 0xFF, 5);
}

// T6 slot 8, built from its effects: the trigger and the two watches.
TEST_F(Bank01Test, ContactTriggerAndWatchesFollowTheirConditions) {
  struct Case {
    const char *name;
    uint8_t d01, d02, d0b, appearance, sub;
    bool contact, removed;
    uint8_t flags_after;
  };
  const Case cases[] = {
      {"trigger touched without appearance", 1, 0, 0, 0, 0, true, false, 0xFF - 0x20},
      {"trigger touched", 1, 0, 0, 3, 0, true, true, 0xFF},
      {"trigger not touched", 1, 0, 0, 3, 0, false, false, 0xFF - 0x20},
      {"contact watch in sub-state $1E", 1, 0, 1, 0, 0x1E, true, false, 0xFF - 0x20},
      {"contact watch in another sub-state", 1, 0, 1, 0, 0x1D, true, true, 0x7F - 0x20},
      {"watch in sub-state $1C", 1, 1, 0, 0, 0x1C, false, false, 0xFF - 0x20},
      {"watch created elsewhere", 0, 1, 0, 0, 0x02, false, true, 0x7F - 0x20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub_services(*this);
    stub(0x04CC5C, 3, [&](CpuState *cpu) { cpu->c = c.contact; });
    object(kRecord);
    field(0x01) = c.d01;
    field(0x02) = c.d02;
    field(0x0B) = c.d0b;
    set_field_word(0x20, 0x1234);
    ram(0x0A8E) = c.appearance;
    ram(0x09DA) = c.sub;
    ram(0x1F5D) = 0xFF - 0x20;
    EXPECT_EQ(jsl(bank_01_CEDE_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D917).size(), c.removed ? 1u : 0u);
    EXPECT_EQ(ram(0x1F5D), c.flags_after);
    EXPECT_EQ(field(0x01), 1);
    EXPECT_EQ(field_word(0x20), c.d01 ? 0x1234 : 0xD82D);
    if (c.d02 == 0) {
      EXPECT_EQ(calls_to(0x04CC5C).at(0).x, 0x09D8);
      if (!c.contact) EXPECT_EQ(g_cpu.x, 0);
    }
  }
}

// Small type $0D: drops 8 pixels a frame and lands on the target's Y within $30 of it.
TEST_F(Bank01Test, FallingObjectLandsOnItsTarget) {
  struct Case {
    int16_t below;
    uint16_t y_after;
    uint8_t sub_after;
  };
  const Case cases[] = {{0x10, 0x0510, 2}, {0x30, 0x0508, 0}, {-0x20, 0x04E0, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.below);
    boot();
    stub_services(*this);
    object(0x1818);
    field(0x01) = 6;
    field(0x02) = 0;
    set_field_word(0x08, 0x0500);
    set_field_word(0x1E, 0x1118);
    set_ram_word(0x1118 + 0x08, (uint16_t)(0x0500 + c.below));
    EXPECT_EQ(jsl(bank_01_CF28_M1X1), 0u);
    EXPECT_EQ(field_word(0x08), c.y_after);
    EXPECT_EQ(field(0x02), c.sub_after);
    EXPECT_EQ(calls_to(0x04B967).size(), c.sub_after ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  }
  ram(0x1F55) = 0x0A;
  EXPECT_EQ(jsl(bank_01_CF28_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
}

// Small types $1B/$1C, sub-type 0: the overlay takes the parent's attribute + 2 and an offset.
TEST_F(Bank01Test, OverlayFollowsItsParent) {
  struct Case {
    uint8_t parent_attr, parent_3d, last;
    uint8_t attr_after;
    uint16_t x_after;
    bool restart, shown;
  };
  const Case cases[] = {{0xFE, 1, 0, 0x00, 0x00F0, true, true},
                        {0x3E, 2, 2, 0x40, 0x0110, false, true},
                        {0x3E, 0x04, 2, 0x99, 0x5555, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.parent_attr * 256 + c.parent_3d);
    boot();
    stub_services(*this);
    set_rom_word(0x00D9FA, 0x0010);
    set_rom_word(0x00D9FC, 0xFFF0);
    set_rom_word(0x00D9FE, 0x0004);
    object(0x1818);
    field(0x0B) = 0;
    field(0x11) = 0x99;
    field(0x1C) = c.last;
    set_field_word(0x05, 0x5555);
    set_field_word(0x1A, 0x1118);
    ram(0x1118 + 0x11) = c.parent_attr;
    ram(0x1118 + 0x3D) = c.parent_3d;
    set_ram_word(0x1118 + 0x05, 0x0100);
    set_ram_word(0x1118 + 0x08, 0x0200);
    EXPECT_EQ(jsl(bank_01_CFB7_M1X1), 0u);
    EXPECT_EQ(field(0x11), c.attr_after);
    EXPECT_EQ(field_word(0x05), c.x_after);
    EXPECT_EQ(field(0x1C), c.parent_3d & 3);
    EXPECT_EQ(calls_to(0x04B967).size(), c.restart ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.shown ? 1u : 0u);
    if (c.shown) EXPECT_EQ(field_word(0x08), 0x0204);
  }
  ram(0x1F54) = 4;
  EXPECT_EQ(jsl(bank_01_CFB7_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
}

}  // namespace
