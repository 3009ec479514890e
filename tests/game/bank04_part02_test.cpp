// Tests of the translated routines of $04:9000-$04:97FF: the colour-1 fade steps, the end of
// the darkened-screen state, the descent and defeat steps and the start sequence's timer.
#include "game/bank04_part02.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part02Test : public krvtest::Bank04Part0204Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    for (uint32_t pc : {0x04B8F4u, 0x04B8FBu, 0x04B871u, 0x04A63Cu, 0x04B645u}) stub(pc, 2);
    stub(0x00E5EC, 3);
  }
};

TEST_F(Bank04Part02Test, ColourOneStepsFieldByField) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint16_t colour, target, want;
    uint8_t changed;
  };
  const Case cases[] = {
      {"raise from black", bank_04_9133_M1X1, 0x0000, 0x7FFF, 0x0421, 3},
      {"raise at the target drops bit 15", bank_04_9133_M1X1, 0x9234, 0x1234, 0x1234, 0},
      {"raise red past its field", bank_04_9133_M1X1, 0x001F, 0x0000, 0x0020, 1},
      {"lower from white", bank_04_919B_M1X1, 0x7FFF, 0, 0x7BDE, 3},
      {"lower black", bank_04_919B_M1X1, 0x0000, 0, 0x0000, 0},
      {"lower bit 15 only", bank_04_919B_M1X1, 0x8000, 0, 0x0000, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0x0302, c.colour);
    set_field_word(0x9A, c.target);
    ram(0x00A1) = 5;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(ram_word(0x0302), c.want);
    EXPECT_EQ(g_cpu.A & 0xFF, c.changed);
    EXPECT_EQ(g_cpu.z, c.changed == 0);
    EXPECT_EQ(ram(0x00A1), 6);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part02Test, DarkenedScreenEndsOnANonZeroCount) {
  for (uint8_t count : {30, 1}) {
    SCOPED_TRACE(count);
    SetUp();
    field(0x4E) = count;
    ram(0x1F45) = ram(0x1F4F) = field(0x7D) = 9;
    field(0x02) = 0x78;
    field(0x03) = 0x24;
    field(0x55) = field(0x2F) = 5;
    EXPECT_EQ(jsr(bank_04_9026_M1X1), 0u);
    bool ends = count != 1;
    EXPECT_EQ(field(0x4E), (uint8_t)(count - 1));
    EXPECT_EQ(field(0x02), ends ? 0 : 0x78);
    EXPECT_EQ(field(0x03), ends ? 0 : 0x24);
    EXPECT_EQ(field(0x55), ends ? 0 : 5);
    EXPECT_EQ(ram(0x1F45), ends ? 0 : 9);
    EXPECT_EQ(field(0x7D), ends ? 0 : 9);
  }
}

TEST_F(Bank04Part02Test, DescentStepTwoLandsOrMoves) {
  struct Case {
    uint8_t contact, countdown;
    uint8_t want_step, want_countdown;
  };
  const Case cases[] = {{0x04, 5, 4, 0}, {0x00, 5, 2, 4}, {0x00, 0, 2, 0}, {0x04, 0, 4, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.contact) << "/" << int(c.countdown));
    SetUp();
    field(0x03) = 2;
    field(0x5E) = c.contact;
    field(0x64) = c.countdown;
    EXPECT_EQ(jsr(bank_04_9216_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x64), c.want_countdown);
    if (c.contact) {
      EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x7E});
      EXPECT_TRUE(calls_to(0x04B871).empty());
    } else {
      EXPECT_EQ(calls_to(0x04B871).size(), 1u);
    }
  }
}

TEST_F(Bank04Part02Test, DescentDispatchRunsTheStepOfPlusThree) {
  field(0x03) = 0;
  ram(0x1FB3) = 0;
  EXPECT_EQ(jsr(bank_04_91E2_M1X1), 0u);
  EXPECT_EQ(field(0x03), 2);
  EXPECT_EQ(field_word(0x1C), 0xF800);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x7D});
}

TEST_F(Bank04Part02Test, StartSequenceTimerStepMovesOnAtZero) {
  for (uint8_t timer : {1, 2, 0}) {
    SCOPED_TRACE(timer);
    SetUp();
    field(0x03) = 0x02;
    field(0x4E) = timer;
    EXPECT_EQ(jsr(bank_04_956B_M1X1), 0u);
    EXPECT_EQ(field(0x4E), (uint8_t)(timer - 1));
    EXPECT_EQ(field(0x03), timer == 1 ? 0x04 : 0x02);
  }
}

TEST_F(Bank04Part02Test, DefeatStepFourEndsWithTheSignal) {
  for (uint8_t look : {0, 1}) {
    SCOPED_TRACE(look);
    SetUp();
    stub(0x04B4C0, 2);
    field(0x03) = 4;
    field(0x4F) = 9;
    field(0x8B) = 1;
    field(0xB6) = look;
    ram(0x1F1C) = 2;
    ram(0x1F1F) = ram(0x1F20) = 7;
    EXPECT_EQ(jsr(bank_04_931B_M1X1), 0u);
    EXPECT_EQ(field(0x03), 6);
    EXPECT_EQ(field(0x4F), 8);
    EXPECT_EQ(ram(0x1F1C), look ? 0x83 : 0x03);
    EXPECT_EQ(ram(0x1F1F), 0);
    EXPECT_EQ(ram(0x1F20), 0);
  }
}

TEST_F(Bank04Part02Test, BurstRecordsAtThePlayer) {
  struct Case {
    const char *name;
    uint8_t look, base;
    int free_records, made;
  };
  const Case cases[] = {{"first burst", 0, 0, 40, 8},
                        {"later burst", 0, 8, 40, 8},
                        {"list nearly full", 0, 0, 3, 3},
                        {"other look makes none", 1, 0, 40, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 40; i++) ram(0x1818 + 32 * i) = i < 40 - c.free_records ? 1 : 0;
    field(0xB6) = c.look;
    ram(0x0000) = c.base;
    set_field_word(0x05, 0x1234);
    set_field_word(0x08, 0x0567);
    EXPECT_EQ(jsr(bank_04_92E8_M1X1), 0u);
    EXPECT_EQ(g_cpu.x, 1);
    int made = 0;
    for (int i = 40 - c.free_records; i < 40; i++) {
      uint16_t r = (uint16_t)(0x1818 + 32 * i);
      if (!ram(r)) continue;
      EXPECT_EQ(ram(r + 0x0A), 0x0E);
      EXPECT_EQ(ram(r + 0x0B), c.base + 7 - made);
      EXPECT_EQ(ram_word(r + 0x05), 0x1234);
      EXPECT_EQ(ram_word(r + 0x08), 0x0567);
      made++;
    }
    EXPECT_EQ(made, c.made);
  }
}

}  // namespace
