// Effects tests of the type-$54 routines of $03:D000-$03:D7FF that the other tests reach
// only in passing: state $0A, the entrance steps 4 and 6, the run's hold step and the
// first two defeat phases, each entered through its dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part0a.h"
#include "tests/game/bank03_part0a_0b_fixture.h"

namespace {

constexpr uint16_t kRec = 0x0D58;  // the handled record of the main object list

class Bank03Part0aXcheckTest : public krvtest::Bank03D000Test {
 public:
  void SetUp() override {
    krvtest::Bank03D000Test::SetUp();
    object(kRec);
    ram(kRec) = 1;
  }
};

// State $0A: the shared per-frame routine counts +$30 (back to state 2 once it passes 0) or
// takes the pending damage (state 4 when the hit points run out); the combat frame follows
// with +$01 still as it stands, or the state-4 entry runs instead.
TEST_F(Bank03Part0aXcheckTest, StateTenCountsThenFightsOrEntersStateFour) {
  struct Case {
    const char *name;
    uint8_t timer, hp, damage;
    uint8_t want_state, want_timer, want_hp;
    bool want_combat;
  } cases[] = {
      {"timer runs", 0x05, 0x20, 0x00, 0x0A, 0x04, 0x20, true},
      {"timer reaches 0", 0x01, 0x20, 0x00, 0x0A, 0x00, 0x20, true},
      {"timer passes 0", 0x00, 0x20, 0x00, 0x02, 0x00, 0x20, true},
      {"damage leaves hit points", 0x05, 0x45, 0x02, 0x0A, 0x20, 0x03, true},
      {"damage ends the hit points", 0x05, 0x42, 0x02, 0x04, 0x05, 0x00, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0x0A;
    field(0x02) = 0x08;  // the chooser, counting its wait
    field(0x39) = 0x05;
    field(0x30) = c.timer;
    field(0x27) = c.hp;
    field(0x33) = c.damage;
    effects[0x04CB74] = [](CpuState *cpu) { result8(cpu, 0); };
    EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
    EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field(0x27), c.want_hp);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(count(0x04CB31), c.want_combat ? 1u : 0u);  // the combat frame's contact check
    EXPECT_EQ(count(0x04BCA2), 1u);
    if (c.want_state == 4) {
      EXPECT_EQ(field(0x02), 0x00);
      EXPECT_EQ(animations(), std::vector<uint8_t>{0x0D});  // bit 7 of +$3C clear
    } else {
      EXPECT_EQ(field(0x39), c.want_state == 2 ? 0x04 : 0x05);  // the chooser acts in state 2 only
    }
  }
}

// Appearance check, entering play: the player request, the cleared mirrors, sub-state 2;
// on stage $0C the task of slot 1. (The sound routines run as they are.)
TEST_F(Bank03Part0aXcheckTest, AppearanceCheckEntersPlay) {
  struct Case {
    const char *name;
    bool stage0c;
    uint8_t sound_on, gate, player;
    bool want_task;
  } cases[] = {
      {"ordinary stage with the sound set", false, 1, 0x00, 0x00, false},
      {"ordinary stage, any gate and player", false, 0, 0x03, 0x02, false},
      {"stage $0C, gate open, player still", true, 0, 0x09, 0x00, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    bool zero = c.stage0c;
    effects[0x04D8CF] = [zero](CpuState *cpu) { cpu->z = zero; };
    ram(0x1FE0) = c.gate;
    ram(0x09DA) = c.player;
    ram(0x1F39) = c.sound_on;
    ram(0x1F54) = ram(0x1F55) = ram(0x1F56) = 0x33;
    EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
    EXPECT_NE(field_word(0x00), 0);
    EXPECT_EQ(field(0x02), 0x02);
    EXPECT_EQ(count(0x04D1CA), 1u);
    EXPECT_EQ(ram(0x1F54), 0);
    EXPECT_EQ(ram(0x1F55), 0);
    EXPECT_EQ(ram(0x1F56), 0);
    EXPECT_EQ(ram(0x0040) != 0, c.want_task);  // task slot 1 started
    EXPECT_EQ(ram(0x1F18), c.want_task ? 0x09 : 0x00);
  }
}

// Entrance steps 4 and 6 act only once the animation stream has ended (bit 7 of +$0F).
TEST_F(Bank03Part0aXcheckTest, EntranceStepsFourAndSixWaitForTheStreamsEnd) {
  struct Case {
    uint8_t step, flags;
    uint8_t want_step, want_timer;
    std::vector<uint8_t> want_anims;
  } cases[] = {
      {0x04, 0x00, 0x04, 0x00, {}},
      {0x04, 0x80, 0x06, 0x00, {0x04}},
      {0x06, 0x7F, 0x06, 0x00, {}},
      {0x06, 0x80, 0x08, 0x02, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << int(c.step) << " flags " << int(c.flags));
    SetUp();
    field(0x02) = 0x04;
    field(0x03) = c.step;
    field(0x0F) = c.flags;
    EXPECT_EQ(handler(bank_03_D077_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x39), c.want_timer);
    EXPECT_EQ(animations(), c.want_anims);
    EXPECT_EQ(count(0x04BCA2), 1u);  // the frame graphics close every step
  }
}

// Run step 4: counts +$39 down; at 0 the chooser after a wait of 20 with animation 0, the
// step byte left at 4.
TEST_F(Bank03Part0aXcheckTest, RunHoldStepLeavesAtTheTimersEnd) {
  struct Case {
    uint8_t timer;
    uint8_t want_timer, want_sub;
    std::vector<uint8_t> want_anims;
  } cases[] = {
      {0x02, 0x01, 0x02, {}},
      {0x01, 0x14, 0x08, {0x00}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.timer));
    SetUp();
    field(0x02) = 0x02;
    field(0x03) = 0x04;
    field(0x39) = c.timer;
    EXPECT_EQ(near_call(bank_03_D3B0_M1X1), 0u);
    EXPECT_EQ(field(0x39), c.want_timer);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x03), 0x04);
    EXPECT_EQ(animations(), c.want_anims);
  }
}

// Defeat phase 0 starts the timed sequence; phase 2 counts its wait down.
TEST_F(Bank03Part0aXcheckTest, DefeatPhasesStartAndCountTheSequence) {
  field(0x01) = 0x04;
  field(0x3A) = 0x00;
  field(0x0B) = 0x03;
  set_ram_word(0x1F1F, kRec);
  EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
  EXPECT_EQ(field(0x0B), 0x00);
  EXPECT_EQ(field(0x3A), 0x02);
  EXPECT_EQ(field(0x39), 60);
  EXPECT_EQ(ram_word(0x1F1F), 0u);
  EXPECT_EQ(ram(0x1F4F), 0x7F);
  EXPECT_EQ(count(0x04D1CA), 1u);

  field(0x39) = 0x03;
  EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
  EXPECT_EQ(field(0x39), 0x02);
  EXPECT_EQ(field(0x3A), 0x02);
  EXPECT_EQ(count(0x04D1CA), 1u);
}

// Type $2F state 2: the contact history +$2C shifts once, takes bit 7 for the player tests
// while on screen, shifts again and takes bit 7 for the slot-0CC8 test; then the sub-state
// (here $16, which frees the slot-0CC8 record).
TEST_F(Bank03Part0aXcheckTest, TypeTwoFStateTwoShiftsTheContactHistory) {
  struct Case {
    const char *name;
    uint8_t on_screen, history;
    bool slot_contact;
    uint8_t want_history;
    size_t want_player_tests;
  } cases[] = {
      {"off screen", 0x00, 0x05, true, 0x94, 0},
      {"on screen", 0x81, 0x05, true, 0x94, 1},
      {"no slot contact", 0x81, 0x40, false, 0x00, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0x02;
    field(0x02) = 0x16;
    field(0x0E) = c.on_screen;
    field(0x2C) = c.history;
    ram(0x0CC8) = 1;
    std::vector<uint8_t> seen;
    effects[0x04BFAE] = [&](CpuState *) { seen.push_back(field(0x2C)); };
    effects[0x04BF72] = [&](CpuState *) {
      seen.push_back(field(0x2C));
      if (!c.slot_contact) field(0x2C) &= 0x7F;
    };
    EXPECT_EQ(handler(bank_03_D6B3_M1X1), 0u);
    EXPECT_EQ(field(0x2C), c.want_history);
    EXPECT_EQ(count(0x04BFAE), c.want_player_tests);
    EXPECT_EQ(count(0x04CA30), c.want_player_tests);
    ASSERT_EQ(count(0x04BF72), 1u);
    for (uint8_t v : seen) EXPECT_EQ(v & 0x80, 0x80);  // each test finds its bit set
    EXPECT_EQ(ram(0x0CC8), 0);
    EXPECT_EQ(field(0x02), 0x18);
  }
}

// State 6: while bit 7 of +$33 is clear the timer +$30 counts and the sub-state stays; the
// frame it reaches 0, or any frame with bit 7 set, runs the interaction and sets sub-state
// 8 (the chooser); the combat frame follows in every case. (The interaction then sets its
// own timer, so +$30 is checked only while it counts.)
TEST_F(Bank03Part0aXcheckTest, StateSixRunsTheInteractionAtTheTimersEnd) {
  struct Case {
    const char *name;
    uint8_t interaction, timer;
    uint8_t want_timer, want_sub;
  } cases[] = {
      {"timer counts", 0x01, 0x02, 0x01, 0x00},
      {"timer ends", 0x01, 0x01, 0x00, 0x08},
      {"bit 7 of +$33", 0x81, 0x05, 0x05, 0x08},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0x06;
    field(0x02) = 0x00;
    field(0x03) = 0x02;
    field(0x0F) = 0x00;  // the dash waits for its wind-up
    field(0x33) = c.interaction;
    field(0x30) = c.timer;
    field(0x27) = 0x20;
    effects[0x04CB74] = [](CpuState *cpu) { result8(cpu, 0); };
    EXPECT_EQ(handler(bank_03_D03D_M1X1), 0u);
    if (c.want_sub == 0x00) EXPECT_EQ(field(0x30), c.want_timer);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(count(0x04CB31), 1u);
  }
}

// Throw step 0: faces the player, +$35 = 2 when bit 7 of the player's Y low byte is clear
// (else 0), step 2 and animation 2.
TEST_F(Bank03Part0aXcheckTest, ThrowAimNotesThePlayersHeightAndFacesIt) {
  struct Case {
    uint8_t player_y;
    uint16_t player_x;
    uint8_t want_aim, want_facing;
  } cases[] = {
      {0x7F, 0x0200, 0x02, 0x40},
      {0x80, 0x0200, 0x00, 0x40},
      {0x00, 0x0080, 0x02, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "player Y " << int(c.player_y) << " X " << c.player_x);
    SetUp();
    field(0x02) = 0x04;
    field(0x03) = 0x00;
    field(0x35) = 0x55;
    field(0x11) = 0x40;
    set_field_word(0x05, 0x0100);
    set_ram_word(0x09DD, c.player_x);
    ram(0x09E0) = c.player_y;
    EXPECT_EQ(near_call(bank_03_D439_M1X1), 0u);
    EXPECT_EQ(field(0x03), 0x02);
    EXPECT_EQ(field(0x35), c.want_aim);
    EXPECT_EQ(field(0x11) & 0x40, c.want_facing);
    EXPECT_EQ(animations(), std::vector<uint8_t>{0x02});
  }
}

}  // namespace
