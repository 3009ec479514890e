// Tests of the translated routines of $04:E800-$04:EFFF: the handlers of handler table T1
// slots 1, 2, 3, 4 and 7, and the body of slot 43's variant 3 with the span test.
#include "game/bank04_part0d.h"

#include <gtest/gtest.h>

#include <string>

#include "game/bank04_part0c.h"
#include "tests/game/bank04_part0c_0f_fixture.h"

namespace {

using Bank04Part0DTest = krvtest::Bank04Part0C0FTest;

TEST_F(Bank04Part0DTest, SlotOneInitialiserTakesTheSpeedRowAndStartsTheAnimation) {
  stub(0x04B967, 3);
  field(0x01) = 0;
  field(0x1E) = 4;
  set_ram_word(0xD13D + 4, 0x0180);
  set_ram_word(0xD13F + 4, 0xFE40);
  EXPECT_EQ(jsl(bank_04_EA85_M1X1), 0u);
  EXPECT_EQ(field_word(0x20), 0xD133);
  EXPECT_EQ(field_word(0x1A), 0x0180);
  EXPECT_EQ(field_word(0x1C), 0xFE40);
  EXPECT_EQ(field(0x1E), 0x40);
  EXPECT_EQ(field(0x1F), 0);
  EXPECT_EQ(field(0x30), 0);
  EXPECT_EQ(field(0x28), 2);
  EXPECT_EQ(field(0x12), 4);
  EXPECT_EQ(field(0x26), 2);
  EXPECT_EQ(field(0x27), 1);
  EXPECT_EQ(field(0x01), 2);
  auto calls = calls_to(0x04B967);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].a & 0xFF, 0x0B);
}

TEST_F(Bank04Part0DTest, SlotOneActiveFrameEndsOnTheFirstReason) {
  struct Case {
    const char *name;
    uint8_t state;
    bool outside;
    uint8_t terrain;
    bool shot, touch;
    int moved, shot_checks, touch_checks, on_screen;
    uint8_t want_state, want_sub;
  };
  const Case cases[] = {
      {"free flight", 2, false, 0x00, false, false, 1, 1, 1, 1, 2, 0xEE},
      {"odd state runs state 2", 3, false, 0x00, false, false, 1, 1, 1, 1, 3, 0xEE},
      {"outside moves nothing", 2, true, 0x0F, true, true, 0, 0, 0, 0, 4, 4},
      {"terrain skips the shot check", 2, false, 0x08, true, false, 1, 0, 0, 0, 4, 0},
      {"terrain high bits ignored", 2, false, 0xF0, false, false, 1, 1, 1, 1, 2, 0xEE},
      {"shot hit", 2, false, 0x00, true, true, 1, 1, 0, 0, 4, 0},
      {"player touched", 2, false, 0x00, false, true, 1, 1, 1, 0, 4, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, c.outside);
    stub(0x02D6F8, 3);
    stub(0x04C0F7, 3, [this, t = c.terrain](CpuState *) { ram(0x102B) = t; });
    stub_zero(0x04CB74, !c.shot);
    stub_zero(0x04CB31, !c.touch);
    stub(0x02D636, 3);
    field(0x01) = c.state;
    field(0x02) = 0xEE;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_EA85_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(calls_to(0x02D6F8).size(), (size_t)c.moved);
    EXPECT_EQ(calls_to(0x04CB74).size(), (size_t)c.shot_checks);
    EXPECT_EQ(calls_to(0x04CB31).size(), (size_t)c.touch_checks);
    EXPECT_EQ(calls_to(0x02D636).size(), (size_t)c.on_screen);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
  }
}

TEST_F(Bank04Part0DTest, SlotOneOtherStates) {
  struct Case {
    const char *name;
    uint8_t state, sub, mode, timer;
    uint32_t callee;
    uint8_t want_state, want_sub, want_timer;
  };
  const Case cases[] = {
      {"end makes the effect once", 4, 0, 0, 0, 0x04D6E0, 4, 1, 0},
      {"end frees the record", 4, 1, 0, 0, 0x02D933, 4, 1, 0},
      {"state 6 counts down into state 2", 6, 0, 0, 2, 0x02D58A, 6, 0, 1},
      {"state 6 at zero wraps and runs state 2", 6, 0, 0, 0, 0x02D58A, 6, 0, 0xFF},
      {"state 6 reaching zero dispatches", 6, 0, 0, 1, 0x02DB3F, 6, 0, 0},
      {"state 6 with mode bit 7 dispatches", 6, 0, 0x80, 5, 0x02DB3F, 6, 0, 5},
      {"state 8 returns to state 2", 8, 0, 0, 0, 0x02D58A, 2, 0, 0},
      {"state $0A", 0x0A, 0, 0, 0, 0x02DDF6, 0x0A, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x04D6E0u, 0x02D933u, 0x02DB3Fu, 0x02DDF6u, 0x02D636u}) stub(pc, 3);
    stub_carry(0x02D58A, false);
    stub(0x02D6F8, 3);
    stub(0x04C0F7, 3);
    stub_zero(0x04CB74, true);
    stub_zero(0x04CB31, true);
    field(0x01) = c.state;
    field(0x02) = c.sub;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    field(0x2B) = 0;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_EA85_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(calls_to(c.callee).size(), 1u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x30), c.want_timer);
  }
}

// Stand-ins of the slot-2 tree's callees; the linked record at $1100.
class Bank04SlotTwoTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x02DB3Fu, 0x02DDF6u, 0x04D6E0u, 0x02D933u}) stub(pc, 3);
    stub(0x02D9C0, 3, [this](CpuState *cpu) { scratch.push_back({cpu->A, ram(0x0000), ram(0x0001)}); });
    set_field_word(0x3E, 0x1100);
    scratch.clear();
  }
  struct Creation {
    uint16_t a;
    uint8_t class_byte, type;
  };
  std::vector<Creation> scratch;
};

TEST_F(Bank04SlotTwoTest, Initialiser) {
  field(0x01) = 0;
  field(0x11) = 0x35;
  set_field_word(0x1A, 0x1111);
  EXPECT_EQ(jsl(bank_04_EB26_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x12), 6);
  EXPECT_EQ(field(0x27), 0x0C);
  EXPECT_EQ(field(0x26), 0);
  EXPECT_EQ(field(0x28), 3);
  EXPECT_EQ(field(0x2F), 1);
  EXPECT_EQ(field(0x10), 0x35);
  EXPECT_EQ(field_word(0x1A), 0);
  EXPECT_EQ(field_word(0x20), 0xD14D);
  ASSERT_EQ(calls_to(0x04B967).size(), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 1);
}

TEST_F(Bank04SlotTwoTest, ActiveFrameOutcomes) {
  struct Case {
    const char *name;
    bool outside;
    uint8_t linked_state;
    bool hit, spent;
    uint8_t on_screen;
    uint8_t want_state, want_sub, want_attr;
    int shot_checks;
  };
  const Case cases[] = {
      {"on screen, unhit", false, 2, false, false, 1, 2, 0xEE, 0x3F, 1},
      {"survived hit clears bits 1-3", false, 2, true, false, 1, 2, 0xEE, 0x31, 1},
      {"spent hit points", false, 2, true, true, 1, 4, 0, 0x3F, 1},
      {"outside the wide window", true, 2, true, true, 1, 4, 4, 0x3F, 0},
      {"linked record ending", false, 4, true, true, 1, 4, 4, 0x3F, 0},
      {"off screen", false, 2, false, false, 0, 4, 4, 0x3F, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, c.outside);
    stub(0x04CB74, 3, [h = c.hit, sp = c.spent](CpuState *cpu) {
      cpu->z = !h;
      cpu->n = sp;
    });
    stub(0x02D636, 3, [this, v = c.on_screen](CpuState *) { field(0x0E) = v; });
    ram(0x1101) = c.linked_state;
    field(0x01) = 2;
    field(0x02) = 0xEE;
    field(0x10) = 0x3F;
    field(0x11) = 0x00;
    EXPECT_EQ(jsl(bank_04_EB26_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(calls_to(0x04CB74).size(), (size_t)c.shot_checks);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04SlotTwoTest, EndCreatesTwoRecordsThenDeletes) {
  field(0x01) = 4;
  field(0x02) = 0;
  EXPECT_EQ(jsl(bank_04_EB26_M1X1), 0u);
  ASSERT_EQ(scratch.size(), 2u);
  EXPECT_EQ(scratch[0].a & 0xFF, 8);
  EXPECT_EQ(scratch[1].a & 0xFF, 9);
  for (const Creation &k : scratch) {
    EXPECT_EQ(k.class_byte, 2);
    EXPECT_EQ(k.type, 0x2B);
  }
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
  EXPECT_EQ(calls_to(0x02D933).size(), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_EQ(jsl(bank_04_EB26_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
  EXPECT_EQ(scratch.size(), 2u);
}

TEST_F(Bank04SlotTwoTest, SharedStates) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer, linked_state;
    uint32_t callee;
    uint8_t want_state, want_sub, want_timer;
  };
  const Case cases[] = {
      {"state $0A runs the shared routine", 0x0A, 0, 0, 2, 0x02DDF6, 0x0A, 0xEE, 0},
      {"state $0A ends with the linked record", 0x0A, 0, 0, 4, 0, 4, 4, 0},
      {"state 6 wraps and runs state 2", 6, 0, 0, 2, 0x02D636, 6, 0xEE, 0xFF},
      {"state 6 at zero dispatches", 6, 0, 1, 2, 0x02DB3F, 6, 0xEE, 0},
      {"state 6 with mode bit 7", 6, 0x80, 3, 2, 0x02DB3F, 6, 0xEE, 3},
      {"state 8 runs state 2", 8, 0, 0, 2, 0x02D636, 2, 0xEE, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, false);
    stub_zero(0x04CB74, true);
    stub(0x02D636, 3, [this](CpuState *) { field(0x0E) = 1; });
    ram(0x1101) = c.linked_state;
    field(0x01) = c.state;
    field(0x02) = 0xEE;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    EXPECT_EQ(jsl(bank_04_EB26_M1X1), 0u);
    if (c.callee) {
      EXPECT_EQ(calls_to(c.callee).size(), 1u);
    }
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x30), c.want_timer);
  }
}

// Stand-ins of the slot-7 tree's callees; the player's Y word $09E0.
class Bank04SlotSevenTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x02DB3Fu, 0x02DDF6u, 0x02D78Eu}) stub(pc, 3);
    for (uint32_t pc : {0x04F015u, 0x04F004u}) stub(pc, 2);
  }
};

TEST_F(Bank04SlotSevenTest, Initialiser) {
  field(0x01) = 0;
  field(0x11) = 0x2A;
  EXPECT_EQ(jsl(bank_04_EEF5_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x12), 6);
  EXPECT_EQ(field(0x27), 6);
  EXPECT_EQ(field(0x26), 3);
  EXPECT_EQ(field(0x28), 3);
  EXPECT_EQ(field(0x38), 0x78);
  EXPECT_EQ(field(0x10), 0x2A);
  EXPECT_EQ(field_word(0x1C), 0xFF00);
  EXPECT_EQ(field_word(0x20), 0xD1EF);
  EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 2);
}

TEST_F(Bank04SlotSevenTest, DescentAndFlightStart) {
  struct Case {
    const char *name;
    uint8_t subtype, offset, attr;
    uint16_t y, player_y;
    int moved;
    uint8_t want_sub;
    uint16_t want_x_speed, want_y_speed;
  };
  const Case cases[] = {
      {"no descent", 0x00, 0, 0x00, 0x0010, 0x0060, 0, 2, 0xFDA0, 0},
      {"no descent, flipped", 0x00, 0, 0x40, 0x0010, 0x0060, 0, 2, 0x0260, 0},
      {"still above the player", 0x80, 0, 0x00, 0x005F, 0x0060, 1, 0, 0x1111, 0xFF00},
      {"level with the player", 0x80, 0, 0x00, 0x0060, 0x0060, 1, 2, 0xFDA0, 0},
      {"offset still above", 0x80, 1, 0x00, 0x0047, 0x0060, 1, 0, 0x1111, 0xFF00},
      {"offset reached", 0x80, 1, 0x40, 0x0048, 0x0060, 1, 2, 0x0240, 0},
      {"unsigned compare", 0x80, 0, 0x00, 0x8000, 0x0010, 1, 2, 0xFDA0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0;
    field(0x0B) = c.subtype;
    field(0x0C) = 0xFF;
    field(0x35) = c.offset;
    field(0x36) = 0xFF;
    field(0x11) = c.attr;
    set_field_word(0x08, c.y);
    set_ram_word(0x09E0, c.player_y);
    set_field_word(0x1A, 0x1111);
    set_field_word(0x1C, 0xFF00);
    EXPECT_EQ(jsr(bank_04_EF9E_M1X1), 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(calls_to(0x02D78E).size(), (size_t)c.moved);
    EXPECT_EQ(calls_to(0x04F015).size(), (size_t)c.moved);
    if (c.moved) {
      EXPECT_EQ(calls_to(0x04F015)[0].m, 0);
    }
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field_word(0x1A), c.want_x_speed);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
  }
}

TEST_F(Bank04SlotSevenTest, ActiveFrameOutcomes) {
  struct Case {
    const char *name;
    uint8_t countdown;
    bool outside, hit, spent, touch;
    uint8_t on_screen;
    uint8_t want_state, want_sub, want_attr;
    int moved;
  };
  const Case cases[] = {
      {"flying", 5, false, false, false, false, 1, 2, 2, 0x3F, 1},
      {"countdown ends", 1, false, false, false, false, 1, 4, 0, 0x3F, 0},
      {"countdown ends off screen", 1, false, false, false, false, 0, 4, 4, 0x3F, 0},
      {"outside the wide window", 5, true, true, true, true, 1, 4, 4, 0x3F, 1},
      {"survived hit", 5, false, true, false, false, 1, 2, 2, 0x31, 1},
      {"spent hit points", 5, false, true, true, false, 1, 4, 0, 0x3F, 1},
      {"touching the player", 5, false, false, false, true, 1, 4, 0, 0x3F, 1},
      {"off screen", 5, false, false, false, false, 0, 4, 4, 0x3F, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, c.outside);
    stub(0x04CB74, 3, [h = c.hit, sp = c.spent](CpuState *cpu) {
      cpu->z = !h;
      cpu->n = sp;
    });
    stub_zero(0x04CB31, !c.touch);
    stub(0x02D636, 3, [this, v = c.on_screen](CpuState *) { field(0x0E) = v; });
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x38) = c.countdown;
    field(0x10) = 0x3F;
    field(0x11) = 0;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_EEF5_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(calls_to(0x02D78E).size(), (size_t)c.moved);
    EXPECT_EQ(field(0x38), (uint8_t)(c.countdown - 1));
  }
}

TEST_F(Bank04SlotSevenTest, OtherStates) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer;
    uint32_t callee;
    uint8_t want_state, want_timer;
  };
  const Case cases[] = {
      {"state 4 in the next window", 4, 0, 0, 0x04F004, 4, 0}, {"state 6 runs state 2", 6, 0, 3, 0x04B94A, 6, 2},
      {"state 6 at zero dispatches", 6, 0, 1, 0x02DB3F, 6, 0}, {"state 6 with mode bit 7", 6, 0x80, 1, 0x02DB3F, 6, 1},
      {"state 8 runs state 2", 8, 0, 0, 0x04B94A, 2, 0},       {"state $0A", 0x0A, 0, 0, 0x02DDF6, 0x0A, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, false);
    stub_zero(0x04CB74, true);
    stub_zero(0x04CB31, true);
    stub(0x02D636, 3, [this](CpuState *) { field(0x0E) = 1; });
    field(0x01) = c.state;
    field(0x02) = 2;
    field(0x38) = 9;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    EXPECT_EQ(jsl(bank_04_EEF5_M1X1), 0u);
    EXPECT_EQ(calls_to(c.callee).size(), 1u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x30), c.want_timer);
  }
}

// Stand-ins of the slot-3 tree's callees; the linked record at $1100.
class Bank04SlotThreeTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x02DB3Fu, 0x02DDF6u, 0x04CB31u, 0x02D933u}) stub(pc, 3);
    stub_carry(0x02D58A, false);
    stub(0x02D636, 3);
    set_field_word(0x3E, 0x1100);
    ram(0x1101) = 2;
    ram(0x1102) = 0;
    ram(0x110E) = 1;
  }
  std::vector<uint8_t> entries() {
    std::vector<uint8_t> out;
    for (const auto &c : calls_to(0x04B967)) out.push_back((uint8_t)c.a);
    return out;
  }
  uint32_t pos24(uint16_t at) { return ram(at) | ram(at + 1) << 8 | ram(at + 2) << 16; }
  void set_pos24(uint16_t at, uint32_t v) {
    ram(at) = (uint8_t)v, ram(at + 1) = (uint8_t)(v >> 8), ram(at + 2) = (uint8_t)(v >> 16);
  }
};

TEST_F(Bank04SlotThreeTest, FollowStepTakesTheLinkedRecordsNextPosition) {
  struct Case {
    const char *name;
    uint32_t x, y;
    uint16_t x_speed, y_speed;
    bool carry;
    uint32_t want_x, want_y;
  };
  const Case cases[] = {
      {"positive speeds", 0x012380, 0x004000, 0x0180, 0x0040, false, 0x012500, 0x003FC0},
      {"negative X speed", 0x012380, 0x004000, 0xFF00, 0x0000, false, 0x012280, 0x004000},
      {"negative Y speed moves down", 0x012380, 0x004000, 0x0000, 0xFE80, false, 0x012380, 0x004180},
      {"carry-in adds to the fraction", 0x012380, 0x004000, 0x0000, 0x0000, true, 0x012381, 0x004000},
      {"wraps", 0xFFFFFF, 0x000000, 0x0001, 0x0001, false, 0x000000, 0xFFFFFF},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_pos24(0x1104, c.x);
    set_pos24(0x1107, c.y);
    set_ram_word(0x111A, c.x_speed);
    set_ram_word(0x111C, c.y_speed);
    widths(1, 0);
    g_cpu.X = 0x1100;
    g_cpu.c = c.carry;
    EXPECT_EQ(jsr(bank_04_ED4F_M1X0), 0u);
    EXPECT_EQ(pos24(0x1004), c.want_x);
    EXPECT_EQ(pos24(0x1007), c.want_y);
    EXPECT_EQ(g_cpu.X, 0x1100);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.c, c.carry);
  }
}

TEST_F(Bank04SlotThreeTest, VariantALivesSevenFrames) {
  field(0x01) = 0;
  field(0x0B) = 0x05;
  EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x12), 6);
  EXPECT_EQ(field(0x26), 3);
  EXPECT_EQ(field(0x27), 1);
  EXPECT_EQ(field(0x30), 1);
  EXPECT_EQ(field(0x39), 7);
  EXPECT_EQ(field_word(0x20), 0xD17D);
  EXPECT_EQ(entries(), std::vector<uint8_t>{3});
  for (int frame = 1; frame <= 7; frame++) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
    EXPECT_EQ(field(0x01), frame == 7 ? 4 : 2);
    EXPECT_EQ(calls_to(0x04CB31).size(), (size_t)frame);  // the frame that ends still finishes
  }
  EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
}

TEST_F(Bank04SlotThreeTest, LinkedRecordEndsTheObject) {
  struct Case {
    const char *name;
    uint8_t sub, linked_state, linked_sub, linked_screen;
    bool outside;
    uint8_t want_state;
    int animated, checked;
  };
  const Case cases[] = {
      {"variant A, linked sub-state 3", 0, 2, 3, 1, false, 2, 1, 1},
      {"variant A, linked sub-state 4", 0, 2, 4, 1, false, 4, 1, 1},
      {"variant A, linked sub-state $FF", 0, 2, 0xFF, 1, false, 4, 1, 1},
      {"variant B ignores the sub-state", 2, 2, 0xFF, 1, false, 2, 1, 1},
      {"linked record ending", 2, 4, 0, 1, false, 4, 0, 0},
      {"linked record off screen", 0, 2, 0, 0, false, 4, 0, 0},
      {"outside the wide window", 2, 2, 0, 1, true, 4, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, c.outside);
    field(0x01) = 2;
    field(0x02) = c.sub;
    field(0x39) = 9;
    ram(0x1101) = c.linked_state;
    ram(0x1102) = c.linked_sub;
    ram(0x110E) = c.linked_screen;
    set_pos24(0x1104, 0x012345);
    set_ram_word(0x111A, 0);
    g_cpu.c = false;
    EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(calls_to(0x04B94A).size(), (size_t)c.animated);
    EXPECT_EQ(calls_to(0x04CB31).size(), (size_t)c.checked);
    EXPECT_EQ(pos24(0x1004) & 0xFFFF00, 0x012300u);  // moved in every case
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04SlotThreeTest, VariantBFlipsAndStepsItsAnimation) {
  ram(0xD187) = 0x10, ram(0xD188) = 0x11, ram(0xD189) = 0x12, ram(0xD18A) = 0x13;
  set_ram_word(0xD157 + 0x0A, 0xBEEF);
  ram(0x1111) = 0x05;
  field(0x01) = 0;
  field(0x0B) = 0x85;
  field(0x11) = 0x01;
  EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field(0x11), 0x81);
  EXPECT_EQ(field(0x38), 0x45);
  EXPECT_EQ(field(0x39), 5);
  EXPECT_EQ(field_word(0x20), 0xBEEF);
  EXPECT_EQ(entries(), (std::vector<uint8_t>{3, 0x12}));
  EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);  // the copy differs in bit 6: one toggle
  EXPECT_EQ(field(0x11), 0xC1);
  EXPECT_EQ(field(0x38), 0x05);
  EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
  EXPECT_EQ(field(0x11), 0xC1);
  for (int i = 0; i < 2; i++) EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
  EXPECT_EQ(entries(), (std::vector<uint8_t>{3, 0x12}));
  EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);  // fifth frame: step 3
  EXPECT_EQ(entries(), (std::vector<uint8_t>{3, 0x12, 0x13}));
  EXPECT_EQ(field(0x39), 6);
  for (int i = 0; i < 6; i++) EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
  EXPECT_EQ(entries(), (std::vector<uint8_t>{3, 0x12, 0x13, 0x10}));
  EXPECT_EQ(field(0x3A), 0);
}

TEST_F(Bank04SlotThreeTest, SharedStates) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer;
    uint32_t callee;
    uint8_t want_state, want_timer;
  };
  const Case cases[] = {
      {"state 6 runs state 2", 6, 0, 3, 0x04CB31, 6, 2},
      {"state 6 at zero dispatches", 6, 0, 1, 0x02DB3F, 6, 0},
      {"state 6 with mode bit 7", 6, 0x80, 1, 0x02DB3F, 6, 1},
      {"state 8 runs state 2", 8, 0, 0, 0x04CB31, 2, 0},
      {"state $0A", 0x0A, 0, 0, 0x02DDF6, 0x0A, 0},
      {"state 4", 4, 0, 0, 0x02D933, 4, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = c.state;
    field(0x02) = 0;
    field(0x39) = 9;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    EXPECT_EQ(jsl(bank_04_EC0A_M1X1), 0u);
    EXPECT_EQ(calls_to(c.callee).size(), 1u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x30), c.want_timer);
  }
}

// Stand-ins of the slot-4 tree's callees; the linked record at $1100.
class Bank04SlotFourTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04CB31u, 0x02D933u, 0x02D78Eu}) stub(pc, 3);
    stub_carry(0x02D58A, false);
    stub_zero(0x04CB74, true);
    stub(0x02D636, 3, [this](CpuState *) { field(0x0E) = 1; });
    set_field_word(0x35, 0x1100);
    ram(0x1101) = 2;
  }
  void frame() { EXPECT_EQ(jsl(bank_04_ED8B_M1X1), 0u); }
};

TEST_F(Bank04SlotFourTest, Initialiser) {
  struct Case {
    const char *name;
    uint8_t attr, subtype, linked_damage;
    uint8_t want_subtype, want_damage;
  };
  const Case cases[] = {
      {"plain", 0x00, 0x03, 0x02, 0x03, 3},
      {"flipped steps the sub-type", 0x40, 0x03, 0x05, 0x05, 4},
      {"sub-type wraps", 0x40, 0xFF, 0x02, 0x01, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0;
    field(0x11) = c.attr;
    field(0x0B) = c.subtype;
    ram(0x1126) = c.linked_damage;
    set_field_word(0x05, 0x0345);
    frame();
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(field(0x12), 2);
    EXPECT_EQ(field(0x27), 0x20);
    EXPECT_EQ(field(0x28), 1);
    EXPECT_EQ(field(0x10), c.attr);
    EXPECT_EQ(field(0x0B), c.want_subtype);
    EXPECT_EQ(field(0x26), c.want_damage);
    EXPECT_EQ(field_word(0x38), 0x0345);
    EXPECT_EQ(field_word(0x20), 0xD18B);
    auto calls = calls_to(0x04B967);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].a & 0xFF, 3);
    EXPECT_EQ(calls[0].x_flag, 0);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04SlotFourTest, ReleaseOffsetCarriesIntoY) {
  struct Case {
    const char *name;
    uint16_t x_offset;
    uint16_t want_x, want_y;
  };
  const Case cases[] = {
      {"carry", 0xFFF0, 0x00F0, 0x0211},
      {"no carry", 0x0010, 0x0110, 0x0210},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x0B) = 0x41;  // row offset 4 x $41 wraps to 4
    set_ram_word(0xD1A3 + 4, c.x_offset);
    set_ram_word(0xD1A3 + 6, 0x0010);
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0200);
    EXPECT_EQ(jsr(bank_04_EEBB_M1X1), 0u);
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), c.want_y);
    EXPECT_EQ(field_word(0x20), 0xD195);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04SlotFourTest, AttachedReleaseOutPauseAndBack) {
  field(0x01) = 2;
  field(0x02) = 0;
  field(0x0B) = 1;
  field(0x11) = field(0x10) = 0;
  field(0x0F) = 0x05;
  field(0x27) = 3;
  set_field_word(0x38, 0x0100);
  set_ram_word(0x1105, 0x0120);
  set_ram_word(0x1108, 0x0080);
  ram(0xD19F + 1) = 2;
  set_ram_word(0xE20E + 8, 0x0180);
  set_ram_word(0xE210 + 8, 0xFF00);
  stub_zero(0x04CB74, false);  // a scored hit while attached
  frame();
  EXPECT_EQ(field_word(0x05), 0x0120);
  EXPECT_EQ(field_word(0x08), 0x0080);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x27), 0x20);
  field(0x0F) = 0x85;
  frame();
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field(0x3A), 0x43);
  EXPECT_EQ(field(0x30), 1);
  EXPECT_EQ(field_word(0x1A), 0x0180);
  EXPECT_EQ(field_word(0x1C), 0xFF00);
  EXPECT_EQ(calls_to(0x04B967).back().a & 0xFF, 4);
  const size_t shots = calls_to(0x04CB74).size();
  for (int i = 0; i < 0x43; i++) frame();
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(calls_to(0x02D78E).size(), 0x43u);
  EXPECT_EQ(calls_to(0x04CB74).size(), shots);
  for (int i = 0; i < 0x2F; i++) frame();
  EXPECT_EQ(field(0x02), 4);
  frame();
  EXPECT_EQ(field(0x02), 6);
  EXPECT_EQ(field_word(0x1A), 0xFE80);
  EXPECT_EQ(field_word(0x1C), 0x0100);
  EXPECT_EQ(calls_to(0x02D78E).size(), 0x43u);
  set_field_word(0x05, 0x0101);
  frame();
  EXPECT_EQ(field(0x01), 4);  // not flipped: X at or above home X ends it
  frame();
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
}

TEST_F(Bank04SlotFourTest, EndTestsOfTheActiveFrame) {
  struct Case {
    const char *name;
    uint8_t sub, attr;
    uint16_t x;
    bool outside;
    uint8_t linked_state, want_state;
  };
  const Case cases[] = {
      {"return leg, flipped, still above home", 6, 0x40, 0x0100, false, 2, 2},
      {"return leg, flipped, below home", 6, 0x40, 0x00FF, false, 2, 4},
      {"return leg, plain, below home", 6, 0x00, 0x00FF, false, 2, 2},
      {"linked record state 3", 6, 0x00, 0x00FF, false, 3, 2},
      {"linked record state $FF", 6, 0x00, 0x00FF, false, 0xFF, 4},
      {"outside the wide window", 2, 0x00, 0x00FF, true, 2, 4},
      {"odd state 7 returns to state 2", 6, 0x00, 0x00FF, false, 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x02D58A, c.outside);
    field(0x01) = std::string(c.name).rfind("odd", 0) == 0 ? 7 : 2;
    field(0x02) = c.sub;
    field(0x3A) = 9;
    field(0x11) = field(0x10) = c.attr;
    set_field_word(0x05, c.x);
    set_field_word(0x38, 0x0100);
    ram(0x1101) = c.linked_state;
    frame();
    EXPECT_EQ(field(0x01), c.want_state);
  }
}

TEST_F(Bank04Part0DTest, SpanTestBounds) {
  struct Case {
    const char *name;
    uint8_t on, left, right, x;
    bool inside;
  };
  const Case cases[] = {
      {"switch off", 0, 0x10, 0x20, 0x18, false},
      {"inside", 1, 0x10, 0x20, 0x18, true},
      {"at the left bound", 1, 0x10, 0x20, 0x10, false},
      {"at the right bound", 1, 0x10, 0x20, 0x20, true},
      {"after the right bound", 1, 0x10, 0x20, 0x21, false},
      {"empty line", 1, 0x20, 0x20, 0x20, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1F58) = c.on;
    field(0x08) = 0x33;
    field(0x09) = 0x12;
    field(0x05) = c.x;
    ram(0x1E000 + 0x33) = c.left;
    ram(0x1E100 + 0x33) = c.right;
    EXPECT_EQ(jsr(bank_04_E9AD_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.inside);
  }
}

// Stand-ins of the slot-43 variant-3 callees; the object runs through the slot's root.
class Bank04ReaimTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04D6E0u, 0x02D78Eu}) stub(pc, 3);
    stub(0x02D636, 3, [this](CpuState *) { field(0x0E) = on_screen; });
    stub(0x04C0F7, 3, [this](CpuState *) { field(0x2B) = terrain; });
    stub(0x04D308, 3, [](CpuState *cpu) { cpu->A = 0x41; });  // direction 65 wraps to row 1
    stub(0x04CB74, 3, [this](CpuState *cpu) { cpu->n = spent; });
    stub_zero(0x04CB31, true);
    field(0x0B) = 6;
    ram(0x1F54) = 0;
    ram(0x1F58) = 0;
  }
  uint8_t on_screen = 1, terrain = 0;
  bool spent = false;
  void frame() { EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u); }
};

TEST_F(Bank04ReaimTest, StartAndReaimOnce) {
  ram(0xF143 + 2) = 0xF8;  // +$37 = $81: row at byte offset 2
  ram(0xF144 + 2) = 0x10;
  field(0x01) = 0;
  field(0x37) = 0x81;
  set_field_word(0x05, 0x0304);
  set_field_word(0x08, 0x05F8);
  frame();
  EXPECT_EQ(field_word(0x05), 0x03FC);  // the carry does not reach +$06
  EXPECT_EQ(field_word(0x08), 0x0508);
  EXPECT_EQ(field_word(0x1A), 0xFE00);
  EXPECT_EQ(field_word(0x20), 0xF115);
  EXPECT_EQ(field(0x3D), 1);
  EXPECT_EQ(field(0x26), 8);
  EXPECT_EQ(field(0x27), 1);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 0x11);
  set_ram_word(0xE18E + 4, 0x0123);
  set_ram_word(0xE190 + 4, 0x0456);
  frame();
  EXPECT_EQ(calls_to(0x04C0F7).size(), 1u);
  EXPECT_EQ(field_word(0x1A), 0xFE00);
  terrain = 0x04;
  frame();
  EXPECT_EQ(field(0x3D), 0);
  EXPECT_EQ(field_word(0x1A), 0x0123);
  EXPECT_EQ(field_word(0x1C), 0x0456);
  frame();
  EXPECT_EQ(calls_to(0x04C0F7).size(), 2u);
  EXPECT_EQ(calls_to(0x04D308).size(), 1u);
  EXPECT_EQ(calls_to(0x04B94A).size(), 3u);
  EXPECT_EQ(field(0x01), 2);
}

TEST_F(Bank04ReaimTest, Ends) {
  struct Case {
    const char *name;
    uint8_t signal, screen;
    bool spent;
    bool effect;
    int moved;
  };
  const Case cases[] = {
      {"end signal", 4, 1, false, true, 0},
      {"off screen", 0, 0, false, false, 1},
      {"shot down", 0, 1, true, true, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    on_screen = c.screen;
    spent = c.spent;
    ram(0x1F54) = c.signal;
    field(0x01) = 2;
    field(0x3D) = 0;
    frame();
    EXPECT_EQ(field(0x01), 4);
    EXPECT_EQ(calls_to(0x04D6E0).size(), c.effect ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D78E).size(), (size_t)c.moved);
    EXPECT_EQ(calls_to(0x04B94A).size(), 0u);
  }
}

TEST_F(Bank04Part0DTest, DirectionFlipsAndStream) {
  struct Case {
    uint8_t dir, want_flip;
  };
  const Case cases[] = {{0x00, 0x00}, {0x01, 0x00}, {0x02, 0x40}, {0x09, 0x40}, {0x0A, 0xC0},
                        {0x0F, 0xC0}, {0x10, 0x80}, {0x17, 0x80}, {0x18, 0x00}, {0x1F, 0x00}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.dir));
    SetUp();
    stub(0x04B967, 3);
    for (int i = 0; i < 8; i++) ram(0xF157 + i) = (uint8_t)(0x20 + i);
    field(0x3A) = c.dir;
    field(0x11) = 0xC5;
    EXPECT_EQ(jsr(bank_04_EA45_M1X1), 0u);
    EXPECT_EQ(field(0x11), 0x05 | c.want_flip);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 0x20 + ((c.dir >> 1) & 7));
  }
}

// Stand-ins of the slot-43 variant-4 callees; the object runs through the slot's root.
class Bank04SteerTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04D6E0u, 0x02D78Eu, 0x02D636u, 0x04C0F7u}) stub(pc, 3);
    stub(0x04D308, 3, [this](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | toward); });
    stub(0x02E11F, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x05); });
    stub_zero(0x04CB74, true);
    stub_zero(0x04CB31, true);
    field(0x0B) = 8;
    ram(0x1F54) = 0;
    ram(0x1F58) = 0;
    for (int d = 0; d < 32; d++) {
      set_ram_word((uint16_t)(0xE18E + 4 * d), (uint16_t)(0x0100 + d));
      set_ram_word((uint16_t)(0xE190 + 4 * d), (uint16_t)(0x0200 + d));
    }
  }
  uint8_t toward = 4;
  void frame() { EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u); }
};

TEST_F(Bank04SteerTest, StartSteerAndFlyStraight) {
  ram(0xF14B + 2) = 0x10;
  ram(0xF14C + 2) = 0xF0;
  ram(0xF153 + 1) = 0x03;
  field(0x01) = 0;
  field(0x02) = 0;
  field(0x37) = 1;
  set_field_word(0x05, 0x0100);
  set_field_word(0x08, 0x0100);
  frame();
  EXPECT_EQ(field_word(0x05), 0x0110);
  EXPECT_EQ(field_word(0x08), 0x01F0);
  EXPECT_EQ(field(0x3A), 3);
  EXPECT_EQ(field_word(0x1A), 0x0103);
  EXPECT_EQ(field_word(0x1C), 0x0203);
  EXPECT_EQ(field(0x36), 0x3C);
  EXPECT_EQ(field(0x3D), 2);
  EXPECT_EQ(field(0x26), 0x0E);
  EXPECT_EQ(field(0x27), 0x0E);
  EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 0x12);
  frame();  // +$3D 2 -> 1: no steering
  EXPECT_EQ(calls_to(0x04D308).size(), 0u);
  frame();  // steering: direction 4 differs from 3, 02:E11F turns it to 5
  EXPECT_EQ(calls_to(0x04D308).size(), 1u);
  EXPECT_EQ(ram(0x0000), 4);
  EXPECT_EQ(ram(0x0002), 3);
  EXPECT_EQ(field(0x3A), 5);
  EXPECT_EQ(field_word(0x1A), 0x0105);
  EXPECT_EQ(field(0x3D), 2);
  toward = 5;
  frame();
  frame();  // lined up: twice the speed, the steering time ends
  EXPECT_EQ(field_word(0x1A), 0x020A);
  EXPECT_EQ(field_word(0x1C), 0x040A);
  EXPECT_EQ(field(0x36), 0);
  frame();
  EXPECT_EQ(field(0x02), 2);
  frame();
  EXPECT_EQ(calls_to(0x04C0F7).size(), 1u);
  EXPECT_EQ(field(0x01), 2);
  stub(0x04C0F7, 3, [this](CpuState *) { field(0x2B) = 1; });
  frame();
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
}

TEST_F(Bank04Part0DTest, FallerCrawlAndClimb) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t terrain, screen;
    uint8_t want_sub, want_x_low, want_state;
  };
  const Case cases[] = {
      {"crawling on", bank_04_E877_M1X1, 0x04, 1, 6, 0x80, 2},
      {"crawl wall, bit 1", bank_04_E877_M1X1, 0x02, 1, 8, 0x17, 2},
      {"crawl wall, bit 0", bank_04_E877_M1X1, 0x01, 1, 8, 0x18, 2},
      {"climbing on screen", bank_04_E8B7_M1X1, 0, 1, 0x0A, 0x80, 2},
      {"climbed off screen", bank_04_E8B7_M1X1, 0, 0, 0x0A, 0x80, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x02D7F3u, 0x02D812u}) stub(pc, 3);
    stub(0x04C0F7, 3, [this, t = c.terrain](CpuState *) { field(0x2B) = t; });
    ram(0xF2E7) = 0x17;
    ram(0xF2E8) = 0x18;
    field(0x01) = 2;
    field(0x02) = c.fn == bank_04_E877_M1X1 ? 6 : 0x0A;
    field(0x05) = 0x80;
    field(0x0E) = c.screen;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x05), c.want_x_low);
    EXPECT_EQ(field(0x01), c.want_state);
  }
}

TEST_F(Bank04Part0DTest, FallerCrawlAndClimbSetUps) {
  stub(0x04B967, 3);
  ram(0xF2E9) = 0x9A;
  set_field_word(0x1A, 0xFC00);
  EXPECT_EQ(jsr(bank_04_E85A_M1X1), 0u);
  EXPECT_EQ(field_word(0x20), 0xF10B);
  EXPECT_EQ(field(0x08), 0x9A);
  EXPECT_EQ(field(0x28), 2);
  EXPECT_EQ(field(0x02), 6);
  EXPECT_EQ(field_word(0x1A), 0xFC00);
  EXPECT_EQ(jsr(bank_04_E89C_M1X1), 0u);
  EXPECT_EQ(field_word(0x1C), 0x0400);
  EXPECT_EQ(field_word(0x1A), 0);
  EXPECT_EQ(field_word(0x20), 0xF0ED);
  EXPECT_EQ(field(0x02), 0x0A);
  auto calls = calls_to(0x04B967);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].a & 0xFF, 0x0D);
  EXPECT_EQ(calls[1].a & 0xFF, 0x0E);
}

}  // namespace
