// Effects tests of the state steps of $04:8800-$04:8FFF that the unit's own tests reach
// only through other steps: the appearance switch's first and last steps, and the one-frame
// steps of the darkened-screen sequence, each entered through its state handler.
#include <gtest/gtest.h>

#include "game/bank04_part01.h"
#include "tests/game/bank04_part00_01_fixture.h"

namespace {

using krvtest::Bank04PlayerTest;

class Bank04Part01XcheckTest : public Bank04PlayerTest {};

const uint16_t kCounters[] = {0x1F4F, 0x1F45, 0x1F26, 0x1F27, 0x1F28, 0x1F29, 0x1F2A, 0x1F2B};

TEST_F(Bank04Part01XcheckTest, AppearanceFirstStepRaisesTheCounters) {
  struct Case {
    uint8_t start, after;
  };
  const Case cases[] = {{0x00, 0x01}, {0x07, 0x08}, {0xFF, 0x00}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.start);
    fresh();
    stub_near({0xB6D6});
    stub_far({0x04D4BF});
    for (uint16_t a : kCounters) ram(a) = c.start;
    field(0x02) = 0x76, field(0x03) = 0, field(0x7C) = c.start, field(0x6E) = c.start;
    field(0x58) = field(0xB7) = 0x33;
    EXPECT_EQ(run(bank_04_8D6D_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    for (uint16_t a : kCounters) EXPECT_EQ(ram(a), c.after) << std::hex << a;
    EXPECT_EQ(field(0x7C), c.after);
    EXPECT_EQ(field(0x6E), c.after);
    EXPECT_EQ(ram(0x1F22), 4);
    EXPECT_EQ(field(0x58) | field(0xB7), 0);
    EXPECT_EQ(ram(0x09A2), 0x03);  // sound request 3 in the ring
    EXPECT_EQ(field(0xAD), 0x7F);
    const std::vector<uint32_t> want = {0x04D4BF, 0x04B6D6, 0x04A63C, 0x04B8F4};
    EXPECT_EQ(order({0x04D4BF, 0x04B6D6, 0x04A63C, 0x04B8F4}), want);
  }
}

TEST_F(Bank04Part01XcheckTest, AppearanceLastStepLowersTheCountersAtTheEnd) {
  struct Case {
    const char *name;
    uint8_t end_flags, contact;
    bool ended;
    uint8_t state;
  };
  const Case cases[] = {
      {"animation running", 0x00, 0x04, false, 0x76},
      {"end on the ground", 0x80, 0x04, true, 0x00},
      {"end in the air", 0x80, 0x00, true, 0x08},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    for (uint16_t a : kCounters) ram(a) = 5;
    field(0x02) = 0x76, field(0x03) = 6, field(0x0F) = c.end_flags, field(0x5E) = c.contact;
    field(0x7C) = 5, field(0x30) = 8, field(0x6E) = 1, field(0x2F) = 3;
    EXPECT_EQ(run(bank_04_8D6D_M1X1), 0u);
    EXPECT_EQ(count(0x04B8FB), 1u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x03), c.ended ? 0 : 6);
    for (uint16_t a : kCounters) EXPECT_EQ(ram(a), c.ended ? 4 : 5) << std::hex << a;
    EXPECT_EQ(field(0x7C), c.ended ? 4 : 5);
    EXPECT_EQ(field(0x30), c.ended ? 0 : 8);
    EXPECT_EQ(field(0x6E), c.ended ? 0 : 1);
    EXPECT_EQ(field(0x2F), c.ended ? (c.contact ? 0 : 8) : 3);
  }
}

TEST_F(Bank04Part01XcheckTest, DarkenedScreenFirstStepKeepsColourOne) {
  // The colour list is loaded by the colour service itself (a direct long call).
  field(0x02) = 0x78, field(0x03) = 0, field(0x69) = 0x01;
  ram(0x00CB) = ram(0x00CC) = ram(0x00CD) = 9;
  ram(0x00BF) = ram(0x00C0) = 0x44;
  EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
  EXPECT_EQ(field(0x69), 0x41);
  EXPECT_EQ(field(0xAD), 0x50);
  EXPECT_EQ(ram(0x00CA), 0x93);
  EXPECT_EQ(ram(0x00CB) | ram(0x00CC) | ram(0x00CD), 0);
  EXPECT_EQ(field(0x4E), 0x14);
  EXPECT_NE(ram(0x00A1), 0);  // the load raised the upload flag
  EXPECT_EQ(ram_word(0x00BF), 0);
  EXPECT_EQ(field_word(0xBB), 0x0101);
  EXPECT_EQ(field_word(0x8B), field_word(0x9A) >> 1);
  EXPECT_EQ(ram_word(0x0302), 0);
  EXPECT_EQ(field(0x03), 2);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank04Part01XcheckTest, DarkenedScreenOneFrameSteps) {
  struct Case {
    const char *name;
    uint8_t step;
    uint8_t wait;                                      // +$4E after the step
    uint8_t task;                                      // $00F2 at the task call, 0 for none
    std::vector<std::pair<uint8_t, uint16_t>> spawns;  // sub-type and link address
  };
  const Case cases[] = {
      {"step $04 starts task $98", 0x04, 0x14, 0x98, {}},
      {"step $08 starts task $CE", 0x08, 0x14, 0xCE, {}},
      {"step $0C spawns sub-types 8 and 7", 0x0C, 0x30, 0, {{8, 0x0A93}, {7, 0x0A94}}},
      {"step $12 waits 60 frames", 0x12, 0x3C, 0, {}},
      {"step $16 spawns sub-type 9", 0x16, 0x77, 0, {{9, 0x0A93}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // The task starter's scheduler call (its own call is direct).
    uint8_t task_parameter = 0;
    std::vector<uint16_t> task_calls;  // D of each call
    stub(0x0081A3, 2, [this, &task_parameter, &task_calls](CpuState *cpu) {
      task_parameter = ram(0x00F2);
      task_calls.push_back(cpu->D);
      EXPECT_EQ(cpu->A, 0xB51C);
      EXPECT_EQ(cpu->X & 0xFF, 0x10);
    });
    stub_near({0x909A});
    effects[0x04909A] = [](CpuState *cpu) {
      cpu->x = 1;
      cpu->X &= 0xFF, cpu->Y &= 0xFF;
    };
    field(0x02) = 0x78, field(0x03) = c.step, field(0x4E) = 0x77, field(0xBC) = 0x55, field(0xBB) = 0x66;
    ram(0x00C1) = 0x11;
    EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step + 2);
    EXPECT_EQ(field(0x4E), c.wait);
    EXPECT_EQ(g_cpu.D, 0x09D8);
    EXPECT_EQ(task_calls.size(), c.task ? 1u : 0u);
    if (c.task) {
      EXPECT_EQ(task_parameter, c.task);
      EXPECT_EQ(task_calls[0], 0);
    }
    auto spawns = calls_to(0x04909A);
    ASSERT_EQ(spawns.size(), c.spawns.size());
    for (size_t i = 0; i < spawns.size(); i++) {
      EXPECT_EQ(spawns[i].a & 0xFF, c.spawns[i].first);
      EXPECT_EQ(spawns[i].y, c.spawns[i].second);
      EXPECT_EQ(spawns[i].x_flag, 0);
    }
    EXPECT_EQ(field(0xBC), c.step == 0x12 ? 0 : 0x55);
    EXPECT_EQ(field(0xBB), 0x66);
    EXPECT_EQ(ram(0x00C1), c.step == 0x16 ? 0x15 : 0x11);
  }
}

TEST_F(Bank04Part01XcheckTest, DarkenedScreenFadeInEndsWhenNothingChanged) {
  for (bool changed : {true, false}) {
    SCOPED_TRACE(changed);
    fresh();
    stub_near({0x9133, 0x9036});
    answer_z(0x049133, !changed);
    field(0x02) = 0x78, field(0x03) = 0x18;
    EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
    EXPECT_EQ(count(0x049133), 1u);
    EXPECT_EQ(field(0x03), changed ? 0x18 : 0x1A);
    EXPECT_EQ(count(0x049036), changed ? 0u : 1u);
  }
}

}  // namespace
