// The game's sound player: the register defaults after initialise, uploads that wrap
// past $FFFF or carry odd-sized blocks, and an empty upload that only mutes, keys off
// and unmutes.
#include "runtime/k3_spc_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "console/dsp.h"

namespace {

struct PlayerDeleter {
  void operator()(SpcPlayer *p) const { SpcPlayer_Destroy(p); }
};
using PlayerPtr = std::unique_ptr<SpcPlayer, PlayerDeleter>;

// A block list in the player's byte layout.
std::vector<uint16_t> BlockList(const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> &blocks) {
  std::vector<uint8_t> bytes;
  for (const auto &b : blocks) {
    uint16_t len = (uint16_t)b.second.size();
    bytes.insert(bytes.end(), {(uint8_t)len, (uint8_t)(len >> 8), (uint8_t)b.first, (uint8_t)(b.first >> 8)});
    bytes.insert(bytes.end(), b.second.begin(), b.second.end());
  }
  bytes.insert(bytes.end(), {0, 0});
  std::vector<uint16_t> words((bytes.size() + 1) / 2);
  std::memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

TEST(SpcPlayer, InitialiseWritesTheRegisterDefaults) {
  PlayerPtr p(SpcPlayer_Create());
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->dsp, nullptr);
  EXPECT_EQ(p->initialize, SpcPlayer_Initialize);
  EXPECT_EQ(p->upload, SpcPlayer_Upload);
  p->ram[0] = 0x11;
  p->ram[1279] = 0x22;
  p->ram[1280] = 0x33;
  p->state_a = 5;
  p->state_b = 6;
  dsp_write(p->dsp, 0x4C, 0xFF);  // a register the defaults do not name
  p->initialize(p.get());

  const struct {
    uint8_t reg, value;
  } expect[] = {{0x0C, 0x7F}, {0x1C, 0x7F}, {0x2C, 0x00}, {0x3C, 0x00}, {0x6C, 0x2F}, {0x0D, 0x60},
                {0x2D, 0x00}, {0x3D, 0x00}, {0x4D, 0x00}, {0x5D, 0x80}, {0x6D, 0x60}, {0x7D, 0x02}};
  for (const auto &e : expect) EXPECT_EQ(dsp_read(p->dsp, e.reg), e.value) << std::hex << (int)e.reg;
  EXPECT_EQ(dsp_read(p->dsp, 0x4C), 0x00);  // reset cleared it
  EXPECT_EQ(p->ram[0], 0);
  EXPECT_EQ(p->ram[1279], 0);
  EXPECT_EQ(p->ram[1280], 0x33);
  EXPECT_EQ(p->state_a, 0u);
  EXPECT_EQ(p->state_b, 6u);
}

TEST(SpcPlayer, UploadCopiesBlocksWithTheVoicesSilenced) {
  struct Case {
    const char *name;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> expect;  // address, byte
  };
  const Case cases[] = {
      {"empty list", {}, {{0x0000, 0x00}, {0xFFFF, 0x00}}},
      {"wraps past $FFFF", {{0xFFFE, {1, 2, 3, 4}}}, {{0xFFFE, 1}, {0xFFFF, 2}, {0x0000, 3}, {0x0001, 4}}},
      {"odd block then another",
       {{0x0200, {9, 8, 7}}, {0x1000, {0xAA, 0xBB}}},
       {{0x0200, 9}, {0x0202, 7}, {0x0203, 0}, {0x1000, 0xAA}, {0x1001, 0xBB}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPtr p(SpcPlayer_Create());
    ASSERT_NE(p, nullptr);
    p->initialize(p.get());
    p->state_a = 1;
    p->state_b = 2;
    std::vector<uint16_t> list = BlockList(c.blocks);
    p->upload(p.get(), list.data());
    for (const auto &e : c.expect) EXPECT_EQ(p->ram[e.first], e.second) << std::hex << e.first;
    EXPECT_EQ(dsp_read(p->dsp, 0x6C), 0x20);  // unmuted, echo writes off
    EXPECT_EQ(dsp_read(p->dsp, 0x5C), 0xFF);  // every voice keyed off
    EXPECT_EQ(p->state_a, 0u);
    EXPECT_EQ(p->state_b, 0u);
  }
}

}  // namespace
