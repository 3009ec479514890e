// Effects of the waiting sub-states of the object of handler table T6 slot 14 and of the
// timed and waiting steps of the slot-13 sequencer, case by case as their descriptions
// give them.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank03_part06.h"
#include "game/bank03_part07.h"
#include "tests/game/bank03_part05_07_fixture.h"

namespace {

class Bank03Part07Xcheck : public krvtest::Bank03Part05Test {
 public:
  // The slot-13 sequencer in object list 1518 at the given step, with its timer.
  void sequencer_at(uint8_t step, uint8_t timer) {
    object(0x1518);
    rec(0x00) = 1;
    rec(0x01) = 2;
    rec(0x02) = 0;
    rec(0x03) = step;
    rec(0x0A) = 0x2E;
    rec(0x2D) = timer;
  }
};

// Slot 14, state 2: the sub-states $04-$0A wait on $1F28 or on task slot 1; every frame
// ends with the animation step and the on-screen test.
TEST_F(Bank03Part07Xcheck, SlotFourteenWaitsGoOnOnlyWhenTheirConditionHolds) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub, flag28, slot1;
    uint8_t next;
  };
  const Case cases[] = {
      {"$04 waits while $1F28 is set", bank_03_BC53_M1X1, 0x04, 1, 0, 0x04},
      {"$04 goes on when $1F28 is 0", bank_03_BC53_M1X1, 0x04, 0, 0, 0x06},
      {"$06 waits while task slot 1 is free", bank_03_BC6D_M1X1, 0x06, 0, 0, 0x06},
      {"$06 goes on once task slot 1 is in use", bank_03_BC6D_M1X1, 0x06, 0, 3, 0x08},
      {"$08 waits while task slot 1 is in use", bank_03_BC7E_M1X1, 0x08, 0, 3, 0x08},
      {"$08 starts task slot 1 once it is free", bank_03_BC7E_M1X1, 0x08, 0, 0, 0x0A},
      {"$0A waits while task slot 1 is in use", bank_03_BC9D_M1X1, 0x0A, 0, 1, 0x0A},
      {"$0A goes on once task slot 1 is free", bank_03_BC9D_M1X1, 0x0A, 0, 0, 0x0C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    object(0x1518);
    rec(0x01) = 2;
    rec(0x02) = c.sub;
    rec(0x26) = 0x55;
    rec(0x2B) = 0x99;
    ram(0x1F28) = c.flag28;
    ram(0x0040) = c.slot1;
    ram(0x1F5F) = 0x80;
    ram(0x1F18) = 0x21;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.next);
    const bool went_on = c.next != c.sub;
    // $04: bit 0 of $1F5F and request $01 to 04:D0E8
    EXPECT_EQ(ram(0x1F5F), c.sub == 0x04 && went_on ? 0x81 : 0x80);
    EXPECT_EQ(count(0x04D0E8), c.sub == 0x04 && went_on ? 1u : 0u);
    if (c.sub == 0x04 && went_on) EXPECT_EQ(calls_to(0x04D0E8)[0].a & 0xFF, 0x01);
    // $08: +$26 keeps $1F18, which becomes $0D, and task slot 1 starts with A = $0D
    EXPECT_EQ(rec(0x26), c.sub == 0x08 && went_on ? 0x21 : 0x55);
    EXPECT_EQ(ram(0x1F18), c.sub == 0x08 && went_on ? 0x0D : 0x21);
    EXPECT_EQ(count(0x00B1DC), c.sub == 0x08 && went_on ? 1u : 0u);
    if (c.sub == 0x08 && went_on) EXPECT_EQ(calls_to(0x00B1DC)[0].a & 0xFF, 0x0D);
    // $0A: the timer of $0C
    EXPECT_EQ(rec(0x2B), c.sub == 0x0A && went_on ? 0x3C : 0x99);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// Slot 13's sequencer: a timed step counts +$2D down and acts in the frame it reaches 0;
// a wait step goes on, and loads the timer, once bit 7 of $1F3F is clear. Every path
// ends in $03:C0D4.
TEST_F(Bank03Part07Xcheck, SequencerTimedAndWaitSteps) {
  struct Case {
    const char *name;
    uint8_t step, timer, signal;
    uint8_t next, next_timer;
    int fcb1;  // parameter given to 02:FCB1, or -1
    int anim;  // animation started, or -1
    bool slider;
    uint8_t done;  // $1F36 after the step
  };
  const Case cases[] = {
      {"$02 counting", 0x02, 2, 0, 0x02, 1, -1, -1, false, 0},
      {"$02 at 0", 0x02, 1, 0, 0x04, 0, 0x3F, 1, false, 0},
      {"$04 while the signal is up", 0x04, 7, 0x80, 0x04, 7, -1, -1, false, 0},
      {"$04 once it is down: slider 1", 0x04, 7, 0x7F, 0x06, 0xB4, -1, -1, true, 0},
      {"$06 counting", 0x06, 2, 0, 0x06, 1, -1, -1, false, 0},
      {"$06 at 0: slider 2", 0x06, 1, 0, 0x08, 0xB4, -1, -1, true, 0},
      {"$08 at 0", 0x08, 1, 0, 0x0A, 0, 0x0F, -1, false, 0},
      {"$08 from 0 runs 256 frames", 0x08, 0, 0, 0x08, 0xFF, -1, -1, false, 0},
      {"$0A while the signal is up", 0x0A, 7, 0x80, 0x0A, 7, -1, -1, false, 0},
      {"$0A once it is down", 0x0A, 7, 0x7F, 0x0C, 0x78, -1, -1, false, 0},
      {"$0C counting", 0x0C, 2, 0, 0x0C, 1, -1, -1, false, 0},
      {"$0C at 0: slider 3", 0x0C, 1, 0, 0x0E, 0, -1, -1, true, 0},
      {"$0E while the signal is up", 0x0E, 7, 0x80, 0x0E, 7, -1, -1, false, 0},
      {"$0E once the signal is down", 0x0E, 7, 0, 0x10, 0x78, -1, -1, false, 0},
      {"$10 counting", 0x10, 2, 0, 0x10, 1, -1, -1, false, 0},
      {"$10 at 0", 0x10, 1, 0, 0x12, 0, 0x11, -1, false, 0},
      {"$12 while the signal is up", 0x12, 7, 0xFF, 0x12, 7, -1, -1, false, 0},
      {"$12 once it is down", 0x12, 7, 0, 0x14, 0x78, -1, -1, false, 0},
      {"$14 counting", 0x14, 2, 0, 0x14, 1, -1, -1, false, 0},
      {"$14 at 0", 0x14, 1, 0, 0x14, 0, -1, -1, false, 0xFF},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    sequencer_at(c.step, c.timer);
    ram(0x1F3F) = c.signal;
    ram(0x1F36) = 0;
    ram(0x1548) = 0;  // a free record for a slider
    ram(0x1549) = 0;
    EXPECT_EQ(run(bank_03_BDCC_M1X1), 0u);
    EXPECT_EQ(rec(0x03), c.next);
    EXPECT_EQ(rec(0x2D), c.next_timer);
    EXPECT_EQ(ram(0x1F36), c.done);
    EXPECT_EQ(count(0x02FCB1), c.fcb1 >= 0 ? 1u : 0u);
    if (c.fcb1 >= 0) EXPECT_EQ(calls_to(0x02FCB1)[0].a & 0xFF, c.fcb1);
    EXPECT_EQ(count(0x04B967), c.anim >= 0 ? 1u : 0u);
    if (c.anim >= 0) EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.anim);
    EXPECT_EQ(ram(0x1548), c.slider ? 1 : 0);
    if (c.slider) {
      EXPECT_EQ(ram(0x1548 + 0x0A), 0x2E);
      EXPECT_EQ(ram(0x1548 + 0x0B), c.step == 0x04 ? 1 : c.step == 0x06 ? 2 : 3);
    }
    EXPECT_EQ(runs(0x03C0D4), 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// The steps that create a slider still advance and load their timer when object list
// 1518 has no free record; no record is written.
TEST_F(Bank03Part07Xcheck, SequencerGoesOnWhenNoSliderRecordIsFree) {
  struct Case {
    const char *name;
    uint8_t step, timer, next, next_timer;
  };
  const Case cases[] = {
      {"$04: slider 1", 0x04, 7, 0x06, 0xB4},
      {"$06: slider 2", 0x06, 1, 0x08, 0xB4},
      {"$0C: slider 3", 0x0C, 1, 0x0E, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    fill_list(0x1518, 16, 0x30);
    sequencer_at(c.step, c.timer);
    ram(0x1F3F) = 0;
    EXPECT_EQ(run(bank_03_BDCC_M1X1), 0u);
    EXPECT_EQ(rec(0x03), c.next);
    EXPECT_EQ(rec(0x2D), c.next_timer);
    for (int i = 1; i < 16; i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(ram((uint32_t)(0x1518 + i * 0x30)), 1);
      EXPECT_EQ(ram((uint32_t)(0x1518 + i * 0x30 + 0x0A)), 0);
    }
    EXPECT_EQ(runs(0x03C0D4), 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// Slot 13, state 0 for each sub-type: the display byte, the attribute byte from the
// sub-type's table byte plus the attribute base (carry dropped) and the branch +$02 =
// 2 x sub-type that the state-2 dispatch runs in the same frame. (The sliders' own set-up
// then sets bit 6 of +$11.)
TEST_F(Bank03Part07Xcheck, SlotThirteenSetUpOfEachSubType) {
  for (uint8_t sub_type = 0; sub_type < 4; sub_type++) {
    SCOPED_TRACE(sub_type);
    install();
    set_rom(0x03BD89, {0xF0, 0x11, 0x22, 0x33});
    ram(0x182D5) = 0x5A;  // $7F:82D5
    ram(0x183D5) = 0x20;  // $7F:83D5
    object(0x1518);
    rec(0x00) = 1;
    rec(0x01) = 0;
    rec(0x0B) = sub_type;
    rec(0x03) = 0x55;
    g_cpu.DB = 0x7E;
    EXPECT_EQ(run(bank_03_BD80_M1X1), 0u);
    const uint8_t table[] = {0xF0, 0x11, 0x22, 0x33};
    EXPECT_EQ(rec(0x18), 0x5A);
    EXPECT_EQ(rec(0x11) & 0xBF, (uint8_t)(table[sub_type] + 0x20) & 0xBF);
    EXPECT_EQ(rec(0x12), 4);
    EXPECT_EQ(rec(0x16), 0xAC);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x02), sub_type * 2);
    EXPECT_EQ(rec(0x03), 2);  // cleared, then the first step of the branch ran
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// The shared colours-and-graphics reset, alone and behind the extra colour load of its
// second entry; then the transfer-list entry of the player byte, whose descriptor is the
// byte plus $3E in 8 bits.
TEST_F(Bank03Part07Xcheck, ColourResetAndPlayerByteTransferEntry) {
  struct Reset {
    const char *name;
    RecompEntryFn fn;
    std::vector<std::pair<uint16_t, uint16_t>> loads;  // colour, directory entry
  };
  const Reset resets[] = {
      {"$03:BAA9", bank_03_BAA9_M1X1, {{0x0050, 0x00D0}}},
      {"$03:BA9D", bank_03_BA9D_M1X1, {{0x0070, 0x00D2}, {0x0050, 0x00D0}}},
  };
  for (const Reset &c : resets) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = 0x0F;
    rec(0x11) = 0xFF;
    rec(0x44) = 0x12;
    set_rec_word(0x20, 0x1234);
    EXPECT_EQ(run(c.fn, false), 0u);
    std::vector<std::pair<uint16_t, uint16_t>> loads;
    for (const krvtest::StubCall &k : calls_to(0x01804A)) loads.emplace_back(k.x, k.y);
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(rec_word(0x20), 0xB40E);
    EXPECT_EQ(rec(0x45), 0xFF);
    EXPECT_EQ(rec(0x44), 0x00);
    EXPECT_EQ(rec(0x02), 0x11);
    EXPECT_EQ(rec(0x18), 0x30);
    EXPECT_EQ(rec(0x11), 0x2C);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }

  struct Entry {
    uint8_t value;
    int descriptor;  // Y given to 00:872F, or -1 for no call
  };
  const Entry entries[] = {{0x00, -1}, {0x01, 0x3F}, {0xC1, 0xFF}, {0xC2, 0x00}, {0xFF, 0x3D}};
  for (const Entry &c : entries) {
    SCOPED_TRACE(c.value);
    install();
    ram(0x0A0B) = c.value;
    EXPECT_EQ(run(bank_03_BB88_M1X1, false), 0u);
    ASSERT_EQ(count(0x00872F), c.descriptor >= 0 ? 1u : 0u);
    if (c.descriptor >= 0) EXPECT_EQ(calls_to(0x00872F)[0].y, c.descriptor);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// Slot 14: state 0 sets the record up from parameter row $4C at its fixed place; state 4
// deletes it.
TEST_F(Bank03Part07Xcheck, SlotFourteenSetUpAndDeletion) {
  object(0x1518);
  rec(0x00) = 0x01;
  rec(0x01) = 0;
  EXPECT_EQ(run(bank_03_BB98_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0x81);
  ASSERT_EQ(count(0x02E158), 1u);
  EXPECT_EQ(calls_to(0x02E158)[0].a & 0xFF, 0x4C);
  EXPECT_EQ(rec_word(0x05), 0x1880);
  EXPECT_EQ(rec_word(0x08), 0x0230);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x00);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  install();
  object(0x1518);
  rec(0x01) = 4;
  EXPECT_EQ(run(bank_03_BB98_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(calls_to(0x02D928)[0].d, 0x1518);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// State $12, second branch: the falls, the animation waits and the leap onto the partner.
TEST_F(Bank03Part07Xcheck, SecondBranchFallsWaitsAndLeap) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub, frame, terrain;
    bool contact;
    uint8_t next;
    size_t steps, clamps;
    int anim;
    uint8_t flags;  // $1F53 after the step (3 before)
  };
  const Case cases[] = {
      {"$1A in the air", bank_03_B76D_M1X1, 0x1A, 0x80, 0x00, false, 0x1A, 0, 1, -1, 0x03},
      {"$1A landed", bank_03_B76D_M1X1, 0x1A, 0x00, 0x04, false, 0x1C, 0, 1, -1, 0x03},
      {"$1C animating", bank_03_B786_M1X1, 0x1C, 0x7F, 0x04, false, 0x1C, 1, 0, -1, 0x03},
      {"$1C at the end mark", bank_03_B786_M1X1, 0x1C, 0x80, 0x00, false, 0x1E, 1, 0, 0x01, 0x03},
      {"$1E animating", bank_03_B7AA_M1X1, 0x1E, 0x00, 0x00, false, 0x1E, 1, 0, -1, 0x03},
      {"$1E at the end mark", bank_03_B7AA_M1X1, 0x1E, 0xFF, 0x00, false, 0x20, 1, 0, -1, 0x03},
      {"$20 no contact", bank_03_B7BA_M1X1, 0x20, 0x00, 0x04, false, 0x20, 0, 0, -1, 0x03},
      {"$20 contact", bank_03_B7BA_M1X1, 0x20, 0x00, 0x00, true, 0x22, 0, 0, 0x03, 0x01},
      {"$22 in the air", bank_03_B7E5_M1X1, 0x22, 0x00, 0xF0, false, 0x22, 0, 0, -1, 0x03},
      {"$22 landed", bank_03_B7E5_M1X1, 0x22, 0x00, 0x0C, false, 0x24, 0, 0, -1, 0x03},
      {"$24 animating", bank_03_B7FB_M1X1, 0x24, 0x40, 0x00, false, 0x24, 1, 0, -1, 0x03},
      {"$24 at the end mark", bank_03_B7FB_M1X1, 0x24, 0x80, 0x00, false, 0x26, 1, 0, -1, 0x02},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x02) = c.sub;
    rec(0x0F) = c.frame;
    set_rec_word(0x0C, 0x0D58);
    set_rec_word(0x1A, 0x1111);
    set_rec_word(0x1C, 0x0100);
    ram(0x1F53) = 0x03;
    const uint8_t terrain = c.terrain;
    effects[0x04C0F7] = [terrain](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = terrain; };
    const bool contact = c.contact;
    effects[0x04CC5C] = [contact](CpuState *cpu) { cpu->c = contact; };
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x02), c.next);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(ram(0x1F53), c.flags);
    std::vector<uint8_t> anims;
    for (const krvtest::StubCall &k : calls_to(0x04B967)) anims.push_back((uint8_t)k.a);
    EXPECT_EQ(anims, c.anim >= 0 ? std::vector<uint8_t>{(uint8_t)c.anim} : std::vector<uint8_t>{});
    if (c.sub == 0x1C && c.anim >= 0) {
      EXPECT_EQ(rec_word(0x1A), 0x0178);
      EXPECT_EQ(rec_word(0x1C), 0x0553);
    }
    if (c.sub == 0x20) {
      EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x0D58);
      EXPECT_EQ(rec_word(0x1A), c.contact ? 0 : 0x1111);
    }
    if (c.sub == 0x24) EXPECT_EQ(count(0x02FCC8), c.next == 0x26 ? 1u : 0u);
    if (c.sub == 0x1A || c.sub == 0x22) EXPECT_EQ(count(0x04C0F7), 1u);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }

  for (uint8_t flags : {0x00, 0x01, 0xFE}) {
    SCOPED_TRACE(flags);
    install();
    rec(0x02) = 0x28;
    rec(0x3C) = 0x12;
    ram(0x1F53) = flags;
    EXPECT_EQ(run(bank_03_B83B_M1X1), 0u);
    const bool goes_on = !(flags & 0x01);
    EXPECT_EQ(rec(0x02), goes_on ? 0x2A : 0x28);
    EXPECT_EQ(rec(0x3C), goes_on ? 0xF0 : 0x12);
    EXPECT_EQ(count(0x02D636), 1u);
  }
}

// Sliders: the set-ups of sub-types 2 and 3 and the two waits on bit 7 of $1F3F.
TEST_F(Bank03Part07Xcheck, SliderSetUpsOfSubTypesTwoAndThree) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t sub_type, anim;
    uint16_t x, y, target_x, target_y, speed_x, speed_y;
    uint32_t partner;
    bool fcb1;
  };
  const Case cases[] = {
      {"sub-type 2", bank_03_BF5C_M1X1, 2, 6, 0x0130, 0x01A0, 0x0030, 0x01A0, 0xF800, 0x0000, 0x03C055, false},
      {"sub-type 3", bank_03_BF12_M1X1, 3, 2, 0x0060, 0x00A0, 0x0060, 0x01A0, 0x0000, 0xF800, 0x03C067, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    object(0x1578);
    rec(0x0B) = c.sub_type;
    rec(0x03) = 0;
    rec(0x11) = 0x05;
    set_ram_word(0x1E5D, 0x0000);
    set_ram_word(0x1E60, 0x0100);
    set_rec_word(0x1E, 0x1838);
    set_rec_word(0x1A, 0x1234);
    set_rec_word(0x1C, 0x5678);
    EXPECT_EQ(run(c.fn), 0u);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.anim);
    EXPECT_EQ(count(0x02FCB1), c.fcb1 ? 1u : 0u);
    if (c.fcb1) EXPECT_EQ(calls_to(0x02FCB1)[0].a & 0xFF, 0x10);
    EXPECT_EQ(rec_word(0x05), c.x);  // the stand-in motion step does not move it
    EXPECT_EQ(rec_word(0x08), c.y);
    EXPECT_EQ(rec_word(0x20), c.target_x);
    EXPECT_EQ(rec_word(0x2B), c.target_y);
    EXPECT_EQ(rec_word(0x1A), c.speed_x);
    EXPECT_EQ(rec_word(0x1C), c.speed_y);
    EXPECT_EQ(ram_word(0x0000), 0x1C + c.sub_type);
    EXPECT_EQ(count(c.partner), 1u);
    EXPECT_EQ(rec(0x11), 0x45);
    EXPECT_EQ(rec(0x03), 2);  // moved in the set-up frame, not yet arrived
    EXPECT_EQ(count(0x02D78E), 2u);
    EXPECT_EQ(runs(0x03C040), 1);  // the shared tail, in the next window
    EXPECT_EQ(g_cpu.D, 0x1578);
  }
}

TEST_F(Bank03Part07Xcheck, SliderWaitsOnTheSignal) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t step, signal;
    uint8_t next, timer;
  };
  const Case cases[] = {
      {"$04 while the signal is down", bank_03_BFE5_M1X1, 0x04, 0x7F, 0x04, 0x11},
      {"$04 once it is up", bank_03_BFE5_M1X1, 0x04, 0x80, 0x06, 0x11},
      {"$06 while the signal is up", bank_03_BFF1_M1X1, 0x06, 0xFF, 0x06, 0x11},
      {"$06 once it is down", bank_03_BFF1_M1X1, 0x06, 0x00, 0x08, 0x3C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    object(0x1578);
    rec(0x03) = c.step;
    rec(0x2D) = 0x11;
    ram(0x1F3F) = c.signal;
    EXPECT_EQ(run(c.fn), 0u);
    EXPECT_EQ(rec(0x03), c.next);
    EXPECT_EQ(rec(0x2D), c.timer);
    EXPECT_EQ(runs(0x03C0D4), 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
