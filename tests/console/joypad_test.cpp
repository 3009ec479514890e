// Joypads: the serial bit order of $4016/$4017 after a latch, the automatic read
// and its registers with and without multitaps, the multitap wiring and
// connections, and the 58-byte save/load record.
#include "console/joypad.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/serializer.h"
#include "console_fixture.h"

namespace {

using krvtest::Console;

struct JoypadTest : testing::Test {
  Console c;
  Snes *s = c.snes;
  void TearDown() override {
    joypad_set_multitap(0, false);
    joypad_set_multitap(1, false);
    joypad_reset_state();
  }
};

TEST_F(JoypadTest, SerialBitOrderAfterALatch) {
  s->pad_word[0] = 0x0009;  // B + Start
  snes_write(s, 0x4016, 1);
  EXPECT_EQ(snes_read(s, 0x4016), 1);  // while latched: B, live
  snes_write(s, 0x4016, 0);
  std::vector<int> bits;
  for (int i = 0; i < 18; i++) bits.push_back(snes_read(s, 0x4016) & 3);
  std::vector<int> want = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_EQ(bits, want);
  EXPECT_EQ(s->pad_read_count[0], 16);
  EXPECT_EQ(snes_read(s, 0x4017), 0);  // pad 2: nothing pressed
}

TEST_F(JoypadTest, AutomaticReadRegistersWithoutMultitap) {
  s->pad_word[1] = 0x0100;  // A
  EXPECT_EQ(snes_readReg(s, 0x421A), 0x80);
  EXPECT_EQ(snes_readReg(s, 0x421B), 0x00);
  s->pad_word[0] = 0x0801;  // R and B, read live before any automatic read
  EXPECT_EQ(snes_readReg(s, 0x4218), 0x10);
  EXPECT_EQ(snes_readReg(s, 0x4219), 0x80);
  EXPECT_EQ(snes_readReg(s, 0x421C), 0x00);
  EXPECT_EQ(joypad_auto_read_word(0x0001), 0x8000);
  EXPECT_EQ(SwapInputBits(0x8421), 0x8421);
}

TEST_F(JoypadTest, EightPlayersThroughTwoMultitaps) {
  joypad_set_multitap(0, true);
  joypad_set_multitap(1, true);
  EXPECT_EQ(joypad_player_count(), 8);
  for (int p = 0; p < 8; p++) joypad_set_pad(p, (uint16_t)(1u << p));
  EXPECT_EQ(snes_readReg(s, 0x4218), 0);  // no automatic read yet
  snes_writeReg(s, 0x4201, 0x00);         // select 0 on both ports
  joypad_auto_read(s);
  EXPECT_EQ(g_jp.joy[0], joypad_auto_read_word(1u << 2));
  EXPECT_EQ(g_jp.joy[2], joypad_auto_read_word(1u << 3));
  EXPECT_EQ(g_jp.joy[1], joypad_auto_read_word(1u << 6));
  EXPECT_EQ(g_jp.joy[3], joypad_auto_read_word(1u << 7));
  EXPECT_EQ(snes_readReg(s, 0x421B), (uint8_t)(joypad_auto_read_word(1u << 6) >> 8));

  // Serial: a multitap answers D1 while latched, then both lines per read.
  snes_writeReg(s, 0x4201, 0xC0);  // select 1
  snes_write(s, 0x4016, 1);
  EXPECT_EQ(snes_read(s, 0x4017), 2);
  snes_write(s, 0x4016, 0);
  for (int k = 0; k < 4; k++) EXPECT_EQ(snes_read(s, 0x4017), 0);  // pads 4 (D0) and 5 (D1)
  EXPECT_EQ(snes_read(s, 0x4017), 1);                              // bit 4: pad 4's own bit
  EXPECT_EQ(snes_read(s, 0x4017), 2);                              // bit 5: pad 5's own bit
}

TEST_F(JoypadTest, MultitapPlugMarksPadsAndMasksWords) {
  joypad_set_multitap(1, true);
  EXPECT_EQ(joypad_player_count(), 5);
  for (int p = 0; p < 5; p++) EXPECT_TRUE(joypad_get_connected(p));
  EXPECT_FALSE(joypad_get_connected(5));
  EXPECT_FALSE(joypad_get_connected(9));
  joypad_set_pad(3, 0xFFFF);
  EXPECT_EQ(joypad_get_pad(3), 0x0FFF);
  EXPECT_EQ(joypad_get_pad(8), 0);
  joypad_reset_state();
  EXPECT_TRUE(joypad_get_multitap(1));
  EXPECT_EQ(joypad_get_pad(3), 0);
}

TEST_F(JoypadTest, RecordSavesAsFiftyEightBytes) {
  joypad_set_pad(2, 0x0123);
  std::vector<uint8_t> buf(58);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  joypad_saveload(&save.base);
  EXPECT_EQ(save.position, 58u);
  joypad_set_pad(2, 0);
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  joypad_saveload(&load.base);
  EXPECT_EQ(joypad_get_pad(2), 0x0123);
  uint64_t size = 0;
  EXPECT_EQ(joypad_state_blob(&size), &g_jp);
  EXPECT_EQ(size, 58u);
}

}  // namespace
