// Tests of the translated routines of $03:8800-$03:8FFF: the Cx4 object table builder and
// the hit-point bar (its root here, its actions in the next window).
#include "game/bank03_part01.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part00_02_fixture.h"

namespace {

class Bank03Part01Test : public krvtest::Bank03LowTest {
 public:
  // A record at r whose X word is x (the rest of its fields as the entry needs them).
  void record(uint16_t r, uint16_t x) {
    set_ram_word(r + 0x05, x);
    set_ram_word(r + 0x08, 0x0567);
    ram(r + 0x11) = 0xC5;
    ram(r + 0x16) = 2;
    ram(r + 0x17) = 0x85;
    ram(r + 0x18) = 0x77;
  }
  // The frame table row of animation k pointing at p, and entry j of the frames there.
  void frames(uint8_t k, uint32_t p, uint8_t j, std::vector<uint8_t> bytes) {
    set_rom(0x0D8000 + 3 * k, {(uint8_t)p, (uint8_t)(p >> 8), (uint8_t)(p >> 16)});
    for (size_t i = 0; i < bytes.size(); i++) rom_at(p + 3 * j + i) = bytes[i];
  }
  uint32_t run(RecompEntryFn fn) { return enter(fn, 0x0000, 2, 1, 0); }
  uint16_t entry_x(int n) { return (uint16_t)(cx4(0x6220 + 16 * n) | cx4(0x6221 + 16 * n) << 8); }
};

// ---- Cx4 object table ------------------------------------------------------------------------

TEST_F(Bank03Part01Test, EntryHoldsPositionAttributesAndFrameBytes) {
  record(0x1100, 0x1234);
  frames(2, 0x0D9000, 5, {0xAA, 0xBB, 0xCC});
  set_cx4(0x6620, 5);
  set_cx4(0x6270 + 0x0A, 0xEE);
  g_cpu.X = 0x1100;
  EXPECT_EQ(run(bank_03_8F70_M1X0), 0u);
  const std::vector<uint8_t> want = {0x34, 0x12, 0x67, 0x05, 0x05, 0x77, 0xC0, 0xAA, 0xBB, 0xCC, 0xEE};
  for (size_t i = 0; i < want.size(); i++) EXPECT_EQ(cx4(0x6270 + i), want[i]) << i;
  EXPECT_EQ(cx4(0x6620), 6);
  EXPECT_EQ(g_cpu.X, 0x1100);
  EXPECT_EQ(g_cpu.Y, 0x0050);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part01Test, LastAnimationNumberReadsItsPointerInBankD) {
  record(0x1100, 0x0001);
  ram(0x1100 + 0x16) = 0xFF;
  ram(0x1100 + 0x17) = 0x05;  // the same frame entry as $85
  frames(0xFF, 0x0E8000, 5, {0x01, 0x02, 0x03});
  g_cpu.X = 0x1100;
  EXPECT_EQ(run(bank_03_8F70_M1X0), 0u);
  EXPECT_EQ(cx4(0x6227), 0x01);
  EXPECT_EQ(cx4(0x6228), 0x02);
  EXPECT_EQ(cx4(0x6229), 0x03);
  EXPECT_EQ(ram(0x001C), 0x00);  // P = $0E:8000 read from $0D:82FD
  EXPECT_EQ(ram(0x001E), 0x0E);
}

TEST_F(Bank03Part01Test, RootsAppendTheirRecordsInOrder) {
  frames(2, 0x0D9000, 5, {0, 0, 0});
  const uint16_t recs[] = {0x1100, 0x1140, 0x1180, 0x0B08, 0x0B28, 0x0AE8, 0x09D8};
  for (uint16_t r : recs) record(r, r);
  // Visible lists: $0700 holds two records, $0740 none, $0780 one.
  ram(0x00E8) = 2;
  ram(0x00E9) = 0;
  ram(0x00EA) = 1;
  set_ram_word(0x0700, 0x1100);
  set_ram_word(0x0702, 0x1140);
  set_ram_word(0x0780, 0x1180);
  EXPECT_EQ(run(bank_03_8EB3_M1X0), 0u);
  EXPECT_EQ(cx4(0x6620), 3);
  EXPECT_EQ(entry_x(0), 0x1100);
  EXPECT_EQ(entry_x(1), 0x1140);
  EXPECT_EQ(entry_x(2), 0x1180);
  EXPECT_EQ(ram(0x000E), 1);
  // Twin: lists $07C0, $0800, $0840.
  ram(0x00EC) = 1;
  set_ram_word(0x0800, 0x1140);
  EXPECT_EQ(run(bank_03_8EF9_M1X0), 0u);
  EXPECT_EQ(cx4(0x6620), 4);
  EXPECT_EQ(entry_x(3), 0x1140);
  // Object list $0AE8: $0B08, $0B28, $0AE8; in-use byte 0 skips even with +$01 set.
  for (uint16_t r : {0x0B08, 0x0B28, 0x0AE8}) {
    ram(r) = 1;
    ram(r + 0x0E) = 0x81;
  }
  ram(0x0B28) = 0;
  ram(0x0B29) = 5;
  EXPECT_EQ(run(bank_03_8F3F_M1X0), 0u);
  EXPECT_EQ(cx4(0x6620), 6);
  EXPECT_EQ(entry_x(4), 0x0B08);
  EXPECT_EQ(entry_x(5), 0x0AE8);
  // The player only while on screen.
  EXPECT_EQ(run(bank_03_8FE2_M1X0), 0u);
  EXPECT_EQ(cx4(0x6620), 6);
  ram(0x09E6) = 0x81;
  EXPECT_EQ(run(bank_03_8FE2_M1X0), 0u);
  EXPECT_EQ(cx4(0x6620), 7);
  EXPECT_EQ(entry_x(6), 0x09D8);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Hit-point bar ---------------------------------------------------------------------------------

struct Seg {
  uint8_t y, tile;
};

class Bank03HitPointBarTest : public Bank03Part01Test {
 public:
  void expect_bar(uint16_t first, const std::vector<Seg> &want) {
    for (size_t i = 0; i < want.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cx4(first + 1 + 4 * i), want[i].y);
      EXPECT_EQ(cx4(first + 2 + 4 * i), want[i].tile);
    }
  }
  void expect_reservation() {
    EXPECT_EQ(ram(0x00E4), 0x10);
    EXPECT_EQ(ram(0x00E5), 0x00);
    EXPECT_EQ(ram(0x00E6), 0x04);
  }
};

TEST_F(Bank03HitPointBarTest, PlayerSetUpDrawsAndClamps) {
  ram(0x1F22) = 0;
  ram(0x1FD2) = 0x1C;
  ram(0x09FF) = 0x13;  // the set-up raises the redraw flag itself
  EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
  expect_bar(0x6004, {{0x40, 0x80}, {0x30, 0x80}, {0x2A, 0x80}, {0x1A, 0x82}, {0x18, 0x82}, {0x08, 0x84}});
  EXPECT_EQ(ram(0x09FF), 0x13);
  EXPECT_EQ(cx4(0x6001), 0x50);
  EXPECT_EQ(cx4(0x6002), 0x86);
  for (int n = 0; n < 16; n++) {
    EXPECT_EQ(cx4(0x6000 + 4 * n), 0x08);
    EXPECT_EQ(cx4(0x6003 + 4 * n), 0x34);
  }
  EXPECT_EQ(cx4(0x601D), 0xE0);  // entry 7 parked
  for (uint16_t a = 0x6200; a <= 0x6203; a++) EXPECT_EQ(cx4(a), 0xAA);
  expect_reservation();
  // Redraw state: hit points above the maximum with the flag become the maximum.
  ram(0x1F22) = 3;
  ram(0x09FF) = 0xA5;
  EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
  EXPECT_EQ(ram(0x09FF), 0x1C);
  expect_bar(0x6004, {{0x40, 0x80}, {0x30, 0x80}, {0x20, 0x80}, {0x18, 0x80}, {0x18, 0x82}, {0x08, 0x84}});
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03HitPointBarTest, ObjectBarsAndTheRedrawFlag) {
  struct Case {
    uint8_t hp;
    std::vector<Seg> want;
  };
  const Case cases[] = {{0xA0, {{0x40, 0x80}, {0x30, 0x80}, {0x20, 0x80}, {0x10, 0x80}, {0x10, 0x82}, {0x00, 0x84}}},
                        {0x80, {{0x40, 0x82}, {0x30, 0x82}, {0x20, 0x82}, {0x10, 0x82}, {0x10, 0x82}, {0x00, 0x84}}},
                        {0x81, {{0x4E, 0x80}, {0x3E, 0x82}, {0x2E, 0x82}, {0x1E, 0x82}, {0x10, 0x82}, {0x00, 0x84}}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.hp));
    fresh();
    ram(0x1F22) = 0x0D;  // acts as $0C
    ram(0x0CEF) = c.hp;
    EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
    expect_bar(0x6004, c.want);
    EXPECT_EQ(ram(0x0CEF), c.hp == 0xA0 ? 0x20 : c.hp & 0x7F);
  }
  // The object set-up clears the player's flag: the player's redraw then draws nothing.
  fresh();
  ram(0x1F22) = 0x0A;
  ram(0x0CEF) = 0x10;
  ram(0x09FF) = 0x90;
  EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
  EXPECT_EQ(ram(0x09FF), 0x10);
  EXPECT_EQ(ram(0x0CEF), 0x10);
  set_cx4(0x6005, 0x99);
  ram(0x00E4) = 0;
  ram(0x1F22) = 2;
  EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
  EXPECT_EQ(cx4(0x6005), 0x99);
  expect_reservation();
}

TEST_F(Bank03HitPointBarTest, ParkCoversEntriesZeroToSevenAndOtherStates) {
  for (int n = 0; n < 16; n++) set_cx4(0x6001 + 4 * n, 0x40);
  ram(0x1F22) = 5;
  for (int i = 0; i < 2; i++) EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
  for (int n = 0; n < 16; n++) EXPECT_EQ(cx4(0x6001 + 4 * n), n < 8 ? 0xE0 : 0x40) << n;
  EXPECT_EQ(ram(0x1F22), 4);
  expect_reservation();
  for (uint8_t state : {6, 8}) {
    SCOPED_TRACE(int(state));
    fresh();
    ram(0x1F22) = state;
    EXPECT_EQ(run(bank_03_8FED_M1X0), 0u);
    EXPECT_EQ(ram(0x00E4), state == 6 ? 0x10 : 0x00);
    EXPECT_EQ(ram(0x1F22), state);
  }
}

}  // namespace
