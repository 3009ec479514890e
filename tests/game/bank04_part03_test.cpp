// Tests of the translated routines of $04:9800-$04:9FFF: the helpers of states 39, 40 and 47,
// the upward-speed set-up, the first exits of the state 39 body and the state 13 steps.
#include "game/bank04_part03.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part03Test : public krvtest::Bank04Part0204Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    for (uint32_t pc : {0x04A873u, 0x04B8F4u, 0x04B8FBu, 0x04B905u, 0x04B900u, 0x04AD88u, 0x04B86Cu}) stub(pc, 2);
  }
};

TEST_F(Bank04Part03Test, StateMarkIsClearedInBothIndexWidths) {
  for (int x : {1, 0}) {
    SCOPED_TRACE(x);
    SetUp();
    widths(1, x);
    field(0x7E) = 0x83;
    g_cpu.X = 0x1234 & (x ? 0xFF : 0xFFFF);
    g_cpu.Y = 0x56;
    EXPECT_EQ(jsr(x ? bank_04_9CF7_M1X1 : bank_04_9CF7_M1X0), 0u);
    EXPECT_EQ(field(0x7E), 0x82);
    EXPECT_EQ(g_cpu.A & 0xFF, 1);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.X, 0x1234 & (x ? 0xFF : 0xFFFF));
    EXPECT_EQ(g_cpu.Y, 0x56);
  }
}

TEST_F(Bank04Part03Test, PendingValueBecomesPlusFiftyNine) {
  struct Case {
    const char *name;
    uint8_t a5, pending, look, want59, want_a9;
    bool taken;
  };
  const Case cases[] = {
      {"spawned in the state", 0x02, 3, 0, 0xEE, 0xEE, false},
      {"nothing pending", 0x00, 0, 0, 0xEE, 0xEE, false},
      {"first look gives 6", 0x00, 3, 0, 0x06, 0x08, true},
      {"other look reads the table", 0x00, 3, 1, 0x33, 0x08, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0xA5) = c.a5;
    field(0x8E) = c.pending;
    field(0xB6) = c.look;
    field(0x59) = field(0xA9) = 0xEE;
    g_cpu.DB = 0x7E;  // the tables read through the data bank lie in work RAM here
    ram(0xB332 + 3) = 0x33;
    EXPECT_EQ(jsr(bank_04_9C31_M1X1), 0u);
    EXPECT_EQ(field(0x59), c.want59);
    EXPECT_EQ(field(0xA9), c.want_a9);
    EXPECT_EQ(field(0x8E), c.taken ? 0 : c.pending);
  }
}

TEST_F(Bank04Part03Test, StepFourCountsDownToStepTwo) {
  for (uint8_t n : {1, 2, 0}) {
    SCOPED_TRACE(n);
    SetUp();
    field(0x03) = 4;
    field(0x84) = n;
    EXPECT_EQ(jsr(bank_04_989B_M1X1), 0u);
    EXPECT_EQ(field(0x84), (uint8_t)(n - 1));
    EXPECT_EQ(field(0x03), n == 1 ? 2 : 4);
  }
}

TEST_F(Bank04Part03Test, UpwardSpeedSetUp) {
  for (bool keep_phase : {true, false}) {
    SCOPED_TRACE(keep_phase);
    SetUp();
    field(0x0F) = 0x8D;
    field(0x90) = 0x77;
    EXPECT_EQ(jsr(keep_phase ? bank_04_986B_M1X1 : bank_04_9871_M1X1), 0u);
    EXPECT_EQ(field(0x90), keep_phase ? 0x05 : 0x77);
    EXPECT_EQ(field(0x2F), 8);
    EXPECT_EQ(field(0x1E), 0x40);
    EXPECT_EQ(field_word(0x1C), 0x0553);
    EXPECT_EQ(calls_to(0x04B905).size(), 1u);
  }
}

TEST_F(Bank04Part03Test, GroundContactLeavesStateThirtyNineAtOnce) {
  field(0x03) = 2;
  field(0x5E) = 0x04;
  field(0x0F) = 0xC5;
  set_field_word(0x1C, 0x1234);
  EXPECT_EQ(jsr(bank_04_98D5_M1X1), 0u);
  EXPECT_EQ(field(0x90), 5);
  EXPECT_EQ(field(0x2F), 0);
  EXPECT_EQ(calls_to(0x04A873).size(), 1u);
  EXPECT_EQ(field_word(0x1C), 0x1234);
  EXPECT_TRUE(calls_to(0x04B8FB).empty());
}

TEST_F(Bank04Part03Test, RecordFilledByTheTypeTable) {
  stub(0x01802B, 3);
  widths(1, 0);
  field(0xB6) = 0x81;
  field(0x8E) = 3;
  field(0x35) = 7;
  g_cpu.DB = 0x7E;
  ram(0xB3F4 + 5) = 0xFF;
  g_cpu.X = 0x1118;
  EXPECT_EQ(jsr(bank_04_9C86_M1X0), 0u);
  EXPECT_EQ(ram(0x1118 + 0x0A), 0xFF);
  EXPECT_EQ(ram(0x1F1E), 0x00);
  EXPECT_EQ(ram(0x1118 + 0x0B), 0x81);
  EXPECT_EQ(ram(0x1118 + 0x18), 8);
  EXPECT_EQ(ram(0x1118), 1);
  EXPECT_EQ(field(0x35), 8);
  EXPECT_EQ(field(0x8E), 0);
  EXPECT_EQ(g_cpu.X, 0x1118);
}

TEST_F(Bank04Part03Test, StateThirteenPauseRuns) {
  for (uint16_t pause : {1, 0x20}) {
    SCOPED_TRACE(pause);
    SetUp();
    ram(0x1F39) = 0;
    field(0x03) = 8;
    set_field_word(0x8B, pause);
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(field_word(0x8B), pause - 1);
    if (pause == 1) {
      EXPECT_EQ(field(0x03), 0x0C);
      EXPECT_EQ(field(0x64), 0x0C);
      EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x7F});
    } else {
      EXPECT_EQ(field(0x03), 8);
    }
  }
}

TEST_F(Bank04Part03Test, StateThirtyNineBodyExits) {
  struct Case {
    const char *name;
    uint8_t pressed, wall, side_carry, attribute, side, guard;
    uint8_t state, b4f;
    bool damage;
  };
  const Case cases[] = {
      {"kick off the wall byte", 0x80, 0xC0, 0, 0, 0, 0, 0x10, 0x00, false},
      {"kick off the other side", 0x80, 0x80, 0, 0, 0, 0, 0x10, 0x40, false},
      {"spikes hurt", 0x80, 0x00, 1, 0x3E, 0x00, 0, 0x4E, 0xEE, true},
      {"fatal wall", 0x80, 0x00, 1, 0x3F, 0x00, 0, 0x0C, 0xEE, false},
      {"guarded fatal wall kicks", 0x80, 0x00, 1, 0x3F, 0x40, 1, 0x10, 0x00, false},
      {"plain side kicks", 0x80, 0x00, 1, 0x20, 0x00, 0, 0x10, 0x40, false},
      {"no press goes on", 0x00, 0xC0, 1, 0x3F, 0x00, 0, 0x4E, 0xEE, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04B900, 2, [](CpuState *cpu) {
      cpu->wram[0x09DA] = (uint8_t)cpu->A;
      cpu->wram[0x09DB] = 0;
    });
    for (uint32_t pc : {0x04AFA6u, 0x04B540u, 0x04B723u, 0x04A30Fu}) stub(pc, 2, [](CpuState *cpu) { cpu->z = 0; });
    stub(0x04C988, 3, [](CpuState *cpu) { cpu->c = 0; });
    stub(0x04D06F, 3);
    stub(0x04CA52, 3, [c](CpuState *cpu) {
      cpu->c = c.side_carry;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | c.attribute);
      cpu->Y = c.side;
    });
    field(0x02) = 0x4E;
    field(0x03) = 2;
    field(0x3B) = c.pressed;
    field(0x2C) = c.wall;
    field(0x8A) = c.guard;
    field(0x4F) = 0xEE;
    field(0x7E) = 0x01;
    EXPECT_EQ(jsr(bank_04_98D5_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x4F), c.b4f);
    EXPECT_EQ(calls_to(0x04D06F).size(), c.damage ? 1u : 0u);
    if (c.damage) {
      EXPECT_EQ(field(0x26), 2);
    }
    if (c.state == 0x0C) {
      EXPECT_EQ(field(0x27), 0x80);
      EXPECT_EQ(field(0x30), 0x80);
    }
    if (c.state != 0x4E || c.damage) {
      EXPECT_EQ(field(0x7E), 0x00);
    } else {
      EXPECT_EQ(calls_to(0x04B540).size(), 1u);
    }
  }
}

}  // namespace
