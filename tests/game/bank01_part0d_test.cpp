// Tests of the translated routines of $01:E800-$01:EFFF: the item of T6 slot 9, the
// touch switch of T6 slot 11, the capture objects of T6 slots 10 and 16 and the
// pattern stamper.
#include "game/bank01_part0d.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank01_part0a_0b_fixture.h"

namespace {

class Bank01Part0dTest : public krvtest::Bank01HighTest {
 public:
  struct Stamp {
    uint8_t pattern;
    uint16_t x, y;
    bool operator==(const Stamp &o) const { return pattern == o.pattern && x == o.x && y == o.y; }
  };
  static inline std::vector<Stamp> stamps;
  static inline uint8_t count_f0e6 = 0;

  void SetUp() override {
    krvtest::Bank01HighTest::SetUp();
    stamps.clear();
    count_f0e6 = 0;
    for (uint32_t pc : {0x01D614u, 0x018000u, 0x04D19Eu}) stub(pc, 3);
    // The pick-up test reports no contact unless a test says otherwise.
    stub(0x01D699, 3, [](CpuState *cpu) { set_a8(cpu, 0); });
    stub(0x02C411, 3, [](CpuState *cpu) {
      auto w = [cpu](uint16_t a) { return (uint16_t)(cpu->wram[a] | cpu->wram[a + 1] << 8); };
      stamps.push_back({(uint8_t)cpu->A, w(0x002C), w(0x002E)});
    });
    stub(0x01F0E6, 2, [](CpuState *cpu) { set_a8(cpu, count_f0e6); });
    stub(0x01F0C5, 2);
    effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 0; };
  }
  static void set_a8(CpuState *cpu, uint8_t v) {
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    cpu->z = v == 0;
    cpu->n = v >> 7;
  }
};

// ---- Item of T6 slot 9 ----------------------------------------------------------------------

TEST_F(Bank01Part0dTest, ItemFirstFrameDeletesATakenItemOrSetsUp) {
  for (uint8_t taken : {0x04, 0x00}) {
    SCOPED_TRACE(int(taken));
    SetUp();
    rec(0x0B) = 0x04;
    ram(0x1FD4) = (uint8_t)(taken | 0x01);
    ram(0x1FAE) = 3;
    rom_at(0x00B3A2 + 3) = 0x40;
    far(0x7F8236) = 0x5A;
    far(0x7F8336) = 0x03;
    rec(0x28) = 9;
    rec(0x12) = 9;
    EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    if (taken) {
      EXPECT_EQ(count(0x02D928), 1u);
      EXPECT_EQ(rec(0x28), 9);
      continue;
    }
    EXPECT_EQ(count(0x02D928), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x12), 0);
    EXPECT_EQ(rec(0x28), 0);
    EXPECT_EQ(rec(0x16), 0x38);
    EXPECT_EQ(rec(0x18), 0x5A);
    EXPECT_EQ(rec(0x11), 0x43);
    EXPECT_EQ(rec(0x2F), 0x43);
    EXPECT_EQ(rec_word(0x20), 0xD831);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0);
  }
}

TEST_F(Bank01Part0dTest, ItemRisesThenFallsWithoutMovingAtTheCeiling) {
  rec(0x01) = 2;
  set_rec_word(0x1A, 0x1234);
  set_rec_word(0x1C, 0x0300);
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);  // first run: speeds 0 and the gravity only
  EXPECT_EQ(rec(0x03), 1);
  EXPECT_EQ(rec_word(0x1A), 0);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(rec(0x1E), 0x37);
  EXPECT_EQ(count(0x02D6F8), 0u);

  set_rec_word(0x1C, 0x0200);
  rec(0x2B) = 0x08;  // ceiling: a fall start before moving
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
  EXPECT_EQ(count(0x02D6F8), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec_word(0x1C), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0dTest, ItemFallSpeedIsHeldByBitFifteenOfTheDifference) {
  const uint16_t cases[][2] = {{0xFA00, 0xFB00}, {0xFB00, 0xFB00}, {0xFC00, 0xFC00},
                               {0x7AFF, 0x7AFF}, {0x7B00, 0xFB00}, {0x0000, 0x0000}};
  for (auto &c : cases) {
    SCOPED_TRACE(c[0]);
    SetUp();
    rec(0x01) = 2;
    rec(0x02) = 2;
    set_rec_word(0x1C, c[0]);
    EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1C), c[1]);
    EXPECT_EQ(rec(0x02), 2);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(g_cpu.m, 1);
  }
  // Ground from the last collision: resting, but the frame still moves and tests.
  SetUp();
  rec(0x01) = 2;
  rec(0x02) = 2;
  rec(0x2B) = 0x04;
  rec(0x2F) = 7;
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(rec(0x2F), 0);
  EXPECT_EQ(count(0x02D6F8), 1u);
  EXPECT_EQ(count(0x01D699), 1u);
}

TEST_F(Bank01Part0dTest, ItemTouchRunsStepZeroInTheSameFrame) {
  stub(0x01D699, 3, [](CpuState *cpu) { set_a8(cpu, 1); });
  rec(0x01) = 2;
  rec(0x02) = 4;
  rec(0x2B) = 0x04;
  rec(0x0B) = 0x02;
  ram(0x09FF) = 0x05;
  ram(0x1FD2) = 0x10;
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(rec(0x03), 2);
  EXPECT_EQ(ram(0x1F4F), 6);
  EXPECT_EQ(ram(0x1FD4), 0x02);
  for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 1);
  EXPECT_EQ(ram(0x09E6), 1);
  EXPECT_EQ(rec(0x00), 0x80);
  EXPECT_EQ(rec(0x26), 4);
  EXPECT_EQ(rec(0x27), 0x50);
  EXPECT_EQ(count(0x04D0E8), 1u);
  ASSERT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x19);
  EXPECT_EQ(count(0x04B94A), 0u);  // picked up: no animation step
  EXPECT_EQ(g_cpu.S, 0x01F0);

  // Refusals: no hit points (bit not set), or $1FD2 at $20 (bit set).
  for (uint8_t count_1fd2 : {0x10, 0x20}) {
    SetUp();
    rec(0x01) = 2;
    rec(0x02) = 6;
    rec(0x0B) = 0x02;
    ram(0x09FF) = count_1fd2 == 0x10 ? 0x80 : 0x05;
    ram(0x1FD2) = count_1fd2;
    EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 4);
    EXPECT_EQ(ram(0x1FD4), count_1fd2 == 0x20 ? 0x02 : 0x00);
    EXPECT_EQ(ram(0x1F25), 0);
    EXPECT_EQ(count(0x04D0E8), 0u);
  }
}

TEST_F(Bank01Part0dTest, ItemTicksFlipTheEntriesAndEnd) {
  struct Case {
    uint8_t hp, count, ticks_left, tick_counter;
    uint8_t want_hp, want_count, want_step, want_ticks;
    size_t sounds;
  };
  const Case cases[] = {
      {0x05, 0x10, 2, 1, 0x86, 0x11, 4, 1, 1},  // a tick, one more to come
      {0x85, 0x10, 1, 1, 0x86, 0x11, 6, 0, 1},  // the second tick ends
      {0x05, 0x1F, 2, 1, 0x86, 0x20, 6, 1, 1},  // $20 reached: ends, no second tick
      {0x05, 0x10, 2, 3, 0x05, 0x10, 4, 2, 0},  // no tick this frame
      {0x80, 0x10, 2, 1, 0x80, 0x10, 6, 2, 0},  // no hit points: step 6 at once
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.hp) * 0x100 + c.count);
    SetUp();
    g_cpu.DB = 0x7E;
    for (int n = 0; n < 8; n++) ram(0x6003 + 4 * n) = 0x31;
    rec(0x01) = 2;
    rec(0x02) = 6;
    rec(0x03) = 4;
    rec(0x26) = c.tick_counter;
    rec(0x27) = c.ticks_left;
    ram(0x09FF) = c.hp;
    ram(0x1FD2) = c.count;
    EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
    EXPECT_EQ(ram(0x09FF), c.want_hp);
    EXPECT_EQ(ram(0x1FD2), c.want_count);
    EXPECT_EQ(rec(0x03), c.want_step);
    EXPECT_EQ(rec(0x27), c.want_ticks);
    EXPECT_EQ(count(0x01802B), c.sounds);
    for (int n = 0; n < 7; n++) EXPECT_EQ(ram(0x6003 + 4 * n), 0x35);
    EXPECT_EQ(ram(0x6003 + 4 * 7), 0x31);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // Step 6: flags cleared, state 4, the request ended, the entries $34; state 4 deletes.
  SetUp();
  g_cpu.DB = 0x7E;
  set_ram(0x1F25, {1, 1, 1, 1, 1, 1, 1});
  rec(0x00) = 0x81;
  rec(0x01) = 2;
  rec(0x02) = 6;
  rec(0x03) = 6;
  ram(0x1F4F) = 6;
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
  for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 0);
  EXPECT_EQ(rec(0x00), 0x01);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(count(0x04D130), 1u);
  for (int n = 0; n < 7; n++) EXPECT_EQ(ram(0x6003 + 4 * n), 0x34);
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
  EXPECT_EQ(ram(0x1F4F), 0);
  EXPECT_EQ(count(0x02D928), 1u);
}

TEST_F(Bank01Part0dTest, ItemOutsideTheWindowIsDeletedInEverySubState) {
  for (uint8_t sub : {0, 2, 4, 6}) {
    SCOPED_TRACE(int(sub));
    SetUp();
    effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 1; };
    rec(0x01) = 2;
    rec(0x02) = sub;
    rec(0x28) = 1;
    EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
    EXPECT_EQ(count(0x02D917), 1u);
    EXPECT_EQ(rec_word(0x20), 0);  // no collision-set choice either
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // Inside the window with +$28 set: the collision set $D4DF.
  SetUp();
  rec(0x01) = 2;
  rec(0x02) = 4;
  rec(0x28) = 1;
  rec(0x2B) = 0x04;
  EXPECT_EQ(enter(bank_01_E83D_M1X1), 0u);
  EXPECT_EQ(rec_word(0x20), 0xD4DF);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Touch switch of T6 slot 11 -----------------------------------------------------------

TEST_F(Bank01Part0dTest, SwitchStampsThreeRowsOnEachTouch) {
  set_rom(0x00D843, {0x00, 0x10, 0xF0, 0x00});
  set_rec_word(0x05, 0x0340);
  set_rec_word(0x08, 0x0100);
  bool hit = false;
  effects[0x04CC5C] = [&hit](CpuState *cpu) { cpu->c = hit; };

  EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);  // first frame: set-up and the contact wait
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec_word(0x20), 0xD83B);
  ASSERT_EQ(count(0x04CC5C), 1u);
  EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x09D8);
  EXPECT_EQ(calls_to(0x04CC5C)[0].x_flag, 0);
  EXPECT_EQ(rec(0x02), 0);

  hit = true;
  EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec_word(0x20), 0xD83F);
  hit = false;
  int frames = 0;
  while (rec(0x02) == 2 && frames < 40) {
    EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(frames, 18);  // first run, then ticks in frames 2, 10 and 18
  EXPECT_EQ(rec(0x03), 0);
  const std::vector<Stamp> first = {{9, 0x0340, 0x00F0}, {9, 0x0340, 0x0110}, {9, 0x0340, 0x0100}};
  EXPECT_EQ(stamps, first);
  EXPECT_EQ(count(0x018000), 3u);
  EXPECT_EQ(calls_to(0x018000)[0].a & 0xFF, 0x0C);
  EXPECT_EQ(calls_to(0x02C411)[0].m, 0);

  EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);  // second contact wait, no touch
  EXPECT_EQ(rec(0x02), 4);
  hit = true;
  EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 6);
  hit = false;
  stamps.clear();
  frames = 0;
  while (rec(0x01) == 2 && frames < 40) {
    EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(frames, 18);
  const std::vector<Stamp> second = {{10, 0x0340, 0x0100}, {10, 0x0340, 0x0110}, {10, 0x0340, 0x00F0}};
  EXPECT_EQ(stamps, second);
  EXPECT_EQ(count(0x02D928), 0u);
  EXPECT_EQ(enter(bank_01_EA58_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(g_cpu.m, 1);
}

// ---- Capture objects of T6 slots 10 and 16 ----------------------------------------------------

TEST_F(Bank01Part0dTest, CaptureObjectExistsOnlyUnderItsConditions) {
  struct Case {
    const char *name;
    uint8_t type, stage, counted, f1fd8, mask, f1fda;
    bool kept;
  };
  const Case cases[] = {
      {"stage 9", 0x1A, 9, 0, 0x30, 0, 0, true},          {"none counted", 0x1A, 3, 0, 0, 0, 0, false},
      {"one counted", 0x1A, 3, 1, 0, 0, 0, false},        {"two counted", 0x1A, 3, 2, 0, 0, 0, true},
      {"all counted", 0x1A, 3, 8, 0, 0, 0, false},        {"$1FD8 bit 4", 0x1A, 3, 3, 0x10, 0, 0, false},
      {"$1FD8 bit 5", 0x1A, 3, 3, 0x20, 0, 0, false},     {"$1FD8 others", 0x1A, 3, 3, 0xCF, 0, 0, true},
      {"mask bit set", 0x05, 3, 0, 0, 0x24, 0x04, false}, {"mask bit clear", 0x05, 3, 0, 0, 0x24, 0x42, true},
  };
  for (RecompEntryFn root : {bank_01_EBB8_M1X1, bank_01_ECEC_M1X1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      SetUp();
      count_f0e6 = c.counted;
      rec(0x0A) = c.type;
      rec(0x0B) = 2;
      rom_at(0x00D849 + 2) = c.mask;
      ram(0x1FDA) = c.f1fda;
      ram(0x1FAE) = c.stage;
      ram(0x1FD8) = c.f1fd8;
      ram(0x1F5D) = 0xFF;
      EXPECT_EQ(enter(root), 0u);
      EXPECT_EQ(rec(0x01), 1);
      EXPECT_EQ(rec_word(0x20), 0xD846);
      EXPECT_EQ(count(0x02D928), c.kept ? 0u : 1u);
      bool companion = c.kept && c.type == 0x1A;
      EXPECT_EQ(count(0x01F0C5), companion ? 1u : 0u);
      EXPECT_EQ(ram(0x1F5D), companion ? 0xFD : 0xFF);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
  }
}

TEST_F(Bank01Part0dTest, CaptureContactPutsThePlayerAtTheObject) {
  struct Case {
    const char *name;
    RecompEntryFn root;
    uint8_t type, guard, look, f1fda;
    bool caught;
  };
  const Case cases[] = {
      {"slot 10", bank_01_EBB8_M1X1, 0x05, 0, 0, 0, true},
      {"slot 10 guard", bank_01_EBB8_M1X1, 0x05, 1, 0, 0, false},
      {"slot 10 mask bit", bank_01_EBB8_M1X1, 0x05, 0, 0, 0x01, false},
      {"slot 16 mask bit", bank_01_ECEC_M1X1, 0x05, 0, 0, 0x01, true},
      {"type $1A look 2", bank_01_ECEC_M1X1, 0x1A, 0, 2, 0, false},
      {"type $1A look 0", bank_01_EBB8_M1X1, 0x1A, 0, 0, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
    rom_at(0x00D849 + 1) = 0x01;
    rec(0x01) = 1;
    rec(0x0A) = c.type;
    rec(0x0B) = 1;
    ram(0x0A60) = c.guard;
    ram(0x0A8E) = c.look;
    ram(0x1FDA) = c.f1fda;
    set_rec_word(0x05, 0x0340);
    set_rec_word(0x08, 0x01A8);
    EXPECT_EQ(enter(c.root), 0u);
    EXPECT_EQ(rec(0x02), c.caught ? 2 : 0);
    EXPECT_EQ(ram_word(0x09DD), c.caught ? 0x0340 : 0);
    EXPECT_EQ(ram_word(0x09E0), c.caught ? 0x01A8 : 0);
    EXPECT_EQ(count(0x04D1CA), c.caught ? 1u : 0u);
    EXPECT_EQ(ram(0x1F4F), c.caught && c.type == 0x1A ? 1 : 0);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // Sub-state 2: waits for bit 2 of $0A03, then fixes the camera targets.
  SetUp();
  rec(0x01) = 1;
  rec(0x02) = 2;
  rec(0x0A) = 0x1A;
  rec(0x26) = 9;
  set_ram_word(0x1E5D, 0x0480);
  EXPECT_EQ(enter(bank_01_EBB8_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(ram_word(0x1E6E), 0);
  ram(0x0A03) = 0x04;
  EXPECT_EQ(enter(bank_01_EBB8_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(rec(0x26), 0);
  EXPECT_EQ(ram_word(0x1E6E), 0x0480);
  EXPECT_EQ(ram_word(0x1E70), 0x0480);
  EXPECT_EQ(ram(0x1F5D), 0x02);
}

// The slot-10 contact wait that its mask bit refuses runs only its own test and the RTL:
// the cycles of the guard test at $EC15 are charged only when that test runs.
TEST_F(Bank01Part0dTest, CaptureMaskBitChargesOnlyWhatRuns) {
  const uint64_t dp = (krvtest::Bank01HighTest::kRec & 0xFF) ? 1 : 0;
  struct Case {
    const char *name;
    uint8_t f1fda, guard;
    uint64_t cycles;
  };
  // LDX dp, LDA abs,X, BIT abs, BNE taken, RTL; then LDA abs and BNE taken when it goes on.
  const Case cases[] = {{"mask bit set", 0x01, 0, 3 + dp + 4 + 4 + 3 + 6},
                        {"guard set", 0x00, 1, 3 + dp + 4 + 4 + 2 + 4 + 3 + 6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rom_at(0x00D849 + 1) = 0x01;
    rec(0x0B) = 1;
    ram(0x1FDA) = c.f1fda;
    ram(0x0A60) = c.guard;
    const uint64_t before = g_cpu.cpu_cycles;
    EXPECT_EQ(enter(bank_01_EC0B_M1X1), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles - before, c.cycles);
    EXPECT_EQ(count(0x04CC5C), 0u);
  }
}

TEST_F(Bank01Part0dTest, CaptureShakesThePlayerAroundTheObject) {
  struct Case {
    uint16_t frame;
    uint8_t counter;
    uint16_t want_x;
  };
  for (Case c : {Case{0x0431, 4, 0x00FB}, Case{0x0430, 4, 0x0105}, Case{0x0430, 22, 0x0117}}) {
    SCOPED_TRACE(c.want_x);
    SetUp();
    rec(0x01) = 1;
    rec(0x02) = 4;
    rec(0x26) = c.counter;
    set_rec_word(0x05, 0x0100);
    set_ram_word(0x09CC, c.frame);
    EXPECT_EQ(enter(bank_01_EBB8_M1X1), 0u);
    EXPECT_EQ(ram_word(0x09DD), c.want_x);
    EXPECT_EQ(rec(0x02), 4);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  // The 24th frame: sub-state 6 with the countdown 24, the player left where he was.
  SetUp();
  rec(0x01) = 1;
  rec(0x02) = 4;
  rec(0x26) = 23;
  set_ram_word(0x09DD, 0x0123);
  ram(0x0A07) = 4;
  ram(0x09E6) = 1;
  EXPECT_EQ(enter(bank_01_ECEC_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(rec(0x10), 24);
  EXPECT_EQ(ram_word(0x09DD), 0x0123);
  EXPECT_EQ(ram(0x0A07), 5);
  EXPECT_EQ(ram(0x09E6), 0);
  EXPECT_EQ(count(0x04D19E), 1u);
  // Sub-state 6 before its end: the full amplitude.
  SetUp();
  rec(0x01) = 1;
  rec(0x02) = 6;
  rec(0x10) = 5;
  rec(0x26) = 24;
  set_rec_word(0x05, 0x0100);
  set_ram_word(0x09CC, 1);
  EXPECT_EQ(enter(bank_01_ECEC_M1X1), 0u);
  EXPECT_EQ(rec(0x10), 4);
  EXPECT_EQ(ram_word(0x09DD), 0x00E8);
}

TEST_F(Bank01Part0dTest, CaptureEndsWriteTheirBytes) {
  // Slot 10, sub-type 3: the tables at sub-type - 1.
  rom_at(0x00D86C) = 0x44;
  rom_at(0x00D878) = 0x55;
  rec(0x01) = 1;
  rec(0x02) = 6;
  rec(0x10) = 1;
  rec(0x0B) = 3;
  EXPECT_EQ(enter(bank_01_EBB8_M1X1), 0u);
  EXPECT_EQ(ram(0x1FB5), 0x44);
  EXPECT_EQ(ram(0x1FE0), 0x55);
  EXPECT_EQ(ram(0x1F36), 0x80);
  EXPECT_EQ(count(0x00856D), 0u);

  // Slot 16: to stage 9 and back.
  struct Case {
    uint8_t sub, stage, saved;
    uint8_t want_stage, want_saved, want_1fb5;
  };
  for (Case c : {Case{0, 3, 0, 9, 3, 0}, Case{1, 9, 3, 3, 3, 1}, Case{1, 9, 5, 5, 5, 0}}) {
    SCOPED_TRACE(int(c.sub) * 0x100 + c.saved);
    SetUp();
    rec(0x01) = 1;
    rec(0x02) = 6;
    rec(0x10) = 1;
    rec(0x0B) = c.sub;
    ram(0x1FAE) = c.stage;
    ram(0x00E0) = c.saved;
    ram(0x1FB5) = 7;
    EXPECT_EQ(enter(bank_01_ECEC_M1X1), 0u);
    EXPECT_EQ(ram(0x1FAE), c.want_stage);
    EXPECT_EQ(ram(0x00E0), c.want_saved);
    EXPECT_EQ(ram(0x1FB5), c.want_1fb5);
    EXPECT_EQ(ram(0x1FDB), 9);
    EXPECT_EQ(ram(0x1F36), 0x80);
    auto req = calls_to(0x00856D);
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(req[0].a & 0xFF, 0xF6);
    EXPECT_EQ(req[1].a & 0xFF, 0xF1);
    EXPECT_EQ(req[0].y & 0xFF, 1);
    EXPECT_EQ(req[1].y & 0xFF, 1);
    EXPECT_EQ(rec(0x10), 0);
  }
}

// ---- Pattern stamper -------------------------------------------------------------------------

TEST_F(Bank01Part0dTest, StamperStampsTheSelectedEntriesInOrder) {
  struct Case {
    uint8_t flags;
    std::vector<Stamp> want;
  };
  const Case cases[] = {
      {0x00, {}},
      {0x04, {{0, 0x102, 0x202}}},
      {0x41, {{0, 0x100, 0x200}, {0, 0x106, 0x206}, {0, 0x107, 0x207}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.flags));
    SetUp();
    set_rom(0x00D84A, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x81});
    for (int i = 0; i < 8; i++) {
      set_rom_word(0x00D882 + 4 * i, (uint16_t)(0x100 + i));
      set_rom_word(0x00D884 + 4 * i, (uint16_t)(0x200 + i));
    }
    ram(0x1FDA) = c.flags;
    EXPECT_EQ(enter(bank_01_ED50_M1X1), 0u);
    EXPECT_EQ(stamps, c.want);
    EXPECT_EQ(count(0x02D928), 1u);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
