// Tests of the translated routines of $04:F800-$04:FFFF: states 6, 8 and $0A of handler
// table T1 slot 11 and the roots of slots 12 and 13 with their states 6, 8 and $0A.
#include "game/bank04_part0f.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part0c_0f_fixture.h"

namespace {

using Bank04Part0FTest = krvtest::Bank04Part0C0FTest;

TEST_F(Bank04Part0FTest, StatesSixAndTenOfSlotsTwelveAndThirteen) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer;
    uint32_t callee;
    uint8_t want_timer;
  };
  const Case cases[] = {
      {"state 6 reaching zero", 6, 0x00, 1, 0x02DB3F, 0},
      {"state 6 with mode bit 7", 6, 0x80, 0, 0x02DB3F, 0},
      {"state $0B acts as $0A", 0x0B, 0x00, 5, 0x02DDF6, 5},
  };
  for (RecompEntryFn root : {bank_04_F8DE_M1X1, bank_04_FB24_M1X1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      SetUp();
      for (uint32_t pc : {0x02DB3Fu, 0x02DDF6u}) stub(pc, 3);
      field(0x01) = c.state;
      field(0x33) = c.mode;
      field(0x30) = c.timer;
      const uint16_t s = g_cpu.S;
      EXPECT_EQ(jsl(root), 0u);
      EXPECT_EQ(g_cpu.S, s);
      EXPECT_EQ(calls_to(c.callee).size(), 1u);
      EXPECT_EQ(field(0x30), c.want_timer);
    }
  }
}

}  // namespace
