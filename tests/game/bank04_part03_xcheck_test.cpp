// Effects tests of the first steps of the player states $50, $61, $40 and $47 of
// $04:9800-$04:9FFF, entered through their state handlers.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank04_part03.h"
#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part03XcheckTest : public krvtest::Bank04Part0204Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    g_cpu.DB = 0x7E;
    for (uint32_t pc : {0x04B8F4u, 0x04B8FBu, 0x04B900u, 0x04B645u}) stub(pc, 2);
  }
  size_t count(uint32_t pc24) const { return calls_to(pc24).size(); }
};

TEST_F(Bank04Part03XcheckTest, StateFiftySteps) {
  // Step 0 sets the counters and animation $5C; steps 2-10 step the animation; 12 does nothing.
  for (uint8_t step = 0; step <= 12; step += 2) {
    SCOPED_TRACE(step);
    SetUp();
    field(0x02) = 0x50, field(0x03) = step, field(0x30) = field(0x64) = field(0x7D) = 9;
    EXPECT_EQ(jsr(bank_04_9827_M1X1), 0u);
    EXPECT_EQ(field(0x03), step == 0 ? 2 : step);
    uint8_t counters = step == 0 ? 2 : 9;
    EXPECT_EQ(field(0x30), counters);
    EXPECT_EQ(field(0x64), counters);
    EXPECT_EQ(field(0x7D), counters);
    EXPECT_EQ(a_of_calls(0x04B8F4), step == 0 ? std::vector<uint8_t>{0x5C} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04B8FB), step >= 2 && step <= 10 ? 1u : 0u);
  }
}

TEST_F(Bank04Part03XcheckTest, StateSixtyOneHandsOverToStateTwentyEight) {
  field(0x02) = 0x61, field(0x2F) = 8;
  EXPECT_EQ(jsr(bank_04_9859_M1X1), 0u);
  EXPECT_EQ(field(0x2F), 0);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x50});
  EXPECT_EQ(a_of_calls(0x04B900), std::vector<uint8_t>{0x1C});
}

TEST_F(Bank04Part03XcheckTest, StateFortyFirstStep) {
  struct Case {
    const char *name;
    uint8_t flags, offset, anim, flags_after;
  };
  const Case cases[] = {
      {"plain", 0x00, 0x00, 0x49, 0x00},
      {"request bit taken", 0x02, 0x00, 0x3D, 0x00},
      {"offset added", 0x06, 0x03, 0x40, 0x04},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x40, field(0x03) = 0, field(0x7E) = 0x80, field(0x64) = 5, field(0x1E) = 0;
    field(0x87) = c.flags, field(0x90) = c.offset, field(0xA5) = 0xFF;
    EXPECT_EQ(jsr(bank_04_99F4_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x7E), 0x81);
    EXPECT_EQ(field(0x64), 0);
    EXPECT_EQ(field(0x1E), 0x40);
    EXPECT_EQ(field(0x87), c.flags_after);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{c.anim});
    EXPECT_EQ(field(0xA5), 0xF7);
    EXPECT_EQ(field(0x90), 0);
  }
}

TEST_F(Bank04Part03XcheckTest, StateFortySevenFirstStep) {
  struct Case {
    uint8_t look, offset;
    uint8_t pair_lo, pair_hi, anim;
  };
  const Case cases[] = {{0x00, 0x00, 0x34, 0xD3, 0x0E}, {0x02, 0x00, 0x47, 0xDB, 0x0E}, {0x00, 0x05, 0x34, 0xD3, 0x13}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.look) << "/" << int(c.offset));
    SetUp();
    field(0x02) = 0x47, field(0x03) = 0, field(0x64) = 5, field(0xB6) = c.look, field(0x90) = c.offset;
    EXPECT_EQ(jsr(bank_04_9B2F_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x64), 0);
    EXPECT_EQ(field(0x1E), 0x40);
    EXPECT_EQ(field(0x31), c.pair_lo);
    EXPECT_EQ(field(0x32), c.pair_hi);
    EXPECT_EQ(count(0x04B645), 1u);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{c.anim});
    EXPECT_EQ(field(0x90), 0);
    EXPECT_EQ(ram(0x1F44), 7);
  }
}

}  // namespace
