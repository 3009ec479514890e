// Tests of the translated routines of $01:D800-$01:DFFF: the collected steps of the
// slot-1 pickup, the trees of T6 slots 2 and 3, and the slot-4 trigger with its block
// writers.
#include "game/bank01_part0b.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank01_part0a_0b_fixture.h"

namespace {

using Bank01Part0bTest = krvtest::Bank01HighTest;

// One terrain cell written through 04:BEC0: X, Y and the block word.
struct Cell {
  uint16_t x, y, word;
  bool operator==(const Cell &o) const { return x == o.x && y == o.y && word == o.word; }
};
std::vector<Cell> g_cells;

// ---- Collected steps of the slot-1 pickup -------------------------------------------------------

TEST_F(Bank01Part0bTest, SlotOneStepZeroFillsReserveCountersAtFullHitPoints) {
  struct Case {
    const char *name;
    uint8_t appearance, variant;
    uint8_t c0, c1;
    uint8_t want_c0, want_c1, want_state, want_step;
    std::vector<uint8_t> sounds;
  };
  const Case cases[] = {
      {"appearance set", 1, 0, 0x80, 0x80, 0x80, 0x80, 4, 0, {}},
      {"none present or all full", 0, 0, 0x10, 0x8E, 0x10, 0x8E, 4, 0, {}},
      {"small: one level", 0, 1, 0x8E, 0x80, 0x8E, 0x81, 4, 0, {0x16}},
      {"large: two levels, then step 6", 0, 0, 0x80, 0x80, 0x82, 0x80, 0, 6, {0x16}},
      {"$8D filled by the first level", 0, 0, 0x8D, 0x80, 0x8E, 0x80, 4, 0, {0x16, 0x17}},
      {"$8C filled by the second level", 0, 0, 0x8C, 0x80, 0x8E, 0x80, 4, 0, {0x16, 0x17}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ram(0x09FF) = 0x90;  // 16 hit points with the flag bit
    ram(0x1FD2) = 0x10;
    ram(0x0A8E) = c.appearance;
    set_ram(0x1FB7, {c.c0, c.c1, 0x8E, 0x8E});
    rec(0x01) = 2;
    rec(0x0B) = c.variant;
    EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
    EXPECT_EQ(ram(0x1FB7), c.want_c0);
    EXPECT_EQ(ram(0x1FB8), c.want_c1);
    EXPECT_EQ(rec(0x01), c.want_state ? c.want_state : 2);
    EXPECT_EQ(rec(0x03), c.want_step);
    auto calls = calls_to(0x01802B);
    ASSERT_EQ(calls.size(), c.sounds.size());
    for (size_t i = 0; i < calls.size(); i++) EXPECT_EQ(calls[i].a & 0xFF, c.sounds[i]);
    if (c.want_step == 6) EXPECT_EQ(rec(0x26), 4);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0bTest, SlotOneRefillGivesOnePointEveryFourthFrameUpToTheMaximum) {
  struct Case {
    uint8_t hp, max;
    uint8_t want_hp, want_left, want_step;
  };
  const Case cases[] = {
      {0x05, 0x10, 0x86, 7, 2},  // one point, the refill goes on
      {0x0F, 0x10, 0x90, 7, 4},  // the maximum reached by the first point
      {0x14, 0x10, 0x90, 7, 4},  // above the maximum: set to it
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.hp));
    fresh();
    ram(0x09FF) = c.hp;
    ram(0x1FD2) = c.max;
    rec(0x03) = 2;
    rec(0x26) = 4;
    rec(0x27) = 8;
    for (int frame = 0; frame < 3; frame++) EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
    EXPECT_EQ(ram(0x09FF), c.hp);
    EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
    EXPECT_EQ(ram(0x09FF), c.want_hp);
    EXPECT_EQ(rec(0x27), c.want_left);
    EXPECT_EQ(rec(0x03), c.want_step);
    ASSERT_EQ(count(0x01802B), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x15);
  }
  // No hit points: step 4 at once, $09FF unchanged.
  fresh();
  ram(0x09FF) = 0x80;
  rec(0x03) = 2;
  rec(0x26) = 1;
  EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 4);
  EXPECT_EQ(ram(0x09FF), 0x80);
  EXPECT_EQ(rec(0x26), 1);
}

TEST_F(Bank01Part0bTest, SlotOneEndStepsReleaseThePlayerOrDeleteAfterTheSecondSound) {
  set_ram(0x1F25, {1, 1, 1, 1, 1, 1, 1});
  ram(0x1F4F) = 0x7F;
  rec(0x00) = 0x81;
  rec(0x03) = 4;
  EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
  for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 0);
  EXPECT_EQ(ram(0x1F4F), 0);
  EXPECT_EQ(rec(0x00), 0x01);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(count(0x04D130), 1u);

  rec(0x03) = 6;
  rec(0x26) = 2;
  EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
  EXPECT_EQ(count(0x02D928), 0u);
  EXPECT_EQ(enter(bank_01_D820_M1X1, 2), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  ASSERT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x16);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- T6 slot 2 ------------------------------------------------------------------------------------

TEST_F(Bank01Part0bTest, SlotTwoInitialisesAndSelectsItsCollisionSet) {
  ram(0x09E9) = 0x20;
  rec(0x28) = 1;
  EXPECT_EQ(enter(bank_01_D933_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x11), 0x22);
  EXPECT_EQ(rec(0x2F), 0x22);
  EXPECT_EQ(rec(0x16), 0x11);
  EXPECT_EQ(rec(0x28), 0);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0);
  EXPECT_EQ(rec_word(0x20), 0xD501);
  // An odd state inside the table runs the entry below it.
  fresh();
  rec(0x01) = 1;
  EXPECT_EQ(enter(bank_01_D933_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x16), 0x11);
  for (int x = 0; x < 2; x++) {
    fresh();
    rec(0x28) = 3;
    g_cpu.D = kRec;
    g_cpu.S -= 2;
    g_cpu.hrv = 2;
    g_cpu.PB = 1;
    widths(1, x);
    EXPECT_EQ((x ? bank_01_DABD_M1X1 : bank_01_DABD_M1X0)(&g_cpu), 0u);
    EXPECT_EQ(rec_word(0x20), 0xD4DF);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part0bTest, SlotTwoPickUpRaisesTheItemCounterTowardNine) {
  struct Case {
    uint8_t counter, want;
    bool sound;
  };
  for (Case c : {Case{5, 6, true}, Case{9, 9, false}, Case{0x0C, 9, false}}) {
    SCOPED_TRACE(int(c.counter));
    fresh();
    effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[kRec + 0x2B] = 0x04; };
    effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
    ram(0x09FF) = 0x10;
    ram(0x1FB4) = c.counter;
    rec(0x01) = 2;
    rec(0x02) = 4;
    rec(0x26) = 0x80;
    EXPECT_EQ(enter(bank_01_D933_M1X1), 0u);
    EXPECT_EQ(ram(0x1FB4), c.want);
    EXPECT_EQ(rec(0x01), 4);
    EXPECT_EQ(count(0x01802B), c.sound ? 1u : 0u);
    if (c.sound) EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x1A);
    EXPECT_EQ(count(0x04B94A), 0u);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // The appearance index blocks the pick-up of the falling item.
  fresh();
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  ram(0x09FF) = 0x10;
  ram(0x0A8E) = 1;
  rec(0x02) = 2;
  rec(0x26) = 0x80;
  EXPECT_EQ(enter(bank_01_D9E7_M1X1, 2), 0u);
  EXPECT_EQ(count(0x04CC5C), 0u);
  EXPECT_EQ(count(0x04B94A), 1u);
}

// ---- T6 slot 3 ------------------------------------------------------------------------------------

TEST_F(Bank01Part0bTest, SlotThreeInitialisesOrDisappearsWhenAlreadyCollected) {
  ram(0x1FD1) = 0x04;
  rec(0x0B) = 0x04;
  EXPECT_EQ(enter(bank_01_DAD2_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(rec(0x01), 0);
  EXPECT_EQ(rec_word(0x20), 0xD50B);

  fresh();
  ram(0x1FD1) = 0x03;
  rec(0x0B) = 0x04;
  ram(0x09E9) = 0x30;
  ram(0x1828C) = 0x66;
  ram(0x1838C) = 0x03;
  EXPECT_EQ(enter(bank_01_DAD2_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x18), 0x66);
  EXPECT_EQ(rec(0x11), 0x35);
  EXPECT_EQ(rec(0x26), 0xFF);
  EXPECT_EQ(rec(0x2F), 0xFF);
  EXPECT_EQ(rec(0x16), 0x96);
  EXPECT_EQ(count(0x04B967), 1u);
}

TEST_F(Bank01Part0bTest, SlotThreeContactStartsTheCollectionNextFrame) {
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  ram(0x09FF) = 0x10;
  rec(0x03) = 1;
  effects[0x02D6F8] = [](CpuState *cpu) { cpu->wram[kRec + 0x1D] = 0x01; };
  EXPECT_EQ(enter(bank_01_DB3B_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(ram(0x1F4F), 6);
  EXPECT_EQ(count(0x04B94A), 1u);

  // Collected step 0: the first absent counter becomes present.
  set_ram(0x1FB7, {0x85, 0x10, 0x00, 0x00});
  ram(0x1FD1) = 0x01;
  rec(0x0B) = 0x08;
  EXPECT_EQ(enter(bank_01_DC1F_M1X1, 2), 0u);
  EXPECT_EQ(ram(0x1FB8), 0x80);
  EXPECT_EQ(ram(0x1FB9), 0x00);
  EXPECT_EQ(ram(0x1FD1), 0x09);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(rec(0x27), 0x50);
  EXPECT_EQ(ram(0x09E6), 1);
  EXPECT_EQ(count(0x04D0E8), 1u);
  ASSERT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x19);
  // Step 2 for $50 frames, then step 4 and state 4.
  for (int frame = 0; frame < 0x50; frame++) EXPECT_EQ(enter(bank_01_DC1F_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x03), 4);
  ram(0x1F4F) = 6;
  EXPECT_EQ(enter(bank_01_DC1F_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(ram(0x1F25), 0);
  EXPECT_EQ(ram(0x1F4F), 6);  // cleared only by state 4
  EXPECT_EQ(count(0x04D130), 1u);
  EXPECT_EQ(enter(bank_01_DAD2_M1X1), 0u);
  EXPECT_EQ(ram(0x1F4F), 0);
  EXPECT_EQ(count(0x02D928), 1u);
}

TEST_F(Bank01Part0bTest, SlotThreeStepZeroEndsWithoutAFreeCounterOrHitPoints) {
  for (uint8_t hp : {0x10, 0x80}) {
    fresh();
    ram(0x09FF) = hp;
    set_ram(0x1FB7, {0x80, 0x81, 0x90, hp == 0x80 ? (uint8_t)0 : (uint8_t)0x8E});
    rec(0x02) = 6;
    EXPECT_EQ(enter(bank_01_DC1F_M1X1, 2), 0u);
    EXPECT_EQ(rec(0x01), 4);
    EXPECT_EQ(rec(0x03), 0);
    EXPECT_EQ(count(0x04D0E8), 0u);
  }
}

TEST_F(Bank01Part0bTest, SlotThreeRestsForEverWithANonZeroSubType) {
  effects[0x04C0F7] = [](CpuState *cpu) { cpu->wram[kRec + 0x2B] = 0x04; };
  rec(0x0B) = 0x01;
  rec(0x26) = 1;
  EXPECT_EQ(enter(bank_01_DBD5_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x26), 1);
  EXPECT_EQ(rec(0x01), 0);
  EXPECT_EQ(count(0x02D636), 1u);
  rec(0x0B) = 0;
  EXPECT_EQ(enter(bank_01_DBD5_M1X1, 2), 0u);
  EXPECT_EQ(rec(0x01), 4);
}

// ---- T6 slot 4 ------------------------------------------------------------------------------------

class Bank01Part0bCellTest : public Bank01Part0bTest {
 public:
  void SetUp() override {
    Bank01Part0bTest::SetUp();
    g_cells.clear();
    effects[0x04BEC0] = [](CpuState *cpu) {
      auto w = [cpu](uint16_t a) { return (uint16_t)(cpu->wram[a] | cpu->wram[a + 1] << 8); };
      EXPECT_EQ(cpu->m, 0);
      g_cells.push_back({w(0x0000), w(0x0002), w(0x0008)});
    };
  }
};

TEST_F(Bank01Part0bCellTest, TriggerWaitsForThePlayerThenStartsTheTransfer) {
  for (int w = 0; w < 6; w++) set_rom_word(0x00D573 + 12 * 2 + 2 * w, (uint16_t)(0x100 + w));
  set_ram_word(kRec + 0x08, 0x0300);
  ram(0x18238) = 0x44;
  ram(0x18338) = 0x05;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);  // state 0
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x18), 0x44);
  EXPECT_EQ(rec(0x11), 0x25);
  EXPECT_EQ(rec(0x12), 4);
  EXPECT_EQ(rec_word(0x1A), 0x0300);
  EXPECT_EQ(rec_word(0x20), 0xD515);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 2);

  ram(0x0A08) = 1;  // the overlap is not tested
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_EQ(count(0x04CC5C), 0u);
  ram(0x0A08) = 0;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);  // no overlap
  EXPECT_EQ(count(0x04CC5C), 1u);
  EXPECT_EQ(rec(0x01), 2);

  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  set_rec_word(0x05, 0x0080);
  rec(0x0B) = 0x42;  // row 2
  set_ram_word(0x09F4, 0x1234);
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_EQ(rec(0x00), 0xFF);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(rec_word(0x1C), 0x1234);
  EXPECT_EQ(ram(0x09E6) & 1, 1);
  for (uint32_t a = 0x1F25; a <= 0x1F2A; a++) EXPECT_EQ(ram(a), 1);
  EXPECT_EQ(count(0x04D0E8) + count(0x04B6D0) + count(0x04D394) + count(0x04D4A3) + count(0x04D487) + count(0x04D4C9),
            6u);
  const std::vector<Cell> want = {{0x0070, 0x0300, 0x100}, {0x0080, 0x0300, 0x101}, {0x0090, 0x0300, 0x102},
                                  {0x0070, 0x0310, 0x103}, {0x0080, 0x0310, 0x104}, {0x0090, 0x0310, 0x105}};
  EXPECT_EQ(g_cells, want);
  EXPECT_EQ(count(0x00BB6C), 6u);
  auto requests = calls_to(0x00856D);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].a & 0xFF, 0xF6);
  EXPECT_EQ(requests[1].a & 0xFF, 0xF1);
  EXPECT_EQ(requests[1].y, 1);
  EXPECT_EQ(calls_to(0x01802B).back().a & 0xFF, 0x36);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0bCellTest, TriggerInStageThirteenSkipsTheBlocksAndRises) {
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  ram(0x1FAE) = 0x0D;
  rec(0x01) = 2;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_TRUE(g_cells.empty());
  EXPECT_EQ(count(0x02D636), 0u);
  EXPECT_EQ(count(0x00856D), 2u);
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);  // state 4 at once
  EXPECT_EQ(rec(0x01), 6);
  EXPECT_EQ(ram_word(0x09F4), 0x00C0);
  EXPECT_EQ(ram_word(0x1E78), 0x0A00);
  EXPECT_EQ(ram_word(0x1E7E), 0x0A00);
  EXPECT_EQ(count(0x04B94A), 0u);
}

TEST_F(Bank01Part0bCellTest, TriggerSinksThePlayerUntilTheCameraArrives) {
  set_rec_word(0x1A, 0x0300);
  rec(0x01) = 4;
  rec(0x0F) = 0x01;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(count(0x02D636), 1u);
  rec(0x0F) = 0x81;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 6);
  EXPECT_EQ(g_cells.size(), 6u);
  EXPECT_EQ(ram_word(0x09F4), 0xFF40);
  EXPECT_EQ(ram_word(0x1E78), 0x0308);
  EXPECT_EQ(ram_word(0x1E7E), 0x0308);

  set_ram_word(0x1E60, 0x0200);
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);  // camera not there yet
  ASSERT_EQ(count(0x02D812), 1u);
  EXPECT_EQ(calls_to(0x02D812)[0].d, 0x09D8);
  EXPECT_EQ(g_cpu.D, kRec);
  EXPECT_EQ(rec(0x01), 6);
  for (uint8_t sub : {0x00, 0x80}) {
    rec(0x01) = 6;
    rec(0x0B) = sub;
    set_ram_word(0x1E60, 0x0308);
    EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 8);
    EXPECT_EQ(rec_word(0x08), 0x0310);
    EXPECT_EQ(calls_to(0x01802B).back().a & 0xFF, sub ? 0x37 : 0x36);
  }
}

TEST_F(Bank01Part0bCellTest, TriggerEndsWithTheFinalBlocks) {
  struct Case {
    uint8_t stage;
    size_t cells;
    bool deleted;
  };
  for (Case c : {Case{2, 6, true}, Case{0x0D, 3, false}}) {
    SCOPED_TRACE(int(c.stage));
    fresh();
    g_cells.clear();
    effects[0x04BEC0] = [](CpuState *cpu) {
      auto w = [cpu](uint16_t a) { return (uint16_t)(cpu->wram[a] | cpu->wram[a + 1] << 8); };
      g_cells.push_back({w(0x0000), w(0x0002), w(0x0008)});
    };
    for (int w = 0; w < 3; w++) set_rom_word(0x00D519 + 6 * c.stage + 2 * w, (uint16_t)(0x200 + w));
    ram(0x1FAE) = c.stage;
    set_rec_word(0x05, 0x0100);
    set_rec_word(0x1A, 0x0040);
    set_rec_word(0x1C, 0x0777);
    set_ram(0x1F25, {1, 1, 1, 1, 1, 1});
    rec(0x01) = 8;
    rec(0x0F) = 0x80;
    EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
    ASSERT_EQ(g_cells.size(), c.cells);
    if (c.cells == 6) {
      const std::vector<Cell> want = {{0x00F0, 0x0040, 0x200}, {0x00F0, 0x0050, 0x200}, {0x0100, 0x0040, 0x201},
                                      {0x0100, 0x0050, 0x201}, {0x0110, 0x0040, 0x202}, {0x0110, 0x0050, 0x202}};
      EXPECT_EQ(g_cells, want);
    } else {
      const std::vector<Cell> want = {{0x00F0, 0x0040, 0x200}, {0x0100, 0x0040, 0x201}, {0x0110, 0x0040, 0x202}};
      EXPECT_EQ(g_cells, want);
    }
    EXPECT_EQ(ram_word(0x09F4), 0x0777);
    EXPECT_EQ(ram(0x1F25), 0);
    EXPECT_EQ(count(0x04D130), 1u);
    EXPECT_EQ(count(0x04D1CA), 1u);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(rec(0x01), c.deleted ? 8 : 0x0A);
    EXPECT_EQ(g_cpu.m, 1);
  }
  // State $0A: waits for bit 2 of $0A03.
  fresh();
  rec(0x01) = 0x0A;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 0u);
  ram(0x0A03) = 0x04;
  EXPECT_EQ(enter(bank_01_DCC7_M1X1), 0u);
  EXPECT_EQ(count(0x04D1EF), 1u);
  EXPECT_EQ(count(0x02D928), 1u);
}

}  // namespace
