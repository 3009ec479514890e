// Tests of the translated routines of $03:D000-$03:D7FF: the type-$54 handler tree (state
// dispatch, appearance, entrance, combat frame, hit response, the combat sub-states, the
// child spawners and the defeat record) and the type-$2F root, set-up and first
// sub-states, with the bank-04 routines as recording stand-ins.
#include "game/bank03_part0a.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part0a_0b_fixture.h"

namespace {

constexpr uint16_t kRec = 0x0D58;  // the handled record of the main object list

class Bank03Part0aTest : public krvtest::Bank03D000Test {
 public:
  void SetUp() override {
    krvtest::Bank03D000Test::SetUp();
    object(kRec);
    ram(kRec) = 1;
  }
  // Sound request codes entered into the request ring so far.
  std::vector<uint8_t> requests() {
    std::vector<uint8_t> out;
    for (int i = 0; i < ram(0x09D3); i += 2) out.push_back(ram(0x09A2 + i));
    return out;
  }
  // The shot check's result for the combat frame.
  void shot(uint8_t v) {
    effects[0x04CB74] = [v](CpuState *cpu) { result8(cpu, v); };
  }
};

// ---- States 6, 8 and $0A and the combat frame ------------------------------------------------

TEST_F(Bank03Part0aTest, StateEightRunsTheCombatFrameAsStateTwo) {
  field(0x01) = 0x08;
  field(0x02) = 0x08;  // the chooser, counting its wait
  field(0x39) = 5;
  field(0x27) = 0x20;
  shot(0);
  EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x02);
  EXPECT_EQ(field(0x39), 4);
  EXPECT_EQ(count(0x04CB31), 1u);
  EXPECT_EQ(count(0x04BCA2), 1u);
  EXPECT_EQ(ram(0x1F54), 0x02);
  EXPECT_EQ(ram(0x1F55), 0x08);
}

TEST_F(Bank03Part0aTest, AnOddStateRunsTheStateBelowIt) {
  field(0x01) = 0x09;  // state 8's routine: state 2 and the combat frame
  field(0x02) = 0x08;
  field(0x39) = 5;
  field(0x27) = 0x20;
  shot(0);
  EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x02);
  EXPECT_EQ(field(0x39), 4);
}

TEST_F(Bank03Part0aTest, StateSixCountsItsTimerAndRunsTheCombatFrame) {
  field(0x01) = 0x06;
  field(0x02) = 0x00;
  field(0x03) = 0x02;
  field(0x0F) = 0x00;  // the dash waits for its wind-up
  field(0x30) = 0x05;
  field(0x27) = 0x20;
  shot(0);
  EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
  EXPECT_EQ(field(0x30), 0x04);
  EXPECT_EQ(field(0x02), 0x00);
  EXPECT_EQ(field(0x01), 0x06);
  EXPECT_EQ(ram(0x1F54), 0x06);
  EXPECT_EQ(count(0x04CB74), 1u);
  EXPECT_EQ(count(0x04BCA2), 1u);
}

TEST_F(Bank03Part0aTest, CombatFrameOutcomes) {
  struct Case {
    const char *name;
    uint8_t result, hp, flash, kind, sc, player;
    uint8_t want_state, want_sub;
    std::vector<uint8_t> want_anims;
    bool want_request, want_contact;
  } cases[] = {
      {"kill", 0xFF, 0x10, 0, 0x12, 0x80, 0, 4, 0, {0x0C}, false, false},
      {"kill, +$3C clear", 0xFF, 0x10, 0, 0x12, 0x00, 0, 4, 0, {0x0D}, false, false},
      {"heavy hit", 0x01, 0x10, 0, 0x12, 0x00, 0, 2, 0x0C, {0x0D}, true, false},
      {"light hit", 0x01, 0x10, 0, 0x10, 0x00, 0, 2, 0x08, {}, true, false},
      {"hit while flashing", 0x01, 0x10, 5, 0x12, 0x00, 0, 2, 0x08, {}, false, false},
      {"no hit, no hit points", 0x00, 0x00, 0, 0x00, 0x00, 0, 4, 0, {0x0D}, false, false},
      {"no hit, player stunned", 0x00, 0x10, 0, 0x00, 0x00, 0x74, 2, 0x08, {}, false, false},
      {"no hit", 0x00, 0x10, 0, 0x00, 0x00, 0, 2, 0x08, {}, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0x02;
    field(0x02) = 0x08;
    field(0x39) = 0x05;
    field(0x27) = c.hp;
    field(0x37) = c.flash;
    field(0x3C) = c.sc;
    field(0x11) = 0x2F;
    field(0x28) = 0x07;
    ram(0x1F2F) = c.kind;
    ram(0x09DA) = c.player;
    shot(c.result);
    EXPECT_EQ(handler(bank_03_D1E2_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(animations(), c.want_anims);
    EXPECT_EQ(count(0x04CB31), c.want_contact ? 1u : 0u);
    EXPECT_EQ(ram(0x1F54), c.want_state);
    if (c.want_request) {
      EXPECT_EQ(requests(), std::vector<uint8_t>{0x21});
      EXPECT_EQ(field(0x37), 0x3C);
      EXPECT_EQ(field(0x28), 0x01);
      EXPECT_EQ(field(0x11), 0x21);
    } else {
      EXPECT_TRUE(requests().empty());
      EXPECT_EQ(field(0x28), 0x07);
    }
    if (c.want_state == 4) {
      EXPECT_EQ(field(0x3A), 0x00);
    }
  }
}

TEST_F(Bank03Part0aTest, HeavyHitChoice) {
  struct Case {
    uint8_t kind, player;
    bool carry;
    uint8_t sub;
    size_t releases;
  } cases[] = {
      {0x12, 0x16, true, 0x0C, 1}, {0x09, 0x00, true, 0x0A, 0},  {0x0F, 0x16, true, 0x0A, 1},
      {0x1B, 0x00, true, 0x0A, 0}, {0x10, 0x16, false, 0x04, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    field(0x02) = 0x04;
    ram(0x1F2F) = c.kind;
    ram(0x09DA) = c.player;
    EXPECT_EQ(near_call(bank_03_D277_M1X1), 0u);
    EXPECT_EQ(g_cpu.c != 0, c.carry);
    EXPECT_EQ(field(0x02), c.sub);
    EXPECT_EQ(count(0x04D0C0), c.releases);
  }
}

// ---- Appearance, entrance and defeat ---------------------------------------------------------

TEST_F(Bank03Part0aTest, AppearanceCheckDeletesOrWaits) {
  struct Case {
    const char *name;
    bool stage0c;
    uint8_t defeated, gate, player;
    bool deleted;
    uint8_t c2, count36;
  } cases[] = {
      {"defeated on an ordinary stage", false, 0x40, 0, 0, true, 0xFF, 0x06},
      {"stage $0C, gate shut", true, 0x00, 0x08, 0, true, 0x00, 0x05},
      {"stage $0C, player busy", true, 0x00, 0x09, 0x02, false, 0x00, 0x05},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1FC2) = c.defeated;
    ram(0x1F36) = 0x05;
    ram(0x1FE0) = c.gate;
    ram(0x09DA) = c.player;
    bool zero = c.stage0c;
    effects[0x04D8CF] = [zero](CpuState *cpu) { cpu->z = zero; };
    EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
    EXPECT_EQ(field_word(0x00) == 0, c.deleted);
    EXPECT_EQ(ram(0x1FC2), c.defeated ? c.c2 : 0);
    EXPECT_EQ(ram(0x1F36), c.count36);
    EXPECT_EQ(field(0x02), 0x00);
    EXPECT_EQ(count(0x04D1CA), 0u);
  }
}

TEST_F(Bank03Part0aTest, DefeatRecordOnStageC) {
  effects[0x04D8CF] = [](CpuState *cpu) { cpu->z = 1; };
  field(0x01) = 0x04;
  field(0x3A) = 0x04;
  ram(0x1FC2) = 0x12;
  EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
  EXPECT_EQ(count(0x04D8E1), 1u);
  EXPECT_EQ(ram(0x1FDA), 0x80);
  EXPECT_EQ(ram(0x1FC2), 0x12);
  EXPECT_EQ(field_word(0x00), 0);
}

TEST_F(Bank03Part0aTest, EntranceSetUpWaitsForTheTaskAndThePlayer) {
  field(0x02) = 0x02;
  ram(0x0040) = 1;
  ram(0x0A03) = 0x04;
  EXPECT_EQ(handler(bank_03_D077_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x02);
  ram(0x0040) = 0;
  ram(0x0A03) = 0x00;
  EXPECT_EQ(handler(bank_03_D077_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x02);
  EXPECT_TRUE(animations().empty());
}

TEST_F(Bank03Part0aTest, EntranceSetUpPlacesTheObjectAndRunsStepZero) {
  field(0x02) = 0x02;
  ram(0x0A03) = 0x04;
  set_ram_word(0x1E5D, 0x0300);
  set_ram_word(0x1E60, 0x0100);
  EXPECT_EQ(handler(bank_03_D077_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x03C0);
  EXPECT_EQ(field_word(0x08), 0x00E0);
  EXPECT_EQ(field_word(0x1C), 0xFD00);
  EXPECT_EQ(field_word(0x31), 0xF128);
  EXPECT_EQ(field_word(0x20), 0xEC65);
  EXPECT_EQ(ram_word(0x1F1F), kRec);
  EXPECT_EQ(field(0x3C), 0x80);
  EXPECT_EQ(field(0x26), 0x04);
  EXPECT_EQ(field(0x12), 0x06);
  EXPECT_EQ(field(0x38), 0x29);
  EXPECT_EQ(field(0x02), 0x04);
  EXPECT_EQ(ram(0x1F55), 0x04);
  EXPECT_EQ(field(0x03), 0x02);  // step 0 ran in the same frame
  EXPECT_EQ(animations(), std::vector<uint8_t>{0x00});
  EXPECT_EQ(count(0x04BCA2), 1u);
}

TEST_F(Bank03Part0aTest, FallEndsOnTerrainOnlyBelowTheCameraBand) {
  struct Case {
    const char *name;
    uint16_t y;
    uint8_t terrain;
    size_t tests;
    uint8_t step;
  } cases[] = {
      {"within 152 pixels", 0x0098 + 0x0100 - 3, 0x04, 0, 0x02},
      {"below, no ground", 0x0099 + 0x0100 - 3, 0x00, 1, 0x02},
      {"below, ground", 0x0099 + 0x0100 - 3, 0x04, 1, 0x04},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x03) = 0x02;
    set_ram_word(0x1E60, 0x0100);
    set_field_word(0x08, c.y);
    set_field_word(0x1C, 0xFD00);  // 3 pixels down a frame (Y grows)
    uint8_t t = c.terrain;
    effects[0x04C0F7] = [this, t](CpuState *) { field(0x2B) = t; };
    EXPECT_EQ(near_call(bank_03_D162_M1X1), 0u);
    EXPECT_EQ(field_word(0x08), c.y + 3);
    EXPECT_EQ(count(0x04C0F7), c.tests);
    EXPECT_EQ(field(0x03), c.step);
    EXPECT_EQ(animations().size(), c.step == 4 ? 1u : 0u);
  }
}

TEST_F(Bank03Part0aTest, PuffsTakeTheirScratchWordsEveryFrame) {
  struct Case {
    RecompEntryFn fn;
    uint16_t x_offset;
  } cases[] = {{bank_03_D5C8_M1X1, 0x0018}, {bank_03_D5CF_M1X1, 0xFFF0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x_offset);
    SetUp();
    ram(0x09CC) = 0x02;  // not a puff frame
    EXPECT_EQ(near_call(c.fn), 0u);
    EXPECT_EQ(ram_word(0x0000), c.x_offset);
    EXPECT_EQ(ram_word(0x0002), 0x0018);
    EXPECT_EQ(ram_word(0x0004), 0x0000);
    EXPECT_EQ(ram_word(0x0006), 0x00C0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_TRUE(animations().empty());
    ram(0x09CC) = 0x04;  // a puff frame: the small object starts its animation 0
    EXPECT_EQ(near_call(c.fn), 0u);
    EXPECT_EQ(animations(), std::vector<uint8_t>{0x00});
  }
}

TEST_F(Bank03Part0aTest, HitPointFill) {
  field(0x39) = 1;
  field(0x27) = 0x80;
  EXPECT_EQ(near_call(bank_03_D1A5_M1X1), 0u);
  EXPECT_EQ(field(0x27), 0x81);
  EXPECT_EQ(field(0x39), 0x02);
  EXPECT_EQ(requests(), std::vector<uint8_t>{0x15});
  field(0x39) = 2;  // the timer holds
  EXPECT_EQ(near_call(bank_03_D1A5_M1X1), 0u);
  EXPECT_EQ(field(0x27), 0x81);
  field(0x39) = 1;
  field(0x27) = 0xA0;  // full: combat begins
  EXPECT_EQ(near_call(bank_03_D1A5_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x02);
  EXPECT_EQ(field(0x39), 0x1E);
  EXPECT_EQ(count(0x04D1EF), 1u);
  EXPECT_EQ(requests().size(), 1u);
}

// ---- Combat sub-states ------------------------------------------------------------------------

TEST_F(Bank03Part0aTest, ChooserPicksTheNextSubState) {
  struct Case {
    const char *name;
    uint8_t state, wait, y, alt, hp, random;
    uint8_t sub, timer, alt_after;
    bool flipped;
  } cases[] = {
      {"not state 2", 0x06, 5, 0x00, 0, 0x20, 0, 0x08, 5, 0, false},
      {"waiting", 0x02, 5, 0x00, 0, 0x20, 0, 0x08, 4, 0, false},
      {"player high, first", 0x02, 0, 0x8F, 0, 0x20, 0, 0x04, 0, 2, false},
      {"player high, second", 0x02, 0, 0x8F, 2, 0x20, 0, 0x06, 0, 0, false},
      {"player low, hit points 16", 0x02, 0, 0x90, 0, 0x10, 1, 0x00, 0, 0, false},
      {"player low, $8F", 0x02, 0, 0x90, 0, 0x8F, 1, 0x00, 0, 0, false},
      {"player low, few, bit 0 clear", 0x02, 0, 0x90, 0, 0x0F, 0, 0x00, 0, 0, false},
      {"player low, few, bit 0 set", 0x02, 0, 0x90, 0, 0x0F, 1, 0x02, 10, 0, true},
      {"player low, $90, bit 0 set", 0x02, 0, 0xC0, 0, 0x90, 3, 0x02, 10, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = c.state;
    field(0x02) = 0x08;
    field(0x03) = 0x04;
    field(0x39) = c.wait;
    field(0x3B) = c.alt;
    field(0x27) = c.hp;
    ram(0x09E0) = c.y;
    set_field_word(0x05, 0x0100);
    set_ram_word(0x09DD, 0x0080);  // the player to the left
    uint8_t r = c.random;
    effects[0x04BE35] = [r](CpuState *cpu) { result8(cpu, r); };
    EXPECT_EQ(near_call(bank_03_D4FF_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.sub);
    EXPECT_EQ(field(0x39), c.timer);
    EXPECT_EQ(field(0x3B), c.alt_after);
    if (c.state == 2 && c.wait == 0) {
      EXPECT_EQ(field(0x03), 0x00);
    }
    EXPECT_EQ((field(0x11) & 0x40) != 0, c.flipped);  // the run heads away from the player
  }
}

TEST_F(Bank03Part0aTest, DashStepZeroTurnsAtTheEdge) {
  struct Case {
    uint16_t player_x;
    uint8_t x_low;
    uint8_t speed;
  } cases[] = {
      {0x0180, 0xC0, 0xFD},
      {0x0180, 0xBF, 0x03},
      {0x0000, 0x40, 0xFD},
      {0x0000, 0x3F, 0x03},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x_low);
    SetUp();
    set_field_word(0x05, (uint16_t)(0x0000 | c.x_low));
    set_ram_word(0x09DD, c.player_x);
    EXPECT_EQ(near_call(bank_03_D2B1_M1X1), 0u);
    EXPECT_EQ(field(0x1B), c.speed);
    EXPECT_EQ(field(0x1A), 0x00);
    EXPECT_EQ(field(0x39), 0x1E);
    EXPECT_EQ(field(0x03), 0x02);
    EXPECT_EQ(animations(), std::vector<uint8_t>{0x01});
  }
}

TEST_F(Bank03Part0aTest, DashGrabsStopsOrGoesOn) {
  struct Case {
    const char *name;
    uint8_t frame, timer, hp, terrain;
    bool overlap;
    uint8_t step, sub, want_timer;
    std::vector<uint8_t> anims;
    size_t grabs;
  } cases[] = {
      {"wind-up", 0x00, 30, 1, 0, true, 2, 0, 30, {}, 0},  {"timer out wins", 0x80, 1, 1, 0, true, 0, 8, 0x28, {0}, 0},
      {"grab", 0x80, 10, 1, 3, true, 4, 0, 0xBF, {5}, 1},  {"no hit points", 0x80, 10, 0, 0, true, 2, 0, 9, {}, 0},
      {"wall", 0x80, 10, 1, 1, false, 0, 8, 0x28, {0}, 0}, {"runs on", 0x80, 10, 1, 0, false, 2, 0, 9, {}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x03) = 0x02;
    field(0x0F) = c.frame;
    field(0x39) = c.timer;
    ram(0x09FF) = c.hp;
    ram(0x09CC) = 0x01;  // no puff
    set_field_word(0x1A, 0x0300);
    set_field_word(0x05, 0x0100);
    bool ov = c.overlap;
    uint8_t t = c.terrain;
    effects[0x04CC5C] = [ov](CpuState *cpu) { cpu->c = ov; };
    effects[0x04C0F7] = [this, t](CpuState *) { field(0x2B) = t; };
    EXPECT_EQ(near_call(bank_03_D2B1_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step);
    EXPECT_EQ(field(0x02), c.sub);
    EXPECT_EQ(field(0x39), c.want_timer);
    EXPECT_EQ(animations(), c.anims);
    EXPECT_EQ(count(0x04D034), c.grabs);
    if (c.frame && c.timer > 1) {
      EXPECT_EQ(field_word(0x05), 0x0103);
      auto cc = calls_to(0x04CC5C);
      ASSERT_EQ(cc.size(), 1u);
      EXPECT_EQ(cc[0].x, 0x09D8);
      EXPECT_EQ(cc[0].x_flag, 0);
    }
    if (c.grabs) {
      EXPECT_EQ(field(0x26), 0x01);
    }
  }
}

TEST_F(Bank03Part0aTest, HoldCarriesThePlayerAndHurtsIt) {
  // Offsets of the hold in the data bank (bank $00 here, work RAM mirrors $0000-$1FFF
  // only, so the tables are read from the ROM of bank $00).
  g_cpu.DB = 0x03;
  set_rom_word(0x03EC6F + 2, 0x0010);
  set_rom_word(0x03EC77 + 2, 0xFFF0);
  set_rom_word(0x03EC7F + 2, 0xFFF8);
  field(0x03) = 0x04;
  field(0x0F) = 0x01;
  field(0x11) = 0x40;
  field(0x3A) = 5;
  field(0x39) = 0x21;
  set_field_word(0x05, 0x0200);
  set_field_word(0x08, 0x0080);
  EXPECT_EQ(near_call(bank_03_D2B1_M1X1), 0u);
  EXPECT_EQ(ram_word(0x09DD), 0x0210);
  EXPECT_EQ(ram_word(0x09E0), 0x0078);
  EXPECT_EQ(field(0x39), 0x20);
  EXPECT_EQ(count(0x04CD6A), 1u);
  field(0x11) = 0x00;
  field(0x39) = 0x11;
  EXPECT_EQ(near_call(bank_03_D2B1_M1X1), 0u);
  EXPECT_EQ(ram_word(0x09DD), 0x01F0);
  EXPECT_EQ(requests(), std::vector<uint8_t>{0x71});
  EXPECT_EQ(count(0x04CD6A), 1u);
  field(0x39) = 0x01;  // the hold ends
  EXPECT_EQ(near_call(bank_03_D2B1_M1X1), 0u);
  EXPECT_EQ(count(0x04D0C0), 1u);
  EXPECT_EQ(field(0x02), 0x08);
  EXPECT_EQ(field(0x03), 0x04);
  EXPECT_EQ(field(0x26), 0x04);
  EXPECT_EQ(field(0x39), 0x5A);
}

TEST_F(Bank03Part0aTest, EscapeCheckCountsPressFramesPerWindow) {
  struct Case {
    const char *name;
    int pressed;
    bool escapes;
  } cases[] = {{"eight frames", 8, true}, {"seven frames", 7, false}, {"none", 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x3A) = 30;
    field(0x36) = 0;
    bool escaped = false;
    for (int f = 0; f < 30; f++) {
      ram(0x00AC) = f < c.pressed ? 0x80 : 0x00;
      EXPECT_EQ(near_call(bank_03_D695_M1X1), 0u);
      if (f < 29) {
        EXPECT_EQ(g_cpu.c, 0);
      }
      escaped = g_cpu.c != 0;
    }
    EXPECT_EQ(escaped, c.escapes);
    if (!c.escapes) {
      EXPECT_EQ(field(0x3A), 30);
      EXPECT_EQ(field(0x36), 0);
    }
  }
}

TEST_F(Bank03Part0aTest, RunLaunchesAfterTheWait) {
  field(0x02) = 0x02;
  field(0x39) = 1;
  field(0x11) = 0x40;
  EXPECT_EQ(near_call(bank_03_D3B0_M1X1), 0u);
  EXPECT_EQ(field(0x39), 0);
  EXPECT_TRUE(animations().empty());
  EXPECT_EQ(near_call(bank_03_D3B0_M1X1), 0u);
  EXPECT_EQ(field(0x1B), 0xFB);
  EXPECT_EQ(field(0x03), 0x02);
  EXPECT_EQ(animations(), std::vector<uint8_t>{0x02});
}

TEST_F(Bank03Part0aTest, RunTouchingThePlayerSpawnsAChildThere) {
  field(0x03) = 0x02;
  field(0x0F) = 0x80;
  field(0x16) = 0x33;
  set_field_word(0x1A, 0x0500);
  set_ram_word(0x09DD, 0x0444);
  set_ram_word(0x09E0, 0x0055);
  ram(0x1318) = 1;     // the first record is in use
  ram(0x09CC) = 0x01;  // no puff
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  EXPECT_EQ(near_call(bank_03_D3DD_M1X1), 0u);
  EXPECT_EQ(rec(0x1358, 0x00), 1);
  EXPECT_EQ(rec(0x1358, 0x0A), 0x24);
  EXPECT_EQ(rec(0x1358, 0x37), 0x06);
  EXPECT_EQ(rec(0x1358, 0x16), 0x33);
  EXPECT_EQ(rec_word(0x1358, 0x05), 0x0444);
  EXPECT_EQ(rec_word(0x1358, 0x08), 0x0055);
  EXPECT_EQ(rec_word(0x1358, 0x38), kRec);
  EXPECT_EQ(field(0x39), 0x78);
  EXPECT_EQ(field(0x03), 0x04);
  EXPECT_EQ(animations(), std::vector<uint8_t>{0x05});
  EXPECT_EQ(count(0x04C0F7), 0u);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank03Part0aTest, ReleaseChildCountsOnTheParent) {
  struct Case {
    bool room;
    uint8_t sc;
  } cases[] = {{true, 0x81}, {false, 0x80}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.room);
    SetUp();
    for (int i = 0; i < 8; i++) ram(0x1318 + i * 0x40) = c.room && i == 7 ? 0 : 1;
    field(0x3C) = 0x80;
    field(0x11) = 0x21;
    field(0x38) = 0x0C;
    field(0x18) = 0x5A;
    set_field_word(0x05, 0x1234);
    set_field_word(0x08, 0x0456);
    EXPECT_EQ(near_call(bank_03_D61A_M1X1), 0u);
    EXPECT_EQ(field(0x3C), c.sc);
    EXPECT_EQ(g_cpu.x, 1);
    if (c.room) {
      const uint16_t child = 0x1318 + 7 * 0x40;
      EXPECT_EQ(rec(child, 0x37), 0x02);
      EXPECT_EQ(rec(child, 0x11), 0x2D);
      EXPECT_EQ(rec(child, 0x18), 0x5A);
      EXPECT_EQ(rec_word(child, 0x05), 0x1234);
      EXPECT_EQ(rec_word(child, 0x08), 0x0456);
      EXPECT_EQ(rec(child, 0x28), 0x03);
    }
  }
}

TEST_F(Bank03Part0aTest, ThrowCreatesTheChildOnTheMarkedFrame) {
  field(0x03) = 0x02;
  field(0x0F) = 0x40;
  field(0x3C) = 0x80;
  field(0x11) = 0x40;
  field(0x38) = 0x29;
  set_field_word(0x31, 0xF128);
  EXPECT_EQ(near_call(bank_03_D439_M1X1), 0u);
  EXPECT_EQ(rec(0x1318, 0x37), 0x00);
  EXPECT_EQ(rec(0x1318, 0x11), 0x69);
  EXPECT_EQ(rec_word(0x1318, 0x31), 0xF128);
  EXPECT_EQ(field(0x3C), 0x00);
  EXPECT_EQ(requests(), std::vector<uint8_t>{0x70});
  EXPECT_EQ(field(0x03), 0x04);
  EXPECT_EQ(animations(), std::vector<uint8_t>{0x06});
  // The wait: bit 0 of +$3D marks it until the child sets bit 7 of +$3C.
  EXPECT_EQ(near_call(bank_03_D439_M1X1), 0u);
  EXPECT_EQ(field(0x3D), 0x01);
  field(0x3C) = 0x80;
  EXPECT_EQ(near_call(bank_03_D439_M1X1), 0u);
  EXPECT_EQ(field(0x3D), 0x00);
  EXPECT_EQ(field(0x02), 0x08);
  EXPECT_EQ(field(0x39), 0x1E);
}

TEST_F(Bank03Part0aTest, ReleasePassesRunTwice) {
  field(0x02) = 0x06;
  EXPECT_EQ(near_call(bank_03_D49A_M1X1), 0u);
  EXPECT_EQ(field(0x3A), 2);
  for (int pass = 0; pass < 2; pass++) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(field(0x03), 0x02);
    field(0x0F) = 0x40;
    EXPECT_EQ(near_call(bank_03_D49A_M1X1), 0u);
    EXPECT_EQ(field(0x03), 0x04);
    field(0x0F) = 0x80;
    EXPECT_EQ(near_call(bank_03_D49A_M1X1), 0u);
    EXPECT_EQ(field(0x03), 0x06);
    EXPECT_EQ(field(0x39), 0x1E);
    field(0x39) = 1;
    EXPECT_EQ(near_call(bank_03_D49A_M1X1), 0u);
  }
  EXPECT_EQ(field(0x02), 0x08);
  EXPECT_EQ(field(0x03), 0x06);
  EXPECT_EQ(field(0x39), 0x00);
  EXPECT_EQ(requests(), (std::vector<uint8_t>{0x72, 0x72}));
  EXPECT_EQ(field(0x3C), 0x02);  // two children
}

TEST_F(Bank03Part0aTest, ReactionSubStates) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t timer, sc;
    uint8_t want_sub, want_timer, want_sc, want_30;
    std::vector<uint8_t> anims;
  } cases[] = {
      {"$0A counts, no end", bank_03_D553_M1X1, 1, 0x80, 0x0A, 0, 0x80, 0x33, {}},
      {"$0A ends", bank_03_D553_M1X1, 0, 0x80, 0x08, 0x0A, 0x80, 0x33, {0}},
      {"$0C ends on the same frame", bank_03_D55C_M1X1, 1, 0x80, 0x08, 0x0A, 0x80, 0x00, {0}},
      {"$0C waits for the child", bank_03_D55C_M1X1, 0, 0x00, 0x0C, 0x00, 0x00, 0x33, {}},
      {"$0A restarts $0C", bank_03_D553_M1X1, 5, 0xC0, 0x0A, 4, 0x80, 0x33, {0x0C}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = c.fn == bank_03_D553_M1X1 ? 0x0A : 0x0C;
    field(0x39) = c.timer;
    field(0x3C) = c.sc;
    field(0x30) = 0x33;
    field(0x3D) = 0x11;
    EXPECT_EQ(near_call(c.fn), 0u);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x39), c.want_timer);
    EXPECT_EQ(field(0x3C), c.want_sc);
    EXPECT_EQ(field(0x30), c.want_30);
    EXPECT_EQ(animations(), c.anims);
    if (c.want_sub == 8) {
      EXPECT_EQ(field(0x37), 0x5A);
      EXPECT_EQ(field(0x3D), 0x00);
    }
  }
}

// ---- Type $2F --------------------------------------------------------------------------------

TEST_F(Bank03Part0aTest, TypeTwoFWalkUpFixesTheCameraLimit) {
  struct Case {
    const char *name;
    uint16_t player, copy;
    uint8_t slot, advance;
  } cases[] = {
      {"one pixel left", 0x00FF, 0x00FF, 0, 1},
      {"one pixel right", 0x0101, 0x0101, 0, 1},
      {"two pixels", 0x0102, 0x0102, 0, 0},
      {"still moving", 0x0100, 0x00FE, 0, 0},
      {"slot record without bit 6", 0x0100, 0x0100, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x02;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0080);
    set_ram_word(0x09DD, c.player);
    set_ram_word(0x09FA, c.copy);
    ram(0x0CC8) = c.slot;
    set_ram_word(0x1E78, 0x4321);
    set_ram_word(0x1E60, 0x0040);
    set_ram_word(0x1E5D, 0x0080);
    EXPECT_EQ(handler(bank_03_D7CE_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.advance ? 0x04 : 0x02);
    EXPECT_EQ(ram_word(0x1E78), c.advance ? 0x0040 : 0x4321);
    if (c.advance) {
      EXPECT_EQ(field_word(0x3D), 0x4321);
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank03Part0aTest, TypeTwoFTriggerStartsOnAPlayerContact) {
  struct Case {
    const char *name;
    uint8_t flags, contact, appearance, slot, slot_b, player_state;
    bool starts;
  } cases[] = {
      {"player contact", 0x01, 0x02, 0, 0, 0, 0, true},
      {"flag bit 0 clear", 0x00, 0x02, 0, 0, 0, 0, false},
      {"appearance set", 0x01, 0x02, 1, 0, 0, 0, false},
      {"slot record in use", 0x01, 0x02, 0, 1, 0, 0, false},
      {"slot contact, bit 6", 0x01, 0x01, 0, 1, 0x40, 0x12, true},
      {"slot contact, no bit 6", 0x01, 0x01, 0, 1, 0x00, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1FD7) = c.flags;
    field(0x2C) = c.contact;
    ram(0x0A8E) = c.appearance;
    ram(0x0CC8) = c.slot;
    ram(0x0CD3) = c.slot_b;
    ram(0x0A0B) = c.player_state;
    ram(0x0300) = 0x55;
    set_field_word(0x05, 0x0234);
    EXPECT_EQ(handler(bank_03_D75C_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.starts ? 0x02 : 0x00);
    EXPECT_EQ(count(0x04D24B), c.starts ? 1u : 0u);
    if (c.starts) {
      EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x0234);
      EXPECT_EQ(calls_to(0x04D24B)[0].m, 0);
      EXPECT_EQ(ram(0x1F3F), 0x80);
      EXPECT_EQ(ram(0x0300), 0x00);
      EXPECT_EQ(field(0x35), 0x14);
      EXPECT_EQ(ram(0x0A54), c.player_state == 0x12 ? 0 : 1);
      EXPECT_EQ(count(0x048E81), c.player_state == 0x12 ? 0u : 1u);
    }
  }
}

TEST_F(Bank03Part0aTest, TypeTwoFSetUpPlacesTheObjectAndMakesChildren) {
  g_cpu.DB = 0x03;
  ram(0x1FAE) = 2;
  set_rom_word(0x03B0BC + 4, 0x0345);
  set_rom_word(0x03B0BE + 4, 0x0067);
  set_rom(0x03B0F4 + 1, {0x85});
  ram(0x0CC8) = 1;
  ram(0x0D13) = 3;
  for (int i = 0; i < 37; i++) ram(0x1818 + i * 0x20) = 1;  // three small records free
  EXPECT_EQ(handler(bank_03_D6B3_M1X1), 0u);
  EXPECT_EQ(field_word(0x05), 0x0345);
  EXPECT_EQ(field_word(0x08), 0x0067);
  EXPECT_EQ(field_word(0x20), 0xC463);
  EXPECT_EQ(field(0x34), 3);
  EXPECT_EQ(field(0x30), 1);
  std::vector<uint8_t> numbers;
  for (int i = 37; i < 40; i++) {
    uint16_t r = (uint16_t)(0x1818 + i * 0x20);
    EXPECT_EQ(rec(r, 0x0A), 0x11);
    EXPECT_EQ(rec_word(r, 0x0C), kRec);
    numbers.push_back(rec(r, 0x0B));
  }
  EXPECT_EQ(numbers, (std::vector<uint8_t>{0x84, 0x83, 0x82}));
  EXPECT_EQ(g_cpu.x, 1);
}

}  // namespace
