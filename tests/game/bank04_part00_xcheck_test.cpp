// Effects tests of the player's state steps of $04:8000-$04:87FF that the unit's own tests
// reach only through other steps: the standing state's first frame, the rise's waiting
// step, the knock-back's later frames and the stun's first frame, each entered through its
// state handler.
#include <gtest/gtest.h>

#include "game/bank04_part00.h"
#include "tests/game/bank04_part00_01_fixture.h"

namespace {

using krvtest::Bank04PlayerTest;

class Bank04Part00XcheckTest : public Bank04PlayerTest {};

TEST_F(Bank04Part00XcheckTest, StandingFirstFrameSetsUpAndStartsTheAnimation) {
  struct Case {
    const char *name;
    uint8_t base, pose, anim;
  };
  const Case cases[] = {
      {"plain", 0x00, 0x00, 0x00},
      {"base plus pose", 0x50, 0x02, 0x52},
      {"the sum wraps at 8 bits", 0xFF, 0x02, 0x01},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    field(0x02) = 0, field(0x03) = 0;
    field(0x7E) = 0xFF, field(0xC2) = 0x80, field(0xA5) = 0xFF;
    field(0x6F) = c.base, field(0x73) = c.pose;
    g_cpu.c = 1;  // the sum clears the carry first
    EXPECT_EQ(run(bank_04_82C7_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(field(0x7E), 0xFE);
    EXPECT_EQ(field(0xC2), 0x81);
    EXPECT_EQ(field(0xA5), 0xEF);
    EXPECT_EQ(field_word(0x5C), 0x0178);
    EXPECT_EQ(field(0xAD), c.anim);
    const std::vector<uint32_t> want = {0x04B645, 0x04AF67, 0x04B905, 0x04A63C, 0x04B8F4};
    EXPECT_EQ(order({0x04B645, 0x04AF67, 0x04B905, 0x04A63C, 0x04B8F4}), want);
    EXPECT_EQ(count(0x04B8FB), 0u);  // the later-frame routine does not run in this frame
  }
}

TEST_F(Bank04Part00XcheckTest, RiseWaitingStepOnlyCountsDown) {
  struct Case {
    uint8_t wait, wait_after, step_after;
  };
  const Case cases[] = {{3, 2, 4}, {2, 1, 4}, {1, 0, 2}, {0, 0xFF, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.wait);
    fresh();
    field(0x02) = 6, field(0x03) = 4, field(0x84) = c.wait;
    field(0x3B) = 0x80, field(0x37) = 0x83, field(0x5E) = 0x04;
    set_field_word(0x1C, 0x0100);
    EXPECT_EQ(run(bank_04_845C_M1X1), 0u);
    EXPECT_EQ(field(0x84), c.wait_after);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(field(0x02), 6);
    EXPECT_EQ(field_word(0x1C), 0x0100);
    EXPECT_TRUE(krvtest::g_stub_calls.empty());  // no motion, animation or button test
  }
}

TEST_F(Bank04Part00XcheckTest, KnockBackLaterFrames) {
  struct Case {
    const char *name;
    uint8_t end_flags, contact, held, spawn_flags;
    uint16_t yspeed;
    uint8_t state, step;
    bool sound, stepped, cling, spawn;
    uint16_t yspeed_after;
  };
  const Case cases[] = {
      {"end frame on the ground", 0x80, 0x04, 0x00, 0, 0x0100, 0x00, 0, true, false, false, false, 0x0100},
      {"end frame in the air", 0x80, 0x00, 0x00, 0, 0x0100, 0x08, 2, false, false, false, false, 0x0100},
      {"fall speed held at the limit", 0x80, 0x00, 0x00, 0, 0xF000, 0x08, 2, false, false, false, false, 0xFA80},
      {"limit itself kept", 0x00, 0x00, 0x00, 0, 0xFA80, 0x0E, 2, false, true, false, false, 0xFA80},
      {"just above the limit kept", 0x00, 0x00, 0x00, 0, 0xFA81, 0x0E, 2, false, true, false, false, 0xFA81},
      {"running in the air", 0x00, 0x00, 0x01, 0, 0x0100, 0x0E, 2, false, true, false, false, 0x0100},
      {"ground stops the fall", 0x00, 0x04, 0x00, 0, 0x0100, 0x0E, 2, false, true, false, false, 0x0000},
      {"held towards a blocked side clings", 0x00, 0x01, 0x01, 0, 0x0100, 0x12, 0, false, true, true, false, 0x0100},
      {"other side blocked: no cling", 0x00, 0x02, 0x01, 0, 0x0100, 0x0E, 2, false, true, false, false, 0x0100},
      {"spawn frame", 0x01, 0x00, 0x00, 0x00, 0x0100, 0x0E, 2, false, true, false, true, 0x0100},
      {"spawn frame without the spawn", 0x01, 0x00, 0x00, 0x04, 0x0100, 0x0E, 2, false, true, false, false, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xB497});
    ram(0x1FD1) = c.spawn_flags;
    field(0x02) = 0x0E, field(0x03) = 2, field(0x0F) = c.end_flags, field(0x5E) = c.contact;
    field(0x37) = c.held, field(0x2F) = 8, field(0x6B) = 0, field(0x11) = 0x40;
    set_field_word(0x1C, c.yspeed);
    EXPECT_EQ(run(bank_04_8613_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x03), c.step);
    EXPECT_EQ(field_word(0x1C), c.yspeed_after);
    // The sound request ring: code $09 in the first entry, the write index moved on.
    EXPECT_EQ(ram(0x09D3), c.sound ? 2 : 0);
    EXPECT_EQ(ram(0x09A2), c.sound ? 0x09 : 0);
    EXPECT_EQ(count(0x04B8FB), c.stepped ? 1u : 0u);
    EXPECT_EQ(count(0x04B86C), c.stepped ? 1u : 0u);
    EXPECT_EQ(count(0x04A78D), c.cling ? 1u : 0u);
    EXPECT_EQ(count(0x04B497), c.spawn ? 1u : 0u);
    if (c.spawn) {
      EXPECT_EQ(calls_to(0x04B497)[0].a & 0xFF, 0);
    }
    if (c.end_flags & 0x80) {
      EXPECT_EQ(field(0x6B), 0x3C);
      EXPECT_EQ(field(0x2F), c.contact ? 0 : 8);
      EXPECT_EQ(count(0x04B8F4), c.contact ? 0u : 1u);
      if (!c.contact) {
        EXPECT_EQ(field(0xAD), 0x55);
      }
    } else {
      EXPECT_EQ(field(0x11), 0x02);
      EXPECT_EQ(field(0x6B), c.cling ? 0x3C : 0);
      if (c.cling) {
        EXPECT_EQ(field(0x0F), 0);
        EXPECT_EQ(field(0x69), 0x40);  // faces the held Right
      }
      if (c.contact & 0x04) {
        EXPECT_EQ(field(0x2F), 0);
      }
    }
  }
}

TEST_F(Bank04Part00XcheckTest, StunFirstFrame) {
  struct Case {
    uint8_t hold, hold_after;
  };
  const Case cases[] = {{0x00, 0x01}, {0x05, 0x06}, {0xFF, 0x00}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hold);
    fresh();
    stub_near({0x9CF7, 0xB6D6, 0xAF72, 0xA68A});
    stub_far({0x04D4C9});
    field(0x02) = 0x74, field(0x03) = 0, field(0x7C) = c.hold;
    field(0x4E) = 0x11, field(0x2F) = 0, field(0x30) = 0, field(0x88) = 7, field(0x6B) = 0;
    field(0x87) = 0xFF, field(0xAC) = 0x00, field(0x6E) = 1, field(0x64) = 2, field(0x50) = 3;
    field(0xB9) = 9, field(0x79) = 0x12, field(0x7A) = 0x34;
    for (uint8_t f : {0x58, 0x59, 0x5A, 0x5B, 0x8E, 0x8F, 0xB7}) field(f) = 0x5A;
    EXPECT_EQ(run(bank_04_86F8_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x02), 0x74);
    EXPECT_EQ(field(0x7C), c.hold_after);
    EXPECT_EQ(field(0x4E), 0xF0);
    EXPECT_EQ(field(0x2F), 8);
    EXPECT_EQ(field(0x30), 8);
    EXPECT_EQ(field(0x88), 0);
    EXPECT_EQ(field(0x6B), 0x3C);
    EXPECT_EQ(field(0x87), 0x7F);
    EXPECT_EQ(field(0xAC), 0x10);
    EXPECT_EQ(field(0x6E) | field(0x64) | field(0x50), 0);
    EXPECT_EQ(field_word(0x79), 0);
    EXPECT_EQ(field(0xB9), 0);
    EXPECT_EQ(field(0xAD), 0x1D);
    for (uint8_t f : {0x58, 0x59, 0x5A, 0x5B, 0x8E, 0x8F, 0xB7}) EXPECT_EQ(field(f), 0) << (int)f;
    EXPECT_EQ(ram(0x09D3), 2);  // sound request $03 in the ring
    EXPECT_EQ(ram(0x09A2), 0x03);
    ASSERT_EQ(count(0x04AF72), 1u);
    EXPECT_EQ(calls_to(0x04AF72)[0].x & 0xFF, 0x2A);
    const std::vector<uint32_t> want = {0x049CF7, 0x04D4C9, 0x04B6D6, 0x04AF72, 0x04B645, 0x04A68A, 0x04B8F4};
    EXPECT_EQ(order({0x049CF7, 0x04D4C9, 0x04B6D6, 0x04AF72, 0x04B645, 0x04A68A, 0x04B8F4}), want);
  }
}

}  // namespace
