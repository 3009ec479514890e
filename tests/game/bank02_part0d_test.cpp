// Tests of the translated routines of $02:E800-$02:EFFF: the eight-part set-up, the
// sub-state steps, random move choice and hover, the closing hand-over and drop-in tree,
// the move-and-impact step, the countdown with its block rewrite and the linked-record steps.
#include "game/bank02_part0d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "game/bank02_part0c.h"
#include "tests/game/bank02_part0c_0d_fixture.h"

namespace {

class Bank02Part0dTest : public krvtest::Bank02HighTest {};

// ---- Eight-part set-up ---------------------------------------------------------------------------------

TEST_F(Bank02Part0dTest, SetUpCreatesEightPartsInOrder) {
  set_ram_word(0xCE19, 0x0010);
  set_ram_word(0xCE1B, 0xFFF0);
  rec(0x0A) = 1;
  rec(0x02) = 2;
  ram(0xE28E + 4) = 0x4C;      // +$28 of type 1's row, copied to $1F57
  ram(0x0D18 + 0x40 * 3) = 1;  // one record of the list in use
  EXPECT_EQ(run(bank_02_E7EB_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(rec(0x39), 0);
  EXPECT_EQ(rec(0x11), 0x29);
  EXPECT_EQ(rec(0x38), 0x29);
  EXPECT_EQ(rec(0x12), 6);
  EXPECT_EQ(rec_word(0x05), 0x1B00);
  EXPECT_EQ(rec_word(0x3C), 0x1B00);
  EXPECT_EQ(rec_word(0x08), 0x01D8);
  EXPECT_EQ(rec_word(0x20), 0xCE05);
  EXPECT_EQ(ram(0x1F57), 0x4C);
  ASSERT_EQ(count(0x04D24B), 1u);
  EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x1B00);
  EXPECT_EQ(calls_to(0x04D24B)[0].m, 0);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{2});
  const uint8_t order[] = {1, 0, 2, 3, 4, 5, 6, 7};
  int slot = 0;
  for (uint8_t part : order) {
    SCOPED_TRACE(int(part));
    if (slot == 3) slot++;
    const uint16_t r = (uint16_t)(0x0D18 + 0x40 * slot++);
    EXPECT_EQ(ram(r), 1);
    EXPECT_EQ(ram(r + 0x0A), 0x50);
    EXPECT_EQ(ram(r + 0x0B), part);
    EXPECT_EQ(ram(r + 0x01), 2);
    EXPECT_EQ(ram(r + 0x02), part < 2 ? 0x12 : 0x14);
    EXPECT_EQ(ram_word(r + 0x05), part & 1 ? 0x1AF0 : 0x1B10);
    EXPECT_EQ(ram_word(r + 0x3C), ram_word(r + 0x05));
    EXPECT_EQ(ram_word(r + 0x08), 0x01D8);
    EXPECT_EQ(ram_word(r + 0x20), 0xCE0F);
    EXPECT_EQ(ram_word(r + 0x3E), kRecord);
  }
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank02Part0dTest, SetUpWithAFullListCreatesNoPart) {
  for (int i = 0; i < 15; i++) ram(0x0D18 + 0x40 * i) = 1;
  rec(0x02) = 2;
  EXPECT_EQ(run(bank_02_E7EB_M1X1), 0u);
  EXPECT_EQ(rec(0x39), 2);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x02), 0);
}

// ---- Sub-state steps --------------------------------------------------------------------------------------

TEST_F(Bank02Part0dTest, PlayerLineTestByTheSignOfTheDifference) {
  struct Case {
    uint16_t player_x, flag;
    bool acts;
  };
  const Case cases[] = {{0x1AFD, 0x0001, false},
                        {0x1AFE, 0x0001, true},
                        {0x9AFD, 0x0001, true},
                        {0x9AFE, 0x0001, false},
                        {0x2000, 0xFF00, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.player_x);
    install();
    set_ram_word(0x09DD, c.player_x);
    set_far_word(0x7FCDA0, c.flag);
    EXPECT_EQ(run(bank_02_E923_M1X1, false), 0u);
    EXPECT_EQ(rec(0x02), c.acts ? 2 : 0);
    EXPECT_EQ(ram_word(0x1F1F), c.acts ? kRecord : 0);
    EXPECT_EQ(g_cpu.m, c.acts ? 1 : 0);
    ASSERT_EQ(count(0x04D5A2), c.acts ? 1u : 0u);
    if (c.acts) {
      const krvtest::StubCall k = calls_to(0x04D5A2)[0];
      EXPECT_EQ(k.a & 0xFF, 0x80);
      EXPECT_EQ(k.x, 2);
      EXPECT_EQ(k.y, 1);
    }
  }
}

TEST_F(Bank02Part0dTest, RiseStepsUntilTheLine) {
  set_ram_word(0x09CC, 0x0020);
  set_rec_word(0x08, 0x013C);
  EXPECT_EQ(run(bank_02_E94B_M1X1, false), 0u);
  EXPECT_EQ(rec_word(0x08), 0x013B);
  EXPECT_EQ(ram_word(0x1EA4), 1);
  ASSERT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a, 0x0048);
  EXPECT_EQ(g_cpu.m, 0);
  set_ram_word(0x09CC, 0x0021);
  EXPECT_EQ(run(bank_02_E94B_M1X1, false), 0u);
  EXPECT_EQ(rec_word(0x08), 0x013B);
  EXPECT_EQ(ram_word(0x1EA4), 1);
  EXPECT_EQ(rec(0x39), 2);
  EXPECT_EQ(rec(0x02), 4);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{3});
  EXPECT_EQ(count(0x01802B), 1u);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank02Part0dTest, HitPointsRiseEverySecondCallThenTheSound) {
  rec(0x39) = 1;
  rec(0x27) = 0x1F;
  ram(0x1F57) = 0x0C;
  std::vector<int> sounds_at;
  for (int call = 1; call <= 6; call++) {
    EXPECT_EQ(run(bank_02_E97A_M1X1, false), 0u);
    if (count(0x0084BC) > sounds_at.size()) sounds_at.push_back(call);
  }
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x15});
  EXPECT_EQ(rec(0x27), 0x20);
  EXPECT_EQ(sounds_at, (std::vector<int>{3, 5}));
  EXPECT_EQ(args(0x0084BC), (std::vector<uint8_t>{0x1A, 0x1A}));
  EXPECT_EQ(args(0x04B967), (std::vector<uint8_t>{0, 4, 0, 4}));
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(rec(0x28), 0x0C);
  EXPECT_EQ(count(0x04D169), 2u);
  install();
  rec(0x39) = 0;
  EXPECT_EQ(run(bank_02_E97A_M1X1, false), 0u);
  EXPECT_EQ(rec(0x39), 0xFF);
  EXPECT_EQ(count(0x01802B), 0u);
}

TEST_F(Bank02Part0dTest, SubTypeZeroEndsTheStep) {
  for (uint8_t sub : {0, 3}) {
    install();
    rec(0x0B) = sub;
    rec(0x02) = 9;
    EXPECT_EQ(run(bank_02_EA68_M1X1, false), 0u);
    EXPECT_EQ(rec(0x02), sub ? 9 : 6);
    EXPECT_EQ(g_cpu.A & 0xFF, sub ? sub : 6);
  }
  EXPECT_EQ(run(bank_02_EAC4_M1X1, false), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Random move choice and hover --------------------------------------------------------------------------

TEST_F(Bank02Part0dTest, MoveChoiceByTwoRandomBits) {
  struct Case {
    const char *name;
    std::vector<uint16_t> draws;
    uint8_t repeats, sub_after, repeats_after;
  };
  const Case cases[] = {{"hover", {0}, 1, 0x0C, 2},
                        {"third hover refused: aimed", {0, 0}, 2, 0x0A, 0},
                        {"odd value hovers", {0}, 7, 0x0C, 8},
                        {"rise", {1, 1, 1}, 0, 0x08, 0},
                        {"aimed", {1, 0}, 0, 0x0A, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    randoms.assign(c.draws.begin(), c.draws.end());
    ram(0x1F56) = c.repeats;
    set_rec_word(0x1A, 0x1234);
    rec(0x03) = 9;
    set_ram_word(0x09DD, 0x1B7F);
    EXPECT_EQ(run(bank_02_E9B2_M1X1, false), 0u);
    EXPECT_EQ(rec(0x02), c.sub_after);
    EXPECT_EQ(ram(0x1F56), c.repeats_after);
    if (c.sub_after == 0x0C) {
      EXPECT_EQ(rec(0x39), 0x60);
      EXPECT_EQ(rec(0x1E), 0x10);
      EXPECT_EQ(rec_word(0x1C), 0);
      EXPECT_EQ(rec_word(0x1A), 0x1234);
    } else if (c.sub_after == 0x08) {
      EXPECT_EQ(rec_word(0x1A), 0);
      EXPECT_EQ(rec_word(0x1C), 0x0400);
      EXPECT_EQ(rec(0x0B), 0x81);
      EXPECT_EQ(rec(0x03), 0);
    } else {
      EXPECT_EQ(rec(0x0B), 0x81);  // player X $1B7F: left of $1B80
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank02Part0dTest, AimedMoveTakesTheDirectionTable) {
  struct Case {
    uint16_t player_x;
    uint8_t side, direction;
    uint16_t y_word, y_speed;
  };
  const Case cases[] = {
      {0x1B80, 0x80, 0x05, 0x0100, 0x0200}, {0x9B7F, 0x80, 0x45, 0xFF00, 0x0200}, {0x9B80, 0x81, 0x05, 0x8000, 0x0000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.player_x);
    install();
    randoms.assign({1, 0});
    set_ram_word(0x09DD, c.player_x);
    set_ram_word(0x09E0, 0x0345);
    set_rec_word(0x05, 0x1000);
    set_rec_word(0x08, 0x0200);
    set_ram_word(0xCE19, 0x0020);
    set_ram_word(0xCE1B, 0x0040);
    set_far_word(0x7FCDA2, 0x0003);
    set_far_word(0x7FCDA4, 0x0001);
    set_ram_word(0xE18E + 0x14, 0x0123);
    set_ram_word(0xE190 + 0x14, c.y_word);
    effects[0x04D323] = [&c](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | c.direction); };
    EXPECT_EQ(run(bank_02_E9B2_M1X1, false), 0u);
    EXPECT_EQ(rec(0x0B), c.side);
    EXPECT_EQ(ram_word(0x0000), (uint16_t)(0x1000 - (c.side & 1 ? 0x40 : 0x20) + 2));
    EXPECT_EQ(ram_word(0x0002), 0x0200);
    EXPECT_EQ(ram_word(0x0004), c.player_x);
    EXPECT_EQ(ram_word(0x0006), 0x0345);
    EXPECT_EQ(rec_word(0x1A), 0x0246);
    EXPECT_EQ(rec_word(0x1C), c.y_speed);
  }
}

TEST_F(Bank02Part0dTest, HoverSwingsAndEndsAtTheLine) {
  // The vertical motion as the game's: the 24-bit Y less the speed.
  effects[0x02D812] = [](CpuState *cpu) {
    uint8_t *r = cpu->wram + cpu->D;
    uint32_t y = r[0x07] | r[0x08] << 8 | r[0x09] << 16;
    int32_t speed = (int16_t)(r[0x1C] | r[0x1D] << 8);
    y = (uint32_t)(y - speed) & 0xFFFFFF;
    r[0x07] = (uint8_t)y, r[0x08] = (uint8_t)(y >> 8), r[0x09] = (uint8_t)(y >> 16);
  };
  rec(0x1E) = 0x10;
  rec(0x39) = 0x60;
  rec(0x24) = 0x40;
  set_rec_word(0x08, 0x0140);
  int16_t low = 0, high = 0;
  for (int call = 0; call < 0x60; call++) {
    EXPECT_EQ(run(bank_02_EA71_M1X1, false), 0u);
    int16_t v = (int16_t)rec_word(0x1C);
    low = std::min(low, v), high = std::max(high, v);
    EXPECT_EQ(rec(0x02), 0);
  }
  EXPECT_EQ(rec(0x39), 0);
  EXPECT_EQ(high, 0x0100);
  EXPECT_EQ(low, -0x0100);
  // The height test: only the low byte of Y counts.
  rec(0x1E) = 0x00;
  set_rec_word(0x1C, 0);
  set_rec_word(0x08, 0x023B);
  rec(0x24) = 0x3B;
  ram(0x1EA4) = 0x11;
  EXPECT_EQ(run(bank_02_EA71_M1X1, false), 0u);
  EXPECT_EQ(rec(0x02), 6);
  EXPECT_EQ(ram(0x1EA4), 0x8D);
  EXPECT_EQ(rec_word(0x08), 0x023B);
}

TEST_F(Bank02Part0dTest, HoverFlipsAtBothMagnitudesAndExtendsTheSign) {
  struct Case {
    uint16_t speed;
    uint8_t accel;
    uint16_t speed_after;
    uint8_t accel_after;
  };
  const Case cases[] = {{0x0100, 0x10, 0x00F0, 0xF0},
                        {0xFF00, 0xF0, 0xFF10, 0x10},
                        {0x00FF, 0x10, 0x010F, 0x10},
                        {0x0000, 0x33, 0x0033, 0x33}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    install();
    set_rec_word(0x1C, c.speed);
    rec(0x1E) = c.accel;
    rec(0x1F) = 0x5A;
    rec(0x39) = 5;
    rec(0x24) = 0x10;
    rec(0x08) = 0x08;
    ram(0x1EA4) = 0xFE;
    EXPECT_EQ(run(bank_02_EA71_M1X1, false), 0u);
    EXPECT_EQ(rec_word(0x1C), c.speed_after);
    EXPECT_EQ(rec(0x1E), c.accel_after);
    EXPECT_EQ(rec(0x1F), 0x5A);
    EXPECT_EQ(ram(0x1EA4), 0x06);
    EXPECT_EQ(rec(0x39), 4);
  }
}

// ---- Closing hand-over and drop-in ----------------------------------------------------------------------------

TEST_F(Bank02Part0dTest, HandOverPathRunsTheSequenceThenWaits) {
  object(0x1318);
  rec(0x3B) = 0;
  rec(0x0B) = 7;
  rec(0x34) = 0x12;
  ram(0x0CC8) = 5;
  int steps = 0;
  effects[0x3FE1C9] = [&steps](CpuState *cpu) {
    if (++steps == 2) cpu->wram[(uint16_t)(cpu->D + 0x34)] = 0xFF;
  };
  EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
  EXPECT_EQ(rec(0x3B), 2);
  EXPECT_EQ(rec(0x0B), 0);
  EXPECT_EQ(rec(0x34), 0x12);
  EXPECT_EQ(ram(0x1E6E), 0x80);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(count(0x3FE1C9), 0u);
  int frames = 0;
  while (!count(0x02D928) && frames < 400) {
    ram(0x1E6E) = 0;
    EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
    EXPECT_EQ(ram(0x1E6E), 0x80);
    frames++;
  }
  EXPECT_EQ(frames, 2 + 250);
  EXPECT_EQ(ram(0x1FD3), 1);
  EXPECT_EQ(ram(0x0CC8), 4);
  EXPECT_EQ(ram(0x0CD2), 1);
  EXPECT_EQ(ram(0x0CC9), 6);
  EXPECT_EQ(ram(0x0CCA), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank02Part0dTest, DropInWaitsThenFallsAndLeaves) {
  object(0x1318);
  rec(0x3B) = 6;
  rec(0x02) = 0x14;
  rec(0x03) = 0x02;
  rec(0x0B) = 0x13;
  rec(0x38) = 0x20;
  rec(0x11) = 0x01;
  set_rec_word(0x3E, 0x1118);
  ram(0x1118 + 0x34) = 0;
  ram(0xCE45 + 6) = 2;  // delay of variant 3
  ram(0xCE46 + 6) = 9;  // its animation
  set_ram_word(0x1E5D, 0x0400);
  set_ram_word(0x1E60, 0x0300);
  EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
  EXPECT_EQ(count(0x02D636), 0u);  // waiting with +$02 = $14 and +$03 = 2
  rec(0x03) = 0;
  EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
  EXPECT_EQ(count(0x02D636), 1u);
  ram(0x1118 + 0x34) = 1;
  randoms.assign({0xFFC1});
  EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
  EXPECT_EQ(rec(0x3B), 8);
  EXPECT_EQ(rec_word(0x1C), 0xFB00);
  EXPECT_EQ(rec_word(0x08), 0x02D0);
  EXPECT_EQ(rec_word(0x05), 0x0400 + 0x40 + 0x02);
  EXPECT_EQ(rec(0x11), 0x21);
  EXPECT_EQ(rec(0x3A), 2);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{9});
  // The motion step moves 5 pixels down.
  effects[0x02D78E] = [](CpuState *cpu) {
    uint16_t y = (uint16_t)(cpu->wram[(uint16_t)(cpu->D + 8)] | cpu->wram[(uint16_t)(cpu->D + 9)] << 8);
    y = (uint16_t)(y + 5);
    cpu->wram[(uint16_t)(cpu->D + 8)] = (uint8_t)y;
    cpu->wram[(uint16_t)(cpu->D + 9)] = (uint8_t)(y >> 8);
  };
  int frames = 0;
  while (rec(0x3B) == 8 && frames < 200) {
    EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(count(0x02D78E), (size_t)frames - 2);
  EXPECT_GT(rec_word(0x08), 0x0400);
  EXPECT_EQ(rec(0x3B), 0x0A);
  EXPECT_EQ(run(bank_02_EAC5_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Move-and-impact step -------------------------------------------------------------------------------------

TEST_F(Bank02Part0dTest, ImpactStepByRegionAndTerrain) {
  struct Case {
    const char *name;
    uint16_t x, y;
    uint8_t contact;
    bool ends, impact;
  };
  const Case cases[] = {
      {"outside X", 0x1C00, 0x0200, 0, true, false},    {"wrapped X inside", 0x9C00, 0x0200, 0, true, true},
      {"Y below", 0x1000, 0x00FF, 0, true, false},      {"Y deep", 0x1000, 0x0184, 0, true, true},
      {"no contact", 0x1000, 0x0183, 0, false, false},  {"contact", 0x1000, 0x0100, 1, true, true},
      {"Y past $8100", 0x1000, 0x8100, 0, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    set_rec_word(0x05, (uint16_t)(c.x - 2));
    set_rec_word(0x08, c.y);
    set_far_word(0x7FCDA2, 3);
    set_far_word(0x7FCDA4, 1);
    set_rec_word(0x3E, 0x1318);
    rec(0x39) = 0xFF;
    effects[0x04C0F7] = [&c](CpuState *cpu) { cpu->wram[(uint16_t)(cpu->D + 0x2B)] = c.contact; };
    EXPECT_EQ(run(bank_02_EC68_M1X1, false), 0u);
    EXPECT_EQ(rec(0x39), 0);
    EXPECT_EQ(rec_word(0x05), (uint16_t)(c.x - 2));
    EXPECT_EQ(rec(0x03), c.ends ? 6 : 0);
    EXPECT_EQ(rec(0x3A), c.ends ? 0x3C : 0);
    EXPECT_EQ(ram(0x1318 + 0x03), c.ends ? 1 : 0);
    EXPECT_EQ(count(0x02F02D), c.impact ? 1u : 0u);
    EXPECT_EQ(args(0x01802B), c.impact ? std::vector<uint8_t>{0x49} : std::vector<uint8_t>{});
    if (c.impact) {
      const krvtest::StubCall k = calls_to(0x04D5A2).at(0);
      EXPECT_EQ(k.a & 0xFF, 0x1E);
      EXPECT_EQ(k.x, 2);
      EXPECT_EQ(k.y, 1);
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Countdown and block rewrite ----------------------------------------------------------------------------

class Bank02RewriteTest : public Bank02Part0dTest {
 public:
  // The terrain map as a table of points; the words written back, in order.
  std::map<std::pair<uint16_t, uint16_t>, uint16_t> map;
  std::vector<std::pair<uint16_t, uint16_t>> redrawn;
  std::vector<uint16_t> written;
  void SetUp() override {
    map.clear();
    redrawn.clear();
    written.clear();
    Bank02Part0dTest::SetUp();
    effects[0x04BEF3] = [this](CpuState *cpu) { cpu->A = map[{ram_word(0x0000), ram_word(0x0002)}]; };
    effects[0x04BEC0] = [this](CpuState *cpu) {
      map[{ram_word(0x0000), ram_word(0x0002)}] = ram_word(0x0008);
      written.push_back(ram_word(0x0008));
      cpu->A = ram_word(0x0008);
    };
    effects[0x00BB6C] = [this](CpuState *) { redrawn.push_back({ram_word(0x0000), ram_word(0x0002)}); };
    for (int i = 0; i < 11; i++) {
      set_ram_word(0xCE1D + 4 * i, (uint16_t)(0x10 * i));
      set_ram_word(0xCE1F + 4 * i, (uint16_t)(0x100 + i));
    }
    set_rec_word(0x05, 0x0800);
    set_rec_word(0x08, 0x0081);
    set_far_word(0x7FCDA2, 0x0004);
    set_far_word(0x7FCDA4, 0x0002);
    rec(0x3A) = 0x3C;
    rec(0x2B) = 0x04;
  }
  void block(int i, uint16_t word) { map[{(uint16_t)(0x0802 + 0x10 * i), (uint16_t)(0x0181 + i)}] = word; }
};

TEST_F(Bank02RewriteTest, RulesRewriteTheNeighbours) {
  struct Case {
    const char *name;
    uint16_t b[10];
    uint16_t want[10];
  };
  const Case cases[] = {
      {"B2 empty", {1, 2, 0, 3, 4, 0x0123, 0x0124, 0, 5, 0x0123}, {1, 2, 0, 3, 4, 0, 0, 0, 5, 0}},
      {"B2 $0127",
       {0x00F0, 0x0040, 0x0127, 0x00F1, 0x0000, 0, 0, 0, 0, 0},
       {0x00F0, 0x004D, 0x00F0, 0x00F1, 0x0000, 0, 0, 0, 0, 0}},
      {"B2 other",
       {0x0000, 0x0040, 0x0050, 0x0040, 0x00F1, 0, 0, 0, 0, 0},
       {0x0000, 0x00B0, 0x00F1, 0x004D, 0x00F1, 0, 0, 0, 0, 0}},
      {"B2 $0019",
       {0x0001, 0x0040, 0x0019, 0x0040, 0x0001, 0, 0, 0, 0, 0},
       {0x0001, 0x0018, 0x00F0, 0x00AF, 0x0001, 0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 10; i++) block(i, c.b[i]);
    set_far_word(0x7FCDC4, 0x7777);
    EXPECT_EQ(run(bank_02_ECD4_M1X1, false), 0u);
    ASSERT_EQ(written.size(), 11u);
    for (int i = 0; i < 10; i++) {
      EXPECT_EQ(written[i], c.want[i]) << i;
      EXPECT_EQ(far_word(0x7FCDD0 + 2 * i), c.b[i]) << i;
    }
    EXPECT_EQ(written[10], 0x7777);
    EXPECT_EQ(redrawn.size(), 11u);
    EXPECT_EQ(redrawn[10], std::make_pair((uint16_t)0x08A2, (uint16_t)0x018B));
    EXPECT_EQ(rec(0x3A), 0x3B);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank02RewriteTest, CountdownGatesTheRewriteAndEnds) {
  struct Case {
    const char *name;
    uint8_t count;
    uint16_t y;
    uint8_t contact;
    size_t writes;
    uint8_t count_after;
  };
  const Case cases[] = {{"Y $0181", 0x3C, 0x0181, 0x04, 11, 0x3B},
                        {"Y $0082", 0x3C, 0x0082, 0x04, 0, 0x3B},
                        {"no contact below", 0x3C, 0x0081, 0x03, 0, 0x3B},
                        {"not $3C", 0x3D, 0x0081, 0x04, 0, 0x3C},
                        {"from 0", 0x00, 0x0081, 0x04, 0, 0xFF}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rec(0x3A) = c.count;
    set_rec_word(0x08, c.y);
    rec(0x2B) = c.contact;
    EXPECT_EQ(run(bank_02_ECD4_M1X1, false), 0u);
    EXPECT_EQ(written.size(), c.writes);
    EXPECT_EQ(rec(0x3A), c.count_after);
  }
  SetUp();
  rec(0x3A) = 1;
  set_rec_word(0x3E, 0x1318);
  set_rec_word(0x1A, 0x0100);
  set_rec_word(0x1C, 0x8000);
  EXPECT_EQ(run(bank_02_ECD4_M1X1, false), 0u);
  EXPECT_EQ(ram(0x1318 + 0x03), 2);
  EXPECT_EQ(rec(0x03), 8);
  EXPECT_EQ(rec_word(0x1A), 0xFF00);
  EXPECT_EQ(rec_word(0x1C), 0x8000);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Linked-record steps ------------------------------------------------------------------------------------

TEST_F(Bank02Part0dTest, LinkedRecordSteps) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t linked, counter;
    uint8_t own_after, linked_after, counter_after;
    size_t moves;
  };
  const Case cases[] = {
      {"ED0F runs out", bank_02_ED0F_M1X1, 5, 1, 2, 0, 0, 1},
      {"ED0F from 0", bank_02_ED0F_M1X1, 5, 0, 0x11, 5, 0xFF, 1},
      {"ED70 linked set", bank_02_ED70_M1X1, 3, 0, 6, 3, 0, 1},
      {"ED70 linked 0", bank_02_ED70_M1X1, 0, 0, 0x11, 0, 0, 1},
      {"ED84 linked 2", bank_02_ED84_M1X1, 2, 0, 8, 2, 0, 0},
      {"ED84 linked 3", bank_02_ED84_M1X1, 3, 0, 0x11, 3, 0, 0},
      {"EDA8 linked 0", bank_02_EDA8_M1X1, 0, 0, 2, 0, 0, 1},
      {"EDA8 linked set", bank_02_EDA8_M1X1, 1, 0, 0x11, 1, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    install();
    rec(0x03) = 0x11;
    rec(0x39) = c.counter;
    set_rec_word(0x3E, 0x1318);
    ram(0x1318 + 0x03) = c.linked;
    ram(0x1318 + 0x0B) = 0x44;
    set_rec_word(0x1A, 0x0100);
    set_rec_word(0x1C, 0xFF80);
    EXPECT_EQ(run(c.fn, false), 0u);
    EXPECT_EQ(rec(0x03), c.own_after);
    EXPECT_EQ(ram(0x1318 + 0x03), c.linked_after);
    EXPECT_EQ(rec(0x39), c.counter_after);
    EXPECT_EQ(count(0x02D78E), c.moves);
    EXPECT_EQ(ram(0x1318 + 0x0B), c.own_after == 2 && c.fn == bank_02_ED0F_M1X1 ? 0 : 0x44);
    const bool reversed = c.own_after == 8;
    EXPECT_EQ(rec_word(0x1A), reversed ? 0xFF00 : 0x0100);
    EXPECT_EQ(rec_word(0x1C), reversed ? 0x0080 : 0xFF80);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank02Part0dTest, LinkedAddressGoesOnIntoTheNextBank) {
  rec(0x39) = 1;
  set_rec_word(0x3E, 0xFFFE);
  far(0x7F0001) = 0x55;
  far(0x7F0009) = 0x66;
  g_cpu.DB = 0x7E;
  EXPECT_EQ(run(bank_02_ED0F_M1X1, false), 0u);
  EXPECT_EQ(far(0x7F0001), 0);
  EXPECT_EQ(far(0x7F0009), 0);
  EXPECT_EQ(rec(0x03), 2);
}

TEST_F(Bank02Part0dTest, RowsWithoutEntriesRunInTheInterpreter) {
  for (const RecompRoutine *r :
       {&kRoutine02E876, &kRoutine02EBB8, &kRoutine02EBDE, &kRoutine02EC09, &kRoutine02ED2A, &kRoutine02ED4D})
    for (RecompEntryFn fn : r->entries) EXPECT_EQ(fn, nullptr) << std::hex << r->pc24;
  EXPECT_NE(kRoutine02EBB4.entries[3], nullptr);
}

}  // namespace
