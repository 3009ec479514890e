// Effects tests of the small-object type-$06 routines of $03:D800-$03:DFFF that the other
// tests reach only in passing: the wait and end sub-states of sub-type 2, entered through
// the type's root.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part0b.h"
#include "tests/game/bank03_part0a_0b_fixture.h"

namespace {

constexpr uint16_t kSmall = 0x1838;  // a record of the small object list

class Bank03Part0bXcheckTest : public krvtest::Bank03D000Test {
 public:
  void SetUp() override {
    krvtest::Bank03D000Test::SetUp();
    object(kSmall);
    ram(kSmall) = 1;
    field(0x0A) = 0x06;
  }
};

// Sub-type 2, sub-states 0 (wait) and 4 (end) act only once the animation stream has ended
// (bit 7 of +$0F); the on-screen test and the animation step follow every frame.
TEST_F(Bank03Part0bXcheckTest, SubTypeTwoWaitAndEndFollowTheStreamsEnd) {
  struct Case {
    const char *name;
    uint8_t sub, flags;
    uint8_t want_state, want_sub;
    std::vector<uint8_t> want_anims;
  } cases[] = {
      {"wait, stream running", 0x00, 0x00, 0x02, 0x00, {}},
      {"wait, stream ended", 0x00, 0x80, 0x02, 0x02, {0x10}},
      {"end, stream running", 0x04, 0x7F, 0x02, 0x04, {}},
      {"end, stream ended", 0x04, 0x80, 0x04, 0x04, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0x02;
    field(0x0B) = 0x02;
    field(0x02) = c.sub;
    field(0x0F) = c.flags;
    EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(animations(), c.want_anims);
    EXPECT_EQ(count(0x04B94A), 1u);
  }
}

}  // namespace
