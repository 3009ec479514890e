// Tests of the translated routines of $04:A800-$04:AFFF: the stage-event check and its far
// entry, the state setter $5C, the repeat detector, the clearance tests, the trigger and the
// idle refill.
#include "game/bank04_part05.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/game/bank04_part05_06_fixture.h"

namespace {

class Bank04Part05Test : public krvtest::Bank04Part0506Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0506Test::SetUp();
    g_cpu.DB = 0x7E;
    stub_state_change();
  }
};

TEST_F(Bank04Part05Test, StageEventCheck) {
  struct Case {
    const char *name;
    uint8_t b1fd1, b1fe1, b1fae, b1f18;
    int dc40;  // -1: not expected to be called; else the carry it answers
    uint8_t want_state, want_1fe1;
    bool cleared;
  };
  const Case cases[] = {
      {"no event bit", 0x00, 0x00, 0x05, 0, -1, 0x00, 0x00, true},
      {"already started", 0x01, 0x02, 0x05, 0, -1, 0x00, 0x02, true},
      {"started", 0x01, 0x00, 0x05, 0, 0, 0x78, 0x02, false},
      {"refused, $0B/3 keeps", 0x01, 0x00, 0x0B, 3, 1, 0x00, 0x00, false},
      {"refused, $0B/2 clears", 0x01, 0x00, 0x0B, 2, 1, 0x00, 0x00, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x04DC40, c.dc40 == 1);
    ram(0x1FD1) = c.b1fd1;
    ram(0x1FE1) = c.b1fe1;
    ram(0x1FAE) = c.b1fae;
    ram(0x1F18) = c.b1f18;
    ram(0x1F45) = ram(0x1F4F) = 4;
    field(0x7D) = 4;
    field(0x02) = 0x30;
    field(0x03) = 2;
    field(0x55) = field(0x2F) = 9;
    EXPECT_EQ(jsr(bank_04_A81C_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04DC40).size(), c.dc40 < 0 ? 0u : 1u);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0x03), 0);
    EXPECT_EQ(ram(0x1FE1), c.want_1fe1);
    uint8_t cnt = c.cleared ? 0 : 4;
    EXPECT_EQ(ram(0x1F45), cnt);
    EXPECT_EQ(ram(0x1F4F), cnt);
    EXPECT_EQ(field(0x7D), cnt);
    EXPECT_EQ(field(0x55), c.want_state == 0x78 ? 9 : 0);
  }
}

TEST_F(Bank04Part05Test, StageEventFarEntry) {
  for (bool started : {false, true}) {
    SCOPED_TRACE(started ? "started" : "cleared");
    SetUp();
    stub_carry(0x04DC40, false);
    ram(0x1FD1) = started ? 0x01 : 0x00;
    ram(0x1FAE) = 0x05;
    ram(0x1F45) = 4;
    ram(0x0A55) = 4;
    g_cpu.D = 0x1D38;
    ram(0x1D38 + 0x7D) = 0x33;
    EXPECT_EQ(jsl(bank_04_A805_M1X1), 0u);
    EXPECT_EQ(g_cpu.D, 0x1D38);
    EXPECT_EQ(ram(0x1D38 + 0x7D), 0x33);
    EXPECT_EQ(ram(0x1F5F) & 0x10, 0x10);
    EXPECT_EQ(ram(0x1F45), started ? 5 : 0);
    EXPECT_EQ(ram(0x0A55), started ? 5 : 0);
    EXPECT_EQ(ram(0x09DA), started ? 0x78 : 0x00);
  }
}

TEST_F(Bank04Part05Test, StateSetterFiveC) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "16-bit index" : "8-bit index");
    SetUp();
    if (wide) cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x10));
    g_cpu.X = wide ? 0x1234 : 0x0034;
    g_cpu.c = 1;
    EXPECT_EQ(jsr(wide ? bank_04_A881_M1X0 : bank_04_A881_M1X1), 0u);
    EXPECT_EQ(field(0x02), 0x5C);
    EXPECT_EQ(g_cpu.X, 0x0034);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x5C);
    EXPECT_TRUE(g_cpu.c);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part05Test, RepeatDetectorOpensTheWindow) {
  struct Case {
    uint8_t bits, want53, want54;
  };
  const Case cases[] = {{0x04, 0x00, 0}, {0x08, 0x08, 2}, {0x09, 0x01, 2},
                        {0x0A, 0x02, 2}, {0x0B, 0x03, 2}, {0x03, 0x03, 2}};
  for (const Case &c : cases) {
    for (uint8_t phase : {0, 1}) {
      SCOPED_TRACE(testing::Message() << int(c.bits) << " phase " << int(phase));
      SetUp();
      field(0x3B) = c.bits;
      field(0x54) = phase;
      EXPECT_EQ(jsr(bank_04_A8C8_M1X1), 0u);
      EXPECT_EQ(field(0x53), c.want53);
      EXPECT_EQ(field(0x54), c.want54 ? c.want54 : phase);
      EXPECT_EQ(field(0x51), c.want54 ? 0x0C : 0);
    }
  }
}

TEST_F(Bank04Part05Test, RepeatDetectorStopsWhileHeld) {
  ram(0x1F36) = 1;
  field(0x3B) = 0x0B;
  EXPECT_EQ(jsr(bank_04_A8C8_M1X1), 0u);
  EXPECT_EQ(field(0x54), 0);
  EXPECT_EQ(field(0x53), 0);
}

TEST_F(Bank04Part05Test, RepeatDetectorSecondPhase) {
  struct Case {
    const char *name;
    uint8_t state, remembered, bits, b2c;
    bool c9e3, ca52;  // the carries the probes answer
    uint8_t want_state, want51, want56;
    size_t ca52_calls;
    bool changed;
  };
  // +$B6 = 0, bit 3 of $1FD1 set, speed +$5C not $0375; phase 2 with +$51 = 5.
  const Case cases[] = {
      {"no common bit", 0x02, 0x01, 0x02, 0, false, false, 0x02, 4, 0, 0, 0},
      {"state $14", 0x02, 0x01, 0x01, 0, false, true, 0x14, 5, 0x0A, 1, 1},
      {"remembered $08, first clear", 0x02, 0x08, 0x08, 0, false, false, 0x02, 4, 0, 1, 0},
      {"both tests refuse", 0x08, 0x01, 0x01, 0x80, true, false, 0x08, 4, 0x0A, 0, 0},
      {"other state", 0x05, 0x01, 0x01, 0x80, false, true, 0x05, 4, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x04C9E3, c.c9e3);
    stub_carry(0x04CA52, c.ca52);
    ram(0x1FD1) = 0x08;
    field(0x02) = c.state;
    field(0x53) = c.remembered;
    field(0x3B) = c.bits;
    field(0x2C) = c.b2c;
    field(0x54) = 2;
    field(0x51) = 5;
    field(0x7E) = 0xFF;
    EXPECT_EQ(jsr(bank_04_A8C8_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0x51), c.want51);
    EXPECT_EQ(field(0x54), 2);
    EXPECT_EQ(field(0x56), c.want56);
    EXPECT_EQ(calls_to(0x04CA52).size(), c.ca52_calls);
    EXPECT_EQ(field(0x7E), c.changed ? 0xBF : 0xFF);
  }
}

TEST_F(Bank04Part05Test, RepeatDetectorSecondTestPicksTheState) {
  // State 8 is refused by the first test; the second one is clear.
  for (uint8_t remembered : {0x01, 0x08}) {
    SCOPED_TRACE(int(remembered));
    SetUp();
    stub_carry(0x04C9E3, false);
    stub_carry(0x04CA52, false);
    ram(0x1FD1) = 0x08;
    field(0x02) = 0x08;
    field(0x53) = remembered;
    field(0x3B) = remembered;
    field(0x54) = 2;
    field(0x51) = 5;
    field(0x7E) = 0x40;
    EXPECT_EQ(jsr(bank_04_A8C8_M1X1), 0u);
    EXPECT_EQ(field(0x02), remembered == 0x08 ? 0x68 : 0x54);
    EXPECT_EQ(field(0x51), 5);
    EXPECT_EQ(field(0x54), 2);
    EXPECT_EQ(field(0x7E), 0x00);
  }
}

TEST_F(Bank04Part05Test, WindowClosesAfterTwelveFrames) {
  field(0x3B) = 0x01;
  ASSERT_EQ(jsr(bank_04_A8C8_M1X1), 0u);
  field(0x3B) = 0;
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(field(0x54), 2);
    ASSERT_EQ(jsr(bank_04_A8C8_M1X1), 0u);
  }
  EXPECT_EQ(field(0x51), 0);
  EXPECT_EQ(field(0x54), 0);
}

TEST_F(Bank04Part05Test, ClearanceTests) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t state, b6, b1fd1, b1fd7, c2;
    uint16_t speed;
    bool probe;
    uint8_t want_a, want_c2;
    size_t probe_calls;
  };
  const Case cases[] = {
      {"first, state 0 clear", bank_04_A93F_M1X1, 0x00, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"first, state $0A probe set", bank_04_A93F_M1X1, 0x0A, 0, 0, 0, 0, 0, true, 1, 0, 1},
      {"first, state 6", bank_04_A93F_M1X1, 0x06, 0, 0, 0, 0, 0, false, 1, 0, 0},
      {"second, appearance", bank_04_A95B_M1X1, 0x06, 1, 0x08, 0x80, 1, 0x0375, false, 1, 1, 0},
      {"second, no bit 3", bank_04_A95B_M1X1, 0x06, 0, 0x00, 0x80, 1, 0x0375, false, 1, 1, 0},
      {"second, state 2", bank_04_A95B_M1X1, 0x02, 0, 0x08, 0x80, 1, 0x0375, false, 1, 1, 0},
      {"second, $0375 allowed", bank_04_A95B_M1X1, 0x06, 0, 0x08, 0x80, 1, 0x0375, false, 0, 0, 1},
      {"second, $0375 used up", bank_04_A95B_M1X1, 0x08, 0, 0x08, 0x80, 0, 0x0375, false, 1, 0, 0},
      {"second, $0375 no bit 7", bank_04_A95B_M1X1, 0x08, 0, 0x08, 0x00, 1, 0x0375, false, 1, 1, 0},
      {"second, other speed", bank_04_A95B_M1X1, 0x08, 0, 0x08, 0x00, 1, 0x0376, false, 0, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x04C9E3, c.probe);
    field(0x02) = c.state;
    field(0xB6) = c.b6;
    ram(0x1FD1) = c.b1fd1;
    ram(0x1FD7) = c.b1fd7;
    field(0xC2) = c.c2;
    set_field_word(0x5C, c.speed);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
    EXPECT_EQ(g_cpu.z, c.want_a == 0);
    EXPECT_EQ(field(0xC2), c.want_c2);
    EXPECT_EQ(calls_to(0x04C9E3).size(), c.probe_calls);
  }
}

TEST_F(Bank04Part05Test, Trigger) {
  struct Case {
    const char *name;
    uint8_t b1f36, b3a, state, b2c, b37;
    bool ca52;
    uint8_t want_state, want56, want7e;
    size_t ca52_calls;
  };
  // The box probe is clear; +$B6 = 0 and bit 3 of $1FD1 set.
  const Case cases[] = {
      {"held", 1, 0x80, 0x02, 0, 0, true, 0x02, 0, 0x00, 0},
      {"no bit 7", 0, 0x7F, 0x02, 0, 0, true, 0x02, 0, 0x00, 0},
      {"state 4", 0, 0x80, 0x04, 0, 0, true, 0x14, 0, 0x40, 0},
      {"state 2 probe", 0, 0x80, 0x02, 0, 0, true, 0x14, 0x0A, 0x40, 1},
      {"state $12, +$2C", 0, 0x80, 0x12, 0x80, 0, false, 0x12, 0x0A, 0x00, 0},
      {"state 8 to $54", 0, 0x80, 0x08, 0, 0x00, false, 0x54, 0, 0x40, 1},
      {"state 8 to $68", 0, 0x80, 0x08, 0, 0x08, false, 0x68, 0, 0x40, 1},
      {"both refuse", 0, 0x80, 0x10, 0, 0, true, 0x10, 0x0A, 0x00, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub_carry(0x04C9E3, false);
    stub_carry(0x04CA52, c.ca52);
    ram(0x1F36) = c.b1f36;
    ram(0x1FD1) = 0x08;
    field(0x3A) = c.b3a;
    field(0x02) = c.state;
    field(0x2C) = c.b2c;
    field(0x37) = c.b37;
    EXPECT_EQ(jsr(bank_04_A994_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0x56), c.want56);
    EXPECT_EQ(field(0x7E), c.want7e);
    EXPECT_EQ(calls_to(0x04CA52).size(), c.ca52_calls);
  }
}

TEST_F(Bank04Part05Test, IdleRefillSteps) {
  struct Case {
    const char *name;
    uint8_t hp, limit;
    uint8_t counters[4];
    uint8_t want_hp;
    uint8_t want_counters[4];
    bool queued;
  };
  const Case cases[] = {
      {"hit point", 0x05, 0x10, {0, 0, 0, 0}, 0x06, {0, 0, 0, 0}, true},
      {"bit 7 carried", 0x85, 0x10, {0, 0, 0, 0}, 0x86, {0, 0, 0, 0}, true},
      {"counter byte", 0x10, 0x10, {0x00, 0x8E, 0x83, 0x80}, 0x10, {0x00, 0x8E, 0x84, 0x80}, true},
      {"nothing to raise", 0x10, 0x10, {0x00, 0x8E, 0x7F, 0xFF}, 0x10, {0x00, 0x8E, 0x7F, 0xFF}, false},
      {"signed difference", 0x10, 0x90, {0, 0, 0, 0}, 0x11, {0, 0, 0, 0}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x02D873, 3, krvtest::free_slot_finder(0x0B48, 12, 32, true));
    ram(0x1FD7) = 0x10;
    ram(0x1FD2) = c.limit;
    field(0x27) = c.hp;
    for (int i = 0; i < 4; i++) ram(0x1FB7 + i) = c.counters[i];
    field(0xC1) = 1;
    set_field_word(0xBF, 1);
    EXPECT_EQ(jsr(bank_04_A9E0_M1X1), 0u);
    EXPECT_EQ(field_word(0xBF), 0x00B4);
    EXPECT_EQ(field(0x27), c.want_hp);
    for (int i = 0; i < 4; i++) EXPECT_EQ(ram(0x1FB7 + i), c.want_counters[i]) << i;
    EXPECT_EQ(calls_to(0x01802B).size(), c.queued ? 1u : 0u);
    if (c.queued) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x16);
    }
    EXPECT_EQ(ram(0x0B48 + 0x0A), c.queued ? 0x07 : 0x00);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part05Test, IdleRefillTiming) {
  stub(0x01802B, 3);
  stub(0x02D873, 3, krvtest::free_slot_finder(0x0B48, 12, 32, true));
  ram(0x1FD7) = 0x10;
  ram(0x1FD2) = 0x40;
  field(0x27) = 0;
  std::vector<int> steps;
  for (int frame = 1; frame <= 700; frame++) {
    if (frame == 100) field(0x36) = 1;  // one failing frame restarts the wait
    ASSERT_EQ(jsr(bank_04_A9E0_M1X1), 0u);
    if (frame == 1) {
      EXPECT_EQ(field_word(0xBF), 307);
    }
    if (frame == 100) {
      EXPECT_EQ(field(0xC1), 0);
      EXPECT_EQ(field_word(0xBF), 0);
      field(0x36) = 0;
    }
    if (calls_to(0x01802B).size() > steps.size()) steps.push_back(frame);
  }
  EXPECT_EQ(steps, (std::vector<int>{100 + 308, 100 + 488}));
}

TEST_F(Bank04Part05Test, ModeZeroStartAndStop) {
  struct Case {
    const char *name;
    uint8_t code, state, sel, ac, mode;
    uint8_t want_mode, want_ac;
    bool started, spawned, cleared;
  };
  const Case cases[] = {
      {"code $40 forces mode 0, stop", 0x40, 0x00, 0x12, 0x84, 4, 0, 0x20, false, false, true},
      {"stop with bit $04 clear", 0x41, 0x00, 0x12, 0x80, 0, 0, 0x20, false, false, false},
      {"start with $DC", 0xDC, 0x00, 0x12, 0x00, 0, 2, 0x86, true, true, false},
      {"start, bit $04 already set", 0x5C, 0x00, 0x12, 0x04, 0, 2, 0x86, true, false, false},
      {"state $2C", 0x5C, 0x2C, 0x12, 0x00, 0, 0, 0x00, false, false, false},
      {"selection not $12", 0x5C, 0x00, 0x10, 0x00, 0, 0, 0x00, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    stub(0x02D873, 3, krvtest::free_slot_finder(0x0B48, 12, 32, true));
    ram(0x1FCC) = c.code;
    ram(0x1FB2) = 0x80;
    field(0x02) = c.state;
    field(0x33) = c.sel;
    field(0xAC) = c.ac;
    field(0xBE) = c.mode;
    field(0x57) = 9;
    for (int f : {0x8E, 0x8F, 0xB7, 0x5A, 0x5B, 0x82}) field(f) = 3;
    EXPECT_EQ(jsr(bank_04_AA46_M1X1), 0u);
    EXPECT_EQ(field(0xBE), c.want_mode);
    EXPECT_EQ(field(0xAC), c.want_ac);
    EXPECT_EQ(calls_to(0x01802B).size(), c.started ? 1u : 0u);
    EXPECT_EQ(ram(0x0B48 + 0x0A), c.spawned ? 0x07 : 0x00);
    EXPECT_EQ(calls_to(0x01805B).empty(), !c.cleared);
    EXPECT_EQ(field(0x8E), c.cleared ? 0 : 3);
    if (c.started) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x02);
      EXPECT_EQ(field(0x57), 0);
      EXPECT_EQ(field(0x5A), 4);
      EXPECT_EQ(field(0x5B), 4);
      EXPECT_EQ(field(0x82), 8);
    }
  }
}

TEST_F(Bank04Part05Test, ModesFourAndSix) {
  struct Case {
    const char *name;
    uint8_t mode, state, b8e, b8f, bb7;
    uint8_t want_mode;
    bool started;
  };
  const Case cases[] = {
      {"mode 4 waits", 4, 0x00, 0, 0, 1, 4, false},  {"mode 4 to 2", 4, 0x00, 0, 0, 0, 2, false},
      {"mode 6 in $22", 6, 0x22, 1, 0, 0, 6, false}, {"mode 6 to 2", 6, 0x00, 1, 0, 0, 2, true},
      {"mode 6 to 4", 6, 0x00, 0, 0, 0, 4, true},    {"odd 5 runs mode 4", 5, 0x00, 0, 0, 0, 2, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x02D873, 3, krvtest::free_slot_finder(0x0B48, 12, 32, true));
    ram(0x1FCC) = 0x01;
    field(0xBE) = c.mode;
    field(0x02) = c.state;
    field(0x8E) = c.b8e;
    field(0x8F) = c.b8f;
    field(0xB7) = c.bb7;
    field(0xAC) = 0x04;
    EXPECT_EQ(jsr(bank_04_AA46_M1X1), 0u);
    EXPECT_EQ(field(0xBE), c.want_mode);
    EXPECT_EQ(calls_to(0x01802B).size(), c.started ? 1u : 0u);
    EXPECT_EQ(field(0xAC), c.started ? 0x86 : 0x04);
  }
}

TEST_F(Bank04Part05Test, ModeTwo) {
  struct Case {
    const char *name;
    uint8_t state, b6e, a3, b7d, b37, b1fb2;
    uint8_t want_mode, want_state, want_ac, want8e, wantb7;
    size_t sounds;
  };
  const Case cases[] = {
      {"held by +$6E", 0x00, 1, 0, 0, 0x40, 0x80, 2, 0x00, 0x00, 9, 9, 0},
      {"request pending", 0x00, 0, 0x80, 0, 0x40, 0x80, 2, 0x00, 0x00, 9, 9, 0},
      {"blocked state $4E", 0x4E, 0, 0, 0, 0x40, 0x80, 2, 0x4E, 0x00, 9, 9, 0},
      {"+$7D set", 0x00, 0, 0, 1, 0x40, 0x80, 2, 0x00, 0x20, 9, 9, 0},
      {"no hold bit", 0x00, 0, 0, 0, 0x00, 0x80, 2, 0x00, 0x00, 9, 9, 0},
      {"state 0 to $4A", 0x00, 0, 0, 0, 0x40, 0x80, 4, 0x4A, 0x01, 2, 2, 0},
      {"state $12", 0x12, 0, 0, 0, 0x40, 0x00, 4, 0x12, 0x09, 0, 0, 1},
      {"state $2A to $4E", 0x2A, 0, 0, 0, 0x40, 0x00, 4, 0x4E, 0x01, 2, 0, 0},
      {"other state", 0x30, 0, 0, 0, 0x40, 0x80, 2, 0x30, 0x01, 2, 2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    ram(0x1FCC) = 0x01;
    ram(0x1FB2) = c.b1fb2;
    field(0xBE) = 2;
    field(0x02) = c.state;
    field(0x6E) = c.b6e;
    field(0xA3) = c.a3;
    field(0x7D) = c.b7d;
    field(0x37) = c.b37;
    field(0x8E) = field(0x8F) = field(0xB7) = field(0x90) = 9;
    EXPECT_EQ(jsr(bank_04_AA46_M1X1), 0u);
    EXPECT_EQ(field(0xBE), c.want_mode);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0xAC), c.want_ac);
    EXPECT_EQ(field(0x8E), c.want8e);
    EXPECT_EQ(field(0xB7), c.wantb7);
    EXPECT_EQ(calls_to(0x01802B).size(), c.sounds);
    if (c.sounds) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x05);
      EXPECT_EQ(field(0x59), 6);
      EXPECT_EQ(field(0xA9), 8);
    }
    if (c.want_state != c.state) {
      EXPECT_EQ(field(0x90), 0);
    }
  }
}

TEST_F(Bank04Part05Test, StateSetsAnswerInTheFlags) {
  const uint8_t set_a[] = {0x00, 0x02, 0x04, 0x0A, 0x10, 0x12, 0x14, 0x68, 0x6A, 0x20, 0x54, 0x56};
  const uint8_t set_b[] = {0x06, 0x08, 0x24, 0x26, 0x28, 0x2A};
  for (int v = 0; v < 256; v++) {
    for (bool carry_in : {false, true}) {
      SCOPED_TRACE(testing::Message() << "state " << v << " carry " << carry_in);
      SetUp();
      field(0x02) = (uint8_t)v;
      bool in_a = std::find(std::begin(set_a), std::end(set_a), v) != std::end(set_a);
      bool in_b = std::find(std::begin(set_b), std::end(set_b), v) != std::end(set_b);
      g_cpu.c = carry_in;
      g_cpu.v = 1;
      ASSERT_EQ(jsr(bank_04_ADEB_M1X1), 0u);
      EXPECT_EQ(g_cpu.z, in_a);
      EXPECT_EQ(g_cpu.v, v == 0x10 || v == 0x12);
      EXPECT_EQ(g_cpu.A & 0xFF, v);
      EXPECT_EQ(g_cpu.c, v == 0 ? carry_in : (in_a || v >= 0x56));
      g_cpu.c = carry_in;
      g_cpu.v = 1;
      ASSERT_EQ(jsr(bank_04_AE1F_M1X1), 0u);
      EXPECT_EQ(g_cpu.z, in_b);
      EXPECT_TRUE(g_cpu.v);
      EXPECT_EQ(g_cpu.c, in_b || v >= 0x2A);
      EXPECT_EQ(g_cpu.n, !in_b && (((v - 0x2A) & 0x80) != 0));
    }
  }
}

TEST_F(Bank04Part05Test, GuardedColourReload) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    bool x16;
    uint8_t ac, b7;
    bool reload;
  };
  const Case cases[] = {
      {"AD88 bit 7", bank_04_AD88_M1X0, true, 0x80, 0, false},
      {"AD88 +$B7", bank_04_AD88_M1X0, true, 0x7F, 1, false},
      {"AD88 reload", bank_04_AD88_M1X0, true, 0x00, 0, true},
      {"AD9C bit 7", bank_04_AD9C_M1X1, false, 0x80, 0, false},
      {"AD9C +$B7 not read", bank_04_AD9C_M1X1, false, 0x7F, 1, true},
      {"AD9C 16-bit X", bank_04_AD9C_M1X0, true, 0x7F, 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01805B, 3, [](CpuState *cpu) { cpu->c = 0; });
    if (c.x16) cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x10));
    g_cpu.X = c.x16 ? 0x0D18 : 0x0018;
    g_cpu.c = 1;
    uint8_t p = cpu_pack_p(&g_cpu);
    uint16_t s = g_cpu.S;
    field(0xAC) = c.ac;
    field(0xB7) = c.b7;
    field(0x5A) = field(0x5B) = 5;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.X, c.x16 ? 0x0D18 : 0x0018);
    EXPECT_EQ(cpu_pack_p(&g_cpu), p);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(calls_to(0x01805B).empty(), !c.reload);
    EXPECT_EQ(field(0x5A), c.reload ? 0 : 5);
    EXPECT_EQ(field(0x5B), c.reload ? 0 : 5);
    if (c.ac == 0x80) {
      EXPECT_EQ(g_cpu.A & 0xFF, 0x80);
    }
  }
}

TEST_F(Bank04Part05Test, StateSettersKeepTheCarry) {
  struct Case {
    RecompEntryFn fn;
    uint8_t state;
  };
  const Case cases[] = {{bank_04_A873_M1X1, 0x4A}, {bank_04_A888_M1X1, 0x4E}, {bank_04_A8BA_M1X1, 0x2A}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.state));
    SetUp();
    g_cpu.c = 1;
    field(0x03) = 5;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x03), 0);
    EXPECT_EQ(g_cpu.A & 0xFF, c.state);
    EXPECT_TRUE(g_cpu.c);
    EXPECT_FALSE(g_cpu.z);
  }
}

TEST_F(Bank04Part05Test, HoldStagesZeroTwelveAndTwo) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t stage, b37, b57, b8f, bb7, b87;
    uint8_t want_stage, want57, want5a, wanta5;
    bool sound, spawn;
  };
  const Case cases[] = {
      {"0 arms", bank_04_ABC3_M1X1, 0, 0x40, 7, 0, 0, 0, 2, 0, 9, 0, false, false},
      {"0 with +$B7", bank_04_ABC3_M1X1, 0, 0x40, 7, 0, 1, 0, 0, 0, 9, 0, false, false},
      {"12 waits", bank_04_AD6F_M1X1, 12, 0, 7, 0, 1, 0, 12, 7, 9, 0, false, false},
      {"12 ends", bank_04_AD6F_M1X1, 12, 0, 7, 0, 0, 0, 0, 7, 9, 0, false, false},
      {"2 released", bank_04_ABD6_M1X1, 2, 0x00, 7, 0, 0, 0, 0, 7, 9, 0, false, false},
      {"2 counting", bank_04_ABD6_M1X1, 2, 0x40, 0x12, 0, 0, 0, 2, 0x13, 9, 0, false, false},
      {"2 wraps", bank_04_ABD6_M1X1, 2, 0x40, 0xFF, 0, 0, 0, 2, 0x00, 9, 0, false, false},
      {"2 threshold", bank_04_ABD6_M1X1, 2, 0x40, 0x13, 0, 0, 0, 4, 0x14, 4, 1, true, true},
      {"2 threshold, +$8F", bank_04_ABD6_M1X1, 2, 0x40, 0x13, 1, 0, 0, 4, 0x14, 9, 1, true, true},
      {"2 threshold, +$87 bit 0", bank_04_ABD6_M1X1, 2, 0x40, 0x13, 0, 0, 1, 4, 0x14, 4, 0, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x02D873, 3, krvtest::free_slot_finder(0x0B48, 12, 32, true));
    field(0x58) = c.stage;
    field(0x37) = c.b37;
    field(0x57) = c.b57;
    field(0x8F) = c.b8f;
    field(0xB7) = c.bb7;
    field(0x87) = c.b87;
    field(0x5A) = field(0x5B) = 9;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x58), c.want_stage);
    EXPECT_EQ(field(0x57), c.want57);
    EXPECT_EQ(field(0x5A), c.want5a);
    EXPECT_EQ(field(0xA5), c.wanta5);
    EXPECT_EQ(calls_to(0x01802B).size(), c.sound ? 1u : 0u);
    EXPECT_EQ(ram(0x0B48 + 0x0A), c.spawn ? 0x01 : 0x00);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part05Test, HoldStagesFourAndSix) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t b37, b57, b8f, state, b6, b33, b1fb2, b1fd1;
    uint8_t want_stage, want59, want5a, want82, wantb7;
    bool released;
  };
  const Case cases[] = {
      {"4 release kept", bank_04_AC10_M1X1, 0, 0, 1, 0x16, 0, 0, 0, 0, 0, 9, 9, 9, 9, true},
      {"4 release", bank_04_AC10_M1X1, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 2, 0, 9, 9, true},
      {"4 threshold", bank_04_AC10_M1X1, 0x40, 0x4F, 1, 0x10, 0, 0, 0, 0, 6, 9, 2, 9, 9, false},
      {"4 counting", bank_04_AC10_M1X1, 0x40, 0x40, 1, 0x10, 0, 0, 0, 0, 4, 9, 9, 9, 9, false},
      {"6 into 12", bank_04_AC46_M1X1, 0, 0, 0, 0x10, 0, 0, 0x80, 0, 12, 8, 1, 8, 1, true},
      {"6 +$33 blocks 12", bank_04_AC46_M1X1, 0, 0, 0, 0x10, 0, 1, 0x80, 0, 0, 8, 0, 9, 9, true},
      {"6 bit 1 blocks 12", bank_04_AC46_M1X1, 0, 0, 0, 0x10, 0, 0, 0x80, 0x02, 0, 8, 0, 9, 9, true},
      {"6 listed state", bank_04_AC46_M1X1, 0, 0, 0, 0x42, 0, 0, 0x80, 0, 0, 9, 0, 9, 9, true},
      {"6 held, no advance", bank_04_AC46_M1X1, 0x40, 0x8B, 0, 0x10, 0, 0, 0, 0, 6, 9, 9, 9, 9, false},
      {"6 threshold", bank_04_AC46_M1X1, 0x40, 0x8B, 0, 0x10, 1, 0, 0, 0, 8, 9, 1, 0x0C, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    field(0x58) = c.fn == bank_04_AC10_M1X1 ? 4 : 6;
    field(0x37) = c.b37;
    field(0x57) = c.b57;
    field(0x8F) = c.b8f;
    field(0x02) = c.state;
    field(0xB6) = c.b6;
    field(0x33) = c.b33;
    ram(0x1FB2) = c.b1fb2;
    ram(0x1FD1) = c.b1fd1;
    field(0x59) = field(0x5A) = field(0x5B) = field(0x82) = field(0xB7) = field(0xA9) = 9;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x58), c.want_stage);
    EXPECT_EQ(field(0x59), c.want59);
    EXPECT_EQ(field(0xA9), c.want59 == 9 ? 9 : 0);
    EXPECT_EQ(field(0x5A), c.want5a);
    EXPECT_EQ(field(0x5B), c.want5a);
    EXPECT_EQ(field(0x82), c.want82);
    EXPECT_EQ(field(0xB7), c.wantb7);
    EXPECT_EQ(calls_to(0x01802B).size(), c.released ? 1u : 0u);
    EXPECT_EQ(field(0xAC), c.released ? 0x00 : 0x20);
  }
}

TEST_F(Bank04Part05Test, ListedStatesAndRelease) {
  const uint8_t listed[] = {0x0E, 0x16, 0x18, 0x1C, 0x22, 0x2E, 0x36, 0x42};
  for (int v = 0; v < 256; v++) {
    SCOPED_TRACE(v);
    SetUp();
    field(0x02) = (uint8_t)v;
    ASSERT_EQ(jsr(bank_04_ADCA_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, std::find(std::begin(listed), std::end(listed), v) != std::end(listed));
  }
  struct Case {
    uint8_t b33, state;
    uint8_t want_a, want59, want58;
  };
  const Case cases[] = {{0, 0x10, 0, 9, 9}, {1, 0x0E, 1, 9, 0}, {1, 0x10, 1, 4, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "release " << int(c.b33) << "/" << int(c.state));
    SetUp();
    field(0x33) = c.b33;
    field(0x02) = c.state;
    for (int f : {0x5A, 0x5B, 0x8E, 0x8F, 0xB7, 0x58, 0x59, 0xA9}) field(f) = 9;
    EXPECT_EQ(jsr(bank_04_ADAC_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
    EXPECT_EQ(g_cpu.z, c.want_a == 0);
    EXPECT_EQ(field(0x59), c.want59);
    EXPECT_EQ(field(0x58), c.want58);
    uint8_t cleared = c.b33 ? 0 : 9;
    for (int f : {0x5A, 0x5B, 0x8E, 0x8F, 0xB7}) EXPECT_EQ(field(f), cleared) << f;
  }
}

TEST_F(Bank04Part05Test, EndOfHoldEffects) {
  struct Case {
    uint8_t ac, b87, want87;
    bool runs;
  };
  const Case cases[] = {{0x80, 0xC1, 0xC1, false}, {0x7F, 0xC1, 0x81, true}, {0x00, 0x00, 0x00, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.ac));
    SetUp();
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    field(0xAC) = c.ac;
    field(0x87) = c.b87;
    EXPECT_EQ(jsr(bank_04_AD76_M1X1), 0u);
    EXPECT_EQ(field(0x87), c.want87);
    EXPECT_EQ(calls_to(0x01802B).size(), c.runs ? 1u : 0u);
    EXPECT_EQ(calls_to(0x01805B).empty(), !c.runs);
    if (c.runs) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x03);
    }
  }
}

TEST_F(Bank04Part05Test, ColourFlasher) {
  struct Case {
    const char *name;
    uint8_t b5b, b5a, b82;
    uint16_t entry;
    uint8_t want5a, want82;
    bool own_set, list;
  };
  const Case cases[] = {
      {"off", 0, 1, 0, 0x0006, 1, 0, false, false},      {"counting", 4, 3, 0, 0x0006, 2, 0, false, false},
      {"wraps", 4, 0, 0, 0x0006, 0xFF, 0, false, false}, {"list", 4, 1, 0, 0x0006, 2, 2, false, true},
      {"own set", 4, 1, 2, 0x0000, 2, 0, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01804A, 3, [](CpuState *cpu) { cpu->wram[0x00A1] = 1; });
    stub(0x01805B, 3);
    stub(0x01802B, 3);
    set_ram_word(0xB3B4 + c.b82, c.entry);
    field(0x5B) = c.b5b;
    field(0x5A) = c.b5a;
    field(0x82) = c.b82;
    ram(0x00A2) = 0;
    ram(0x00A3) = 0x77;
    EXPECT_EQ(jsr(bank_04_AF13_M1X1), 0u);
    EXPECT_EQ(field(0x5A), c.want5a);
    EXPECT_EQ(field(0x82), c.want82);
    EXPECT_EQ(calls_to(0x01805B).size(), c.own_set ? 1u : 0u);
    ASSERT_EQ(calls_to(0x01804A).size(), c.list ? 1u : 0u);
    if (c.list) {
      EXPECT_EQ(calls_to(0x01804A)[0].y, c.entry);
      EXPECT_EQ(calls_to(0x01804A)[0].x, 0x0010);
      EXPECT_EQ(ram(0x00A1), 0);
      EXPECT_EQ(ram(0x00A2), 1);
      EXPECT_EQ(ram(0x00A3), 0x77);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part05Test, FlasherRequest) {
  struct Case {
    uint8_t b5b, b8e, b8f, bb7, hp, frame;
    bool queued;
  };
  const Case cases[] = {{1, 0, 0, 2, 0x05, 0x30, true},  {1, 0, 0, 2, 0x05, 0x31, false},
                        {1, 0, 0, 2, 0x80, 0x30, false}, {2, 0, 0, 2, 0x05, 0x30, false},
                        {1, 1, 0, 2, 0x05, 0x30, false}, {1, 0, 0, 0, 0x05, 0x30, false},
                        {1, 0, 3, 0, 0x05, 0x30, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.b5b) << " " << int(c.hp) << " " << int(c.frame));
    SetUp();
    stub(0x01802B, 3);
    field(0x5B) = c.b5b;
    field(0x5A) = 5;
    field(0x8E) = c.b8e;
    field(0x8F) = c.b8f;
    field(0xB7) = c.bb7;
    field(0x27) = c.hp;
    ram(0x09CC) = c.frame;
    EXPECT_EQ(jsr(bank_04_AF13_M1X1), 0u);
    ASSERT_EQ(calls_to(0x01802B).size(), c.queued ? 1u : 0u);
    if (c.queued) {
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x07);
    }
  }
}

TEST_F(Bank04Part05Test, HoldStagesEightAndTen) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t b37, b57, b33, state, b6, b8f, bb7, b1fb2;
    uint8_t want_stage, want_state, want59, wanta9, want8e, wantb7, want82, want57;
  };
  const Case cases[] = {
      {"8 counting", bank_04_ACB8_M1X1, 0x40, 0x10, 0, 0x10, 0, 9, 9, 0, 8, 0x10, 9, 9, 9, 9, 9, 0x11},
      {"8 threshold +$B6", bank_04_ACB8_M1X1, 0x40, 0xC7, 2, 0x10, 3, 9, 9, 0, 10, 0x10, 9, 9, 2, 3, 8, 0xC8},
      {"8 threshold $1FB2", bank_04_ACB8_M1X1, 0x40, 0xC7, 0, 0x10, 0, 9, 9, 0x85, 10, 0x10, 9, 9, 2, 0x85, 8, 0xC8},
      {"8 threshold plain", bank_04_ACB8_M1X1, 0x40, 0xC7, 0, 0x10, 0, 9, 9, 0x05, 10, 0x10, 9, 9, 2, 9, 4, 0xC8},
      {"8 threshold +$33", bank_04_ACB8_M1X1, 0x40, 0xC7, 2, 0x10, 0, 9, 9, 0x85, 10, 0x10, 9, 9, 2, 9, 9, 0xC8},
      {"8 release $10", bank_04_ACB8_M1X1, 0, 0x10, 0, 0x10, 0, 9, 9, 0, 0, 0x10, 6, 8, 0, 9, 9, 0x10},
      {"8 release $00", bank_04_ACB8_M1X1, 0, 0x10, 0, 0x00, 0, 9, 9, 0, 0, 0x4A, 9, 9, 9, 9, 9, 0x10},
      {"8 release $06", bank_04_ACB8_M1X1, 0, 0x10, 0, 0x06, 0, 9, 9, 0, 0, 0x4E, 9, 9, 9, 9, 9, 0x10},
      {"8 release $30", bank_04_ACB8_M1X1, 0, 0x10, 0, 0x30, 0, 9, 9, 0, 0, 0x30, 9, 9, 0, 9, 9, 0x10},
      {"8 release +$33", bank_04_ACB8_M1X1, 0, 0x10, 1, 0x30, 0, 9, 9, 0, 0, 0x30, 4, 0, 0, 0, 9, 0x10},
      {"10 held", bank_04_AD28_M1X1, 0x40, 0x10, 0, 0x10, 0, 9, 9, 0, 10, 0x10, 9, 9, 9, 9, 9, 0xC9},
      {"10 release $12 to 12", bank_04_AD28_M1X1, 0, 0x10, 0, 0x12, 0, 9, 2, 0, 12, 0x12, 6, 8, 0, 2, 9, 0xC9},
      {"10 release $12 to 0", bank_04_AD28_M1X1, 0, 0x10, 0, 0x12, 0, 9, 0, 0, 0, 0x12, 6, 8, 0, 0, 9, 0xC9},
      {"10 release $00", bank_04_AD28_M1X1, 0, 0x10, 0, 0x00, 0, 9, 9, 0, 12, 0x4A, 9, 9, 9, 9, 9, 0xC9},
      {"10 release +$33", bank_04_AD28_M1X1, 0, 0x10, 1, 0x30, 0, 9, 9, 0, 0, 0x30, 4, 0, 0, 0, 9, 0xC9},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    field(0x58) = c.fn == bank_04_ACB8_M1X1 ? 8 : 10;
    field(0x37) = c.b37;
    field(0x57) = c.b57;
    field(0x33) = c.b33;
    field(0x02) = c.state;
    field(0xB6) = c.b6;
    field(0x8F) = c.b8f;
    field(0xB7) = c.bb7;
    ram(0x1FB2) = c.b1fb2;
    field(0x59) = field(0xA9) = field(0x8E) = field(0x82) = 9;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x58), c.want_stage);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0x59), c.want59);
    EXPECT_EQ(field(0xA9), c.wanta9);
    EXPECT_EQ(field(0x8E), c.want8e);
    EXPECT_EQ(field(0xB7), c.wantb7);
    EXPECT_EQ(field(0x82), c.want82);
    EXPECT_EQ(field(0x57), c.want57);
  }
}

TEST_F(Bank04Part05Test, TriggerAndEndChecks) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t b6, b1fd1, b1fb2, state, b8f, bb7, b7d, b33, ac;
    uint8_t want_state, want_ac, want59, wantb7;
    bool reload;
  };
  // +$6E = 0, bit 6 of +$3B set, +$8E = +$59 = 0 throughout.
  const Case cases[] = {
      {"trigger, no gate", bank_04_AE38_M1X1, 0, 0xFD, 0, 0x00, 1, 0, 0, 0, 0, 0x00, 0, 0, 0, false},
      {"trigger to $4C", bank_04_AE38_M1X1, 0, 0x02, 0, 0x00, 1, 0, 0, 0, 0, 0x4C, 0, 0, 0, false},
      {"trigger to $50", bank_04_AE38_M1X1, 1, 0, 0, 0x06, 1, 0, 0, 0x12, 0, 0x50, 0, 0, 0, false},
      {"trigger, +$33 = 5", bank_04_AE38_M1X1, 1, 0, 0, 0x00, 1, 0, 0, 5, 0, 0x00, 0, 0, 0, false},
      {"trigger, +$8F = 0", bank_04_AE38_M1X1, 1, 0, 0, 0x00, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, false},
      {"trigger, other", bank_04_AE38_M1X1, 1, 0, 0, 0x30, 1, 0, 0, 0, 0, 0x30, 0, 0, 0, false},
      {"end, no gate", bank_04_AEBD_M1X1, 0, 0, 0x7F, 0x00, 0, 1, 0, 0, 0, 0x00, 0, 0, 1, false},
      {"end, bit 5", bank_04_AEBD_M1X1, 1, 0, 0, 0x00, 0, 1, 0, 0, 0x20, 0x00, 0x20, 0, 1, false},
      {"end, +$7D", bank_04_AEBD_M1X1, 1, 0, 0, 0x00, 0, 1, 1, 0, 0, 0x00, 0x20, 0, 1, false},
      {"end $12", bank_04_AEBD_M1X1, 1, 0, 0, 0x12, 0, 1, 0, 0, 0, 0x12, 0, 0x20, 0, true},
      {"end to $5C", bank_04_AEBD_M1X1, 0, 0, 0x80, 0x00, 0, 1, 0, 0x12, 0, 0x5C, 0, 0, 0, true},
      {"end to $5E", bank_04_AEBD_M1X1, 1, 0, 0, 0x08, 0, 1, 0, 0, 0, 0x5E, 0, 0, 0, true},
      {"end, other", bank_04_AEBD_M1X1, 1, 0, 0, 0x30, 0, 1, 0, 0, 0, 0x30, 0, 0, 0, true},
      {"end, +$33 = 1", bank_04_AEBD_M1X1, 1, 0, 0, 0x00, 0, 1, 0, 1, 0, 0x00, 0, 0, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01805B, 3);
    field(0xB6) = c.b6;
    ram(0x1FD1) = c.b1fd1;
    ram(0x1FB2) = c.b1fb2;
    field(0x02) = c.state;
    field(0x8F) = c.b8f;
    field(0xB7) = c.bb7;
    field(0x7D) = c.b7d;
    field(0x33) = c.b33;
    field(0xAC) = c.ac;
    field(0x3B) = 0x40;
    field(0x90) = 9;
    field(0x5A) = 5;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(field(0xAC), c.want_ac);
    EXPECT_EQ(field(0x59), c.want59);
    EXPECT_EQ(field(0xB7), c.wantb7);
    EXPECT_EQ(calls_to(0x01805B).empty(), !c.reload);
    EXPECT_EQ(field(0x5A), c.reload ? 0 : 5);
    if (c.want_state == 0x4C || c.want_state == 0x50) {
      EXPECT_EQ(field(0x90), 0);
    }
  }
}

TEST_F(Bank04Part05Test, HoldDispatcher) {
  struct Case {
    const char *name;
    uint8_t b7d, b6, b33, b7c, b1f36, b87, a3, stage;
    uint8_t want_stage, want87;
    size_t sounds;
  };
  // Stage 0 arms with the hold bit set; +$8F = +$B7 = 0.
  const Case cases[] = {
      {"+$7D holds", 1, 0, 0, 1, 1, 0x41, 0, 0, 0, 0x41, 0},
      {"dispatch", 0, 1, 1, 0, 0, 0x41, 0, 0, 2, 0x41, 0},
      {"selection $12 holds", 0, 1, 0x12, 0, 0, 0x41, 0, 0, 0, 0x41, 0},
      {"request $8E holds", 0, 1, 1, 0, 0, 0x41, 0x8E, 0, 0, 0x41, 0},
      {"cancel by +$33", 0, 0, 1, 0, 0, 0x41, 0, 4, 0, 0x01, 1},
      {"cancel by +$7C", 0, 1, 1, 1, 0, 0x01, 0, 4, 0, 0x01, 0},
      {"cancel by $1F36", 0, 1, 0, 0, 1, 0x41, 0, 4, 0, 0x01, 1},
      {"odd stage 1", 0, 1, 0, 0, 0, 0, 0, 1, 2, 0, 0},
      {"odd stage 13", 0, 1, 0, 0, 0, 0, 0, 13, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    ram(0x1FB2) = 0x7F;
    ram(0x1FD1) = 0xFD;
    field(0x7D) = c.b7d;
    field(0xB6) = c.b6;
    field(0x33) = c.b33;
    field(0x7C) = c.b7c;
    ram(0x1F36) = c.b1f36;
    field(0x87) = c.b87;
    field(0xA3) = c.a3;
    field(0x58) = c.stage;
    field(0x37) = 0x40;
    field(0x3B) = 0;
    field(0xAC) = 0x20;
    EXPECT_EQ(jsr(bank_04_AB61_M1X1), 0u);
    EXPECT_EQ(field(0x58), c.want_stage);
    EXPECT_EQ(field(0x87), c.want87);
    EXPECT_EQ(calls_to(0x01802B).size(), c.sounds);
  }
}

TEST_F(Bank04Part05Test, SpeedFromTheStateTable) {
  struct Case {
    const char *name;
    bool a16;
    uint8_t state, step, facing;
    uint8_t want_x;
    uint16_t want1a;
  };
  const Case cases[] = {
      {"state $0C facing", false, 0x0C, 7, 0x40, 0x24, 0x0180},
      {"state $0C back", false, 0x0C, 7, 0x00, 0x24, 0xFE80},
      {"state $0C, 16-bit A", true, 0x0C, 7, 0xBF, 0x24, 0xFE80},
      {"state $56 wraps", false, 0x56, 0, 0x40, 0x02, 0x1111},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0xB272 + 0x24, 0x0180);
    set_ram_word(0xB274 + 0x24, 0x0420);
    ram(0xB276 + 0x24) = 0x33;
    set_ram_word(0xB272 + 0x02, 0x1111);
    set_ram_word(0xB274 + 0x02, 0x2222);
    ram(0xB276 + 0x02) = 0x44;
    if (c.a16) {
      cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x20));
    }
    field(0x02) = c.state;
    field(0x03) = c.step;
    field(0x69) = c.facing;
    EXPECT_EQ(jsr(c.a16 ? bank_04_AF67_M0X1 : bank_04_AF67_M1X1), 0u);
    EXPECT_EQ(g_cpu.X, c.want_x);
    EXPECT_EQ(field_word(0x1A), c.want1a);
    EXPECT_EQ(field_word(0x1C), c.want_x == 0x24 ? 0x0420 : 0x2222);
    EXPECT_EQ(field(0x1E), c.want_x == 0x24 ? 0x33 : 0x44);
    EXPECT_EQ(ram(0x0000), c.state);
    if (c.a16) {
      EXPECT_EQ(ram(0x0001), c.step);
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part05Test, SpeedFromOffsetAndClass) {
  set_ram_word(0xB272 + 0xAE, 0x8000);
  set_ram_word(0xB274 + 0xAE, 0x0001);
  ram(0xB276 + 0xAE) = 0x09;
  field(0x69) = 0x00;
  g_cpu.X = 0xAE;
  EXPECT_EQ(jsr(bank_04_AF72_M1X1), 0u);
  EXPECT_EQ(field_word(0x1A), 0x8000);
  EXPECT_EQ(g_cpu.X, 0xAE);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x09);

  SetUp();
  stub(0x04CAFB, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 5); });
  set_ram_word(0xB330, 0x0240);
  field(0x69) = 0x00;
  EXPECT_EQ(jsr(bank_04_AF8E_M1X1), 0u);
  EXPECT_EQ(g_cpu.X, 0x0A);
  EXPECT_EQ(field_word(0x1A), 0xFDC0);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank04Part05Test, TurnAndSpeed) {
  struct Case {
    bool a16;
    uint8_t b37;
    uint16_t want1a;
  };
  const Case cases[] = {{false, 0x00, 0x1234}, {false, 0x03, 0xFE80}, {false, 0x01, 0x0180}, {true, 0x01, 0x0180}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.b37) << (c.a16 ? " 16-bit" : ""));
    SetUp();
    if (c.a16) {
      cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x20));
    }
    g_cpu.c = 1;
    uint8_t p = cpu_pack_p(&g_cpu);
    field(0x37) = c.b37;
    set_field_word(0x5C, 0x0180);
    set_field_word(0x1A, 0x1234);
    EXPECT_EQ(jsr(c.a16 ? bank_04_AFA6_M0X1 : bank_04_AFA6_M1X1), 0u);
    EXPECT_EQ(field_word(0x1A), c.want1a);
    EXPECT_EQ(cpu_pack_p(&g_cpu), p);
  }
}

TEST_F(Bank04Part05Test, SelectionChange) {
  struct Case {
    const char *name;
    uint8_t b3a, b36, sel, table_sel;  // table_sel: the one selection with bit 6 set (0: none)
    uint8_t b8e;
    uint8_t want_sel, want11, want1f23;
    size_t transfers;
    bool hold_ended;
  };
  const Case cases[] = {
      {"both bits to 0", 0x30, 0x30, 6, 0x08, 0, 0, 9, 4, 0, false},
      {"bit 5 wins", 0x30, 0x10, 6, 0x04, 0, 4, 2, 0, 1, true},
      {"up to 6", 0x10, 0x00, 4, 0x06, 0, 6, 2, 0, 1, true},
      {"down from 0, none", 0x20, 0x00, 0, 0, 0, 0, 9, 4, 0, false},
      {"down from 0 to $14", 0x20, 0x00, 0, 0x14, 0, 0x14, 2, 0, 1, true},
      {"up from $14", 0x10, 0x00, 0x14, 0x06, 0, 0, 9, 4, 0, false},
      {"step with +$8E", 0x10, 0x00, 4, 0x06, 1, 6, 2, 0, 1, false},
      {"no step bits", 0x00, 0x30, 4, 0x06, 0, 4, 9, 9, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    stub(0x01804A, 3, [](CpuState *cpu) { cpu->wram[0x00A1] = 1; });
    stub(0x00872F, 3);
    for (int i = 0; i <= 0x14; i++) ram(0x1FBA + i) = (c.table_sel && i == c.table_sel) ? 0x40 : 0x00;
    for (int i = 0; i <= 10; i++) ram(0xB380 + i) = (uint8_t)(0xA0 + i);
    field(0x3A) = c.b3a;
    field(0x36) = c.b36;
    field(0x33) = c.sel;
    field(0x8E) = c.b8e;
    field(0x11) = 9;
    field(0x5A) = 7;
    ram(0x1F23) = 9;
    ram(0x1F38) = 0x10;
    ram(0x1F64) = 5;
    EXPECT_EQ(jsr(bank_04_AFBF_M1X1), 0u);
    EXPECT_EQ(field(0x33), c.want_sel);
    EXPECT_EQ(field(0x11), c.want11);
    EXPECT_EQ(ram(0x1F23), c.want1f23);
    ASSERT_EQ(calls_to(0x00872F).size(), c.transfers);
    if (c.transfers) {
      EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, c.want_sel + 0x3E);
    }
    EXPECT_EQ(ram(0x1F38), c.transfers ? 0x30 : 0x10);
    EXPECT_EQ(field(0x5A), c.hold_ended ? 0 : 7);
    bool changed = c.b3a != 0;
    ASSERT_EQ(calls_to(0x01804A).size(), changed ? 1u : 0u);
    if (changed) {
      EXPECT_EQ(calls_to(0x01804A)[0].y & 0xFF, c.want_sel + 0x40);
      EXPECT_EQ(calls_to(0x01804A)[0].x & 0xFF, 0x30);
      EXPECT_EQ(field(0x67), 0xA0 + c.want_sel / 2);
      EXPECT_EQ(ram(0x00A1), 0);
      EXPECT_EQ(ram(0x1F64), 0);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part05Test, SelectionChangeGates) {
  for (int gate = 0; gate < 4; gate++) {
    SCOPED_TRACE(gate);
    SetUp();
    stub(0x00872F, 3);
    field(0x3A) = 0x10;
    field(0x33) = 4;
    ram(0x1FC0) = 0x40;
    if (gate == 0) field(0xAB) = 3;
    if (gate == 1) field(0x02) = 0x42;
    if (gate == 2) field(0x7E) = 0x01;
    if (gate == 3) ram(0x1F45) = 1;
    EXPECT_EQ(jsr(bank_04_AFBF_M1X1), 0u);
    EXPECT_EQ(field(0x33), 4);
    EXPECT_EQ(field(0xAB), gate == 0 ? 2 : 0);
  }
}

}  // namespace
