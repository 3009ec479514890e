// Tests of the translated routines of $04:8000-$04:87FF: the player's main routine and
// state dispatcher, the record set-up, the states standing, walk start, walking,
// rising, falling, landing, knock-back and stun, the stun timer and the effect request
// service.
#include "game/bank04_part00.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part00_01_fixture.h"

namespace {

using krvtest::Bank04PlayerTest;

class Bank04Part00Test : public Bank04PlayerTest {};

// ---- Stun timer and release presses ---------------------------------------------------------

TEST_F(Bank04Part00Test, PressCounterArmsAndScoresOnTheNextCall) {
  struct Case {
    const char *name;
    uint8_t window, armed, pressed;
    bool score;
    uint8_t window_after, armed_after;
  };
  const Case cases[] = {
      {"fresh window, nothing pressed", 0, 0, 0x00, false, 0x0F, 0},
      {"Left alone arms 1", 5, 0, 0x02, false, 4, 1},
      {"Right alone arms 2", 5, 0, 0x01, false, 4, 2},
      {"Right and Left arm 2", 5, 0, 0x03, false, 4, 2},
      {"other buttons do not arm", 5, 0, 0xC0, false, 4, 0},
      {"armed scores with nothing pressed", 5, 1, 0x00, true, 0x10, 0},
      {"armed scores with the other direction", 5, 2, 0x02, true, 0x10, 0},
      {"arming on the last call is forgotten", 0, 2, 0x00, false, 0x0F, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    field(0xB9) = c.window;
    field(0xBA) = c.armed;
    field(0x3B) = c.pressed;
    EXPECT_EQ(run(bank_04_87C3_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.score ? 1 : 0);
    EXPECT_EQ(field(0xB9), c.window_after);
    EXPECT_EQ(field(0xBA), c.armed_after);
  }
}

TEST_F(Bank04Part00Test, StunTimerCountsAndEndsInStateZero) {
  struct Case {
    const char *name;
    uint8_t timer, armed;
    bool ended;
    uint8_t timer_after;
  };
  const Case cases[] = {
      {"one frame", 0xF0, 0, false, 0xEF},         {"last single step leaves 0", 1, 0, false, 0},
      {"timer at 0 ends the stun", 0, 0, true, 0}, {"a score takes 8", 0x20, 1, false, 0x18},
      {"a score from 8 leaves 0", 8, 1, false, 0}, {"a score below 8 ends it", 7, 1, true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    field(0x02) = 0x74;
    field(0x03) = 2;
    field(0x4E) = c.timer;
    field(0xB9) = 5;
    field(0xBA) = c.armed;
    EXPECT_EQ(run(bank_04_8799_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.ended ? 1 : 0);
    EXPECT_EQ(field(0x4E), c.timer_after);
    EXPECT_EQ(count(0x04A6EA), c.ended ? 1u : 0u);
    EXPECT_EQ(field(0x02), c.ended ? 0 : 0x74);
  }
}

TEST_F(Bank04Part00Test, StunInTheAirAndLying) {
  // Timer out in the air: state 0 without motion and without lowering the hold count.
  field(0x02) = 0x74, field(0x03) = 2, field(0x4E) = 0, field(0x7C) = 3;
  EXPECT_EQ(run(bank_04_86F8_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(count(0x04B86C), 0u);
  EXPECT_EQ(field(0x7C), 3);
  // End frame on the ground: the service runs, lying with animation $1C, no motion.
  fresh();
  ram(0x1FFF) = 0x80;  // a pending effect request
  field(0x02) = 0x74, field(0x03) = 2, field(0x4E) = 0x50, field(0x0F) = 0x80, field(0x5E) = 0x04;
  set_field_word(0x1C, 0x0123);
  EXPECT_EQ(run(bank_04_86F8_M1X1), 0u);
  EXPECT_EQ(field(0x03), 4);
  EXPECT_EQ(field(0xAD), 0x1C);
  EXPECT_EQ(field_word(0x1C), 0);
  EXPECT_EQ(ram(0x1FFF), 0xC0);  // served by the effect request service
  EXPECT_EQ(count(0x04B86C), 0u);
  // Lying: the timer's end lowers the hold count.
  fresh();
  field(0x02) = 0x74, field(0x03) = 4, field(0x4E) = 0, field(0x7C) = 3;
  EXPECT_EQ(run(bank_04_86F8_M1X1), 0u);
  EXPECT_EQ(field(0x7C), 2);
  EXPECT_EQ(count(0x04B8FB), 1u);
}

// ---- Effect request service -------------------------------------------------------------------

TEST_F(Bank04Part00Test, EffectRequestsServedAndWithdrawn) {
  struct Case {
    const char *name;
    uint8_t requests;
    bool full;
    uint8_t after, scratch;
    bool created;
  };
  const Case cases[] = {
      {"nothing pending", 0x0F, false, 0x0F, 0x00, false},         {"request A served", 0x83, false, 0xC3, 0x40, true},
      {"request B served", 0x21, false, 0x31, 0x10, true},         {"both: A first", 0xA0, false, 0xE0, 0x40, true},
      {"A out: both withdrawn", 0xE0, false, 0x40, 0x40, false},   {"B out: withdrawn", 0x35, false, 0x15, 0x10, false},
      {"list full: stays pending", 0x80, true, 0x80, 0x40, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ram(0x1FFF) = c.requests;
    if (c.full)
      for (int i = 0; i < 12; i++) ram(0x0B48 + i * 32) = 1;
    EXPECT_EQ(run(bank_04_87FA_M1X1), 0u);
    EXPECT_EQ(ram(0x1FFF), c.after);
    EXPECT_EQ(ram(0x0000), c.scratch);
    EXPECT_EQ(ram(0x0B48), c.created ? 0xFF : (c.full ? 1 : 0));
    EXPECT_EQ(ram(0x0B52), c.created ? 4 : 0);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part00Test, LongEntryServesForOtherBanks) {
  ram(0x1FFF) = 0x80;
  EXPECT_EQ(run_long(bank_04_87F6_M1X1), 0u);
  EXPECT_EQ(ram(0x1FFF), 0xC0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Standing, walking, landing -----------------------------------------------------------------

TEST_F(Bank04Part00Test, StandingFrame) {
  stub_near({0xA407, 0xB5AD});
  stub_far({0x04C9E3});
  struct Case {
    const char *name;
    uint8_t contact, pressed, held, window, probe_code;
    bool ceiling, blocked_ahead;
    uint8_t state;
  };
  const Case cases[] = {
      {"ground lost", 0x00, 0xC0, 0x00, 0, 0, false, false, 0x08},
      {"jump", 0x04, 0x80, 0x00, 0, 0, false, false, 0x06},
      {"jump under a ceiling", 0x04, 0x80, 0x00, 0, 0, true, false, 0x00},
      {"walk start", 0x04, 0x00, 0x01, 0, 0, false, false, 0x02},
      {"window 1 closes first", 0x04, 0x00, 0x01, 1, 0, false, false, 0x02},
      {"window open: walking", 0x04, 0x00, 0x01, 2, 0, false, false, 0x04},
      {"blocked ahead", 0x04, 0x00, 0x01, 0, 0, false, true, 0x00},
      {"Down over code $13 wins over the walk", 0x04, 0x00, 0x05, 0, 0x13, false, false, 0x28},
      {"Down over another code", 0x04, 0x00, 0x04, 0, 0x12, false, false, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xA407, 0xB5AD});
    stub_far({0x04C9E3});
    answer_carry(0x04C988, c.ceiling);
    answer_carry(0x04C9E3, c.blocked_ahead);
    answer_z(0x04B5AD, false, c.probe_code);
    answer_z(0x04B723, false);
    field(0x03) = 2;
    field(0x5E) = c.contact, field(0x3B) = c.pressed, field(0x37) = c.held, field(0x4F) = c.window;
    field(0x50) = 0x80;
    EXPECT_EQ(run(bank_04_82C7_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    if (c.contact == 0) EXPECT_EQ(count(0x04A407), 0u);  // nothing else happens
    if (c.contact && (c.pressed & 0x40)) EXPECT_EQ(order({0x04A407, 0x04A6FE}).front(), 0x04A407u);
    if (c.state == 0 && c.contact) EXPECT_EQ(count(0x04B8FB), 1u);  // the standing animation steps
  }
}

TEST_F(Bank04Part00Test, PoseTailEndsTheShootingPose) {
  struct Case {
    uint8_t pose, pose_after;
    bool restarted;
  };
  const Case cases[] = {{0x80, 0x80, false}, {0x05, 0x04, false}, {0x00, 0xFF, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pose);
    fresh();
    field(0x03) = 2, field(0x5E) = 0x04, field(0x73) = 2, field(0x50) = c.pose;
    answer_z(0x04B723, false);
    EXPECT_EQ(run(bank_04_82F8_M1X1), 0u);
    EXPECT_EQ(field(0x50), c.pose_after);
    EXPECT_EQ(count(0x04B8F4), c.restarted ? 1u : 0u);
    EXPECT_EQ(count(0x04B8FB), c.restarted ? 0u : 1u);
    if (c.restarted) {
      EXPECT_EQ(field(0xAD), 0x52);
      EXPECT_EQ(field(0x6F), 0x50);
    }
  }
}

TEST_F(Bank04Part00Test, WalkStartCountsFiveFrames) {
  field(0x02) = 2, field(0x6F) = 0x50, field(0x37) = 0x01, field(0x5E) = 0x04, field(0x50) = 0x80;
  for (int frame = 1; frame <= 5; frame++) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(run(bank_04_8379_M1X1), 0u);
    EXPECT_EQ(field(0x02), frame < 5 ? 2 : 4);
    EXPECT_EQ(count(0x04B862), (size_t)(frame < 5 ? frame : 4));
  }
  EXPECT_EQ(calls_to(0x04B8F4).at(0).a & 0xFF, 0x74);  // $24 + $50
}

TEST_F(Bank04Part00Test, WalkingExits) {
  struct Case {
    const char *name;
    uint8_t held, contact, pressed;
    uint8_t state, window;
  };
  const Case cases[] = {
      {"wall ahead, ground gone too", 0x01, 0x01, 0x00, 0x00, 0x00},
      {"ground lost", 0x01, 0x00, 0x00, 0x08, 0x77},
      {"released", 0x00, 0x04, 0x00, 0x00, 0x0A},
      {"jump runs the rise at once", 0x81, 0x04, 0x80, 0x06, 0x77},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    field(0x02) = 4, field(0x03) = 2, field(0x37) = c.held, field(0x5E) = c.contact, field(0x3B) = c.pressed;
    field(0x4F) = 0x77;
    answer_carry(0x04C988, false);
    EXPECT_EQ(run(bank_04_83E3_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x4F), c.window);
    if (c.pressed) EXPECT_EQ(field(0x03), 2);  // the rise's first frame ran
  }
}

TEST_F(Bank04Part00Test, LandingWalksOffInTheTouchdownFrame) {
  field(0x02) = 0x0A, field(0x6F) = 0x50, field(0x37) = 0x02, field(0x5E) = 0x04;
  EXPECT_EQ(run(bank_04_85B8_M1X1), 0u);
  EXPECT_EQ(field(0x4E), 3);
  EXPECT_EQ(field(0xC2) & 1, 1);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(field(0x03), 2);  // the walking state's first frame ran
  EXPECT_EQ(count(0x04AF8E), 1u);
  EXPECT_EQ(field_word(0x5C), 0x0178);
  // The timer's last frame looks at neither jump nor direction.
  fresh();
  field(0x02) = 0x0A, field(0x03) = 2, field(0x4E) = 1, field(0x3B) = 0x80, field(0x37) = 0x01, field(0x4F) = 9;
  EXPECT_EQ(run(bank_04_85B8_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x4F), 0);
  EXPECT_EQ(count(0x04A6FE), 0u);
}

// ---- Rising and falling -----------------------------------------------------------------------

TEST_F(Bank04Part00Test, RisingStepExits) {
  struct Case {
    const char *name;
    uint8_t contact, held;
    uint16_t yspeed;
    bool up_found;
    uint8_t state;
    bool fall_now, moved;
  };
  const Case cases[] = {
      {"ceiling", 0x08, 0x80, 0x0100, false, 0x08, false, false},
      {"speed turned down", 0x00, 0x80, 0xFFFF, false, 0x08, true, false},
      {"speed 0 still rises", 0x00, 0x80, 0x0000, false, 0x06, false, true},
      {"button released", 0x00, 0x00, 0x0100, false, 0x08, true, false},
      {"Up catch", 0x00, 0x88, 0x0100, true, 0x24, false, false},
      {"Up without a tile", 0x00, 0x88, 0x0100, false, 0x06, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    answer_z(0x04B723, c.up_found);
    field(0x02) = 6, field(0x03) = 2, field(0x5E) = c.contact, field(0x37) = c.held;
    set_field_word(0x1C, c.yspeed);
    set_field_word(0x1A, 0x0200);
    field(0xA7) = field(0xB4) = 0x11;
    EXPECT_EQ(run(bank_04_845C_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x03), c.fall_now ? 2 : (c.state == 6 ? 2 : 0));  // the fall's first frame ran
    bool rose = false;
    for (const auto &call : calls_to(0x04A5D9)) rose |= (call.a & 0xFF) == 0x51;
    EXPECT_EQ(rose, c.moved);
    EXPECT_EQ(field_word(0x1A), c.contact ? 0x0200 : 0);  // the ceiling frame keeps the X speed
    if (c.state == 0x24) {
      EXPECT_EQ(field(0x4E), 0x2A);
      EXPECT_EQ(field(0xA7) | field(0xB4), 0);
    }
  }
}

TEST_F(Bank04Part00Test, FallingTouchdownAndWallKicks) {
  struct Case {
    const char *name;
    uint8_t contact, pressed, terrain2, guard, wall_code;
    bool wall;
    uint8_t state, kick_side;
  };
  const Case cases[] = {
      {"touchdown: the landing jumps at once", 0x04, 0x80, 0x00, 0, 0, false, 0x06, 0},
      {"object contact kick", 0x00, 0x80, 0xC0, 0, 0, false, 0x10, 0x00},
      {"wall kick", 0x00, 0x80, 0x00, 0, 0x33, true, 0x10, 0x40},
      {"harmful wall hurts", 0x00, 0x80, 0x00, 0, 0x3E, true, 0x08, 0},
      {"harmful wall guarded", 0x00, 0x80, 0x00, 1, 0x3E, true, 0x10, 0x40},
      {"fatal wall", 0x00, 0x80, 0x00, 0, 0x3F, true, 0x0C, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    answer_carry(0x04C988, false);
    effects[0x04CA52] = [&c](CpuState *cpu) {
      cpu->c = c.wall;
      cpu->A = c.wall_code;
      cpu->Y = 0;
    };
    answer_z(0x04A30F, false);
    answer_z(0x04B723, false);
    field(0x02) = 8, field(0x03) = 2, field(0x5E) = c.contact, field(0x3B) = c.pressed;
    field(0x2C) = c.terrain2, field(0x8A) = c.guard, field(0x55) = 7;
    EXPECT_EQ(run(bank_04_84DA_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    if (c.state == 0x10) {
      EXPECT_EQ(field(0x4F), c.kick_side);
      EXPECT_EQ(field(0x55), 0);
    }
    if (c.state == 0x0C) EXPECT_EQ(field(0x27), 0x80);
    if (c.wall_code == 0x3E && !c.guard) {
      EXPECT_EQ(field(0x26), 2);
      EXPECT_EQ(count(0x04D06F), 1u);
      EXPECT_EQ(count(0x04B86C), 0u);
    }
    EXPECT_EQ(count(0x04A767), c.contact ? 1u : 0u);
    EXPECT_EQ(count(0x04C988), c.contact || c.terrain2 ? 0u : 1u);
  }
}

TEST_F(Bank04Part00Test, FallingClampsBeforeGravity) {
  answer_z(0x04B723, false);
  struct Case {
    uint16_t yspeed, after;
  };
  const Case cases[] = {{0xF000, 0xFA80}, {0xFA80, 0xFA80}, {0xFA81, 0xFA81}, {0x0100, 0x0100}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.yspeed);
    field(0x02) = 8, field(0x03) = 2, field(0x5E) = 0;
    set_field_word(0x5F, 0xFA80);
    set_field_word(0x1C, c.yspeed);
    set_field_word(0x1A, 0x0300);
    EXPECT_EQ(run(bank_04_8508_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), c.after);
    EXPECT_EQ(field_word(0x1A), 0);  // no direction held
    EXPECT_EQ(calls_to(0x04AFA6).back().m, 0);
  }
}

// ---- Knock-back -------------------------------------------------------------------------------

TEST_F(Bank04Part00Test, KnockBackFirstFrame) {
  stub_near({0x9CF7});
  struct Case {
    const char *name;
    uint8_t flags, hold_bit, hold;
    uint16_t yspeed, yspeed_after;
    uint8_t anim, hold_after;
  };
  const Case cases[] = {
      {"normal", 0x00, 0x10, 2, 0x0400, 0x0400, 0x7A, 1},
      {"gentle halves up", 0x04, 0x00, 2, 0x0400, 0x0200, 0x83, 2},
      {"gentle shift loses the sign", 0x04, 0x10, 0, 0xFF00, 0x7F80, 0x83, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0x9CF7});
    effects[0x04AF67] = [this, &c](CpuState *) { set_field_word(0x1C, c.yspeed); };
    ram(0x1FD1) = c.flags;
    field(0x02) = 0x0E, field(0xAC) = c.hold_bit, field(0x7C) = c.hold;
    EXPECT_EQ(run(bank_04_8613_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field_word(0x1C), c.yspeed_after);
    EXPECT_EQ(field(0xAD), c.anim);
    EXPECT_EQ(field(0x7C), c.hold_after);
    EXPECT_EQ(field(0xAC) & 0x10, 0);
    EXPECT_EQ(field(0x2F), 8);
    EXPECT_EQ(count(0x04B86C), 0u);
  }
}

// ---- Dispatcher and main routine --------------------------------------------------------------

TEST_F(Bank04Part00Test, DispatcherRequestsAndForcedState) {
  stub_near({0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA6D4, 0xA7D0, 0xA9E0, 0x82C7, 0x8613, 0xA660, 0x9CFD});
  struct Case {
    const char *name;
    uint8_t force, hp, request, flags, want_state, want_step;
    bool gate_open;
    size_t handler_calls;
  };
  const Case cases[] = {
      {"forced state $1A", 0x01, 1, 0x8E, 0x00, 0x1A, 0, true, 0},
      {"$80 does not force", 0x80, 1, 0x00, 0x00, 0x00, 0, true, 1},
      {"no hit points: no force", 0x01, 0, 0x00, 0x00, 0x00, 0, true, 1},
      {"request taken", 0x00, 1, 0x8E, 0x00, 0x0E, 0, true, 1},
      {"request with its step", 0x00, 1, 0x8E, 0x80, 0x0E, 4, true, 1},
      {"gate closed", 0x00, 1, 0x8E, 0x80, 0x00, 0, false, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA6D4, 0xA7D0, 0xA9E0, 0x82C7, 0x8613, 0xA660, 0x9CFD});
    answer_z(0x04A6D4, !c.gate_open);
    ram(0x1F36) = c.force;
    field(0x27) = c.hp, field(0xA3) = c.request, field(0xA5) = c.flags, field(0xA6) = 4;
    EXPECT_EQ(run(bank_04_81D0_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(count(0x0482C7) + count(0x048613), c.handler_calls);
    EXPECT_EQ(count(0x04AA46), c.force == 1 && c.hp ? 0u : 1u);
    if (c.request && c.force != 1) EXPECT_EQ(field(0xA3), c.gate_open ? 0 : c.request);
  }
}

TEST_F(Bank04Part00Test, DispatcherBlinkAndDeferredAction) {
  stub_near({0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA9E0, 0x82C7, 0xA660});
  field(0x6B) = 1, field(0x30) = 5, field(0xB8) = 10, field(0xAC) = 0xFF;
  EXPECT_EQ(run(bank_04_81D0_M1X1), 0u);
  EXPECT_EQ(field(0x0E), 1);
  EXPECT_EQ(field(0x6B), 0);
  EXPECT_EQ(field(0x30), 0);
  EXPECT_EQ(field(0xB8), 0);
  EXPECT_EQ(field(0xAC), 0xD6);
  EXPECT_EQ(count(0x04A660), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank04Part00Test, MainRoutineFrame) {
  struct Case {
    const char *name;
    uint8_t state, frozen, piece, cached_piece;
    bool adjusters, graphics;
  };
  const Case cases[] = {
      {"ordinary frame", 0x00, 0, 3, 3, true, false},
      {"piece changed", 0x00, 0, 4, 3, true, true},
      {"state $70 skips the adjusters", 0x70, 0, 3, 3, false, false},
      {"+$6E skips the adjusters", 0x00, 1, 3, 3, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xB162, 0xB1A8, 0xB209, 0xB264, 0xB332, 0xAFBF, 0xB753, 0xB7C5, 0xB180, 0xB876, 0xB892,
               0xB8AC, 0xB8DE, 0xB380, 0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA9E0, 0x82C7, 0xA246});
    stub_far({0x04CAFB, 0x04BCA2});
    effects[0x04CAFB] = [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x5A); };
    field(0x01) = 2, field(0x02) = c.state, field(0x6E) = c.frozen, field(0x31) = c.piece, field(0xB3) = c.cached_piece;
    field(0x2B) = 0x04, field(0x2C) = 0x01, field(0x11) = 0xF7, field(0xA2) = 0x20, field(0x69) = 0x40;
    set_field_word(0x36, 0x4001), set_field_word(0x3A, 0x4000), set_field_word(0x9C, 0x0080);
    set_field_word(0x9E, 0x4000);
    g_cpu.D = 0;
    EXPECT_EQ(run_long(bank_04_8000_M1X1), 0u);
    EXPECT_EQ(g_cpu.D, 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(ram(0x09D8 + 0x65), 0x5A);
    EXPECT_EQ(ram(0x09D8 + 0x66), 0x5A);
    EXPECT_EQ(ram(0x09D8 + 0x5E), 0x05);
    EXPECT_EQ(ram(0x09D8 + 0x2C), 0);
    EXPECT_EQ(ram_word(0x09D8 + 0x36), 0x0081);  // bit $4000 cleared, then the held injection
    EXPECT_EQ(ram_word(0x09D8 + 0x3A), 0x4000);  // the pressed injection brings it back
    EXPECT_EQ(ram_word(0x09D8 + 0x9C), 0);
    EXPECT_EQ(ram(0x09D8 + 0x11), 0x67);
    EXPECT_EQ(count(0x04AA46), 1u);  // the state dispatcher ran
    EXPECT_EQ(count(0x0482C7) + count(0x04A246), 1u);
    EXPECT_EQ(count(0x04B876), c.adjusters ? 1u : 0u);
    EXPECT_EQ(count(0x04BCA2), c.graphics ? 1u : 0u);
    EXPECT_EQ(ram(0x09D8 + 0xB3), c.piece);
  }
}

TEST_F(Bank04Part00Test, SetUpChoosesTheFirstState) {
  stub_near({0xA63C, 0xB6D6});
  stub_far({0x04DBA6, 0x00E5CC});
  struct Case {
    const char *name;
    uint8_t stage, section, flag;
    uint8_t state, display;
    bool placed;
  };
  const Case cases[] = {
      {"default", 0x03, 0x02, 0, 0x22, 1, true},           {"stage 0 section 0", 0x00, 0x00, 0, 0x5A, 0, true},
      {"stage 0 section 4", 0x00, 0x04, 0, 0x64, 1, true}, {"section 4 with $1FB3 = 1", 0x00, 0x04, 1, 0x7A, 1, true},
      {"stage 0 section 7", 0x00, 0x07, 0, 0x22, 1, true}, {"stage $0C section 7", 0x0C, 0x07, 0, 0x18, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xA63C, 0xB6D6});
    stub_far({0x04DBA6, 0x00E5CC});
    ram(0x1FAE) = c.stage, ram(0x1FB5) = c.section, ram(0x1FB3) = c.flag;
    ram(0xB3A2 + c.stage) = 0x30;
    ram(0xB380 + 1) = 6;
    ram(0x1FD1) = 0x0B;  // animation set $18, companions 0 and 2
    field(0x33) = 2, field(0xB8) = 5, field(0x2F) = 0x33;
    set_field_word(0x05, 0x1234);
    EXPECT_EQ(run(bank_04_80C3_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x0E), c.display);
    EXPECT_EQ(field(0xB8), 0);
    EXPECT_EQ(field(0xAD), 0x7D);
    EXPECT_EQ(field(0x2F), c.placed ? 8 : 0x33);
    EXPECT_EQ(field(0xA2), c.placed ? 0x30 : 0);
    EXPECT_EQ(field(0x67), c.placed ? 6 : 0);
    EXPECT_EQ(field_word(0x5F), c.placed ? 0xFA80 : 0);
    EXPECT_EQ(field_word(0x22), c.placed ? 0x1234 : 0);
    EXPECT_EQ(count(0x00E5CC), c.placed ? 1u : 0u);
    EXPECT_EQ(ram(0x0AE8), c.placed ? 1 : 0);
    EXPECT_EQ(ram(0x0B08), 0);
    EXPECT_EQ(ram(0x0B28), c.placed ? 1 : 0);
    EXPECT_EQ(ram(0x0B28 + 0x0B), c.placed ? 2 : 0);
    EXPECT_EQ(field(0x16), c.placed ? 0x18 : 0);
    EXPECT_EQ(g_cpu.x, 1);
    if (c.state == 0x18) EXPECT_EQ(ram(0x1F22), 4);
  }
}

}  // namespace
