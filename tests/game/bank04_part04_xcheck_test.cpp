// Effects tests of the player states $22, $32 and $26 of $04:A000-$04:A7FF, entered through
// their state handlers.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank04_part04.h"
#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part04XcheckTest : public krvtest::Bank04Part0204Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    g_cpu.DB = 0x7E;
    for (uint32_t pc : {0x04B8F4u, 0x04B8FBu, 0x04B645u, 0x04B6D6u, 0x04B867u}) stub(pc, 2);
    stub(0x04D4C9, 3);
    // The state setter: state A, step 0.
    stub(0x04B900, 2, [this](CpuState *cpu) {
      field(0x02) = (uint8_t)cpu->A;
      field(0x03) = 0;
    });
  }
  size_t count(uint32_t pc24) const { return calls_to(pc24).size(); }
};

TEST_F(Bank04Part04XcheckTest, StateTwentyTwoStartsTheAnimationOnce) {
  field(0x02) = 0x22, field(0x03) = 0, field(0xAC) = 0xFF, field(0xBE) = 9, field(0x7B) = 0x61;
  EXPECT_EQ(jsr(bank_04_A009_M1X1), 0u);
  EXPECT_EQ(field(0x03), 1);
  EXPECT_EQ(field(0xAC), 0xFB);
  EXPECT_EQ(field(0xBE), 0);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x61});
  EXPECT_EQ(count(0x04B8FB), 1u);
  field(0xAC) = 0xFF, field(0xBE) = 9;
  EXPECT_EQ(jsr(bank_04_A009_M1X1), 0u);
  EXPECT_EQ(field(0xAC), 0xFF);
  EXPECT_EQ(field(0xBE), 9);
  EXPECT_EQ(count(0x04B8F4), 1u);
  EXPECT_EQ(count(0x04B8FB), 2u);
}

TEST_F(Bank04Part04XcheckTest, StateThirtyTwoFirstStepAndTimers) {
  field(0x02) = 0x32, field(0x03) = 0;
  for (uint8_t f : {0x33, 0x58, 0x59, 0x5A, 0x5B, 0x8E, 0x8F, 0xB7}) field(f) = 0x44;
  EXPECT_EQ(jsr(bank_04_A021_M1X1), 0u);
  EXPECT_EQ(field(0x03), 2);
  for (uint8_t f : {0x33, 0x58, 0x59, 0x5A, 0x5B, 0x8E, 0x8F, 0xB7}) EXPECT_EQ(field(f), 0) << std::hex << (int)f;
  EXPECT_EQ(ram(0x1F23), 4);
  EXPECT_EQ(ram(0x09A2), 0x03);  // sound request 3 in the ring
  EXPECT_EQ(count(0x04B6D6), 1u);
  EXPECT_EQ(count(0x04D4C9), 1u);
  EXPECT_EQ(field(0x8B), 0x0A);
  EXPECT_EQ(ram(0x1F45), 0x0A);
  EXPECT_EQ(ram(0x1F4F), 0x0A);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x50});
  // Step 2: ten frames, then step 4 with 200.
  struct Case {
    uint8_t timer, step_after, timer_after;
  };
  const Case cases[] = {{0x0A, 2, 9}, {2, 2, 1}, {1, 4, 0xC8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.timer);
    SetUp();
    field(0x02) = 0x32, field(0x03) = 2, field(0x8B) = c.timer;
    EXPECT_EQ(jsr(bank_04_A021_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(field(0x8B), c.timer_after);
  }
  // Step 4's last frame: state $1E with the counters released.
  SetUp();
  field(0x02) = 0x32, field(0x03) = 4, field(0x8B) = 1;
  ram(0x1F45) = ram(0x1F4F) = 0x0A;
  EXPECT_EQ(jsr(bank_04_A021_M1X1), 0u);
  EXPECT_EQ(ram(0x1F45) | ram(0x1F4F), 0);
  EXPECT_EQ(a_of_calls(0x04B900), std::vector<uint8_t>{0x1E});
}

TEST_F(Bank04Part04XcheckTest, StateTwentySixFirstStepsGoStraightUp) {
  field(0x02) = 0x26, field(0x03) = 0;
  EXPECT_EQ(jsr(bank_04_A09E_M1X1), 0u);
  EXPECT_EQ(field(0x03), 2);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x7F});
  for (uint8_t end : {0x00, 0x80}) {
    SCOPED_TRACE(end);
    SetUp();
    field(0x02) = 0x26, field(0x03) = 2, field(0x0F) = end, field(0x64) = field(0x30) = 1;
    set_field_word(0x1A, 0x0123);
    set_field_word(0x1C, 0x0456);
    set_ram_word(0x1E5D, 0x0700);
    set_ram_word(0x1E60, 0x0300);
    EXPECT_EQ(jsr(bank_04_A09E_M1X1), 0u);
    EXPECT_EQ(count(0x04B8FB), 1u);
    bool up = end != 0;
    EXPECT_EQ(field(0x03), up ? 4 : 2);
    EXPECT_EQ(field(0x64), up ? 4 : 1);
    EXPECT_EQ(field(0x30), up ? 4 : 1);
    EXPECT_EQ(ram(0x09A2), up ? 0x11 : 0);
    EXPECT_EQ(field_word(0x1A), up ? 0 : 0x0123);
    EXPECT_EQ(field_word(0x1C), up ? 0x0AA6 : 0x0456);
    EXPECT_EQ(ram_word(0x1E6E), up ? 0x0700 : 0);
    EXPECT_EQ(ram_word(0x1E70), up ? 0x0700 : 0);
    EXPECT_EQ(ram_word(0x1E78), up ? 0x0300 : 0);
    EXPECT_EQ(ram_word(0x1E7E), up ? 0x0300 : 0);
    EXPECT_EQ(a_of_calls(0x04B8F4), up ? std::vector<uint8_t>{0x7D} : std::vector<uint8_t>{});
  }
}

TEST_F(Bank04Part04XcheckTest, StateTwentyEightLongAnimation) {
  struct Case {
    const char *name;
    uint8_t step, flags;
    uint8_t state_after;
    bool started, sound, stepped;
  };
  const Case cases[] = {
      {"first frame: animation $84", 0, 0x00, 0x28, true, false, false},
      {"plain frame", 1, 0x00, 0x28, false, false, true},
      {"marked frame", 1, 0x01, 0x28, false, true, true},
      {"end: state 0", 1, 0x80, 0x00, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04B127, 2);
    field(0x02) = 0x28, field(0x03) = c.step, field(0x0F) = c.flags;
    EXPECT_EQ(jsr(bank_04_A106_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state_after);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.started ? std::vector<uint8_t>{0x84} : std::vector<uint8_t>{});
    if (c.started) {
      EXPECT_EQ(field(0x03), 1);
    }
    EXPECT_EQ(ram(0x09A2), c.sound ? 0x1D : 0);
    EXPECT_EQ(count(0x04B127), c.sound ? 1u : 0u);
    EXPECT_EQ(count(0x04B8FB), c.stepped ? 1u : 0u);
  }
}

TEST_F(Bank04Part04XcheckTest, StateTwentyNineFallSteps) {
  struct Case {
    const char *name;
    uint8_t step, contact;
    uint8_t step_after;
    bool fall_anim, moved;
  };
  const Case cases[] = {
      {"start on the ground", 0, 0x04, 4, false, false},
      {"start in the air", 0, 0x00, 2, true, false},
      {"falling", 2, 0x00, 2, false, true},
      {"landed", 2, 0x04, 4, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x04AF67u, 0x04B86Cu}) stub(pc, 2);
    field(0x02) = 0x29, field(0x03) = c.step, field(0x5E) = c.contact, field(0x6F) = 0x20;
    EXPECT_EQ(jsr(bank_04_A127_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(field(0x6F), c.step == 0 ? 0x50 : 0x20);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.fall_anim ? std::vector<uint8_t>{0x57} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04AF67), c.fall_anim ? 1u : 0u);
    EXPECT_EQ(count(0x04B86C), c.moved ? 1u : 0u);
  }
}

TEST_F(Bank04Part04XcheckTest, SoundAndStoppedCountdownRestart) {
  struct Case {
    uint8_t count;
    bool restarted;
  };
  const Case cases[] = {{0x80, true}, {0xFF, true}, {0x00, false}, {0x7F, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    SetUp();
    field(0x50) = c.count, field(0xAD) = 0x75, field(0x6F) = 0x50;
    EXPECT_EQ(jsr(bank_04_A7D0_M1X1), 0u);
    EXPECT_EQ(ram(0x09A2), 0x03);  // sound request 3 in the ring
    EXPECT_EQ(field(0x50), c.restarted ? 0x10 : c.count);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.restarted ? std::vector<uint8_t>{0x25} : std::vector<uint8_t>{});
    EXPECT_EQ(field(0x6F), c.restarted ? 0 : 0x50);
  }
}

TEST_F(Bank04Part04XcheckTest, StateTwentyNineWalksToScreenColumnThirtyTwo) {
  // Step 4: the walk's speed and facing by the side of screen X $30.
  struct Walk {
    uint16_t screen_x, xspeed;
    uint8_t facing;
  };
  const Walk walks[] = {{0x002F, 0x0178, 0x40}, {0x0030, 0xFE88, 0x00}, {0x0100, 0xFE88, 0x00}};
  for (const Walk &w : walks) {
    SCOPED_TRACE(w.screen_x);
    SetUp();
    set_ram_word(0x1E5D, 0x0400);
    set_field_word(0x05, (uint16_t)(0x0400 + w.screen_x));
    field(0x02) = 0x29, field(0x03) = 4, field(0x2F) = 8;
    EXPECT_EQ(jsr(bank_04_A127_M1X1), 0u);
    EXPECT_EQ(field(0x03), 6);
    EXPECT_EQ(field(0x2F), 0);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x5C});
    EXPECT_EQ(field_word(0x1A), w.xspeed);
    EXPECT_EQ(field(0x69), w.facing);
  }
  // Step 6: walks until within one pixel of screen X $30.
  struct Arrive {
    uint16_t screen_x;
    bool arrived;
  };
  const Arrive arrivals[] = {{0x002E, false}, {0x002F, true}, {0x0030, true}, {0x0031, true}, {0x0032, false}};
  for (const Arrive &a : arrivals) {
    SCOPED_TRACE(a.screen_x);
    SetUp();
    stub(0x04B862, 2);
    set_ram_word(0x1E5D, 0x0400);
    set_field_word(0x05, (uint16_t)(0x0400 + a.screen_x));
    field(0x02) = 0x29, field(0x03) = 6, field(0x69) = 0;
    EXPECT_EQ(jsr(bank_04_A127_M1X1), 0u);
    EXPECT_EQ(field(0x03), a.arrived ? 8 : 6);
    EXPECT_EQ(field(0x69), a.arrived ? 0x40 : 0);
    EXPECT_EQ(a_of_calls(0x04B8F4), a.arrived ? std::vector<uint8_t>{0x50} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04B862), a.arrived ? 0u : 1u);
    EXPECT_EQ(count(0x04B8FB), a.arrived ? 0u : 1u);
  }
}

TEST_F(Bank04Part04XcheckTest, StateFiftyOneWalksToTheTarget) {
  // Step 0: on the ground straight to step 4, else the fall with motion entry $AE.
  for (uint8_t contact : {0x04, 0x00}) {
    SCOPED_TRACE(contact);
    SetUp();
    stub(0x04AF72, 2);
    field(0x02) = 0x51, field(0x03) = 0, field(0x5E) = contact, field(0x6F) = 0;
    EXPECT_EQ(jsr(bank_04_A1BA_M1X1), 0u);
    EXPECT_EQ(field(0x6F), 0x50);
    EXPECT_EQ(field(0x03), contact ? 4 : 2);
    EXPECT_EQ(a_of_calls(0x04B8F4), contact ? std::vector<uint8_t>{} : std::vector<uint8_t>{0x57});
    auto motion = calls_to(0x04AF72);
    ASSERT_EQ(motion.size(), contact ? 0u : 1u);
    if (!contact) {
      EXPECT_EQ(motion[0].x & 0xFF, 0xAE);
    }
  }
  // Step 4: speed and facing toward +$B0.
  struct Walk {
    uint16_t x, xspeed;
    uint8_t facing;
  };
  const Walk walks[] = {{0x04FF, 0x0178, 0x40}, {0x0500, 0xFE88, 0x00}, {0x0600, 0xFE88, 0x00}};
  for (const Walk &w : walks) {
    SCOPED_TRACE(w.x);
    SetUp();
    set_field_word(0xB0, 0x0500);
    set_field_word(0x05, w.x);
    field(0x02) = 0x51, field(0x03) = 4, field(0x2F) = 8;
    EXPECT_EQ(jsr(bank_04_A1BA_M1X1), 0u);
    EXPECT_EQ(field(0x03), 6);
    EXPECT_EQ(field(0x2F), 0);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x5C});
    EXPECT_EQ(field_word(0x1A), w.xspeed);
    EXPECT_EQ(field(0x69), w.facing);
  }
  // Step 6: arrival within one pixel; off the ground step 0 again.
  struct Arrive {
    const char *name;
    uint16_t x;
    uint8_t contact, step_after;
    bool walked;
  };
  const Arrive arrivals[] = {
      {"two short", 0x04FE, 0x04, 6, true},    {"one short", 0x04FF, 0x04, 8, false},
      {"one past", 0x0501, 0x04, 8, false},    {"two past", 0x0502, 0x04, 6, true},
      {"ground lost", 0x0600, 0x00, 0, false},
  };
  for (const Arrive &a : arrivals) {
    SCOPED_TRACE(a.name);
    SetUp();
    stub(0x04B862, 2);
    set_field_word(0xB0, 0x0500);
    set_field_word(0x05, a.x);
    field(0x02) = 0x51, field(0x03) = 6, field(0x5E) = a.contact, field(0x69) = 0;
    EXPECT_EQ(jsr(bank_04_A1BA_M1X1), 0u);
    EXPECT_EQ(field(0x03), a.step_after);
    bool arrived = a.step_after == 8;
    EXPECT_EQ(field(0x69), arrived ? 0x40 : 0);
    EXPECT_EQ(a_of_calls(0x04B8F4), arrived ? std::vector<uint8_t>{0x50} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04B862), a.walked ? 1u : 0u);
    EXPECT_EQ(count(0x04B8FB), arrived ? 0u : 1u);
  }
}

TEST_F(Bank04Part04XcheckTest, StateFiftyFiveHoldAndExit) {
  struct Case {
    const char *name;
    uint8_t mode, step, flags, requests, contact;
    uint8_t state_after, step_after;
    size_t animation_steps;
  };
  const Case cases[] = {
      {"mode changed: exit on the ground", 0x0B, 2, 0x00, 0x00, 0x04, 0x00, 0, 1},
      {"mode changed: exit in the air", 0x0B, 2, 0x00, 0x00, 0x00, 0x08, 0, 1},
      {"step 2: bit 5 holds", 0x0C, 2, 0x20, 0x00, 0x04, 0x55, 4, 0},
      {"step 2: animation runs", 0x0C, 2, 0x00, 0x00, 0x04, 0x55, 2, 1},
      {"step 2: last frame exits", 0x0C, 2, 0x80, 0x00, 0x04, 0x00, 0, 1},
      {"step 4: held by the request bit", 0x0C, 4, 0x00, 0x08, 0x04, 0x55, 4, 0},
      {"step 4: released", 0x0C, 4, 0x00, 0x00, 0x04, 0x55, 2, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x55, field(0x03) = c.step, field(0x33) = c.mode, field(0x0F) = c.flags;
    field(0x5E) = c.contact;
    ram(0x1FFF) = c.requests;
    EXPECT_EQ(jsr(bank_04_A255_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state_after);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(count(0x04B8FB), c.animation_steps);
  }
}

TEST_F(Bank04Part04XcheckTest, StateFiftyFiveFirstStep) {
  for (uint8_t contact : {0x04, 0x00}) {
    SCOPED_TRACE(contact);
    SetUp();
    field(0x02) = 0x55, field(0x03) = 0, field(0x33) = 0x0C, field(0x5E) = contact, field(0x64) = 3;
    field(0x0F) = 0x20;
    ram(0x1FFF) = 0x81;
    EXPECT_EQ(jsr(bank_04_A255_M1X1), 0u);
    EXPECT_EQ(ram(0x1FFF), 0x89);
    EXPECT_EQ(field(0x64), 0);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{(uint8_t)(contact ? 0x23 : 0x24)});
    EXPECT_EQ(field(0x03), 4);  // step 2's test ran at once: bit 5 of the frame byte
  }
}

TEST_F(Bank04Part04XcheckTest, StateFiftySevenFallAndEnd) {
  struct Case {
    const char *name;
    uint8_t step, contact, flag3c, flags;
    uint16_t yspeed;
    uint8_t state_after, step_after;
    std::vector<uint8_t> anims;
    bool launched, moved;
    uint16_t yspeed_after;
  };
  const Case cases[] = {
      {"start on the ground ends at once", 0, 0x04, 0, 0x00, 0x0100, 0x57, 4, {0x22}, false, false, 0x0100},
      {"start on the ground, last frame", 0, 0x04, 0, 0x80, 0x0100, 0x00, 0, {0x22}, false, false, 0x0100},
      {"start in the air", 0, 0x00, 0, 0x00, 0x0100, 0x57, 2, {0x57}, true, false, 0x0100},
      {"+$3C set: state 8", 2, 0x00, 1, 0x00, 0x0100, 0x08, 0, {}, false, false, 0x0100},
      {"fall lands", 2, 0x04, 0, 0x00, 0x0100, 0x57, 4, {0x22}, false, false, 0x0100},
      {"fall held at the limit", 2, 0x00, 0, 0x00, 0xF000, 0x57, 2, {}, false, true, 0xFA80},
      {"fall slower than the limit", 2, 0x00, 0, 0x00, 0xFA81, 0x57, 2, {}, false, true, 0xFA81},
      {"end step running", 4, 0x04, 0, 0x00, 0x0100, 0x57, 4, {}, false, false, 0x0100},
      {"end step last frame", 4, 0x04, 0, 0x80, 0x0100, 0x00, 0, {}, false, false, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x04AF72u, 0x04B86Cu}) stub(pc, 2);
    field(0x02) = 0x57, field(0x03) = c.step, field(0x5E) = c.contact, field(0x3C) = c.flag3c, field(0x0F) = c.flags;
    field(0x64) = 3;
    set_field_word(0x1C, c.yspeed);
    EXPECT_EQ(jsr(bank_04_A2B3_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state_after);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.anims);
    auto launch = calls_to(0x04AF72);
    ASSERT_EQ(launch.size(), c.launched ? 1u : 0u);
    if (c.launched) {
      EXPECT_EQ(launch[0].x & 0xFF, 0xAE);
    }
    EXPECT_EQ(count(0x04B86C), c.moved ? 1u : 0u);
    EXPECT_EQ(field_word(0x1C), c.yspeed_after);
    if (c.step == 0) {
      EXPECT_EQ(field(0x64), 0);
    }
  }
}

TEST_F(Bank04Part04XcheckTest, StateTwentySixRisesOutOfView) {
  struct Case {
    const char *name;
    uint16_t y;
    uint8_t marks;
    bool out;
    uint8_t flag_after, marks_after;
  };
  const Case cases[] = {
      {"inside the view", 0x0380, 0x20, false, 0x00, 0x20},
      {"out of view", 0x0100, 0x00, true, 0xFF, 0x00},
      {"out of view with bit 5 set", 0x0100, 0x21, true, 0x00, 0x01},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0x1E5D, 0x0700);
    set_ram_word(0x1E60, 0x0300);
    set_field_word(0x05, 0x0780);
    set_field_word(0x08, c.y);
    ram(0x1F5F) = c.marks;
    field(0x02) = 0x26, field(0x03) = 4;
    EXPECT_EQ(jsr(bank_04_A09E_M1X1), 0u);
    EXPECT_EQ(count(0x04B867), 1u);
    EXPECT_EQ(field(0x02), c.out ? 0x18 : 0x26);
    EXPECT_EQ(ram(0x1F36), c.flag_after);
    EXPECT_EQ(ram(0x1F5F), c.marks_after);
  }
}

}  // namespace
