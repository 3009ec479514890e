// Tests of the translated routines of $04:F000-$04:F7FF: the roots of handler table T1
// slots 8 to 11 and the states 6, 8 and $0A of slots 8 to 10.
#include "game/bank04_part0e.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part0c_0f_fixture.h"

namespace {

using Bank04Part0ETest = krvtest::Bank04Part0C0FTest;

TEST_F(Bank04Part0ETest, StatesSixAndTenOfTheCallFormTrees) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer;
    uint32_t callee;
    uint8_t want_timer;
  };
  const Case cases[] = {
      {"state 6 reaching zero", 6, 0x00, 1, 0x02DB3F, 0},
      {"state 7 acts as 6", 7, 0x00, 1, 0x02DB3F, 0},
      {"state 6 with mode bit 7", 6, 0x80, 0, 0x02DB3F, 0},
      {"state $0A", 0x0A, 0x00, 5, 0x02DDF6, 5},
  };
  for (RecompEntryFn root : {bank_04_F242_M1X1, bank_04_F62B_M1X1}) {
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
      EXPECT_EQ(field(0x01), c.state);
    }
  }
}

TEST_F(Bank04Part0ETest, SlotEightStateTenLeavesAtStateFour) {
  struct Case {
    const char *name;
    uint8_t flag3d, shared_sets;
    uint8_t want_state, want_sub, want_36, want_3d;
    bool forced_before;
  };
  const Case cases[] = {
      {"flag set, shared routine keeps $0A", 1, 0x0A, 0x0A, 0x07, 0x11, 1, false},
      {"flag clear: state 4 first", 0, 0xFF, 4, 0, 0x30, 0, true},
      {"flag clear, shared routine sets 2", 0, 0x02, 2, 0x07, 0x11, 0, true},
      {"flag set, shared routine sets 4", 1, 0x04, 4, 0, 0x30, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    uint8_t seen = 0;
    stub(0x02DDF6, 3, [this, &seen, v = c.shared_sets](CpuState *) {
      seen = field(0x01);
      if (v != 0xFF) field(0x01) = v;
    });
    field(0x01) = 0x0A;
    field(0x02) = 0x07;
    field(0x10) = 0x0E;
    field(0x11) = 0x31;
    field(0x36) = 0x11;
    field(0x3D) = c.flag3d;
    EXPECT_EQ(jsl(bank_04_F02E_M1X1), 0u);
    EXPECT_EQ(seen, c.forced_before ? 4 : 0x0A);
    EXPECT_EQ(field(0x11), 0x3F);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x36), c.want_36);
    EXPECT_EQ(field(0x3D), c.want_3d);
  }
}

TEST_F(Bank04Part0ETest, JumpFormRootHandsTheStubsReturnToItsStates) {
  struct Case {
    const char *name;
    uint8_t state, sub, mode, timer;
    uint32_t callee;
  };
  const Case cases[] = {
      {"state 6 at zero jumps to the dispatcher", 6, 1, 0x00, 1, 0x02DB3F},
      {"state 6 with mode bit 7", 6, 1, 0x80, 9, 0x02DB3F},
      {"state $0A jumps to the shared routine", 0x0A, 0, 0, 0, 0x02DDF6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x02DB3Fu, 0x02DDF6u}) stub(pc, 3);
    field(0x01) = c.state;
    field(0x02) = c.sub;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F7CA_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    auto calls = calls_to(c.callee);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].s, (uint16_t)(s - 3));  // entered on the stub's own return bytes
  }
}

TEST_F(Bank04Part0ETest, SlotSevenTerrainCheckKeepsTheCallersStatus) {
  struct Case {
    uint8_t contact;
    bool ends;
  };
  const Case cases[] = {{0x00, false}, {0x10, false}, {0xF0, false}, {0x01, true},
                        {0x02, true},  {0x04, true},  {0x08, true},  {0x1F, true}};
  for (int m : {0, 1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "m=" << m << " +$2B=" << int(c.contact));
      SetUp();
      stub(0x04C0F7, 3, [this, v = c.contact](CpuState *) { field(0x2B) = v; });
      field(0x01) = 2;
      field(0x02) = 2;
      field(0x03) = 0x77;
      widths(m, 1);
      g_cpu.c = true;
      g_cpu.v = true;
      EXPECT_EQ(jsr(m ? bank_04_F015_M1X1 : bank_04_F015_M0X1), 0u);
      EXPECT_EQ(calls_to(0x04C0F7).at(0).m, 1);
      EXPECT_EQ(g_cpu.m, m);
      EXPECT_TRUE(g_cpu.c);
      EXPECT_TRUE(g_cpu.v);
      EXPECT_EQ(field(0x01), c.ends ? 4 : 2);
      EXPECT_EQ(field(0x02), c.ends ? 0 : 2);
      EXPECT_EQ(field(0x03), 0x77);
    }
  }
}

TEST_F(Bank04Part0ETest, SlotSevenEndEffectThenDeletion) {
  stub(0x04D6E0, 3);
  stub(0x02D933, 3);
  field(0x02) = 0;
  EXPECT_EQ(jsr(bank_04_F004_M1X1), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
  EXPECT_EQ(calls_to(0x02D933).size(), 0u);
  EXPECT_EQ(jsr(bank_04_F004_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
}

}  // namespace
