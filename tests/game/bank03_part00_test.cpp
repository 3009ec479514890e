// Tests of the translated routines of $03:8000-$03:87FF: the position step and flag count,
// the VRAM queue appender, the table-positioned objects, the second camera record slide,
// the set-up, change watch and move-to-target step, the entry display sequencer and the
// small-object spawner.
#include "game/bank03_part00.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part00_02_fixture.h"

namespace {

class Bank03Part00Test : public krvtest::Bank03LowTest {};

// ---- Two-row position step and flag count ------------------------------------------------------

TEST_F(Bank03Part00Test, PositionStepFollowsTheFirstTriggerBit) {
  struct Case {
    const char *name;
    uint8_t trigger, p, want;
    bool moved, stopped;
  };
  const Case cases[] = {
      {"no bit", 0x00, 0x12, 0x12, false, false},
      {"row and column bits", 0x09, 0x12, 0x3F, true, false},
      {"stop bit", 0x11, 0x12, 0x12, false, true},
      {"column up wraps", 0x01, 0x24, 0x00, true, false},
      {"row 1 up wraps", 0x01, 0x51, 0x2D, true, false},
      {"column down wraps", 0x02, 0x00, 0x24, true, false},
      {"row 1 down wraps", 0x02, 0x2D, 0x51, true, false},
      {"bit 3", 0x08, 0x12, 0x3F, true, false},
      {"bit 2", 0x04, 0x12, 0x3F, true, false},
      {"bit 3 back", 0x08, 0x3F, 0x12, true, false},
      {"bit 2 back", 0x04, 0x3F, 0x12, true, false},
      {"outside value", 0x01, 0x30, 0x39, true, false},
      {"bit 7 stops", 0x81, 0x00, 0x00, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ram(0x00AD) = c.trigger;
    ram(0x0529) = c.p;
    EXPECT_EQ(enter(bank_03_8000_M1X1, 0x0500, 3), 0u);
    EXPECT_EQ(ram(0x0529), c.want);
    EXPECT_EQ(count(0x01802B), c.moved ? 1u : 0u);
    if (c.moved) {
      EXPECT_EQ(args(0x01802B)[0], 0x1C);
    }
    EXPECT_EQ(g_cpu.z, c.stopped ? 0 : 1);
    if (!c.moved) {
      EXPECT_EQ(g_cpu.A & 0xFF, c.trigger);
    }
    EXPECT_EQ(g_cpu.D, 0x0500);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part00Test, FlagCountTestsBitSixOfTheEvenBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    uint8_t want;
  };
  const Case cases[] = {{std::vector<uint8_t>(16, 0xFF), 8},
                        {{0x40, 0xFF, 0x80, 0xFF, 0x3F, 0xFF}, 1},
                        {{0x00, 0x40, 0x00, 0x40, 0x00, 0x40}, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.want));
    fresh();
    for (size_t i = 0; i < c.bytes.size(); i++) ram(0x1FBC + i) = c.bytes[i];
    EXPECT_EQ(enter(bank_03_8063_M1X1, 0x0500, 3), 0u);
    EXPECT_EQ(ram(0x052C), c.want);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want);
    EXPECT_EQ(g_cpu.c, c.want == 8);
    EXPECT_EQ(g_cpu.z, c.want == 8);
    EXPECT_EQ(g_cpu.n, c.want < 8);
    EXPECT_EQ(g_cpu.X, 0xFE);
  }
}

// ---- VRAM transfer queue appender -------------------------------------------------------------

TEST_F(Bank03Part00Test, QueueAppenderCopiesTheListEntries) {
  struct Case {
    uint8_t a, offset;
    std::vector<uint8_t> want;
  };
  const Case cases[] = {{0x00, 0x10, {0x80, 0x11, 0x22, 0x01, 0x33}},
                        {0x80, 0x20, {0x80, 0x11, 0x22, 0x01, 0x33}},
                        {0x01, 0x00, {0x80, 0x40, 0x41, 0x02, 0xAA, 0xBB, 0x80, 0x50, 0x51, 0x01, 0xCC}},
                        {0x02, 0x30, {}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.a));
    fresh();
    set_rom(0x039CB2, {0x00, 0xA0, 0x10, 0xA0, 0x20, 0xA0});
    set_rom(0x03A000, {0x01, 0x11, 0x22, 0x33, 0x00});                                // list 0: one byte
    set_rom(0x03A010, {0x02, 0x40, 0x41, 0xAA, 0xBB, 0x01, 0x50, 0x51, 0xCC, 0x00});  // list 1: two entries
    set_rom(0x03A020, {0x00});                                                        // list 2: empty
    ram(0x00A5) = c.offset;
    g_cpu.A = c.a;
    EXPECT_EQ(enter(bank_03_807D_M1X1, 0x1234, 3), 0u);
    for (size_t i = 0; i < c.want.size(); i++) EXPECT_EQ(ram(0x0600 + c.offset + i), c.want[i]) << i;
    EXPECT_EQ(ram(0x0600 + c.offset + c.want.size()), 0);
    EXPECT_EQ(ram(0x00A5), (uint8_t)(c.offset + c.want.size()));
    EXPECT_EQ(g_cpu.X, ram(0x00A5));
    EXPECT_EQ(ram(0x0002), c.a);
    EXPECT_EQ(g_cpu.A & 0xFF, 0);
    EXPECT_EQ(g_cpu.D, 0x1234);
    EXPECT_EQ(g_cpu.z, 0);
  }
}

// ---- Two table-positioned objects ----------------------------------------------------------------

TEST_F(Bank03Part00Test, TableObjectsSetUpThenFollowTheirRow) {
  // Row 8: X/Y of $0D18, X/Y of $0D58, marker.
  set_rom(0x039C0C, {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 0xF0, 0xDE, 0x00});
  ram(0x1E81) = 8;
  ram(0x1EBF) = 1;
  for (int call = 0; call < 2; call++) {
    EXPECT_EQ(enter(bank_03_80C8_M1X1, 0x0100, 3), 0u);
    EXPECT_EQ(enter(bank_03_810B_M1X1, 0x0100, 3), 0u);
    EXPECT_EQ(g_cpu.D, 0x0100);
  }
  EXPECT_EQ(ram(0x0D19), 2);
  EXPECT_EQ(ram(0x0D59), 2);
  EXPECT_EQ(ram(0x0D29), 0x38);
  EXPECT_EQ(ram(0x0D2E), 0x56);
  EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{2, 1}));
  EXPECT_EQ(ram_word(0x0D1D), 0x1234);
  EXPECT_EQ(ram_word(0x0D20), 0x5678);
  EXPECT_EQ(ram_word(0x0D5D), 0x9ABC);
  EXPECT_EQ(ram_word(0x0D60), 0xDEF0);
  EXPECT_EQ(count(0x04B94A), 2u);
  EXPECT_EQ(count(0x02D636), 2u);
  // The marker $80 holds the second object; $1EBF = 0 leaves it alone in any state.
  rom_at(0x039C14) = 0x80;
  set_ram_word(0x0D5D, 0);
  EXPECT_EQ(enter(bank_03_810B_M1X1, 0x0100, 3), 0u);
  EXPECT_EQ(ram_word(0x0D5D), 0);
  EXPECT_EQ(count(0x04B94A), 2u);
  ram(0x1EBF) = 0;
  ram(0x0D59) = 0;
  EXPECT_EQ(enter(bank_03_810B_M1X1, 0x0100, 3), 0u);
  EXPECT_EQ(ram(0x0D59), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part00Test, TableObjectsOddStatesAndStatesBeyondTheTable) {
  ram(0x0D19) = 1;  // state 1 runs state 0
  EXPECT_EQ(enter(bank_03_80C8_M1X1, 0, 3), 0u);
  EXPECT_EQ(ram(0x0D19), 2);
  ram(0x0D19) = 4;  // state 4: the table word at $80DA runs in the interpreter
  set_rom(0x0380DA, {0x00, 0x90});
  set_rom(0x039000, {0xA9, 0x77, 0x85, 0x10, 0x60});  // LDA #$77, STA $10, RTS
  EXPECT_EQ(enter(bank_03_80C8_M1X1, 0, 3), 0u);
  EXPECT_EQ(ram(0x0D28), 0x77);
  EXPECT_EQ(g_cpu.D, 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Second camera record Y slide -----------------------------------------------------------------

TEST_F(Bank03Part00Test, CameraSlideRunsItsStates) {
  auto call = [&] { ASSERT_EQ(enter(bank_03_815A_M1X1, 0x0200, 3), 0u); };
  call();  // state 0: Y $0200, hold flag 1
  EXPECT_EQ(ram_word(0x1EA0), 0x0200);
  EXPECT_EQ(ram(0x1EBF), 1);
  EXPECT_EQ(ram(0x1E99), 2);
  EXPECT_EQ(ram_word(0x00B7), 0x0000);
  call();  // the hold flag forces state 8
  EXPECT_EQ(ram(0x1E99), 8);
  EXPECT_EQ(ram(0x1EC3), 0xFF);
  ram(0x1EBF) = 0;
  ram(0x1E99) = 2;
  ram(0x1E81) = 0x3F;
  ram(0x1EC2) = 0x5A;
  call();  // state 2 -> 4
  EXPECT_EQ(ram(0x1E99), 4);
  call();  // first step down
  EXPECT_EQ(ram_word(0x1EA0), 0x01FE);
  EXPECT_EQ(ram_word(0x00B7), 0x01FE);
  EXPECT_EQ(ram(0x1EC1), 1);
  EXPECT_EQ(ram(0x1EC3), 0x5A);
  int calls = 1;
  while (ram(0x1EBF) == 0 && calls < 200) {
    call();
    calls++;
  }
  EXPECT_EQ(calls, 129);  // 128 steps and the call at $0100
  EXPECT_EQ(ram_word(0x1EA0), 0x0100);
  EXPECT_EQ(ram(0x1EBF), 0xFF);
  EXPECT_EQ(ram(0x1EC1), 0);
  EXPECT_EQ(ram_word(0x00B7), 0x0100);
  // Back up: state 6 turns on the first call, then steps up to $0200 and waits in state 2.
  ram(0x1EBF) = 0;
  ram(0x1E99) = 4;
  ram(0x1E81) = 0;
  call();
  EXPECT_EQ(ram(0x1E99), 6);
  EXPECT_EQ(ram_word(0x1EA0), 0x0100);
  for (int i = 0; i < 129; i++) call();
  EXPECT_EQ(ram_word(0x1EA0), 0x0200);
  EXPECT_EQ(ram(0x1E99), 2);
  EXPECT_EQ(ram(0x1EBF), 1);
  EXPECT_EQ(g_cpu.D, 0x0200);
}

TEST_F(Bank03Part00Test, CameraSlideHoldEndFollowsBitSevenAndOddStates) {
  struct Case {
    uint8_t hold, state;
    uint16_t want_y;
    uint8_t want_state;
  };
  const Case cases[] = {{0x80, 2, 0x0100, 8}, {0x7F, 2, 0x0200, 8}, {0x00, 9, 0x0200, 9}, {0x00, 5, 0x01FE, 5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.state));
    fresh();
    ram(0x1EBF) = c.hold;
    ram(0x1EBF - 0x26) = c.state;
    set_ram_word(0x1EA0, c.hold || c.state == 9 ? 0x1234 : 0x0200);
    ram(0x1E81) = 0x3F;
    if (c.state == 9) ram(0x1EBF) = 0x01;  // hold flag set: state 8 overrides 9
    EXPECT_EQ(enter(bank_03_815A_M1X1, 0, 3), 0u);
    EXPECT_EQ(ram_word(0x1EA0), c.want_y);
    EXPECT_EQ(ram(0x1E99), c.state == 9 ? 8 : c.want_state);
    EXPECT_EQ(ram_word(0x00B7), c.want_y & 0x01FF);
  }
}

// ---- Set-up, change watch and move-to-target step ------------------------------------------------

constexpr uint16_t kRec = 0x1118;

TEST_F(Bank03Part00Test, SetUpFillsThePrivateFields) {
  ram(kRec + 0x34) = 0x21;
  EXPECT_EQ(enter(bank_03_8251_M1X1, kRec, 2), 0u);
  EXPECT_EQ(ram(kRec + 0x01), 2);
  EXPECT_EQ(ram(kRec + 0x11), 0x3B);
  EXPECT_EQ(ram(kRec + 0x16), 0x57);
  EXPECT_EQ(ram_word(kRec + 0x31), 0xF6EA);
  EXPECT_EQ(ram_word(kRec + 0x3A), 0x7FFF);
  EXPECT_EQ(ram(kRec + 0x3E), 2);
  EXPECT_EQ(ram(kRec + 0x35), 0x21);
  EXPECT_EQ(count(0x04B967), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 2);
}

TEST_F(Bank03Part00Test, ChangeWatchCases) {
  struct Case {
    const char *name;
    uint8_t timer, watched, copy;
    uint8_t want_timer, want_state;
    bool rearmed, tested;
  };
  const Case cases[] = {{"unchanged", 0, 5, 5, 0, 9, false, true},
                        {"timer", 1, 5, 5, 0, 9, false, true},
                        {"changed to $80 or above", 3, 0x80, 5, 2, 9, false, false},
                        {"changed below $80", 0, 0x7F, 5, 0, 2, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ram(kRec + 0x01) = 9;
    ram(kRec + 0x3E) = c.timer;
    ram(kRec + 0x34) = c.watched;
    ram(kRec + 0x35) = c.copy;
    ram(kRec + 0x3F) = 7;
    EXPECT_EQ(enter(bank_03_83EB_M1X1, kRec, 2), 0u);
    EXPECT_EQ(ram(kRec + 0x3E), c.want_timer);
    EXPECT_EQ(ram(kRec + 0x01), c.want_state);
    EXPECT_EQ(ram(kRec + 0x3A), c.rearmed ? 2 : 0);
    EXPECT_EQ(ram(kRec + 0x3B), c.rearmed ? 0x10 : 0);
    EXPECT_EQ(ram(kRec + 0x3F), c.rearmed ? 0 : 7);
    EXPECT_EQ(ram(kRec + 0x35), c.copy);
    EXPECT_EQ(count(0x02D636), c.tested ? 1u : 0u);
  }
}

TEST_F(Bank03Part00Test, MoveToTargetArrivesPausesAndLowersItsWord) {
  struct Case {
    const char *name;
    uint16_t x, y, target_x, target_y;
    uint8_t pause;
    bool arrived;
  };
  const Case cases[] = {{"within 3", 0x0103, 0x0080, 0x0100, 0x0080, 0, true},
                        {"4 away", 0x00FC, 0x0080, 0x0100, 0x0080, 0, false},
                        {"Y must match", 0x0100, 0x0081, 0x0100, 0x0080, 0, false},
                        {"paused arrival", 0x00FE, 0x0080, 0x0100, 0x0080, 2, true},
                        {"far: -$8000", 0x8000, 0x0080, 0x0000, 0x0080, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    set_ram_word(kRec + 0x05, c.x);
    set_ram_word(kRec + 0x08, c.y);
    set_ram_word(kRec + 0x36, c.target_x);
    set_ram_word(kRec + 0x38, c.target_y);
    set_ram_word(kRec + 0x3A, 0x2000);
    set_ram_word(kRec + 0x3C, 0x0100);
    ram(kRec + 0x3E) = c.pause;
    set_ram_word(kRec + 0x27, 0x7777);
    EXPECT_EQ(enter(bank_03_837E_M1X1, kRec, 2), 0u);
    EXPECT_EQ(count(0x02D78E), c.pause ? 0u : 1u);
    EXPECT_EQ(count(0x02D636), c.pause ? 0u : 1u);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(ram_word(kRec + 0x27), 4);
    EXPECT_EQ(ram_word(kRec + 0x29), 1);
    EXPECT_EQ(ram(kRec + 0x01), c.arrived ? 6 : 0);
    EXPECT_EQ(ram_word(kRec + 0x05), c.arrived ? c.target_x : c.x);
    EXPECT_EQ(ram_word(kRec + 0x3A), c.arrived ? 0x1002 : 0x1F00);
    EXPECT_EQ(ram(kRec + 0x3E), c.arrived ? 6 : (c.pause ? c.pause - 1 : 0));
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank03Part00Test, MoveToTargetFloorAndWatch) {
  struct Case {
    uint16_t word, step;
    uint8_t hold;
    uint16_t want;
  };
  const Case cases[] = {{0x1100, 0x0100, 0, 0x1002},
                        {0x0800, 0x0000, 0, 0x1002},
                        {0x0800, 0x0100, 1, 0x0800},
                        {0x1000, 0x2000, 0, 0xF000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    fresh();
    set_ram_word(kRec + 0x05, 0x0500);
    set_ram_word(kRec + 0x3A, c.word);
    set_ram_word(kRec + 0x3C, c.step);
    ram(kRec + 0x3F) = c.hold;
    EXPECT_EQ(enter(bank_03_837E_M1X1, kRec, 2), 0u);
    EXPECT_EQ(ram_word(kRec + 0x3A), c.want);
  }
  fresh();  // a changed watch byte ends the call before the animation step: state 2
  ram(kRec + 0x34) = 1;
  ram(kRec + 0x3F) = 1;
  EXPECT_EQ(enter(bank_03_837E_M1X1, kRec, 2), 0u);
  EXPECT_EQ(ram(kRec + 0x01), 2);
  EXPECT_EQ(ram_word(kRec + 0x3A), 0x1002);
  EXPECT_EQ(ram(kRec + 0x3F), 0);
  EXPECT_EQ(count(0x04B94A), 0u);
}

// ---- Entry display sequencer ----------------------------------------------------------------------

constexpr uint16_t kSeq = 0x0DD8;

TEST_F(Bank03Part00Test, SequencerDoesNothingWhileDisabled) {
  ram(0x1FD1) = 0xFE;
  ram(0x1F5E) = 0x12;
  ram(kSeq + 0x01) = 4;
  EXPECT_EQ(enter(bank_03_84B1_M1X1, 0x0300, 3), 0u);
  EXPECT_EQ(ram(kSeq + 0x01), 4);
  EXPECT_EQ(ram(0x1F5E), 0x12);
  EXPECT_EQ(count(0x00868D), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 0xFE);
  EXPECT_EQ(g_cpu.D, 0x0300);
}

TEST_F(Bank03Part00Test, SequencerDrawsThenRunsTheThreeSteps) {
  ram(0x1FD1) = 0x01;  // enabled; group 3 step flags: $1FD4 bit 2 set, $1FD7 bits 3, 5 clear
  ram(0x1FD4) = 0x04;
  set_rom(0x039C0C + 5, {0x03});  // entry 5: group 3
  set_rom(0x039C84, {0x10, 0x20, 0xFF});
  ram(0x0060) = 0x55;
  auto call = [&] { ASSERT_EQ(enter(bank_03_84B1_M1X1, 0x0300, 3), 0u); };
  call();  // set-up
  EXPECT_EQ(ram(kSeq + 0x01), 2);
  EXPECT_EQ(ram(kSeq + 0x37), 0xFF);
  EXPECT_EQ(ram_word(0x0302), 0x7FFF);
  EXPECT_EQ(ram_word(0x0304), 0x6318);
  EXPECT_EQ(ram_word(0x0306), 0x4210);
  EXPECT_EQ(ram(0x00A1), 1);
  ram(kSeq + 0x36) = 5;
  call();  // the change: draw
  EXPECT_EQ(ram(kSeq + 0x01), 4);
  for (int i = 0; i < 4; i++) call();
  EXPECT_EQ(args(0x00868D), (std::vector<uint8_t>{0x47, 0x46, 0x45, 0x44}));
  for (const krvtest::StubCall &c : calls_to(0x00868D)) EXPECT_EQ(c.d, 0x0000);
  EXPECT_EQ(ram(0x0060), 0);
  EXPECT_EQ(ram(kSeq + 0x01), 6);
  EXPECT_EQ(ram(kSeq + 0x27), 0xFF);
  call();  // step 0
  EXPECT_EQ(ram(kSeq + 0x01), 2);
  EXPECT_EQ(ram(kSeq + 0x38), 1);
  EXPECT_EQ(ram(kSeq + 0x39), 0x10);
  EXPECT_EQ(ram(0x1F5E) & 0x40, 0x40);
  int waited = 0;
  while (ram(kSeq + 0x01) == 2 && waited < 40) {
    call();
    waited++;
  }
  EXPECT_EQ(waited, 16);
  call();  // step 1
  for (int i = 0; i < 16; i++) call();
  call();  // step 2
  EXPECT_EQ(args(0x00E97B), (std::vector<uint8_t>{0x90, 0xA1, 0x80}));
  EXPECT_EQ(ram(kSeq + 0x38), 0);
  EXPECT_EQ(ram(kSeq + 0x39), 0);
  EXPECT_EQ(ram(kSeq + 0x01), 2);
  for (int i = 0; i < 3; i++) call();  // idles
  EXPECT_EQ(count(0x00E97B), 3u);
  EXPECT_EQ(g_cpu.D, 0x0300);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part00Test, SequencerStepStateGroupBytesAndHold) {
  struct Case {
    const char *name;
    uint8_t group, hold, entry;
    uint8_t want_state;
    size_t tasks;
  };
  const Case cases[] = {{"group $FF", 0xFF, 0, 7, 2, 0},
                        {"group $80", 0x80, 0, 7, 6, 0},
                        {"held", 0x02, 1, 9, 6, 0},
                        {"new entry restarts", 0x02, 0, 9, 4, 0},
                        {"step of group 2", 0x02, 0, 7, 2, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ram(0x1FD1) = 0x01;
    ram(0x1EC1) = c.hold;
    ram(0x1F5E) = 0x41;
    ram(kSeq + 0x01) = 6;
    ram(kSeq + 0x36) = c.entry;
    ram(kSeq + 0x37) = 7;
    ram(kSeq + 0x38) = 5;  // any value other than 1 and 2 runs step 0
    rom_at(0x039C0C + 7) = c.group;
    EXPECT_EQ(enter(bank_03_84B1_M1X1, 0, 3), 0u);
    EXPECT_EQ(ram(kSeq + 0x01), c.want_state);
    EXPECT_EQ(count(0x00E97B), c.tasks);
    EXPECT_EQ(ram(0x1F5E), c.tasks ? 0x41 : 0x01);
    if (c.tasks) {
      EXPECT_EQ(ram(kSeq + 0x38), 6);
    }
  }
}

TEST_F(Bank03Part00Test, FlagSelectorsAddOneForAClearFlag) {
  struct Case {
    RecompEntryFn fn;
    uint8_t group;
    uint16_t flag_byte;
    uint8_t bit;
  };
  const Case cases[] = {{bank_03_85D2_M1X1, 8, 0x1FD4, 7}, {bank_03_85D2_M1X1, 0, 0x1FD4, 0},
                        {bank_03_862F_M1X1, 6, 0x1FD7, 2}, {bank_03_862F_M1X1, 2, 0x1FD1, 4},
                        {bank_03_868C_M1X1, 4, 0x1FD7, 7}, {bank_03_868C_M1X1, 9, 0x1FD7, 4},
                        {bank_03_868C_M1X1, 7, 0x1FD1, 0}};
  for (const Case &c : cases) {
    for (bool set : {false, true}) {
      SCOPED_TRACE(testing::Message() << int(c.group) << " " << set);
      fresh();
      rom_at(0x039C0C + 3) = c.group;
      ram(0x1FD1) = ram(0x1FD4) = ram(0x1FD7) = 0;
      if (set) ram(c.flag_byte) = (uint8_t)(1 << c.bit);
      g_cpu.X = 3;
      g_cpu.Y = 0x44;
      g_cpu.A = 0xFF;
      EXPECT_EQ(enter(c.fn, kSeq, 2), 0u);
      EXPECT_EQ(g_cpu.A & 0xFF, set ? 0xFF : 0x00);
      EXPECT_EQ(g_cpu.z, set ? 0 : 1);
      EXPECT_EQ(g_cpu.X, 3);
      EXPECT_EQ(g_cpu.Y, 0x44);
    }
  }
}

// ---- Small-object spawner ---------------------------------------------------------------------------

TEST_F(Bank03Part00Test, SpawnerStartsATypeTenObject) {
  ram(0x1818) = 1;  // the first record is in use
  ram(0x1838) = 0;
  ram(0x1838 + 0x05) = 0xEE;
  randoms = {0xFF, 0x21};
  EXPECT_EQ(enter(bank_03_86E9_M1X1, 0x0400, 3), 0u);
  const uint16_t r = 0x1838;
  EXPECT_EQ(ram(r + 0x00), 1);
  EXPECT_EQ(ram(r + 0x01), 2);
  EXPECT_EQ(ram(r + 0x0A), 0x10);
  EXPECT_EQ(ram(r + 0x0B), 0x0D);
  EXPECT_EQ(ram(r + 0x11), 0x34);
  EXPECT_EQ(ram(r + 0x12), 2);
  EXPECT_EQ(ram(r + 0x16), 0x17);
  EXPECT_EQ(ram_word(r + 0x05), 0x0087);
  EXPECT_EQ(ram_word(r + 0x08), 0x0061);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].d, r);
  EXPECT_EQ(args(0x04B967)[0], 0);
  EXPECT_EQ(g_cpu.D, 0x0400);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  fresh();  // a full list: nothing written, no random byte taken
  for (int i = 0; i < 40; i++) ram(0x1818 + 0x20 * i) = 1;
  EXPECT_EQ(enter(bank_03_86E9_M1X1, 0x0400, 3), 0u);
  EXPECT_EQ(count(0x04BE35), 0u);
  EXPECT_EQ(count(0x04B967), 0u);
}

}  // namespace
