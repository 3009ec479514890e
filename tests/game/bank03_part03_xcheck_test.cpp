// Effects of the steps of state $1A (the grounded sequence), routines of $03:9800-$9FFF
// built from their effects: one frame of each step from the states that its
// description names, with the next state and step, the animations started, the
// animation steps, the sounds and the records made.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part03.h"
#include "tests/game/bank03_part03_04_fixture.h"

namespace {

class Bank03Part03XcheckTest : public krvtest::Bank03TypeZeroTest {
 public:
  void SetUp() override {
    Bank03TypeZeroTest::SetUp();
    set_rom(0x03B53F, {0x40, 0x01, 0x00, 0x02, 0x05, 0x03});
    set_rom(0x03B547, {0x30, 0x50});
  }
};

TEST_F(Bank03Part03XcheckTest, GroundedSequenceSteps) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t step, flags, events, contact, hold, frame, count, clock, dir, keys;
    uint8_t state_out, step_out;
    std::vector<uint8_t> started, sounds;
    size_t steps, main_records;
    uint8_t count_out;
  } cases[] = {
      // step 0 runs on into step 2 in the same frame; hold counting, so step 2 stays
      {"step 0 then step 2", bank_03_9E59_M1X1, 0, 0, 0, 4, 2, 0, 5, 0x10, 0, 0, 0x1A, 2, {0x0B}, {0x35}, 1, 1, 5},
      {"step 2 off the ground", bank_03_9E6F_M1X1, 2, 0, 0, 0, 2, 0, 5, 0x01, 0, 0, 0x18, 0, {}, {}, 0, 0, 5},
      {"step 2 both held, sound first",
       bank_03_9E6F_M1X1,
       2,
       0,
       0,
       4,
       2,
       0,
       5,
       0x20,
       0x08,
       0x80,
       0x16,
       0,
       {},
       {0x35},
       0,
       0,
       5},
      {"step 2 suspended by +$0B", bank_03_9E6F_M1X1, 2, 0x02, 0, 0, 0, 0, 5, 0x01, 0, 0, 0x1A, 2, {}, {}, 1, 0, 5},
      {"step 2 suspended by +$4C", bank_03_9E6F_M1X1, 2, 0, 0x04, 0, 0, 0, 5, 0x01, 0, 0, 0x1A, 2, {}, {}, 0, 0, 5},
      {"step 2 trigger bit: step 8",
       bank_03_9E6F_M1X1,
       2,
       0x10,
       0,
       4,
       0,
       0,
       5,
       0x01,
       0,
       0,
       0x1A,
       8,
       {0x0C},
       {0x30},
       0,
       0,
       0x05},
      {"step 2 hold idle: step 4",
       bank_03_9E6F_M1X1,
       2,
       0,
       0,
       4,
       0,
       0,
       5,
       0x01,
       0,
       0,
       0x1A,
       4,
       {0x0D},
       {0x30},
       1,
       0,
       0x03},
      {"step 2 holding stays", bank_03_9E6F_M1X1, 2, 0, 0, 4, 4, 0, 5, 0x01, 0, 0, 0x1A, 2, {}, {}, 1, 0, 5},
      {"step 4 record and count", bank_03_9EDD_M1X1, 4, 0, 0, 4, 2, 0x00, 2, 0x01, 0, 0, 0x1A, 4, {}, {}, 1, 1, 1},
      {"step 4 frame bit 6: no record",
       bank_03_9EDD_M1X1,
       4,
       0,
       0,
       4,
       2,
       0x40,
       2,
       0x01,
       0,
       0,
       0x1A,
       4,
       {},
       {},
       1,
       0,
       1},
      {"step 4 countdown ends", bank_03_9EDD_M1X1, 4, 0, 0, 4, 2, 0x40, 1, 0x01, 0, 0, 0x1A, 6, {0x0E}, {}, 1, 0, 0},
      {"step A runs step 4's code",
       bank_03_9EDD_M1X1,
       0x0A,
       0,
       0,
       4,
       2,
       0x40,
       1,
       0x01,
       0,
       0,
       0x1A,
       6,
       {0x0E},
       {},
       1,
       0,
       0},
      {"step 4 suspended: no count",
       bank_03_9EDD_M1X1,
       4,
       0x02,
       0,
       4,
       2,
       0x00,
       1,
       0x01,
       0,
       0,
       0x1A,
       4,
       {},
       {},
       1,
       0,
       1},
      {"step 6 waits", bank_03_9F02_M1X1, 6, 0, 0, 4, 2, 0x7F, 5, 0x01, 0, 0, 0x1A, 6, {}, {}, 1, 0, 5},
      {"step 6 ends in state 2", bank_03_9F02_M1X1, 6, 0, 0, 4, 2, 0x80, 5, 0x01, 0, 0, 0x02, 0, {}, {}, 0, 0, 5},
      {"step 8 off the ground", bank_03_9F10_M1X1, 8, 0, 0, 0, 2, 0, 5, 0x01, 0x01, 0, 0x18, 0, {}, {}, 0, 0, 5},
      {"step 8 both held", bank_03_9F10_M1X1, 8, 0, 0, 4, 2, 0, 5, 0x01, 0x09, 0x80, 0x16, 0, {}, {}, 0, 0, 5},
      {"step 8 moves and counts", bank_03_9F10_M1X1, 8, 0, 0, 4, 2, 0, 5, 0x01, 0x01, 0, 0x1A, 8, {}, {}, 1, 0, 4},
      {"step 8 direction released",
       bank_03_9F10_M1X1,
       8,
       0,
       0,
       4,
       2,
       0,
       5,
       0x01,
       0x00,
       0,
       0x1A,
       2,
       {0x0B},
       {},
       1,
       0,
       5},
      {"step 8 countdown ends", bank_03_9F10_M1X1, 8, 0, 0, 4, 2, 0, 1, 0x01, 0x01, 0, 0x1A, 2, {0x0B}, {}, 1, 0, 0},
      {"step 8 hold idle, suspended",
       bank_03_9F10_M1X1,
       8,
       0x02,
       0,
       0,
       0,
       0,
       5,
       0x01,
       0x01,
       0,
       0x1A,
       0x0A,
       {0x0D},
       {0x30},
       1,
       0,
       3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    krvtest::g_stub_calls.clear();
    for (uint16_t a = 0x10D8; a < 0x1318; a += 0x40) set_ram_word(a, 0);
    rec(0x02) = 0x1A;
    rec(0x03) = c.step;
    rec(0x0B) = c.flags;
    rec(0x4C) = c.events;
    rec(0x2B) = c.contact;
    rec(0x2C) = 0;
    rec(0x49) = c.hold;
    rec(0x0F) = c.frame;
    rec(0x4F) = c.count;
    rec(0x31) = 4;
    rec(0x33) = 0x40;
    rec(0x37) = c.dir;
    rec(0x3B) = c.keys;
    rec(0x3E) = 0;
    rec(0x4B) = 0;
    ram(0x09CC) = c.clock;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.state_out);
    EXPECT_EQ(rec(0x03), c.step_out);
    EXPECT_EQ(args(0x04B967), c.started);
    EXPECT_EQ(args(0x01802B), c.sounds);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(count(0x02D8C4), c.main_records);
    EXPECT_EQ(rec(0x4F), c.count_out);
    EXPECT_EQ(rec(0x0B) & 0x10, 0);
  }
}

}  // namespace
