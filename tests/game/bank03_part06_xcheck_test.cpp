// Effects of the sub-states of state $10 of the type-1 object that set it up, start the
// type-$2A object, count down, act on the frame byte and fall, case by case as their
// descriptions give them.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part06.h"
#include "tests/game/bank03_part05_07_fixture.h"

namespace {

using Bank03Part06Xcheck = krvtest::Bank03Part05Test;

std::vector<uint8_t> started(const Bank03Part06Xcheck &t) {
  std::vector<uint8_t> out;
  for (const krvtest::StubCall &c : t.calls_to(0x04B967)) out.push_back((uint8_t)c.a);
  return out;
}

TEST_F(Bank03Part06Xcheck, StateSixteenWaitsForThePlayerThenEntersAtTheLeftEdge) {
  struct Case {
    const char *name;
    uint8_t sub_a, sub_b;
    bool enters;
  };
  const Case cases[] = {
      {"player elsewhere", 0x64, 0x08, false},
      {"player there, other step", 0x66, 0x07, false},
      {"player ready", 0x66, 0x08, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0;
    rec(0x11) = 0x05;
    ram(0x09DA) = c.sub_a;
    ram(0x09DB) = c.sub_b;
    set_ram_word(0x1E5D, 0x0A00);
    set_ram_word(0x1E60, 0x0280);
    ram(0x1F45) = 3;
    ram(0x1F4F) = 0xFF;
    set_rec_word(0x05, 0x1234);
    EXPECT_EQ(run(bank_03_B38E_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.enters ? 2 : 0);
    EXPECT_EQ(ram(0x1F45), c.enters ? 4 : 3);
    EXPECT_EQ(ram(0x1F4F), c.enters ? 0x00 : 0xFF);
    EXPECT_EQ(count(0x02D636), c.enters ? 1u : 0u);
    if (!c.enters) {
      EXPECT_EQ(rec_word(0x05), 0x1234);
      continue;
    }
    EXPECT_EQ(rec(0x11) & 0x40, 0x40);
    EXPECT_EQ(rec(0x16), 0x4A);
    EXPECT_EQ(rec_word(0x05), 0x0A00);
    EXPECT_EQ(rec_word(0x08), 0x0317);
    EXPECT_EQ(rec_word(0x1A), 0x0178);
    EXPECT_EQ(rec_word(0x1C), 0x0000);
    EXPECT_EQ(rec_word(0x1E), 0x0040);
    EXPECT_EQ(started(*this), std::vector<uint8_t>{0x5C});
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Xcheck, TypeTwoAStartAndTheCountdown) {
  install();
  rec(0x02) = 4;
  ram(0x0A41) = 0xFF;
  EXPECT_EQ(run(bank_03_B405_M1X1), 0u);
  EXPECT_EQ(ram(0x0A41), 0xBF);
  EXPECT_EQ(rec(0x02), 6);
  ASSERT_EQ(count(0x02FCB1), 1u);
  EXPECT_EQ(calls_to(0x02FCB1)[0].a & 0xFF, 0x4F);
  EXPECT_EQ(rec(0x43), 0x50);
  EXPECT_EQ(started(*this), std::vector<uint8_t>{0x87});

  for (uint8_t timer : {2, 1, 0}) {
    SCOPED_TRACE(timer);
    install();
    rec(0x02) = 0x0C;
    rec(0x3C) = timer;
    EXPECT_EQ(run(bank_03_B443_M1X1), 0u);
    const bool done = timer == 1;
    EXPECT_EQ(rec(0x3C), (uint8_t)(timer - 1));
    EXPECT_EQ(rec(0x02), done ? 0x0E : 0x0C);
    EXPECT_EQ(runs(0x03BB11), done ? 0 : 1);  // with 8-bit widths the interpreter steps
    if (done) {
      EXPECT_EQ(rec(0x16), 0x4B);
      EXPECT_EQ(started(*this), std::vector<uint8_t>{0x00});
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Xcheck, FrameByteLeapsOrSpawnsTheSecondListsRecord) {
  struct Case {
    const char *name;
    uint8_t frame;
    bool leaps, spawns;
  };
  const Case cases[] = {
      {"plain frame", 0x05, false, false},
      {"marked frame", 0x80, true, false},
      {"marked frame with bit 6", 0xC0, true, false},
      {"spawn mark", 0x41, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x0E;
    rec(0x0F) = c.frame;
    rec(0x11) = 0xF5;
    ram(0x1F44) = 9;
    ram(0x10D8) = 0;  // the first record of the second part is free
    ram(0x10D9) = 0;
    ram(0x10D8 + 0x12) = 0x77;
    EXPECT_EQ(run(bank_03_B458_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.leaps ? 0x10 : 0x0E);
    EXPECT_EQ(count(0x01802B), c.leaps ? 1u : 0u);
    if (c.leaps) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x0A);
      EXPECT_EQ(rec_word(0x1A), 0x0375);
      EXPECT_EQ(rec(0x16), 0x4A);
      EXPECT_EQ(started(*this), std::vector<uint8_t>{0x66});
    } else {
      EXPECT_EQ(runs(0x03BB11), 1);
    }
    EXPECT_EQ(ram(0x10D8), c.spawns ? 1 : 0);
    if (c.spawns) {
      EXPECT_EQ(ram(0x10D8 + 0x0A), 0x02);
      EXPECT_EQ(ram(0x10D8 + 0x0B), 0x82);
      EXPECT_EQ(ram(0x10D8 + 0x18), 0x28);
      EXPECT_EQ(ram(0x10D8 + 0x11), 0x7E);  // ($F5 AND $70) OR $0E
      EXPECT_EQ(ram(0x10D8 + 0x3C), 0);
      EXPECT_EQ(ram(0x10D8 + 0x12), 0);
    }
    EXPECT_EQ(ram(0x1F44), c.spawns ? 0 : 9);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Xcheck, FallGoesBackToTheTypeTwoAStartOnLanding) {
  for (uint8_t terrain : {0x00, 0x04, 0xFB, 0x0F}) {
    SCOPED_TRACE(terrain);
    install();
    rec(0x02) = 0x14;
    rec(0x03) = 0x0A;
    set_rec_word(0x1A, 0x0100);
    set_rec_word(0x1C, 0xFE00);
    effects[0x04C0F7] = [terrain](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = terrain; };
    EXPECT_EQ(run(bank_03_B4E0_M1X1), 0u);
    const bool lands = terrain & 0x04;
    EXPECT_EQ(count(0x02D6F8), 1u);
    EXPECT_EQ(rec(0x02), lands ? 0x04 : 0x14);
    EXPECT_EQ(rec(0x03), 0x0A);
    if (lands) {
      EXPECT_EQ(rec_word(0x1A), 0x0178);
      EXPECT_EQ(rec_word(0x1C), 0x0000);
      EXPECT_EQ(started(*this), std::vector<uint8_t>{0x5C});
    } else {
      EXPECT_EQ(runs(0x03BB11), 1);
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// State $12: the fall, the landing animation, the leap and the two waits of the first branch.
TEST_F(Bank03Part06Xcheck, StateEighteenFallLandingAndLeap) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub, terrain;
    uint8_t next;
    int anim;
  };
  const Case cases[] = {
      {"$06 in the air", bank_03_B625_M1X1, 0x06, 0xFB, 0x06, -1},
      {"$06 on the ground", bank_03_B625_M1X1, 0x06, 0x04, 0x08, 0x00},
      {"$0A in the air", bank_03_B6A5_M1X1, 0x0A, 0x00, 0x0A, -1},
      {"$0A on the ground", bank_03_B6A5_M1X1, 0x0A, 0x0C, 0x0C, 0x87},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = c.sub;
    rec(0x43) = 0x11;
    ram(0x1F53) = 0x03;
    set_rec_word(0x1C, 0x0100);
    const uint8_t terrain = c.terrain;
    effects[0x04C0F7] = [terrain](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = terrain; };
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.next);
    EXPECT_EQ(count(0x02D6F8), 1u);
    EXPECT_EQ(count(0x04C0F7), 1u);
    if (c.anim < 0) {
      EXPECT_EQ(runs(0x03BB11), 1);
      EXPECT_EQ(ram(0x1F53), 0x03);
      continue;
    }
    EXPECT_EQ(started(*this), std::vector<uint8_t>{(uint8_t)c.anim});
    if (c.sub == 0x06) EXPECT_EQ(rec(0x16), 0x4B);
    if (c.sub == 0x0A) {
      EXPECT_EQ(ram(0x1F53), 0x02);
      EXPECT_EQ(rec(0x43), 0x50);
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }

  // the landing animation by its frame byte
  const struct {
    const char *name;
    uint8_t frame;
    uint8_t next, flags;
    bool spawns;
  } frames[] = {
      {"frame 6 lowers bit 1 of $1F53", 0x06, 0x08, 0x01, false},
      {"plain frame", 0x05, 0x08, 0x03, false},
      {"spawn mark", 0x45, 0x08, 0x03, true},
      {"end mark: the leap", 0x80, 0x0A, 0x03, false},
  };
  for (const auto &f : frames) {
    SCOPED_TRACE(f.name);
    install();
    rec(0x02) = 0x08;
    rec(0x0F) = f.frame;
    rec(0x11) = 0x1B;
    ram(0x1F53) = 0x03;
    ram(0x10D8) = 0;
    ram(0x10D9) = 0;
    EXPECT_EQ(run(bank_03_B645_M1X1), 0u);
    EXPECT_EQ(rec(0x02), f.next);
    EXPECT_EQ(ram(0x1F53), f.flags);
    EXPECT_EQ(ram(0x10D8), f.spawns ? 1 : 0);
    if (f.spawns) EXPECT_EQ(ram(0x10D8 + 0x11), 0x1E);  // ($1B AND $70) OR $0E
    if (f.next == 0x0A) {
      EXPECT_EQ(rec_word(0x1A), 0xFE88);
      EXPECT_EQ(rec_word(0x1C), 0x0553);
      EXPECT_EQ(started(*this), std::vector<uint8_t>{0x51});
    } else {
      EXPECT_EQ(runs(0x03BB11), 1);
    }
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part06Xcheck, StateEighteenWaitsForTheFlagThenThirtyFrames) {
  for (uint8_t flags : {0x00, 0x02, 0x01, 0xFF}) {
    SCOPED_TRACE(flags);
    install();
    rec(0x02) = 0x0E;
    rec(0x3C) = 0x99;
    ram(0x1F53) = flags;
    set_rec_word(0x1A, 0x1111);
    EXPECT_EQ(run(bank_03_B6D1_M1X1), 0u);
    const bool on = flags & 0x01;
    EXPECT_EQ(rec(0x02), on ? 0x10 : 0x0E);
    EXPECT_EQ(rec(0x3C), on ? 0x1E : 0x99);
    EXPECT_EQ(rec_word(0x1A), on ? 0x0178 : 0x1111);
    EXPECT_EQ(runs(0x03BB11), 1);
  }
  for (uint8_t timer : {0x1E, 0x01, 0x00}) {
    SCOPED_TRACE(timer);
    install();
    rec(0x02) = 0x10;
    rec(0x3C) = timer;
    EXPECT_EQ(run(bank_03_B6EC_M1X1), 0u);
    const bool done = timer == 1;
    EXPECT_EQ(rec(0x02), done ? 0x12 : 0x10);
    EXPECT_EQ(rec(0x3C), done ? 0x1E : (uint8_t)(timer - 1));
    if (done)
      EXPECT_EQ(started(*this), std::vector<uint8_t>{0x5C});
    else
      EXPECT_EQ(runs(0x03BB11), 1);
  }
}

// States $0A, $0C and $0E: the landing waits, the leave, the end of state $0C and the
// type-$2A start of state $0E.
TEST_F(Bank03Part06Xcheck, LandingWaitsLeaveAndEnds) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t frame;
    uint8_t attribute, next;
    int fcb1, anim;
  };
  const Case cases[] = {
      {"$0A $04 before the end mark", bank_03_B091_M1X1, 0x00, 0x46, 0x04, -1, -1},
      {"$0A $04 at the end mark", bank_03_B091_M1X1, 0x80, 0x46, 0x06, -1, 0x50},
      {"$0C $04 before the end mark", bank_03_B122_M1X1, 0x7F, 0x06, 0x04, -1, -1},
      {"$0C $04 at the end mark", bank_03_B122_M1X1, 0x81, 0x06, 0x06, 0x48, 0x87},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x04;
    rec(0x0F) = c.frame;
    rec(0x11) = 0x06 | (c.attribute == 0x06 ? 0x40 : 0x00);
    rec(0x3C) = 0x99;
    rec(0x3D) = 0x07;
    rec(0x43) = 0x11;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x11), c.attribute);
    EXPECT_EQ(rec(0x02), c.next);
    EXPECT_EQ(count(0x02FCB1), c.fcb1 >= 0 ? 1u : 0u);
    if (c.fcb1 >= 0) EXPECT_EQ(calls_to(0x02FCB1)[0].a & 0xFF, c.fcb1);
    if (c.anim < 0) {
      EXPECT_EQ(runs(0x03BB11), 1);
      EXPECT_EQ(rec(0x43), 0x11);
      continue;
    }
    EXPECT_EQ(started(*this), std::vector<uint8_t>{(uint8_t)c.anim});
    EXPECT_EQ(rec(0x43), 0x50);
    EXPECT_EQ(rec_word(0x3C), 0x073C);
  }

  install();
  rec(0x02) = 0x12;
  EXPECT_EQ(run(bank_03_B1FD_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x14);
  EXPECT_EQ(rec(0x16), 0x4A);
  ASSERT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x11);
  EXPECT_EQ(started(*this), std::vector<uint8_t>{0x7F});

  install();
  rec(0x00) = 1;
  rec(0x02) = 0x18;
  ram(0x1F45) = 0;
  EXPECT_EQ(run(bank_03_B20F_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0);
  EXPECT_EQ(ram(0x1F45), 0xFF);
  EXPECT_EQ(count(0x04D169), 1u);
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part06Xcheck, StateFourteenStartsTheTypeTwoAObjectOnceThePlayerStands) {
  for (uint8_t look : {0x00, 0x40}) {
    for (uint8_t player : {0x00, 0x04}) {
      SCOPED_TRACE(testing::Message() << "look " << (int)look << " player " << (int)player);
      install();
      rec(0x02) = 0x06;
      rec(0x11) = (uint8_t)(0x2C | look);
      ram(0x09DA) = player;
      ram(0x0A41) = 0x8F;
      EXPECT_EQ(run(bank_03_B318_M1X1), 0u);
      EXPECT_EQ(count(0x02D636), 1u);
      if (player) {
        EXPECT_EQ(rec(0x02), 0x06);
        EXPECT_EQ(ram(0x0A41), 0x8F);
        EXPECT_EQ(count(0x02FCB1), 0u);
        continue;
      }
      EXPECT_EQ(rec(0x02), 0x08);
      EXPECT_EQ(ram(0x0A41), look ? 0x8F : 0xCF);  // bit 6 the inverse of the object's
      EXPECT_EQ(count(0x04D1CA), 1u);
      ASSERT_EQ(count(0x02FCB1), 1u);
      EXPECT_EQ(calls_to(0x02FCB1)[0].a & 0xFF, 0x4D);
    }
  }
}

// State 8's last sub-state only steps the animation, through the interpreter's $03:BB11.
TEST_F(Bank03Part06Xcheck, StateEightLastSubStateSteps) {
  rec(0x02) = 0x06;
  EXPECT_EQ(run(bank_03_B01D_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 0x06);
  EXPECT_EQ(runs(0x03BB11), 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// State $0E, sub-state $02 waits for the end mark of the first animation, then starts
// animation $1C; state $10, sub-state $10 runs right until the object leaves the view and
// ends that frame without the animation step.
TEST_F(Bank03Part06Xcheck, EndMarkWaitAndRunOffTheView) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub, frame, on_screen;
    uint8_t next;
    int moves;  // calls of 02:D7F3
    int steps;  // runs of $03:BB11
    int anim;   // animation started, or -1
  };
  const Case cases[] = {
      {"$02 before the end mark", bank_03_B297_M1X1, 0x02, 0x7F, 1, 0x02, 0, 1, -1},
      {"$02 at the end mark", bank_03_B297_M1X1, 0x02, 0x80, 1, 0x04, 0, 0, 0x1C},
      {"$10 on screen", bank_03_B4B7_M1X1, 0x10, 0x00, 1, 0x10, 1, 1, -1},
      {"$10 off screen", bank_03_B4B7_M1X1, 0x10, 0x80, 0, 0x12, 1, 0, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x00) = 1;
    rec(0x02) = c.sub;
    rec(0x0E) = c.on_screen;
    rec(0x0F) = c.frame;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.next);
    EXPECT_EQ(count(0x02D7F3), (size_t)c.moves);
    EXPECT_EQ(runs(0x03BB11), c.steps);
    EXPECT_EQ(started(*this), c.anim >= 0 ? std::vector<uint8_t>{(uint8_t)c.anim} : std::vector<uint8_t>{});
    EXPECT_EQ(rec(0x00), 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// The player hold of sub-states $16 and $18 clears bit 6 of the player byte and of the
// player's attribute byte every frame and sends the request only at the player's
// sub-state pair $66/$08.
TEST_F(Bank03Part06Xcheck, PlayerHoldClearsTheFacingBitsAndRequestsAtTheirPair) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t state, step;
    bool request;
  };
  const Case cases[] = {
      {"$16 at $66/$08", bank_03_B741_M1X1, 0x66, 0x08, true},
      {"$16 at $65/$08", bank_03_B741_M1X1, 0x65, 0x08, false},
      {"$16 at $66/$09", bank_03_B741_M1X1, 0x66, 0x09, false},
      {"$18 at $66/$08", bank_03_B747_M1X1, 0x66, 0x08, true},
      {"$18 at $00/$00", bank_03_B747_M1X1, 0x00, 0x00, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = c.fn == bank_03_B741_M1X1 ? 0x16 : 0x18;
    rec(0x0E) = 1;
    ram(0x09DA) = c.state;
    ram(0x09DB) = c.step;
    ram(0x0A41) = 0xFF;
    ram(0x09E9) = 0x4A;
    ram(0x1F5F) = 0x81;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(ram(0x0A41), 0xBF);
    EXPECT_EQ(ram(0x09E9), 0x0A);
    EXPECT_EQ(count(0x04D2D6), c.request ? 1u : 0u);
    EXPECT_EQ(ram(0x1F5F), c.request ? 0xA1 : 0x81);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
