// Tests of the translated routines of $01:F000-$01:F7FF: the companion spawn and entry
// count, the item of T6 slot 15 and the handlers of the small object list.
#include "game/bank01_part0e.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank01_part0a_0b_fixture.h"

namespace {

class Bank01Part0eTest : public krvtest::Bank01HighTest {
 public:
  void SetUp() override {
    krvtest::Bank01HighTest::SetUp();
    for (uint32_t pc : {0x01D614u, 0x02D8DEu, 0x04D452u, 0x02D7C2u, 0x04BF1Bu, 0x04BE35u})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    stub(0x01D69E, 3, [](CpuState *cpu) { set_a8(cpu, 0); });
    stub(0x01F805, 2);
    effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 0; };
  }
  static void set_a8(CpuState *cpu, uint8_t v) {
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    cpu->z = v == 0;
    cpu->n = v >> 7;
  }
  // Runs the handler frame by frame until the record is deleted; the number of frames.
  int frames_until_deleted(RecompEntryFn fn, int limit) {
    for (int f = 1; f <= limit; f++) {
      EXPECT_EQ(enter(fn), 0u);
      if (count(0x02D928)) return f;
    }
    return -1;
  }
};

// ---- Companion spawn and entry count ----------------------------------------------------------

TEST_F(Bank01Part0eTest, EntryCountTestsBitSixOfTheEvenBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    uint8_t want;
  };
  const Case cases[] = {
      {{0x40, 0x40, 0xFF}, 2}, {std::vector<uint8_t>(16, 0xBF), 0}, {std::vector<uint8_t>(16, 0x40), 8}};
  for (const Case &c : cases) {
    SetUp();
    for (size_t i = 0; i < c.bytes.size(); i++) ram(0x1FBC + i) = c.bytes[i];
    EXPECT_EQ(enter(bank_01_F0E6_M1X1, 2), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want);
    EXPECT_EQ(g_cpu.X, 0xFE);
  }
}

TEST_F(Bank01Part0eTest, CompanionTakesAFreeRecordAndKeepsTheStatus) {
  for (bool found : {true, false}) {
    SCOPED_TRACE(found);
    SetUp();
    effects[0x02D8DE] = [found](CpuState *cpu) {
      cpu->x = 0;
      cpu->X = 0x1398;
      cpu->z = found;
    };
    set_rec_word(0x05, 0x0340);
    set_rec_word(0x08, 0x01A8);
    g_cpu.c = 1;
    EXPECT_EQ(enter(bank_01_F0C5_M1X1, 2), 0u);
    EXPECT_EQ(ram(0x1398), found ? 1 : 0);
    EXPECT_EQ(ram(0x13A2), found ? 0x19 : 0);
    EXPECT_EQ(ram_word(0x139D), found ? 0x0340 : 0);
    EXPECT_EQ(ram_word(0x13A0), found ? 0x01A8 : 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Item of T6 slot 15 -------------------------------------------------------------------------

TEST_F(Bank01Part0eTest, SlotFifteenFirstFrameStreamBySubType) {
  const uint8_t cases[][2] = {{1, 0}, {2, 5}, {4, 6}, {8, 7}, {3, 7}};
  for (auto &c : cases) {
    SCOPED_TRACE(int(c[0]));
    SetUp();
    rec(0x0B) = c[0];
    ram(0x1FD7) = (uint8_t)~c[0];
    EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x16), 0x3E);
    EXPECT_EQ(rec_word(0x20), 0xD8A2);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c[1]);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
  SetUp();
  rec(0x0B) = 2;
  ram(0x1FD7) = 2;
  EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(rec(0x01), 0);
}

TEST_F(Bank01Part0eTest, SlotFifteenTouchHoldsSixteenFramesThenEnds) {
  for (uint8_t sub : {0, 2, 4}) {
    SCOPED_TRACE(int(sub));
    SetUp();
    stub(0x01D69E, 3, [](CpuState *cpu) { set_a8(cpu, 1); });
    rec(0x01) = 2;
    rec(0x02) = sub;
    rec(0x03) = 1;
    rec(0x2B) = 0x04;
    rec(0x0B) = 0x10;
    EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
    EXPECT_EQ(rec(0x02), 6);
    EXPECT_EQ(rec(0x03), 2);
    EXPECT_EQ(ram(0x1FD7), 0x10);
    EXPECT_EQ(ram(0x1F4F), 6);
    EXPECT_EQ(rec(0x00), 0x80);
    EXPECT_EQ(rec(0x26), 0x10);
    EXPECT_EQ(count(0x04D0E8), 1u);
    EXPECT_EQ(calls_to(0x01802B).at(0).a & 0xFF, 0x19);
    EXPECT_EQ(count(0x04B94A), sub == 0 ? 0u : 1u);  // rising: no animation step
    int frames = 0;
    while (rec(0x01) == 2 && frames < 40) {
      for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) ASSERT_EQ(ram(a), 1);
      EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
      frames++;
    }
    EXPECT_EQ(frames, 17);  // 16 frames of step 2, then step 4
    for (uint32_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 0);
    EXPECT_EQ(rec(0x00), 0x00);
    EXPECT_EQ(count(0x04D130), 1u);
    EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
    EXPECT_EQ(ram(0x1F4F), 0);
    EXPECT_EQ(count(0x02D928), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0eTest, SlotFifteenFallLimitAndWindow) {
  const uint16_t cases[][2] = {{0xFAD0, 0xFB00}, {0xFB20, 0xFB20}, {0x7B00, 0xFB00}, {0x7AFF, 0x7AFF}};
  for (auto &c : cases) {
    SCOPED_TRACE(c[0]);
    SetUp();
    rec(0x01) = 2;
    rec(0x02) = 2;
    set_rec_word(0x1C, c[0]);
    EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1C), c[1]);
  }
  SetUp();
  effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 1; };
  rec(0x01) = 2;
  rec(0x02) = 6;
  EXPECT_EQ(enter(bank_01_F0F5_M1X1), 0u);
  EXPECT_EQ(count(0x02D917), 1u);
  EXPECT_EQ(count(0x04D130), 0u);
}

// ---- Small-object handlers ------------------------------------------------------------------

TEST_F(Bank01Part0eTest, TypeOneHangsBelowItsParent) {
  set_rec_word(0x1A, 0x1000);
  ram(0x1001) = 2;
  set_ram_word(0x1005, 0x0340);
  set_ram_word(0x1008, 0x01F8);
  EXPECT_EQ(enter(bank_01_F2BB_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec_word(0x05), 0x0340);
  EXPECT_EQ(rec_word(0x08), 0x020A);
  EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 5);
  EXPECT_EQ(g_cpu.x, 1);
  rec(0x0F) = 0x80;  // the stream's end: back to state 0 without a step
  EXPECT_EQ(enter(bank_01_F2BB_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 0);
  EXPECT_EQ(count(0x04B94A), 0u);
  ram(0x102F) = 1;  // a waiting parent: nothing
  set_ram_word(0x1005, 0x0500);
  EXPECT_EQ(enter(bank_01_F2BB_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x0340);
  EXPECT_EQ(g_cpu.x, 1);
  rec(0x01) = 2;  // outside the window in state 2: deleted
  effects[0x02D58A] = [](CpuState *cpu) { cpu->c = 1; };
  EXPECT_EQ(enter(bank_01_F2BB_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0eTest, TypeTwoAttributesAndEnd) {
  struct Case {
    uint8_t f5d, e9, want;
  };
  for (Case c : {Case{0x01, 0x00, 0x34}, Case{0x00, 0x7B, 0x34}, Case{0x00, 0x4A, 0x04}}) {
    SetUp();
    ram(0x1F5D) = c.f5d;
    ram(0x09E9) = c.e9;
    rec(0x0B) = 3;
    rec(0x12) = 9;
    EXPECT_EQ(enter(bank_01_F31C_M1X1), 0u);
    EXPECT_EQ(rec(0x11), c.want);
    EXPECT_EQ(rec(0x12), 0);
    EXPECT_EQ(rec(0x01), 1);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 3);
    EXPECT_EQ(count(0x02D636), 1u);
  }
  // Off screen at the last test: deleted before any step.
  EXPECT_EQ(enter(bank_01_F31C_M1X1), 0u);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  SetUp();
  rec(0x01) = 1;
  rec(0x0E) = 0x81;
  effects[0x04B94A] = [this](CpuState *) { rec(0x0F) = 0x80; };
  EXPECT_EQ(enter(bank_01_F31C_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(count(0x02D636), 0u);
}

TEST_F(Bank01Part0eTest, TypeThreeBuildsTheBandTable) {
  effects[0x04D452] = [](CpuState *cpu) { cpu->Y = 0; };
  for (int i = 0; i < 7; i++) rom_at(0x06D8AC + i) = (uint8_t)(0xA0 + i);
  for (int i = 0; i < 12; i++) rom_at(0x06D8B3 + i) = (uint8_t)(0x10 + i);
  EXPECT_EQ(enter(bank_01_F356_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  for (int i = 0; i < 7; i++) EXPECT_EQ(ram(0x08DF + i), 0xA0 + i);
  EXPECT_EQ(far(0x7FD000), 1);
  EXPECT_EQ(far(0x7FD200), 1);

  set_ram_word(0x1E5D, 0x0400);
  ram(0x1FB3) = 1;
  set_ram_word(0x09E0, 0x0100);
  g_cpu.DB = 0;
  EXPECT_EQ(enter(bank_01_F356_M1X1), 0u);
  EXPECT_EQ(ram(0x08DF), 1);
  EXPECT_EQ(rec_word(0x14), 0xD200);
  EXPECT_EQ(ram_word(0x08E2), 0xD200);
  EXPECT_EQ(rec(0x10), 1);
  const uint16_t want[12] = {0x0100, 0x0080, 0x0040, 0x0020, 0x0010, 0x0008,
                             0x0004, 0x0020, 0x0040, 0x0080, 0x0100, 0x0200};
  for (int n = 0; n < 12; n++) {
    EXPECT_EQ(far(0x7FD200 + 3 * n), 0x10 + n) << n;
    EXPECT_EQ(far_word(0x7FD201 + 3 * n), want[n]) << n;
  }
  EXPECT_EQ(far_word(0x7FD224), 0);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  struct Case {
    uint16_t y, x;
    bool deleted;
    uint8_t enable;
  };
  const Case cases[] = {{0x047F, 0x0C00, true, 0},
                        {0x0480, 0x0B7F, false, 0},
                        {0x0480, 0x0B80, false, 1},
                        {0x0480, 0x15FF, false, 1},
                        {0x0480, 0x1600, false, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    rec(0x01) = 2;
    rec(0x10) = 0xFF;
    ram(0x08DF) = 7;
    set_ram_word(0x09E0, c.y);
    set_ram_word(0x09DD, c.x);
    EXPECT_EQ(enter(bank_01_F356_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(ram(0x08DF), c.enable);
    if (!c.deleted) {
      EXPECT_EQ(rec_word(0x14), 0xD000);
      EXPECT_EQ(rec(0x10), 0);
    }
  }
}

TEST_F(Bank01Part0eTest, TypeFourFollowsUntilItsRecordEnds) {
  set_rec_word(0x1A, 0x1000);
  rec(0x01) = 2;
  ram(0x1001) = 4;
  set_ram_word(0x1005, 0x0123);
  set_ram_word(0x1008, 0x0456);
  ram(0x1011) = 0x31;
  EXPECT_EQ(enter(bank_01_F442_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x0123);
  EXPECT_EQ(rec_word(0x08), 0x0456);
  EXPECT_EQ(rec(0x11), 0x31);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(g_cpu.x, 0);  // state 2 returns with 16-bit index registers
  EXPECT_EQ(enter(bank_01_F442_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 6);
  EXPECT_EQ(enter(bank_01_F442_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0eTest, TypeOneAHangsWithItsOffsetUntilTheFlagsEndIt) {
  set_rom(0x00D9F4, {0x10, 0x20, 0xFF, 0x00});
  struct Case {
    uint8_t f56;
    bool deleted;
  };
  for (Case c : {Case{0x09, false}, Case{0x0A, true}, Case{0x89, true}, Case{0x8A, false}}) {
    SCOPED_TRACE(int(c.f56));
    SetUp();
    set_rom(0x00D9F4, {0x10, 0x20, 0xFF, 0x00});
    set_rec_word(0x1E, 0x1000);
    rec(0x01) = 2;
    rec(0x0B) = 0x21;  // bits 0-3: 1, the word $FF20
    set_ram_word(0x1005, 0x0100);
    set_ram_word(0x1008, 0x0200);
    ram(0x1F56) = c.f56;
    EXPECT_EQ(enter(bank_01_F493_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), 0x0020);
    EXPECT_EQ(rec_word(0x08), 0x023C);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.deleted ? 0u : 1u);
  }
}

TEST_F(Bank01Part0eTest, TypeNineDriftsUntilItsSpeedRunsOut) {
  for (uint8_t dir : {0, 1}) {
    SCOPED_TRACE(int(dir));
    SetUp();
    rec(0x0B) = 0x82;
    rec(0x0C) = dir;
    ram(0x09E9) = 0xFF;
    EXPECT_EQ(enter(bank_01_F4DE_M1X1), 0u);
    EXPECT_EQ(rec(0x11), dir ? 0x74 : 0x34);
    EXPECT_EQ(rec_word(0x1A), dir ? 0xFF46 : 0x00BA);
    EXPECT_EQ(rec_word(0x1C), 0x0200);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 2);
    int frames = frames_until_deleted(bank_01_F4DE_M1X1, 40);
    EXPECT_EQ(frames, dir ? 31 : 32);  // after the first frame: 33rd or 32nd in all
  }
  // In place: deleted on the last frame of a marked entry.
  SetUp();
  rec(0x01) = 1;
  rec(0x0F) = 0x80;
  rec(0x13) = 2;
  EXPECT_EQ(enter(bank_01_F4DE_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 0u);
  rec(0x13) = 1;
  EXPECT_EQ(enter(bank_01_F4DE_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
}

TEST_F(Bank01Part0eTest, TypeTenWaitsThirtyTwoFrames) {
  set_ram_word(0x1E5D, 0xFFC0);
  set_ram_word(0x1E60, 0x0100);
  rec(0x0B) = 0x80;
  EXPECT_EQ(enter(bank_01_F56E_M1X1), 0u);
  EXPECT_EQ(rec_word(0x05), 0x0040);
  EXPECT_EQ(rec_word(0x08), 0x0170);
  EXPECT_EQ(rec(0x18), 0x60);
  EXPECT_EQ(rec(0x11), 0x32);
  EXPECT_EQ(rec(0x16), 0x19);
  for (int f = 0; f < 32; f++) EXPECT_EQ(enter(bank_01_F56E_M1X1), 0u);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(enter(bank_01_F56E_M1X1), 0u);
  EXPECT_EQ(count(0x04B94A), 1u);
  rec(0x0F) = 0x80;
  EXPECT_EQ(enter(bank_01_F56E_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
}

TEST_F(Bank01Part0eTest, TypeElevenLivesWithThePlayersSubState) {
  rom_at(0x00D8CA + 3) = 0x20;
  rom_at(0x00D8CA + 0) = 0x20;
  rom_at(0x00D8C7 + 1) = 4;
  struct Case {
    uint8_t sub, player;
    bool deleted_first;
  };
  for (Case c : {Case{3, 0x21, true}, Case{3, 0x20, false}, Case{1, 0x21, false}}) {
    SCOPED_TRACE(int(c.sub) * 0x100 + c.player);
    SetUp();
    rom_at(0x00D8CA + 3) = 0x20;
    rom_at(0x00D8C7 + 1) = 4;
    rec(0x0B) = c.sub;
    rec(0x11) = 0xFF;
    ram(0x09DA) = c.player;
    set_ram_word(0x09DD, 0x0120);
    EXPECT_EQ(enter(bank_01_F5BC_M1X1), 0u);
    EXPECT_EQ(rec(0x00), 0x80);
    EXPECT_EQ(rec(0x11), 0x72);
    EXPECT_EQ(rec_word(0x05), 0x0120);
    EXPECT_EQ(rec(0x16), c.sub == 3 ? 0x39 : 0x60);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, c.sub == 3 ? 0 : 4);
    EXPECT_EQ(count(0x02D928), c.deleted_first ? 1u : 0u);
  }
}

TEST_F(Bank01Part0eTest, TypeTwelveSpeedsAndSurface) {
  struct Case {
    uint8_t sub;
    uint16_t speed;
  };
  for (Case c : {Case{0x02, 0x0200}, Case{0x03, 0x0140}, Case{0x83, 0x00C0}}) {
    SCOPED_TRACE(int(c.sub));
    SetUp();
    rec(0x0B) = c.sub;
    set_rec_word(0x1A, 0x1234);
    // The probe: block word $0042 at offset 6, its attribute $0D at $7E:3042.
    effects[0x04BF1B] = [](CpuState *cpu) { cpu->X = 6; };
    set_ram_word(0x2806, 0x0042);
    set_ram_word(0x09C2, 0x3000);
    ram(0x09C4) = 0x7E;
    ram(0x3042) = 0x0D;
    effects[0x02D636] = [this](CpuState *) { rec(0x0E) = 0x81; };
    EXPECT_EQ(enter(bank_01_F62B_M1X1), 0u);
    EXPECT_EQ(rec_word(0x1C), c.speed);
    EXPECT_EQ(rec_word(0x1A), 0);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, c.sub & 0x0F);
    EXPECT_EQ(count(0x04B94A), 0u);
    EXPECT_EQ(count(0x02D928), 0u);
    EXPECT_EQ(g_cpu.D, kRec);
    EXPECT_EQ(g_cpu.m, 1);
    // Another attribute and no surface line: deleted.
    ram(0x3042) = 0x0C;
    EXPECT_EQ(enter(bank_01_F62B_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), 1u);
  }
  // Stationary kind: on the surface line; deleted off screen.
  SetUp();
  rec(0x0B) = 0x01;
  set_ram_word(0x1F40, 0x0300);
  EXPECT_EQ(enter(bank_01_F62B_M1X1), 0u);
  EXPECT_EQ(rec_word(0x08), 0x0300);
  EXPECT_EQ(count(0x04B94A), 1u);
  EXPECT_EQ(count(0x02D928), 1u);
}

TEST_F(Bank01Part0eTest, TypeFourteenTurnsInLongerSegments) {
  rom_at(0x00D8CE) = 5;
  set_rom_word(0x00E1A2, 0x0030);
  set_rom_word(0x00E1A4, 0x0050);
  effects[0x02D636] = [this](CpuState *) { rec(0x0E) = 0x81; };
  EXPECT_EQ(enter(bank_01_F711_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x0B), 5);
  EXPECT_EQ(rec_word(0x1A), 0x0060);
  EXPECT_EQ(rec_word(0x1C), 0x0050);
  EXPECT_EQ(rec(0x0C), 1);
  EXPECT_EQ(rec(0x0D), 0x40);
  std::vector<uint8_t> turns;
  int frames = 0;
  while (!count(0x02D928) && frames < 80) {
    uint8_t before = rec(0x0B);
    EXPECT_EQ(enter(bank_01_F711_M1X1), 0u);
    frames++;
    if (rec(0x0B) != before) turns.push_back((uint8_t)frames);
  }
  EXPECT_EQ(frames, 64);
  EXPECT_EQ(std::vector<uint8_t>(turns.begin(), turns.begin() + 4), (std::vector<uint8_t>{1, 3, 6, 10}));
  EXPECT_EQ(count(0x04B94A), 128u);
  // Off screen: deleted by the root.
  SetUp();
  rec(0x01) = 2;
  rec(0x0D) = 9;
  rec(0x0C) = 9;
  EXPECT_EQ(enter(bank_01_F711_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0eTest, TypeTwentyFlies47Frames) {
  set_rom_word(0x00DAE6 + 6, 0x0123);
  set_rom_word(0x00DAF6 + 10, 0x0456);
  int draw = 0;
  effects[0x04BE35] = [&draw](CpuState *cpu) { cpu->A = draw++ ? 0x00FB : 0x0037; };
  rec(0x0B) = 2;
  EXPECT_EQ(enter(bank_01_F7AB_M1X1), 0u);
  EXPECT_EQ(rec_word(0x1A), 0x0123);
  EXPECT_EQ(rec_word(0x1C), 0x0456);
  EXPECT_EQ(rec(0x1E), 0x30);
  EXPECT_EQ(rec(0x19), 0x30);
  EXPECT_EQ(calls_to(0x04BE35).at(0).m, 0);
  int frames = 0;
  while (rec(0x01) == 2 && frames < 60) {
    set_ram_word(0x09CC, (uint16_t)frames);
    EXPECT_EQ(enter(bank_01_F7AB_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(frames, 48);
  EXPECT_EQ(count(0x02D7C2), 47u);
  EXPECT_EQ(count(0x02D636), 24u);
  EXPECT_EQ(enter(bank_01_F7AB_M1X1), 0u);  // state 4 lies in the next window
  EXPECT_EQ(count(0x01F805), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace
