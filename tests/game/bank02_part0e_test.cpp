// Tests of the translated routines of $02:F000-$02:F7FF: the four-object spawner and the
// small-object handlers of types $05, $07, $08, $10, $11, $12, $13, $15, $16, $1E and $1F,
// run on a record of the small object list with the routines of other banks as stand-ins.
#include "game/bank02_part0e.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/game/bank02_fixture.h"

namespace {

constexpr uint16_t kRec = 0x1818;      // the handled record: the list's first
constexpr uint16_t kWatched = 0x0D58;  // a watched record outside the small object list

class Bank02Part0eTest : public krvtest::Bank02Test {
 public:
  // Effects of the routines of other banks, by address; each records its calls.
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  void SetUp() override {
    krvtest::Bank02Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    effects.clear();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04BCA2u, 0x04D323u, 0x04BE35u, 0x00B4FFu, 0x01805Bu})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    // The visible path of the on-screen test as the interpreter meets it (after the test's
    // 16-bit arithmetic): the record marked visible.
    set_rom(0x02D65B, {0xE2, 0x20, 0xA9, 0x81, 0x85, 0x0E, 0xE2, 0x30, 0x18, 0x6B});
    object(kRec);
    widths(1, 1);
    // The camera at (256, 128): the standard window takes X $E0-$21F and Y $60-$17F.
    set_ram_word(0x1E5D, 0x0100);
    set_ram_word(0x1E60, 0x0080);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  uint8_t &rec(uint16_t d, int off) { return ram((uint16_t)(d + off)); }
  uint16_t rec_word(uint16_t d, int off) { return ram_word((uint16_t)(d + off)); }
  void place(uint16_t x, uint16_t y) {
    set_field_word(0x05, x);
    set_field_word(0x08, y);
  }
  // The handler's long call from its stub, with 8-bit registers.
  uint32_t handler(RecompEntryFn fn) {
    g_cpu.S = 0x01F0;
    widths(1, 1);
    uint32_t r = jsl(fn);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    return r;
  }
  // A state routine reached through its root's call (JSR) table.
  uint32_t state(RecompEntryFn fn) {
    g_cpu.S = 0x01F0;
    widths(1, 1);
    uint32_t r = jsr(fn);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    return r;
  }
  bool deleted() { return field_word(0x00) == 0 && field_word(0x02) == 0; }
};

// ---- Four-object spawner ---------------------------------------------------------------------

TEST_F(Bank02Part0eTest, SpawnerMakesUpToFourRecordsBelowTheCaller) {
  struct Case {
    const char *name;
    int free_records;
    int made;
  } cases[] = {{"room for all", 5, 4}, {"three free", 3, 3}, {"list full", 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const uint16_t caller = 0x0D18;  // a 64-byte record of the main list
    object(caller);
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) ram(a) = 1;
    for (int i = 0; i < c.free_records; i++) ram((uint16_t)(0x1818 + 0x40 * i)) = 0;
    set_field_word(0x05, 0x1234);
    set_field_word(0x08, 0xFFF8);
    field(0x11) = 0xC5;
    field(0x38) = 0x00;
    ram(0x0001) = 0x40;
    EXPECT_EQ(state(bank_02_F02D_M1X1), 0u);
    if (c.made < 4) {
      EXPECT_EQ(g_cpu.c, 1);
    }
    EXPECT_EQ(ram(0x0000), 2);
    for (int i = 0; i < 4; i++) {
      const uint16_t r = (uint16_t)(0x1818 + 0x40 * i);
      if (i >= c.made) {
        if (i < c.free_records) {
          EXPECT_EQ(ram(r), 0);
        }
        continue;
      }
      EXPECT_EQ(rec(r, 0x0A), 0x2B);
      EXPECT_EQ(rec(r, 0x0B), 6 + i);
      EXPECT_EQ(rec_word(r, 0x05), 0x1234);
      EXPECT_EQ(rec_word(r, 0x08), 0x0008);
      EXPECT_EQ(rec(r, 0x11), 0xB5);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Type $05 ---------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeFiveRidesItsWatchedRecordAndEndsWithIt) {
  set_field_word(0x1A, kWatched);
  place(0x0180, 0x0100);
  EXPECT_EQ(handler(bank_02_F07C_M1X1), 0u);  // state 0
  EXPECT_EQ(field(0x12), 2);
  EXPECT_EQ(field(0x01), 2);
  ASSERT_EQ(calls_to(0x04B967).size(), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 1);
  EXPECT_EQ(field(0x0E), 0x81);  // tested at the creator's position

  rec(kWatched, 0x00) = 1;
  rec(kWatched, 0x01) = 4;
  set_ram_word(kWatched + 0x05, 0x0150);
  set_ram_word(kWatched + 0x08, 0x0300);
  EXPECT_EQ(handler(bank_02_F07C_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0150);
  EXPECT_EQ(field_word(0x08), 0x0300);
  EXPECT_EQ(field(0x01), 4);  // deleted on the next call
  EXPECT_EQ(count(0x04B94A), 1u);
  EXPECT_EQ(field(0x0E), 0x00);  // the copied position is off screen

  EXPECT_EQ(handler(bank_02_F07C_M1X1), 0u);
  EXPECT_TRUE(deleted());
}

TEST_F(Bank02Part0eTest, TypeFiveDeletesAtOnceWhenTheWatchedRecordIsFree) {
  // The branch into the delete state is taken with 16-bit index registers, for which
  // that state has no native entry: the interpreter runs its ROM code.
  set_rom(0x02F0C5, {0x5C, 0x28, 0xD9, 0x02});
  set_rom(0x02D928, {0xC2, 0x20, 0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0xE2, 0x20, 0x6B});
  field(0x00) = 1;
  field(0x01) = 2;
  set_field_word(0x1A, kWatched);
  rec(kWatched, 0x01) = 4;
  set_ram_word(kWatched + 0x05, 0x0150);
  EXPECT_EQ(handler(bank_02_F07C_M1X1), 0u);
  EXPECT_TRUE(deleted());
  EXPECT_EQ(field_word(0x05), 0x0150);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(g_cpu.x, 0);
}

// ---- Type $07 -----------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeSevenHomesUntilReleasedAndEndsAtTheTargetsX) {
  struct Case {
    const char *name;
    uint8_t target_in_use, target_type, target_on_screen;
    int16_t dx;  // own X - target X after the move
    bool released, gone;
  } cases[] = {
      {"homing, left of the target", 1, 0x10, 1, -1, false, false},
      {"target off screen but of type $15", 1, 0x15, 0, -1, false, false},
      {"target off screen", 1, 0x10, 0, -1, true, false},
      {"target free", 0, 0x10, 1, -1, true, false},
      {"on the target's X", 1, 0x10, 1, 0, false, true},
      {"$20 right of it", 1, 0x10, 1, 0x20, false, true},
      {"$21 right of it", 1, 0x10, 1, 0x21, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    effects[0x04D323] = [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x23); };
    set_rom_word(0x06E18E + 3 * 4, 0x0000);  // entry 3: X speed 0 ...
    set_rom_word(0x06E190 + 3 * 4, 0x0000);  // ... and Y speed 0
    ram(0x10D8) = c.target_in_use;
    ram(0x10E2) = c.target_type;
    ram(0x10E6) = c.target_on_screen;
    set_ram_word(0x10DD, 0x0180);
    place((uint16_t)(0x0180 + c.dx), 0x0100);
    EXPECT_EQ(handler(bank_02_F0C9_M1X1), 0u);
    EXPECT_EQ(count(0x04D323), c.released ? 1u : 2u);
    if (c.gone) {
      EXPECT_TRUE(deleted());
      continue;
    }
    EXPECT_EQ(field(0x00), 0x88);
    EXPECT_EQ(field(0x01), 1);
    EXPECT_EQ(field(0x03), c.released ? 1 : 0);
    EXPECT_EQ(field(0x1E), c.released ? 0x20 : 0x00);
    EXPECT_EQ(field(0x0E), 0x81);
  }
}

// ---- Type $08 -------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeEightLaunchesWhenItsRecordReachesStateFour) {
  struct Case {
    uint8_t sub_type, class_byte, stream;
    uint16_t y_speed;
  } cases[] = {{3, 6, 9, 0x0380}, {4, 4, 1, 0x0500}, {8, 4, 1, 0x0380}, {0x83, 4, 1, 0x0380}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sub_type);
    SetUp();
    set_rom_word(0x00E282, 0x0300);
    set_rom_word(0x00E284, 0x0100);
    field(0x0B) = c.sub_type;
    set_field_word(0x1E, kWatched);
    EXPECT_EQ(handler(bank_02_F19E_M1X1), 0u);
    EXPECT_EQ(field(0x12), c.class_byte);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.stream);

    rec(kWatched, 0x01) = 4;
    set_ram_word(kWatched + 0x05, 0x0170);
    set_ram_word(kWatched + 0x08, 0x0110);
    EXPECT_EQ(handler(bank_02_F19E_M1X1), 0u);
    EXPECT_EQ(field(0x02), 2);
    EXPECT_EQ(field_word(0x1A), 0x0200);
    EXPECT_EQ(field_word(0x1C), c.y_speed);
    EXPECT_EQ(field_word(0x08), 0x0110);
    EXPECT_EQ(g_cpu.x, 1);

    ram(0x09CC) = 0;  // an even frame
    EXPECT_EQ(handler(bank_02_F19E_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), c.y_speed - 0x40);
    EXPECT_EQ(field_word(0x1E), kWatched);
    EXPECT_EQ(field(0x01), 2);  // still on screen
  }
}

// ---- Type $10 -------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeTenInitialisesFromTheSubTypesRow) {
  struct Case {
    const char *name;
    uint8_t sub_type, index, attr, want_attr, want_18;
  } cases[] = {
      {"no work-RAM index", 0x41, 0xFF, 0x8E, 0x8E, 0x00},
      {"index, attribute bits 1-3 clear", 0x01, 0x05, 0xF1, 0x77, 0x66},
      {"index, attribute bits 1-3 set", 0x01, 0x05, 0xF2, 0xF2, 0x66},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_rom(0x00D8DE + 4 * (c.sub_type & 0x3F), {c.index, 0x21, 0x03, 0x08});
    ram(0x18200 + 5) = 0x66;
    ram(0x18300 + 5) = 0xA7;
    field(0x0B) = c.sub_type;
    field(0x11) = c.attr;
    EXPECT_EQ(handler(bank_02_F263_M1X1), 0u);
    EXPECT_EQ(field(0x01), 1);
    EXPECT_EQ(field(0x0B), 0);
    EXPECT_EQ(field(0x12), 0x08);
    EXPECT_EQ(field(0x16), 0x21);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(field(0x18), c.want_18);
    EXPECT_EQ(ram(0x182FE), c.index == 0xFF ? 0 : 2);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 3);
  }
}

TEST_F(Bank02Part0eTest, TypeTenBehavioursEndByTheirOwnRules) {
  struct Case {
    const char *name;
    uint8_t behaviour, b03, b0f, b1f;
    bool gone;
    uint8_t want03, want1f;
  } cases[] = {
      {"$00 frame byte bit 7", 0x00, 0, 0x80, 0, true, 0, 0}, {"$00 animates", 0x00, 0, 0x01, 0, false, 0, 0},
      {"$01 runs $00", 0x01, 0, 0x80, 0, true, 0, 0},         {"$08 lifetime 0", 0x08, 0, 0, 0, true, 0, 0},
      {"$08 lifetime 1", 0x08, 1, 0, 0, false, 0, 0},         {"$0E timer 1", 0x0E, 0, 0, 1, true, 0, 0},
      {"$0E timer 0 wraps", 0x0E, 0, 0, 0, false, 0, 0xFF},   {"$16 delete request", 0x16, 1, 0, 0, true, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x00) = 1;
    field(0x01) = 1;
    field(0x02) = c.behaviour;
    field(0x03) = c.b03;
    field(0x0F) = c.b0f;
    field(0x1F) = c.b1f;
    set_field_word(0x0C, kWatched);
    place(0x0180, 0x0100);
    set_ram_word(kWatched + 0x05, 0x0180);
    set_ram_word(kWatched + 0x08, 0x0100);
    EXPECT_EQ(handler(bank_02_F263_M1X1), 0u);
    EXPECT_EQ(deleted(), c.gone);
    if (!c.gone) {
      EXPECT_EQ(field(0x03), c.want03);
      EXPECT_EQ(field(0x1F), c.want1f);
      EXPECT_EQ(field(0x0E), 0x81);
      EXPECT_EQ(count(0x04B94A), 1u);
    }
  }
}

TEST_F(Bank02Part0eTest, TypeTenFollowsThePlayerOrMovesByTheWatchedRecord) {
  field(0x01) = 1;
  field(0x02) = 0x1A;
  set_ram_word(0x09DD, 0x0111);
  set_ram_word(0x09E0, 0x0122);
  EXPECT_EQ(handler(bank_02_F263_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0111);
  EXPECT_EQ(field_word(0x08), 0x0122);

  SetUp();
  field(0x01) = 1;
  field(0x02) = 0x14;
  set_field_word(0x0C, kWatched);
  place(0x0100, 0x0080);
  set_ram_word(kWatched + 0x05, 0x0190);
  set_ram_word(kWatched + 0x22, 0x0110);
  set_ram_word(kWatched + 0x08, 0x0040);
  set_ram_word(kWatched + 0x24, 0x0050);
  EXPECT_EQ(handler(bank_02_F263_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0180);
  EXPECT_EQ(field_word(0x08), 0x0070);
  EXPECT_EQ(field(0x0E), 0x81);
  EXPECT_EQ(count(0x04B94A), 1u);
}

// ---- Type $11 -------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeElevenPlacesItselfBesideItsRecord) {
  struct Case {
    uint8_t sub_type;
    uint16_t want_x;
  } cases[] = {{0x02, 0x01C8}, {0x82, 0x0138}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sub_type);
    SetUp();
    set_field_word(0x0C, kWatched);
    field(0x0B) = c.sub_type;
    rec(kWatched, 0x01) = 2;
    rec(kWatched, 0x3A) = 1;
    set_ram_word(kWatched + 0x05, 0x0180);
    set_ram_word(kWatched + 0x08, 0x0090);
    set_rom_word(0x00D9DA + 4, 0x0010);
    set_rom(0x00D9E4 + 2, {0x07});
    set_rom(0x00D9E8 + 2, {0x04});
    ram(0x1FD7) = 0x04;
    ram(0x1823B) = 0x5A;
    ram(0x1833B) = 0x31;
    EXPECT_EQ(handler(bank_02_F481_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 4);
    EXPECT_EQ(field(0x16), 0x3E);
    EXPECT_EQ(field(0x03), 0xFF);
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), 0x00A0);
    EXPECT_EQ(field(0x18), 0x5A);
    EXPECT_EQ(field(0x11), 0x31);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 7);
    EXPECT_EQ(field(0x0E), 0x81);  // mask met: tested
  }
  // A watched record out of state 2 ends the attachment before anything else.
  SetUp();
  set_field_word(0x0C, kWatched);
  field(0x00) = 1;
  rec(kWatched, 0x01) = 3;
  EXPECT_EQ(handler(bank_02_F481_M1X1), 0u);
  EXPECT_TRUE(deleted());
  EXPECT_EQ(count(0x04B967), 0u);
}

// ---- Type $12 -------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeTwelveStepsTheLimitUntilItReachesA00) {
  struct Case {
    uint16_t start;
    bool ends;
  } cases[] = {{0x09FC, false}, {0x09FE, true}, {0x09FF, true}, {0x8A00, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.start);
    SetUp();
    field(0x00) = 1;
    set_ram_word(0x1E6E, c.start);
    set_ram_word(0x00BD, 0x00FA);
    set_ram_word(0x00BF, 0x1234);
    EXPECT_EQ(handler(bank_02_F55C_M1X1), 0u);
    EXPECT_EQ(ram(0x00F2), 0x64);
    EXPECT_EQ(ram(0x1D0A), 0x0C);
    EXPECT_EQ(count(0x00B4FF), 1u);
    ASSERT_EQ(count(0x01805B), 1u);
    EXPECT_EQ(calls_to(0x01805B)[0].y & 0xFF, 0xB0);
    EXPECT_EQ(calls_to(0x00B4FF)[0].d, 0);
    EXPECT_EQ(g_cpu.D, kRec);
    if (c.ends) {
      EXPECT_EQ(ram_word(0x1E6E), 0x0A00);
      EXPECT_EQ(ram_word(0x1E7E), 0x0400);
      EXPECT_EQ(ram(0x00CE), 0x0A);
      EXPECT_EQ(ram_word(0x00BD) | ram_word(0x00BF), 0);
      EXPECT_TRUE(deleted());
    } else {
      EXPECT_EQ(ram_word(0x1E6E), (uint16_t)(c.start + 2));
      EXPECT_EQ(ram_word(0x00BD), 0x0106);
      EXPECT_EQ(ram(0x00CE), 0x09);
      EXPECT_EQ(field(0x01), 1);
      EXPECT_EQ(g_cpu.m, 0);
    }
  }
}

// ---- Type $13 -------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeThirteenLetsGoAndRisesUntilOffScreen) {
  set_field_word(0x0C, kWatched);
  field(0x00) = 1;
  field(0x01) = 2;
  set_ram_word(kWatched + 0x05, 0x0180);
  set_ram_word(kWatched + 0x08, 0x0064);
  rec(kWatched, 0x02) = 2;
  rec(kWatched, 0x11) = 0x42;
  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_EQ(field_word(0x1C), 0x0400);
  EXPECT_EQ(field_word(0x08), 0x0064);
  EXPECT_EQ(field(0x11), 0x42);
  EXPECT_EQ(field(0x0E), 0x81);
  EXPECT_EQ(g_cpu.x, 1);  // visible: the test leaves 8-bit index registers

  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);  // rising: 4 pixels up, still visible
  EXPECT_EQ(field_word(0x08), 0x0060);
  EXPECT_EQ(field(0x0E), 0x81);
  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);  // $5C: off screen
  EXPECT_EQ(field(0x0E), 0x00);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);  // found off screen: state 4, no test
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(g_cpu.x, 0);
  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);
  EXPECT_EQ(field(0x01), 6);
  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);
  EXPECT_TRUE(deleted());
}

// ---- Type $15 -------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeFifteenShakesThenFallsForItsCount) {
  field(0x00) = 1;
  field(0x01) = 2;
  field(0x0B) = 3;
  set_ram_word(0x1CD90 + 6, kWatched);
  rec(kWatched, 0x00) = 1;
  rec(kWatched, 0x02) = 2;
  place(0x0180, 0x0100);
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x0102);
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x0100);

  rec(kWatched, 0x02) = 5;
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  field(0x03) = 2;
  field(0x1E) = 0x40;
  field(0x0E) = 0;
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);  // count 1: odd, no test; moved
  EXPECT_EQ(field(0x0E), 0x00);
  EXPECT_EQ(field_word(0x1C), 0xFFC0);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);  // count 0: state 4
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field_word(0x1C), 0xFFC0);
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);
  EXPECT_TRUE(deleted());
}

// ---- Types $16 and $1E --------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeSixteenDeletesWhenTheWatchedByteIsTwo) {
  for (uint8_t watched : {1, 2, 3, 0x82}) {
    SCOPED_TRACE(watched);
    SetUp();
    field(0x00) = 1;
    field(0x01) = 2;
    set_field_word(0x1E, kWatched);
    rec(kWatched, 0x3B) = watched;
    place(0x0180, 0x0100);
    EXPECT_EQ(handler(bank_02_F6F6_M1X1), 0u);
    EXPECT_EQ(deleted(), watched == 2);
    EXPECT_EQ(field(0x0E), watched == 2 ? 0x00 : 0x81);
  }
}

TEST_F(Bank02Part0eTest, TypeThirtyFollowsThenLaunchesThenEnds) {
  field(0x00) = 1;
  set_field_word(0x1B, kWatched);
  field(0x1E) = 0x05;
  rec(kWatched, 0x00) = 1;
  rec(kWatched, 0x3E) = 2;
  EXPECT_EQ(handler(bank_02_F730_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field_word(0x1E), kWatched);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 5);

  set_ram_word(kWatched + 0x05, 0x0190);
  set_ram_word(kWatched + 0x08, 0x00C0);
  rec(kWatched, 0x11) = 0x4C;
  EXPECT_EQ(handler(bank_02_F730_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0190);
  EXPECT_EQ(field(0x11), 0x4C);

  rec(kWatched, 0x3E) = 1;
  EXPECT_EQ(handler(bank_02_F730_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field_word(0x1C), 0x0300);
  EXPECT_EQ(handler(bank_02_F730_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x00BD);

  rec(kWatched, 0x3E) = 0;
  EXPECT_EQ(handler(bank_02_F730_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(handler(bank_02_F730_M1X1), 0u);
  EXPECT_TRUE(deleted());
}

// ---- Type $1F ---------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, TypeThirtyOneEndsByTheWidthItMeetsItsLastBytesWith) {
  // Above the line $01F8 the bytes at $F819 run with 16-bit A: LDA #$8504 ; ORA ($60,X)
  // and on into the delete of $F820.
  field(0x00) = 1;
  field(0x01) = 2;
  place(0x0400, 0x0100);  // off screen: the on-screen test leaves X alone
  set_ram_word(kRec + 0x60 + 4, 0x0300);
  set_ram_word(0x0300, 0x1234);
  g_cpu.X = 4;
  g_cpu.S = 0x01F0;
  EXPECT_EQ(jsr(bank_02_F7EF_M1X1), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_TRUE(deleted());
  EXPECT_EQ(g_cpu.A, 0x9734);
  EXPECT_EQ(g_cpu.m, 1);

  // Below it, with the watched record free, they are SEP #$10 ; LDA #$04 ; STA $01.
  SetUp();
  field(0x00) = 1;
  field(0x01) = 2;
  place(0x0180, 0x0300);
  set_field_word(0x1E, kWatched);
  EXPECT_EQ(state(bank_02_F7EF_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_FALSE(deleted());
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Frame --------------------------------------------------------------------------------------------

TEST_F(Bank02Part0eTest, StateTablesTakeAnOddIndexAsTheEvenOneAndReadTheRomBeyond) {
  field(0x01) = 3;  // runs state 2 of type $13 (sub-state 0: riding)
  set_field_word(0x0C, kWatched);
  set_ram_word(kWatched + 0x05, 0x0123);
  EXPECT_EQ(handler(bank_02_F5E2_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0123);

  // Behaviour $22 of type $10 jumps through the ROM word after the table's 17 entries.
  SetUp();
  field(0x01) = 1;
  field(0x02) = 0x22;
  set_rom_word(0x02F2AC + 0x22, 0x9000);
  set_rom(0x029000, {0xA9, 0x5A, 0x85, 0x1F, 0x6B});  // LDA #$5A ; STA $1F ; RTL
  EXPECT_EQ(handler(bank_02_F263_M1X1), 0u);
  EXPECT_EQ(field(0x1F), 0x5A);

  // State 6 of type $15 calls the ROM word after its three entries; the root's RTL follows.
  SetUp();
  field(0x01) = 6;
  set_rom_word(0x02F661 + 6, 0x9010);
  set_rom(0x029010, {0xA9, 0x77, 0x85, 0x1F, 0x60});  // LDA #$77 ; STA $1F ; RTS
  EXPECT_EQ(handler(bank_02_F65B_M1X1), 0u);
  EXPECT_EQ(field(0x1F), 0x77);
}

}  // namespace
